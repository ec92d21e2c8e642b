#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// The category caption under a mixer channel: the name of the category of
// the channel's program, centred on its plate. It ignores the mouse.
class MixCatClass : public QWidget {
    Q_OBJECT
public:
    explicit MixCatClass(QWidget* parent = nullptr);

    // The caption shown; empty until the first SetCatCap, when the plate
    // shows alone.
    QString CatCap;

    void SetCatCap(const QString& caption);

    // What the last paint composed.
    const QImage& Surface() const { return PicBuf; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage PicBuf;
};
