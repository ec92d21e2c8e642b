#pragma once

#include "controls/ui/CanvasControl.h"

#include <QColor>
#include <QImage>
#include <QString>

// The program button at the head of a mixer channel: the number of the
// channel's program in light grey and its name fitted to two lines. A click
// on the body asks for the program chooser (showPRBanks), a click on the
// edit corner at the top right for the program editor (showEdit). The whole
// face is composed in PicBuf and shown in one step, so a repaint never shows
// half a face.
class ChanButClass : public CanvasControl {
    Q_OBJECT
public:
    explicit ChanButClass(QWidget* parent = nullptr);

    QString xCaptionT;
    QString TextFont = QStringLiteral("Arial");
    // In pixels, so the face's fixed baselines hold on any screen.
    int FontSize = 11;
    QColor ForeColor = QColor::fromRgb(0xDDF8F8);
    bool Bold = false;
    // Kept as given; the texts always start at x 4.
    int Justif = 0;
    // The channel, 0 to 15, set by the panel that holds the button.
    int ChanNo = 0;
    bool DownAOn = false;
    QString xNum;
    QString xCaptionB;
    // The whole name, trimmed; the panel's copy menu names the channel by it.
    QString nCaption;
    bool DownBOn = false;

    // The sample caption is not used. Nothing is repainted: the settings show
    // at the next paint.
    void InitializeMe(const QString& sample, const QString& font, int size, const QColor& colour, bool bold,
                      int justification);
    void SetCaptions(int program, const QString& name);
    void PaintMe();
    void FilterText(const QString& name);
    // Kept for the panel's calls; the split needs no capitals pass.
    void findUpperCase() {}
    void FilterText1(const QString& name);

    const QImage& Surface() const { return PicBuf; }

signals:
    void showPRBanks();
    void showEdit();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasRelease(int x, int y) override;

private:
    QFont textFont() const;
    double textWidth(const QString& text) const;

    QImage PicBuf;
    bool painting_ = false;
};
