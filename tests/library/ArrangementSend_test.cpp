// Storing an arrangement: the whole send queue a multi or a program
// arrangement fills, which objects it leaves out, what the store keeps of a
// run the keyboard did not finish, the audition, the user lists and the
// reload requests.
#include "model/ProgramRefsFixture.h"
#include "library/ArrangementFixture.h"
#include "device/MultiImageFixture.h"
#include "support/KeyboardPorts.h"
#include "support/ProgressStandIn.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"
#include "support/StoreChecks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "library/SetupArrangeClass.h"
#include "main/KMAINView.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "support/ClearedNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using ProgramRefsFixture::Refs;

using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;

// Lists compared as text, so a failure shows the objects by name.
std::string joined(const QStringList& list) { return list.join(QStringLiteral("\n")).toStdString(); }

// Gives 0 to 255; a plain char can be signed and would turn bytes from 0x80 up into negative
// numbers.
int byteAt(const QByteArray& m, int i) { return static_cast<unsigned char>(m[i]); }

// Each queued object as "type number, slices, description", read from the
// object-transfer messages themselves (code at byte 6, type and number in
// 7-bit pairs from byte 8); an entry out of the prepare, data, save pattern
// shows as "?".
QStringList objectsOf(const SpoolClass& queue)
{
    QStringList objects;
    for (int i = 0; i < queue.Count();) {
        const QByteArray& m = queue.Item[i];
        // The size is tested first, since type and number take bytes 8 to 11. Each byte carries
        // seven bits, low part first: number 1200 arrives as 48 and 9, for 48 + 128 * 9. The type
        // the queue notes beside the entry must agree with the one in the message.
        if (m.size() < 12 || byteAt(m, 6) != 0x06 || queue.itemType[i] != byteAt(m, 8) + 128 * byteAt(m, 9)) {
            // One entry is passed over at a time, so the next prepare message is found again after
            // a stray one.
            objects << QStringLiteral("?");
            ++i;
            continue;
        }
        const int type = byteAt(m, 8) + 128 * byteAt(m, 9);
        const int number = byteAt(m, 10) + 128 * byteAt(m, 11);
        int slices = 0;
        // Moves the outer index too, so that after the data slices it stands on the entry that
        // should be the save.
        for (++i; i < queue.Count() && byteAt(queue.Item[i], 6) == 0x01; ++i)
            ++slices;
        const bool saved = i < queue.Count() && byteAt(queue.Item[i], 6) == 0x21;
        objects << QStringLiteral("%1 %2 x%3 %4%5").arg(type).arg(number).arg(slices)
                       .arg(saved ? queue.ItemDesc[i] : QStringLiteral("(no save)"), QString());
        // An entry that is no save is not consumed; the next round judges it as the start of an
        // object.
        if (saved)
            ++i;
    }
    return objects;
}

class ArrangementSend : public ::testing::Test {
protected:
    // What is written here is below the question that clears it.
    StoreGate::Clearance cleared = cleared_numbers::All();

    ArrangementSend()
    {
        Model_Module::SetRT9();
        EXPECT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Global_Module::Bank_USER_Prg_end = 2048;
        // Fixed here because slices() divides by it to get the expected counts.
        ObjectModule::Chunk_Size_OUT = 1024;
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
        // The queue is read before duringRun works on it, so queued shows what was to be sent even
        // when the run is refused.
        installProgressStandIn(this, [this](SpoolClass& queue, int mode) {
            modes.push_back(mode);
            queued = objectsOf(queue);
            if (duringRun)
                duringRun(queue);
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::ShowUserMultis, [this] { lists << "multis"; });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::ShowUserPrograms, [this] { lists << "programs"; });
        // A send that stores more than the arrangement's own object asks the
        // keyboard about every number first: here it holds nothing anywhere.
        installEmptyNumberStandIn(this);

        // How store and factory compare decides what is sent. Chain 5 and algorithm 12 are equal
        // in both and count as the factory's. Chain 6 has the same name in both but fill 0x12 in
        // the store against 0x11, so it counts as changed. Chain 7 and algorithm 300 are in the
        // store alone.
        factory.FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        factory.FXXChain[6].CopyFrom(chainImage("Factory Room"));
        factory.Alg[12].CopyFrom(algImage(12));
        store().FXXChain[5].CopyFrom(chainImage("Factory Hall"));
        store().FXXChain[6].CopyFrom(chainImage("Factory Room", '\x12'));
        store().FXXChain[7].CopyFrom(chainImage("My Chain"));
        store().Alg[12].CopyFrom(algImage(12));
        store().Alg[300].CopyFrom(algImage(30));
        a.Factory = &factory;
    }
    // The hooks hold this fixture and the MIDI module holds its backend, so both are let go before
    // the members are destroyed. Spool, store and mode are global and would otherwise reach the
    // next test.
    ~ArrangementSend() override
    {
        removeProgressStandIn(this);
        M_BAR_PNView::Slot.remove(this);
        KMAINView::Slot.remove(this);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        MIDI_Module::setBackend(nullptr);
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    // Replaces the program's whole image, whatever an earlier case did to it.
    static void putProgram(int number, const Refs& refs) { store().ProgramsToWrite()[std::size_t(number)].DATA = ProgramRefsFixture::image(refs); }

    // Zone 1 on program 1030: insert 5 (factory), aux 1 6 (changed from the
    // factory's), layer 1 in FX mode 1 on chain 7 with algorithm 12
    // (factory), layer 2 on algorithm 300. Zone 2 on program 1031: aux 2 7,
    // one layer on algorithm 12. The arrangement goes to multi 1200.
    void gatherTwoZones()
    {
        putProgram(1030, {.insert = 5, .aux1 = 6,
                          .layers = {{.fxType = 1, .chain = 7, .algorithm = 12}, {.algorithm = 300}},
                          .name = "Piano"});
        putProgram(1031, {.aux2 = 7, .layers = {{.algorithm = 12}}, .name = "Strings"});
        store().MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Split Multi", {{.program = 1030}, {.program = 1031}}, true));
        // Gathered from multi 1100 but stored to 1200, so data in the store's multi 1200 can only
        // come from a send.
        a.GatherSetup(store(), 1100);
        a.SetNo = 1200;
    }

    // A program arrangement of stored program `number` for the channel,
    // every row ticked, to be stored under `destination`.
    void gatherProgram(int channel, int number, int destination)
    {
        // The mode decides which user list is rebuilt after the send, here that of the programs.
        Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
        a.mCHAN = channel;
        // The rows are gathered from this copy in the channel's slot, so it goes in before
        // Ad__ProgramEdit.
        a.ObjPrg[std::size_t(channel)].CopyFrom(store().Program[std::size_t(number)].DATA);
        a.Reset();
        a.Ad__ProgramEdit(store(), channel);
        a.EditSelectAll(true);
        a.DepList.SetVisible(true);
        a.SetNo = destination;
    }

    // The slices of an image of that many bytes sent without its name.
    static int slices(qsizetype bytes) { return int((bytes + ObjectModule::Chunk_Size_OUT - 1) / ObjectModule::Chunk_Size_OUT); }
    // Stored under number, from the copy of program source.
    static QString program(int number, int source, const char* name)
    {
        // Both places of %1 take number. The 20 bytes taken off are the name, and slices() rounds
        // up: 1024 bytes make one slice, 1025 make two. The size is read from source, as the store
        // may hold nothing under number yet.
        return QStringLiteral("138 %1 x%2 Program: %1 %3")
            .arg(number).arg(slices(store().Program[std::size_t(source)].DATA.size() - 20)).arg(QLatin1String(name));
    }
    static QString chain(int number, const char* name)
    {
        // The message carries the plain number, the description the padded one: 6 gives "156 6 x1
        // FX Chain: 0006 Factory Room".
        return QStringLiteral("156 %1 x1 FX Chain: %2 %3").arg(number).arg(number, 4, 10, QLatin1Char('0')).arg(QLatin1String(name));
    }
    static QString alg(int number) { return QStringLiteral("149 %1 x1 Alg %2").arg(number).arg(number, 4, 10, QLatin1Char('0')); }
    static QString multi(int number)
    {
        // The size is that of multi 1100, from which the arrangement was gathered, whatever number
        // it goes to.
        return QStringLiteral("155 %1 x%2 Multi: %1 Split Multi").arg(number).arg(slices(store().Multi[1100].DATA.size() - 20));
    }

    // The arrangement sent, Yes given to the question before a send of
    // many where it is asked.
    bool sendMulti(bool skipEqual)
    {
        // Cleared again after the send, so that an answer no question took is not left for a later
        // one.
        dialogs.answers = {Dialogs::Yes};
        const bool sent = a.SendSetupArr(skipEqual);
        dialogs.answers.clear();
        return sent;
    }
    bool sendProgram(bool skipEqual)
    {
        dialogs.answers = {Dialogs::Yes};
        const bool sent = a.SendProgramArr(skipEqual);
        dialogs.answers.clear();
        return sent;
    }

    // Stays in force for the later sends of a test until duringRun is set again.
    void acknowledgeAll()
    {
        duringRun = [](SpoolClass& queue) {
            while (queue.Running())
                queue.Acknowledge();
        };
    }

    VirtualMidiBackend backend;
    NQ4Class factory;
    SetupArrangeClass a;
    ScriptedDialogs dialogs;
    std::vector<int> modes;
    QStringList queued;
    QStringList lists;
    std::function<void(SpoolClass&)> duringRun;
};

TEST_F(ArrangementSend, MultiArrangementQueuesEachTickedUserObjectOnceInSendingOrder)
{
    // The first case step by step: the multi, then program 1030; its insert 5 is the factory's and
    // stays out, aux chain 6 goes, layer 1 sends chain 7 but not algorithm 12, layer 2 sends
    // algorithm 300. Then program 1031, whose chain 7 is already queued and whose algorithm 12 is
    // the factory's. With layer 1's use of chain 7 unticked, the chain goes after program 1031
    // instead.
    const struct {
        const char* name;
        std::function<void(SetupArrangeClass&)> change;
        // A function, because the slice counts are read from the store, which gatherTwoZones fills
        // only inside the loop.
        std::function<QStringList()> expected;
    } cases[] = {
        {"every object once: factory ones and the second use of chain 7 left out",
         [](SetupArrangeClass&) {},
         [] { return QStringList{multi(1200), program(1030, 1030, "Piano"), chain(6, "Factory Room"), chain(7, "My Chain"),
                                 alg(300), program(1031, 1031, "Strings")}; }},
        {"an unticked use is not registered: the later use of chain 7 goes",
         [](SetupArrangeClass& a) { a.ObjEnable(ArrangementKind::LayerInsert, 0, 0, false); },
         [] { return QStringList{multi(1200), program(1030, 1030, "Piano"), chain(6, "Factory Room"), alg(300),
                                 program(1031, 1031, "Strings"), chain(7, "My Chain")}; }},
        {"every row unticked: the multi alone",
         [](SetupArrangeClass& a) { a.EditSelectAll(false); },
         [] { return QStringList{multi(1200)}; }},
        {"factory objects given other numbers: stored there, where the references now point",
         [](SetupArrangeClass& a) {
             // The first index is the zone and the second the layer, both from 0. Chain 5 and
             // layer 1's algorithm 12 are sent under 50 and 42 although their data is the
             // factory's. Zone 2 still refers to algorithm 12, so that use stays out.
             a.nIDP_Ins[0] = 50;
             a.nIDL_Alg[0][0] = 42;
         },
         [] { return QStringList{multi(1200), program(1030, 1030, "Piano"), chain(50, "Factory Hall"),
                                 chain(6, "Factory Room"), chain(7, "My Chain"), alg(42), alg(300),
                                 program(1031, 1031, "Strings")}; }},
        {"new numbers: objects under them, a factory program number not stored",
         [](SetupArrangeClass& a) {
             // 500 is a factory number, so program 1031 is not queued. Chain 6 goes as 40, and
             // layer 2's algorithm 300 goes as 41 and no longer as 300.
             a.nIDP_PN[0] = 1500;
             a.nIDP_PN[1] = 500;
             a.nIDP_Aux1[0] = 40;
             a.nIDL_Alg[0][1] = 41;
         },
         [] { return QStringList{multi(1200), program(1500, 1030, "Piano"), chain(40, "Factory Room"), chain(7, "My Chain"),
                                 alg(41)}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's new numbers and ticks before the zones are gathered again.
        a.Reset();
        gatherTwoZones();
        c.change(a);
        queued.clear();
        lists.clear();
        // The result is left unchecked, as nothing acknowledges this run. The list of multis is
        // rebuilt all the same.
        sendMulti(false);
        EXPECT_EQ(joined(queued), joined(c.expected()));
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(modes.back(), SpoolClass::Small);
        EXPECT_EQ(lists, QStringList{"multis"});
    }
    // The multi sent last points its zones at the programs' new numbers, the
    // program at its chains' and algorithms'.
    EXPECT_EQ(a.ObjSet.FUN_Zone_Program(0), 1500);
    // The zone points at 500 although nothing was stored there: the reference follows the new
    // number in either case.
    EXPECT_EQ(a.ObjSet.FUN_Zone_Program(1), 500);
    EXPECT_EQ(a.ObjPrg[0].FUN_Alg_Layer_ID(1), 41);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// What the arrangement stores beside its own object is asked about as every
// send of many is, before anything is queued: No queues nothing; an
// arrangement that stores its own object alone was asked about in its write
// dialog, and is not asked again.
TEST_F(ArrangementSend, WhatItStoresBesideItsOwnObjectIsAskedAboutFirst)
{
    gatherTwoZones();
    // The send is called directly, since sendMulti would answer Yes.
    dialogs.answers = {Dialogs::No};
    EXPECT_FALSE(a.SendSetupArr(false));
    EXPECT_EQ(joined(dialogs.asked),
              "This stores in the keyboard 1 Multi (1200), 2 Programs (1030, 1031), 2 FX Chains (6, 7) and 1 "
              "Algorithm (300).\n"
              "Nothing the keyboard holds is replaced.\n"
              "Store them?");
    EXPECT_TRUE(modes.empty()) << "no run";
    EXPECT_TRUE(store().Multi[1200].DATA.isEmpty());

    // Program 1030 is still in the store from gatherTwoZones. Its insert 5 and algorithm 12 are
    // equal to the factory's, so the question names only chains 6 and 7 and algorithm 300.
    gatherProgram(5, 1030, 1700);
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::No};
    EXPECT_FALSE(a.SendProgramArr(false));
    EXPECT_EQ(joined(dialogs.asked),
              "This stores in the keyboard 1 Program (1700), 2 FX Chains (6, 7) and 1 Algorithm (300).\n"
              "Nothing the keyboard holds is replaced.\n"
              "Store them?");
    EXPECT_TRUE(modes.empty()) << "no run";

    dialogs.asked.clear();
    // With every row unticked the program still goes, alone, and that is the send that needs no
    // question.
    a.EditSelectAll(false);
    acknowledgeAll();
    EXPECT_TRUE(a.SendProgramArr(false));
    EXPECT_TRUE(dialogs.asked.isEmpty()) << joined(dialogs.asked);
    EXPECT_EQ(joined(queued), joined(QStringList{program(1700, 1030, "Piano")}));
}

TEST_F(ArrangementSend, NothingIsQueuedWhenTheArrangementCannotBeStoredWhole)
{
    // In the three number conflicts, an object is moved onto a number that another object with
    // other data uses: chain 6 onto 7, zone 2's algorithm 12 onto 300, and program 1031 onto 1030.
    // Equal data under one number is no conflict, as the two uses of chain 7 show. A missing
    // destination is refused without a message.
    const struct {
        const char* name;
        std::function<void(SetupArrangeClass&)> change;
        QStringList messages;
    } cases[] = {
        {"no destination", [](SetupArrangeClass& a) { a.SetNo = 0; }, {}},
        {"two different chains under one number",
         [](SetupArrangeClass& a) { a.nIDP_Aux1[0] = 7; }, {" ID# 0007 is already assigned."}},
        {"two different algorithms under one number",
         [](SetupArrangeClass& a) { a.nIDL_Alg[1][0] = 300; }, {" ID# 0300 is already assigned."}},
        {"two different programs under one number",
         [](SetupArrangeClass& a) { a.nIDP_PN[1] = 1030; }, {" ID# 1030 is already assigned."}},
        {"an object without data",
         [](SetupArrangeClass& a) {
             // Emptied before the second gathering, so that the row of zone 2's program is made
             // without data.
             store().ProgramsToWrite()[1031].DATA.clear();
             a.GatherSetup(store(), 1100);
         },
         {"Missing object data: PROG_2 1031 "}},
        {"a factory program the editor holds no data for, given a user number",
         [](SetupArrangeClass& a) {
             // The store holds nothing for program 12. Left at its own number it would not need
             // storing, but the new number 1050 asks for a copy there, and there is no data to
             // send.
             store().MultisToWrite()[1100].CopyFrom(
                 multi_image::multiImage("Split Multi", {{.program = 1030}, {.program = 12}}, true));
             a.GatherSetup(store(), 1100);
             a.nIDP_PN[1] = 1050;
         },
         {"Missing object data: PROG_2 0012 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a.Reset();
        // Writes programs 1030 and 1031 and multi 1100 again, so a case that emptied or replaced
        // one of them does not affect the next.
        gatherTwoZones();
        c.change(a);
        dialogs.messages.clear();
        modes.clear();
        lists.clear();
        EXPECT_FALSE(sendMulti(false)) << "nothing written, so nothing to switch the keyboard to";
        EXPECT_TRUE(modes.empty()) << "no run";
        EXPECT_TRUE(lists.isEmpty());
        EXPECT_EQ(joined(dialogs.messages), joined(c.messages));
        EXPECT_TRUE(store().Multi[1200].DATA.isEmpty());
        EXPECT_TRUE(store().FXXChain[40].DATA.isEmpty());
    }
}

TEST_F(ArrangementSend, AFactoryProgramWithoutDataIsLeftWhereTheKeyboardKeepsIt)
{
    // Program 1030 is given no chains or algorithms, so that program 12 is the one object in
    // doubt.
    putProgram(1030, {.name = "Piano"});
    store().MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Split Multi", {{.program = 1030}, {.program = 12}}, true));
    a.GatherSetup(store(), 1100);
    a.SetNo = 1200;
    acknowledgeAll();
    sendMulti(false);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(queued.isEmpty());
    EXPECT_EQ(queued.first(), multi(1200));
    // The space after 12 keeps longer numbers that begin with 12 from matching.
    EXPECT_FALSE(queued.join(QLatin1Char('|')).contains(QStringLiteral("138 12 "))) << "nothing to store for program 12";
}

TEST_F(ArrangementSend, TheStoreKeepsOnlyWhatTheKeyboardAcknowledgedAndASecondSendCompletes)
{
    // The new numbers are empty in the store, so whatever stands under them after a run was put
    // there by that run.
    gatherTwoZones();
    a.nIDP_PN[0] = 1500;
    a.nIDP_PN[1] = 1501;
    a.nIDP_Aux1[0] = 40;
    a.nIDL_Ins[0][0] = 41;
    // The keyboard stores the multi and program 1500, then refuses; the
    // user closes the window.
    duringRun = [](SpoolClass& queue) {
        // Stops at the first chain, type 156. The multi and program 1500 come before it in the
        // queue and are acknowledged; chain 40 is the one refused.
        while (queue.Running() && queue.itemType[queue.Current()] != 156)
            queue.Acknowledge();
        queue.Refuse(QStringLiteral("Error  ID#0040"));
    };
    EXPECT_FALSE(sendMulti(true)) << "a refused run";
    // Compared with the arrangement's own copy, whose references already point at the new numbers.
    EXPECT_EQ(store().Multi[1200].DATA, a.ObjSet.DATA);
    EXPECT_EQ(store().Program[1500].DATA, a.ObjPrg[0].DATA);
    EXPECT_TRUE(store().FXXChain[40].DATA.isEmpty()) << "refused";
    EXPECT_TRUE(store().FXXChain[41].DATA.isEmpty()) << "never sent";
    EXPECT_TRUE(store().Program[1501].DATA.isEmpty()) << "never sent";

    // Sending again with skip-equal leaves out what the keyboard holds.
    acknowledgeAll();
    // The multi and program 1500 are left out this time, because the store took them over in the
    // refused run.
    EXPECT_TRUE(sendMulti(true));
    // Algorithm 300 and chain 7 are the store's already.
    EXPECT_EQ(joined(queued), joined(QStringList{chain(40, "Factory Room"), chain(41, "My Chain"), program(1501, 1031, "Strings")}));
    // Equality is judged under the object's own number: chain 41 was sent although chain 7 already
    // holds the same data.
    EXPECT_EQ(store().FXXChain[41].DATA, store().FXXChain[7].DATA);
    EXPECT_EQ(store().Program[1501].DATA, a.ObjPrg[1].DATA);

    // Everything held: nothing queued, no run, no list rebuilt.
    modes.clear();
    lists.clear();
    // False here means that there was nothing to send, not that a send failed; no message tells
    // the two apart in the result itself.
    EXPECT_FALSE(sendMulti(true)) << "nothing queued";
    EXPECT_TRUE(modes.empty());
    EXPECT_TRUE(lists.isEmpty());
}

TEST_F(ArrangementSend, ProgramArrangementSendsItsProgramWhateverItsTickThenItsObjects)
{
    // Both layers use chain 7, so the text and the queue can be told apart by how often it
    // appears.
    putProgram(1030, {.insert = 6, .layers = {{.fxType = 1, .chain = 7, .algorithm = 12}, {.fxType = 1, .chain = 7, .algorithm = 300}},
                      .name = "Piano"});
    gatherProgram(5, 1030, 1700);
    // The index is the channel, 5, as given to gatherProgram.
    a.okIDP_PN[5] = false;
    a.RenamePrg("Bright Piano");
    // The text keeps both layers' use of chain 7; the keyboard gets it once.
    EXPECT_EQ(a.RenderPRG(1700).count("FX***Data>0007"), 2);
    sendProgram(false);
    EXPECT_EQ(joined(queued), joined(QStringList{program(1700, 1030, "Bright Piano"), chain(6, "Factory Room"),
                                                 chain(7, "My Chain"), alg(300)}));
    // After the send the arrangement takes the destination as the program's current number.
    EXPECT_EQ(a.IDP_PN[5], 1700);
    EXPECT_EQ(lists, QStringList{"programs"});

    // A factory destination stores no program.
    a.SetNo = 900;
    // 900 is below the user numbers, so only the ticked objects go. They go in full again, since
    // the first run was never acknowledged and equal ones are not skipped.
    sendProgram(false);
    EXPECT_EQ(joined(queued), joined(QStringList{chain(6, "Factory Room"), chain(7, "My Chain"), alg(300)}));
}

TEST_F(ArrangementSend, AuditionPlaysIntoTheCurrentChannelAndStoresNothing)
{
    putProgram(1030, {.insert = 6, .name = "Piano"});
    // Arranged for channel 2 while channel 9 is current, so the messages show which of the two the
    // audition plays into. There is no destination number.
    gatherProgram(2, 1030, 0);
    Declaration_Module::CUR_CHANNEL = 9;
    std::vector<QByteArray> sent;
    // Copies the messages, so that they can be examined after the run without the queue.
    duringRun = [&sent](SpoolClass& queue) { sent = {queue.Item.begin(), queue.Item.end()}; };
    a.SendProgramAudit();
    // Reset before the assertions, as a failing ASSERT would leave the test with the channel still
    // at 9.
    Declaration_Module::CUR_CHANNEL = 0;
    // Edit-buffer dumps (header, type, number in two parts, source) of
    // channel 9 under number 0, no object transfer.
    ASSERT_FALSE(sent.empty());
    for (const QByteArray& m : sent) {
        EXPECT_NE(byteAt(m, 5), 0x5A) << m.toHex(' ').toStdString();
        // Bytes 6 and 7 are the number, 0, and byte 8 is the channel, 9. The length of 3 is given
        // because the text begins with zero bytes.
        EXPECT_EQ(m.mid(6, 3), QByteArray("\0\0\x09", 3)) << m.toHex(' ').toStdString();
    }
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_TRUE(store().Program[0].DATA.isEmpty());
}

TEST_F(ArrangementSend, UserListsFollowTheModeAndReloadAsksForTheRowsObject)
{
    // Song mode has neither list, so nothing is rebuilt there.
    for (const auto& [mode, expected] : {std::pair{int(Win_Manage_Module::ProgramMode), QStringList{"programs"}},
                                         std::pair{int(Win_Manage_Module::MultiMode), QStringList{"multis"}},
                                         std::pair{int(Win_Manage_Module::SongMode), QStringList{}}}) {
        Win_Manage_Module::NQ4_Mode = mode;
        lists.clear();
        a.UpdateUserLists();
        EXPECT_EQ(lists, expected) << "mode " << mode;
    }

    std::vector<std::pair<int, int>> fetched;
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                   [&](const M_BAR_PN::Reception& request, int type) { fetched.push_back({type, request.number}); });
    // Seven rows but four fetches: the label gives the type, so a layer's chain and an aux chain
    // both ask for 156. The multi's own row, an empty label and the number 0 ask for nothing.
    for (const auto& [label, number] : {std::pair{"Lr ALG 2", 12}, std::pair{"Lr INS 3", 7}, std::pair{"AUX2", 6},
                                        std::pair{"PROG_1", 1030}, std::pair{"SETUP", 1100}, std::pair{"", 5},
                                        std::pair{"PROG_1", 0}})
        a.ReloadObj(SetupArrangeClass::Det_Type(QString::fromLatin1(label)), number);
    EXPECT_EQ(fetched, (std::vector<std::pair<int, int>>{{149, 12}, {156, 7}, {156, 6}, {138, 1030}}));
}

} // namespace
