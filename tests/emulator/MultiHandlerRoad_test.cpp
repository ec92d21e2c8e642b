// Multi edits reach the keyboard's multi edit buffer as parameter messages
// alone: afterwards the keyboard's zone and effects sections are the
// editor's, byte for byte.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"

#include "device/MultiImageFixture.h"

#include "controls/ParameterFamily.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Riff.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace rt9emu;

class MultiHandlerRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_SetupModule::Initialize_QVSSTP();
        // A first zone in step mode with an empty switch item, so that the
        // blocks behind it lie where only a walk finds them.
        std::vector<multi_image::ZoneSpec> zones(3);
        zones[0].stepMode = true;
        zones[0].switchMark = 0x80;
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        multi().DATA = multi_image::multiImage("Road", zones, true);
        multi().write_TEMPO_BPM(120);
        holdTheEditorsMulti();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Program_Banks_Module::NQ4SET.reset();
        MIDI_Module::setBackend(nullptr);
    }

    // The keyboard's edit buffer holds the same multi as the editor.
    void holdTheEditorsMulti() { emulator.keyboard().putMulti(0, MultiImage(multi().DATA)); }

    static QByteArray effects() { return multi().DATA.mid(68, 394); }
    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }

    static void edit(int group, int zone, int id, int value)
    {
        QvSVirPRGCont control;
        control.SetCont(id, QStringLiteral("edited"), -30000, 30000, ParameterFamily::Multi, group, 0, 0, 0, 0);
        New_SetupModule::STP_ValueChanged(control, zone, id, value);
    }

    VirtualMidiBackend backend;
    Emulator emulator;
};

TEST_F(MultiHandlerRoad, ZoneEffectsTempoAndRiffEditsLeaveBothImagesAlike)
{
    using namespace SetupGroup;
    // Zone settings through the zone page's own entries.
    New_SetupModule::MLT_ZONE[New_SetupModule::KeyZoneLowId].PutValue(0, 1, 40);
    New_SetupModule::MLT_ZONE[New_SetupModule::VelocityHighId].PutValue(0, 2, 100);
    New_SetupModule::MLT_ZONE[21].PutValue(0, 2, -12);
    // Effects settings.
    edit(Aux1Level, 0, 3302, 55);
    edit(Aux2Route, 0, 3215, 2);
    edit(Aux2Override, 0, 3169, 1);
    edit(Aux1Override, 0, 3162, 4000);
    // The tempo, whole beats then hundredths.
    edit(Tempo, 0, 1025, 133);
    edit(Tempo, 0, 1027, 50);
    // Riff points: the start of the step-mode zone, the stop of the last.
    edit(Riff, 0, 250, 3);
    edit(Riff, 0, 252, 100);
    edit(Riff, 2, 253, 100);
    edit(Riff, 2, 254, 4);

    ASSERT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 0, 281), 7680 + 100);
    ASSERT_EQ(multi().r_MULTI_PAR_VALUE(Tempo, 0, 1025), 133);
    const MultiImage& k = emulator.keyboard().multi(0);
    for (int zone = 0; zone < 3; ++zone)
        EXPECT_EQ(k.zone(zone).value_or(QByteArray()).toHex(), multi().EXPORT_ZONE(zone).toHex()) << "zone " << zone;
    EXPECT_EQ(k.effects().toHex(), effects().toHex());
    // The edits did change the images.
    EXPECT_EQ(multi().read_FX_AUX_1_Lev(2), 55);
    EXPECT_EQ(multi().read_ZONE_Common_Key_Zone_Low(1), 40);
}

TEST_F(MultiHandlerRoad, AFixedRiffTempoUpTo400BeatsReachesTheKeyboardAndReadsBackAsSet)
{
    using namespace SetupGroup;
    using New_SetupModule::MLT_RIFF;
    const MultiImage& k = emulator.keyboard().multi(0);
    // Above 327.67 beats per minute the hundredths pass the signed 16-bit
    // range of the riff's tempo field.
    for (int bpm : {20, 327, 328, 400}) {
        SCOPED_TRACE(bpm);
        MLT_RIFF[New_SetupModule::RiffTempoBpmId].PutValue(0, 1, bpm);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 1, New_SetupModule::RiffTempoBpmId), bpm);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 1, New_SetupModule::RiffTempoId), bpm * 100);
        EXPECT_EQ(k.zone(1).value_or(QByteArray()).toHex(), multi().EXPORT_ZONE(1).toHex());
    }
    // The tempo sources read back as themselves.
    for (int source : {-2, -1, 0}) {
        SCOPED_TRACE(source);
        MLT_RIFF[New_SetupModule::RiffTempoId].PutValue(0, 1, source);
        EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 1, New_SetupModule::RiffTempoId), source);
        EXPECT_EQ(k.zone(1).value_or(QByteArray()).toHex(), multi().EXPORT_ZONE(1).toHex());
    }
    // A new whole tempo keeps the hundredths of a fast one.
    MLT_RIFF[New_SetupModule::RiffTempoBpmId].PutValue(0, 1, 333);
    edit(Riff, 1, New_SetupModule::RiffTempoFractionId, 33);
    MLT_RIFF[New_SetupModule::RiffTempoBpmId].PutValue(0, 1, 334);
    EXPECT_EQ(multi().r_MULTI_PAR_VALUE(Riff, 1, New_SetupModule::RiffTempoId), 33433);
}

} // namespace
