// The layer copy dialog offscreen: its three program lists, the layer
// buttons of the chosen program, the layer pastes it sends, and the target
// layer given back on Cancel and Escape in paste mode.
#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DeviceWire.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ProgramImageFixture.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ui/ProgramWindowFixture.h"
#include "program/ui/WinCopyLayer.h"
#include "support/GridRows.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ProgramImageFixture::layerRecord;

using device_wire::Header;

// A stored program with `records` layer records and `count` in its layer
// count byte, named `name`; layer i is named "<letter> <i + 1>".
QByteArray storedProgram(const QByteArray& name, int records, int count, char letter)
{
    ProgramImageFixture::Options options;
    options.layers = records;
    ProgramImageFixture::Program p = ProgramImageFixture::build(options);
    QByteArray image = p.image;
    // The name is filled up with zeros to exactly 20 bytes, so the replacement keeps the image's
    // length and every later offset stays right; a name over 20 bytes would make the fill count
    // negative.
    image.replace(0, 20, name + QByteArray(20 - name.size(), '\0'));
    // Written apart from the number of records, so an image can claim more layers than it holds,
    // as program 40 does with 32 records and a count of 40.
    image[60] = char(count);
    for (int i = 0; i < records; ++i) {
        const QByteArray layerName = QByteArray(1, letter) + ' ' + QByteArray::number(i + 1);
        // Records start at byte 249 and are 318 bytes long, with the name 290 bytes in: for i = 1
        // that is 249 + 318 + 290 = 857.
        image.replace(249 + 318 * i + 290, 20, layerName + QByteArray(20 - layerName.size(), '\0'));
    }
    return image;
}

// Each test starts with three stored programs to copy from and a known layer record in channel 2,
// layer index 1, as the target.
class WinCopyLayerTest : public ProgramWindowFixture {
protected:
    WinCopyLayerTest()
    {
        Program_Banks_Module::CategoryPrg_M = QStringList(20, QString());
        Program_Banks_Module::CategoryPrg_M[9] = QStringLiteral("Keys");
        // By number the three run Zither, Bass, Alto, the exact reverse of their order by name, so
        // the found and the sorted list cannot be taken for each other.
        store(5, storedProgram("Zither", 12, 12, 'Z'));
        store(9, storedProgram("Bass", 2, 2, 'B'));
        store(40, storedProgram("Alto", 32, 40, 'A'));
        edited(2).LAY_X[1].SETLayer(2, 1, foldableLayerRecord());
    }
    ~WinCopyLayerTest() override
    {
        // The category list and the window flag are global and outlive the test, so they are put
        // back here for the next one.
        Program_Banks_Module::CategoryPrg_M.clear();
        Declaration_Module::WinCopyLayer_Win = 0;
    }

    static void store(int number, const QByteArray& image) { Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number)->DATA = image; }

    static WinCopyLayer& open(const char* mode, int channel, int layer)
    {
        // The reference holds only until the dialog is closed and its deferred delete has run.
        // Mode "P" pastes into the target, "A" imports.
        WinCopyLayer& dialog = WinCopyLayer::instance();
        dialog.ShowMe(QLatin1String(mode), channel, layer);
        return dialog;
    }

    static QStringList shownCaptions(const WinCopyLayer& dialog)
    {
        QStringList captions;
        // isHidden() tells whether the button itself was hidden, whatever the state of its parent
        // window, which isVisible() would mix in.
        for (const LayButtonClass* button : dialog.ButL)
            if (!button->isHidden())
                captions << button->Caption();
        return captions;
    }

    // A reference to the live record, not a snapshot: it reads differently after each paste.
    // Channel 2 and index 1 match what the tests pass to open().
    static const QByteArray& targetLayer() { return Program_Banks_Module::NQ4EDIT[2]->LAY_X[1].MLbL; }

    // The layer dumps sent, by (source, index) of their address.
    QList<QByteArray> layerDumps() const
    {
        QList<QByteArray> dumps;
        // The request for a layer begins with the same bytes as a dump but is only a few bytes
        // long, so the size tells the two apart.
        for (const QByteArray& m : backend.sent())
            if (m.startsWith(Header + QByteArray::fromHex("020000")) && m.size() > 300)
                dumps << m;
        return dumps;
    }

    ScriptedDialogs dialogs;
};

TEST_F(WinCopyLayerTest, TheListModeButtonCyclesFoundSortedAndAllPrograms)
{
    WinCopyLayer& dialog = open("P", 2, 1);
    struct Mode {
        const char* heading;
        const char* button;
        std::vector<std::string> firstRows;
        int rows;
    };
    // The button names the list that the next click brings, not the one shown. The fourth entry
    // repeats the first to prove that the cycle closes.
    const Mode modes[] = {
        {"Found:", "A...Z", {"5 Zither", "9 Bass", "40 Alto"}, 3},
        {"Sorted A...Z:", "All", {"40 Alto", "9 Bass", "5 Zither"}, 3},
        {"All Programs:", "Found", {"1", "2", "3"}, 2048},
        {"Found:", "A...Z", {"5 Zither", "9 Bass", "40 Alto"}, 3},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.heading);
        EXPECT_EQ(dialog.PRGGrid->Heading, QLatin1String(m.heading));
        EXPECT_EQ(dialog.ButF->Caption(), QLatin1String(m.button));
        ASSERT_EQ(dialog.PRGGrid->getRows(), m.rows);
        std::vector<std::string> rows = GridRows(*dialog.PRGGrid);
        // Only the leading rows are compared, since the list of all programs has 2048; the full
        // count is checked above.
        rows.resize(m.firstRows.size());
        for (std::string& row : rows)
            while (!row.empty() && row.back() == ' ')
                row.pop_back();
        EXPECT_EQ(rows, m.firstRows);
        // The click comes after the checks, so the first entry describes the dialog as it opens.
        QTest::mouseClick(dialog.ButF, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    }
    // The loop's last click has left the sorted list up, which has three rows, so 5 is here the
    // program's number and not a row position.
    EXPECT_EQ(dialog.PRGGrid->GetCaption(5, 2), QStringLiteral("Keys"));
}

TEST_F(WinCopyLayerTest, AProgramShowsOneCaptionedButtonPerLayerAndNeverMoreThan32)
{
    WinCopyLayer& dialog = open("P", 2, 1);
    QStringList zither;
    // The number and its blanks take five characters together, "9" with four and "10" with three,
    // so the layer names line up.
    for (int i = 1; i <= 12; ++i)
        zither << QString::number(i) + (i < 10 ? QStringLiteral("    ") : QStringLiteral("   ")) + QStringLiteral("Z ")
                      + QString::number(i);
    const struct {
        int program;
        int shown;
        QStringList firstCaptions;
    } cases[] = {
        {5, 12, zither},
        {9, 2, {QStringLiteral("1    B 1"), QStringLiteral("2    B 2")}},
        {40, 32, {QStringLiteral("1    A 1")}},   // its count byte says 40
        {7, 0, {}},                                // no data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        dialog.GridAction(c.program);
        const QStringList captions = shownCaptions(dialog);
        EXPECT_EQ(captions.size(), c.shown);
        EXPECT_EQ(captions.mid(0, c.firstCaptions.size()), c.firstCaptions);
    }
    // The last case left a program without data chosen. With the 12 layers of program 5 button 16
    // stays hidden, but its position can still be read.
    dialog.GridAction(5);
    EXPECT_EQ(dialog.ButL[16]->y(), dialog.ButL[0]->y()) << "layer 17 opens the right-hand column";
    EXPECT_GT(dialog.ButL[16]->x(), dialog.ButL[0]->x());
}

TEST_F(WinCopyLayerTest, ALayerClickWithoutAProgramAsksForOneAndSendsNothing)
{
    WinCopyLayer& dialog = open("A", 2, 1);
    // Drops whatever the opening sent, so that the check below speaks of the click alone.
    backend.clearSent();
    dialog.ButL_Click(0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Select Program!")});
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(targetLayer(), foldableLayerRecord());
}

TEST_F(WinCopyLayerTest, EachLayerClickPutsThatLayerIntoTheTargetAndSendsIt)
{
    WinCopyLayer& dialog = open("P", 2, 1);
    // The target layer is asked for: type 2, number 0, source channel 2, part 1, index 1.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex("0200000201010" "0f7")});
    dialog.GridAction(5);
    dialog.ButL_Click(2);
    // The second paste must replace the first: the target ends as index 4, the layer named "Z 5",
    // while both pastes are sent.
    dialog.ButL_Click(4);
    const QByteArray fifth = Declaration_Module::NQ4OBJ->Program.find(5)->GET_Layer(4);
    EXPECT_EQ(targetLayer(), fifth);
    const QList<QByteArray> dumps = layerDumps();
    ASSERT_EQ(dumps.size(), 2);
    // Skips the five header bytes and compares the address. Its last byte is the opcode, 1 here,
    // where the request sent on opening has 0.
    for (const QByteArray& dump : dumps)
        EXPECT_EQ(dump.mid(5, 7), QByteArray::fromHex("02000002010101")) << "layer 1 of channel 2, opcode 1";
    EXPECT_TRUE(dialog.ButL[4]->mValue);
    EXPECT_FALSE(dialog.ButL[2]->mValue);
    EXPECT_FALSE(dialog.LYRW->isHidden());
    EXPECT_EQ(dialog.LYRW->CapName, QStringLiteral("Z 5"));
}

TEST_F(WinCopyLayerTest, CancelAndEscapeGiveAPastedTargetItsLayerBackButNotAnImportedOne)
{
    // The record must come back from the edit buffer byte for byte, or the restored layer could
    // not be compared with it below.
    ASSERT_EQ(Program_Banks_Module::NQ4EDIT[2]->LAY_X[1].Collect_Layer(2, 1), foldableLayerRecord());
    const struct {
        const char* name;
        const char* mode;
        bool byEscape;
        bool restored;
    } cases[] = {
        {"paste, Cancel", "P", false, true},
        {"paste, Escape", "P", true, true},
        {"import, Escape", "A", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same target, whatever the case before it left there.
        Program_Banks_Module::NQ4EDIT[2]->LAY_X[1].SETLayer(2, 1, foldableLayerRecord());
        WinCopyLayer& dialog = open(c.mode, 2, 1);
        // Import mode has no Cancel button, which is why its only case closes by Escape.
        EXPECT_EQ(dialog.ExitC1->isHidden(), QLatin1String(c.mode) == QLatin1String("A"));
        dialog.GridAction(9);
        dialog.ButL_Click(0);
        // With two pastes, the layer given back must be the one held at opening; a backup renewed
        // at each click would give back "B 1" instead.
        dialog.ButL_Click(1);
        // Cleared after the pastes, so the dumps counted below come from closing: one when the old
        // layer is sent back, none when the import stays.
        backend.clearSent();
        if (c.byEscape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.ExitC1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
        // No event loop runs here, so the deferred delete has to be delivered by hand before
        // existing() can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(WinCopyLayer::existing(), nullptr);
        EXPECT_EQ(Declaration_Module::WinCopyLayer_Win, 0);
        const QByteArray expected = c.restored ? foldableLayerRecord() : Declaration_Module::NQ4OBJ->Program.find(9)->GET_Layer(1);
        EXPECT_EQ(targetLayer(), expected);
        EXPECT_EQ(layerDumps().size(), c.restored ? 1 : 0);
    }
}

TEST_F(WinCopyLayerTest, OkKeepsThePastedLayer)
{
    WinCopyLayer& dialog = open("P", 2, 1);
    dialog.GridAction(9);
    dialog.ButL_Click(1);
    backend.clearSent();
    QTest::mouseClick(dialog.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    // The paste went out with the layer click already, so OK has nothing left to send.
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(targetLayer(), Declaration_Module::NQ4OBJ->Program.find(9)->GET_Layer(1));
}

TEST_F(WinCopyLayerTest, TheModeSwitchClosesItByItsName)
{
    // CleanUp() reaches the window through this hook. It is registered under the test object and
    // must be removed before that object goes.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
    open("P", 2, 1);
    // Without the flag set first, the 0 expected at the end would prove nothing.
    ASSERT_EQ(Declaration_Module::WinCopyLayer_Win, 1);
    Win_Manage_Module::CleanUp();
    AppView::Slot.remove(this);
    EXPECT_EQ(Declaration_Module::WinCopyLayer_Win, 0);
}

// Writes the dialog as it looks with a program chosen, for a person to look
// at, where RT9_CONTROL_GALLERY names a folder.
TEST_F(WinCopyLayerTest, Gallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder";
    WinCopyLayer& dialog = open("P", 2, 1);
    dialog.GridAction(5);
    dialog.ButL_Click(2);
    EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath(QStringLiteral("WinCopyLayer.png"))));
}

} // namespace
