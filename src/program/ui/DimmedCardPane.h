#pragma once

#include "controls/ui/SkinCard.h"

#include <QRect>
#include <QWidget>

class Button_Class;
class QLabel;
class QvsGridControl;

// A pane that lies over its whole host, dimmed, with a card at a fixed top,
// centred across. It starts hidden and parked outside the host; showing
// places it at the host's top-left corner with the host's size. A press on
// the dimmed area beside the card hides it, Return or Enter confirms
// (ExecuteMe) and is passed on to the host.
class DimmedCardPane : public QWidget {
    Q_OBJECT
public:
    // The card: its skin backdrop and the pane's controls lie on it.
    SkinCard* BarCan4 = nullptr;

    // Parks the pane at -1000, -1000, 100 x 100, invisible; then OnHide.
    void HideMe();
    virtual void ExecuteMe() = 0;

signals:
    void OnShow();
    void OnHide();

protected:
    // The card is made at `card` in the pane's coordinates.
    DimmedCardPane(QWidget* parent, const QRect& card);

    // Places the pane over a host of that size, centres the card (its top
    // stays) and paints a fresh skin for it.
    void placeOver(int width, int height);
    // Raises OnShow, then shows the pane above the host's controls.
    void showNow();

    // The pane's parts: a push button with the look of function code 5, a
    // caption in the pane's label style, and a drawn grid without heading.
    static Button_Class* makeButton(QWidget* card, const QString& caption, const QRect& place);
    static QLabel* makeLabel(QWidget* card, const QString& text, const QPoint& at);
    static QvsGridControl* makeGrid(QWidget* card, const QRect& place, int width0, int width1, int width2,
                                    int columns);
    // Shows a usage grid of `rows` rows: hidden without rows, otherwise as
    // high as its rows, at most 16 of them.
    static void fitRows(QvsGridControl& grid, int rows);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
