// The multi write dialog's rules without a window: the user multi it
// proposes, the numbers its number field takes, and what "Write" hands on for
// each kind: the store for the edit multi, then on its answer the select and
// the read-back; the choice and the 20-byte name for an arrangement.
#include "device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_BAR_PN.h"
#include "files/NQ4LoadCont.h"
#include "library/SetProgCont.h"
#include "library/WriteDialogs.h"
#include "library/WriteSTP.h"
#include "device/Write_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "support/ScriptedSeams.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using device_wire::Header;
using device_wire::hex;
using device_wire::statusReply;

// A stored multi holding its name and a little data.
QByteArray multiImage(const QByteArray& name) { return name.leftJustified(20, '\0') + QByteArray(120, '\x01'); }

// The backend is a member, so each test starts with an empty record of sent messages and reads it
// without any set-up of its own.
class WriteSTPRules : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    void SetUp() override
    {
        Model_Module::SetRT9();
        // A failed assert here keeps the test body from running, so no test goes on without an
        // output.
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        Global_Module::Bank_USER_Mlt_end = 2048;
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    }
    void TearDown() override
    {
        // The module lets go of the backend first; the member itself is destroyed only after
        // TearDown has returned.
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::NQ4SET.reset();
        SetProgCont::SA.reset();
        NQ4LoadCont::SAX.reset();
        Global_Module::Bank_USER_Mlt_end = 0;
        Declaration_Module::CUR_SetNo = 0;
    }
    // Writes the multi into the editor's copy directly, so no message goes out and the backend's
    // record stays as it was.
    static void store(int number, const QByteArray& name)
    {
        Declaration_Module::NQ4OBJ->MultisToWrite()[std::size_t(number)].DATA = multiImage(name);
    }

    VirtualMidiBackend backend;
};

// Numbers are searched upwards from 1025, and the first one without a stored name wins. When none
// is free, 1025 is proposed again, so the dialog still opens on a valid number.
TEST_F(WriteSTPRules, TheFirstUserMultiWithoutANameIsProposed)
{
    const struct {
        const char* name;
        // Each case brings its own filling, run just before the question is asked.
        std::function<void()> fill;
        int proposed;
    } cases[] = {
        {"nothing stored", [] {}, 1025},
        {"1025 to 1029 used", [] { for (int n = 1025; n <= 1029; ++n) store(n, "Used"); }, 1030},
        {"a gap after 1025", [] { store(1025, "Used"); store(1027, "Used"); }, 1026},
        {"only 2048 free", [] { for (int n = 1025; n <= 2047; ++n) store(n, "Used"); }, 2048},
        {"all used", [] { for (int n = 1025; n <= 2048; ++n) store(n, "Used"); }, 1025},
        {"factory multis play no part", [] { for (int n = 1; n <= 1024; ++n) store(n, "Rom"); }, 1025},
    };
    for (const auto& c : cases) {
        // A new, empty store for each case, or the multis of earlier cases would still count as
        // used.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        c.fill();
        EXPECT_EQ(WriteSTP::Proposal(0, WriteSTP::StoreKind), c.proposed) << c.name;
    }
    // The search stops at the bank's end. With 1025 to 1500 used, the answer is 1025 and not the
    // empty but unusable 1501.
    Global_Module::Bank_USER_Mlt_end = 1500;
    Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    for (int n = 1025; n <= 1500; ++n)
        store(n, "Used");
    EXPECT_EQ(WriteSTP::Proposal(0, WriteSTP::StoreKind), 1025) << "a shorter bank, all used";
}

TEST_F(WriteSTPRules, ATypedNumberChoosesItsRowOnlyWithinTheUserMultis)
{
    // The row is the number less 1025, so 1100 gives 75. A leading blank and trailing letters are
    // passed over, but a minus sign is not: "-1100" chooses no row.
    const struct {
        const char* typed;
        int row;
    } cases[] = {
        {"1025", 0}, {"1100", 75}, {"2048", 1023}, {" 1100", 75}, {"1100x", 75},
        {"1024", -1}, {"2049", -1}, {"0", -1}, {"", -1}, {"abc", -1}, {"-1100", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteSTP::RowForTyped(QLatin1String(c.typed)), c.row) << '"' << c.typed << '"';
}

// The store goes out alone: the select and the read-back would make the
// stored multi the keyboard's edit multi and the editor's, so they wait for
// the keyboard's acceptance (Stored), or for the keyboard found holding the
// store once asked (Held, after whose fetch no second read-back is due).
TEST_F(WriteSTPRules, TheStoreGoesAloneAndTheSelectAndTheReadBackFollowItsAcceptance)
{
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    // The multi being edited before the store.
    Declaration_Module::CUR_SetNo = 1027;
    // The count runs on through the whole process, so the test compares against where it stood and
    // not against 0.
    const int fetches = M_BAR_PN::Requests;
    // The name has 21 characters; the store cuts it after 16, at "Concert Grand La".
    EXPECT_EQ(WriteSTP::Write_Action(WriteSTP::StoreKind, 1030, QStringLiteral("Concert Grand Layered")),
              WriteSTP::Outcome::StoreSent);
    // Type 11, number 1030 (8, 6), source 0, part 0, index 0, status 17, the
    // name's first 16 bytes and two zero bytes.
    EXPECT_EQ(backend.sent(),
              QList<QByteArray>{Header + hex("0b0806000000 11") + QByteArray("Concert Grand La") + hex("0000 f7")});
    // The store now waits for an answer. Until that comes, the number of the multi being edited
    // stays at 1027, as checked below.
    EXPECT_TRUE(Write_Module::LastStore.owed);
    EXPECT_EQ(M_BAR_PN::Requests, fetches) << "nothing is read back before the answer";
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1027);

    // Emptied so that the next check sees the select and nothing of the store before it.
    backend.clearSent();
    WriteSTP::Stored(1030);
    // The number is split into 7-bit parts: 8 * 128 + 6 = 1030.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + hex("110806f7")}) << "the select of 1030";
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 1030);
    // An assert, because Last describes this request only if one was really made.
    ASSERT_EQ(M_BAR_PN::Requests, fetches + 1) << "the stored multi is read back";
    EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeMulti);
    EXPECT_EQ(M_BAR_PN::Last.number, 1030);

    backend.clearSent();
    // Held shares the select with Stored but leaves out the read-back, so the count of requests
    // must not move. 08 07 is 8 * 128 + 7 = 1031.
    WriteSTP::Held(1031);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + hex("110807f7")});
    EXPECT_EQ(M_BAR_PN::Requests, fetches + 1) << "the settling fetch has read it already";

    backend.clearSent();
    WriteSTP::Write_Action(WriteSTP::StoreKind, 1031, QStringLiteral("Split"));
    ASSERT_FALSE(backend.sent().isEmpty());
    // Five letters and 13 zero bytes make 18, the same length as 16 letters and two zero bytes:
    // the name field has a fixed size.
    EXPECT_EQ(backend.sent().first(), Header + hex("0b0807000000 11") + QByteArray("Split") + QByteArray(13, '\0') + hex("f7"))
        << "a shorter name is filled with zero bytes";
    // LastStore is shared by the whole process and TearDown leaves it alone, so the owed store is
    // dropped here.
    Write_Module::LastStore = {};
}

TEST_F(WriteSTPRules, WritingOverAStoredMultiKeepsTheMultiBeingEdited)
{
    // The number already holds a multi of 140 bytes, the image that could wrongly be loaded over
    // the edited one.
    store(1030, "Older Split");
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    MultiClass& edited = *Program_Banks_Module::NQ4SET;
    // The edited multi is 400 bytes longer than a stored image and has other data in it, so a
    // replacement would show in its size as well as its content.
    edited.DATA = multiImage("Edited").append(QByteArray(400, '\x02'));
    // A QByteArray copy keeps its content when the other one is changed, so this remains the state
    // before the write.
    const QByteArray before = edited.DATA;
    ASSERT_EQ(WriteSTP::Write_Action(WriteSTP::StoreKind, 1030, QStringLiteral("Edited")),
              WriteSTP::Outcome::StoreSent);
    // The image that the store is about to replace is kept next to the pending store, taken before
    // any answer arrives.
    EXPECT_EQ(Write_Module::LastStore.before, multiImage("Older Split")) << "kept for settling";
    WriteSTP::Stored(1030);
    EXPECT_EQ(edited.DATA, before) << "the older stored copy does not replace it";
    // Accepting the store does not touch the editor's copy; the name stays "Older Split" until a
    // fetch brings the new image.
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[1030].DATA, multiImage("Older Split"))
        << "the stored copy changes only with the read-back";
    Write_Module::LastStore = {};
}

// The store's answer reaches the open dialog once, and only the answer to
// that store: another multi's, a program's of that number and a second
// answer are no answer to it.
TEST_F(WriteSTPRules, OnlyTheAnswerToTheStoreReachesTheDialogOnce)
{
    // The last value of a reply is its status: 0 for accepted, 8 here for a refusal. Told lists
    // the number and status pairs the dialog should get, and an empty list means the reply belongs
    // to something else.
    const struct {
        const char* name;
        QList<QByteArray> replies;
        QList<QPair<int, int>> told;
    } cases[] = {
        {"acknowledged", {statusReply(11, 1030, 0, 0, 0, 0)}, {{1030, 0}}},
        {"refused", {statusReply(11, 1030, 0, 0, 0, 8)}, {{1030, 8}}},
        {"refused twice", {statusReply(11, 1030, 0, 0, 0, 8), statusReply(11, 1030, 0, 0, 0, 8)}, {{1030, 8}}},
        {"acknowledged, then a refusal of the same number",
         {statusReply(11, 1030, 0, 0, 0, 0), statusReply(11, 1030, 0, 0, 0, 8)}, {{1030, 0}}},
        {"another multi refused", {statusReply(11, 1031, 0, 0, 0, 8)}, {}},
        {"a program of that number refused", {statusReply(2, 1030, 0, 0, 0, 8)}, {}},
    };
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    // Bytes left over from an earlier test could otherwise run into the first reply.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPair<int, int>> told;
        // Only the address of this variable matters: it is the key under which the hook is
        // installed and later removed.
        const int owner = 0;
        // Takes the place of an open dialog and notes what it is told, in order.
        WriteSTPView::Slot.install(&owner, {[&told](int number, int status) { told.append({number, status}); }});
        // Collects message boxes, so the test can show that none appears while a dialog is there
        // to report the answer.
        ScriptedDialogs dialogs;
        // A new store for each case, since the first matching answer settles the one before. That
        // is why a second refusal, or a refusal after an acceptance, is not passed on.
        WriteSTP::Write_Action(WriteSTP::StoreKind, 1030, QStringLiteral("Split"));
        for (const QByteArray& reply : c.replies)
            NQ4_MIDI_Declarations_Module::FIFO->Receive(reply);
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "the dialog tells the user";
        // The hook writes to a list local to this turn of the loop, so it is removed before that
        // list goes away.
        WriteSTPView::Slot.remove(&owner);
    }
    Write_Module::LastStore = {};
}

// An arrangement keeps 20 bytes of name where the keyboard's store takes 16: "Concert Grand
// Layered Pads" becomes "Concert Grand Layere".
TEST_F(WriteSTPRules, AnArrangementTakesTheNumberAndTheTwentyByteName)
{
    const struct {
        const char* name;
        int kind;
        // A pointer to the owner's shared pointer, so one loop body can fill, check and empty
        // either host.
        std::shared_ptr<SetupArrangeClass>* holder;
        const char* typed;
        QByteArray stored;
    } cases[] = {
        {"arrangement window, long name", WriteSTP::ArrangementKind, &SetProgCont::SA, "Concert Grand Layered Pads",
         QByteArray("Concert Grand Layere")},
        {"loader, short name", WriteSTP::LoaderKind, &NQ4LoadCont::SAX, "Split",
         QByteArray("Split").leftJustified(20, '\0')},
        {"loader, empty name", WriteSTP::LoaderKind, &NQ4LoadCont::SAX, "", QByteArray(20, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *c.holder = std::make_shared<SetupArrangeClass>();
        // This reference is good only as long as the holder keeps the arrangement; the reset at
        // the end of the turn ends it.
        SetupArrangeClass& arrangement = **c.holder;
        // The old name and the number 1200 differ from what is written, so values left unchanged
        // would be noticed.
        arrangement.ObjSet.DATA = multiImage("Loaded");
        arrangement.SetNo = 1200;
        ASSERT_EQ(WriteSTP::Write_Action(c.kind, 1300, QLatin1String(c.typed)), WriteSTP::Outcome::Done);
        EXPECT_TRUE(arrangement.WriteON);
        EXPECT_EQ(arrangement.SetNo, 1300);
        // Just the first 20 bytes are replaced. The 120 data bytes behind the name must come
        // through unchanged, also for an empty name.
        EXPECT_EQ(arrangement.ObjSet.DATA, c.stored + QByteArray(120, '\x01'));
        c.holder->reset();
    }
    EXPECT_TRUE(backend.sent().isEmpty()) << "an arrangement's write sends nothing itself";

    // Both holders are empty by now. A valid number still gives Done, whereas a number outside the
    // user multis gives Nothing.
    EXPECT_EQ(WriteSTP::Write_Action(WriteSTP::ArrangementKind, 1300, QStringLiteral("None")), WriteSTP::Outcome::Done)
        << "without an arrangement the dialog still closes";
}

TEST_F(WriteSTPRules, ANumberOutsideTheUserMultisWritesNothing)
{
    // An arrangement is present, so the refusals below are due to the number and not to a missing
    // place to record it.
    SetProgCont::SA = std::make_shared<SetupArrangeClass>();
    SetProgCont::SA->SetNo = 1200;
    // 1024 and 2049 are the neighbours of the user range, and 0 is no multi number at all.
    for (const int number : {0, 1024, 2049}) {
        EXPECT_EQ(WriteSTP::Write_Action(WriteSTP::StoreKind, number, QStringLiteral("Split")),
                  WriteSTP::Outcome::Nothing)
            << number;
        EXPECT_EQ(WriteSTP::Write_Action(WriteSTP::ArrangementKind, number, QStringLiteral("Split")),
                  WriteSTP::Outcome::Nothing)
            << number;
    }
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(SetProgCont::SA->WriteON);
    EXPECT_EQ(SetProgCont::SA->SetNo, 1200);
}

} // namespace
