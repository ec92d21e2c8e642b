// The FX preset chooser: its three views of the stored presets and the view
// button that cycles them, each selection sent to the keyboard at once, the
// double click that sends once and closes, clicks that send nothing, and the
// keys it hands to the computer-keyboard piano. The chooser in its name view
// is drawn to a picture when RT9_CONTROL_GALLERY names a folder.
#include "../../device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "effects/FX_Module_Chains.h"
#include "effects/FXWindows.h"
#include "effects/ui/FXWin.h"
#include "effects/ui/FXSelectPstIDWindow.h"
#include "model/FXCatalogueFixture.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "midi/MidiSetupTimers.h"
#include "performance/Key_Piano_Module.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <functional>
#include <vector>

namespace fx_preset_chooser {

using namespace device_wire;

// Presets are planted straight into NQ4OBJ, the chooser is opened through the FXWindows opener,
// and the clicks and keys are made in a callback that runs while it is up. The results are read
// from the grid, the status label, FXCHANGED and the messages sent. All of this rests on
// application globals: SetUp must build the catalogue and the store before it plants presets, and
// TearDown puts the globals back for the next test.
constexpr int Channel = 2;
constexpr int Slot = 35;
constexpr int Box = 2;

// The algorithm number is split in base 256, high byte first, so 600 becomes 2 and 88. It sits in
// the last two of the four bytes after the name.
QByteArray presetImage(const QByteArray& name, int algorithm)
{
    return nameField(name) + bytes({0, 0, algorithm / 256, algorithm % 256}) + QByteArray(16, '\0');
}

// MIDI data bytes carry seven bits, so the preset number is split in base 128, unlike the base 256
// of the stored image: 300 goes out as 2 and 44.
QByteArray loadPreset(int number) { return Header + bytes({0x48, Channel, Slot, Box, number / 128, number % 128}) + F7; }

class FXPresetChooser : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        // store() dereferences NQ4OBJ, so this has to come before the three presets.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        store(3, "Velvet Small", 7);
        store(12, "Glass Hall", 600);
        store(40, "air plate", 7);
        Declaration_Module::CUR_CHANNEL = Channel;
        FXWin::Install();
    }
    void TearDown() override
    {
        // The chooser goes first, while the store and the catalogue it shows still exist. Deleting
        // a null pointer does nothing, so this also holds when no chooser was left.
        delete FXSelectPstID::Window::existing();
        FXWindows::Openers.clear();
        FX_Module::FXCHANGED = false;
        // A piano key played in the chooser can leave a sounding note and a running timer; both
        // are cleared so that they do not reach the next test.
        Key_Piano_Module::notes = {};
        MidiSetupTimers::instance().TimerNote.stop();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::NQ4OBJ.reset();
        FXALGModule::FX_Alg_Obj.reset();
        KeyboardOutput::TearDown();
    }

    // The number is the index in the table and also the value the grid shows, so store(12, ...)
    // appears as row value 12.
    static void store(int number, const char* name, int algorithm)
    {
        Declaration_Module::NQ4OBJ->FX_Box[std::size_t(number)].DATA = presetImage(name, algorithm);
    }

    // Opens the chooser as a rack unit's "Select" button does and runs
    // `whileOpen` while it is up; true when it closed by itself.
    bool open(const std::function<void(FXSelectPstID::Window&)>& whileOpen)
    {
        bool closed = false;
        dialogs.onModal = [&](QObject* window) {
            // The QPointer turns null if the window is destroyed during the callback, so the
            // checks after whileOpen never touch a dead chooser.
            QPointer<FXSelectPstID::Window> chooser = qobject_cast<FXSelectPstID::Window*>(window);
            chooser->show();
            whileOpen(*chooser);
            // This has to be read before the close() below, which would make every chooser look as
            // if it had closed by itself.
            closed = !chooser || !chooser->isVisible();
            if (chooser)
                chooser->close();
        };
        // If nothing opened, the callback and its checks would never run and the test could pass
        // unnoticed; this expectation catches a missing opener.
        EXPECT_TRUE(FXWindows::Openers.has(&FXWindows::OpenerHooks::ShowPresetChooser));
        FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowPresetChooser, Slot, Box);
        return closed;
    }

    static std::vector<int> rows(const QvsGridControl& grid)
    {
        std::vector<int> values;
        for (int r = 0; r < grid.Rows; ++r)
            values.push_back(grid.ValueOfRow(r));
        return values;
    }
    // A click in row r (counted from the top row in view) at x.
    static void clickRow(QvsGridControl& grid, int r, int x = 60)
    {
        // The extra 10 pixels put the point inside the row, below its upper edge.
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(x, grid.HeadHeight + grid.RowHeight * r + 10));
    }

    ScriptedDialogs dialogs;
};

TEST_F(FXPresetChooser, OpensOnTheStoredPresetsByNumberAndSendsNothingUntilARowIsChosen)
{
    open([&](FXSelectPstID::Window& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "FX Preset Select");
        EXPECT_EQ(Declaration_Module::FXSelectPstID_Win, 1);
        EXPECT_EQ(chooser.PFXGrid->Heading, "Found:");
        EXPECT_EQ(rows(*chooser.PFXGrid), (std::vector<int>{3, 12, 40}));
        // -1 means that no row is chosen.
        EXPECT_EQ(chooser.PFXGrid->GetValue(), -1);
        EXPECT_EQ(chooser.ST->text(), "---");
        EXPECT_EQ(chooser.ButF->mCaption, "A...Z");
    });
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(FX_Module::FXCHANGED);
    EXPECT_EQ(Declaration_Module::FXSelectPstID_Win, 0);
}

TEST_F(FXPresetChooser, TheViewButtonsShowTheirViewsAndTheHiddenOneCyclesThem)
{
    const std::vector<int> every = [] {
        std::vector<int> all;
        for (int n = 1; n <= 2560; ++n)
            all.push_back(n);
        return all;
    }();
    open([&](FXSelectPstID::Window& chooser) {
        // The steps run in order and each starts from the view the last one left. ButF goes from
        // Found to A...Z to All FX and back to Found, and its caption names the view its next
        // press will show. ButFound stays on Found however often it is pressed.
        const struct {
            const char* pressed;
            Button_Class* button;
            const char* heading;
            // The name order ignores case: "air plate" (40) comes before "Glass Hall" (12) and
            // "Velvet Small" (3). Sorting by character code would put the lower-case name last.
            std::vector<int> rows;
            const char* next;
        } steps[] = {
            {"A - Z", chooser.ButAZ, "Sorted A...Z:", {40, 12, 3}, "All FX"},
            {"hidden", chooser.ButF, "All Preset FX:", every, "Found"},
            {"hidden", chooser.ButF, "Found:", {3, 12, 40}, "A...Z"},
            {"All", chooser.ButFound, "Found:", {3, 12, 40}, "A...Z"},
            {"All", chooser.ButFound, "Found:", {3, 12, 40}, "A...Z"},
            {"hidden", chooser.ButF, "Sorted A...Z:", {40, 12, 3}, "All FX"},
        };
        for (const auto& step : steps) {
            step.button->Click();
            EXPECT_EQ(chooser.PFXGrid->Heading, step.heading) << step.pressed;
            EXPECT_EQ(rows(*chooser.PFXGrid), step.rows) << step.pressed;
            EXPECT_EQ(chooser.PFXGrid->GetValue(), -1) << step.pressed;
            EXPECT_EQ(chooser.ButF->mCaption, step.next) << step.pressed;
        }
    });
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(FXPresetChooser, EachSelectionIsSentAtOnceAndStays)
{
    const bool closed = open([&](FXSelectPstID::Window& chooser) {
        QvsGridControl& grid = *chooser.PFXGrid;
        // Row 1 of 3, 12, 40 is preset 12. The next click on this row lands at x 150 instead of
        // 20, far enough away not to count as a double click, which would close the chooser.
        clickRow(grid, 1, 20);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{loadPreset(12)});
        EXPECT_TRUE(FX_Module::FXCHANGED);
        EXPECT_EQ(chooser.ST->text(), "0600 Tilt EQ");
        // The same row again, clicked elsewhere: sent again.
        clickRow(grid, 1, 150);
        EXPECT_EQ(backend.sent(), (QList<QByteArray>{loadPreset(12), loadPreset(12)}));

        // Every number, stored or not: 5 holds no preset, 300 goes out as
        // 2 and 44.
        chooser.ButF->Click();
        chooser.ButF->Click();
        // The row numbers below hold only in this view, where row 4 is number 5, so a wrong view
        // ends the callback here.
        ASSERT_EQ(grid.Heading, "All Preset FX:");
        backend.clearSent();
        clickRow(grid, 4);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{loadPreset(5)});
        EXPECT_EQ(chooser.ST->text(), "");
        // Rows count from 0 and numbers from 1, so top row 299 shows number 300.
        grid.TopIndex(299);
        clickRow(grid, 0);
        EXPECT_EQ(grid.GetValue(), 300);
        EXPECT_TRUE(backend.sent().last().endsWith(bytes({0x02, 0x2C, 0xF7})));
    });
    EXPECT_FALSE(closed) << "a selection does not close the chooser";
}

TEST_F(FXPresetChooser, ADoubleClickSendsOnceAndCloses)
{
    const bool closed = open([&](FXSelectPstID::Window& chooser) {
        // Two clicks on one spot within the double-click time.
        clickRow(*chooser.PFXGrid, 1);
        clickRow(*chooser.PFXGrid, 1);
    });
    EXPECT_TRUE(closed);
    // The second click arrives as a double click and adds no message of its own, whereas two
    // separate clicks on a row send twice.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{loadPreset(12)});
}

TEST_F(FXPresetChooser, AClickInAnEmptyListSendsNothing)
{
    // A fresh store replaces the one SetUp filled, and this must happen before the chooser lists
    // it.
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    open([&](FXSelectPstID::Window& chooser) {
        EXPECT_EQ(chooser.PFXGrid->Heading, "Found:");
        EXPECT_EQ(chooser.PFXGrid->Rows, 0);
        clickRow(*chooser.PFXGrid, 0, 60);
        chooser.ButAZ->Click();
        EXPECT_EQ(chooser.PFXGrid->Rows, 0);
        // A different x from the earlier click keeps the two from forming a double click.
        clickRow(*chooser.PFXGrid, 0, 150);
        EXPECT_EQ(chooser.ST->text(), "---");
    });
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(FX_Module::FXCHANGED);
}

TEST_F(FXPresetChooser, ALetterPlaysANoteAndEscCloses)
{
    Declaration_Module::Octave = 60;
    Declaration_Module::MIDIVolume = 100;
    const bool closed = open([&](FXSelectPstID::Window& chooser) {
        chooser.PFXGrid->setFocus();
        QTest::keyClick(chooser.PFXGrid, Qt::Key_Z, {}, -1);
        // Z plays the note at Octave itself, here 60, as a note-on with MIDIVolume as its
        // velocity.
        EXPECT_EQ(backend.sent(), QList<QByteArray>{bytes({0x90 + Key_Piano_Module::MIDI_CH, 60, 100})});
        EXPECT_TRUE(chooser.isVisible());
        QTest::keyClick(chooser.PFXGrid, Qt::Key_Escape);
    });
    EXPECT_TRUE(closed);
    // TearDown does not reset these two globals, so the test does it here.
    Declaration_Module::Octave = 0;
    Declaration_Module::MIDIVolume = 0;
}

TEST_F(FXPresetChooser, TheNameViewLooksAsTheUserSeesIt)
{
    const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (gallery.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the picture";
    open([&](FXSelectPstID::Window& chooser) {
        chooser.ButAZ->Click();
        clickRow(*chooser.PFXGrid, 1);
        // Saving a picture does not create missing folders, so the path is made first.
        QDir().mkpath(gallery);
        ASSERT_TRUE(chooser.grab().save(QDir(gallery).filePath(QStringLiteral("FXSelectPstID.png"))));
    });
}

} // namespace fx_preset_chooser
