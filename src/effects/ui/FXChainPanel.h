#pragma once

#include <QWidget>

// The chain map across the top of the FX chain window: one cell per box of
// the edited chain, captioned with the box's effect category.
class FXChainPanel : public QWidget {
    Q_OBJECT
public:
    explicit FXChainPanel(QWidget* parent = nullptr);

    // Boxes drawn.
    int NoOfFX = 0;

    void DrawChain(int boxes);
    // Box `box` has a new caption.
    void SetCaption(int box);
    void RePaint() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
