#pragma once

#include <QWidget>

#include <functional>

class Button_Class;
class CategoryControl;
class ChannelCon;
class FrameViewPrgControl;
class FrameViewStpControl;
class LCDClass;
class QIVSearchCombo;
class QPainter;
class QTreeWidget;
class QvsGridControl;
class ZoneArrayContView;

// The main window's bank browser: the program and multi grids, the current
// program and multi displays, the list view, category and zone panes, the
// channel selector and the mode and command buttons. Other code reaches its
// controls by name through KMAIN::instance().BankCnt and keeps no references
// of its own.
//
// Every control event the browser handles reaches the method named after the
// control and the event (PRGGrid_ValueChanged, ButMLT_Click) with the event's
// arguments; the handlers forward to KMAIN_Module's list and command code, the
// bank menus, the channel selector and CommandModule, and keep no state.
class BankCont : public QWidget {
    Q_OBJECT
public:
    static constexpr int GridTop = 155;
    static constexpr int GridLeft = 16;
    static constexpr int ZoneLeft = 256;
    static constexpr int ZoneTop = 310;
    static constexpr int ZoneWidth = 731;
    // Where hidden panes are moved, out of view.
    static constexpr int OffScreen = -1410;
    static constexpr int LastBankNumber = 2048;
    // Program and multi numbers from here on are the user's: only they are
    // renamed in place.
    static constexpr int FirstUserNumber = 1025;
    static constexpr int InitialWidth = 1202;
    static constexpr int InitialHeight = 528;

    explicit BankCont(QWidget* parent = nullptr);

    // Runs the controls' Open handlers and the browser's own opening, once.
    // The host calls it when its window opens, after Qt has shown the
    // window's children: the initial program list yields to the event loop,
    // and a yield while Qt walks a widget's children lets events change the
    // list being walked. A browser shown as a window of its own opens itself.
    void Open();

    // 0 lays the browser out for program mode, 1 for multi mode; any other
    // value changes nothing. Only visibility and places change, never a
    // panel's enabled state.
    void Arrange_Me(int mode);
    // Fits the multi grid with the zone strip, then the program grid, to the
    // browser's height; in program mode an open channel selector is made to
    // cover the browser.
    void ResizeMe();
    // The browser's background, into g at the browser's current size.
    void PaintMe(QPainter& g);
    // Whether the model picture is drawn at its place by the bottom right
    // corner: only while it covers none of the controls shown, as it would
    // in a small window.
    bool ModelPictureFits() const;
    // A press on the browser's own surface: hides the search boxes. Always
    // false, so the press is not taken over.
    bool Event_MouseDown(int x, int y);

    // ---- the 25 controls, in creation order ----
    FrameViewStpControl* FrameView_mlt = nullptr;
    LCDClass* LCD_prg = nullptr;
    Button_Class* ButMLT = nullptr;
    Button_Class* ButPRG = nullptr;
    Button_Class* ButGLB = nullptr;
    Button_Class* ButFX = nullptr;
    LCDClass* LCD_mlt = nullptr;
    QvsGridControl* PRGGrid = nullptr;
    Button_Class* mButWRITE = nullptr;
    Button_Class* mButFILE = nullptr;
    Button_Class* mButMIDI = nullptr;
    QvsGridControl* SpGrid = nullptr;
    CategoryControl* FrameCats = nullptr;
    FrameViewPrgControl* FrameView_prg = nullptr;
    QIVSearchCombo* SearchBox_mlt = nullptr;
    QTreeWidget* SortList_mlt = nullptr;
    QTreeWidget* SortList_prg = nullptr;
    QIVSearchCombo* SearchBox_prg = nullptr;
    ChannelCon* SETCHANNEL = nullptr;
    Button_Class* ButMix = nullptr;
    Button_Class* ButINFO = nullptr;
    Button_Class* ButCHN = nullptr;
    Button_Class* ButEDIT = nullptr;
    ZoneArrayContView* ZoneArr = nullptr;
    Button_Class* mButLIB = nullptr;

    // The twelve push buttons in creation order.
    QList<Button_Class*> Buttons() const;

    // The texts the grids ask for when they paint: always the store's current
    // names, so a renamed object shows at the next paint.
    static QString ProgramCaption(int number, int column);
    static QString MultiCaption(int number, int column);

    // ---- grids, displays and search boxes ----
    void PRGGrid_Open();
    QString PRGGrid_GetCaption(int value, int column);
    void PRGGrid_ValueChanged(int value, int column);
    void PRGGrid_Pop(int value, int column, int x, int y);
    void PRGGrid_PopHeader(int row);
    void PRGGrid_DoubleClick();
    void PRGGrid_MouseEnter();
    void SpGrid_Open();
    QString SpGrid_GetCaption(int value, int column);
    void SpGrid_ValueChanged(int value, int column);
    void SpGrid_Pop(int value, int column, int x, int y);
    void SpGrid_DoubleClick();
    void SpGrid_MouseEnter();
    void SearchBox_prg_CHANGED();
    void SearchBox_mlt_CHANGED();
    void LCD_prg_Open();
    void LCD_mlt_Open();
    void LCD_prg_Click(int label);
    void LCD_mlt_Click(int label);

    // ---- mode and command buttons ----
    void ButMLT_Click();
    void ButMLT_MouseEnter();
    void ButMLT_MouseExit();
    void ButMLT_OpenMe();
    void ButPRG_Click();
    void ButPRG_MouseEnter();
    void ButPRG_MouseExit();
    void ButPRG_OpenMe();
    void ButGLB_Click();
    void ButGLB_MouseEnter();
    void ButGLB_MouseExit();
    void ButGLB_OpenMe();
    void ButFX_Click();
    void ButFX_MouseEnter();
    void ButFX_MouseExit();
    void ButFX_OpenMe();
    void ButMix_Click();
    void ButMix_MouseEnter();
    void ButMix_MouseExit();
    void ButMix_OpenMe();
    void ButINFO_Click();
    void ButINFO_MouseEnter();
    void ButINFO_MouseExit();
    void ButINFO_OpenMe();
    void ButCHN_Click();
    void ButCHN_OpenMe();
    void ButEDIT_Click();
    void ButEDIT_OpenMe();
    void mButFILE_Click();
    void mButFILE_OpenMe();
    void mButMIDI_Click();
    void mButMIDI_OpenMe();
    void mButWRITE_Click();
    void mButWRITE_OpenMe();
    void mButLIB_Click();
    void mButLIB_OpenMe();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Layout();
    // The container's own opening: the command buttons' top and width.
    void Event_Open();
    // Enter and leave of a control reach these.
    void watchHover(QWidget* control, std::function<void()> enter, std::function<void()> exit = {});

    struct Hover {
        QWidget* control;
        std::function<void()> enter;
        std::function<void()> exit;
    };
    QList<Hover> hovers_;
    bool opened_ = false;
};
