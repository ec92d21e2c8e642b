// The Program Loader in a started editor against the keyboard emulator, as a
// user meets it: the program common page's File > Save fetches the channel's
// program and its user chain and algorithm and writes a ".tprg" file; File >
// Load reads it back, "Custom" shows it, and Send asks for the destination in
// the program write dialog, stores the program and its objects there and,
// once the keyboard has taken all of it, selects the written program. A
// store the keyboard refuses selects nothing. A program that uses no other
// object is an arrangement of its own: it saves, loads, is stored and
// selected, and auditions into the edit buffer.
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/StoreChecks.h"

#include "emulator/ui/ModalRuns.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRecordDamage.h"
#include "model/ProgramRefsFixture.h"
#include "support/FileBytes.h"
#include "support/LoadModeAnswer.h"
#include "support/RecordDamage.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "device/SpoolClass.h"
#include "device/ui/SpoolProgress.h"
#include "library/ArrangementFiles.h"
#include "library/ArrangementChoosers.h"
#include "library/ProgCont.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/WritePRGDialog.h"
#include "program/Program_Menu_Module.h"

#include <QDir>

namespace program_loader_road {

using namespace e2e;
using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;

constexpr int ChainType = 156, AlgType = 149;
constexpr int Program = 1030, Insert = 7000, Alg = 2000;
constexpr int Written = 1300;

int word(const QByteArray& image, qsizetype at)
{
    return static_cast<unsigned char>(image[at]) * 256 + static_cast<unsigned char>(image[at + 1]);
}

class ProgramLoaderRoad : public EmulatedKeyboard {
protected:
    ProgramLoaderRoad() { SpoolProgress::install(); }
    ~ProgramLoaderRoad() override { SpoolProgress::uninstall(); }

    void SetUp() override
    {
        program = ProgramRefsFixture::image({.insert = Insert, .layers = {{.algorithm = Alg}}, .name = "Split Piano"});
        rt9emu::ObjectServer& k = emulator.objects();
        k.put(ProgramType, Program, program);
        k.put(ChainType, Insert, chainImage("Hall Insert"));
        k.put(AlgType, Alg, algImage(7));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg[0] = Program;
        dialogs.onModal = [this](QObject* window) {
            if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(window)) {
                QTest::mouseClick(chooser->Buttons[std::size_t(loadAnswer)], Qt::LeftButton, {}, QPoint(5, 5));
            } else if (auto* write = qobject_cast<WritePRG::Window*>(window)) {
                const QPointer<WritePRG::Window> open(write);
                write->show();
                write->EFT->clear();
                QTest::keyClicks(write->EFT, QString::number(Written));
                QTest::mouseClick(write->WriteB, Qt::LeftButton);
                EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); })) << "the dialog closes";
            } else if (isStoreCheck(window)) {
                // Asking what a number holds: "no such object" is no refusal
                // of the send.
                emulator_testing::runUntilClosed(window);
            } else {
                refused = emulator_testing::runUntilClosedOrRefused(window) || refused;
            }
        };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    // The program common page's File menu, one of its items.
    void fileMenu(int tag, const QString& path)
    {
        dialogs.chosenPath = path;
        AnsweringMenu menu;
        menu.code = tag;
        Program_Menu_Module::PopProgComFile(0, 0, 0);
        settle();
    }
    // Send, and Yes to the question of what the send stores and replaces.
    void send()
    {
        dialogs.answers = {Dialogs::Yes};
        QTest::mouseClick(ProgramLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
        settle();
    }

    QByteArray program;
    int loadAnswer = SelectLoad::Custom;
    bool refused = false;
};

TEST_F(ProgramLoaderRoad, SavedFromTheProgramPageLoadedAsCustomAndSentTheKeyboardHoldsItAndPlaysIt)
{
    const QString file = folders.appDir() + QStringLiteral("piano");
    fileMenu(Program_Menu_Module::TagSave, file);
    EXPECT_EQ(opened(), (QList<QPair<int, int>>{{ProgramType, Program}, {ChainType, Insert}, {AlgType, Alg}}));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Program Arrangement saved!")});
    EXPECT_EQ(ProgramLoader::existing(), nullptr) << "a written file closes the window";
    const QByteArray text = FileBytes::read(file + QStringLiteral(".tprg"));
    for (const char* tag : {"Prog*Dat*>1030", "FX***Data>7000", "Alg**Data>2000"})
        EXPECT_TRUE(text.contains(tag)) << tag;

    emulator.received.clear();
    fileMenu(Program_Menu_Module::TagLoad, file + QStringLiteral(".tprg"));
    ASSERT_NE(ProgramLoader::existing(), nullptr);
    EXPECT_TRUE(ProgramLoader::existing()->isVisible());
    EXPECT_TRUE(ProgCont::ImpType);
    EXPECT_TRUE(opened().isEmpty()) << "a file's arrangement is not fetched";
    ASSERT_EQ(ProgCont::SA->DepList.Count(), 2);

    dialogs.messages.clear();
    send();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    const QByteArray stored = held(ProgramType, Written);
    ASSERT_GT(stored.size(), 140);
    EXPECT_EQ(stored.left(20), program.left(20));
    EXPECT_EQ(word(stored, 109), Insert);
    EXPECT_EQ(held(ChainType, Insert), chainImage("Hall Insert"));
    EXPECT_EQ(held(AlgType, Alg), algImage(7));
    EXPECT_EQ(store().Program[Written].DATA, stored) << "the store holds what the keyboard took";
    EXPECT_TRUE(waitFor([] { return Declaration_Module::CUR_Prg[0] == Written; })) << "the written program plays";
}

TEST_F(ProgramLoaderRoad, AStoreTheKeyboardRefusesLeavesTheChannelOnItsProgram)
{
    const QString file = folders.appDir() + QStringLiteral("piano");
    fileMenu(Program_Menu_Module::TagSave, file);
    fileMenu(Program_Menu_Module::TagLoad, file + QStringLiteral(".tprg"));
    ASSERT_NE(ProgramLoader::existing(), nullptr);
    emulator.objects().faults.refuseSaveOfType = ProgramType;
    emulator.objects().faults.refuseSaveOfNumber = Written;
    dialogs.messages.clear();
    send();
    EXPECT_TRUE(refused);
    ASSERT_EQ(dialogs.messages.size(), 1) << "the refusal is told once";
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("The keyboard did not store Program: %1 ").arg(Written)))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("(the keyboard was not ready for its data)")))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(emulator.objects().hasUser(ProgramType, Written));
    EXPECT_TRUE(store().Program[Written].DATA.isEmpty()) << "the store claims nothing the keyboard lacks";
    settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], Program) << "the edit buffer is not switched";
}

TEST_F(ProgramLoaderRoad, AProgramThatUsesNoOtherObjectSavesLoadsIsStoredAndSelectedAndAuditions)
{
    constexpr int Plain = 1031;
    const QByteArray plain = ProgramRefsFixture::image({.name = "Plain Pad"});
    emulator.objects().put(ProgramType, Plain, plain);
    Declaration_Module::CUR_Prg[0] = Plain;
    const QString file = folders.appDir() + QStringLiteral("pad");
    dialogs.fileDialogs.clear();
    fileMenu(Program_Menu_Module::TagSave, file);
    EXPECT_EQ(opened(), (QList<QPair<int, int>>{{ProgramType, Plain}}));
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs[0].contains(QStringLiteral("RT9 Program Arrangement")))
        << dialogs.fileDialogs[0].toStdString();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Program Arrangement saved!")});
    const QByteArray text = FileBytes::read(file + QStringLiteral(".tprg"));
    EXPECT_TRUE(text.startsWith("Prog*Dat*>1031")) << text.left(20).constData();
    EXPECT_FALSE(text.contains("FX***Data>") || text.contains("Alg**Data>")) << "the program alone";

    const struct {
        const char* road;
        int answer;
        bool sendButton;
    } roads[] = {{"Custom, then Send", SelectLoad::Custom, true},
                 {"Send to original locations", SelectLoad::SendOriginal, false}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        emulator.objects().remove(ProgramType, Written);
        Declaration_Module::CUR_Prg[0] = Plain;
        loadAnswer = road.answer;
        fileMenu(Program_Menu_Module::TagLoad, file + QStringLiteral(".tprg"));
        if (road.sendButton) {
            ASSERT_NE(ProgramLoader::existing(), nullptr);
            EXPECT_EQ(ProgCont::SA->DepList.Count(), 0);
            send();
        }
        EXPECT_FALSE(refused);
        EXPECT_EQ(held(ProgramType, Written).left(20), plain.left(20)) << "stored where the dialog said";
        EXPECT_TRUE(waitFor([] { return Declaration_Module::CUR_Prg[0] == Written; })) << "and selected";
        settle();
    }

    // Audition plays it into the current channel's edit buffer and stores
    // nothing.
    loadAnswer = SelectLoad::Custom;
    emulator.objects().remove(ProgramType, Written);
    keyboardCommon(0).fill('\0');
    fileMenu(Program_Menu_Module::TagLoad, file + QStringLiteral(".tprg"));
    ASSERT_NE(ProgramLoader::existing(), nullptr);
    QTest::mouseClick(ProgramLoader::existing()->ButtF[4], Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(emulator.keyboard().nameOf({ProgramDumpType, 0, 0, ProgramCommonPart, 0}).startsWith("Plain Pad"));
    EXPECT_FALSE(emulator.objects().hasUser(ProgramType, Written)) << "nothing is stored";
}

// The keyboard will not hand over the program asked for (a factory program
// it does not keep as an object, a user program it has lost): the save goes
// on with the editor's own copy, which the refusal leaves as it was, named
// as that copy is, after one message saying what could not be read and why.
TEST_F(ProgramLoaderRoad, AProgramTheKeyboardRefusesIsSavedFromTheEditorsOwnCopy)
{
    const struct {
        const char* name;
        int number;
        const char* record;
    } programs[] = {{"factory program", 999, "Prog*Dat*>0999"}, {"user program", 1040, "Prog*Dat*>1040"}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.name);
        const QByteArray own = ProgramRefsFixture::image({.name = "Grand Stage"});
        store().ProgramsToWrite()[p.number].DATA = own;
        emulator.objects().remove(ProgramType, p.number);
        Declaration_Module::CUR_Prg[0] = p.number;
        const QString file = folders.appDir() + QStringLiteral("own") + QString::number(p.number);
        dialogs.messages.clear();
        dialogs.proposedNames.clear();
        emulator.received.clear();
        fileMenu(Program_Menu_Module::TagSave, file);

        EXPECT_EQ(opened(), (QList<QPair<int, int>>{{ProgramType, p.number}}));
        EXPECT_EQ(store().Program[p.number].DATA, own) << "the editor's copy stays";
        EXPECT_EQ(dialogs.messages,
                  (QStringList{QStringLiteral("Program %1 could not be read from the keyboard (the keyboard has no "
                                              "such object); the editor's copy is kept as it was.")
                                   .arg(p.number),
                               QStringLiteral("Program Arrangement saved!")}));
        ASSERT_EQ(dialogs.proposedNames.size(), 1);
        EXPECT_TRUE(dialogs.proposedNames[0].startsWith(QStringLiteral("Grand Stage")))
            << dialogs.proposedNames[0].toStdString();
        const QByteArray text = FileBytes::read(file + QStringLiteral(".tprg"));
        EXPECT_TRUE(text.startsWith(p.record)) << text.left(20).constData();
        EXPECT_TRUE(text.contains("Grand Stage"));
    }
}

TEST_F(ProgramLoaderRoad, WhereThereIsNoProgramTheMusicianIsTold)
{
    // An empty user number: the fetch is answered, and nothing is there.
    constexpr int Empty = 1500;
    Declaration_Module::CUR_Prg[0] = Empty;
    dialogs.fileDialogs.clear();
    fileMenu(Program_Menu_Module::TagSave, folders.appDir() + QStringLiteral("none"));
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty()) << "no save dialog";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Program 1500 holds no data: there is nothing to save.")});
    ASSERT_NE(ProgramLoader::existing(), nullptr);

    const struct {
        int button;
        const char* told;
    } buttons[] = {{2, "No program is listed: there is nothing to save."},
                   {3, "No program is listed: there is nothing to send."},
                   {4, "No program is listed: there is nothing to audition."}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.told);
        dialogs.messages.clear();
        emulator.received.clear();
        QTest::mouseClick(ProgramLoader::existing()->ButtF[std::size_t(b.button)], Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(b.told)});
        EXPECT_TRUE(emulator.received.isEmpty());
    }
}

// A program arrangement file damaged on disk, opened with "Load Program"
// and taken by either road of "Select Loading Mode": nothing of it reaches
// the keyboard. A damaged program record refuses the file whole before the
// question; a damaged chain record, or an algorithm whose first connection
// runs past what its record allows, is told, with its row, in one message
// before the question and before any write dialog, and the Write that
// follows stores nothing.
TEST_F(ProgramLoaderRoad, ADamagedArrangementFileIsToldBeforeAnySendAndNothingOfItReachesTheKeyboard)
{
    const QString file = folders.appDir() + QStringLiteral("piano");
    fileMenu(Program_Menu_Module::TagSave, file);
    const QByteArray text = FileBytes::read(file + QStringLiteral(".tprg"));
    ASSERT_TRUE(text.contains("Prog*Dat*>1030"));
    const QString path = folders.appDir() + QStringLiteral("damaged.tprg");
    const QString damagedFile = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                    .arg(QDir::toNativeSeparators(path));
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n")
                                   .arg(QDir::toNativeSeparators(path));
    const QString chain = QStringLiteral("INSRT 7000 ");
    const QString algorithm = QStringLiteral("Lr ALG 1 2000 ");
    const struct {
        const char* damage;
        QByteArray bytes;
        QString told;    // at the load, before any question
        QString missing; // the row that cannot be sent, as named; empty: none is listed
    } damages[] = {
        {"the program image cut 300 bytes short", ProgramRecordDamage::cutImage(text, Program, 300), damagedFile, {}},
        {"the program's layer count 200", ProgramRecordDamage::layerCount(text, Program, 200), damagedFile, {}},
        {"the program record's tag damaged", FileBytes::replaced(text, "Prog*Dat*>1030", "Prog#Dat*>1030"),
         damagedFile, {}},
        {"the program record's number damaged", FileBytes::replaced(text, "Prog*Dat*>1030", "Prog*Dat*>1O30"),
         damagedFile, {}},
        {"the chain record's number damaged", FileBytes::replaced(text, "FX***Data>7000", "FX***Data>7001"),
         notAllRead + chain, chain},
        // The insert chain's image cut to 100 bytes, its tags kept; its box
        // count damaged.
        {"the chain image cut to 100 bytes",
         RecordDamage::cutImage(text, ChainType, Insert, ArrangementFixture::chainImage("Hall Insert").size() - 100),
         notAllRead + chain, chain},
        {"the chain's box count 17", RecordDamage::setByte(text, ChainType, Insert, 371, 17),
         notAllRead + chain, chain},
        // Byte 5 of the algorithm record: its first connection, codes 0 to 10.
        {"the algorithm's first connection 200", RecordDamage::setByte(text, AlgType, Alg, 5, 200),
         notAllRead + algorithm, algorithm},
    };
    qsizetype toldAtWrite = -1;
    const auto answer = dialogs.onModal;
    dialogs.onModal = [&](QObject* window) {
        if (qobject_cast<WritePRG::Window*>(window))
            toldAtWrite = dialogs.messages.size();
        answer(window);
    };
    for (const auto& d : damages) {
        ASSERT_NE(d.bytes, text) << d.damage;
        ASSERT_TRUE(FileBytes::write(path, d.bytes));
        for (const SendingRoad& road : SendingRoads) {
            SCOPED_TRACE(std::string(d.damage) + ", " + road.name);
            loadAnswer = road.answer;
            dialogs.messages.clear();
            dialogs.modalWindows.clear();
            emulator.received.clear();
            toldAtWrite = -1;
            const int saves = emulator.objects().savesStored();

            const bool listed = !d.missing.isEmpty();
            fileMenu(Program_Menu_Module::TagLoad, path);
            if (road.answer == SelectLoad::Custom && listed) {
                ASSERT_NE(ProgramLoader::existing(), nullptr);
                const DependencyList& list = ProgCont::SA->DepList;
                int missing = -1;
                for (int row = 0; row < list.Count(); ++row) {
                    if (list.Text(row, DependencyList::Status) == DependencyList::Missing)
                        missing = row;
                }
                ASSERT_GE(missing, 0);
                EXPECT_FALSE(list.At(missing).send) << "a row that cannot be sent is not ticked";
                send();
            }
            ASSERT_FALSE(dialogs.messages.isEmpty());
            EXPECT_EQ(dialogs.messages[0], d.told);
            EXPECT_EQ(dialogs.modalWindows.count(QStringLiteral("SelectLoad")), listed ? 1 : 0);
            if (listed) {
                EXPECT_EQ(toldAtWrite, 1) << "told once, before the write dialog";
                EXPECT_EQ(dialogs.messages.mid(1), QStringList{QStringLiteral("Missing object data: ") + d.missing});
            } else {
                EXPECT_EQ(dialogs.messages.size(), 1);
                EXPECT_EQ(toldAtWrite, -1) << "no write dialog";
            }
            // Nothing of the file reaches the keyboard: where the write dialog
            // ran, only the question what the chosen number holds, asked
            // before the dialog takes it.
            EXPECT_EQ(emulator.received,
                      listed ? QList<QByteArray>{openMessage(ProgramType, Written)} : QList<QByteArray>{});
            EXPECT_EQ(emulator.objects().savesStored(), saves);
            EXPECT_FALSE(emulator.objects().hasUser(ProgramType, Written));
            EXPECT_TRUE(store().Program[Written].DATA.isEmpty());
            if (ProgramLoader::existing())
                ProgramLoader::existing()->close();
            settle();
        }
    }
    dialogs.onModal = answer;
}

} // namespace program_loader_road
