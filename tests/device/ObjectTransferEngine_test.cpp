// The object-transfer engine driven by the keyboard's answers: opening an
// object, reading it slice by slice, scanning a range with progress, skipping
// refused numbers, repeating an unanswered open, and refusing bad slices.
#include "DeviceWire.h"
#include "support/WholeImages.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ObjectModule.h"
#include "device/ReceptionControls.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "main/KMAINView.h"
#include "support/StandInHooks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using device_wire::pattern;

// Runs the event loop until the condition holds or a generous deadline passes.
template <class F>
bool waitFor(F condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return condition();
}

QByteArray name20(const char* name)
{
    QByteArray field(name);
    field.append(20 - field.size(), ' ');
    return field;
}

class ObjectTransferEngine : public device_wire::KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        ObjectModule::I_O_I = current;
        savedChunk = ObjectModule::Chunk_Size_IN;
        ObjectModule::Chunk_Size_IN = 1000;
        closeTimer.setInterval(50);
    }
    void TearDown() override
    {
        ObjectModule::Chunk_Size_IN = savedChunk;
        repeatTimer().stop();
        Declaration_Module::NQ4OBJ.reset();
        ObjectModule::I_O_I.reset();
        KeyboardOutput::TearDown();
    }

    // Hands a keyboard message to the engine as the receive engine does.
    void answer(const QByteArray& message)
    {
        QByteArray block = QByteArray(4, '\0') + message.mid(5);
        engine.Receive(block);
    }
    // The data slice the keyboard sends for a read of an object.
    static QByteArray slice(int type, int number, const QByteArray& object, int offset, int length)
    {
        return IOClass::DataMessage(object.mid(offset, length), offset, type, number);
    }
    static QTimer& repeatTimer() { return *ClockWin::instance().TimerRR; }
    void lend() { engine.PREPARE_CONTROLS(&bar, &status, &closeTimer); }

    // The repeat timer acts on the current engine: the test's.
    std::shared_ptr<IOClass> current = std::make_shared<IOClass>();
    IOClass& engine = *current;
    ProgressBar bar;
    StaticText status;
    QTimer closeTimer;
    int savedChunk = 0;
};

TEST_F(ObjectTransferEngine, ReadsOneObjectInSlicesAndFilesIt)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QByteArray object = WholeImages::programData(2500, 0);
    lend();
    engine.REQUEST_ROM_ONE(138, 5, 5, 0, 0);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(138, 5)});
    EXPECT_TRUE(engine.RepeatReq);  // the first open is repeated when unanswered

    backend.clearSent();
    answer(IOClass::InfoMessage(138, 5, 2500, "Piano"));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::ReadMessage(138, 5, 0, 1000)});
    EXPECT_EQ(status.Caption(), QStringLiteral("Receiving... 0005  Piano               "));
    EXPECT_TRUE(engine.RepeatReq);  // the first read is, as every later one
    EXPECT_TRUE(repeatTimer().isActive());

    const struct {
        int offset, length;
        QByteArray next;
    } steps[] = {
        {0, 1000, IOClass::ReadMessage(138, 5, 1000, 1000)},
        {1000, 1000, IOClass::ReadMessage(138, 5, 2000, 500)},
        {2000, 500, QByteArray()},
    };
    for (const auto& s : steps) {
        backend.clearSent();
        answer(slice(138, 5, object, s.offset, s.length));
        EXPECT_EQ(backend.sent(), s.next.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{s.next}) << s.offset;
    }
    EXPECT_EQ(status.Caption(), QStringLiteral("Receiving... 0005  Piano               --"));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[5].DATA, name20("Piano") + object);
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_FALSE(engine.RepeatReq);
    EXPECT_TRUE(closeTimer.isActive());
    EXPECT_FALSE(engine.Transfer_Failed);
}

TEST_F(ObjectTransferEngine, FirstReadAsksForAtMostOneChunk)
{
    const struct {
        int size, length;
    } cases[] = {{100, 100}, {999, 999}, {1000, 1000}, {1001, 1000}, {5000, 1000}};
    for (const auto& c : cases) {
        engine.REQUEST_ROM_BANK(164, 1, 9, 0, 0);
        backend.clearSent();
        answer(IOClass::InfoMessage(164, 1, c.size, "V"));
        EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::ReadMessage(164, 1, 0, c.length)}) << c.size;
        EXPECT_EQ(engine.Expected_Size, c.size);
        engine.STOP_RECEIVE();
    }
}

TEST_F(ObjectTransferEngine, RangeScanOpensEachNumberAndShowsProgress)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    lend();
    engine.REQUEST_ROM_BANK(155, 10, 12, 0, 0);
    EXPECT_EQ(bar.Maximum(), 2);
    for (int n = 10; n <= 12; ++n) {
        const QByteArray object = WholeImages::multi(n).mid(20);
        const int size = int(object.size());
        backend.clearSent();
        answer(IOClass::InfoMessage(155, n, size, "Multi"));
        EXPECT_EQ(bar.Value(), n - 10);
        EXPECT_TRUE(status.Caption().startsWith(QStringLiteral("Receiving... 00%1  Multi").arg(n)));
        answer(slice(155, n, object, 0, size));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[std::size_t(n)].DATA, name20("Multi") + object);
        if (n < 12) {
            EXPECT_EQ(backend.sent().last(), IOClass::OpenMessage(155, n + 1));
            EXPECT_TRUE(engine.RepeatReq);  // the next open is repeated if unanswered
        }
    }
    EXPECT_EQ(backend.sent().size(), 1);  // the last slice opens nothing
    EXPECT_EQ(engine.MES, QStringLiteral("Done"));
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_FALSE(engine.RepeatReq);
    EXPECT_TRUE(closeTimer.isActive());
}

TEST_F(ObjectTransferEngine, NameScanOpensEveryNumberAndReadsNothing)
{
    lend();
    engine.REQUEST_ROM_BANK_NAME(138, 1, 3, 0, 0);
    for (int n = 1; n <= 3; ++n) {
        // Every open waits for its answer with the repeat armed.
        EXPECT_TRUE(repeatTimer().isActive()) << n;
        answer(IOClass::InfoMessage(138, n, 5000, "Name"));
    }
    EXPECT_FALSE(repeatTimer().isActive());
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{IOClass::OpenMessage(138, 1), IOClass::OpenMessage(138, 2), IOClass::OpenMessage(138, 3)}));
    EXPECT_EQ(engine.oName[3], QStringLiteral("Name                "));
    EXPECT_EQ(engine.MES, QStringLiteral("Done"));
    EXPECT_TRUE(closeTimer.isActive());
    EXPECT_TRUE(status.Caption().startsWith(QStringLiteral("Receiving... 0002")));
}

// A song list is named from a name scan alone: each song takes the 20 name
// bytes, an empty one gets an image of its name; other kinds keep theirs.
TEST_F(ObjectTransferEngine, NameScanOfSongsRenamesTheStoredSongs)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    store.Song[2].DATA = name20("Old") + "notes";
    store.ProgramsToWrite()[2].DATA = name20("Kept");
    engine.REQUEST_ROM_BANK_NAME(112, 1, 2, 0, 0);
    answer(IOClass::InfoMessage(112, 1, 90, "Waltz"));
    answer(IOClass::InfoMessage(112, 2, 90, "Polka"));
    EXPECT_EQ(store.Song[1].DATA, name20("Waltz"));
    EXPECT_EQ(store.Song[2].DATA, name20("Polka") + "notes");
    engine.REQUEST_ROM_BANK_NAME(138, 2, 2, 0, 0);
    answer(IOClass::InfoMessage(138, 2, 90, "Other"));
    EXPECT_EQ(store.Program[2].DATA, name20("Kept"));
}

// Only "does not exist" clears the local copy; any other refusal keeps it and
// is kept for the caller to report, the status line saying why in words.
// Either way the scan goes on.
TEST_F(ObjectTransferEngine, RefusedNumbersAreSkippedAndOnlyAMissingObjectIsCleared)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const struct {
        int code;
        bool cleared;
        const char* caption;
    } cases[] = {
        {IOClass::NackObjectNotFound, true, "Checking... 0005"},
        {IOClass::NackObjectBeingEdited, false, "Checking... 0005  not read: being edited"},
        {IOClass::NackNoMemToProcess, false, "Checking... 0005  not read: memory full"},
        {-1, false, "Checking... 0005  not read: refused"},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[5].DATA = "kept";
        lend();
        engine.REQUEST_ROM_BANK(138, 1, 10, 0, 0);
        engine.set_OBJ_id(5);
        backend.clearSent();
        answer(c.code < 0 ? device_wire::Header + device_wire::hex("5a0300f7") : IOClass::RefuseMessage(c.code));

        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[5].DATA.isEmpty(), c.cleared) << c.code;
        EXPECT_EQ(status.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(bar.Value(), 4);
        EXPECT_EQ(engine.Kept_Refusals.isEmpty(), c.cleared);
        EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(138, 6)});
        EXPECT_TRUE(engine.RepeatReq);
        EXPECT_TRUE(repeatTimer().isActive());
        engine.STOP_RECEIVE();
    }

    // The last number's refusal ends the reception; outside one a refusal
    // changes nothing.
    engine.REQUEST_ROM_BANK(138, 1, 5, 0, 0);
    engine.set_OBJ_id(5);
    answer(IOClass::RefuseMessage(IOClass::NackObjectNotFound));
    EXPECT_EQ(engine.MES, QStringLiteral("Done"));
    EXPECT_FALSE(engine.RepeatReq);
    backend.clearSent();
    answer(IOClass::RefuseMessage(IOClass::NackObjectNotFound));
    EXPECT_TRUE(backend.sent().isEmpty());
}

// One object fetched on its own is fetched to act on: whatever the keyboard
// refuses, the editor's copy stays, the fetch ends, and the refusal is kept
// for the caller to tell in words; only a copy that is empty already meets
// "not found" as the answer that nothing is there.
TEST_F(ObjectTransferEngine, AOneObjectFetchThatIsRefusedKeepsTheCopy)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QByteArray held = name20("Factory Keys") + "data";
    const struct {
        const char* what;
        QByteArray copy;
        bool afterInfo;  // the read is refused, not the open
        int code;
        bool kept;
        bool hasNone;
        const char* told;
        const char* announced; // the name the keyboard gave what it could not send
    } cases[] = {
        {"not found", held, false, IOClass::NackObjectNotFound, true, true,
         "Program 999 could not be read from the keyboard (the keyboard has no such object); the editor's copy is "
         "kept as it was.", ""},
        {"being edited", held, false, IOClass::NackObjectBeingEdited, true, false,
         "Program 999 could not be read from the keyboard (it is being edited on the keyboard); the editor's copy is "
         "kept as it was.", ""},
        {"read refused", held, true, IOClass::NackNoMemToProcess, true, false,
         "Program 999 could not be read from the keyboard (the keyboard's memory is full); the editor's copy is kept "
         "as it was.", "Factory Keys"},
        // The name an earlier fetch was given is not this one's answer.
        {"being edited, after a fetch that named it", held, false, IOClass::NackObjectBeingEdited, true, false,
         "Program 999 could not be read from the keyboard (it is being edited on the keyboard); the editor's copy is "
         "kept as it was.", ""},
        {"not found, nothing held", QByteArray(), false, IOClass::NackObjectNotFound, false, false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[999].DATA = c.copy;
        lend();
        engine.REQUEST_ROM_ONE(138, 999, 999, 0, 0);
        if (c.afterInfo)
            answer(IOClass::InfoMessage(138, 999, 300, "Factory Keys"));
        backend.clearSent();
        answer(IOClass::RefuseMessage(c.code));

        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[999].DATA, c.copy);
        EXPECT_FALSE(engine.Receive_ON);
        EXPECT_TRUE(backend.sent().isEmpty()) << "nothing more is asked for";
        EXPECT_TRUE(closeTimer.isActive()) << "the caller is told the fetch ended";
        EXPECT_EQ(engine.Kept_Refusals.isEmpty(), !c.kept);
        EXPECT_EQ(engine.KeyboardHasNone(), c.hasNone);
        EXPECT_EQ(engine.NotReadText(), QString::fromLatin1(c.told));
        EXPECT_EQ(engine.NotReadName(), QString::fromLatin1(c.announced));
        closeTimer.stop();
    }
}

TEST_F(ObjectTransferEngine, UnansweredOpenIsRepeatedAfterASecond)
{
    engine.REQUEST_ROM_BANK(138, 1, 10, 0, 0);
    answer(IOClass::RefuseMessage(IOClass::NackObjectNotFound));  // opens 2, repeat armed
    EXPECT_EQ(repeatTimer().interval(), 1000);
    EXPECT_TRUE(repeatTimer().isSingleShot());
    backend.clearSent();

    // The timer itself re-sends (no bound on how soon, only that it does).
    EXPECT_TRUE(waitFor([&] { return !backend.sent().isEmpty(); }));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(138, 2)});
    EXPECT_TRUE(engine.RepeatReq);  // and arms itself again

    // An answer disarms it (the info's read arms it anew); a message the
    // engine does not know does not.
    answer(device_wire::Header + device_wire::hex("5a0000f7"));
    EXPECT_TRUE(engine.RepeatReq);
    answer(IOClass::InfoMessage(138, 2, 10, "x"));
    EXPECT_EQ(backend.sent().last(), IOClass::ReadMessage(138, 2, 0, 10));
    EXPECT_TRUE(engine.RepeatReq);
    answer(IOClass::AcknowledgeMessage(138, 2, 0, 10));
    EXPECT_FALSE(engine.RepeatReq);
    EXPECT_FALSE(repeatTimer().isActive());
    backend.clearSent();
    ClockWin::instance().TimerRR_Action();  // a timer that fires while nothing is armed sends nothing
    EXPECT_TRUE(backend.sent().isEmpty());

    // A cancel set beforehand drops the next arming.
    engine.RepeatReqCancel = true;
    engine.RepeatReqest();
    EXPECT_FALSE(engine.RepeatReq);
    EXPECT_FALSE(engine.RepeatReqCancel);
    EXPECT_FALSE(repeatTimer().isActive());
}

TEST_F(ObjectTransferEngine, RepeatAfterAStalledReadStartsTheObjectOver)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QByteArray object = WholeImages::chainData(1500, 3);
    engine.REQUEST_ROM_BANK(156, 3, 3, 0, 0);
    answer(IOClass::InfoMessage(156, 3, 1500, "Chain"));
    answer(slice(156, 3, object, 0, 1000));  // asks for 1000.., repeat armed
    backend.clearSent();
    ClockWin::instance().TimerRR_Action();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(156, 3)});
    answer(IOClass::InfoMessage(156, 3, 1500, "Chain"));
    EXPECT_TRUE(engine.RecBlock.isEmpty());
    answer(slice(156, 3, object, 0, 1000));
    answer(slice(156, 3, object, 1000, 500));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->FXXChain[3].DATA, name20("Chain") + object);
}

TEST_F(ObjectTransferEngine, BadSlicesAreDroppedAndAskedForAgain)
{
    const QByteArray object = WholeImages::programData(1500, 5);
    QByteArray badSum = slice(138, 5, object, 0, 1000);
    badSum[badSum.size() - 3] = char((badSum[badSum.size() - 3] + 1) & 0x7F);
    QByteArray corrupted = slice(138, 5, object, 0, 1000);
    corrupted[40] = char(corrupted[40] ^ 0x01);
    // A slice for another object or offset answers no read of this one (a
    // late answer, say): it is ignored and the read stays waited on, under
    // the repeat. A slice for the read sent but bad is asked for again.
    const struct {
        const char* what;
        QByteArray message;
        bool askedAgain;
    } cases[] = {
        {"checksum", badSum, true},
        {"corrupted byte", corrupted, true},
        {"length", slice(138, 5, object, 0, 999), true},
        {"type", slice(155, 5, object, 0, 1000), false},
        {"number", slice(138, 6, object, 0, 1000), false},
        {"offset", slice(138, 5, object, 1000, 500), false},
    };
    for (const auto& c : cases) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        engine.REQUEST_ROM_ONE(138, 5, 5, 0, 0);
        answer(IOClass::InfoMessage(138, 5, 1500, "P"));
        backend.clearSent();
        answer(c.message);
        EXPECT_TRUE(engine.RecBlock.isEmpty()) << c.what;
        EXPECT_EQ(backend.sent(), c.askedAgain ? QList<QByteArray>{IOClass::ReadMessage(138, 5, 0, 1000)}
                                               : QList<QByteArray>{})
            << c.what;
        EXPECT_TRUE(engine.RepeatReq) << c.what;
        EXPECT_TRUE(repeatTimer().isActive()) << c.what;
        // The good slice that follows is taken as if nothing had happened.
        answer(slice(138, 5, object, 0, 1000));
        answer(slice(138, 5, object, 1000, 500));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[5].DATA, name20("P") + object) << c.what;
        EXPECT_FALSE(engine.Transfer_Failed);
    }
}

TEST_F(ObjectTransferEngine, ASliceThatStaysBadIsReportedAndNothingIsFiled)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[2].DATA = "old";
    const QByteArray object = pattern(300);
    QByteArray bad = slice(138, 2, object, 0, 300);
    bad[30] = char(bad[30] ^ 0x02);
    lend();
    engine.REQUEST_ROM_BANK(138, 2, 3, 0, 0);
    answer(IOClass::InfoMessage(138, 2, 300, "P"));
    for (int i = 0; i < IOClass::MaxSliceRetries; ++i)
        answer(bad);
    EXPECT_TRUE(engine.Failed_IDs.isEmpty());
    backend.clearSent();
    answer(bad);
    EXPECT_EQ(engine.Failed_IDs, QList<int>{2});
    EXPECT_TRUE(engine.Transfer_Failed);
    EXPECT_EQ(status.Caption(), QStringLiteral("Bad data: 0002"));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[2].DATA, QByteArray("old"));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(138, 3)});  // the scan goes on

    // The end of the scan tells both, in words, in the order asked for.
    answer(IOClass::RefuseMessage(IOClass::NackObjectBeingEdited));
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_EQ(engine.NotReadText(),
              QStringLiteral("2 objects could not be read from the keyboard; the editor's copies are kept as they "
                             "were:\nProgram 2 (its data arrived damaged)\nProgram 3 (it is being edited on the "
                             "keyboard)"));
}

TEST_F(ObjectTransferEngine, CollectionHoldsOnlyTheCurrentObject)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QByteArray big = pattern(1500, 1);
    const QByteArray small = pattern(60, 2);
    engine.REQUEST_ROM_BANK(163, 1, 2, 0, 0);
    answer(IOClass::InfoMessage(163, 1, 1500, "Big"));
    answer(slice(163, 1, big, 0, 1000));  // half of it, then the keyboard moves on
    engine.STOP_RECEIVE();
    engine.REQUEST_ROM_BANK(163, 2, 2, 0, 0);
    answer(IOClass::InfoMessage(163, 2, 60, "Small"));
    answer(slice(163, 2, small, 0, 60));
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Patt_Shift[2].DATA, name20("Small") + small);

    // A slice after the reception has ended is not added to anything.
    backend.clearSent();
    answer(slice(163, 2, small, 0, 60));
    EXPECT_TRUE(backend.sent().isEmpty());
    // A number beyond the store's entries is read but has nowhere to go.
    engine.REQUEST_ROM_ONE(163, 9000, 9000, 0, 0);
    answer(IOClass::InfoMessage(163, 9000, 10, "Far"));
    answer(slice(163, 9000, pattern(10), 0, 10));
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_EQ(IOClass::StoredEntry(163, 9000), nullptr);
}

TEST_F(ObjectTransferEngine, InfoAfterADeleteFetchesOnlyTheDeletedObjectOnce)
{
    const int before = M_BAR_PN::Requests;
    engine.DELETE_OBJECT(138, 7);
    EXPECT_EQ(engine.Action_Type, IOClass::ActionDelete);
    answer(IOClass::InfoMessage(138, 8, 100, "Other"));
    EXPECT_EQ(M_BAR_PN::Requests, before);
    EXPECT_EQ(engine.Action_Type, IOClass::ActionDelete);

    answer(IOClass::InfoMessage(138, 7, 100, "Factory"));
    EXPECT_EQ(M_BAR_PN::Requests, before + 1);
    EXPECT_EQ(M_BAR_PN::Last.code, 506);
    EXPECT_EQ(M_BAR_PN::Last.second, -1);
    EXPECT_EQ(M_BAR_PN::Last.number, 7);
    EXPECT_NE(engine.Action_Type, IOClass::ActionDelete);

    answer(IOClass::InfoMessage(138, 7, 100, "Factory"));
    EXPECT_EQ(M_BAR_PN::Requests, before + 1);

    engine.DELETE_OBJECT(168, 3);  // arpeggiator presets use their own step
    answer(IOClass::InfoMessage(168, 3, 100, "Arp"));
    EXPECT_EQ(M_BAR_PN::Last.code, 5045);
}

// The keyboard's answer to a delete decides the local copy: the info of the
// number empties it before what the number holds now is fetched, "not found"
// empties it, any other refusal keeps it.
TEST_F(ObjectTransferEngine, TheKeyboardsAnswerToADeleteDecidesTheLocalCopy)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    StoredObject& song = Declaration_Module::NQ4OBJ->Song[4];
    const struct {
        const char* what;
        QByteArray answer;
        bool emptied;
    } cases[] = {
        {"info", IOClass::InfoMessage(112, 4, 100, "Factory"), true},
        {"not found", IOClass::RefuseMessage(IOClass::NackObjectNotFound), true},
        {"being edited", IOClass::RefuseMessage(IOClass::NackObjectBeingEdited), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        song.DATA = name20("Kept") + "notes";
        engine.DELETE_OBJECT(112, 4);
        answer(c.answer);
        EXPECT_EQ(song.IsEmpty(), c.emptied);
        EXPECT_TRUE(engine.DeletesOwed.isEmpty());
        EXPECT_NE(engine.Action_Type, IOClass::ActionDelete);
    }
}

TEST_F(ObjectTransferEngine, IdleOpensSendNothingButTheTestOpenDoes)
{
    EXPECT_EQ(engine.Open_Object(138, 1), QString());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine.Open_Object_Test(138, 1025), QStringLiteral("F0  7D  0A  02  00  5A  20  00  0A  01  01  08  F7  "));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{IOClass::OpenMessage(138, 1025)});
}

// A hand-made open carries only what its two 7-bit groups hold: a field past
// 16383 would name another object, a negative one would put bytes of 80 hex
// and above inside the message.
TEST_F(ObjectTransferEngine, TheTestOpenSendsOnlyFieldsOfOneTo16383)
{
    const struct {
        int type, number;
    } refused[] = {{0, 1}, {138, 0}, {16384, 1}, {138, 16384}, {-1, 5}, {138, -1}, {138 + 16384, 1030}};
    for (const auto& c : refused) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.number);
        EXPECT_EQ(engine.Open_Object_Test(c.type, c.number), QString());
    }
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine.Open_Object_Test(16383, 1), QStringLiteral("F0  7D  0A  02  00  5A  20  00  7F  7F  01  00  F7  "));
}

// A late info after a reception has ended is still answered with a read, but
// nothing is left repeating: with no reception the repeat could only ask the
// user about an object nobody waits for.
// Nothing is open any more: a late info asks for no slice of it.
TEST_F(ObjectTransferEngine, AnInfoAfterTheReceptionEndedStartsNoRead)
{
    engine.REQUEST_ROM_ONE(138, 5, 5, 0, 0);
    engine.STOP_RECEIVE();
    backend.clearSent();
    answer(IOClass::InfoMessage(138, 5, 100, "Late"));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine.Expected_Size, 0);
    EXPECT_FALSE(engine.RepeatReq);
    EXPECT_FALSE(repeatTimer().isActive());
}

TEST_F(ObjectTransferEngine, ReceivedNamesKeepOnlyPrintableBytes)
{
    QByteArray info = IOClass::InfoMessage(138, 4, 10, "");
    const QByteArray raw = device_wire::bytes({0x41, 0x13, 0x14, 0x1F, 0x80, 0x42});
    info.replace(16, raw.size(), raw);
    engine.REQUEST_ROM_BANK_NAME(138, 4, 9, 0, 0);
    answer(info);
    EXPECT_EQ(engine.oName[4], QString::fromLatin1("A \x14\x1f B") + QString(14, ' '));

    // A number beyond the names is handled without keeping its name.
    engine.REQUEST_ROM_BANK_NAME(138, 12000, 12000, 0, 0);
    answer(IOClass::InfoMessage(138, 12000, 10, "Far"));
    EXPECT_FALSE(engine.Receive_ON);
    EXPECT_EQ(engine.NameOf(12000), QString());
}

// A slice may unpack to more bytes than the object: an algorithm keeps them
// all (its record is what the keyboard sent), any other kind its own size.
TEST_F(ObjectTransferEngine, AlgorithmsKeepEveryReceivedByteOtherKindsTheirSize)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const QByteArray received = WholeImages::algorithm(12);
    for (const int type : {149, 112}) {
        engine.REQUEST_ROM_ONE(type, 7, 7, 0, 0);
        answer(IOClass::InfoMessage(type, 7, 20, "Held"));
        QByteArray data = IOClass::DataMessage(received, 0, type, 7);
        data[15] = 20;  // the slice's length field: the 20 bytes asked for
        answer(data);
        EXPECT_FALSE(engine.Receive_ON) << type;
    }
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Alg[7].DATA, received);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Song[7].DATA, name20("Held") + received.left(20));
}

// An object whole on the wire yet not laid out as its kind is (a program
// counting a layer it does not hold, a multi a zone, a chain a box, an
// algorithm whose first connection runs past 10) is not filed: the copy the
// editor holds stays, its status line names it by its number, the reception
// goes on with the next number and names it at its end, in the words of any
// object a reception could not read.
TEST_F(ObjectTransferEngine, AnObjectNotLaidOutWholeKeepsTheEditorsCopyAndIsNamedAtTheEnd)
{
    const auto withByte = [](QByteArray data, int at, int value) {
        data[at] = char(value);
        return data;
    };
    const struct {
        const char* kind;
        int type;
        QByteArray whole;    // a whole object's data, without its name
        QByteArray notWhole; // the same, its count or code one past what it holds
        bool named;          // the image carries the 20-byte name field
    } cases[] = {
        {"Program", 138, WholeImages::programData(700, 1), withByte(WholeImages::programData(700, 2), 40, 2), true},
        {"Multi", 155, WholeImages::multi(1).mid(20), withByte(WholeImages::multi(2).mid(20), 29, 2), true},
        {"FX Chain", 156, WholeImages::chainData(400, 1), withByte(WholeImages::chainData(400, 2), 351, 2), true},
        {"Algorithm", 149, WholeImages::algorithm(1), withByte(WholeImages::algorithm(2), 5, 200), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        const QByteArray kept = c.named ? name20("Mine") + c.whole : c.whole;
        Declaration_Module::NQ4OBJ->EntryToWrite(c.type, 20)->DATA = kept;
        lend();
        engine.REQUEST_ROM_BANK(c.type, 20, 21, 0, 0);
        for (const auto& [number, data] : {std::pair{20, c.notWhole}, std::pair{21, c.whole}}) {
            answer(IOClass::InfoMessage(c.type, number, int(data.size()), "Sent"));
            answer(slice(c.type, number, data, 0, int(data.size())));
            // The status line names the object left out by its number until
            // the next one's info comes.
            if (number == 20)
                EXPECT_EQ(status.Caption(), QStringLiteral("Not whole: 0020"));
        }
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(c.type, 20)->DATA, kept);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(c.type, 21)->DATA, c.named ? name20("Sent") + c.whole : c.whole);
        EXPECT_FALSE(engine.Receive_ON);
        EXPECT_EQ(engine.NotReadText(), QStringLiteral("%1 20 could not be read from the keyboard (its data is not "
                                                       "laid out whole); the editor's copy is kept as it was.")
                                            .arg(QLatin1String(c.kind)));
    }
}

// A program or multi received alone repaints its grid at once; a bank scan
// repaints nothing per object.
TEST_F(ObjectTransferEngine, GridsFollowWhatIsFiled)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    int programRepaints = 0, multiRepaints = 0;
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [&] { ++programRepaints; });
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintMultiGrid, [&] { ++multiRepaints; });
    const auto receiveOne = [&](int type, int number, bool bank) {
        if (bank)
            engine.REQUEST_ROM_BANK(type, number, number + 1, 0, 0);
        else
            engine.REQUEST_ROM_ONE(type, number, number, 0, 0);
        const QByteArray object = type == 138 ? WholeImages::programData(700, number)
                                  : type == 155 ? WholeImages::multi(number).mid(20)
                                  : type == 156 ? WholeImages::chainData(400, number)
                                                : pattern(8);
        const int size = int(object.size());
        answer(IOClass::InfoMessage(type, number, size, "X"));
        answer(slice(type, number, object, 0, size));
        engine.STOP_RECEIVE();
    };
    receiveOne(138, 3, false);
    EXPECT_EQ(programRepaints, 1);
    receiveOne(138, 4, true);
    EXPECT_EQ(programRepaints, 1) << "no repaint per object of a bank scan";
    receiveOne(155, 2, false);
    EXPECT_EQ(multiRepaints, 1);
    receiveOne(156, 9, false);
    receiveOne(112, 9, false);
    EXPECT_EQ(programRepaints, 1);
    EXPECT_EQ(multiRepaints, 1);

    KMAINView::Slot.remove(this);
}

// A range given up while it runs names what it did not reach: several
// numbers of a kind in the plural, the last one alone in the singular.
TEST_F(ObjectTransferEngine, AReceptionGivenUpNamesTheNumbersItDidNotReachInTheirKindsWords)
{
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    const struct {
        int type, first, last;
        int received; // objects that came before the reception was given up
        const char* told;
    } cases[] = {
        {138, 1207, 2048, 0,
         "The reception was cancelled: Programs 1207 to 2048 were not read; the editor's copies are kept as they were."},
        {138, 2047, 2048, 0,
         "The reception was cancelled: Programs 2047 to 2048 were not read; the editor's copies are kept as they were."},
        {138, 2047, 2048, 1,
         "The reception was cancelled: Program 2048 was not read; the editor's copy is kept as it was."},
        {138, 2048, 2048, 0,
         "The reception was cancelled: Program 2048 was not read; the editor's copy is kept as it was."},
        {155, 1025, 1027, 1,
         "The reception was cancelled: Multis 1026 to 1027 were not read; the editor's copies are kept as they were."},
        {156, 1, 8, 0,
         "The reception was cancelled: FX Chains 1 to 8 were not read; the editor's copies are kept as they were."},
        {158, 3, 9, 2,
         "The reception was cancelled: Samples 5 to 9 were not read; the editor's copies are kept as they were."},
        {133, 7, 7, 0, "The reception was cancelled: Key Map 7 was not read; the editor's copy is kept as it was."},
        {1999, 1, 3, 0,
         "The reception was cancelled: Objects 1 to 3 were not read; the editor's copies are kept as they were."},
        // Past its last number the reception has ended: nothing is named.
        {138, 2048, 2048, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        lend();
        engine.REQUEST_ROM_BANK(c.type, c.first, c.last, 0, 0);
        // What came is laid out whole, so only the numbers not reached are named.
        for (int n = c.first; n < c.first + c.received; ++n) {
            const QByteArray object = WholeImages::data(c.type, 700, n);
            const int size = int(object.size());
            answer(IOClass::InfoMessage(c.type, n, size, "X"));
            answer(slice(c.type, n, object, 0, size));
        }
        EXPECT_EQ(engine.CancelledText().toStdString(), std::string(c.told));
        engine.STOP_RECEIVE();
    }
}

} // namespace
