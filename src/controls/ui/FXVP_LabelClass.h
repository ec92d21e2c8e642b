#pragma once

#include <QPixmap>
#include <QString>

class QPainter;

// Paints one short orange-on-LCD label (or, switched off, a blank patch of
// brushed metal) into a host's graphics. Not a control: the host keeps one
// per label position, sizes it once and asks it to paint when it repaints.
class FXVP_LabelClass {
public:
    QPixmap PB;
    int Width = 0;
    int Height = 0;
    // Written by the host: true shows the LCD and the text, false the metal.
    bool Visible = false;

    // Repaints PB completely and draws it with its top-left corner at (x, y).
    void Paint(QPainter& target, const QString& text, int x, int y);
    // Makes PB; call it before the first Paint.
    void Initialize(int width, int height);
};
