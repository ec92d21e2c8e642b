// Setting "Monophonic" or "Portamento" has the program common page ask the
// keyboard for the current channel's program common block and layer summary
// 50 ms later.
#include "program/ProgramTables.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "device/NRPN_Module_Program.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4ProgClass.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ui/PrgCOMM.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ProgramCommonDataRequest : public ::testing::Test {
protected:
    // The program common page shows the parameter tables as start-up builds them.
    FreshProgramTables tables;

    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        NRPN_Module::Reset_NRPNs();
        Declaration_Module::CUR_CHANNEL = 5;
    }
    void TearDown() override
    {
        delete PrgCOMM::existing();
        MIDI_Module::setBackend(nullptr);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    QList<QByteArray> sysex() const
    {
        QList<QByteArray> found;
        for (const QByteArray& m : backend.sent()) {
            if (m.startsWith('\xF0'))
                found.append(m);
        }
        return found;
    }

    VirtualMidiBackend backend;
};

TEST_F(ProgramCommonDataRequest, MonophonicAsksForTheCurrentChannelsCommonBlockAndLayerSummaryOnce)
{
    PrgCOMM& page = PrgCOMM::instance();
    // The page is reached while it is open.
    page.show();
    EXPECT_FALSE(page.Dreq->isActive());
    EXPECT_EQ(page.Dreq->interval(), 50);

    Program_Banks_Module::NQ4EDIT[5]->CMN_E[102] = 1;
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(5, 0, 102, 1));
    EXPECT_TRUE(page.Dreq->isActive());
    EXPECT_TRUE(sysex().isEmpty()); // not before the timer fires

    EXPECT_TRUE(QTest::qWaitFor([this] { return !sysex().isEmpty(); }, 5000));
    QTest::qWait(100); // and no second request
    // The common block, then the layer summary.
    const QByteArray common = QByteArray::fromHex("f07d0a0200" "02" "0000" "05" "00" "00" "00" "f7");
    const QByteArray summary = QByteArray::fromHex("f07d0a0200" "02" "0000" "05" "03" "00" "00" "f7");
    EXPECT_EQ(sysex(), (QList<QByteArray>{common, summary}));
    EXPECT_FALSE(page.Dreq->isActive());
}

TEST_F(ProgramCommonDataRequest, OnlyMonophonicAndPortamentoStartTheRequest)
{
    PrgCOMM& page = PrgCOMM::instance();
    // The page is reached while it is open.
    page.show();
    struct Case {
        int parameter;
        bool asks;
    };
    for (Case c : {Case{102, true}, Case{104, true}, Case{103, false}, Case{105, false}, Case{100, false},
                   Case{199, false}, Case{37, false}}) {
        SCOPED_TRACE(c.parameter);
        page.Dreq->stop();
        EXPECT_TRUE(NRPN_Module::Send_NRPN_Prg(5, 0, c.parameter, 1));
        EXPECT_EQ(page.Dreq->isActive(), c.asks);
    }
    page.Dreq->stop();
    EXPECT_FALSE(NRPN_Module::Send_NRPN_Prg(16, 0, 102, 1));
    EXPECT_FALSE(page.Dreq->isActive()) << "a refused edit asks nothing";
}

TEST_F(ProgramCommonDataRequest, NothingIsAskedOnceThePageIsGone)
{
    PrgCOMM::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(PrgCOMM::existing(), nullptr);

    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(5, 0, 104, 1));
    QTest::qWait(100);
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_EQ(backend.sent().size(), 7); // the parameter message alone
}

} // namespace
