#pragma once

// What the capture-window tests share: the parameter tables built as start-up
// builds them, every family's change path recorded instead of run, and the
// windows and flags put back after each test.

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "multi/New_SetupModule.h"
#include "program/New_ProgramModule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// One run of a family's change path: which entry, for which (channel, index),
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
    static constexpr int Paths[] = {ParameterFamily::ProgramCommon, ParameterFamily::Layer, ParameterFamily::Multi,
                                    ParameterFamily::ArpeggiatorGroup};

    CaptureFixture()
    {
        resetFlags();
        New_SetupModule::Initialize_QVSSTP();
        New_ProgramModule::Initialize_QVSLAY();
        for (int path : Paths)
            QvSVirPRGCont::setChangeHandler(path, [this, path](QvSVirPRGCont& control,
                                                               const QvSVirPRGCont::ParameterAction& a) {
                changes.push_back({path, control.xIndex, a.channel, a.index, a.value});
            });
    }

    ~CaptureFixture() override
    {
        closeAll();
        for (int path : Paths)
            QvSVirPRGCont::setChangeHandler(path, nullptr);
        resetFlags();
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
    }

    // Closes every window and lets the closed ones go, so the next shared
    // instance is a new one.
    static void closeAll()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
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
};
