#pragma once

#include "app/ui/CommandTarget.h"
#include "app/ui/SharedWindow.h"

#include <QMainWindow>

// The main window. It carries the application's menu bar, tells the Edit menu
// when it becomes active, serves full screen itself, and closing it quits.
class KMAIN : public QMainWindow, public SharedWindow<KMAIN>, public CommandTarget {
    Q_OBJECT
public:
    KMAIN();

    // Shows the main window, creating it on first use.
    static void showMe();

    bool handleCommand(const QString& name) override;

    static inline const char* ExitQuestion = "Are you sure you want to exit?";

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    bool opened_ = false;
};
