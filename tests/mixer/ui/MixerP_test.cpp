// The channel mixer window: what each activation asks the keyboard for, the
// sixteen-channel walk with an answer lost on the way, its keys, and how the
// programs the keyboard reports reach the buttons and captions.
#include "support/ShellFixture.h"

#include "mixer/ui/MixerPanelFixture.h"

#include "device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "mixer/MixStrip.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerNQ4Class.h"
#include "mixer/ui/MixerP.h"
#include "model/MasterClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "performance/Mix_Module.h"
#include "program/MixerPView.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace mixer_window_test {

using device_wire::dumpReply;
using device_wire::dumpRequest;

const QByteArray AskVolumePan = device_wire::Header + QByteArray::fromHex("04000000030000f7");
QByteArray askCommon(int channel) { return dumpRequest(2, 0, channel, 0, 0); }

// A channel's program-common answer: the name field and the packed block.
QByteArray commonAnswer(int channel, const QByteArray& name = "Piano")
{
    QByteArray block(133, '\0');
    block[5] = 4;
    block[6] = 2;
    block[35] = 1;
    // Aux 2's send type on, aux 1's off (bits 1 and 2 of byte 83), so a strip
    // that took one for the other shows it.
    block[83] = 4;
    return dumpReply(2, 0, channel, 0, 0, 1, device_wire::nameField(name) + MIDI_codec_Module::Data_Pack(block));
}

class MixerWindow : public ShellFixture {
protected:
    MixerWindow()
    {
        startUp();
        Model_Module::SetRT9();
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        if (!Declaration_Module::NQ4OBJ)
            Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::FillCategoryNames();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        if (!NQ4_MIDI_Declarations_Module::FIFO)
            NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
    }
    ~MixerWindow() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        MixerPView::DISREC = false;
        Mix_Module::LoadON = false;
        Mix_Module::Mix_Rec_ON = false;
    }

    // The mixer opened and activated as a user opens it.
    MixerP& opened()
    {
        MixerP::showMe();
        MixerP& window = *MixerP::existing();
        QApplication::setActiveWindow(&window);
        return window;
    }
    void activateAgain(MixerP& window)
    {
        QApplication::setActiveWindow(nullptr);
        midi.clearSent();
        QApplication::setActiveWindow(&window);
    }
    void answer(int channel, const QByteArray& name = "Piano")
    {
        NQ4_MIDI_Declarations_Module::FIFO->Receive(commonAnswer(channel, name));
    }
    void store(int number, const QByteArray& name, int category)
    {
        ObjProgramClass& program = Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)];
        program.DATA = QByteArray(200, '\0');
        program.ReName(name);
        program.ReCatM(category);
    }
};

TEST_F(MixerWindow, OpensWithTheWindowsSettings)
{
    MixerP& window = opened();
    EXPECT_EQ(window.windowTitle(), "Channel Mixer");
    // The sizes are the content's: the window grows by its menu bar.
    const QWidget& content = *window.Mix->parentWidget();
    const int bar = window.height() - content.height();
    EXPECT_NE(window.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(content.size(), QSize(984, 740));
    EXPECT_EQ(window.maximumSize(), QSize(1126, 740 + bar));
    EXPECT_EQ(window.minimumSize(), QSize(64, 64 + bar));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor::fromRgb(0x0A0A0A));
    EXPECT_EQ(window.Mix->geometry(), QRect(0, 0, 1126, 740));
    EXPECT_EQ(Declaration_Module::MixerP_Win, 1);
    EXPECT_TRUE(MixerPView::Slot.installed());
    window.close();
    EXPECT_EQ(Declaration_Module::MixerP_Win, 0);
    EXPECT_FALSE(MixerPView::Slot.installed());
}

TEST_F(MixerWindow, EachActivationAsksWhatItsFlagsLeaveToAsk)
{
    midi.clearSent();
    MixerP& window = opened();
    // The first opening: the volume and pan block, then one channel after
    // the other, each asked for when the one before has answered.
    QList<QByteArray> expected{AskVolumePan, askCommon(0)};
    for (int channel = 0; channel < 16; ++channel) {
        answer(channel);
        if (channel < 15)
            expected << askCommon(channel + 1);
    }
    EXPECT_EQ(midi.sent(), expected);
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON);

    const struct {
        const char* name;
        bool disrec, loadOn;
        QList<QByteArray> sent;
    } cases[] = {
        {"back from the program editor", true, false, {AskVolumePan}},
        {"back from a window a mixer command opened", false, true, {}},
        {"both set: the command's window wins", true, true, {}},
        {"neither set", false, false, {AskVolumePan, askCommon(0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MixerPView::DISREC = c.disrec;
        Mix_Module::LoadON = c.loadOn;
        activateAgain(window);
        EXPECT_EQ(midi.sent(), c.sent);
        EXPECT_FALSE(Mix_Module::LoadON);
        EXPECT_EQ(MixerPView::DISREC, c.disrec && c.loadOn);
        MixerPView::DISREC = false;
    }
}

TEST_F(MixerWindow, AWalkThatLostAnAnswerGoesOnFromTheNextAnswerOfAnyChannel)
{
    opened();
    for (int channel = 0; channel < 6; ++channel)
        answer(channel);
    // Channel 6's answer never comes: the walk waits.
    EXPECT_EQ(midi.sent().last(), askCommon(6));
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON);

    midi.clearSent();
    answer(9);
    for (int channel = 10; channel < 16; ++channel)
        answer(channel);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{askCommon(10), askCommon(11), askCommon(12), askCommon(13),
                                              askCommon(14), askCommon(15)}));
    EXPECT_FALSE(Mix_Module::Mix_Rec_ON);

    midi.clearSent();
    Mix_Module::Start_Request_Mixer();
    EXPECT_EQ(midi.sent(), QList<QByteArray>{askCommon(0)});
}

TEST_F(MixerWindow, AnAnswerOfAChannelTheWalkHasPassedMovesNothing)
{
    opened();
    // The walk waits for channel 3; other answers arrive meanwhile.
    for (int channel = 0; channel < 3; ++channel)
        answer(channel);
    const struct {
        const char* name;
        QList<int> answers;
        QList<QByteArray> asked;
    } cases[] = {
        {"a second answer of a channel already read", {0, 1, 2}, {}},
        {"the answer waited for", {3}, {askCommon(4)}},
        {"the same answer once more", {3}, {}},
        {"an answer past the one waited for goes on from there", {9}, {askCommon(10)}},
        {"the late answer it skipped", {4}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        midi.clearSent();
        for (int channel : c.answers)
            answer(channel);
        EXPECT_EQ(midi.sent(), c.asked);
    }
}

TEST_F(MixerWindow, AnAnswerShowsTheChannelWholeAndDrawsEverySlotAgain)
{
    MixerP& window = opened();
    MixerNQ4Class& mix = *window.Mix;
    MixComp& strip = *mix.ChnV[5];
    Declaration_Module::CUR_Prg[5] = 321;
    // The strip remembers the very values the answer brings, with faces
    // that do not show them: only a slot drawn again shows them right.
    strip.Par_mValue.fill(0);
    strip.KnobIndex.fill(40);
    strip.dbt[4] = strip.dbt[8] = 9;
    const QString before = mix.ChanBut[4]->xNum;
    answer(5, "Fretless");
    EXPECT_EQ(mix.ChanBut[5]->xNum, "321");
    // The editor holds no program 321: the channel plays a copy of its own,
    // named and marked as the main window's channel button names it.
    EXPECT_EQ(mix.ChanBut[5]->nCaption, "Fretless *");
    EXPECT_EQ(mix.MixCat[5]->CatCap, Program_Banks_Module::CategoryPrg_M.value(4));
    EXPECT_EQ(strip.dbt[4], 0) << "aux 1's send type";
    EXPECT_EQ(strip.dbt[8], 1) << "aux 2's send type";
    for (int slot = 0; slot < MixStrip::Slots; ++slot)
        if (strip.CntType[std::size_t(slot)] == MixStrip::KnobType)
            EXPECT_NE(strip.KnobIndex[std::size_t(slot)], 40) << slot;
    // The other strips are left as they are.
    EXPECT_EQ(mix.ChanBut[4]->xNum, before);
}

TEST_F(MixerWindow, KeysCloseOrPlayOrAreLeftAlone)
{
    MixerP& window = opened();
    const struct {
        const char* name;
        QString key;
        bool used, played;
    } cases[] = {
        {"Enter", QString(QChar(3)), false, false},  {"Return", QString(QChar(13)), false, false},
        {"left", QString(QChar(28)), false, false},  {"right", QString(QChar(29)), false, false},
        {"up", QString(QChar(30)), false, false},    {"down", QString(QChar(31)), false, false},
        {"a note key", QStringLiteral("z"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        midi.clearSent();
        EXPECT_EQ(window.Event_KeyDown(c.key), c.used);
        const bool noteOn = !midi.sent().isEmpty() && (uchar(midi.sent().first().at(0)) & 0xF0) == 0x90;
        EXPECT_EQ(noteOn, c.played);
        EXPECT_TRUE(window.isVisible());
    }
    // Escape, as the user types it, closes the window.
    QPointer<MixerP> alive(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(alive && alive->isVisible());
    EXPECT_EQ(Declaration_Module::MixerP_Win, 0);
}

TEST_F(MixerWindow, ReportedProgramsReachButtonsAndCaptionsAndLeaveStripsAlone)
{
    MixerP& window = opened();
    MixerNQ4Class& mix = *window.Mix;
    for (int c = 0; c < 16; ++c)
        store(1000 + c, "Prog " + QByteArray::number(c), c % 8);
    store(1100, "Grand Piano", 1);
    mix.ChnV[2]->Par_mValue.fill(7);

    // The volume and pan block reports every channel's program.
    QByteArray volp(16 * 8, '\0');
    for (int c = 0; c < 16; ++c) {
        volp[c * 8 + 2] = char((1000 + c) / 256);
        volp[c * 8 + 3] = char((1000 + c) % 256);
    }
    MasterClass master;
    master.VolpData = MIDI_codec_Module::Data_Pack(volp);
    master.UnpackVolp();
    for (int c : {0, 7, 15}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(mix.ChanBut[std::size_t(c)]->xNum, QString::number(1000 + c));
        EXPECT_EQ(mix.ChanBut[std::size_t(c)]->nCaption, QStringLiteral("Prog %1").arg(c));
        EXPECT_EQ(mix.MixCat[std::size_t(c)]->CatCap, Program_Banks_Module::CategoryPrg_M.value(c % 8));
    }

    // A program chosen on channel 3: its number and stored name at once, the
    // category of what the edit buffer still holds.
    Program_Banks_Module::NQ4EDIT[3]->ProgramCatM = 6;
    NQ4_Program_Setup_Module::Select_Prg_Program(3, 1100);
    EXPECT_EQ(mix.ChanBut[3]->xNum, "1100");
    EXPECT_EQ(mix.ChanBut[3]->nCaption, "Grand Piano");
    EXPECT_EQ(mix.MixCat[3]->CatCap, Program_Banks_Module::CategoryPrg_M.value(6));
    for (int slot = 0; slot < 13; ++slot)
        EXPECT_EQ(mix.ChnV[2]->Par_mValue[std::size_t(slot)], 7) << slot;
}

} // namespace mixer_window_test

namespace mixer_window_test {

TEST_F(MixerWindow, RendersSixteenNamedProgramsWithTheirValues)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    for (int c = 0; c < 16; ++c) {
        store(1025 + c * 11, mixer_panel_test::GalleryNames[c], c % 12);
        Declaration_Module::CUR_Prg[std::size_t(c)] = 1025 + c * 11;
    }
    MixerP& window = opened();
    MixerNQ4Class& mix = *window.Mix;
    mix.UpdateVolp();
    for (int c = 0; c < 16; ++c) {
        mix.ChnV[std::size_t(c)]->Par_mValue.fill(999);
        mix.xMIX_Parameter(c, 86, (c * 13) % 101, false);
        mix.xMIX_Parameter(c, 87, (c * 29) % 101, false);
        mix.xMIX_Parameter(c, 58, (c - 8) * 8, false);
        mix.xMIX_Parameter(c, 55, 24 - c * 8, false);
        for (int id : {100, 84, 96, 108, 83, 95, 107, 186, 187})
            mix.xMIX_Parameter(c, id, 0, false);
    }
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("MixerP.png"))));
}

} // namespace mixer_window_test
