#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

// The title strip of the program-common and organ editors: the brushed-metal
// group skin with a bold caption. Its face is made once, when it opens.
class MoonPanelClass : public QWidget {
    Q_OBJECT
public:
    explicit MoonPanelClass(QWidget* parent = nullptr);

    QString Caption;
    int Textsize = 0;
    int CapLeft = 0;
    int CapTop = 0;
    QPixmap Gg;
    // Kept for the window layouts; painting does not use them.
    int Kolor = 0;
    bool PaintMore = false;
    int GlassAmt = 0;

    void Event_Open();
    void Event_Paint(QPainter& g);
    // Makes the face Gg: the group skin and the caption. The flag is unused.
    void Punch(int width, int height, bool flag);

signals:
    // Raised after the face is made, when PaintMore is set.
    void OpenME();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool opened_ = false;
};
