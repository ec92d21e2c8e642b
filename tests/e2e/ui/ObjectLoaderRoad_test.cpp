// The Object Loader in a started editor against the keyboard emulator, as a
// user meets it: the keyboard's objects saved with "Save RT9 All Data As...",
// the keyboard emptied, the file opened with "Load RT9 Data File" and sent
// back with "Send to original locations", every user object then held under
// its own number byte for byte; a send the keyboard refuses part-way stops
// with one message saying why in words, claims only what was acknowledged,
// and completes when sent again.
#include "e2e/ui/EmulatedKeyboard.h"

#include "device/MultiImageFixture.h"
#include "emulator/LostAcknowledgements.h"
#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/FileBytes.h"
#include "support/GridRows.h"
#include "support/StoreChecks.h"

#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "device/SpoolClass.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4LoadCont.h"
#include "files/TaggedText.h"
#include "files/ui/MenuBarNQ4Load.h"
#include "files/ui/NQ4LoadContPanel.h"
#include "files/ui/NQ4_Loader.h"
#include "library/ArrangementChoosers.h"
#include "library/WritePRG.h"
#include "library/ui/SelectLoadALLDialog.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/BankCont.h"

#include <QDir>
#include <QTableWidget>

namespace object_loader_road {

using namespace e2e;
using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;

constexpr int MultiType = 155, ChainType = 156, AlgType = 149;

class ObjectLoaderRoad : public EmulatedKeyboard {
protected:
    ObjectLoaderRoad() { SpoolProgress::install(); }
    ~ObjectLoaderRoad() override { SpoolProgress::uninstall(); }

    struct Held {
        int type, number;
        QByteArray image;
    };

    void SetUp() override
    {
        // Two user programs sharing insert chain 7000, the first with a
        // layer chain and a user algorithm; one multi playing both.
        objects = {
            {MultiType, 1100,
             multi_image::multiImage("Two Zones", {{.program = 1030, .high = 59}, {.program = 1031, .low = 60}}, true)},
            {ProgramType, 1030,
             ProgramRefsFixture::image({.insert = 7000,
                                        .layers = {{.fxType = 1, .chain = 7001, .algorithm = 2000}},
                                        .name = "Split Piano"})},
            {ProgramType, 1031, ProgramRefsFixture::image({.insert = 7000, .name = "Bright Keys"})},
            {ChainType, 7000, chainImage("Hall Insert")},
            {ChainType, 7001, chainImage("Layer Drive", '\x33')},
            {AlgType, 2000, algImage(7)},
        };
        for (const Held& o : objects)
            emulator.objects().put(o.type, o.number, o.image);
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor knows them as a reception leaves them.
        for (const Held& o : objects)
            store().VisitEntryToWrite(o.type, o.number, [&o](auto& entry) { entry.CopyFrom(o.image); });
        dialogs.onModal = [this](QObject* window) {
            if (auto* chooser = qobject_cast<SelectLoadALL::Dialog*>(window)) {
                counts.clear();
                for (const int row : SelectLoadALL::Dialog::Rows)
                    counts << chooser->NObj.at(row)->text();
                QTest::mouseClick(chooser->PushB[std::size_t(answer)], Qt::LeftButton, {}, QPoint(5, 5));
            } else if (emulator_testing::writtenAs(window, NewMulti)) {
                // Written under NewMulti.
            } else if (isStoreCheck(window)) {
                // A send's fetch of what the keyboard holds under a number the
                // editor never read; the system's quit may come meanwhile.
                if (quitWhileChecking)
                    Global_Module::Force_Quit = true;
                emulator_testing::runUntilClosed(window);
            } else if (progress) {
                progress(window);
            } else {
                refused = emulator_testing::runUntilClosedOrRefused(window) || refused;
            }
        };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        SpoolClass::AckTimeoutMs = 3000;
        endProcess();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    QByteArray held(int type, int number)
    {
        return emulator.objects().hasUser(type, number) ? emulator.objects().get(type, number) : QByteArray();
    }
    // The user objects gone from the keyboard, and the editor told so.
    void emptyTheKeyboard()
    {
        for (const Held& o : objects) {
            emulator.objects().remove(o.type, o.number);
            store().CleanToWrite(o.type, o.number);
        }
    }
    QString savedAllData()
    {
        dialogs.chosenPath = folders.appDir() + QStringLiteral("backup");
        dialogs.messages.clear();
        App::Dispatch(QStringLiteral("FileSaveNQ4as"));
        settle();
        // A save says so and where, and nothing else.
        const QString saved = dialogs.chosenPath + QStringLiteral(".vrt9");
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("RT9 All Data saved!\n") + QDir::toNativeSeparators(saved)});
        dialogs.messages.clear();
        return saved;
    }
    void openDataFile(const QString& path, int button)
    {
        answer = button;
        dialogs.chosenPath = path;
        App::Dispatch(QStringLiteral("FileLoadNQ4"));
        settle();
    }

    static constexpr int NewMulti = 1200;
    std::vector<Held> objects;
    int answer = SelectLoad::Cancel;
    QStringList counts;
    bool refused = false;
    bool quitWhileChecking = false;
    // Another way to run the progress windows, when a test needs one.
    std::function<void(QObject*)> progress;
};

TEST_F(ObjectLoaderRoad, AllDataSavedLoadedAndSentToItsOwnNumbersIsHeldByteForByte)
{
    const QString file = savedAllData();
    for (const char* tag : {"Set**Dat*>1100", "Prog*Dat*>1031", "FX***Data>7001", "Alg**Data>2000"})
        EXPECT_TRUE(FileBytes::read(file).contains(tag)) << tag;
    emptyTheKeyboard();

    dialogs.answers = {Dialogs::Yes};
    openDataFile(file, SelectLoad::SendOriginal);
    EXPECT_EQ(counts, (QStringList{"(1)", "(2)", "(2)", "(1)"}));
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral(
                                 "This stores in the keyboard 1 Multi (1100), 2 Programs (1030, 1031), 2 FX Chains "
                                 "(7000, 7001) and 1 Algorithm (2000).\n"
                                 "Nothing the keyboard holds is replaced.\n"
                                 "Store them?")});
    EXPECT_FALSE(refused);
    for (const Held& o : objects)
        EXPECT_EQ(held(o.type, o.number), o.image) << o.type << " " << o.number;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NQ4_Loader::existing(), nullptr) << "no loader window is left";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard stored 1 Multi (1100), 2 Programs (1030, "
                                                           "1031), 2 FX Chains (7000, 7001) and 1 Algorithm (2000).")});
}

// A fresh editor against a keyboard holding 1025 to 1032, the editor having
// read none of them: a data file of user programs sent to their own numbers
// first says what it stores and replaces. Where the numbers are few, the
// keyboard is asked and what it holds is named; where they are many, their
// count is, and nothing is asked. No stores nothing; Yes stores every one,
// and the end says so. A quit the system asks for while the keyboard is
// being asked stores nothing and waits on no question.
TEST_F(ObjectLoaderRoad, SendingAFileToItsOwnNumbersSaysFirstWhatItReplacesThatTheEditorNeverRead)
{
    const auto kbd = [](int number) { return programImage("Kbd " + QByteArray::number(number), 640, number); };
    const auto fromFile = [](int number) { return programImage("File " + QByteArray::number(number), 660, number); };
    const QString few = QStringLiteral(
        "This stores in the keyboard 18 Programs (1025 to 1042).\n"
        "Under 8 of these numbers the keyboard holds other objects, which it replaces: Program 1025 \"Kbd 1025\", "
        "Program 1026 \"Kbd 1026\", Program 1027 \"Kbd 1027\", Program 1028 \"Kbd 1028\", Program 1029 \"Kbd "
        "1029\", Program 1030 \"Kbd 1030\", Program 1031 \"Kbd 1031\", Program 1032 \"Kbd 1032\".\n"
        "Store them?");
    const QString many = QStringLiteral(
        "This stores in the keyboard 40 Programs (1025 to 1064).\n"
        "The editor never read 40 of these numbers, and the keyboard was not asked what it holds there: whatever "
        "that is, is replaced unseen.\n"
        "Store them?");
    const struct {
        const char* name;
        int last;
        int answer;
        QString asked;
        bool quit = false;
    } cases[] = {
        {"18 programs, No", 1042, Dialogs::No, few},
        {"18 programs, Yes", 1042, Dialogs::Yes, few},
        {"40 programs, No", 1064, Dialogs::No, many},
        {"18 programs, the system's quit", 1042, Dialogs::Yes, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case's loader window gone, as the event loop takes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emptyTheKeyboard();
        // A fresh editor's copy: nothing read.
        for (int number = 1025; number <= c.last; ++number) {
            store().CleanToWrite(ProgramType, number);
            store().MarkUnread(ProgramType, number);
            emulator.objects().remove(ProgramType, number);
        }
        for (int number = 1025; number <= 1032; ++number)
            emulator.objects().put(ProgramType, number, kbd(number));
        QByteArray bank = "Prog*Bank>";
        for (int number = 1025; number <= c.last; ++number)
            bank += TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number,
                                       "Prog_Dat*>" + fromFile(number) + "<Prog_Dat*");
        const QString file = folders.appDir() + QStringLiteral("programs.vrt9");
        ASSERT_TRUE(FileBytes::write(file, bank + "<Prog*Bank"));
        emulator.received.clear();
        dialogs.asked.clear();
        dialogs.messages.clear();
        dialogs.answers = {c.answer};
        const int saves = emulator.objects().savesStored();
        quitWhileChecking = c.quit;

        openDataFile(file, SelectLoad::SendOriginal);
        quitWhileChecking = Global_Module::Force_Quit = false;
        EXPECT_EQ(dialogs.asked, c.asked.isEmpty() ? QStringList() : QStringList{c.asked});
        const bool opened = std::any_of(emulator.received.begin(), emulator.received.end(), [](const QByteArray& m) {
            return rt9emu::ObjectServer::isObjectMessage(m) && uchar(m[6]) == rt9emu::ObjectServer::Open;
        });
        EXPECT_EQ(opened, c.last == 1042) << "the keyboard is asked only where the numbers are few";
        for (int number = 1025; number <= c.last; ++number) {
            SCOPED_TRACE(number);
            const QByteArray before = number <= 1032 ? kbd(number) : QByteArray();
            EXPECT_EQ(held(ProgramType, number), c.answer == Dialogs::Yes && !c.quit ? fromFile(number) : before);
        }
        if (c.answer == Dialogs::Yes && !c.quit) {
            EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard stored 18 Programs (1025 to 1042).")});
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(emulator.objects().savesStored(), saves) << "nothing stored";
        }
        if (c.last == 1042 && c.answer == Dialogs::No)
            EXPECT_EQ(store().Program[1025].DisplayName(), QStringLiteral("Kbd 1025"))
                << "the editor lists what the keyboard was found to hold";
    }
}

// What the loader sends, the editor holds: a data file of 16 user programs
// opened in a fresh editor and sent to their own numbers leaves them in the
// user view, the write dialog's list, an all-data save right after, and the
// data folder the quit writes, which the next start reads back, as the
// keyboard holds them.
TEST_F(ObjectLoaderRoad, SixteenProgramsSentToTheirOwnNumbersAreTheEditorsFromThenOn)
{
    emptyTheKeyboard();
    constexpr int First = 1025, Last = 1040;
    QByteArray bank = "Prog*Bank>";
    std::map<int, QByteArray> images;
    for (int number = First; number <= Last; ++number) {
        images[number] = programImage("Sent " + QByteArray::number(number), 700 + number - First, number);
        bank += TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", number, "Prog_Dat*>" + images[number] + "<Prog_Dat*");
    }
    const QString file = folders.appDir() + QStringLiteral("sixteen.vrt9");
    ASSERT_TRUE(FileBytes::write(file, bank + "<Prog*Bank"));
    for (int number = First; number <= Last; ++number)
        ASSERT_FALSE(store().Program[std::size_t(number)].OK()) << "a fresh editor: the user bank is empty";

    dialogs.answers = {Dialogs::Yes};
    openDataFile(file, SelectLoad::SendOriginal);
    EXPECT_EQ(counts, (QStringList{"(0)", "(16)", "(0)", "(0)"}));
    EXPECT_FALSE(refused);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard stored 16 Programs (1025 to 1040).")});
    dialogs.messages.clear();
    std::vector<std::string> listed;
    for (int number = First; number <= Last; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(held(ProgramType, number), images[number]) << "the keyboard holds it";
        EXPECT_EQ(store().Program[std::size_t(number)].DATA, images[number]) << "and so does the editor";
        EXPECT_EQ(WritePRG::RowCells(number).value(1).trimmed(), QStringLiteral("Sent %1").arg(number))
            << "the write dialog lists it";
        listed.push_back(QStringLiteral("%1 Sent %1").arg(number).toStdString());
    }
    KMAIN_Module::Org_User_Prg();
    EXPECT_EQ(GridRows(*KMAIN::existing()->BankCnt->PRGGrid), listed) << "the user view";
    const QByteArray saved = FileBytes::read(savedAllData());
    for (int number = First; number <= Last; ++number)
        EXPECT_TRUE(saved.contains("Prog*Dat*>" + TaggedText::Number4(number) + "Prog_Dat*>" + images[number]))
            << "an all-data save holds " << number;

    ASSERT_NO_FATAL_FAILURE(quitEditor());
    const QByteArray programData = FileBytes::read(folders.appDir() + QStringLiteral("RT9 Data/Program Data.dat"));
    endProcess();
    for (int number = First; number <= Last; ++number)
        EXPECT_TRUE(programData.contains("Prog*Dat*>" + TaggedText::Number4(number) + "Prog_Dat*>" + images[number]))
            << "the quit wrote " << number;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    for (int number = First; number <= Last; ++number)
        EXPECT_EQ(store().Program[std::size_t(number)].DATA, images[number]) << "the next start reads " << number;
}

TEST_F(ObjectLoaderRoad, ASendRefusedPartWayStopsAndSendingAgainCompletes)
{
    const QString file = savedAllData();
    emptyTheKeyboard();
    openDataFile(file, SelectLoad::Custom);
    ASSERT_NE(NQ4_Loader::existing(), nullptr);
    EXPECT_TRUE(NQ4_Loader::existing()->isVisible());
    EXPECT_EQ(emulator.objects().savesStored(), 0) << "Custom sends nothing";

    emulator.objects().faults.refuseSaveOfType = ProgramType;
    emulator.objects().faults.refuseSaveOfNumber = 1031;
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(MenuBarNQ4Load::shared().Run(QStringLiteral("ProgramsSendAllPrograms")));
    settle();
    EXPECT_TRUE(refused);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The keyboard did not store Program: 1031 Bright Keys (")))
        << dialogs.messages[0].toStdString();
    dialogs.messages.clear();
    EXPECT_EQ(held(ProgramType, 1030), objects[1].image);
    EXPECT_TRUE(held(ProgramType, 1031).isEmpty());
    EXPECT_EQ(store().Program[1030].DATA, objects[1].image) << "acknowledged, so kept";
    EXPECT_TRUE(store().Program[1031].DATA.isEmpty()) << "refused, so not claimed";

    refused = false;
    const int saves = emulator.objects().savesStored();
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(MenuBarNQ4Load::shared().Run(QStringLiteral("ProgramsSendAllPrograms")));
    settle();
    EXPECT_FALSE(refused);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The keyboard stored 1 Program (1031).")});
    EXPECT_EQ(held(ProgramType, 1031), objects[2].image);
    EXPECT_EQ(emulator.objects().savesStored(), saves + 1) << "only what the keyboard lacked goes again";

    // The programs with what they use: the chains and the algorithm, the
    // shared insert chain once.
    refused = false;
    emulator.received.clear();
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(MenuBarNQ4Load::shared().Run(QStringLiteral("MIDISendAllProgram_wdo")));
    settle();
    EXPECT_FALSE(refused);
    for (const Held& o : objects)
        if (o.type != MultiType)
            EXPECT_EQ(held(o.type, o.number), o.image) << o.type << " " << o.number;
    EXPECT_EQ(emulator.objects().savesStored(), saves + 1 + 3);
    EXPECT_TRUE(held(MultiType, 1100).isEmpty());
}

TEST_F(ObjectLoaderRoad, ASendWhoseAnswerNeverComesIsStoppedAndSendingAgainCompletes)
{
    const QString file = savedAllData();
    emptyTheKeyboard();
    openDataFile(file, SelectLoad::Custom);
    ASSERT_NE(NQ4_Loader::existing(), nullptr);
    // No repeat overtakes the stop.
    SpoolClass::AckTimeoutMs = 600000;
    // The keyboard stores the second program (the third save), but its
    // answer is lost.
    emulator.lostAcknowledgements.lose(rt9emu::AckedKind::Save, 3, rt9emu::LostAcknowledgements::Forever);
    bool stopped = false;
    progress = [&](QObject* window) {
        stopped = emulator_testing::closedWhen(window, [&] { return emulator.lostAcknowledgements.lost() == 1; });
    };
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(MenuBarNQ4Load::shared().Run(QStringLiteral("MIDISendAllDatatoNQ4")));
    settle();
    progress = nullptr;
    EXPECT_TRUE(stopped);
    // Stopped by the user, the run says how far it got.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The transmission was stopped before its end: the keyboard acknowledged 2 of "
                                         "the 6 objects; the others are not known to be stored.")});
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the run has ended";
    EXPECT_EQ(held(ProgramType, 1031), objects[2].image) << "the keyboard stored it";
    EXPECT_EQ(store().Program[1030].DATA, objects[1].image) << "acknowledged, so kept";
    EXPECT_TRUE(store().Program[1031].DATA.isEmpty()) << "never acknowledged, so not claimed";
    EXPECT_TRUE(store().FXXChain[7000].DATA.isEmpty()) << "never sent, so not claimed";
    EXPECT_TRUE(held(ChainType, 7000).isEmpty());

    emulator.lostAcknowledgements.clear();
    dialogs.answers = {Dialogs::Yes};
    EXPECT_TRUE(MenuBarNQ4Load::shared().Run(QStringLiteral("MIDISendAllDatatoNQ4")));
    settle();
    EXPECT_FALSE(refused);
    for (const Held& o : objects)
        EXPECT_EQ(held(o.type, o.number), o.image) << o.type << " " << o.number;
}

int word(const QByteArray& image, qsizetype at)
{
    return static_cast<unsigned char>(image[at]) * 256 + static_cast<unsigned char>(image[at + 1]);
}

TEST_F(ObjectLoaderRoad, AMultiGivenFreeNumbersLandsWithWhatItUsesAndItsReferencesRewritten)
{
    const QString file = savedAllData();
    openDataFile(file, SelectLoad::Custom);
    ASSERT_NE(NQ4_Loader::existing(), nullptr);
    NQ4LoadCont::Panel& list = *NQ4_Loader::existing()->NQ4PrgC;
    ASSERT_EQ(list.ListObj->rowCount(), 1);
    list.ListObj->selectRow(0);
    settle();
    ASSERT_TRUE(NQ4LoadCont::SAX && NQ4LoadCont::SAX->ObjSet.OK());
    // Free numbers are the first the editor's store holds nothing at.
    const auto firstFree = [](const auto& objects, int from) {
        while (objects.find(from) && objects.find(from)->OK())
            ++from;
        return from;
    };
    const int freeProgram = firstFree(store().Program, 1025);
    const int freeChain = firstFree(store().FXXChain, 1);
    const int freeAlg = firstFree(store().Alg, 2);
    NQ4LoadCont::RunOption(NQ4LoadCont::AssignUnused);
    dialogs.answers = {Dialogs::Yes};
    QTest::mouseClick(list.ButtonC, Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(refused);
    // Asked first what the multi's send stores, beside the multi itself.
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("This stores in the keyboard 1 Multi (%1), 2 Programs (%2, ")
                                                .arg(NewMulti)
                                                .arg(freeProgram)))
        << dialogs.asked[0].toStdString();

    const QByteArray multi = held(MultiType, NewMulti);
    ASSERT_FALSE(multi.isEmpty()) << "the multi went to the number the write dialog was given";
    const rt9emu::MultiImage stored(multi);
    ASSERT_EQ(stored.zones().size(), 2);
    EXPECT_EQ(word(stored.image(), stored.zones()[0].programAt), freeProgram) << "the zone's program rewritten";
    const QByteArray piano = held(ProgramType, freeProgram);
    ASSERT_GT(piano.size(), ProgramRefsFixture::layerAt(0) + 160);
    EXPECT_EQ(piano.left(20), objects[1].image.left(20));
    EXPECT_EQ(word(piano, 109), freeChain) << "the insert chain's new number";
    EXPECT_EQ(held(ChainType, freeChain), chainImage("Hall Insert"));
    const qsizetype layer = ProgramRefsFixture::layerAt(0);
    const int alg = static_cast<unsigned char>(piano[layer + 158]) * 256 + static_cast<unsigned char>(piano[layer + 160]);
    EXPECT_EQ(alg, freeAlg);
    EXPECT_EQ(held(AlgType, alg), algImage(7));
    EXPECT_EQ(held(ProgramType, 1030), objects[1].image) << "the original numbers are left as they were";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

} // namespace object_loader_road
