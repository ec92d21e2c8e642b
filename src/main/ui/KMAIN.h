#pragma once

#include "app/ui/CommandTarget.h"
#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QMainWindow>
#include <QPixmap>

#include <functional>

class BankCont;
class StatClass;

// The strip along the main window's bottom edge: the picture BankBarPicHB
// drawn at its own size every 40 pixels across the bar.
class KMAINBottomBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 20;
    static constexpr int TileStep = 40;
    explicit KMAINBottomBar(QWidget* parent = nullptr);
    static const QPixmap& BankBarPicHB();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The main window: the bank browser BankCnt over the bottom bar with its four
// status labels. It tells the keyboard the editor's mode and points the Edit
// menu at itself whenever it becomes active, serves full screen, passes typed
// keys to the computer-keyboard piano, asks before the application exits,
// and closing it ends the application.
class KMAIN : public ViewWindow<QMainWindow>, public SharedWindow<KMAIN>, public CommandTarget {
    Q_OBJECT
public:
    KMAIN();

    // Shows the main window (brings it to the front), creating it on first use.
    static void showMe();
    // Fits the grids, the bottom bar and the browser to the window.
    void ResizeMe();

    bool handleCommand(const QString& name) override;

    static inline const char* ExitQuestion = "Are you sure you want to exit?";
    static constexpr int InitialWidth = 1009;
    static constexpr int InitialHeight = 640;
    // The smallest window that shows every control of both views: the
    // multi view's zone strip, the widest of them, with the grids' margin
    // beside it.
    static constexpr int MinimumWidth = 1003;
    static constexpr int MinimumHeight = 590;
    // The last status label's width as laid out, and what it leaves free at
    // the bar's end once it runs to it.
    static constexpr int StatOWidth = 604;
    static constexpr int StatOMargin = 8;

    // The one-shot flag that suppresses the next activation's mode command
    // lives in KMAIN_Module::NoDump, where the widget-free code that opens
    // a question over this window can set it.

    // What a typed key's text goes to; the computer-keyboard piano unless a
    // test listens instead.
    static inline std::function<void(const QString&)> KeyPlayer;
    // What ending the application does when the window closes; the
    // application's quit unless a test listens instead (outside a running
    // application loop Qt ignores a quit, so a test could not see it).
    static inline std::function<void()> QuitApplication;

    // The main window's bank browser; nullptr while there is no main window.
    static BankCont* Browser()
    {
        const KMAIN* main = existing();
        return main ? main->BankCnt : nullptr;
    }

    BankCont* BankCnt = nullptr;
    KMAINBottomBar* BottomBar = nullptr;
    StatClass* StatC = nullptr;
    StatClass* Stat = nullptr;
    StatClass* StatP = nullptr;
    StatClass* StatO = nullptr;

    // The area below the menu bar that the browser and the bottom bar share:
    // the "window" of the layout.
    QWidget* Client() const { return centralWidget(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Event_Open();
    void Event_Activate();
    void placeBottomBar();
    bool opened_ = false;
};
