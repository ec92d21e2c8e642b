#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "tools/TrafficLog.h"

#include <QWidget>

class QListWidget;
class QPushButton;

// "NRPNs", the parameter-message log, a developer window: one row per
// parameter message handed to it (ParameterLog), oldest first, and a button
// that empties it. The rows go with the window when it closes.
class DebNRPN : public ViewWindow<QWidget>, public SharedWindow<DebNRPN> {
    Q_OBJECT
public:
    DebNRPN();
    static void ShowShared();

    // Appends the message's row.
    void ShowMe(const TrafficLog::ParameterRow& row);
    // "Copy to Clipbd": does nothing.
    void BevelButton1_Action();
    // "Clear": every row goes.
    void BevelButton2_Action();

    QListWidget* ListN = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton2 = nullptr;
};
