// Deleting stored objects: the bytes of both delete forms, the question, and
// the store, which follows only once the keyboard has acknowledged (or
// answered that it holds nothing there).
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/DeleteKinds.h"
#include "device/FIFOClass.h"
#include "device/IOClass.h"
#include "device/Master_Module.h"
#include "device/Model_Module.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "main/KMAIN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "platform/VirtualMidiBackend.h"
#include "DeviceWire.h"
#include "support/KeyboardPorts.h"
#include "support/StandInHooks.h"
#include "main/KMAINView.h"
#include "device/M_BAR_PNView.h"
#include "app/SongSelectView.h"
#include "program/ProgramChoosers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using device_wire::Header;

// Object types of every kind, and the two that always refresh.
const std::vector<int> ObjectTypes{138, 149, 112, 163, 164, 155, 156, 103, 133, 158, 168};
constexpr int SongType = 112;
constexpr int ChainType = 156;

// Answers each question from a script and records, with the question, whether
// the main window was told to ignore its next activation.
class AnsweringDialogs : public Dialogs::Backend {
public:
    int ask(const QString& text, Dialogs::Buttons, Dialogs::Answer) override
    {
        asked.push_back(text);
        noDumpWhileAsking.push_back(KMAIN_Module::NoDump);
        if (answers.isEmpty())
            return Dialogs::Cancel;
        return answers.takeFirst();
    }
    void message(const QString& text) override { messages.append(text); }
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject*) override { return 0; }

    QList<int> answers;
    QStringList asked;
    QStringList messages;
    std::vector<bool> noDumpWhileAsking;
};

struct DeletionReRead {
    int code, number;
    bool operator==(const DeletionReRead&) const = default;
};

class ObjectDeletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(keyboard_ports::Open(backend));
        MIDI_Module::setBackend(&backend);
        Dialogs::setBackend(&dialogs);
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        ObjectModule::I_O_I = std::make_shared<IOClass>();
        Opcode_Module::Clear_ACK();
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [this](const M_BAR_PN::Reception& r, int) {
                           reReads.push_back({r.code, r.number});
                       });
        // The main window's lists show programs and multis.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [this](KMAINView::BankList list) {
            ++refreshed[list == KMAINView::BankList::Programs ? 138 : 155];
        });
        KMAIN_Module::NoDump = false;
        Declaration_Module::OKSelect = 0;
    }
    void TearDown() override
    {
        KMAINView::Slot.remove(this);
        setWindowsOpen(false);
        MIDI_Module::setBackend(nullptr);
        Dialogs::setBackend(nullptr);
        M_BAR_PNView::Slot.remove(this);
        Opcode_Module::Clear_ACK();
        Declaration_Module::NQ4OBJ.reset();
        ObjectModule::I_O_I.reset();
        KMAIN_Module::NoDump = false;
    }

    // The choosers open or closed as their windows would be: an open one
    // holds its hooks, a closed one none. Of the choosers, only the song and
    // the chain choosers stand in.
    void setWindowsOpen(bool open)
    {
        using namespace Declaration_Module;
        ALG_Win = SongSelect_Win = PatShiftEdit_win = PatVelEdit_win = FXSelect_Win = PatIntEdit_win = open ? 1 : 0;
        ArpSelect_win = open;
        if (open) {
            setStandInHook(SongSelectView::Slot, this, &SongSelectView::Hooks::ShowAllByName,
                           [this] { ++refreshed[SongType]; });
            setStandInHook(FXSelect::View, this, &FXSelect::Hooks::RepaintGrid, [this] { ++refreshed[ChainType]; });
        } else {
            SongSelectView::Slot.remove(this);
            FXSelect::View.remove(this);
        }
    }

    // The store entry of a kind by its dump type.
    static QByteArray& entry(int dumpType, int number)
    {
        NQ4Class& s = *Declaration_Module::NQ4OBJ;
        switch (dumpType) {
        case 2: return s.ProgramsToWrite()[number].DATA;
        case 5: return s.Alg[number].DATA;
        case 8: return s.Song[number].DATA;
        case 9: return s.Patt_Shift[number].DATA;
        case 10: return s.Patt_Vel[number].DATA;
        case 11: return s.MultisToWrite()[number].DATA;
        case 13: return s.FXXChain[number].DATA;
        case 14: return s.Patt_Int[number].DATA;
        case 16: return s.KeyMap[number].DATA;
        case 17: return s.Sample[number].DATA;
        default: return s.Arp_Obj[number].DATA;
        }
    }

    // The keyboard's own object, read into the store: its delete is asked
    // about by the editor's label alone.
    static void keyboardGave(int dumpType, int number, const QByteArray& image)
    {
        entry(dumpType, number) = image;
        if (const DeleteKind* kind = DeleteKinds::ByDumpType(dumpType))
            Declaration_Module::NQ4OBJ->MarkRead(kind->objectType, number);
    }

    static QByteArray image(const QByteArray& name)
    {
        QByteArray bytes = name;
        bytes.append(20 - name.size(), '\0');
        bytes.append(40, char(0x33));
        return bytes;
    }

    // The keyboard's reply to a dump message about this object: status 0 is
    // the acknowledgement, any other a refusal.
    void reply(int type, int number, int status)
    {
        QByteArray message = Header;
        for (int byte : {type, number / 128, number % 128, 0x20, 0, 0, status, 0xF7})
            message.append(char(byte));
        FIFOClass().Receive(message);
    }

    VirtualMidiBackend backend;
    AnsweringDialogs dialogs;
    std::vector<DeletionReRead> reReads;
    std::map<int, int> refreshed;
};

// ---- dump path -------------------------------------------------------------

struct DumpCase {
    const char* what;
    int kind, objectType, number;
    const char* afterHeader;
    bool refreshedWithWindowsClosed;
    int reReadCode;  // 0: nothing is read back
};

TEST_F(ObjectDeletion, DumpPathSendsAtOnceAndEmptiesTheStoreOnlyOnTheAcknowledgement)
{
    const std::vector<DumpCase> cases{
        {"user program", 2, 138, 1025, "0208012000001 2f7", true, 506},
        {"factory program", 2, 138, 5, "020005200000 12f7", true, 506},
        {"algorithm", 5, 149, 12, "05000c20000012f7", false, 0},
        {"song", 8, 112, 300, "08022c20000012f7", false, 0},
        {"shift pattern", 9, 163, 1, "09000120000012f7", false, 0},
        {"velocity pattern", 10, 164, 2, "0a000220000012f7", false, 0},
        {"multi", 11, 155, 1030, "0b080620000012f7", true, 508},
        {"FX chain", 13, 156, 8100, "0d3f2420000012f7", false, 501},
        {"intonation table", 14, 103, 7, "0e000720000012f7", false, 0},
        {"key map above 5120", 16, 133, 8120, "103f3820000012f7", false, 0},
        {"sample setting", 17, 158, 5120, "11280020000012f7", false, 0},
        {"arpeggiator preset", 33, 168, 128, "21010020000012f7", false, 0},
    };
    for (const DumpCase& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearSent();
        refreshed.clear();
        reReads.clear();
        const QByteArray stored = image("Keep");
        keyboardGave(c.kind, c.number, stored);

        Master_Module::COM_Delete(c.kind, c.number);
        QString hex = QString::fromLatin1(c.afterHeader).remove(QLatin1Char(' '));
        EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex(hex.toLatin1())});
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3000 + c.kind);
        EXPECT_EQ(entry(c.kind, c.number), stored) << "the keyboard has not answered yet";
        EXPECT_TRUE(refreshed.empty());
        EXPECT_TRUE(dialogs.asked.isEmpty()) << "the dump path never asks";

        reply(c.kind, c.number, 0);
        EXPECT_TRUE(entry(c.kind, c.number).isEmpty());
        EXPECT_EQ(refreshed[c.objectType], c.refreshedWithWindowsClosed ? 1 : 0);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
        std::vector<DeletionReRead> expected;
        if (c.reReadCode)
            expected.push_back({c.reReadCode, c.number});
        EXPECT_EQ(reReads, expected);
    }
}

// The keyboard's answers to a dump delete of its own program: a refusal is
// told with its reason and leaves the store as the keyboard still has it; a
// "not found" says the number holds nothing (the delete's first answer may
// have been lost, and this answers its repeat): the entry goes and what the
// keyboard keeps there is read back. Answers about other objects change
// nothing.
TEST_F(ObjectDeletion, ARefusedDeleteIsToldAndLeavesTheStoreAsTheKeyboardStillHasIt)
{
    const QByteArray stored = image("Lead");
    keyboardGave(2, 1025, stored);
    Master_Module::COM_Delete(2, 1025);

    // Acknowledgements and refusals of other objects neither empty it nor use the follow-up up.
    reply(2, 1026, 0);
    reply(11, 1025, 0);
    reply(2, 1026, 0x09);
    EXPECT_EQ(entry(2, 1025), stored);
    EXPECT_TRUE(entry(2, 1026).isEmpty() && entry(11, 1025).isEmpty());
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 3002);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    reply(2, 1025, 0x09);
    EXPECT_EQ(entry(2, 1025), stored) << "refused: still there, so shut-down saves it as it is";
    EXPECT_EQ(dialogs.messages,
              QStringList{"The keyboard did not delete Program: 1025   Lead (it is being edited on the keyboard)."});
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    // Its acknowledgement coming late after all leaves it alone.
    reply(2, 1025, 0);
    EXPECT_EQ(entry(2, 1025), stored);
    EXPECT_TRUE(refreshed.empty());
    EXPECT_TRUE(reReads.empty());

    // A second delete of another object waits beside the first: the first
    // object's late acknowledgement still completes it.
    keyboardGave(2, 1030, image("Pad"));
    Master_Module::COM_Delete(2, 1030);
    keyboardGave(2, 1031, stored);
    Master_Module::COM_Delete(2, 1031);
    reply(2, 1030, 0);
    EXPECT_TRUE(entry(2, 1030).isEmpty());
    EXPECT_EQ(entry(2, 1031), stored) << "the second still waits";
    // "Not found" for the second: it is gone from the keyboard.
    reply(2, 1031, 0x04);
    EXPECT_TRUE(entry(2, 1031).isEmpty());
    EXPECT_EQ(refreshed[138], 2);
    EXPECT_EQ(reReads, (std::vector<DeletionReRead>{{506, 1030}, {506, 1031}}));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    EXPECT_FALSE(Opcode_Module::ACK_Matches(1030, 2));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(ObjectDeletion, DumpPathRefusesNumbersItCannotDeleteAndSendsUnknownKindsWithoutTouchingTheStore)
{
    const QByteArray stored = image("Keep");
    keyboardGave(2, 1, stored);
    // Below 1, beyond the kind's array, or beyond what two data bytes carry.
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const int pastPrograms = int(store.Program.size());
    const int pastAlgs = int(store.Alg.size());
    for (auto [kind, number] :
         std::vector<std::pair<int, int>>{{2, 0}, {2, -1}, {2, pastPrograms}, {5, pastAlgs}, {40, 16384}}) {
        Master_Module::COM_Delete(kind, number);
        EXPECT_TRUE(backend.sent().isEmpty()) << kind << " " << number;
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0) << kind << " " << number;
    }

    // A kind the editor keeps no copy of was never read: the store gate
    // keeps its delete back and says so, and nothing is registered.
    Master_Module::COM_Delete(40, 1);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral(
        "Nothing was deleted: the editor has not read what number 1 holds, and the keyboard was not asked about it.")});
    EXPECT_EQ(entry(2, 1), stored);
    EXPECT_TRUE(refreshed.empty());
    EXPECT_TRUE(reReads.empty());
}

// ---- object path -----------------------------------------------------------

struct ObjectCase {
    const char* what;
    int dumpType, objectType, number;
    QByteArray name;
    const char* question;
    const char* afterHeader;
};

TEST_F(ObjectDeletion, ObjectPathAsksThenSendsAndEmptiesTheStoreWhenTheKeyboardAccepts)
{
    const std::vector<ObjectCase> cases{
        {"multi", 11, 155, 1025, "Strings", "Delete Multi 1025   Strings?", "5a07001b010108f7"},
        {"program", 2, 138, 3, "Grand", "Delete Program: 0003   Grand?", "5a07000a010300f7"},
        {"algorithm: no name", 5, 149, 12, "Ignored", "Delete Alg ID: 0012  Alg?", "5a070015010c00f7"},
        {"song", 8, 112, 9, "Ballad", "Delete Song: : 0009   Ballad?", "5a07007000 0900f7"},
        {"shift pattern", 9, 163, 4, "Up", "Delete Shift Pattern:  0004   Up?", "5a070023010400f7"},
        {"velocity pattern", 10, 164, 4, "Soft", "Delete Velocity Pattern: 0004   Soft?", "5a070024010400f7"},
        {"FX chain", 13, 156, 8100, "Hall", "Delete FX Chain:  8100   Hall?", "5a07001c01243ff7"},
        {"intonation table, empty name", 14, 103, 7, "", "Delete Intonation Table: 0007?", "5a070067000700f7"},
        {"key map", 16, 133, 6000, "Split", "Delete KeyMap: 6000   Split?", "5a07000501702ef7"},
        {"sample setting", 17, 158, 1, "Kit", "Delete Sample: 0001   Kit?", "5a07001e010100f7"},
        {"arpeggiator preset", 33, 168, 129, "Arp", "Delete Arp Preset:  0129   Arp?", "5a07002801 0101f7"},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearSent();
        dialogs.asked.clear();
        refreshed.clear();
        const QByteArray stored = image(c.name);
        keyboardGave(c.dumpType, c.number, stored);

        dialogs.answers = {Dialogs::Yes};
        Master_Module::COM_Delete_OBJ(c.objectType, c.number);
        EXPECT_EQ(dialogs.asked, QStringList{QString::fromLatin1(c.question)});
        QString hex = QString::fromLatin1(c.afterHeader).remove(QLatin1Char(' '));
        EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + QByteArray::fromHex(hex.toLatin1())});
        EXPECT_EQ(entry(c.dumpType, c.number), stored) << "the keyboard has not answered yet";
        EXPECT_TRUE(refreshed.empty());
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0) << "the object path registers no follow-up";

        ObjectModule::I_O_I->Delete_Answered(true);
        EXPECT_TRUE(entry(c.dumpType, c.number).isEmpty());
        const bool always = c.objectType == 138 || c.objectType == 155;
        EXPECT_EQ(refreshed[c.objectType], always ? 1 : 0) << "choosers are closed";
    }
}

TEST_F(ObjectDeletion, ObjectPathRefusalCancelAndUnknownTypes)
{
    const QByteArray stored = image("Pad");
    keyboardGave(11, 1030, stored);

    // Cancel: nothing sent, nothing changed, and the main window's next
    // activation is still to be silenced.
    dialogs.answers = {Dialogs::Cancel};
    Master_Module::COM_Delete_OBJ(155, 1030);
    EXPECT_EQ(dialogs.noDumpWhileAsking, std::vector<bool>{true});
    EXPECT_TRUE(KMAIN_Module::NoDump);
    EXPECT_EQ(Declaration_Module::OKSelect, int(Dialogs::Cancel));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(ObjectModule::I_O_I->DeletesOwed.isEmpty());
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_EQ(entry(11, 1030), stored);

    // The keyboard refuses: the store keeps the multi; a late answer finds
    // nothing pending.
    KMAIN_Module::NoDump = false;
    dialogs.answers = {Dialogs::Yes};
    Master_Module::COM_Delete_OBJ(155, 1030);
    EXPECT_TRUE(KMAIN_Module::NoDump);
    ObjectModule::I_O_I->Delete_Answered(false);
    EXPECT_EQ(entry(11, 1030), stored);
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_EQ(entry(11, 1030), stored);
    EXPECT_TRUE(refreshed.empty());

    // A type outside the table is nothing the editor keeps a copy of, so
    // nothing it read: nothing is asked or sent, and no store entry changes.
    backend.clearSent();
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::Yes};
    Master_Module::COM_Delete_OBJ(170, 1030);
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(entry(11, 1030), stored);
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(ObjectDeletion, ObjectPathAsksNothingForNumbersItCannotDelete)
{
    // Below 1, or beyond the kind's array.
    const NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const std::vector<std::pair<int, int>> numbers{
        {155, 0}, {170, -2}, {155, int(store.Multi.size())}, {149, int(store.Alg.size())},
        {133, int(store.KeyMap.size())}};
    for (auto [type, number] : numbers) {
        dialogs.answers = {Dialogs::Yes};
        Master_Module::COM_Delete_OBJ(type, number);
        EXPECT_TRUE(dialogs.asked.isEmpty()) << type << " " << number;
        EXPECT_TRUE(backend.sent().isEmpty()) << type << " " << number;
        EXPECT_FALSE(KMAIN_Module::NoDump);
    }
}

TEST_F(ObjectDeletion, TheSongAndChainChoosersAreRefreshedOnlyWhileOpenAndTheBankListsAlways)
{
    setWindowsOpen(true);
    for (int type : ObjectTypes) {
        refreshed.clear();
        Master_Module::COM_Delete_OBJ_Done(type, 1);
        const bool listed = type == SongType || type == ChainType || type == 138 || type == 155;
        EXPECT_EQ(refreshed.size(), listed ? 1u : 0u) << "only the deleted kind's view: " << type;
        EXPECT_EQ(refreshed[type], listed ? 1 : 0) << type;
    }
    // The engine replaced by a new reception forgets its pending delete.
    dialogs.answers = {Dialogs::Yes};
    keyboardGave(2, 7, image("Organ"));
    Master_Module::COM_Delete_OBJ(138, 7);
    ObjectModule::I_O_I = std::make_shared<IOClass>();
    ObjectModule::I_O_I->Delete_Answered(true);
    EXPECT_EQ(entry(2, 7), image("Organ"));
}

TEST(DeleteObjectMessage, FieldsGoLowFirstAndOutOfRangeBuildsNothing)
{
    Model_Module::SetRT9();
    IOClass engine;
    EXPECT_EQ(engine.DELETE_OBJECT(155, 16383), Header + QByteArray::fromHex("5a07001b017f7ff7"));
    EXPECT_EQ(engine.DeletesOwed, (QList<IOClass::OwedDelete>{{155, 16383}}));

    IOClass fresh;
    for (auto [type, number] : std::vector<std::pair<int, int>>{{155, 16384}, {16384, 1}, {-1, 1}, {155, -1}})
        EXPECT_TRUE(fresh.DELETE_OBJECT(type, number).isEmpty()) << type << " " << number;
    EXPECT_TRUE(fresh.DeletesOwed.isEmpty());
}

} // namespace
