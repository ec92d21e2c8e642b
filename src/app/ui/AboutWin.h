#pragma once

#include "app/ui/SharedWindow.h"

#include <QWidget>

// The About window.
class AboutWin : public QWidget, public SharedWindow<AboutWin> {
    Q_OBJECT
public:
    AboutWin();
    static void ShowShared();
};
