// The File and Edit menus of the program common window and of the organ-mode
// page, answered as a user would: their entries, the NoDump flags the File
// menus leave set, and what each chosen tag does and sends.
#include "app/Declaration_Module.h"
#include "device/DeviceWire.h"
#include "device/FIFOClass.h"
#include "device/M_BAR_PN.h"
#include "device/Model_Module.h"
#include "device/SpoolClass.h"
#include "device/ui/M_REC_SM.h"
#include "library/Copy_Module.h"
#include "library/ProgCont.h"
#include "library/ui/ProgramLoader.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramImageFixture.h"
#include "organ/DW6WinView.h"
#include "platform/VirtualMidiBackend.h"
#include "program/PrgCOMMView.h"
#include "program/Program_Menu_Module.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Menu_Module::MenuItem;
using Menu_Module::Separator;
namespace PM = Program_Menu_Module;

// A paste with nothing to paste stays in the menu, disabled.
const MenuItem NoProgramPaste{"Paste Program", 4, false};
const MenuItem NoCommonPaste{"Paste Program Common", 2, false};
using device_wire::Header;

// A program clipboard entry as a copy leaves it: the name padded with
// spaces to 20 bytes, a category byte, then the program's text record.
QByteArray clipboardEntry(const QByteArray& name, bool organ)
{
    // The record comes from a real conversion, not from hand-written bytes: the fixture's image
    // goes through ObjProgramClass into an NQ4ProgClass, which then formats itself. The organ
    // option is what lets a test tell an organ program from a standard one.
    ProgramImageFixture::Options options;
    options.organ = organ;
    ObjProgramClass stored;
    stored.DATA = ProgramImageFixture::build(options).image;
    NQ4ProgClass program;
    program.CopyFrom_Obj(stored);
    // The name may be at most 20 bytes, or the fields after it shift. "Org" gets 17 spaces, which
    // puts the category byte at offset 20 and the text record at offset 21.
    return name + QByteArray(20 - name.size(), ' ') + char(9) + program.Format_PRG(1);
}

// Clipboards, NoDump flags, current channel and send spool are globals that outlive a test, so
// they are put back here. This destructor body runs before the base fixture's, so the spool is
// gone by the time the base takes the MIDI backend away.
class ProgramMenus : public ProgramWindowFixture {
protected:
    ProgramMenus() { clearClipboards(); }
    ~ProgramMenus() override
    {
        clearClipboards();
        PrgCOMMView::NoDump = false;
        DW6WinView::NoDump = false;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg = {};
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }

    static void clearClipboards()
    {
        // Clears entry 0 only. A test that fills another entry has to empty it itself, as the last
        // test does with entry 1.
        Copy_Module::Copy_Program[0].clear();
        Copy_Module::Copy_ProgCom.clear();
    }
    // Stands in for the user: shown keeps the entries of the last menu popped, and code is the tag
    // it answers with. A test that leaves code unset has its menus dismissed.
    AnsweringMenu menu;
};

TEST_F(ProgramMenus, EntriesNameTheProgramAndOfferOnlyWhatTheClipboardsHold)
{
    const QByteArray standard = clipboardEntry("Org", false);
    const QByteArray organ = clipboardEntry("Drawbars", true);
    // A common block as the clipboard holds it: the name padded with zero
    // bytes, then the packed block.
    const QByteArray common = QByteArray(" Pad") + QByteArray(16, '\0') + QByteArray::fromHex("0102f7");
    // The program paste shows the whole 20-character name field, trailing spaces included: "Org"
    // and 17 spaces here, "Drawbars" and 12 below. The common paste trims its name instead, so "
    // Pad" with its zero bytes becomes 'Pad'.
    const QString orgPaste = QStringLiteral("Paste Org") + QString(17, QLatin1Char(' '));
    // pop holds the call itself, so one table can drive four different menu functions. Comparing
    // the complete list also checks order, separators and the enabled state.
    const struct {
        const char* name;
        QByteArray programName;
        QByteArray programClip;
        QByteArray commonClip;
        std::function<void()> pop;
        QList<MenuItem> shown;
    } cases[] = {
        {"file, empty name", "", {}, {}, [] { PM::PopProgComFile(3, 0, 0); },
         {{"Save Program :  As...", 1}, {"Load Program ", 2}, Separator, {"Initial Program ", 3}}},
        {"file, padded name", "  Warm Pad ", {}, {}, [] { PM::PopProgComFile(3, 0, 0); },
         {{"Save Program : Warm Pad As...", 1}, {"Load Program ", 2}, Separator, {"Initial Program ", 3}}},
        {"organ file, empty name", "", {}, {}, [] { PM::PopProgComDw6File(3, 0, 0); },
         {{"Save DW6 Program: ", 1}, {"Load DW6 Program ", 2}}},
        {"edit, empty clipboards", "x", {}, {}, [] { PM::PopProgComEdit(3, 0, 0); },
         {{"Copy Program", 3}, NoProgramPaste, Separator, {"Copy Program Common", 1}, NoCommonPaste,
          {"Add to Program Library", 10}}},
        {"edit, both clipboards", "x", standard, common, [] { PM::PopProgComEdit(3, 0, 0); },
         {{"Copy Program", 3}, {orgPaste, 4}, Separator, {"Copy Program Common", 1}, {"Paste 'Pad' Common", 2},
          {"Add to Program Library", 10}}},
        {"organ edit, standard program", "x", standard, {}, [] { PM::PopProgComDw6Edit(3, 0, 0); },
         {{"Copy DW6 Program", 3}, NoProgramPaste, {"Add to Program Library", 10}}},
        {"organ edit, organ program", "x", organ, {}, [] { PM::PopProgComDw6Edit(3, 0, 0); },
         {{"Copy DW6 Program", 3}, {QStringLiteral("Paste Drawbars") + QString(12, QLatin1Char(' ')), 4},
          {"Add to Program Library", 10}}},
    };
    // Both clipboards are assigned in every case, so an empty one also removes what the case
    // before left. A standard program on the clipboard must leave the organ menu's paste disabled,
    // just as an empty clipboard does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edited(3).pName = c.programName;
        Copy_Module::Copy_Program[0] = c.programClip;
        Copy_Module::Copy_ProgCom = c.commonClip;
        c.pop();
        EXPECT_EQ(menu.shown, c.shown);
    }
    EXPECT_TRUE(backend.sent().isEmpty()) << "dismissed menus do nothing";
}

TEST_F(ProgramMenus, FileMenusLeaveNoDumpSetWhateverTheChoiceAndEditMenusLeaveItAlone)
{
    // No tag is set, so these menus are dismissed, and the flag must be set even then. Each File
    // menu sets the flag of its own page: after this one the organ page's flag is still false.
    PM::PopProgComFile(0, 0, 0);
    EXPECT_TRUE(PrgCOMMView::NoDump);
    EXPECT_FALSE(DW6WinView::NoDump);
    PM::PopProgComDw6File(0, 0, 0);
    EXPECT_TRUE(DW6WinView::NoDump);
    // The program common window's next activation only clears it.
    PrgCOMM::showMe();
    // The flag is cleared by the activation, not by the call that shows the window, so the test
    // has to wait for the window to become active before reading it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(PrgCOMM::existing()));
    EXPECT_FALSE(PrgCOMMView::NoDump);

    // Both flags start from false, so a flag set by either Edit menu would show up below.
    PrgCOMMView::NoDump = DW6WinView::NoDump = false;
    PM::PopProgComEdit(0, 0, 0);
    PM::PopProgComDw6Edit(0, 0, 0);
    EXPECT_FALSE(PrgCOMMView::NoDump || DW6WinView::NoDump);
}

TEST_F(ProgramMenus, FileActionsFollowTheCurrentChannelAndItsProgram)
{
    // The menus below are popped with 3 while channel 4 is current, and the two channels hold
    // different programs. Initial Program must therefore turn 77 into 999 and leave the 12 alone.
    Declaration_Module::CUR_CHANNEL = 4;
    Declaration_Module::CUR_Prg[3] = 12;
    Declaration_Module::CUR_Prg[4] = 77;
    menu.code = PM::TagInitialProgram;
    PM::PopProgComFile(3, 0, 0);
    EXPECT_EQ(Declaration_Module::CUR_Prg[4], 999);
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 12);

    // The save opens the arrangement window on the channel's program; the
    // load asks for an arrangement file first (cancelled: the window closes
    // unseen).
    ScriptedDialogs dialogs;
    menu.code = PM::TagSave;
    PM::PopProgComDw6File(3, 0, 0);
    ASSERT_NE(ProgramLoader::existing(), nullptr);
    EXPECT_TRUE(ProgramLoader::existing()->isVisible());
    EXPECT_EQ(ProgCont::mCHAN, 4);
    // 999 is what the Initial Program choice above stored for channel 4, so the steps of this test
    // depend on their order.
    EXPECT_EQ(ProgCont::mPrgID, 999);
    ProgramLoader::existing()->close();
    // The closed window is deleted by a posted event, and no event loop runs here to deliver it.
    // Without this call the old window could still exist when the load is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu.code = PM::TagLoad;
    PM::PopProgComFile(3, 0, 0);
    // The part before the first bar is the dialog's title. value(0) yields an empty string if no
    // dialog was asked for, so the comparison fails instead of reading past the list.
    EXPECT_EQ(dialogs.fileDialogs.value(0).section(QLatin1Char('|'), 0, 0),
              QStringLiteral("Load RT9 Program Arrangement "));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProgramLoader::existing(), nullptr);
}

TEST_F(ProgramMenus, PastingACommonBlockKeepsTheTargetsNameAndLayerCountAndSendsIt)
{
    // The source: a block whose bytes differ from the target's everywhere.
    ProgramImageFixture::Options options;
    // Seven layers here against three in the target, so the result shows whose layer count
    // survived.
    options.layers = 7;
    ObjProgramClass stored;
    stored.DATA = ProgramImageFixture::build(options).image;
    edited(1).CopyFrom_Obj(stored);
    edited(1).Rename("Source");
    menu.code = PM::TagCopyCommon;
    PM::PopProgComEdit(1, 0, 0);
    ASSERT_TRUE(backend.sent().isEmpty()) << "a copy sends nothing";
    ASSERT_TRUE(Copy_Module::Copy_ProgCom.startsWith("Source"));
    // Taken before the paste, as the reference both for what arrives in channel 6 and for channel
    // 1 staying unchanged.
    const QByteArray copied = edited(1).DAT_C;

    edited(6).Rename("Target");
    edited(6).ProgramLayerNo = 3;
    // A zeroed block makes each byte that arrives from the source visible. The name and layer
    // count set above are the two things the paste must not replace.
    edited(6).DAT_C = QByteArray(133, '\0');
    menu.code = PM::TagPasteCommon;
    PM::PopProgComEdit(6, 0, 0);

    ASSERT_EQ(backend.sent().size(), 1);
    const QByteArray& message = backend.sent()[0];
    // Twelve bytes lead the message: the 5-byte header, four bytes ending in the channel (6), and
    // three ending in the opcode (1). The 20-byte name field follows at offset 12.
    EXPECT_EQ(message.left(12), Header + QByteArray::fromHex("02000006000001")) << "the common block of channel 6's edit buffer";
    EXPECT_EQ(message.mid(12, 20), QByteArray("Target") + QByteArray(14, '\0'));
    // The mirror took the sent block into the edited program.
    QByteArray expected = copied;
    // Byte 35 of the block holds the layer count. It is the one byte where the result differs from
    // the source: the target's 3 stays.
    expected[35] = char(3);
    EXPECT_EQ(edited(6).DAT_C, expected);
    EXPECT_EQ(edited(6).ProgramName(), QByteArray("Target"));
    EXPECT_EQ(edited(1).DAT_C, copied) << "the clipboard's program is untouched";
}

TEST_F(ProgramMenus, EditActionsReceiveOrQueueTheChannelsProgram)
{
    // Unlike the File actions, which follow the current channel, the Edit actions work on the
    // channel passed to the menu, here 5.
    menu.code = PM::TagCopyProgram;
    PM::PopProgComDw6Edit(5, 0, 0);
    // The copy is observed as a request: Last keeps the code and arguments of the latest one, and
    // a carries the menu's channel.
    EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeCopyProgram);
    EXPECT_EQ(M_BAR_PN::Last.second, 205);
    EXPECT_EQ(M_BAR_PN::Last.a, 5);

    menu.code = PM::TagAddToLibrary;
    PM::PopProgComEdit(5, 0, 0);
    ASSERT_NE(M_REC_SM::existing(), nullptr);
    EXPECT_EQ(M_REC_SM::existing()->FunctionX, QStringLiteral("AddLib"));
    EXPECT_EQ(M_REC_SM::existing()->ChanX, 5);
    M_REC_SM::existing()->CloseMe();

    // Only entry 0 of the clipboard is pasted, whole, into channel 5's edit
    // buffer; the edited program stays as it was.
    Copy_Module::Copy_Program[0] = clipboardEntry("Org", false);
    Copy_Module::Copy_Program[1] = clipboardEntry("Other", true);
    menu.code = PM::TagPasteProgram;
    PM::PopProgComEdit(5, 0, 0);
    // A program paste is queued in the spool. The pointer is checked before it is dereferenced,
    // and the list must not be empty or the loop below would pass without testing anything.
    ASSERT_TRUE(Write_Module::SendSpool);
    const QList<QByteArray>& queued = Write_Module::SendSpool->Item;
    ASSERT_FALSE(queued.isEmpty());
    for (const QByteArray& m : queued)
        EXPECT_EQ(m.mid(5, 4), QByteArray::fromHex("02000005")) << m.toHex().toStdString();
    EXPECT_EQ(queued.last().mid(9, 3), QByteArray::fromHex("000001")) << "the common block comes last, opcode 1";
    // A fresh edited program starts with an empty DAT_C, so a paste that wrote into it directly
    // would be noticed here.
    EXPECT_TRUE(edited(5).DAT_C.isEmpty());
    Copy_Module::Copy_Program[1].clear();
}

} // namespace
