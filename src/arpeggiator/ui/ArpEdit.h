#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class Arp_Con;

// The arpeggiator settings window. So far it holds the arpeggiator panel.
class ArpEdit : public ViewWindow<QWidget>, public SharedWindow<ArpEdit> {
    Q_OBJECT
public:
    ArpEdit();

    // Shows the window, creating it on first use.
    static void showMe();

    Arp_Con* ArpX = nullptr;
};
