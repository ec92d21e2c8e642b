#pragma once

#include "controls/ui/CanvasControl.h"
#include "library/SamplesGridModel.h"

#include <QColor>
#include <QImage>

// The key-map selector's drawn list of numbered names: a header bar with a
// caption, the number and name columns and a scroll strip with its thumb.
// All rules live in its model (SamplesGridModel); the control draws what the
// model holds and hands it the toolkit's presses, drags, wheel turns and
// keys, raising the model's events as signals.
class SamplesGrid : public CanvasControl {
    Q_OBJECT
public:
    explicit SamplesGrid(QWidget* parent = nullptr);

    SamplesGridModel& Model() { return model_; }
    const SamplesGridModel& Model() const { return model_; }

    QColor ColorBack{15, 15, 15};
    QColor ColorSel{0, 0, 0};
    QColor ColorFore{198, 198, 0};
    QColor ColorGrid{64, 64, 64};
    QColor ColorFixBack{49, 49, 49};
    QColor ColorFixFore{192, 192, 192};
    QColor ColorHeadFore{221, 221, 221};

    // Sets the control's width to 4 plus the widths of columns 1 to n, for
    // 1 <= n <= Cols; otherwise nothing.
    void ColDisplay(int n);
    void Set_Focus(bool) {}

    // The list as the last paint drew it, in the control's coordinates
    // (transparent where the list draws nothing).
    QImage Face() const;

signals:
    void ValueChanged(int row);
    void Pop(int row, int column);
    void DoubleClick();

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void raise(const SamplesGridModel::Events& events);
    void compose(QImage& target) const;
    void paintHeader(QPainter& p) const;
    void paintList(QPainter& p) const;
    void paintScrollBar(QPainter& p) const;

    SamplesGridModel model_;
};
