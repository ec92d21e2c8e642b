#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The thin progress bar of long walks over the keyboard's object numbers:
// each SetValue draws one 2-pixel column at the value's place (light top and
// bottom rows, darker middle), and the columns drawn so far make up the bar.
// Nothing erases a column but a redraw of the whole control (Reset).
class PBarClass : public QWidget {
    Q_OBJECT
public:
    explicit PBarClass(QWidget* parent = nullptr);

    // A holder's bar, named pbAR, at place (6 pixels high): multip pixels per
    // unit, light columns with a dark middle, taking no focus.
    static PBarClass* Laid(QWidget* parent, const QRect& place, int multip, const QColor& light, const QColor& dark);
    // The bar of a where-used search: 3 pixels per unit, gold on dark gold.
    static PBarClass* UsageBar(QWidget* parent, const QRect& place);

    // The value drawn last; Reset and hiding keep it.
    int VAlue = 0;
    QColor Forecolor;
    QColor BAckColor;
    // Pixels per unit of value.
    int Multip = 1;

    // Draws the column of a new value; a hidden bar, or the value drawn last,
    // draws nothing.
    virtual void SetValue(int value);
    // Redraws the control at once, which erases every column.
    virtual void Reset();

    // What the bar shows now.
    const QImage& Surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clear();

    QImage surface_;
};
