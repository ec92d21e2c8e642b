#pragma once

#include "app/ui/SharedWindow.h"

#include <QWidget>

// The preferences window.
class PrefWin : public QWidget, public SharedWindow<PrefWin> {
    Q_OBJECT
public:
    PrefWin();
    static void ShowShared();
};
