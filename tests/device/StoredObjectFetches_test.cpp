// Fetching one whole stored object: the progress window's request, the
// effects-chain write dialog's own fetch, and the numbers that fetch nothing.
#include "device/DumpReq_Module.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ObjectModule.h"
#include "device/Model_Module.h"
#include "effects/WriteFX.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "platform/VirtualMidiBackend.h"
#include "device/M_BAR_PNView.h"
#include "support/StandInHooks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// One opening of the progress window as the hook saw it. The text is copied at that moment, so a
// status set only after the window opened would show up as a mismatch.
struct Shown {
    M_BAR_PN::Reception request;
    int objectType;
    QString statAtShow;
};

// Stands in for the progress window: a hook records each request instead of running it, while a
// virtual backend collects whatever is sent. Tests can thus tell a fetch through the window from
// one that sends its own message.
class StoredObjectFetches : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        // The text is static and outlives a test, so each one starts from the bare "-", which also
        // serves as the mark that nothing touched it.
        M_BAR_PN::Stat = QStringLiteral("-");
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch, [this](const M_BAR_PN::Reception& r, int type) { shown.append({r, type, M_BAR_PN::Stat}); });
        WriteFX::Stat = QStringLiteral("Ready");
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to go before the fixture does; the same key
        // that registered it removes it.
        M_BAR_PNView::Slot.remove(this);
        MIDI_Module::setBackend(nullptr);
        NQ4_MIDI_Declarations_Module::FIFO.reset();
    }

    VirtualMidiBackend backend;
    QList<Shown> shown;
};

TEST_F(StoredObjectFetches, EachFetchOpensTheProgressWindowForItsObject)
{
    using namespace DumpReq_Module;
    const struct {
        const char* name;
        std::function<void(int)> fetch;
        int code, objectType;
        const char* status;
    } cases[] = {
        {"program", ASK_ROM_PROGRAM, 506, 138, "Receiving Program..."},
        {"multi", ASK_ROM_SETUP, 508, 155, "Receiving Multi"},
        {"effects chain", ASK_ROM_FXCHAIN, 501, 156, "Receiving FX Chain..."},
        // The algorithm code keeps the text, only a bare "-" becomes generic.
        {"algorithm", ASK_ROM_ALG, 500, 149, "Receiving..."},
    };
    for (const auto& c : cases) {
        // 1 is the lowest number that fetches, as 0 is turned away; 8120 shows that a large number
        // reaches the request unchanged.
        for (int number : {1, 8120}) {
            shown.clear();
            // Without this reset the algorithm row would find "Receiving FX Chain..." left by the
            // row above and keep it, instead of showing "Receiving...".
            M_BAR_PN::Stat = QStringLiteral("-");
            // Holding the old engine keeps it alive, so a new one cannot reuse its address and the
            // inequality below really proves a replacement.
            const auto before = NQ4_MIDI_Declarations_Module::FIFO;
            const int requests = M_BAR_PN::Requests;

            c.fetch(number);

            // Must stop here on failure, because the first entry is read next.
            ASSERT_EQ(shown.size(), 1) << c.name << " " << number;
            const auto& r = shown[0].request;
            EXPECT_EQ(r.code, c.code) << c.name;
            EXPECT_EQ(r.second, -1) << c.name;
            EXPECT_EQ(r.a, 0) << c.name;
            EXPECT_EQ(r.b, 0) << c.name;
            EXPECT_EQ(r.number, number) << c.name;
            EXPECT_EQ(shown[0].objectType, c.objectType) << c.name;
            // The window shows its text from the start.
            EXPECT_EQ(shown[0].statAtShow, QString::fromLatin1(c.status)) << c.name;
            EXPECT_EQ(M_BAR_PN::Requests, requests + 1) << c.name;
            EXPECT_EQ(M_BAR_PN::Last.number, number) << c.name;
            // A reception the receive engine had under way is dropped.
            EXPECT_NE(NQ4_MIDI_Declarations_Module::FIFO, before) << c.name;
            EXPECT_NE(NQ4_MIDI_Declarations_Module::FIFO, nullptr) << c.name;
        }
    }
    // The transfer is the object-transfer engine's: no dump request goes out.
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(StoredObjectFetches, StatusTextByCode)
{
    // Codes 506, 508 and 501 replace whatever text is current. Code 500 changes only "-": an empty
    // text stays empty.
    const struct {
        int code;
        const char* current;
        const char* expected;
    } cases[] = {
        {506, "-", "Receiving Program..."},
        {506, "Receiving Multi", "Receiving Program..."},
        {508, "Receiving...", "Receiving Multi"},
        {501, "", "Receiving FX Chain..."},
        {500, "Receiving Program...", "Receiving Program..."},
        {500, "-", "Receiving..."},
        {500, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(M_BAR_PN::StatusFor(c.code, QString::fromLatin1(c.current)), QString::fromLatin1(c.expected))
            << c.code << " from '" << c.current << "'";

    // The window's text carries over from one request to the next.
    M_BAR_PN::Stat = QStringLiteral("-");
    // The program request turns "-" into "Receiving Program..."; the algorithm request then finds
    // a text other than "-" and leaves it.
    DumpReq_Module::ASK_ROM_PROGRAM(3);
    DumpReq_Module::ASK_ROM_ALG(4);
    EXPECT_EQ(M_BAR_PN::Stat, QStringLiteral("Receiving Program..."));
    // A code without an object type gives -1.
    EXPECT_EQ(M_BAR_PN::ObjectTypeFor(5), -1);
}

TEST_F(StoredObjectFetches, NumbersBelowOneFetchNothing)
{
    using namespace DumpReq_Module;
    const auto before = NQ4_MIDI_Declarations_Module::FIFO;
    const int requests = M_BAR_PN::Requests;
    // 0 is the nearest refused number and INT_MIN the furthest. The write dialog's fetch is
    // included although it bypasses the window, which is why its own status and the sent messages
    // are checked too.
    for (int number : {0, -1, INT_MIN}) {
        ASK_ROM_PROGRAM(number);
        ASK_ROM_SETUP(number);
        ASK_ROM_FXCHAIN(number);
        ASK_ROM_ALG(number);
        ASK_ROM_FXCHAIN_WRITE(number);
    }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(M_BAR_PN::Requests, requests);
    EXPECT_EQ(M_BAR_PN::Stat, QStringLiteral("-"));
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO, before);
    EXPECT_EQ(WriteFX::Stat, QStringLiteral("Ready"));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(StoredObjectFetches, WithoutAWindowTheRequestIsOnlyRecorded)
{
    // With the hook gone nothing opens, yet the request and its status text are still set.
    M_BAR_PNView::Slot.remove(this);
    DumpReq_Module::ASK_ROM_SETUP(77);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(M_BAR_PN::Last.code, 508);
    EXPECT_EQ(M_BAR_PN::Last.number, 77);
    EXPECT_EQ(M_BAR_PN::Stat, QStringLiteral("Receiving Multi"));
}

TEST_F(StoredObjectFetches, TheWriteDialogsReadBackUsesItsOwnControls)
{
    const int requests = M_BAR_PN::Requests;
    const auto fifo = NQ4_MIDI_Declarations_Module::FIFO;
    StaticText status;
    ProgressBar progress;
    QTimer timer;
    // Set before the call, since the fetch passes these same three controls on to the transfer
    // object checked below.
    WriteFX::StatLab = &status;
    WriteFX::PBar = &progress;
    WriteFX::TimerClose = &timer;

    DumpReq_Module::ASK_ROM_FXCHAIN_WRITE(5121);

    EXPECT_EQ(status.Caption(), QStringLiteral("Receiving FX Chain..."));
    // Unlike the window's fetches, this one sends the open message itself, for type 156 and the
    // number asked for.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(156, 5121)});
    ASSERT_TRUE(ObjectModule::I_O_I);
    EXPECT_EQ(ObjectModule::I_O_I->TimerTM, &timer);
    EXPECT_EQ(ObjectModule::I_O_I->StatLab, &status);
    EXPECT_EQ(ObjectModule::I_O_I->PBar, &progress);
    // Not the progress window: the dialog stays the one the user sees, and
    // the receive engine keeps what it had.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(M_BAR_PN::Requests, requests);
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO, fifo);
    // The transfer object holds addresses of controls local to this test, so it is released before
    // they are destroyed.
    ObjectModule::I_O_I.reset();
}

} // namespace
