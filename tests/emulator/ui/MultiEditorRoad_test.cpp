// The multi editor over the virtual back end to the keyboard emulator:
// activating it fetches the keyboard's multi edit buffer, whose name, zone
// buttons and current zone the window then shows, a zone button brings that zone's program to
// the zone page, and a program chosen for a zone arrives in the keyboard's
// zone as its bank and program.
#include "device/MultiImageFixture.h"
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ReplyGate.h"
#include "emulator/Wire.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "main/Win_Manage_Module.h"
#include "multi/SetupPageTable.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/Multi_FXCon.h"
#include "multi/ui/SetupWin.h"
#include "controls/ui/PanelParameterControls.h"
#include "multi/ui/SetupRiffCon.h"
#include "controls/ui/ParControlRow.h"
#include "multi/ui/SetupZoneCon.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace multi_editor_road_test {

using namespace rt9emu;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

class MultiEditorRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        New_SetupModule::Initialize_QVSSTP();
        // What the editor held before: the keyboard's three zones as they
        // were, every one on program 0.
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA =
            multi_image::multiImage("Before", std::vector<multi_image::ZoneSpec>(3), true);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // No multi selected yet: the header shows the edit buffer under 0,
        // whatever an earlier test of the process selected.
        Declaration_Module::CUR_SetNo = Declaration_Module::CUR_MULTI = 0;
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        NRPN_Module::NRPN_1 = 0;
        emulator.attach(backend);

        std::vector<multi_image::ZoneSpec> zones(3);
        for (int z = 0; z < 3; ++z) {
            zones[std::size_t(z)].program = 100 + z;
            zones[std::size_t(z)].channel = z + 1;
        }
        emulator.putMulti(0, MultiImage(multi_image::multiImage("Road Multi", zones, true)));
    }
    void TearDown() override
    {
        delete MultiFX::existing();
        delete SetupWin::existing();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::CUR_Zone = 0;
        QCoreApplication::processEvents();
        if (ClockWin* clock = ClockWin::existing())
            clock->TimerRR->stop();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // Opens the editor and makes it the active window, as a click on it does.
    SetupWin& openAndActivate()
    {
        SetupWin::showMe();
        SetupWin& window = *SetupWin::existing();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        return window;
    }

    const MultiImage& keyboardMulti() { return emulator.keyboard().multi(0); }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MultiEditorRoad, ActivationShowsTheKeyboardsMultiAndAZoneButtonItsZone)
{
    SetupWin& window = openAndActivate();
    const auto shown = [&] {
        return window.LCD->Caption[0] == QStringLiteral("0   Road Multi") && window.ButZ[2]->isVisible() &&
               !window.ButZ[3]->isVisible();
    };
    ASSERT_TRUE(waitFor(shown)) << window.LCD->Caption[0].toStdString();
    EXPECT_EQ(window.NumberOfZones, 3);
    // The current zone came with the base: the first zone's program.
    ASSERT_TRUE(waitFor([&] { return window.ZonePanel->LCD->Caption[1] == QStringLiteral("0100"); }));

    // The second zone's program, as the zone page's display shows it.
    window.ButZ[1]->Click();
    EXPECT_TRUE(window.ButZ[1]->mValue);
    ASSERT_TRUE(waitFor([&] { return window.ZonePanel->LCD->Caption[1] == QStringLiteral("0101"); }));
    EXPECT_EQ(window.ZonePanel->LCD->Caption[0], QStringLiteral("101   ")) << "a program without a name";
}

// An editor that never held a multi yet (its bank did not hold the
// keyboard's): the first opening shows the keyboard's zones all the same,
// the first zone at once and a later one when its button is clicked.
TEST_F(MultiEditorRoad, AFreshEditorsFirstOpeningShowsTheKeyboardsZones)
{
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    SetupWin& window = openAndActivate();
    const MultiClass& edited = *Program_Banks_Module::NQ4SET;
    ASSERT_TRUE(waitFor([&] { return window.ZonePanel->LCD->Caption[1] == QStringLiteral("0100"); }))
        << window.ZonePanel->LCD->Caption[1].toStdString();
    EXPECT_EQ(window.NumberOfZones, 3);
    EXPECT_EQ(edited.EXPORT_ZONE(0), keyboardMulti().zone(0));
    EXPECT_EQ(edited.read_ZONE_Common_Channel(0), 1);

    window.ButZ[2]->Click();
    ASSERT_TRUE(waitFor([&] { return window.ZonePanel->LCD->Caption[1] == QStringLiteral("0102"); }))
        << window.ZonePanel->LCD->Caption[1].toStdString();
    EXPECT_EQ(edited.EXPORT_ZONE(2), keyboardMulti().zone(2));
    EXPECT_EQ(edited.read_ZONE_Common_Channel(2), 3);
}

// The editor's own fetch as it becomes active, when the keyboard loses the
// answers: it goes out once more after the time limit, and the editor shows
// the multi when that one is answered; when it is not either, one message
// says so and the edited multi stays as it was until the keyboard's answers
// come after all.
TEST_F(MultiEditorRoad, AnUnansweredFetchOfTheEditorIsAskedAgainThenTold)
{
    ScriptedDialogs dialogs;
    const int period = FIFOClass::AnswerTimeoutMs;
    FIFOClass::AnswerTimeoutMs = 50;
    const auto restore = qScopeGuard([period] { FIFOClass::AnswerTimeoutMs = period; });
    const auto baseRequests = [&] {
        int count = 0;
        for (const wire::Dump& dump : wire::dumpsAmong(emulator.received))
            count += dump.address.type == 11 && dump.address.number == 0 && dump.address.part == 0
                && dump.opcode == 0 && dump.data.isEmpty();
        return count;
    };
    const struct {
        const char* name;
        bool answeredAgain;
        QStringList told;
    } cases[] = {
        {"the answers to the activation lost", true, {}},
        {"every answer lost", false,
         {QStringLiteral("The keyboard did not answer the request for the edited multi; the editor shows its own "
                         "copy until the keyboard answers.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete SetupWin::existing();
        Declaration_Module::Setup_Win = 0;
        const QByteArray before = Program_Banks_Module::NQ4SET->DATA;
        emulator.received.clear();
        dialogs.messages.clear();
        ReplyGate gate(emulator);
        gate.holding = true;
        SetupWin& window = openAndActivate();
        // The activation the desktop reports for showing it asks too.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        gate.held.clear();
        gate.holding = !c.answeredAgain;
        const int asked = baseRequests();
        ASSERT_GE(asked, 1);
        ASSERT_TRUE(waitFor([&] { return baseRequests() == asked + 1; })) << "asked for once more";
        if (c.told.isEmpty())
            EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0] == QStringLiteral("0   Road Multi"); }));
        else
            EXPECT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
        // Nothing more comes of the fetch.
        QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(baseRequests(), asked + 1) << "asked for once more only";
        EXPECT_EQ(dialogs.messages, c.told);
        if (c.told.isEmpty())
            continue;
        EXPECT_EQ(Program_Banks_Module::NQ4SET->DATA, before);
        // The editor active again once the message is answered: it asks, and
        // tells nothing more while the keyboard stays silent.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        ASSERT_TRUE(waitFor([&] { return baseRequests() == asked + 3; })) << "asked for once more";
        QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(dialogs.messages, c.told);
        // The keyboard's answers arriving at last: the editor shows them.
        gate.holding = false;
        gate.release();
        EXPECT_TRUE(waitFor([&] { return window.LCD->Caption[0] == QStringLiteral("0   Road Multi"); }));
        EXPECT_EQ(dialogs.messages, c.told);
    }
}

TEST_F(MultiEditorRoad, AProgramChosenForAZoneArrivesAsItsBankAndProgram)
{
    SetupWin& window = openAndActivate();
    ASSERT_TRUE(waitFor([&] { return window.NumberOfZones == 3; }));
    window.ButZ[1]->Click();
    ASSERT_TRUE(waitFor([&] { return window.ZonePanel->LCD->Caption[1] == QStringLiteral("0101"); }));

    // As the program chooser puts a choice into the zone's program entry.
    New_SetupModule::MLT_ZONE[New_SetupModule::ProgramAssignId].PutValue(0, 1, 1025);
    const MultiClass& edited = *Program_Banks_Module::NQ4SET;
    EXPECT_EQ(edited.read_ZONE_Common_MIDI_Bank(1), 8);
    ASSERT_TRUE(waitFor([&] { return keyboardMulti().zone(1) == edited.EXPORT_ZONE(1); }));
    const QList<MultiImage::Zone> zones = keyboardMulti().zones();
    EXPECT_TRUE(sameBytes(keyboardMulti().used().mid(zones[1].at + 11, 2), QByteArray("\x00\x08", 2)));
}

// The riff start set on the riff page, bar, then beat, then tick, as the
// value pop-up hands each field its value: every step goes out as the
// position's two halves, and the keyboard's zone ends holding the position
// the page shows.
TEST_F(MultiEditorRoad, RiffStartSetOnTheRiffPageReachesTheKeyboardsZone)
{
    SetupWin& window = openAndActivate();
    ASSERT_TRUE(waitFor([&] { return window.NumberOfZones == 3; }));
    window.ButZ[1]->Click();
    window.DisplayCon(SetupPageTable::Riff);
    SetupRiffCon& page = *window.SetupRiff;
    const QByteArray before = keyboardMulti().used();

    page.ParSTART[0]->PutValue(3);
    page.ParSTART[1]->PutValue(2);
    page.ParSTART[2]->PutValue(100);
    EXPECT_EQ(page.ParSTART[0]->mValue, 3);
    EXPECT_EQ(page.ParSTART[1]->mValue, 2);
    EXPECT_EQ(page.ParSTART[2]->mValue, 100);

    // (3 - 1) x 3840 + (2 - 1) x 960 + 100 ticks, held in four bytes.
    const auto start = [&] {
        const QList<MultiImage::Zone> zones = keyboardMulti().zones();
        return zones.size() == 3 ? keyboardMulti().used().mid(zones[1].riffAt + 27, 4) : QByteArray();
    };
    ASSERT_TRUE(waitFor([&] { return start() == QByteArray("\x00\x00\x22\x24", 4); })) << start().toHex().toStdString();
    const MultiClass& edited = *Program_Banks_Module::NQ4SET;
    EXPECT_EQ(edited.r_MULTI_PAR_VALUE(35, 1, 281), 8740);
    // Nothing else changed in the keyboard's multi.
    QByteArray expected = before;
    expected.replace(keyboardMulti().zones()[1].riffAt + 27, 4, QByteArray("\x00\x00\x22\x24", 4));
    EXPECT_TRUE(sameBytes(keyboardMulti().used(), expected));
}

// The effects page shows the send the keyboard holds; a turn of the wheel on
// that knob puts the next value into the keyboard's effects section, and the
// page shows what the keyboard now holds.
TEST_F(MultiEditorRoad, AnAuxSendSetOnTheEffectsPageReachesTheKeyboardAsShown)
{
    // Zone 2's AUX 1 send at 30, two bytes from byte 34 + 2 x zone of the
    // effects section.
    QByteArray image = keyboardMulti().image();
    const int send = keyboardMulti().effectsAt() + 34 + 2 * 1;
    image.replace(send, 2, QByteArray("\x00\x1e", 2));
    emulator.putMulti(0, MultiImage(image));

    SetupWin& window = openAndActivate();
    ASSERT_TRUE(waitFor([&] { return window.NumberOfZones == 3; }));
    window.DisplayCon(SetupPageTable::MultiFX);
    ASSERT_NE(MultiFX::existing(), nullptr);
    ParControlRow& aux1 = *MultiFX::existing()->Multi_AFX->ParAux1;
    ASSERT_TRUE(waitFor([&] { return aux1.ValueLabel[1] == QStringLiteral("30%"); }))
        << aux1.ValueLabel[1].toStdString();

    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    // One notch toward the user over knob 2.
    const QPointF knob(59 + 30, 50);
    QWheelEvent turn(knob, aux1.mapToGlobal(knob), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&aux1, &turn);
    Win_Manage_Module::Pref_Control[0] = wheelStep;

    ASSERT_TRUE(waitFor([&] { return keyboardMulti().image().mid(send, 2) == QByteArray("\x00\x1f", 2); }));
    EXPECT_EQ(aux1.ValueLabel[1], QStringLiteral("31%"));
    EXPECT_EQ(Program_Banks_Module::NQ4SET->read_FX_AUX_1_Lev(1), 31);
}

} // namespace multi_editor_road_test
