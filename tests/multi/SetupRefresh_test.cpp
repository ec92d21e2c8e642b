// What the open multi views redraw, show and hide after an edit, read back
// from the edited multi, and that closed windows and other zones are left
// alone.
#include "multi/MultiEditFixture.h"
#include "multi/SetupView.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using SetupView::PageHooks;

std::string line(const char* page, const char* what, int a) { return std::string(page) + " " + what + " " + std::to_string(a); }
// Extends the three-argument form, so both kinds of entry begin alike. A bool passed for b
// converts to int: "shown", 3162 and false on the effects page give "effects shown 3162 0".
std::string line(const char* page, const char* what, int a, int b) { return line(page, what, a) + " " + std::to_string(b); }

// Stand-in pages that write what they are asked to draw into one log.
class SetupRefresh : public MultiEditFixture {
protected:
    SetupRefresh() : MultiEditFixture(4) {}
    void SetUp() override
    {
        MultiEditFixture::SetUp();
        open(Editor | EQWindow | EffectsWindow);
        // Edits of the zone, switch, slider, key and riff groups are drawn when made for this
        // zone; the cases for zones 3 and 0 rely on it differing from theirs.
        Declaration_Module::CUR_Zone = 1;
    }
    void TearDown() override
    {
        // The hooks capture this fixture, while the slots that hold them outlive it, so they have
        // to be withdrawn before the test object is destroyed.
        open(0);
        Declaration_Module::CUR_Zone = 0;
        MultiEditFixture::TearDown();
    }

    // The windows that are open hold their pages' stand-in hooks; a closed
    // window's pages hold none.
    enum Window { Editor = 1, EQWindow = 2, EffectsWindow = 4 };
    // Takes a sum of Window bits and sets each slot to open or closed on every call, so a call
    // with fewer bits also closes what an earlier one opened. Editor alone is 1; open(6) leaves
    // the EQ and effects windows open.
    void open(int windows)
    {
        using namespace SetupView;
        const bool editor = windows & Editor;
        for (const auto& [slot, name] : pages()) {
            // Two slots belong to the effects window and two to the EQ window; the other pages
            // follow the editor bit. A page added to pages() therefore counts as the editor's
            // unless it is named here.
            const bool effects = slot == &Multi_AFX || slot == &CMN_STPfxalloc;
            const bool eq = slot == &CMN_STPeq || slot == &CMN_STPcomp;
            setStandInOpen(*slot, this, pageHooks(name),
                           effects ? (windows & EffectsWindow) != 0 : eq ? (windows & EQWindow) != 0 : editor);
        }
        setStandInOpen(SetupView::Slot, this, SetupView::Hooks{}, editor);
        setStandInOpen(ZonePanel, this,
                       {[this](int id) { log.push_back(line("zone", "value", id)); },
                        [this](int l, int h) { log.push_back(line("zone", "keys", l, h)); },
                        [this](int l, int h) { log.push_back(line("zone", "velocity", l, h)); }},
                       editor);
        // Most riff hooks write to the log, but Keys and SetupRiffON answer questions about the
        // page with fixed values, which do not follow the edits.
        SetupView::RiffPageHooks riff;
        riff.Par_SetValueS = [this](int id) { log.push_back(line("riff", "value", id)); };
        riff.HideCnt = [this](bool shown) { log.push_back(line("riff", "controls", shown)); };
        riff.Set_KeyZone = [this](SetupView::RiffKeys r, int l, int h) {
            log.push_back(line("riff", "keys", l, h) + " of " + std::to_string(int(r)));
        };
        // The ends the page claims to show. An edit of one end takes the other from here: trigger
        // low 48 is drawn as 48 to 96, release high 100 as 36 to 100.
        riff.Keys = [](SetupView::RiffKeys) { return std::pair{36, 96}; };
        riff.SetValue = [this](SetupView::RiffField f, int v) { log.push_back(line("riff", "field", int(f), v)); };
        riff.SetVisible = [this](SetupView::RiffField f, bool v) { log.push_back(line("riff", "shown", int(f), v)); };
        riff.SetupRiffON = [] { return true; };
        setStandInOpen(SetupRiff, this, riff, editor);
    }

    // Pairs each slot with the word that opens its log lines, so an expected line also tells which
    // page was asked to draw.
    static std::vector<std::pair<ViewSlot<PageHooks>*, const char*>> pages()
    {
        using namespace SetupView;
        return {{&SetupCommon, "common"},    {&Multi_AFX, "effects"},      {&CMN_STPfxalloc, "allocation"},
                {&CMN_STPeq, "eq"},          {&CMN_STPcomp, "compressor"}, {&Multi_Wheels, "wheels"},
                {&SetupSliders, "sliders"},  {&Multi_Pressure, "pressure"}, {&Multi_PedalCC, "pedal"},
                {&Multi_PedalSW, "pedal sw"}, {&Multi_Switches, "switches"}, {&Multi_Keys, "keys"}};
    }
    // Captures the name as a bare pointer, which stays valid because pages() passes string
    // literals.
    PageHooks pageHooks(const char* name)
    {
        return {[this, name](int id) { log.push_back(line(name, "value", id)); },
                [this, name](int id, bool visible) { log.push_back(line(name, "shown", id, visible)); }};
    }

    // An edit through the handler, as the page makes it; the log starts
    // afresh.
    void edit(int group, int zone, int id, int value)
    {
        QvSVirPRGCont control = entry(group, id, -30000, 30000);
        // Cleared after the control is set up and just before the handler runs, so that the log
        // holds only what this edit draws.
        log.clear();
        New_SetupModule::STP_ValueChanged(control, zone, id, value);
    }

    // Shared by the hooks of every page and compared whole, so a missing, additional or reordered
    // call fails a case.
    Log log;
};

TEST_F(SetupRefresh, OpenViewsRedrawTheEditAndWhatDependsOnIt)
{
    using namespace SetupGroup;
    // The cases run in order on one multi, and earlier edits stay in force. Edits with zone 0 in
    // the aux, EQ, tempo and channel groups are drawn although zone 1 is the one shown; a riff
    // edit with zone 0 is not. An empty list means that no page may draw.
    const struct {
        const char* name;
        int group, zone, id, value;
        Log drawn;
    } cases[] = {
        {"aux 1 override off hides its chain, output and modulation", Aux1Override, 0, 3167, 0,
         {"effects value 3167", "effects shown 3162 0", "effects shown 3171 0", "effects shown 3174 0"}},
        {"aux 1 override on shows them", Aux1Override, 0, 3167, 1,
         {"effects value 3167", "effects shown 3162 1", "effects shown 3171 1", "effects shown 3174 1"}},
        {"aux 2 override", Aux2Override, 0, 3169, 1,
         {"effects value 3169", "effects shown 3164 1", "effects shown 3173 1", "effects shown 3175 1"}},
        {"override chain", Aux1Override, 0, 3162, 4, {"effects value 3162"}},
        {"aux level", Aux1Level, 0, 3303, 50, {"effects value 3303"}},
        {"allocation", FXAllocation, 0, 3001, 1, {"allocation value 3001"}},
        {"EQ", EQ, 0, 2191, 3, {"eq value 2191"}},
        {"compressor", Compressor, 0, 2241, 3, {"compressor value 2241"}},
        {"EQ and compressor order", EQCompBar, 0, 2282, 1, {}},
        {"external clock hides the tempo", Tempo, 0, 1026, 1,
         {"common value 1026", "common shown 1025 0", "common shown 1027 0"}},
        {"internal clock shows it", Tempo, 0, 1026, 0,
         {"common value 1026", "common shown 1025 1", "common shown 1027 1"}},
        {"AUX FX channel is on the effects page", Base, 0, 1022, 2, {"effects value 1022"}},
        {"organ channel", Base, 0, 1024, 2, {"common value 1024"}},
        {"effect output", FXOutput, 0, 3701, 1, {}},
        // Zone edits of the zone shown: both ends of a range come back from
        // the multi.
        {"key zone low", Zone, 1, 17, 40, {"zone value 17", "zone keys 40 127"}},
        {"velocity high", Zone, 1, 35, 90, {"zone value 35", "zone velocity 0 90"}},
        {"transpose", Zone, 1, 21, -3, {"zone value 21"}},
        {"switch", Switches, 1, 307, 1, {"switches value 307"}},
        {"switch pedal 1700 block", PedalSwitches, 1, 1702, 1, {"pedal sw value 1702"}},
        {"slider", Sliders, 1, 40, 1, {"sliders value 40"}},
        {"key", Keys, 1, 1807, 1, {"keys value 1807"}},
        {"riff active off", Riff, 1, 257, 0, {"riff value 257", "riff controls 0"}},
        {"riff root note is both ends", Riff, 1, 265, 60, {"riff value 265", "riff keys 60 60 of 0"}},
        {"trigger low keeps the high end shown", Riff, 1, 266, 48, {"riff value 266", "riff keys 48 96 of 1"}},
        {"release high keeps the low end shown", Riff, 1, 269, 100, {"riff value 269", "riff keys 36 100 of 2"}},
        {"riff tempo BPM shows 120 and 0", Riff, 1, 276, 1,
         {"riff value 276", "riff field 0 120", "riff field 1 0", "riff shown 0 1", "riff shown 1 1"}},
        {"riff tempo SEQUENCE hides them", Riff, 1, 276, -2, {"riff value 276", "riff shown 0 0", "riff shown 1 0"}},
        {"riff tempo in bpm", Riff, 1, 292, 133, {"riff value 292", "riff field 0 133"}},
        // Another zone than the one shown, and a group with no page.
        {"zone edit of zone 3", Zone, 3, 17, 40, {}},
        {"riff edit of zone 0", Riff, 0, 257, 1, {}},
        {"group 1", None, 1, 17, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit(c.group, c.zone, c.id, c.value);
        EXPECT_EQ(log, c.drawn);
    }
}

TEST_F(SetupRefresh, ClosedWindowsAreLeftAlone)
{
    using namespace SetupGroup;
    // The AUX FX channel belongs to the effects page, yet with the editor closed nothing is drawn
    // even though that page is open: the editor's state decides for this entry as well.
    const struct {
        const char* name;
        int closed;
        int group, zone, id, value;
    } cases[] = {
        {"multi editor closed: common page", Editor, Tempo, 0, 1026, 1},
        {"multi editor closed: AUX FX channel on an open effects page", Editor, Base, 0, 1022, 1},
        {"multi editor closed: zone page", Editor, Zone, 1, 17, 30},
        {"EQ window closed: EQ", EQWindow, EQ, 0, 2191, 1},
        {"EQ window closed: compressor", EQWindow, Compressor, 0, 2233, 1},
    };
    const int all = Editor | EQWindow | EffectsWindow;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears just the closed window's bit: 7 without Editor is 6, which leaves the other two
        // windows open.
        open(all & ~c.closed);
        edit(c.group, c.zone, c.id, c.value);
        // Opened again before the log is read, so a line written by the reopening would fail the
        // case too.
        open(all);
        EXPECT_EQ(log, Log{});
    }
    open(all & ~EffectsWindow);
    // 3167 would also show or hide its dependents, while 3162 draws only itself, so both kinds of
    // drawing are tried on the closed page.
    for (int id : {3167, 3162}) {
        edit(Aux1Override, 0, id, 0);
        EXPECT_EQ(log, Log{}) << id;
    }
}

// Pages only draw: filling them from the multi never reaches the keyboard.
TEST_F(SetupRefresh, RefreshesSendNothing)
{
    // Only the first pair names its type, and the braces after it take that type, so one element
    // must keep the explicit std::pair if the list is reordered.
    for (const auto& [group, id] : {std::pair{SetupGroup::Tempo, 1026}, {SetupGroup::Zone, 17}, {SetupGroup::Riff, 276},
                                    {SetupGroup::Aux1Override, 3167}}) {
        const QvSVirPRGCont control = entry(group, id, -2, 400);
        // Drops whatever was sent before this pass, so the check below covers just the two refresh
        // calls.
        keyboard.clearSent();
        New_SetupModule::STP_Update(control, 1, id);
        New_SetupModule::STP_UpdateZones(control, 1, id);
        EXPECT_TRUE(keyboard.sent().isEmpty()) << id;
    }
}

} // namespace
