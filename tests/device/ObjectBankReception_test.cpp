// Starting and stopping a reception of stored objects on the object-transfer
// engine: the open message it sends, the progress it shows on lent controls
// and the caller's timer it fires once when it stops.
#include "DeviceWire.h"

#include "device/IOClass.h"
#include "device/Model_Module.h"
#include "device/ReceptionControls.h"
#include "device/TransferKinds.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ObjectBankReception : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns only from that function; the macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        timer.setInterval(200);
    }

    // Declared before the controls, so it is destroyed after them: at the end of each test the
    // engine briefly outlives the bar, the text and the timer it was lent.
    IOClass engine;
    ProgressBar bar;
    StaticText status;
    QTimer timer;
};

TEST_F(ObjectBankReception, OpenMessageCarriesTypeAndNumberLowGroupFirst)
{
    // Type and number each go as two 7-bit groups, the low one first. 138 is 1 * 128 + 10 and
    // gives 0a 01; 1025 is 8 * 128 + 1 and gives 01 08; 8191 fills its groups as 7f 3f.
    const struct {
        int type, number;
        const char* hex;
    } cases[] = {
        {138, 1025, "f07d0a02005a20000a010108f7"},
        {168, 8191, "f07d0a02005a200028017f3ff7"},
        {156, 0, "f07d0a02005a20001c010000f7"},
        {103, 1, "f07d0a02005a200067000100f7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IOClass::OpenMessage(c.type, c.number).toHex(), QByteArray(c.hex)) << c.type << " " << c.number;
}

TEST_F(ObjectBankReception, StartOpensTheFirstNumberAndSetsTheBar)
{
    engine.PREPARE_CONTROLS(&bar, &status, &timer);
    engine.REQUEST_ROM_BANK(112, 5, 40, 0, 20);

    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(112, 5)});
    EXPECT_TRUE(engine.Receive_ON);
    EXPECT_EQ(engine.Action_Type, IOClass::ActionBank);
    EXPECT_EQ(engine.Range_Lo, 5);
    EXPECT_EQ(engine.Range_Hi, 40);
    EXPECT_EQ(engine.cur_ID, 5);
    EXPECT_EQ(engine.RQ_Len, 20);
    EXPECT_EQ(engine.MES, QString());
    // The bar counts from the first number, not from zero: 40 - 5 = 35 steps, and number 12 below
    // stands at 7.
    EXPECT_EQ(bar.Maximum(), 35);
    // The caller's timer signals the end of a reception, so starting one must leave it idle.
    EXPECT_FALSE(timer.isActive());

    engine.Show_Progress(12, QStringLiteral("Receiving... 0012"));
    EXPECT_EQ(bar.Value(), 7);
    EXPECT_EQ(status.Caption(), QStringLiteral("Receiving... 0012"));
}

TEST_F(ObjectBankReception, PassingTheLastNumberStopsAndFiresTheCallersTimerOnce)
{
    engine.PREPARE_CONTROLS(&bar, &status, &timer);
    engine.REQUEST_ROM_BANK(163, 1, 3, 0, 20);
    // Drops the open message for number 1, so the empty list below speaks for number 4 alone.
    backend.clearSent();

    EXPECT_EQ(engine.Open_Object(163, 4), QStringLiteral("Done"));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_FALSE(engine.Controls_ON);
    EXPECT_TRUE(timer.isActive());
    // The fixture never makes the timer single-shot; the engine has to, or the caller would be
    // told of the end again every 200 ms.
    EXPECT_TRUE(timer.isSingleShot());

    // Stopped: no further open goes out, and progress no longer shows.
    timer.stop();
    // Number 2 lies inside the range, so the empty answer comes from the stopped state and not
    // from the range check.
    EXPECT_EQ(engine.Open_Object(163, 2), QString());
    engine.Show_Progress(2, QStringLiteral("late"));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(status.Caption(), QString());
    // Stopping a second time must not start the timer again.
    engine.STOP_RECEIVE();
    EXPECT_FALSE(timer.isActive());
}

TEST_F(ObjectBankReception, ARangeWhoseFirstIsAboveItsLastSendsNothingAndEnds)
{
    engine.PREPARE_CONTROLS(&bar, &status, &timer);
    // Number 10 is already past 9, so the end is reached inside the request itself: MES holds
    // "Done", where a started reception leaves it empty.
    engine.REQUEST_ROM_BANK(133, 10, 9, 0, 20);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine.MES, QStringLiteral("Done"));
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_TRUE(timer.isActive());
}

TEST_F(ObjectBankReception, ControlsThatDiedDuringAReceptionAreLeftAlone)
{
    auto ownBar = std::make_unique<ProgressBar>();
    auto ownStatus = std::make_unique<StaticText>();
    auto ownTimer = std::make_unique<QTimer>();
    engine.PREPARE_CONTROLS(ownBar.get(), ownStatus.get(), ownTimer.get());
    engine.REQUEST_ROM_BANK(149, 1, 2, 0, 0);
    // The controls go while the reception is still running and the engine is not told. Both the
    // progress call and the stop below must notice this instead of using the old pointers.
    ownBar.reset();
    ownStatus.reset();
    ownTimer.reset();
    engine.Show_Progress(2, QStringLiteral("Receiving... 0002"));
    EXPECT_EQ(engine.Open_Object(149, 3), QStringLiteral("Done"));
    EXPECT_FALSE(engine.Receive_ON);
}

TEST(TransferFieldValue, ReadsTheLeadingDecimalNumber)
{
    // Reading stops at the first character that does not belong to the number, and text without a
    // leading number gives 0. Values too large are held at 2147483647 in both directions, so the
    // negative limit is one above the smallest int.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},          {"12", 12},     {"12.5", 12},   {"  7", 7},
        {"-5", -5},       {"+3", 3},      {"abc", 0},     {"42abc", 42},
        {"-", 0},         {"99999999999", 2147483647},    {"-99999999999", -2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransferKinds::FieldValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
