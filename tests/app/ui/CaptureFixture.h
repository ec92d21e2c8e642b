#pragma once

// What the capture-window tests share: the parameter tables built as start-up
// builds them, an edited multi of four zones and the keyboard's output on the
// virtual back end, the multi family's own change path, the other families'
// change paths recorded instead of run, and the windows and flags put back
// after each test.

#include "device/ControlRuns.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/MultiClass.h"
#include "model/MultiZones.h"
#include "multi/New_SetupModule.h"
#include "platform/VirtualMidiBackend.h"
#include "program/New_ProgramModule.h"
#include "support/ParameterFamilies.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// One run of a recorded family's change path: which entry, for which (channel, index),
// with which value.
struct TableChange {
    int path; // the family or group whose path ran
    int parId;
    int channel;
    int index;
    int value;
    bool operator==(const TableChange&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const TableChange& c)
{
    return out << "{path " << c.path << ", entry " << c.parId << ", (" << c.channel << ", " << c.index << ") = "
               << c.value << "}";
}

class CaptureFixture : public ::testing::Test {
protected:
    // The multi family (713) keeps its own path: what it stores and sends is
    // read from the edited multi and the wire.
    static constexpr int RecordedPaths[] = {ParameterFamily::ProgramCommon, ParameterFamily::Layer,
                                            ParameterFamily::ArpeggiatorGroup};
    static constexpr int Zones = 4;

    CaptureFixture()
    {
        InstallParameterFamilies();
        resetFlags();
        New_SetupModule::Initialize_QVSSTP();
        New_ProgramModule::Initialize_QVSLAY();
        for (int path : RecordedPaths)
            QvSVirPRGCont::setChangeHandler(path, [this, path](QvSVirPRGCont& control,
                                                               const QvSVirPRGCont::ParameterAction& a) {
                changes.push_back({path, control.xIndex, a.channel, a.index, a.value});
            });
        // Zone 0 carries a switch item and step rows, so the later zones lie
        // where only a walk finds them.
        std::vector<multi_image::ZoneSpec> zones(Zones);
        zones[0].stepMode = true;
        zones[0].switchMark = 0x80;
        for (int z = 0; z < Zones; ++z) {
            zones[z].low = 10 + z;
            zones[z].high = 100 + z;
            zones[z].channel = z + 1;
        }
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Capture", zones, true);
        EXPECT_EQ(MultiZones::Walk(multi().DATA, MultiZones::Rules::EditBuffer).size(), Zones);
        multiBefore = multi().DATA;
        // Velocity ranges of 1 to 127, so that a write shows in either end.
        for (int z = 0; z < Zones; ++z)
            multiBefore = multiWith(z, {{31, 1}, {32, 127}});
        multi().DATA = multiBefore;
        EXPECT_TRUE(keyboard.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&keyboard);
    }

    ~CaptureFixture() override
    {
        closeAll();
        MIDI_Module::setBackend(nullptr);
        for (int path : RecordedPaths)
            QvSVirPRGCont::setChangeHandler(path, nullptr);
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        Program_Banks_Module::NQ4SET.reset();
        resetFlags();
    }

    static MultiClass& multi() { return *Program_Banks_Module::NQ4SET; }

    // The edited multi as the test began, with bytes of one zone's common
    // block changed: {position in the block, value}.
    QByteArray multiWith(int zone, std::initializer_list<std::pair<int, int>> bytes) const
    {
        QByteArray image = multiBefore;
        const int at = MultiZones::Walk(image, MultiZones::Rules::EditBuffer).value(zone).offset;
        for (const auto& [position, value] : bytes)
            image[at + position] = char(value);
        return image;
    }

    // What went to the keyboard, as control-change runs.
    ControlRuns::Controls sent() const { return ControlRuns::asControls(keyboard.sent()); }

    // Neither a recorded table, the edited multi nor the keyboard heard of
    // the range.
    void expectNothingApplied() const
    {
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(sent(), ControlRuns::Controls{});
        EXPECT_EQ(multi().DATA, multiBefore);
        EXPECT_FALSE(Win_Manage_Module::SetupHasChanged);
    }

    static void resetFlags()
    {
        using namespace Declaration_Module;
        NoteCatch_Win = 0;
        VeloCatch_Win = 0;
        ArpEdit_ON = false;
        LAYR_Win = 0;
        Setup_Win = 0;
        CUR_CHANNEL = 0;
        CUR_LAYER = 0;
        CUR_Zone = 0;
        NRPN_Module::NRPN_1 = 0;
        Win_Manage_Module::SetupHasChanged = false;
    }

    // Closes every window and lets the closed ones go, so the next shared
    // instance is a new one.
    static void closeAll()
    {
        TopLevelWindows::CloseEach();
        flushDeletes();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Brings a window to the front as a click on it would.
    static void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    std::vector<TableChange> changes;
    VirtualMidiBackend keyboard;
    // The edited multi as the test began.
    QByteArray multiBefore;
};
