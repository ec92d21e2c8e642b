#pragma once

#include "app/ui/SharedWindow.h"

#include <QWidget>

class Arp_Con;

// The arpeggiator settings window. So far it holds the arpeggiator panel.
class ArpEdit : public QWidget, public SharedWindow<ArpEdit> {
    Q_OBJECT
public:
    ArpEdit();

    // Shows the window, creating it on first use.
    static void showMe();

    Arp_Con* ArpX = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool opened_ = false;
};
