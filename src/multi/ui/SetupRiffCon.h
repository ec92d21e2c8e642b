#pragma once

#include "multi/ui/SetupPage.h"

class ZoneKeyClass;

// The riff page of the multi editor. So far it holds the trigger range, the
// release range and the root note of the zone it shows; a click on any of them
// opens the key-range capture.
class SetupRiffCon : public SetupPage {
    Q_OBJECT
public:
    explicit SetupRiffCon(QWidget* parent = nullptr);

    ZoneKeyClass* ParZT = nullptr; // trigger range
    ZoneKeyClass* ParZR = nullptr; // release range
    ZoneKeyClass* ParRN = nullptr; // root note

private:
    ZoneKeyClass* makeRange(const char* name, const char* kind, int top);
};
