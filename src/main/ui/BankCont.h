#pragma once

#include <QWidget>

class LCDClass;
class QvsGridControl;
class ZoneArrayContView;

// The main window's bank browser: the program and multi grids, the current
// program and multi displays and the zone strip. Other code reaches its
// controls by name through KMAIN::instance().BankCnt and keeps no references
// of its own. The panels, buttons and views are grown here as they come.
class BankCont : public QWidget {
    Q_OBJECT
public:
    static constexpr int GridTop = 155;
    static constexpr int GridLeft = 12;
    static constexpr int ZoneLeft = 256;
    static constexpr int ZoneTop = 310;
    // Where hidden panels are moved, out of view.
    static constexpr int OffScreen = -1410;
    static constexpr int LastBankNumber = 2048;

    explicit BankCont(QWidget* parent = nullptr);
    ~BankCont() override;

    // 0 lays the browser out for program mode, 1 for multi mode. Only
    // visibility and places change, never a panel's enabled state.
    void Arrange_Me(int mode);
    // Fits the multi grid with the zone strip, then the program grid, to the
    // browser's height.
    void ResizeMe();

    QvsGridControl* PRGGrid = nullptr;
    QvsGridControl* SpGrid = nullptr;
    LCDClass* LCD_prg = nullptr;
    LCDClass* LCD_mlt = nullptr;
    ZoneArrayContView* ZoneArr = nullptr;

    // The texts the grids ask for when they paint: always the store's current
    // names, so a renamed object shows at the next paint.
    static QString ProgramCaption(int number, int column);
    static QString MultiCaption(int number, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int mode_ = 0;
};
