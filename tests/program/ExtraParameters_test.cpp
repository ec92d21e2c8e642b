// The program's extra parameters: a click on the key's value field offers
// the twelve note names and a chosen one is stored for the current channel
// and sent with the entry's own address; the intonation map opens its
// chooser, whose pick takes the same road; the arpeggiator preset's click
// does nothing.
#include "device/ControlRuns.h"

#include "ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/PatIntEdit.h"
#include "program/ProgCommExtraModule.h"
#include "program/ProgramEditViews.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace New_ProgramModule;
using ControlRuns::Controls;
using ControlRuns::operator+;

class ExtraParameterEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        InstallMenuHandlers();
        ProgCommExtraModule::InstallHandlers();
        PointerPosition = [] { return QPoint(100, 200); };
        PatIntEdit::Chooser.Requests = 0;
        Declaration_Module::CUR_CHANNEL = 3;
    }
    // The open page holds its hooks; a closed one holds none.
    void openPage()
    {
        Declaration_Module::PrgCOMM_Win = 1;
        setStandInHook(CommonPageView::Slot, this, &CommonPageView::Hooks::Par_SetValueC,
                       [this](int id) { shown.push_back(id); });
    }
    void TearDown() override
    {
        PointerPosition = nullptr;
        CommonPageView::Slot.clear();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::PrgCOMM_Win = 0;
    }

    // A click on the value field of extra entry id, as the Common panel
    // passes it: row 0.
    void click(int id) { QVSCOM.at(std::size_t(id)).Show_Menu(Declaration_Module::CUR_CHANNEL, 0, 0, 0); }

    Controls wire() const { return road.controls(); }

    ProgramEditWire road;
    VirtualMidiBackend& backend = road.backend;
    std::vector<int> shown;
};

TEST_F(ExtraParameterEdits, TheKeyMenuStoresAndSendsTheChosenNoteForTheCurrentChannel)
{
    openPage();
    AnsweringMenu menu;
    menu.path = {QStringLiteral("F#")};
    click(401);

    QStringList captions;
    for (const Menu_Module::MenuItem& item : menu.shown)
        captions << item.caption;
    EXPECT_EQ(captions, (QStringList{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
    EXPECT_EQ(PRG_COM[3][401], 6);
    EXPECT_EQ(PRG_COM[0][401], 0);
    EXPECT_EQ(wire(), ControlRuns::full(3, 1, 0, 10, 0, 1, 6));
    EXPECT_EQ(shown, std::vector<int>{401}) << "the open page shows the entry again";

    // Closing the menu changes nothing and sends nothing.
    backend.clearSent();
    shown.clear();
    AnsweringMenu closed;
    click(401);
    EXPECT_EQ(closed.shown.size(), 12);
    EXPECT_EQ(PRG_COM[3][401], 6);
    EXPECT_EQ(wire(), Controls{});
    EXPECT_TRUE(shown.empty());

    // The menu opens at the pointer shifted to the value field's corner.
    QPoint at;
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>&, int x, int y) {
        at = QPoint(x, y);
        return -1;
    });
    ProgCommExtraModule::EXTRA_ShowMenu(QVSCOM[401], 0, 401, 5, 7);
    PopUpMenu::setPresenter(nullptr);
    EXPECT_EQ(at, QPoint(105, 207));
}

TEST_F(ExtraParameterEdits, TheIntonationMapOpensItsChooserWhosePickTakesTheSameRoad)
{
    {
        AnsweringMenu menu;
        click(400);
        EXPECT_TRUE(menu.shown.isEmpty()) << "no menu";
    }
    ASSERT_EQ(PatIntEdit::Chooser.Requests, 1);
    EXPECT_EQ(PatIntEdit::Chooser.Last.mode, 14);
    EXPECT_EQ(PatIntEdit::Chooser.Last.family, 701);
    EXPECT_EQ(PatIntEdit::Chooser.Last.title, QStringLiteral("Intonation Select"));

    PatIntEdit::Choose(5);
    EXPECT_EQ(PRG_COM[3][400], 5);
    PatIntEdit::Choose(0); // "SELECT NONE "
    EXPECT_EQ(PRG_COM[3][400], 0);
    EXPECT_EQ(wire(), ControlRuns::full(3, 1, 0, 10, 0, 0, 5) + ControlRuns::tail(3, 0, 0));
    EXPECT_TRUE(shown.empty()) << "the page is closed";

    // The arpeggiator preset's click does nothing at all.
    backend.clearSent();
    AnsweringMenu menu;
    click(402);
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(PatIntEdit::Chooser.Requests, 1);
    EXPECT_EQ(wire(), Controls{});
}

TEST_F(ExtraParameterEdits, ValuesOutsideTheEntrysRangeAreDroppedAndAnEditOfAnotherChannelIsNotShown)
{
    openPage();
    QvSVirPRGCont& key = QVSCOM[401];
    key.PutValue(3, 0, 12);
    key.PutValue(3, 0, -1);
    EXPECT_EQ(PRG_COM[3][401], 0);
    EXPECT_EQ(wire(), Controls{});

    key.PutValue(5, 0, 11);
    EXPECT_EQ(PRG_COM[5][401], 11);
    EXPECT_EQ(wire(), ControlRuns::full(5, 1, 0, 10, 0, 1, 11));
    EXPECT_TRUE(shown.empty()) << "the page shows the current channel";
}

} // namespace
