// Channel and program selection, and the operations on one stored program or
// multi: what reaches the keyboard, the captions every view is given, and the
// paste that may only replace user objects, asking first.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"
#include "model/ProgramSendFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "device/CommandModule.h"
#include "device/M_BAR_PN.h"
#include "library/Copy_Module.h"
#include "library/WriteDialogs.h"
#include "main/KMAINView.h"
#include "main/KMAIN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramInfoWindow.h"
#include "speech_front_end/QivClass.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "library/ProgPropView.h"

#include <gtest/gtest.h>

namespace {

using device_wire::bytes;
using device_wire::Header;

// The whole channel message: the header, 0x40, the channel counted from 0, and 0xF7, which ends a
// MIDI system exclusive message. Channel 2, which the user sees as 3, gives 40 02 F7 after the
// header.
QByteArray channelCommand(int channel) { return Header + bytes({0x40, channel, 0xF7}); }

// A stored program image that reaches the fields the captions read: name,
// main and sub-category (bytes 30, 31), layer count (60) and the organ-mode
// byte (157 = 120).
QByteArray layeredProgramImage(const QByteArray& name, int main, int sub, int layers, bool organ = false)
{
    // 200 bytes leave room for the highest offset used, 157, and the zeros make every field not
    // set below read as 0.
    QByteArray image(200, '\0');
    // As many bytes are replaced as are put in, so the length stays 200 and the offsets below
    // hold. A name of more than 30 bytes would be partly overwritten by the category bytes.
    image.replace(0, name.size(), name);
    image[30] = char(main);
    image[31] = char(sub);
    image[60] = char(layers);
    if (organ)
        image[157] = char(120);
    return image;
}

// The store, the edited programs and every view the selection reaches,
// recorded.
class ChannelSelection : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The macro makes this
        // one stop as well, instead of building on a fixture that is half set up.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        using namespace Declaration_Module;
        NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::FillCategoryNames();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited = std::make_unique<NQ4ProgClass>();
        QIVS_Module::QIVC = std::make_unique<QivClass>();
        CUR_CHANNEL = 0;
        // Every channel starts on program 1, so a test that wants to see a channel left alone or
        // newly set has to give it another number first.
        CUR_Prg.fill(1);
        VinfoP_Win = MixerP_Win = 0;
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        Speech_Module::SpeechON = true;
        Speech_Module::Texttospeech.clear();

        // These hooks write into one common list, so a test can check the order in which the views
        // are told as well as what each is given. The channel is recorded as passed, from 0, while
        // the caption counts from 1: "channel 2 Channel: 3".
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::ShowChannel, [this](int channel, const QString& caption) {
            shown << QStringLiteral("channel %1 %2").arg(channel).arg(caption);
        });
        // The main and sub-category numbers come first, then the captions joined by '|', as in
        // "display 1 2 1025   Grand|PIANO|Japanese|Layers: 3". An empty caption shows as two bars
        // side by side.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SetProgramCaptions, [this](const QStringList& captions, int main, int sub) {
            shown << QStringLiteral("display %1 %2 ").arg(main).arg(sub) + captions.join('|');
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SetChannelCaption, [this](int channel, const QString& caption) {
            shown << QStringLiteral("button %1 ").arg(channel) + caption;
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SelectProgramRow, [this](int program) { shown << QStringLiteral("row %1").arg(program); });
        // As start-up installs it: it closes a window only while one is open.
        setStandInHook(ProgramInfoWindow::Slot, this, &ProgramInfoWindow::Hooks::Close, [this] {
            if (Declaration_Module::VinfoP_Win == 0)
                return;
            shown << QStringLiteral("info closed");
            Declaration_Module::VinfoP_Win = 0;
        });
    }
    // The properties window's follower, as the open window holds it.
    void openProperties()
    {
        // Installed only by the test that calls this. The other tests compare the list exactly or
        // by its length, and a "properties" line in it would break them.
        setStandInHook(ProgPropView::Follow, this, &ProgPropView::FollowHooks::ShowProgram,
                       [this](const ObjProgramClass&, int number) { shown << QStringLiteral("properties %1").arg(number); });
    }
    void TearDown() override
    {
        // The hooks hold this fixture's address, so they must be gone before it is destroyed; a
        // later selection would otherwise write into a list that no longer exists.
        KMAINView::Slot.remove(this);
        ProgramInfoWindow::Slot.remove(this);
        ProgPropView::Follow.remove(this);
        QIVS_Module::QIVC.reset();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Speech_Module::SpeechON = false;
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        KeyboardOutput::TearDown();
    }

    // The index is the program's number itself, without an offset.
    void store(int number, const QByteArray& image) { Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA = image; }

    RecordingVoice voice;
    // What the views were given, oldest first. Tests clear it before a step whose lines they
    // compare by position.
    QStringList shown;
};

} // namespace

TEST_F(ChannelSelection, SelectingAChannelSendsInProgramModeAndRedrawsOnlyOnAChange)
{
    using namespace Declaration_Module;
    store(1025, layeredProgramImage("Grand", 1, 2, 3));
    // Channel 2 gets a stored program and channel 9 a number with nothing stored under it, so the
    // song mode case also shows the captions of an empty program.
    CUR_Prg[2] = 1025;
    CUR_Prg[9] = 7;
    const struct {
        const char* name;
        int mode;
        int from;
        int to;
        QList<QByteArray> sent;
        QStringList shown;
    } cases[] = {
        {"program mode, another channel", 0, 0, 2, {channelCommand(2)},
         {"channel 2 Channel: 3", "display 1 2 1025   Grand|PIANO|Japanese|Layers: 3", "button 2 03:  1025   Grand",
          "row 1025"}},
        {"program mode, the current channel again: the command goes again, nothing redraws", 0, 5, 5,
         {channelCommand(5)}, {}},
        {"multi mode: nothing is sent, the highlight still moves", 1, 0, 2, {},
         {"channel 2 Channel: 3", "display 1 2 1025   Grand|PIANO|Japanese|Layers: 3", "button 2 03:  1025   Grand",
          "row 1025"}},
        {"song mode: nothing is sent", 2, 2, 9, {},
         {"channel 9 Channel: 10", "display 0 0 7   |-----------||Layers: 0", "button 9 10:  7   ", "row 7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Win_Manage_Module::NQ4_Mode = c.mode;
        // Written directly and not through Select_Prg_Channel, so that setting the starting point
        // sends and records nothing.
        CUR_CHANNEL = c.from;
        backend.clearSent();
        shown.clear();
        NQ4_Program_Setup_Module::Select_Prg_Channel(c.to);
        EXPECT_EQ(CUR_CHANNEL, c.to);
        EXPECT_EQ(backend.sent(), c.sent);
        EXPECT_EQ(shown, c.shown);
    }

    // A channel outside 0..15 changes and sends nothing.
    backend.clearSent();
    shown.clear();
    // Of the three modes in the table only program mode sends, so silence here is due to the
    // channel's range and not to the mode.
    Win_Manage_Module::NQ4_Mode = 0;
    for (int channel : {-1, 16})
        NQ4_Program_Setup_Module::Select_Prg_Channel(channel);
    // 9 is what the table's last case, the one in song mode, left behind.
    EXPECT_EQ(CUR_CHANNEL, 9);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ChannelSelection, ProgramCaptionsOnTheDisplayTheButtonAndTheSpeakingFrontEnd)
{
    using namespace Declaration_Module;
    store(1025, layeredProgramImage("Grand", 1, 2, 3));
    // This program has one layer, but its organ-mode byte puts "-DW6-" where "Layers: 1" would
    // stand. The button shows the mark too; the spoken text leaves it out.
    store(1026, layeredProgramImage("Tonewheel", 4, 1, 1, true));
    const struct {
        const char* name;
        int program;
        QStringList display;
        QString button;
        QString spoken;
    } cases[] = {
        {"layered program", 1025, {"1025   Grand", "PIANO", "Japanese", "Layers: 3"}, "03:  1025   Grand", "1025 Grand"},
        {"organ-mode program", 1026, {"1026   Tonewheel", "ORGAN", "B3", "-DW6-"}, "03:  1026   Tonewheel     -DW6-",
         "1026 Tonewheel"},
        {"empty program", 5, {"5   ", "-----------", "", "Layers: 0"}, "03:  5   ", "5"},
        {"program 0", 0, {"0   ", "-----------", "", "Layers: 0"}, "03:  0   ", "0"},
        // The master's volume and pan block carries 16-bit numbers; the store
        // ends at 5120.
        {"past the store", 6000, {"6000   ", "-----------", "", "Layers: 0"}, "03:  6000   ", "6000"},
        {"largest 16-bit number", 65535, {"65535   ", "-----------", "", "Layers: 0"}, "03:  65535   ", "65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // Channel 2 is not the current one, which SetUp left at 0, and yet the display, the button
        // and the row are all brought up to date.
        NQ4_Program_Setup_Module::Select_Prg_Program(2, c.program);
        EXPECT_EQ(CUR_Prg[2], c.program);
        ASSERT_EQ(shown.size(), 3);
        // Drops the word "display" and the two category numbers. Split at each blank, "display 1 2
        // 1025   Grand" has the program number as field 3, and everything from there on is kept
        // with its blanks.
        EXPECT_EQ(shown[0].section(' ', 3), c.display.join('|'));
        EXPECT_EQ(shown[1], "button 2 " + c.button);
        EXPECT_EQ(shown[2], QStringLiteral("row %1").arg(c.program));
        // The speaking front end gets the button's caption without the channel: taking the 5
        // characters "03:  " off leaves "1025   Grand".
        EXPECT_EQ(QIVS_Module::QIVC->ChanName[2], c.button.mid(5));
        ASSERT_FALSE(voice.said.isEmpty());
        // The recorded speech is not cleared between the cases, so only the last entry belongs to
        // this one. It has a single blank between number and name, and just the number where there
        // is no name.
        EXPECT_EQ(voice.said.last(), c.spoken);
    }
    EXPECT_TRUE(backend.sent().isEmpty()) << "the selection itself sends nothing";

    // Channel 9 is shown as 10.
    shown.clear();
    // Single digits are padded, as in "03:", so the first two-digit channel needs its own check.
    NQ4_Program_Setup_Module::Select_Prg_Program(9, 1025);
    EXPECT_EQ(shown.value(1), "button 9 10:  1025   Grand");
}

TEST_F(ChannelSelection, ProgramSelectionFollowsTheOpenWindowsAndIgnoresNegativeNumbers)
{
    using namespace Declaration_Module;
    store(1025, layeredProgramImage("Grand", 1, 2, 3));
    // Differs from the 1 that SetUp gives every channel, so a channel set back to 1 would not pass
    // for one left alone.
    CUR_Prg[4] = 33;

    // Only negative numbers are ignored; 0 is accepted as a selection, as the captions test shows.
    NQ4_Program_Setup_Module::Select_Prg_Program(4, -1);
    EXPECT_EQ(CUR_Prg[4], 33);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(voice.said.isEmpty());

    // Makes the info window count as open. The Close hook records its line only while this is not
    // 0, and sets it back to 0 itself.
    VinfoP_Win = 1;
    openProperties();
    NQ4_Program_Setup_Module::Select_Prg_Program(4, 1025);
    // The order is part of the check: the info window closes before any view gets the new program,
    // and the properties window follows last.
    EXPECT_EQ(shown, (QStringList{"info closed", "display 1 2 1025   Grand|PIANO|Japanese|Layers: 3",
                                  "button 4 05:  1025   Grand", "row 1025", "properties 1025"}));
    EXPECT_EQ(VinfoP_Win, 0);

    // The properties window only shows a program that is there.
    shown.clear();
    NQ4_Program_Setup_Module::Select_Prg_Program(4, 6000);
    // Only this one line must be missing. The display, the button and the row do take 6000, as the
    // captions test shows.
    EXPECT_FALSE(shown.contains("properties 6000"));
}

TEST_F(ChannelSelection, MasterVolumeAndPanBlockCaptionsEveryChannelAndReselectsInProgramMode)
{
    using namespace Declaration_Module;
    store(1025, layeredProgramImage("Grand", 1, 2, 3));
    // Channel 0 gets 5000 and channel 15 gets 5000 + 15 * 4000 = 65000. From channel 7 on, with
    // 33000, the numbers no longer fit a signed 16-bit value, so a caption made from one would
    // come out negative.
    for (int channel = 0; channel < 16; ++channel)
        CUR_Prg[std::size_t(channel)] = 5000 + channel * 4000; // up to 65000, most past the store
    CUR_Prg[3] = 1025;
    CUR_CHANNEL = 3;

    // Multi mode: the buttons only, and the channel's program is not taken
    // as known to the edit commands.
    CommandModule::Loaded_PN = false;
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
    NQ4_Program_Setup_Module::Show_Channel_Programs();
    // One button line per channel and nothing else: no display and no row line, because no program
    // is selected in this mode.
    EXPECT_EQ(shown.size(), 16);
    EXPECT_FALSE(CommandModule::Loaded_PN);

    // Program mode: the current channel's program is selected, and counts as
    // loaded, so the first Edit Program keeps it.
    shown.clear();
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    NQ4_Program_Setup_Module::Show_Channel_Programs();
    EXPECT_TRUE(CommandModule::Loaded_PN);
    // Taken back as soon as it has been checked, so that the next test does not find a program
    // marked as loaded.
    CommandModule::Loaded_PN = false;
    // The 16 button lines come first, then the display, button and row lines from selecting
    // channel 3's program. Channel 3's button is therefore recorded twice.
    ASSERT_EQ(shown.size(), 16 + 3);
    EXPECT_EQ(shown[0], "button 0 01:  5000   ");
    EXPECT_EQ(shown[3], "button 3 04:  1025   Grand");
    EXPECT_EQ(shown[15], "button 15 16:  65000   ");
    // The front end's names are filled together with the buttons. A number past the store has no
    // name, so only the three blanks follow it.
    EXPECT_EQ(QIVS_Module::QIVC->ChanName[15], "65000   ");
    EXPECT_EQ(shown[16], "display 1 2 1025   Grand|PIANO|Japanese|Layers: 3");
}

TEST_F(ChannelSelection, StartUpMakesTheSharedObjects)
{
    using namespace Declaration_Module;
    // SetUp has already filled in 1, the very value expected below. Zeros make sure that it comes
    // from InitializeNQ4Class.
    CUR_Prg.fill(0);
    NQ4_Program_Setup_Module::InitializeNQ4Class();
    EXPECT_EQ(NQ4Chain.size(), 501u);
    ASSERT_TRUE(NQ4OBJ);
    ASSERT_TRUE(NQ4MASTER);
    ASSERT_TRUE(Program_Banks_Module::NQ4SET);
    for (int channel = 0; channel < 16; ++channel) {
        EXPECT_EQ(CUR_Prg[std::size_t(channel)], 1);
        EXPECT_NE(Program_Banks_Module::EditedProgram(channel), nullptr);
    }
    EXPECT_EQ(CUR_SetNo, 1);
    EXPECT_EQ(Program_Banks_Module::CategoryPrg_M.value(1), "PIANO");
    // The index counts from 0 and the name from 1, so entry 127 is called 128.
    EXPECT_EQ(Program_Banks_Module::CategoryPrg_L.value(127), "Layer Category 128");
    // These three are made by the call above and are not among the objects this fixture's own
    // TearDown releases, so the test lets go of them itself.
    NQ4Chain.clear();
    NQ4MASTER.reset();
    Program_Banks_Module::NQ4SET.reset();
}

// ---- Copy, paste and write of one stored object -----------------------------

namespace {

// The tests below drive Editor_ROM_Functions(kind, operation, number): kind 138 is a program and
// 155 a multi; operation 1 copies, 2 pastes and 3 writes. Each test starts with both clipboards
// empty and no message recorded as sent.
class StoredObjectEdit : public ProgramSendFixture::Fixture {
protected:
    void SetUp() override
    {
        ProgramSendFixture::Fixture::SetUp();
        // The edited multi, whose name the multi write hands to its dialog.
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        // The programs and multis the tests put in are the keyboard's own,
        // as a reception leaves them (each marked as it is put in).
        store().MarkRead(138);
        store().MarkRead(155);
        Copy_Module::Copy_Program = {};
        Copy_Module::Copy_Setup = {};
        // A question or message turns this on, so it is put back here and in TearDown; left on, it
        // would spoil the next check of it.
        KMAIN_Module::NoDump = false;
        backend.clearSent();
    }
    void TearDown() override
    {
        Program_Banks_Module::NQ4SET.reset();
        Copy_Module::Copy_Program = {};
        Copy_Module::Copy_Setup = {};
        KMAIN_Module::NoDump = false;
        ProgramSendFixture::Fixture::TearDown();
    }
    // Puts stored program `from` on the program clipboard as a copy would.
    // The clipboard holds the sectioned record, which is read back onto the
    // template program (number 999), as the factory data provides it.
    void copyProgram(const QByteArray& name, int from)
    {
        store().ProgramsToWrite()[999].DATA = ProgramSendFixture::program("INITIAL", 1).image;
        store().MarkRead(138, 999);
        store().ProgramsToWrite()[std::size_t(from)].DATA = ProgramSendFixture::program(name, 2).image;
        store().MarkRead(138, from);
        Copy_Module::Copy_Program_Fun(0, from, true);
        ASSERT_FALSE(Copy_Module::Copy_Program[0].isEmpty());
    }
};

} // namespace

TEST_F(StoredObjectEdit, PasteWritesOnlyUserProgramsAndAsksBeforeReplacingOne)
{
    using Win_Manage_Module::Editor_ROM_Functions;
    copyProgram("Piano", 1);
    // The stored program is filled from the clipboard's record.
    ObjProgramClass fromClipboard;
    // A paste has to store what the record gives when read back onto program 999, so the expected
    // bytes are made in the same way and not taken from the image that was copied.
    fromClipboard.U_Format_PRG(Copy_Module::Copy_Program[0]);
    const QByteArray piano = fromClipboard.DATA;
    ASSERT_FALSE(piano.isEmpty());
    const QByteArray old = ProgramSendFixture::program("Old", 1).image;
    const struct {
        const char* name;
        int number;
        bool occupied;
        // The replies to the questions, in order. The refused numbers have none, because they must
        // end in a message without asking.
        QList<int> answers;
        QStringList asked;
        QStringList messages;
        bool written;
    } cases[] = {
        {"factory number: refused", 100, true, {}, {},
         {"Cannot paste into Program 100: only USER numbers (1025 to 2048) can be replaced."}, false},
        {"first number past the user bank: refused", 2049, false, {}, {},
         {"Cannot paste into Program 2049: only USER numbers (1025 to 2048) can be replaced."}, false},
        // The number the editor holds nothing under is asked of the
        // keyboard first; with no keyboard to say, the user decides.
        {"empty user number, the keyboard silent, Yes", 1025, false, {Dialogs::Yes},
         {"The keyboard did not say what it holds under Program 1025. Write there all the same?"}, {}, true},
        {"empty user number, the keyboard silent, No", 1026, false, {Dialogs::No},
         {"The keyboard did not say what it holds under Program 1026. Write there all the same?"}, {}, false},
        {"stored user program, No", 2048, true, {Dialogs::No},
         {"Program 2048 \"Old\" is stored in the keyboard. Replace it with the copied program?"}, {}, false},
        {"stored user program, dismissed", 1500, true, {Dialogs::Cancel},
         {"Program 1500 \"Old\" is stored in the keyboard. Replace it with the copied program?"}, {}, false},
        {"stored user program, Yes", 1500, true, {Dialogs::Yes},
         {"Program 1500 \"Old\" is stored in the keyboard. Replace it with the copied program?"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.answers = c.answers;
        // The refused number 100 holds a program too, so the check that nothing was written
        // compares real bytes there and not just an empty entry.
        const QByteArray before = c.occupied ? old : QByteArray();
        store().ProgramsToWrite()[std::size_t(c.number)].DATA = before;
        store().MarkRead(138, c.number);
        // A new queue for each case. After a Yes the old one is still running with its entry in
        // it, and the next case that expects a count of 0 would fail.
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        backend.clearSent();
        KMAIN_Module::NoDump = false;

        Editor_ROM_Functions(138, 2, c.number);

        EXPECT_EQ(dialogs.asked, c.asked);
        EXPECT_EQ(dialogs.messages, c.messages);
        // The flag must be on exactly when something was shown, whether a question or a refusal
        // and whatever the answer. It was cleared just before the call, so it cannot come from an
        // earlier case.
        EXPECT_EQ(KMAIN_Module::NoDump, !c.asked.isEmpty() || !c.messages.isEmpty())
            << "a question over the main window must not re-send the mode when it closes";
        if (c.written) {
            EXPECT_EQ(store().Program[std::size_t(c.number)].DATA, piano);
            EXPECT_EQ(store().Program[std::size_t(c.number)].DisplayName(), "Piano");
            ASSERT_FALSE(backend.sent().isEmpty());
            // The queue's first message goes at once: the object-transfer
            // prepare (5A 06) of a program (type 138 as 0A 01) at the number,
            // low 7 bits first, with the image's size less the name and the
            // name in an 18-byte field.
            const int size = int(piano.size()) - 20;
            // Number, type and size go out in groups of 7 bits, because MIDI data bytes stay below
            // 128. 1500 is 11 * 128 + 92 and is sent as 92, 11; type 138 is 1 * 128 + 10, hence 0A
            // 01. The size has three groups, so it may exceed the 16383 that two can carry.
            const QByteArray prepare = Header + bytes({0x5A, 0x06, 0x00, 0x0A, 0x01, c.number % 128, c.number / 128,
                                                       size % 128, size / 128 % 128, size / 16384})
                + QByteArray("Piano").leftJustified(18, '\0') + bytes({0xF7});
            // Exactly one message may have gone out. The rest of the transfer is still waiting,
            // which is why the queue is expected to be running below.
            EXPECT_EQ(backend.sent(), QList<QByteArray>{prepare});
            EXPECT_EQ(queue().ItemDesc.last(), QStringLiteral("Program: %1 Piano").arg(c.number));
            EXPECT_TRUE(queue().Running());
        } else {
            // A refusal, No and a dismissed question must all end alike: the bytes as they were,
            // nothing sent and nothing queued.
            EXPECT_EQ(store().Program[std::size_t(c.number)].DATA, before);
            EXPECT_TRUE(backend.sent().isEmpty());
            EXPECT_EQ(queue().Count(), 0);
        }
    }
}

TEST_F(StoredObjectEdit, PasteDoesNothingWithoutAClipboardANumberOrAnEntryOfItsKind)
{
    using Win_Manage_Module::Editor_ROM_Functions;
    // The number is occupied, so a paste that got past the empty clipboard would give itself away
    // with a question.
    store().ProgramsToWrite()[1030].DATA = ProgramSendFixture::program("Old", 1).image;
    store().MarkRead(138, 1030);
    Editor_ROM_Functions(138, 2, 1030);
    Editor_ROM_Functions(155, 2, 1030);
    copyProgram("Piano", 1);
    // The program clipboard is filled by now, so the number alone has to stop these calls.
    for (int number : {0, -1})
        Editor_ROM_Functions(138, 2, number);
    // 150 is neither of the two kinds, although the number is a valid user number and a program
    // has been copied.
    Editor_ROM_Functions(150, 2, 1030);
    // An entry that holds no record of the kind asks nothing over the
    // program it could not replace.
    store().MultisToWrite()[1030].DATA = ProgramSendFixture::nameField("Band") + QByteArray(600, '\x02');
    store().MarkRead(155, 1030);
    const QByteArray programEntry = Copy_Module::Copy_Program[0];
    // Two entries that are not program records: a 20-character name field followed by plain text,
    // and a real record, but of a multi.
    for (const QByteArray& foreign : {QByteArray("Piano").leftJustified(20, ' ') + char(1) + "not a record",
                                      Copy_Module::Format_Setup_Fun(1030)})
    {
        Copy_Module::Copy_Program[0] = foreign;
        // The multi clipboard gets the program's record in turn, so a record of the wrong kind is
        // tried in both directions.
        Copy_Module::Copy_Setup[0] = programEntry;
        Editor_ROM_Functions(138, 2, 1030);
        Editor_ROM_Functions(155, 2, 1030);
    }
    // Checked once for all the calls above. Nothing is cleared in between, so a question or
    // message from any one of them would still be listed.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(queue().Count(), 0);
}

TEST_F(StoredObjectEdit, MultiPasteKeepsToTheUserMultisToo)
{
    using Win_Manage_Module::Editor_ROM_Functions;
    // Only a multi laid out whole is pasted: the clipboard's record is read
    // back as every multi record is.
    QByteArray image = multi_image::multiImage("Stage", {{.program = 1025}, {.program = 1026, .channel = 2}});
    // 3 is a factory number, and copying from it is allowed: the user range limits only where a
    // paste may go.
    store().MultisToWrite()[3].DATA = image;
    store().MarkRead(155, 3);
    Copy_Module::Copy_Setup_Fun(3, true);
    store().MultisToWrite()[1100].DATA = ProgramSendFixture::nameField("Band") + QByteArray(600, '\x02');
    store().MarkRead(155, 1100);

    {
        Editor_ROM_Functions(155, 2, 7);
        EXPECT_EQ(dialogs.messages,
                  QStringList{"Cannot paste into Multi 7: only USER numbers (1025 to 2048) can be replaced."});
        EXPECT_TRUE(backend.sent().isEmpty());
    }
    {
        dialogs.messages.clear();
        dialogs.answers = {Dialogs::No};
        Editor_ROM_Functions(155, 2, 1100);
        EXPECT_EQ(dialogs.asked,
                  QStringList{"Multi 1100 \"Band\" is stored in the keyboard. Replace it with the copied multi?"});
        EXPECT_TRUE(backend.sent().isEmpty());
        EXPECT_EQ(store().Multi[1100].DisplayName(), "Band");
    }
    {
        // The No above left "Band" in place, so this call meets the same stored multi and only the
        // answer differs.
        dialogs.answers = {Dialogs::Yes};
        Editor_ROM_Functions(155, 2, 1100);
        EXPECT_EQ(store().Multi[1100].DATA, image);
        // The prepare of a multi (type 155 as 1B 01) at 1100.
        const int size = int(image.size()) - 20;
        // 1100 is 8 * 128 + 76 and goes out as 76, 8; type 155 is 1 * 128 + 27, hence 1B 01.
        const QByteArray prepare = Header + bytes({0x5A, 0x06, 0x00, 0x1B, 0x01, 1100 % 128, 1100 / 128, size % 128,
                                                   size / 128 % 128, size / 16384})
            + QByteArray("Stage").leftJustified(18, '\0') + bytes({0xF7});
        EXPECT_EQ(backend.sent(), QList<QByteArray>{prepare});
        EXPECT_TRUE(queue().Running());
    }
}

TEST_F(StoredObjectEdit, CopyFetchesFromTheKeyboardAndWriteOpensTheWriteDialogs)
{
    using namespace Win_Manage_Module;
    using Declaration_Module::CUR_CHANNEL;
    using Declaration_Module::CUR_Prg;

    // The counter is shared and may already have moved, so it is compared with its value at this
    // point and not with 0.
    const int requests = M_BAR_PN::Requests;
    Editor_ROM_Functions(138, 1, 0);
    Editor_ROM_Functions(155, 1, -3);
    EXPECT_EQ(M_BAR_PN::Requests, requests) << "no number, no fetch";

    const struct {
        int kind;
        int code;
    } copies[] = {{138, 2008}, {155, 2009}};
    for (const auto& c : copies) {
        // The code tells the two kinds apart, 2008 for a program and 2009 for a multi, and the
        // number is passed on unchanged.
        Editor_ROM_Functions(c.kind, 1, 1200);
        EXPECT_EQ(M_BAR_PN::Last.code, c.code);
        EXPECT_EQ(M_BAR_PN::Last.second, -1);
        EXPECT_EQ(M_BAR_PN::Last.number, 1200);
    }

    // Multi write: the stored multi's number with the edited multi's name.
    Program_Banks_Module::NQ4SET->pName = QByteArray("Live Set");
    Editor_ROM_Functions(155, 3, 1300);
    EXPECT_EQ(WriteSTP::Last.number, 1300);
    EXPECT_EQ(WriteSTP::Last.mode, 11);
    EXPECT_EQ(WriteSTP::Last.name, QByteArray("Live Set"));

    // Program write: the channel's edited program, program 0 becoming 1.
    CUR_CHANNEL = 6;
    // The 0 must become 1 in the channel's own entry as well as in the number given to the dialog;
    // both are checked below.
    CUR_Prg[6] = 0;
    NQ4ProgClass& edited = *Program_Banks_Module::NQ4EDIT[6];
    edited.pName = QByteArray("Stage Keys");
    edited.ProgramCatM = 4;
    edited.ProgramCatS = 2;
    NQ4_Mode = MultiMode;
    // The 77 has no effect: a program write takes its number from the current channel, CUR_Prg[6],
    // whereas the multi write above passes its 1300 on.
    Editor_ROM_Functions(138, 3, 77);
    EXPECT_EQ(CUR_Prg[6], 1);
    EXPECT_EQ(WritePRG::Last.number, 1);
    EXPECT_EQ(WritePRG::Last.mode, 2);
    EXPECT_EQ(WritePRG::Last.mainCategory, 4);
    EXPECT_EQ(WritePRG::Last.subCategory, 2);
    EXPECT_EQ(WritePRG::Last.name, QByteArray("Stage Keys"));
    EXPECT_TRUE(WritePRG::Last.nameHeld);

    // Taken after the write in multi mode, so the comparison below sees only what song mode adds.
    const int written = WritePRG::Requests;
    NQ4_Mode = SongMode;
    Write_Program();
    EXPECT_EQ(WritePRG::Requests, written) << "song mode writes nothing";
    // The mode and the channel are globals that this fixture's own TearDown does not put back, so
    // the test does.
    NQ4_Mode = ProgramMode;
    CUR_CHANNEL = 0;
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST(WinKeyDown, ReturnEnterAndArrowsGoToTheActiveParameterControl)
{
    // Win_Key_Down takes the key as text, so the list holds one-character strings made from
    // character codes, not Qt key constants.
    const QString keys[] = {QString(QChar(13)), QString(QChar(3)), QString(QChar(28)), QString(QChar(29)),
                            QString(QChar(30)), QString(QChar(31))};
    // Six keys are sent without a control and again with one, and none of the twelve calls may
    // close the window.
    int closes = 0;
    auto close = [&closes] { ++closes; };
    // With no active control they are not handled; with one, its answer
    // counts (a control not armed for keys still takes them).
    for (const QString& key : keys)
        EXPECT_FALSE(Win_Manage_Module::Win_Key_Down(close, 0, 0, key, false));
    QvSVirPRGCont control;
    // Not armed for keys: the control must take them all the same, which shows that having an
    // active control is enough.
    New_ProgramModule::ACT_READY = false;
    New_ProgramModule::QVSACT = &control;
    for (const QString& key : keys)
        EXPECT_TRUE(Win_Manage_Module::Win_Key_Down(close, 3, 1, key, false));
    // The control is local to this test, so the global pointer has to be cleared before it goes
    // out of scope.
    New_ProgramModule::QVSACT = nullptr;
    EXPECT_EQ(closes, 0);
}
