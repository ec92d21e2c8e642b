#pragma once

#include <QImage>
#include <QWidget>

// A row of small caption cells, one per step, white text on black; each
// caption is drawn once into the backing picture when it is set. Ignores the
// mouse.
class SlidLabClass : public QWidget {
    Q_OBJECT
public:
    explicit SlidLabClass(QWidget* parent = nullptr);

    // The point size of the captions.
    int TextSize = 8;
    int StepSize = 21;
    int Cols = 1;

    // Draws the text into the step's 16-pixel cell (cut at its right edge;
    // an empty text leaves the cell black).
    void SetCaption(int step, const QString& text);
    void ChangeCols(int count);
    // Kept for the panel's calls; captions are drawn as they are set.
    void PaintMe() {}

    const QImage& Surface() const { return GG; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Makes the pictures at their first use, at the control's size then, and
    // widens the backing picture to hold `width` columns: captions set for
    // steps past the control's edge are kept for when the row grows.
    void open(int width);

    QImage GG;
    // One caption cell.
    QImage GS;
};
