// The roads that store many objects at once: what their plan holds (exactly
// what the send queues, and nothing changed by drawing it up), what the
// keyboard is found to hold under the planned numbers, and the words of the
// question before and of the end.
#include "QueueInspection.h"

#include "app/Declaration_Module_Objects.h"
#include "device/BulkStore.h"
#include "device/M_BAR_PN.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "device/Write_Module_Queues.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/StoreChecks.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

namespace {

using BulkStore::Holds;
using BulkStore::Occupant;
using BulkStore::Target;
using device_wire::nameField;

// A target is told apart by type and number together, so these go wherever a test builds a target
// or marks a number read.
constexpr int ProgramType = 138, MultiType = 155, ChainType = 156, AlgType = 149;

// Gives a test its own virtual MIDI backend and its own empty set of keyboard objects, both
// reached by the tested code through shared module pointers. The destructor therefore has to undo
// what the constructor put in place.
class BulkStores : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    BulkStores()
    {
        Model_Module::SetRT9();
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow. A failed open is reported and the test body still runs.
        EXPECT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        // Made anew for each test, so contents and read marks set by one test cannot decide what
        // another finds.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        ObjectModule::Chunk_Size_OUT = 1024;
        // A queue's run returns at once, what it held kept for a look.
        installProgressStandIn(this, [this](SpoolClass& queue, int) { queued = queue_inspection::objects(queue); });
    }
    // This body runs before the members are destroyed, so the backend and the queue record still
    // exist while the shared pointers to them are taken away.
    ~BulkStores() override
    {
        removeProgressStandIn(this);
        M_BAR_PNView::Slot.remove(this);
        // The send queue is shared by the whole program, and a test may have put its own there;
        // dropping it lets the next test start without one.
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        MIDI_Module::setBackend(nullptr);
    }
    // The editor's own copy of what the keyboard holds, not the device itself. It may be used only
    // between constructor and destructor, as the pointer is null afterwards.
    static NQ4Class& keyboard() { return *Declaration_Module::NQ4OBJ; }

    VirtualMidiBackend backend;
    // Assigned, not appended to, whenever a queue runs, so it shows the last run only and stays
    // empty until there was one.
    std::vector<queue_inspection::Queued> queued;
};

// Cuts a plan down to type and number in plan order, the form in which a queue's content is
// recorded, so the two compare directly. Names and images are dropped and need checks of their
// own.
std::vector<queue_inspection::Queued> targets(const std::vector<Target>& plan)
{
    std::vector<queue_inspection::Queued> list;
    for (const Target& target : plan)
        list.push_back({target.type, target.number});
    return list;
}

// Drawing up the plan of a send of a file's user objects queues, sends and
// stores nothing, and leaves the queue in place; the plan names what the
// send then queues, in its order.
TEST_F(BulkStores, APlanIsWhatTheSendQueuesAndChangesNothing)
{
    NQ4Class file;
    // Multi 1100 is expected ahead of Program 1030 although its number is higher: the order goes
    // by kind first, then by number.
    file.MultisToWrite()[1100].DATA = nameField("Two Zones") + QByteArray(400, 'm');
    file.ProgramsToWrite()[1030].DATA = nameField("Split Piano") + QByteArray(700, 'p');
    file.ProgramsToWrite()[1031].DATA = nameField("Bright") + QByteArray(700, 'q');
    file.ProgramsToWrite()[1032].DATA = nameField("Factory") + QByteArray(700, 'f');
    file.ProgramsToWrite()[1032].ROM = true;
    // An algorithm here is bare data without a name field, and it still has to appear in the plan.
    file.Alg[2000].DATA = QByteArray(24, 'a');
    // The same number as one of the file's programs but another name and length, so a plan that
    // stored into the keyboard's objects would show.
    keyboard().ProgramsToWrite()[1030].DATA = nameField("Kept") + QByteArray(300, 'k');
    // Kept in a second pointer so that the check below can tell this very queue from a new one
    // that is merely empty too.
    const auto inPlace = std::make_shared<SpoolClass>();
    Write_Module::SendSpool = inPlace;

    // The plan is drawn up by running the real spooling function, which is what ties it to the
    // later send.
    const std::vector<Target> plan = BulkStore::Plan([&file] { Write_Module::Spool_USER_ALL(file); });
    // Program 1032 is absent because its ROM flag is set; the other four objects of the file are
    // all here.
    EXPECT_EQ(targets(plan), (std::vector<queue_inspection::Queued>{
                                 {MultiType, 1100}, {ProgramType, 1030}, {ProgramType, 1031}, {AlgType, 2000}}));
    // Index 1 is Program 1030, since the multi comes first.
    EXPECT_EQ(plan[1].name, "Split Piano");
    EXPECT_EQ(plan[1].image, file.Program[1030].DATA);
    EXPECT_EQ(Write_Module::SendSpool, inPlace);
    EXPECT_EQ(inPlace->Count(), 0);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(keyboard().Program[1030].DisplayName(), QStringLiteral("Kept"));
    EXPECT_TRUE(keyboard().Program[1031].DATA.isEmpty());

    Write_Module::Spool_USER_ALL(file);
    EXPECT_EQ(queued, targets(plan));
}

// What is known under each number: where the numbers are few the keyboard
// is asked about every one, read or not, a silent one not ending the asking;
// where they are many, only those the editor never read, while they are few;
// otherwise none.
TEST_F(BulkStores, TheKeyboardIsAskedAboutFewNumbersReadOrNot)
{
    // Serves as the image of each planned target and as the copy listed under 1025, so 1025 counts
    // as the same object, while 1026 holds a different one.
    const QByteArray sent = nameField("Sent") + QByteArray(300, 's');
    keyboard().ProgramsToWrite()[1025].DATA = sent;
    keyboard().ProgramsToWrite()[1026].DATA = nameField("Old Two") + QByteArray(300, 'o');
    for (const int number : {1025, 1026, 1027})
        keyboard().MarkRead(ProgramType, number);
    // Both ends are included: 1025 to 1030 makes six targets.
    const auto plan = [&sent](int first, int last) {
        std::vector<Target> targets;
        for (int number = first; number <= last; ++number)
            targets.push_back({ProgramType, number, "Sent", sent});
        return targets;
    };
    const auto holds = [](const std::vector<Occupant>& occupants) {
        std::vector<Holds> list;
        for (const Occupant& occupant : occupants)
            list.push_back(occupant.holds);
        return list;
    };
    // The counter runs on across calls, so the checks compare it with a value taken beforehand and
    // not with a fixed number.
    const int requests = M_BAR_PN::Requests;

    // No keyboard answers: each number is asked all the same and stays
    // unanswered, the numbers the editor read among them; none is taken for
    // what the editor lists there.
    const BulkStore::Findings silent = BulkStore::Occupants(plan(1025, 1030));
    EXPECT_EQ(holds(silent.occupants), std::vector<Holds>(6, Holds::NoAnswer));
    EXPECT_EQ(M_BAR_PN::Requests, requests + 6);
    EXPECT_FALSE(silent.stopped);
    EXPECT_EQ(silent.asked, 6);

    // A keyboard that holds nothing there says so of each, the numbers read
    // too; the copies stay, no longer taken for the keyboard's.
    installEmptyNumberStandIn(this);
    EXPECT_EQ(holds(BulkStore::Occupants(plan(1025, 1028)).occupants),
              (std::vector<Holds>{Holds::Nothing, Holds::Nothing, Holds::Nothing, Holds::Nothing}));
    // Four more on top of the six silent ones.
    EXPECT_EQ(M_BAR_PN::Requests, requests + 10);
    EXPECT_EQ(keyboard().Program[1026].DisplayName(), QStringLiteral("Old Two"));
    EXPECT_EQ(keyboard().Program[1025].DATA, sent);
    // The marks of 1025 and 1026 go because the keyboard's answer contradicts the copies listed
    // there. 1027 keeps its mark: the editor listed nothing, and the keyboard agreed.
    EXPECT_FALSE(keyboard().Read(ProgramType, 1025));
    EXPECT_FALSE(keyboard().Read(ProgramType, 1026));
    EXPECT_TRUE(keyboard().Read(ProgramType, 1027));

    // One number more than are asked: only those never read are, as few.
    for (const int number : {1025, 1026})
        keyboard().MarkRead(ProgramType, number);
    int before = M_BAR_PN::Requests;
    // Both ends count, so this plan has AskedAtMost + 1 numbers. Three of them (1025 to 1027) are
    // read, which leaves AskedAtMost - 2 to ask about.
    const std::vector<Occupant> many = BulkStore::Occupants(plan(1025, 1025 + BulkStore::AskedAtMost)).occupants;
    EXPECT_EQ(M_BAR_PN::Requests, before + BulkStore::AskedAtMost - 2);
    // The first three are judged from the editor's list alone: same image, other image, read but
    // empty. 1028 was never read, so its result is the keyboard's answer.
    EXPECT_EQ(holds({many.begin(), many.begin() + 4}),
              (std::vector<Holds>{Holds::ListedSame, Holds::Listed, Holds::ListedNothing, Holds::Nothing}));
    EXPECT_EQ(many.back().holds, Holds::Nothing);

    // And with one more never read, none is.
    before = M_BAR_PN::Requests;
    // AskedAtMost + 4 numbers less the three read leave AskedAtMost + 1 never read, one over the
    // limit, so the keyboard is not asked at all.
    const std::vector<Occupant> more = BulkStore::Occupants(plan(1025, 1028 + BulkStore::AskedAtMost)).occupants;
    EXPECT_EQ(M_BAR_PN::Requests, before);
    EXPECT_EQ(holds({more.begin(), more.begin() + 4}),
              (std::vector<Holds>{Holds::ListedSame, Holds::Listed, Holds::ListedNothing, Holds::NotAsked}));
    EXPECT_EQ(more.back().holds, Holds::NotAsked);
}

// Needs no fixture: the texts are made from plans and occupants built by hand, paired by position.
TEST(BulkStoreWords, TheQuestionSaysWhatIsStoredAndOnlyWhatIsKnownOfWhatItReplaces)
{
    const auto programs = [](int first, int last) {
        std::vector<Target> plan;
        for (int number = first; number <= last; ++number)
            plan.push_back({ProgramType, number, {}, {}});
        return plan;
    };
    // Takes the list by value and changes one entry of the copy, so the same base list can serve
    // several cases.
    const auto occupied = [](std::vector<Occupant> occupants, std::size_t at, Holds holds, const char* name = "") {
        occupants[at] = {holds, QString::fromLatin1(name)};
        return occupants;
    };
    // Default occupants count as holding nothing, which is why the question can say that nothing
    // is replaced.
    const std::vector<Occupant> none(3);
    // Eight, to show that objects the keyboard named are listed in full, where the lists of silent
    // or merely listed numbers stop after five and count the rest.
    std::vector<Occupant> othersMany(8, {Holds::Other, QStringLiteral("Kbd")});
    std::vector<Occupant> listedMany(7, {Holds::Listed, QStringLiteral("Old")});
    // Index 4 is Algorithm 2000, the one given an occupant below. The two programs are written as
    // "1030, 1031", while the three algorithms in a row become "2000 to 2002".
    std::vector<Target> kinds{{MultiType, 1100, {}, {}},  {ProgramType, 1030, {}, {}}, {ProgramType, 1031, {}, {}},
                              {ChainType, 7000, {}, {}},  {AlgType, 2000, {}, {}},     {AlgType, 2001, {}, {}},
                              {AlgType, 2002, {}, {}}};
    // Five runs: 1, 3, 5, 7 and 9 to 11. Four are shown, and "3 more" counts the numbers left
    // over, not the runs.
    std::vector<Target> scattered;
    for (const int number : {1, 3, 5, 7, 9, 10, 11})
        scattered.push_back({ChainType, number, {}, {}});
    const struct {
        const char* name;
        std::vector<Target> plan;
        std::vector<Occupant> occupants;
        QString asked;
    } cases[] = {
        {"the keyboard holds nothing there", programs(1025, 1027), none,
         "This stores in the keyboard 3 Programs (1025 to 1027).\n"
         "Nothing the keyboard holds is replaced.\n"
         "Store them?"},
        {"the keyboard holds another object", programs(1025, 1027), occupied(none, 0, Holds::Other, "Kbd Piano"),
         "This stores in the keyboard 3 Programs (1025 to 1027).\n"
         "Under 1 of these numbers the keyboard holds another object, which it replaces: Program 1025 "
         "\"Kbd Piano\".\n"
         "Store them?"},
        {"every object the keyboard named is named", programs(1025, 1032), othersMany,
         "This stores in the keyboard 8 Programs (1025 to 1032).\n"
         "Under 8 of these numbers the keyboard holds other objects, which it replaces: "
         "Program 1025 \"Kbd\", Program 1026 \"Kbd\", Program 1027 \"Kbd\", Program 1028 \"Kbd\", Program 1029 "
         "\"Kbd\", Program 1030 \"Kbd\", Program 1031 \"Kbd\", Program 1032 \"Kbd\".\n"
         "Store them?"},
        {"the same there, no answer, never read and not asked", programs(1025, 1027),
         {{Holds::NotAsked, {}}, {Holds::NoAnswer, {}}, {Holds::Same, {}}},
         "This stores in the keyboard 3 Programs (1025 to 1027).\n"
         "Under 1 of these numbers the keyboard already holds what is stored there.\n"
         "The editor never read 1 of these numbers, and the keyboard was not asked what it holds there: whatever "
         "that is, is replaced unseen.\n"
         "The keyboard did not say what it holds under 1 of these numbers (Program 1026): whatever that is, is "
         "replaced unseen.\n"
         "Store them?"},
        {"silent under many numbers, each named", programs(1025, 1031), std::vector<Occupant>(7, {Holds::NoAnswer, {}}),
         "This stores in the keyboard 7 Programs (1025 to 1031).\n"
         "The keyboard did not say what it holds under 7 of these numbers (Program 1025, Program 1026, Program 1027, "
         "Program 1028, Program 1029 and 2 more): whatever that is, is replaced unseen.\n"
         "Store them?"},
        {"what the editor lists where the keyboard was not asked", programs(1025, 1028),
         {{Holds::Listed, QStringLiteral("Old Tune")}, {Holds::ListedSame, {}}, {Holds::ListedNothing, {}},
          {Holds::Nothing, {}}},
         "This stores in the keyboard 4 Programs (1025 to 1028).\n"
         "Under 1 of these numbers the editor lists another object, as last read: Program 1025 \"Old Tune\".\n"
         "Under 1 of these numbers the editor lists what is stored there, as last read.\n"
         "Under 1 of these numbers the editor lists nothing, as last read.\n"
         "The keyboard was not asked about the 3 numbers the editor read: whatever it holds there now is "
         "replaced.\n"
         "Store them?"},
        {"many listed by the editor", programs(1025, 1031), listedMany,
         "This stores in the keyboard 7 Programs (1025 to 1031).\n"
         "Under 7 of these numbers the editor lists other objects, as last read: Program 1025 \"Old\", Program 1026 "
         "\"Old\", Program 1027 \"Old\", Program 1028 \"Old\", Program 1029 \"Old\" and 2 more.\n"
         "The keyboard was not asked about the 7 numbers the editor read: whatever it holds there now is "
         "replaced.\n"
         "Store them?"},
        {"several kinds, an algorithm without a name", kinds, occupied(std::vector<Occupant>(7), 4, Holds::Other),
         "This stores in the keyboard 1 Multi (1100), 2 Programs (1030, 1031), 1 FX Chain (7000) and 3 Algorithms "
         "(2000 to 2002).\n"
         "Under 1 of these numbers the keyboard holds another object, which it replaces: Algorithm 2000.\n"
         "Store them?"},
        {"more runs of numbers than are shown", scattered, std::vector<Occupant>(7),
         "This stores in the keyboard 7 FX Chains (1, 3, 5, 7 and 3 more).\n"
         "Nothing the keyboard holds is replaced.\n"
         "Store them?"},
    };
    // The case name is added to a failure because all cases share this one check.
    for (const auto& c : cases)
        EXPECT_EQ(BulkStore::Question(c.plan, c.occupants), c.asked) << c.name;

    // 1025 to 1042 with both ends counted is 18.
    EXPECT_EQ(BulkStore::StoredText(programs(1025, 1042)),
              QStringLiteral("The keyboard stored 18 Programs (1025 to 1042)."));
    EXPECT_EQ(BulkStore::StoppedAskingText(3, 18),
              QStringLiteral("Nothing was stored: the asking of what the keyboard holds was stopped after 3 of the 18 "
                             "numbers."));
    EXPECT_EQ(BulkStore::StoppedText(2, 6),
              QStringLiteral("The transmission was stopped before its end: the keyboard acknowledged 2 of the 6 "
                             "objects; the others are not known to be stored."));
}

} // namespace
