/*
 * Checks that the Edit menu follows the window code last given to App::FRM_FunctionSet. One test
 * walks a table of window codes, modes and clipboard contents and compares which Edit actions are
 * enabled; the other dispatches EditCopy and watches which request or receive window results. Both
 * work through static application state, so each case sets its inputs first, then serves the
 * window, and only then reads the menu or dispatches.
 */
#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "device/M_BAR_PN.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "multi/NewMLTModule.h"

#include <QAction>

namespace {

class EditMenuState : public ShellFixture {
protected:
    void SetUp() override { startUp(); }

    // Copy, Paste, Write, Rename as "1" (on) or "0" (off).
    static QString states()
    {
        QString s;
        // The order of the names fixes the digit positions that the expected strings rely on:
        // "1110" means Copy, Paste and Write are on and Rename is off.
        for (const char* name : {"EditCopy", "EditPaste", "EditWrite", "EditRename"})
            s += App::menuItem(QLatin1String(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

TEST_F(EditMenuState, FollowsTheServedWindowAndTheClipboards)
{
    const struct {
        const char* what;
        int code;
        int mode;
        // Paste needs the clipboard that matches the window and mode: with code 1, "program" gives
        // "1100" in mode 0 but "1000" in mode 1.
        const char* clipboard; // which clipboard holds something
        int layerWindowOpen;
        const char* expected;
    } rows[] = {
        {"main window, program mode", 1, 0, "", 0, "1000"},
        {"main window, program mode, program copied", 1, 0, "program", 0, "1100"},
        {"main window, multi mode, only a program copied", 1, 1, "program", 0, "1000"},
        {"main window, multi mode, multi copied", 1, 1, "multi", 0, "1100"},
        {"main window, song mode", 1, 2, "program", 0, "0000"},
        {"program common", 100, 0, "", 0, "1010"},
        {"organ mode, program copied", 102, 0, "program", 0, "1110"},
        {"layer editor closed", 101, 0, "", 0, "1010"},
        {"layer editor open, layer copied", 101, 0, "layer", 1, "1111"},
        {"algorithm windows, algorithm copied", 103, 0, "alg", 0, "1110"},
        {"multi editor, zone copied", 200, 0, "zone", 0, "1110"},
        {"FX chain editor", 300, 0, "program", 1, "0000"},
        {"unknown window", 7, 0, "program", 1, "0000"},
    };
    for (const auto& row : rows) {
        // Each row writes all five clipboards, filling at most one, so nothing copied for an
        // earlier row can enable Paste in a later one. Comparing with QLatin1String compares the
        // text, not the pointers.
        Copy_Module::Copy_Program[0] = row.clipboard == QLatin1String("program") ? "x" : "";
        Copy_Module::Copy_Setup[0] = row.clipboard == QLatin1String("multi") ? "x" : "";
        Copy_Module::Copy_Layer = row.clipboard == QLatin1String("layer") ? "x" : "";
        Copy_Module::Copy_Alg = row.clipboard == QLatin1String("alg") ? "x" : "";
        Copy_Module::Copy_Zone = row.clipboard == QLatin1String("zone") ? "x" : "";
        Win_Manage_Module::NQ4_Mode = row.mode;
        Declaration_Module::LAYR_Win = row.layerWindowOpen;
        App::FRM_FunctionSet(row.code);
        EXPECT_EQ(states(), row.expected) << row.what;
        EXPECT_EQ(Win_Manage_Module::FRMcur, row.code) << row.what;
    }
    // Undo and Redo stay hidden whatever is served.
    EXPECT_FALSE(App::menuItem("EditUndo")->isVisible());
}

TEST_F(EditMenuState, EditCommandsGoToTheServedWindow)
{
    // Copy on the main window fetches the current program for the clipboard;
    // a window with no Edit commands of its own does nothing.
    // The copies ask the keyboard through its ports.
    keyboard_ports::Open(midi);
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    Declaration_Module::CUR_Prg[std::size_t(Declaration_Module::CUR_CHANNEL)] = 5;
    App::FRM_FunctionSet(300);
    // The counter is static and may already be above zero, so the checks use the difference:
    // unchanged under code 300, one more under code 1.
    const int before = M_BAR_PN::Requests;
    App::Dispatch("EditCopy");
    EXPECT_EQ(M_BAR_PN::Requests, before);
    App::FRM_FunctionSet(1);
    App::Dispatch("EditCopy");
    EXPECT_EQ(M_BAR_PN::Requests, before + 1);
    EXPECT_EQ(M_BAR_PN::Last.number, 5);

    // Copy in the multi editor fetches its current zone for the zone
    // clipboard.
    Declaration_Module::CUR_Zone = 2;
    App::FRM_FunctionSet(200);
    App::Dispatch("EditCopy");
    EXPECT_TRUE(NewMLTModule::RecMLT_ON);
    EXPECT_EQ(RecMLT::FlagX, RecMLT::CopyZone);
    EXPECT_EQ(RecMLT::Exchange_A, 2);
    // The zone index counts from 0 and the text from 1, so index 2 reads as Zone 3.
    EXPECT_EQ(RecMLT::Stat, QStringLiteral("Copying Zone 3"));
    RecMLT::Close();
    // CUR_Zone is static and outlives this test, so it goes back to 0.
    Declaration_Module::CUR_Zone = 0;
}

} // namespace
