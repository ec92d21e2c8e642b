// What a rename says it did, in a started editor against the keyboard
// emulator: one the keyboard refuses, or that cannot reach it because its
// ports are gone, is told with why, and the old name stays in every view,
// in the keyboard and in the data file the quit writes; one whose answer
// does not come is taken only where the keyboard turns out to hold the new
// name; a multi the editor never received is not renamed, nor is anything
// sent for it; a number the editor never read is asked of the keyboard
// first, and only what the keyboard holds there is renamed.
#include "e2e/ui/KeyboardWrites.h"
#include "e2e/ui/StoredNumberRoad.h"

#include "emulator/LostAcknowledgements.h"

#include "app/Speech_Module.h"
#include "app/ui/RenWin.h"
#include "device/FIFOClass.h"
#include "device/StoreSettle.h"
#include "device/SpoolClass.h"
#include "files/TaggedText.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/MultiClass.h"
#include "multi/ui/SetupWin.h"
#include "support/FileBytes.h"
#include "support/GridRows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <functional>

namespace renames_told {

using namespace e2e;

constexpr int Renamed = 1029;  // the program renamed
constexpr int Multi = 1025;    // the multi renamed

class RenamesTold : public StoredNumberRoad {
protected:
    void SetUp() override
    {
        // Heard as well, for those who do not watch the screen.
        Speech_Module::SpeechON = true;
    }

    // Whether the voice said that something was renamed ("Program 1029
    // renamed: ...").
    bool saidRenamed() const
    {
        return std::any_of(voice.said.begin(), voice.said.end(),
                           [](const QString& said) { return said.contains(QLatin1String(" renamed: ")); });
    }

    // A guard that gives the waits for the keyboard's answers back as they
    // are now.
    [[nodiscard]] static auto waitsRestored()
    {
        return qScopeGuard([ack = SpoolClass::AckTimeoutMs, answer = FIFOClass::AnswerTimeoutMs] {
            SpoolClass::AckTimeoutMs = ack;
            FIFOClass::AnswerTimeoutMs = answer;
        });
    }
    // Short enough that a keyboard's silence ends a test soon.
    static void shortenWaits()
    {
        SpoolClass::AckTimeoutMs = 200;
        FIFOClass::AnswerTimeoutMs = 300;
    }

    WritesAndAsks editorWrote;
};

// The keyboard holds 1029 "Test Prog 1029" and the multi 1025 "Stack One",
// and the editor's bank holds them as received. Each rename the user makes
// (the program list's, the multi list's, the librarian's) with the keyboard
// refusing every store, or unplugged: one message says what was not done
// and why, nothing says it was renamed, and the program or multi keeps its
// old name in the lists, the displays, the keyboard and the data file the
// quit writes. Unplugged, nothing goes out at all.
TEST_F(RenamesTold, ARefusedOrUnreachableRenameIsToldAndTheOldNameStaysEverywhere)
{
    enum class Fault { Refusing, Unplugged };
    enum class Road { ProgramList, MultiList, Librarian };
    const QString gone = QStringLiteral("The keyboard's ports are gone: nothing was renamed. Switch the keyboard on or "
                                        "plug it in, then rename again.");
    const struct {
        const char* name;
        Road road;
        Fault fault;
        QString told;
    } rows[] = {
        {"the program list's rename, refused", Road::ProgramList, Fault::Refusing,
         "The keyboard did not rename Program 1029 (the keyboard's memory is full): it keeps its name \"Test Prog "
         "1029\"."},
        {"the multi list's rename, refused", Road::MultiList, Fault::Refusing,
         "The keyboard did not rename Multi 1025 (the keyboard's memory is full): it keeps its name \"Stack One\"."},
        {"the librarian's rename, refused", Road::Librarian, Fault::Refusing,
         "The keyboard did not store Program: 1029 Never Taken (the keyboard was not ready for its data); the "
         "transmission was stopped.\nStored (0 of 1): none\nNot stored (1 of 1): Program: 1029 Never Taken"},
        {"the program list's rename, unplugged", Road::ProgramList, Fault::Unplugged, gone},
        {"the multi list's rename, unplugged", Road::MultiList, Fault::Unplugged, gone},
        {"the librarian's rename, unplugged", Road::Librarian, Fault::Unplugged, gone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool multi = row.road == Road::MultiList;
        const int type = multi ? MultiType : ProgramType;
        const int number = multi ? Multi : Renamed;
        if (multi) {
            ASSERT_NO_FATAL_FAILURE(multiModeOverTwoUserMultis());
        } else {
            ASSERT_NO_FATAL_FAILURE(startEditor());
            keyboardHoldsPrograms({{1028, 1}, {Renamed, 2}});
            click(browser().FrameView_prg->BBank3);
        }
        const QString oldName = multi ? QStringLiteral("Stack One") : QStringLiteral("Test Prog 1029");
        const QString row1 = QStringLiteral("%1 %2").arg(number).arg(oldName);
        const QByteArray own = held(type, number);
        ASSERT_EQ(Declaration_Module::NQ4OBJ->Entry(type, number)->DATA, own);
        QvsGridControl* list = multi ? browser().SpGrid : browser().PRGGrid;
        Prg_LIB* librarian = row.road == Road::Librarian ? &librarianWithEntry("Lib Strings") : nullptr;
        if (!librarian)
            ASSERT_NO_FATAL_FAILURE(rightClickRow(list, number, QStringLiteral("Copy (%1)  %2").arg(number).arg(oldName)));
        const auto display = [multi] { return multi ? multiDisplay() : programDisplay()[0]; };
        const QString shown = display();

        dialogs.messages.clear();
        voice.said.clear();
        editorWrote.sent.clear();
        if (row.fault == Fault::Refusing)
            emulator.faults.refuseStores = true;
        else
            midi.setPorts({}, {});
        switch (row.road) {
        case Road::ProgramList:
        case Road::MultiList:
            ASSERT_NO_FATAL_FAILURE(
                rightClickRow(list, number, QStringLiteral("Rename (%1)  %2").arg(number).arg(oldName)));
            ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("Never Taken")));
            break;
        case Road::Librarian:
            librarian->Rename_BankTo(number, QStringLiteral("Never Taken"));
            settle();
            break;
        }
        EXPECT_EQ(dialogs.messages, QStringList{row.told}) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(saidRenamed()) << voice.said.join(QLatin1Char('|')).toStdString();
        if (row.fault == Fault::Unplugged)
            EXPECT_EQ(editorWrote.sent, QList<QByteArray>{}) << "nothing goes out";
        emulator.faults = {};
        midi.setPorts({PortName}, {PortName});
        PortWatch::Watch();
        settle();

        EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(type, number)->DATA, own) << "the editor's bank";
        EXPECT_EQ(held(type, number), own) << "the keyboard";
        EXPECT_EQ(display(), shown);
        if (!multi)
            KMAIN_Module::Org_User_Prg();
        const std::vector<std::string> rows = GridRows(*list);
        EXPECT_NE(std::find(rows.begin(), rows.end(), row1.toStdString()), rows.end()) << "the list";
        if (librarian)
            EXPECT_EQ(librarian->PATCH[std::size_t(number)]->DisplayName(), oldName) << "the librarian's bank";

        ASSERT_NO_FATAL_FAILURE(quitEditor());
        const QByteArray data
            = FileBytes::read(folders.appDir() + (multi ? QStringLiteral("RT9 Data/Setup Data.dat")
                                                        : QStringLiteral("RT9 Data/Program Data.dat")));
        endProcess();
        const QByteArray record = multi ? "Set**Dat*>" + TaggedText::Number4(number) + "Set*-Dat*>"
                                        : "Prog*Dat*>" + TaggedText::Number4(number) + "Prog_Dat*>";
        EXPECT_TRUE(data.contains(record + own)) << "the data file keeps the old name";
        EXPECT_FALSE(data.contains("Never Taken"));
        emulator.objects().clear();
    }
}

// The keyboard's answer to the program list's rename of 1029 does not come:
// the block goes again, twice, a wait apart, and then the keyboard is asked
// what it holds under the number; only the new name found there is taken.
//   every answer lost: the keyboard took the name, and so does the editor,
//     which says it was renamed;
//   the block lost on its way each time: the keyboard holds the old name,
//     which is told and kept;
//   the keyboard silent after the block: it may have been renamed, which is
//     told, and the editor keeps the old name.
TEST_F(RenamesTold, ARenameWhoseAnswerDoesNotComeIsSentAgainThenSettledByWhatTheKeyboardHolds)
{
    const auto restore = waitsRestored();
    enum class Fault { EveryAnswerLost, LostOnItsWay, SilentAfter };
    const struct {
        const char* name;
        Fault fault;
        bool renamed;
        QStringList told;
    } rows[] = {
        {"every answer lost", Fault::EveryAnswerLost, true, {}},
        {"the block lost on its way", Fault::LostOnItsWay, false,
         {"The keyboard did not answer the rename of Program 1029 and does not hold it under the new name: nothing "
          "was renamed, and it keeps its name \"Test Prog 1029\"."}},
        {"the keyboard silent after the block", Fault::SilentAfter, false,
         {"The keyboard did not answer the rename of Program 1029, nor say what it holds there: it may have been "
          "renamed. In the editor it keeps its name \"Test Prog 1029\"."}},
    };
    // The block that carries the name into stored program 1029 (8 * 128 + 5).
    const QByteArray renameBlock = emulator_testing::Header + QByteArray::fromHex("02080520000001");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        shortenWaits();
        keyboardHoldsPrograms({{Renamed, 2}});
        click(browser().FrameView_prg->BBank3);
        const QByteArray own = held(ProgramType, Renamed);
        dialogs.messages.clear();
        voice.said.clear();
        emulator.received.clear();
        switch (row.fault) {
        case Fault::EveryAnswerLost: emulator.lostAcknowledgements.loseOf(rt9emu::AckedKind::Dump, Renamed); break;
        case Fault::LostOnItsWay: emulator.faults.loseBlocksOf = Renamed; break;
        case Fault::SilentAfter:
            emulator.lostAcknowledgements.loseOf(rt9emu::AckedKind::Dump, Renamed);
            emulator.objects().faults.silent = true;
            break;
        }
        ASSERT_NO_FATAL_FAILURE(
            rightClickRow(browser().PRGGrid, Renamed, QStringLiteral("Rename (1029)  Test Prog 1029")));
        ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("Late Name")));
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Renamed].DATA, own) << "nothing is taken before it is settled";
        ASSERT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty() || saidRenamed(); }, 20000))
            << "neither renamed nor told";
        // Nothing more comes of it.
        QTest::qWait(1000);
        settle();
        emulator.lostAcknowledgements.clear();
        emulator.faults = {};
        emulator.objects().faults = {};

        EXPECT_EQ(dialogs.messages, row.told) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(saidRenamed(), row.renamed) << voice.said.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(std::count_if(emulator.received.begin(), emulator.received.end(),
                                [&](const QByteArray& m) { return m.startsWith(renameBlock); }),
                  3)
            << "sent, then twice again";
        const QByteArray renamedImage = "Late Name" + QByteArray(11, '\0') + own.mid(20);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Renamed].DATA, row.renamed ? renamedImage : own);
        EXPECT_EQ(programDisplay()[0].toStdString(),
                  std::string(row.renamed ? "1029   Late Name" : "1029   Test Prog 1029"));
        ASSERT_NO_FATAL_FAILURE(quitEditor());
        const QByteArray data = FileBytes::read(folders.appDir() + QStringLiteral("RT9 Data/Program Data.dat"));
        endProcess();
        EXPECT_TRUE(data.contains("Prog*Dat*>" + TaggedText::Number4(Renamed) + "Prog_Dat*>"
                                  + (row.renamed ? renamedImage : own)));
        emulator.objects().clear();
        // The keyboard starts afresh too: channel 1 plays program 1, not
        // the edit buffer this row renamed.
        emulator.keyboard().load(1, 0);
        emulator.keyboard().currentProgram[0] = 1;
    }
}

// A fresh editor, which never received the keyboard's multis, in multi mode
// with the multi editor open on the keyboard's edit multi: Rename on the
// current multi. It is told that the multi was not renamed and how to
// receive it; the multi displays keep the name they show, nothing goes to
// the keyboard (neither into the stored multi nor into its edit multi, which
// would lose its name), and nothing says it was renamed.
TEST_F(RenamesTold, TheCurrentMultiNeverReceivedIsNotRenamedNorSentAnything)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    click(browser().ButMLT);
    ASSERT_EQ(Win_Manage_Module::NQ4_Mode, Win_Manage_Module::MultiMode);
    settle();
    runCommand("SETUPEDITZones");
    ASSERT_TRUE(waitFor([] { return SetupWin::existing() && SetupWin::existing()->isVisible(); }));
    settle();
    const int current = Declaration_Module::CUR_SetNo;
    ASSERT_TRUE(Declaration_Module::NQ4OBJ->Multi[std::size_t(current)].IsEmpty()) << "never received";
    const QString header = SetupWin::existing()->LCD->Caption[0];
    ASSERT_FALSE(KMAIN_Module::NameOnDisplay(header).trimmed().isEmpty()) << header.toStdString();
    const QString shown = multiDisplay();
    const QByteArray edited = Program_Banks_Module::NQ4SET->pName;
    const QByteArray editMulti = emulator.keyboard().multi(0).name();
    const QByteArray stored = emulator.keyboard().multi(current).name();
    dialogs.messages.clear();
    voice.said.clear();
    editorWrote.sent.clear();

    KMAIN_Module::RenameSetupHere_mlt();
    ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("Z")));

    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Multi %1 was not renamed: the editor has not received it from the keyboard. "
                                         "Receive it (MIDI > Receive Data > Multi), then rename it.")
                              .arg(current)})
        << dialogs.messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(editorWrote.sent, QList<QByteArray>{}) << "no base block, stored or edited";
    EXPECT_EQ(SetupWin::existing()->LCD->Caption[0], header) << "the multi editor keeps the name";
    EXPECT_EQ(multiDisplay(), shown);
    EXPECT_EQ(Program_Banks_Module::NQ4SET->pName, edited);
    EXPECT_EQ(emulator.keyboard().multi(0).name(), editMulti);
    EXPECT_EQ(emulator.keyboard().multi(current).name(), stored);
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Multi[std::size_t(current)].IsEmpty());
    EXPECT_FALSE(saidRenamed()) << voice.said.join(QLatin1Char('|')).toStdString();
}

// The editor's copy of 1029 (and of multi 1025) is an object the keyboard
// never gave it, as a bank file opened into the editor leaves it: each
// rename (the program list's, the multi list's, the librarian's) first asks
// the keyboard what it holds there.
//   the very object the copy lists: renamed as ever, unasked, and the
//     number counts as read;
//   another object: one question names both; Yes renames the keyboard's own
//     object, of which only the name changes, and the copy becomes it (a
//     refusal names that object as keeping its name); No changes nothing
//     anywhere;
//   nothing, no answer, or an object that cannot be read: nothing is sent,
//     and the user is told why.
TEST_F(RenamesTold, ARenameOfANumberNotReadRenamesOnlyWhatTheKeyboardHoldsThere)
{
    const auto restore = waitsRestored();
    enum class Road { ProgramList, MultiList, Librarian };
    enum class Holds { Same, Other, Nothing, Silent, BeingEdited };
    const QString programAsked = QStringLiteral(
        "Program 1029 \"Kbd Piano\" is stored in the keyboard, where the editor lists \"Test Prog 1029\" (not read). "
        "Rename the keyboard's \"Kbd Piano\" to \"New Name\"?");
    const struct {
        const char* name;
        Road road;
        Holds holds;
        QList<int> answers;
        QStringList asked;
        QStringList told;
        bool renamed;  // the keyboard's object there takes the new name
        bool refusing = false;  // the keyboard refuses every store
    } rows[] = {
        {"the program list's, the same program", Road::ProgramList, Holds::Same, {}, {}, {}, true},
        {"the program list's, another program, Yes", Road::ProgramList, Holds::Other, {Dialogs::Yes}, {programAsked},
         {}, true},
        {"the program list's, another program, No", Road::ProgramList, Holds::Other, {Dialogs::No}, {programAsked}, {},
         false},
        {"the program list's, another program, Yes, refused", Road::ProgramList, Holds::Other, {Dialogs::Yes},
         {programAsked},
         {"The keyboard did not rename Program 1029 (the keyboard's memory is full): it keeps its name \"Kbd "
          "Piano\"."},
         false, true},
        {"the program list's, nothing there", Road::ProgramList, Holds::Nothing, {}, {},
         {"Program 1029 was not renamed: the keyboard holds nothing there to rename."}, false},
        {"the program list's, no answer", Road::ProgramList, Holds::Silent, {}, {},
         {"Program 1029 was not renamed: the keyboard did not say what it holds there."}, false},
        {"the program list's, being edited", Road::ProgramList, Holds::BeingEdited, {}, {},
         {"Program 1029 was not renamed: it could not be read from the keyboard (it is being edited on the "
          "keyboard)."},
         false},
        {"the multi list's, another multi, Yes", Road::MultiList, Holds::Other, {Dialogs::Yes},
         {"Multi 1025 \"Kbd Multi\" is stored in the keyboard, where the editor lists \"Stack One\" (not read). "
          "Rename the keyboard's \"Kbd Multi\" to \"New Name\"?"},
         {}, true},
        {"the multi list's, nothing there", Road::MultiList, Holds::Nothing, {}, {},
         {"Multi 1025 was not renamed: the keyboard holds nothing there to rename."}, false},
        {"the librarian's, the same program", Road::Librarian, Holds::Same, {}, {}, {}, true},
        {"the librarian's, another program, Yes", Road::Librarian, Holds::Other, {Dialogs::Yes}, {programAsked}, {},
         true},
        {"the librarian's, another program, No", Road::Librarian, Holds::Other, {Dialogs::No}, {programAsked}, {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const bool multi = row.road == Road::MultiList;
        const int type = multi ? MultiType : ProgramType;
        const int number = multi ? Multi : Renamed;
        ASSERT_NO_FATAL_FAILURE(startEditor());
        Speech_Module::SpeechON = true;
        shortenWaits();
        // The keyboard's object, and the editor's copy that is not read.
        QByteArray own;
        if (multi) {
            if (row.holds != Holds::Nothing)
                emulator.putMulti(number, rt9emu::MultiImage::blank(true, "Kbd Multi", 2));
            // Settings of its own in the base block the name goes in.
            own = rt9emu::MultiImage::blank(true, "Stack One", 3).used();
            own[30] = char(own[30] + 5);
        } else if (row.holds == Holds::Same) {
            emulator.putProgram(number, "Test Prog 1029", layeredProgram(2));
            own = held(type, number);
        } else {
            if (row.holds != Holds::Nothing)
                emulator.putProgram(number, "Kbd Piano", layeredProgram(1));
            own = programImage("Test Prog 1029", 400, 7);
        }
        Declaration_Module::NQ4OBJ->EntryToWrite(type, number)->DATA = own;
        ASSERT_FALSE(StoreSettle::ReadFromKeyboard(type, number));
        const QByteArray before = held(type, number);
        if (multi) {
            click(browser().ButMLT);
            settle();
            click(browser().FrameView_mlt->BUser);
        } else {
            click(browser().FrameView_prg->BBank3);
        }
        Prg_LIB* librarian = row.road == Road::Librarian ? &librarianWithEntry("Lib Strings") : nullptr;
        // Channel 1 plays the number: its edit buffer in the keyboard holds
        // the keyboard's object there.
        if (!multi)
            ASSERT_NO_FATAL_FAILURE(playOn(0, number));
        const auto playing = [&] {
            return multi ? std::pair<std::string, QByteArray>{}
                         : std::pair{named(emulator.keyboard().block({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).name),
                                     keyboardCommon(0)};
        };
        const auto playedBefore = playing();

        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.answers = row.answers;
        voice.said.clear();
        emulator.received.clear();
        const int saves = emulator.objects().savesStored();
        if (row.holds == Holds::Silent)
            emulator.objects().faults.silent = true;
        if (row.holds == Holds::BeingEdited)
            emulator.objects().faults.refuseNextOpen = 9;
        emulator.faults.refuseStores = row.refusing;
        if (librarian) {
            librarian->Rename_BankTo(number, QStringLiteral("New Name"));
            settle();
        } else {
            const QString oldName = multi ? QStringLiteral("Stack One") : QStringLiteral("Test Prog 1029");
            ASSERT_NO_FATAL_FAILURE(rightClickRow(multi ? browser().SpGrid : browser().PRGGrid, number,
                                                  QStringLiteral("Rename (%1)  %2").arg(number).arg(oldName)));
            ASSERT_NO_FATAL_FAILURE(typeNewName(QStringLiteral("New Name")));
        }
        // The librarian's send has ended by now; the lists' renames end
        // once the keyboard answers their block.
        if (row.renamed && !librarian)
            ASSERT_TRUE(waitFor([&] { return saidRenamed(); }, 10000)) << "never renamed";
        settle();
        emulator.objects().faults = {};
        emulator.faults = {};

        EXPECT_EQ(dialogs.asked, row.asked) << dialogs.asked.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.messages, row.told) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        if (!librarian)
            EXPECT_EQ(saidRenamed(), row.renamed) << voice.said.join(QLatin1Char('|')).toStdString();
        // Of the keyboard's object, nothing but the name changes.
        const QByteArray renamedImage = "New Name" + QByteArray(12, '\0') + before.mid(20);
        EXPECT_EQ(held(type, number), row.renamed ? renamedImage : before) << "the keyboard";
        if (!row.renamed && !row.refusing) {
            const auto written = [](const QByteArray& m) {
                return writesOrAsks(m) && !rt9emu::ObjectServer::isObjectMessage(m);
            };
            EXPECT_EQ(std::count_if(emulator.received.begin(), emulator.received.end(), written), 0)
                << "no block went into a stored object";
            EXPECT_EQ(emulator.objects().savesStored(), saves) << "no object was saved";
        }
        // What channel 1 plays changes only in its name, and that only where
        // the editor's copy of it is the keyboard's own object.
        if (!multi)
            EXPECT_EQ(playing(), std::pair(row.holds == Holds::Same ? std::string("New Name") : playedBefore.first,
                                           playedBefore.second))
                << "the channel's edit buffer";
        // The editor's copy follows the keyboard only where that took the
        // new name; otherwise it stays as it was, not read.
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Entry(type, number)->DATA, row.renamed ? renamedImage : own)
            << "the editor's copy";
        EXPECT_EQ(StoreSettle::ReadFromKeyboard(type, number), row.renamed);
        if (librarian)
            EXPECT_EQ(librarian->PATCH[std::size_t(number)]->DATA, row.renamed ? renamedImage : own)
                << "the librarian's bank";
        TearDown();
        Lib_Prg_Module::LIB_PRG[1].clear();
        emulator.objects().clear();
    }
}

} // namespace renames_told
