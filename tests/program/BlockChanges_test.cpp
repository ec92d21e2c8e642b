// A change of an algorithm block of a layer: a slot moved on the layer page
// or a function picked from the block's pop-up is stored with the layer's
// blocks, sent to the keyboard and shown, and a new function brings the layer
// and its algorithm back from the keyboard.
#include "ProgramEditWire.h"

#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "device/DeviceWire.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/LAYRPageView.h"
#include "support/StandInHooks.h"
#include "program/ModToVP_module.h"
#include "program/ProgramEditViews.h"
#include "program/ProgramViews.h"

#include <gtest/gtest.h>

namespace block_changes_test {

using ControlRuns::Controls;
using ControlRuns::full;

constexpr int Channel = 3;
constexpr int Layer = 2;

// A block parameter message: page 2 of the layer, segment 11, the block's
// instance (position + 1) and its parameter.
Controls blockMessage(int layer, int position, int parameter, int value)
{
    // The parameter is not the slot number: by the cases below slot 13 goes out as parameter 12,
    // slot 5 as 6, and slot 14, the function, as 0. An output of block C set to 40 is full(3, 2,
    // 2, 11, 3, 12, 40).
    return full(Channel, 2, layer, 11, position + 1, parameter, value);
}

// These bytes are literals that do not follow Channel and Layer, so a change of those constants
// has to be checked against both requests.
QByteArray layerRequest() { return device_wire::Header + QByteArray::fromHex("02000003010200f7"); }
QByteArray algorithmRequest() { return device_wire::Header + QByteArray::fromHex("05000003010200f7"); }

// Gives each test a fresh edited program on Channel, an algorithm control of its own and a
// scripted pop-up. The window flags, hook slots and block tables are static and outlive the
// fixture, so TearDown clears them for the next test.
class BlockChanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
        Declaration_Module::GONOT = false;
        Declaration_Module::LAYR_Win = 0;
        Program_Banks_Module::NQ4EDIT[Channel] = std::make_unique<NQ4ProgClass>();
        // The existing control is parked before its replacement is made, and TearDown moves it
        // back.
        saved_ = std::move(Alg_Fun_Module::AlgCnt);
        Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
        openLayerWindow(true);
        // Stands in for the pop-up: it counts and records the offer, then answers with the index
        // of the first entry whose text equals pick. With no such entry it returns -1, which means
        // a menu closed without a choice.
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
            ++menus;
            shown.clear();
            // Entry tags are one above the item number: HIPASS comes with tag 17 and is recorded
            // as 16. A tag of 0 stays 0 instead of turning into -1.
            for (const PopUpMenu::Entry& e : entries)
                shown.append({e.text, e.tag > 0 ? e.tag - 1 : 0});
            // Sampled while the menu is up, because the flag is down again once PopMenuAlgFun has
            // returned.
            holdWhileShown = LAYRView::HoldRequest;
            for (int i = 0; i < entries.size(); ++i)
                if (entries[i].text == pick)
                    return i;
            return -1;
        });
    }
    // The layer window's stand-in: open, it holds the hooks of its two
    // slots; closed, none.
    void openLayerWindow(bool open)
    {
        // Sets the hooks only; the tests set the flag LAYR_Win themselves. The slot test leaves
        // the hooks in place and changes just the flag, the pick test changes both.
        LayerPageView::Hooks layerPage;
        layerPage.Par_SetValueL = [this](int id) { shownIds.push_back(id); };
        setStandInOpen(LayerPageView::Slot, this, layerPage, open);
        LAYRPageView::Hooks page;
        page.DisplayFunction = [this](int channel, int layer) { displayed.emplace_back(channel, layer); };
        page.DisplayAlg = [this] { ++diagramsDrawn; };
        setStandInOpen(LAYRPageView::Slot, this, page, open);
    }
    void TearDown() override
    {
        // The presenter and the hooks capture this, so they are removed here; a later pop-up would
        // otherwise call into a destroyed fixture.
        PopUpMenu::setPresenter(nullptr);
        LayerPageView::Slot.remove(this);
        LAYRPageView::Slot.remove(this);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::GONOT = false;
        Declaration_Module::LAYR_Win = 0;
        LAYRView::HoldRequest = false;
        Program_Banks_Module::NQ4EDIT[Channel].reset();
        for (int block = 0; block < 4; ++block)
            ModToVP_module::ModBox(Channel, block) = {};
        Alg_Fun_Module::DSPType = {};
        Alg_Fun_Module::DSPCnt = {};
        Alg_Fun_Module::DSPMod = {};
        Alg_Fun_Module::AlgCnt = std::move(saved_);
    }

    static AlgControl* AlgCnt() { return Alg_Fun_Module::AlgCnt.get(); }
    static int& stored(int position, int layer, int slot)
    {
        return ModToVP_module::ModBox(Channel, position)[std::size_t(layer)][std::size_t(slot)];
    }
    // The parameter messages and the dump requests that reached the keyboard.
    Controls controls() const
    {
        // A message that starts with 0xF0 is a system exclusive one, here a dump request.
        // Splitting the two kinds lets a test expect each list by itself, but their order relative
        // to each other is not checked.
        QList<QByteArray> changes;
        for (const QByteArray& m : wire.backend.sent())
            if (!m.startsWith(char(0xF0)))
                changes << m;
        return ControlRuns::asControls(changes);
    }
    QList<QByteArray> requests() const
    {
        QList<QByteArray> dumps;
        for (const QByteArray& m : wire.backend.sent())
            if (m.startsWith(char(0xF0)))
                dumps << m;
        return dumps;
    }
    void clearWire()
    {
        wire.backend.clearSent();
        // Dropping the recorded bytes is not enough: a second message to the same address can go
        // out as a shortened tail. The reset makes the next case start with a full message, as
        // blockMessage expects.
        NRPN_Module::Reset_NRPNs();
    }

    ProgramEditWire wire;
    std::vector<int> shownIds;
    std::vector<std::pair<int, int>> displayed;
    int diagramsDrawn = 0;
    QString pick;
    int menus = 0;
    QList<Menu_Module::MenuItem> shown;
    bool holdWhileShown = false;

private:
    std::unique_ptr<AlgControl> saved_;
};

TEST_F(BlockChanges, ASlotMovedOnTheLayerPageIsStoredSentAndShown)
{
    struct Case {
        const char* what;
        int position;
        int slot;
        int layer;
        bool windowOpen;
        bool filling;
        int value;
        Controls sent;
        bool shownOnPage;
    };
    // The value is stored in every row; what varies is who else learns of it. Sending depends on
    // GONOT, showing on the edited layer being the current one and the window being open. The
    // source value 200 is stored as 200 but sent as 200 - 256 = -56.
    const Case cases[] = {
        {"output of block C, window open", 2, 13, Layer, true, false, 40, blockMessage(Layer, 2, 12, 40), true},
        {"depth of block D, window closed", 3, 5, Layer, false, false, -30, blockMessage(Layer, 3, 6, -30), false},
        {"coarse of block A", 0, 0, Layer, true, false, 127, blockMessage(Layer, 0, 1, 127), true},
        {"pad of block B", 1, 10, Layer, true, false, 3, blockMessage(Layer, 1, 11, 3), true},
        {"a source above 127 goes as a signed byte", 1, 4, Layer, true, false, 200, blockMessage(Layer, 1, 5, -56),
         true},
        {"another layer: sent, not shown", 2, 13, 5, true, false, 9, blockMessage(5, 2, 12, 9), false},
        {"while controls are filled: shown, not sent", 2, 13, Layer, true, true, 11, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearWire();
        shownIds.clear();
        Declaration_Module::LAYR_Win = c.windowOpen ? 1 : 0;
        Declaration_Module::GONOT = c.filling;
        // Ids run in hundreds per block from 400: slot 13 of block C is 400 + 200 + 13 = 613, slot
        // 5 of block D is 705.
        const int id = 400 + 100 * c.position + c.slot;
        // No case uses -99, so the page's table reveals whether the edit was written there.
        New_ProgramModule::PRG_LAY[Channel][std::size_t(c.layer)][std::size_t(id)] = -99;
        // PutValue can drop a value outside the entry's range, so the range is widened to let 200
        // and -30 through.
        New_ProgramModule::QVSLAY[std::size_t(id)].SetMinMax(-1000, 1000);
        New_ProgramModule::QVSLAY[std::size_t(id)].PutValue(Channel, c.layer, c.value);
        EXPECT_EQ(stored(c.position, c.layer, c.slot), c.value);
        EXPECT_EQ(controls(), c.sent);
        EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][std::size_t(c.layer)][std::size_t(id)],
                  c.shownOnPage ? c.value : -99);
        EXPECT_EQ(shownIds, c.shownOnPage ? std::vector<int>{id} : std::vector<int>{});
    }
}

TEST_F(BlockChanges, ThePopUpOffersTheFunctionsTheBlockCanHold)
{
    using Menu_Module::MenuItem;
    const MenuItem none{QStringLiteral("NONE"), 60};
    const MenuItem separator{QStringLiteral("-"), 0};
    AlgCnt()->AlgTypeNo = 0;
    Alg_Fun_Module::PopMenuAlgFun(1, 10, 20);
    EXPECT_EQ(shown, (QList<MenuItem>{none,
                                      separator,
                                      {"LOPASS", 15},
                                      {"HIPASS", 16},
                                      {"SHAPER", 19},
                                      {"DIST", 20},
                                      {"SW+SHP", 27},
                                      {"TREBLE", 45},
                                      {"SINE", 70},
                                      {"SAW ", 72},
                                      {"WRAP", 78},
                                      {"TRI ", 82},
                                      {"SQUARE", 83},
                                      {"PWMOD", 85},
                                      {"NOISE", 88},
                                      {"LPNOIZ", 89},
                                      {"GAIN", 98},
                                      {"ALPASS", 104}}))
        << "the retired numbers 22, 23 and 34 are not offered";

    AlgCnt()->AlgTypeNo = 5;
    // A NoOuts of 1 stands for two outputs, as in the rows below; in pattern 5 it shrinks the
    // offer for block C to one function.
    AlgCnt()->NoOuts[2] = 1;
    Alg_Fun_Module::PopMenuAlgFun(2, 10, 20);
    EXPECT_EQ(shown, (QList<MenuItem>{none, separator, {"PANNER", 93}}));

    struct Blocked {
        const char* what;
        int pattern;
        int position;
        int outs;
    };
    // The first row is refused by its place in the pattern alone, the other two because of their
    // second output.
    const Blocked blocked[] = {
        {"inside the 2-wide block", 1, 1, 0},
        {"a 3-wide block with two outputs", 3, 0, 1},
        {"a 1-wide block with two outputs", 0, 3, 1},
    };
    for (const Blocked& b : blocked) {
        SCOPED_TRACE(b.what);
        menus = 0;
        AlgCnt()->AlgTypeNo = b.pattern;
        // Cleared first, so that an output count left by the previous row or by the pattern 5
        // check cannot be what blocks this one.
        AlgCnt()->NoOuts = {};
        AlgCnt()->NoOuts[std::size_t(b.position)] = b.outs;
        Alg_Fun_Module::PopMenuAlgFun(b.position, 10, 20);
        EXPECT_EQ(menus, 0);
    }
    EXPECT_TRUE(wire.backend.sent().isEmpty());
}

TEST_F(BlockChanges, AFunctionPickedFromThePopUpIsAppliedAndTheLayerAskedFor)
{
    struct Case {
        const char* what;
        const char* pick;
        bool windowOpen;
        bool filling;
        int function;
        Controls sent;
        const char* caption;
    };
    // NONE has number 60 in the menu, yet it is stored and sent as 0. Filling suppresses the
    // parameter message but not the two requests; a closed layer window suppresses the drawing but
    // neither message nor requests.
    const Case cases[] = {
        {"a function", "HIPASS", true, false, 16, blockMessage(Layer, 1, 0, 16), "HIPASS"},
        {"NONE clears the function", "NONE", true, false, 0, blockMessage(Layer, 1, 0, 0), "NONE"},
        {"while controls are filled", "TREBLE", true, true, 45, {}, "TREBLE"},
        {"from the algorithm window, the layer window closed", "SINE", false, false, 70,
         blockMessage(Layer, 1, 0, 70), "SINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearWire();
        displayed.clear();
        diagramsDrawn = 0;
        holdWhileShown = false;
        pick = QString::fromLatin1(c.pick);
        Declaration_Module::LAYR_Win = c.windowOpen ? 1 : 0;
        openLayerWindow(c.windowOpen);
        Declaration_Module::GONOT = c.filling;
        // None of the rows expects 15, so a pick that stores nothing cannot pass.
        stored(1, Layer, 14) = 15;
        stored(1, Layer, 0) = 33;
        Alg_Fun_Module::PopMenuAlgFun(1, 10, 20);
        EXPECT_EQ(stored(1, Layer, 14), c.function);
        EXPECT_EQ(stored(1, Layer, 0), 33) << "the other slots wait for the layer from the keyboard";
        EXPECT_EQ(controls(), c.sent);
        // Comparing lists fixes the order as well: the layer is asked for first, its algorithm
        // second.
        EXPECT_EQ(requests(), (QList<QByteArray>{layerRequest(), algorithmRequest()}));
        EXPECT_EQ(AlgCnt()->Caption[1], QString::fromLatin1(c.caption));
        EXPECT_EQ(holdWhileShown, c.windowOpen);
        EXPECT_FALSE(LAYRView::HoldRequest);
        using Shown = std::vector<std::pair<int, int>>;
        EXPECT_EQ(displayed, (c.windowOpen ? Shown{{Channel, Layer}} : Shown{}));
        EXPECT_EQ(diagramsDrawn, c.windowOpen ? 1 : 0);
    }
}

TEST_F(BlockChanges, ACancelledPopUpChangesNothingAndLeavesTheBlocksRowsAsTheyWere)
{
    Declaration_Module::LAYR_Win = 1;
    stored(0, Layer, 14) = 2;
    AlgCnt()->AlgTypeNo = 1;
    // Fills the rows for function 2 up front, so that there is something a cancelled menu could
    // disturb.
    Alg_Fun_Module::ALGTSETCAPTION(0, 2);
    const auto rowsOf = [](std::size_t p) {
        return std::vector<QString>{Alg_Fun_Module::DSPType[p][0], Alg_Fun_Module::DSPType[p][1],
                                    Alg_Fun_Module::DSPCnt[p][2], Alg_Fun_Module::DSPMod[p][0]};
    };
    // Under pattern 1 position 1 lies inside the 2-wide block, so the rows of both positions are
    // compared.
    const auto before = std::pair(rowsOf(0), rowsOf(1));
    pick = QStringLiteral("nothing of the kind");
    Alg_Fun_Module::PopMenuAlgFun(0, 10, 20);
    // Proves that the menu did open; a blocked block would also leave everything unchanged and
    // pass the next three checks.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(stored(0, Layer, 14), 2);
    EXPECT_TRUE(wire.backend.sent().isEmpty());
    EXPECT_EQ(std::pair(rowsOf(0), rowsOf(1)), before);
    // Guards the comparison above, since two sets of blank rows would be equal too.
    EXPECT_EQ(before.first[0], "LP Freq");
    EXPECT_TRUE(holdWhileShown);
    EXPECT_FALSE(LAYRView::HoldRequest);
}

} // namespace block_changes_test
