#pragma once

#include "multi/ui/SetupPage.h"

// The multi editor's common page: the organ-mode channel, the clock source
// and the multi's tempo.
class SetupCommonCon : public SetupPage {
    Q_OBJECT
public:
    explicit SetupCommonCon(QWidget* parent = nullptr);
};
