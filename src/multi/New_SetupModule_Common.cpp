#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace {

// Base settings go out as multi commands (id - 1000) on page 4; the tempo
// group's on page 5.

using EntryRowCodes::Box;
using EntryRowCodes::HSlider;
using EntryRowCodes::Led;
using EntryRowCodes::NumberBox;
using SetupRows::at;
using SetupRows::row;

// The ribbon's sections, the mutes and the arpeggiator's global setting and
// sync. No page lists them; sections 2 and 3 and "Arp Sync" start hidden,
// and "Mutes" and "Arp Global" lie left of any page.
constexpr SetupRow BaseRows[] = {
    row(1003, "Section 1", 0, 1, SetupGroup::Base, 23, at(115, 229, 203, 22, true, 1, Box, 130, 1, false, 0)),
    row(1004, "Spring", 0, 1, SetupGroup::Base, 9, at(330, 217, 50, 30, true, 1, Led, 50, 0, true, 140)),
    row(1005, "Center", 0, 127, SetupGroup::Base, 0, at(383, 217, 50, 30, true, 1, NumberBox, 50, 0, true, 140)),
    row(1007, "Section 2", 0, 1, SetupGroup::Base, 23, at(115, 252, 203, 22, false, 1, Box, 130, 1, false, 0)),
    row(1008, " ", 0, 1, SetupGroup::Base, 9, at(339, 252, 33, 22, false, 1, Led, 50, 1, true, 140)),
    row(1009, " ", 0, 127, SetupGroup::Base, 0, at(383, 252, 50, 22, false, 1, NumberBox, 50, 1, true, 140)),
    row(1011, "Section 3", 0, 1, SetupGroup::Base, 23, at(115, 275, 203, 22, false, 1, Box, 130, 1, false, 0)),
    row(1012, " ", 0, 1, SetupGroup::Base, 9, at(339, 275, 33, 22, false, 1, Led, 50, 1, true, 140)),
    row(1013, " ", 0, 127, SetupGroup::Base, 0, at(383, 275, 50, 22, false, 1, NumberBox, 50, 1, true, 140)),
    row(1015, "Number of sections:", 0, 1, SetupGroup::Base, 24, at(118, 185, 255, 22, true, 1, Box, 120, 1, false, 0)),
    row(1016, "Mutes", 0, 1, SetupGroup::Base, 61, at(-1115, 98, 194, 22, true, 1, Box, 100, 1, false, 0)),
    row(1020, "Arp Global", 0, 10, SetupGroup::Base, 28, at(-1150, 75, 127, 22, true, 1, Box, 52, 1, false, 0)),
    row(1021, "Arp Sync", 0, 1, SetupGroup::Base, 62, at(115, 98, 165, 22, false, 1, Box, 100, 1, false, 0)),
};

// The common page's entries: the organ-mode channel, the clock source and
// the tempo in whole beats and hundredths (the page paints the tempo itself).
constexpr int TempoLeft = 100;
constexpr int TempoTop = 200;
constexpr SetupRow PageRows[] = {
    row(1024, "DW6 Channel", 0, 15, SetupGroup::Base, 60, at(100, 40, 180, 24, true, 1, Box, 80, 1, false, 0)),
    row(1026, "Clock source", 0, 1, SetupGroup::Tempo, 216, at(100, 80, 180, 24, true, 1, Box, 80, 1, true, 0)),
    row(1025, "", 20, 320, SetupGroup::Tempo, 250, at(TempoLeft, TempoTop, 220, 19, true, 0, HSlider, 1, 1, false, 220)),
    row(1027, "", 0, 99, SetupGroup::Tempo, 250, at(TempoLeft, TempoTop + 40, 220, 19, true, 0, HSlider, 1, 1, false, 220)),
};

// The channel of the aux effects lives on the multi effects page.
constexpr SetupRow AuxChannelRow[] = {
    row(1022, "AUX FX Channel", 0, 15, SetupGroup::Base, 60, at(20, 410, 194, 22, true, 1, Box, 100, 1, false, 0)),
};

} // namespace

namespace New_SetupModule {

void Initialize_QVSST_ini_IF_Common()
{
    SetupRows::Create(MLT_COMM, 1003, 1027);
    SetupRows::Create(MLT_MFX, 1022, 1022);
    SetupRows::SetUpComputed(MLT_MFX, AuxChannelRow);
    SetupRows::SetUpComputed(MLT_COMM, BaseRows);
    SetupRows::SetUpComputed(MLT_COMM, PageRows);
}

} // namespace New_SetupModule
