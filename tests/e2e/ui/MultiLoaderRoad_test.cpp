// The Multi Loader in a started editor against the keyboard emulator, as a
// user meets it. The multi editor's File > Save fetches the multi and its
// user objects from the keyboard, gathers them and saves a ".tmlt" file;
// the multi bank's File menu loads it back, "Custom" shows it, Options gives
// free numbers, and Send asks for the destination and stores the multi, its
// program, chain and algorithm under the new numbers, which the keyboard then
// holds with every reference rewritten and the browser lists. A damaged file,
// a store refused part-way, a reply that never comes: one message each, and
// nothing claimed that the keyboard does not hold.
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/StoreChecks.h"

#include "device/MultiImageFixture.h"
#include "emulator/LostAcknowledgements.h"
#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"
#include "library/ArrangementFiles.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRecordDamage.h"
#include "model/ProgramRefsFixture.h"
#include "support/FileBytes.h"
#include "support/LoadModeAnswer.h"
#include "support/RecordDamage.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/SpoolClass.h"
#include "device/ui/SpoolProgress.h"
#include "files/ROM_Obj_Module.h"
#include "library/ArrangementChoosers.h"
#include "library/SetProgCont.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/SetProgContPanel.h"
#include "library/ui/SetupLoader.h"
#include "library/ui/WriteSTPDialog.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/Menu_Module.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ZoneArrayCont.h"

#include <QDir>
#include <QTableView>

namespace multi_loader_road {

using namespace e2e;
using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;
using rt9emu::MultiImage;

constexpr int MultiType = 155, ChainType = 156, AlgType = 149;
constexpr int Multi = 1100, Program = 1030, Insert = 7000, Alg = 2000;
// Where the road sends the multi: the write dialog's number.
constexpr int NewMulti = 1200;

int word(const QByteArray& image, qsizetype at)
{
    return static_cast<unsigned char>(image[at]) * 256 + static_cast<unsigned char>(image[at + 1]);
}

// The layer's algorithm: its high byte, one byte between, its low byte.
int layerAlg(const QByteArray& program)
{
    const qsizetype at = ProgramRefsFixture::layerAt(0);
    return static_cast<unsigned char>(program[at + 158]) * 256 + static_cast<unsigned char>(program[at + 160]);
}

// A factory chain of the shipped data, the one the arrangement must leave
// where every keyboard holds it: its number (0 when there is none).
int factoryChain()
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    for (int n = 1; n <= NQ4Class::LastLongEntry; ++n)
        if (const ObjFXChainClass* chain = ROM_Obj_Module::rom_OBJECT->FXXChain.find(n); chain && chain->OK())
            return n;
    return 0;
}

class MultiLoaderRoad : public EmulatedKeyboard {
protected:
    // As the program does before it starts up.
    MultiLoaderRoad() { SpoolProgress::install(); }
    ~MultiLoaderRoad() override { SpoolProgress::uninstall(); }

    void SetUp() override
    {
        factory = factoryChain();
        ASSERT_GT(factory, 0) << "the shipped data holds a factory chain";
        factoryImage = ROM_Obj_Module::rom_OBJECT->FXXChain[std::size_t(factory)].DATA;
        // Zone 1 plays user program 1030: user insert chain 7000, the
        // factory chain as aux 1, its layer on user algorithm 2000. Zone 2
        // plays factory program 12.
        program = ProgramRefsFixture::image(
            {.insert = Insert, .aux1 = factory, .layers = {{.algorithm = Alg}}, .name = "Split Piano"});
        multi = multi_image::multiImage("Two Zones", {{.program = Program, .high = 59},
                                                      {.program = 12, .low = 60, .channel = 2}},
                                        true);
        rt9emu::ObjectServer& k = emulator.objects();
        k.put(MultiType, Multi, multi);
        k.put(ProgramType, Program, program);
        k.put(ChainType, Insert, chainImage("Hall Insert"));
        k.setFactoryLast(ChainType, factory);
        k.put(ChainType, factory, factoryImage);
        k.put(AlgType, Alg, algImage(7));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The editor knows them as a reception leaves them.
        holdInEditor(multi, program, chainImage("Hall Insert"), algImage(7));
        store().FXXChain[std::size_t(factory)].CopyFrom(factoryImage);
        Declaration_Module::CUR_SetNo = Multi;
        // Free numbers are the first the editor's store holds nothing at
        // (its factory data fills some): user programs from 1025, chains
        // from 1, algorithms from 2.
        const auto firstFree = [](const auto& objects, int from) {
            while (objects.find(from) && objects.find(from)->OK())
                ++from;
            return from;
        };
        NewProgram = firstFree(store().Program, 1025);
        NewChain = firstFree(store().FXXChain, 1);
        NewAlg = firstFree(store().Alg, 2);
        // Modal windows as the desktop runs them: the chooser answered
        // "Custom" (or loadAnswer), the write dialog given NewMulti, the progress windows up
        // until they close (a refusal's too, whose message follows).
        dialogs.onModal = [this](QObject* window) {
            if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(window)) {
                QTest::mouseClick(chooser->Buttons[std::size_t(loadAnswer)], Qt::LeftButton, {}, QPoint(5, 5));
            } else if (emulator_testing::writtenAs(window, NewMulti)) {
                toldAtWrite = dialogs.messages.size();
                // Written under NewMulti.
            } else if (progress) {
                progress(window);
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
        SpoolClass::AckTimeoutMs = 3000;
        endProcess();
    }

    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static void holdInEditor(const QByteArray& m, const QByteArray& p, const QByteArray& chain, const QByteArray& alg)
    {
        store().MultisToWrite()[Multi].CopyFrom(m);
        store().ProgramsToWrite()[Program].DATA = p;
        store().FXXChain[Insert].CopyFrom(chain);
        store().Alg[Alg].CopyFrom(alg);
        for (const auto& [type, number] : {std::pair{MultiType, Multi}, std::pair{int(ProgramType), Program},
                                           std::pair{ChainType, Insert}, std::pair{AlgType, Alg}})
            store().MarkRead(type, number);
    }
    static QString listed(int row, int column)
    {
        return SetupLoader::existing()->SetPrgC->DepList->model()->index(row, column).data().toString();
    }

    // The multi editor's File > "Save ... As...", the file named path.
    void saveFromTheMultiEditor(const QString& path)
    {
        dialogs.chosenPath = path;
        AnsweringMenu menu;
        menu.code = Setup_Menu_Module::FileSave;
        Setup_Menu_Module::PopUpFile(0, 0, 0);
        settle();
    }
    // The multi bank's File > "Load/Write Multi Arrangement from File".
    void toMultiMode()
    {
        if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::MultiMode)
            QTest::mouseClick(KMAIN::Browser()->ButMLT, Qt::LeftButton, {}, QPoint(10, 10));
        settle();
    }
    void loadFromTheMultiBank(const QString& path)
    {
        BankCont& browser = *KMAIN::Browser();
        toMultiMode();
        dialogs.chosenPath = path;
        AnsweringMenu menu;
        menu.path = QStringList{QStringLiteral("Load/Write Multi Arrangement from File")};
        QTest::mouseClick(browser.mButFILE, Qt::LeftButton, {}, QPoint(10, 10));
        settle();
    }
    // Options > "Assign IDs to Empty Locations", then Send.
    void assignAndSend()
    {
        SetupLoader& window = *SetupLoader::existing();
        {
            AnsweringMenu menu;
            menu.code = SetProgCont::AssignUnused;
            QTest::mouseClick(window.ButtonO, Qt::LeftButton, {}, QPoint(5, 5));
        }
        send();
    }
    // Send, and Yes to the question of what the send stores and replaces.
    void send()
    {
        dialogs.answers = {Dialogs::Yes};
        QTest::mouseClick(SetupLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
        settle();
    }
    QString savedFile()
    {
        const QString path = folders.appDir() + QStringLiteral("split");
        saveFromTheMultiEditor(path);
        // A written file is told, as a program arrangement's is.
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Multi Arrangement saved!")});
        dialogs.messages.clear();
        return path + QStringLiteral(".tmlt");
    }

    // What the arrangement stores, and the editor's store entry for each.
    ::testing::AssertionResult storeClaimsOnlyWhatTheKeyboardHolds()
    {
        const struct {
            int type, number;
            const QByteArray& inStore;
        } destinations[] = {{MultiType, NewMulti, store().Multi[NewMulti].DATA},
                            {ProgramType, NewProgram, store().Program[NewProgram].DATA},
                            {ChainType, NewChain, store().FXXChain[NewChain].DATA},
                            {AlgType, NewAlg, store().Alg[NewAlg].DATA}};
        for (const auto& d : destinations)
            if (!d.inStore.isEmpty() && d.inStore != held(d.type, d.number))
                return ::testing::AssertionFailure() << "the store claims " << d.type << " " << d.number;
        return ::testing::AssertionSuccess();
    }
    void expectTheKeyboardHoldsTheArrangement()
    {
        const MultiImage stored(held(MultiType, NewMulti));
        ASSERT_EQ(stored.zones().size(), 2);
        EXPECT_EQ(word(stored.image(), stored.zones()[0].programAt), NewProgram);
        EXPECT_EQ(word(stored.image(), stored.zones()[1].programAt), 12) << "a factory program stays";
        const QByteArray piano = held(ProgramType, NewProgram);
        ASSERT_GT(piano.size(), ProgramRefsFixture::layerAt(0) + 160);
        EXPECT_EQ(word(piano, 109), NewChain);
        EXPECT_EQ(word(piano, 121), factory) << "the factory chain keeps its number";
        EXPECT_EQ(layerAlg(piano), NewAlg);
        EXPECT_EQ(piano.left(20), program.left(20));
        EXPECT_EQ(held(ChainType, NewChain), chainImage("Hall Insert"));
        EXPECT_EQ(held(AlgType, NewAlg), algImage(7));
        EXPECT_FALSE(emulator.objects().hasUser(ChainType, factory)) << "a factory chain is not sent";
        EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());
        EXPECT_EQ(store().Multi[NewMulti].DATA, held(MultiType, NewMulti));
        EXPECT_EQ(BankCont::MultiCaption(NewMulti, 1).trimmed(), QStringLiteral("Two Zones"));
        EXPECT_EQ(BankCont::ProgramCaption(NewProgram, 1).trimmed(), QStringLiteral("Split Piano"));
    }

    int factory = 0;
    int NewProgram = 0, NewChain = 0, NewAlg = 0;
    QByteArray factoryImage, program, multi;
    int loadAnswer = SelectLoad::Custom;
    // How many messages were told when the write dialog opened; -1: none opened.
    qsizetype toldAtWrite = -1;
    // What the send's progress window showed when the keyboard refused.
    bool refused = false;
    // Another way to run the progress windows, when a test needs one.
    std::function<void(QObject*)> progress;
};

TEST_F(MultiLoaderRoad, SavedLoadedGivenFreeNumbersAndSentTheKeyboardHoldsItAllUnderTheNewNumbers)
{
    const QString file = savedFile();
    // Save fetched the multi, then each user object once; the factory ones
    // not at all.
    EXPECT_EQ(opened(), (QList<QPair<int, int>>{{MultiType, Multi}, {ProgramType, Program}, {ChainType, Insert},
                                                 {AlgType, Alg}}));
    const QByteArray text = FileBytes::read(file);
    for (const char* tag : {"Set**Dat*>1100", "Prog*Dat*>1030", "FX***Data>7000", "Alg**Data>2000"})
        EXPECT_TRUE(text.contains(tag)) << tag;
    EXPECT_EQ(SetupLoader::existing(), nullptr) << "a written file closes the window";

    emulator.received.clear();
    loadFromTheMultiBank(file);
    ASSERT_NE(SetupLoader::existing(), nullptr);
    EXPECT_TRUE(SetupLoader::existing()->isVisible());
    EXPECT_TRUE(opened().isEmpty()) << "a file's arrangement is not fetched";
    EXPECT_EQ(listed(0, DependencyList::Object), QStringLiteral("Split Piano"));

    assignAndSend();
    EXPECT_FALSE(refused);
    expectTheKeyboardHoldsTheArrangement();
    EXPECT_EQ(emulator.objects().savesStored(), 4);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// Bank FILE > "Load/Write Multi Arrangement from File", answered "Send to
// original locations": "Write Multi" opens on the number the file gives its
// multi, as a program arrangement's write dialog does, not on the first free
// user multi; Write as offered stores the multi there.
TEST_F(MultiLoaderRoad, SendToOriginalLocationsOffersTheMultisOwnNumberInWriteMulti)
{
    const QString file = savedFile();
    ASSERT_TRUE(FileBytes::read(file).contains("Set**Dat*>1100"));
    int firstFree = WriteDestination::FirstUser;
    while (store().Multi.find(firstFree) && store().Multi.find(firstFree)->OK())
        ++firstFree;
    ASSERT_NE(firstFree, Multi) << "the fixture tells the two apart";
    QString offered, destination;
    const auto answer = dialogs.onModal;
    dialogs.onModal = [&](QObject* window) {
        if (auto* write = qobject_cast<WriteSTP::Dialog*>(window)) {
            write->show();
            offered = write->EFT->text();
            destination = write->DestID->text();
            QTest::mouseClick(write->WriteB, Qt::LeftButton);
            return;
        }
        answer(window);
    };
    loadAnswer = SelectLoad::SendOriginal;
    const int saves = emulator.objects().savesStored();
    dialogs.answers = {Dialogs::Yes};
    loadFromTheMultiBank(file);
    settle();
    EXPECT_EQ(offered, QStringLiteral("1100"));
    EXPECT_EQ(destination, QStringLiteral("As ID# 1100"));
    EXPECT_GT(emulator.objects().savesStored(), saves);
    EXPECT_EQ(held(MultiType, Multi).left(9), QByteArray("Two Zones"));
    EXPECT_EQ(store().Multi[Multi].DATA, held(MultiType, Multi));
    EXPECT_TRUE(held(MultiType, firstFree).isEmpty()) << "nothing lands on the first free number";
    EXPECT_FALSE(refused);
}

// The multi played in multi mode holds "Old Stack" (three zones) in the
// keyboard and the editor; the file's "Two Zones" sent to its own number
// (1100) is selected again once, and the multi display and the zone strip
// show what the keyboard now plays.
TEST_F(MultiLoaderRoad, AMultiSentOverTheOnePlayedIsSelectedAgainAndShownAsItPlays)
{
    const QString file = savedFile();
    const QByteArray old = multi_image::multiImage(
        "Old Stack", {{.program = 12}, {.program = 13, .channel = 2}, {.program = 14, .channel = 3}}, true);
    emulator.putMulti(Multi, rt9emu::MultiImage(old));
    store().MultisToWrite()[Multi].CopyFrom(old);
    Declaration_Module::CUR_MULTI = Multi;
    toMultiMode();
    ASSERT_EQ(Declaration_Module::CUR_SetNo, Multi);
    ASSERT_TRUE(waitFor([] { return KMAIN::Browser()->LCD_mlt->Caption[0] == QStringLiteral("1100   Old Stack"); }));
    const QByteArray selectMulti = QByteArray::fromHex("f07d0a0200 11 084c f7");
    emulator.received.clear();
    const auto answer = dialogs.onModal;
    dialogs.onModal = [&](QObject* window) {
        if (auto* write = qobject_cast<WriteSTP::Dialog*>(window)) {
            write->show();
            QTest::mouseClick(write->WriteB, Qt::LeftButton);
            return;
        }
        answer(window);
    };
    loadAnswer = SelectLoad::SendOriginal;
    dialogs.answers = {Dialogs::Yes};
    loadFromTheMultiBank(file);
    settle();
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              "This stores in the keyboard 1 Multi (1100), 1 Program (1030), 1 FX Chain (7000) and 1 Algorithm "
              "(2000).\n"
              "Under 1 of these numbers the keyboard holds another object, which it replaces: Multi 1100 \"Old "
              "Stack\".\n"
              "Under 3 of these numbers the keyboard already holds what is stored there.\n"
              "Store them?");
    ASSERT_EQ(held(MultiType, Multi).left(9), QByteArray("Two Zones"));
    EXPECT_EQ(std::count(emulator.received.begin(), emulator.received.end(), selectMulti), 1);
    EXPECT_EQ(emulator.keyboard().multi(0).name().left(9), QByteArray("Two Zones")) << "the keyboard plays it";
    EXPECT_EQ(KMAIN::Browser()->LCD_mlt->Caption[0], QStringLiteral("1100   Two Zones"));
    const ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    EXPECT_EQ(strip.NoOfZones, 1) << "two zones";
    EXPECT_EQ(strip.ZoneSum[0].Program(), Program);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The zone's program given a free number under which the keyboard holds a
// program the editor never read: the send asks what it stores and replaces
// before anything goes, naming the keyboard's program. No stores nothing of
// the arrangement; Yes stores all of it.
TEST_F(MultiLoaderRoad, AZoneProgramLandingOnAnotherProgramIsAskedAboutFirst)
{
    const QString file = savedFile();
    loadFromTheMultiBank(file);
    ASSERT_NE(SetupLoader::existing(), nullptr);
    emulator.objects().put(ProgramType, NewProgram, programImage("Kbd Other", 300, 9));
    const QByteArray other = held(ProgramType, NewProgram);
    ASSERT_FALSE(store().Program[NewProgram].OK()) << "the editor lists nothing there";
    const std::string question =
        QStringLiteral("This stores in the keyboard 1 Multi (%1), 1 Program (%2), 1 FX Chain (%3) and 1 Algorithm "
                       "(%4).\n"
                       "Under 1 of these numbers the keyboard holds another object, which it replaces: Program %2 "
                       "\"Kbd Other\".\n"
                       "Store them?")
            .arg(NewMulti)
            .arg(NewProgram)
            .arg(NewChain)
            .arg(NewAlg)
            .toStdString();

    const int saves = emulator.objects().savesStored();
    {
        AnsweringMenu menu;
        menu.code = SetProgCont::AssignUnused;
        QTest::mouseClick(SetupLoader::existing()->ButtonO, Qt::LeftButton, {}, QPoint(5, 5));
    }
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::No};
    QTest::mouseClick(SetupLoader::existing()->ButtF[3], Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), question);
    EXPECT_EQ(emulator.objects().savesStored(), saves) << "No stores nothing";
    EXPECT_EQ(held(ProgramType, NewProgram), other);
    EXPECT_TRUE(held(MultiType, NewMulti).isEmpty());
    EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());

    dialogs.asked.clear();
    send();
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(), question);
    EXPECT_FALSE(refused);
    expectTheKeyboardHoldsTheArrangement();
    EXPECT_EQ(emulator.objects().savesStored(), saves + 4);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

// The keyboard's objects have changed since the editor received them; each
// way of asking for the list brings them.
TEST_F(MultiLoaderRoad, ReloadingFetchesTheMultiAndItsUserObjectsAndListsWhatTheKeyboardHolds)
{
    const QByteArray newProgram = ProgramRefsFixture::image(
        {.insert = Insert, .aux1 = factory, .layers = {{.algorithm = Alg}}, .name = "Piano Now"});
    const QByteArray newChain = chainImage("Hall Now", '\x22');
    emulator.objects().put(ProgramType, Program, newProgram);
    emulator.objects().put(ChainType, Insert, newChain);
    emulator.objects().put(AlgType, Alg, algImage(9));
    const QList<QPair<int, int>> everything{
        {MultiType, Multi}, {ProgramType, Program}, {ChainType, Insert}, {AlgType, Alg}};
    const struct {
        const char* way;
        std::function<void()> ask;
        QList<QPair<int, int>> fetched;
    } ways[] = {
        {"the bank's Multi Loader", [] { Menu_Module::HandlerPopUpSetupBank(8); }, everything},
        {"Reload All Setup Objects", [] { SetupLoader::existing()->MIDIReloadAllSetupObjects()->trigger(); }, everything},
        {"Import", [] { QTest::mouseClick(SetupLoader::existing()->ButtF[0], Qt::LeftButton, {}, QPoint(5, 5)); },
         {{MultiType, Multi}}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        holdInEditor(multi, program, chainImage("Hall Insert"), algImage(7));
        emulator.received.clear();
        way.ask();
        settle();
        EXPECT_EQ(opened(), way.fetched);
        const bool all = way.fetched.size() > 1;
        EXPECT_EQ(store().Program[Program].DATA, all ? newProgram : program);
        EXPECT_EQ(store().FXXChain[Insert].DATA, all ? newChain : chainImage("Hall Insert"));
        EXPECT_EQ(store().Alg[Alg].DATA, all ? algImage(9) : algImage(7));
        EXPECT_EQ(listed(0, DependencyList::Object), all ? QStringLiteral("Piano Now") : QStringLiteral("Split Piano"));
        EXPECT_EQ(listed(1, DependencyList::Object), all ? QStringLiteral("      - Hall Now") : QStringLiteral("      - Hall Insert"));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();

    // A file's arrangement is never reloaded.
    const QString file = folders.appDir() + QStringLiteral("now.tmlt");
    ASSERT_TRUE(FileBytes::write(file, SetProgCont::SA->RenderSTP(Multi)));
    dialogs.chosenPath = file;
    SetupLoader::existing()->FileLoadSetup()->trigger();
    const std::shared_ptr<SetupArrangeClass> loaded = SetProgCont::SA;
    ASSERT_TRUE(SetProgCont::ImpType);
    emulator.received.clear();
    SetupLoader::existing()->MIDIReloadAllSetupObjects()->trigger();
    SetupLoader::ShowMeX(Multi);
    settle();
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(SetProgCont::SA, loaded);
}

TEST_F(MultiLoaderRoad, AMultiTheKeyboardNeverSendsEndsWithItsQuestionAndTheListFromTheStore)
{
    emulator.objects().put(ProgramType, Program, ProgramRefsFixture::image({.name = "Piano Now"}));
    emulator.objects().faults.silent = true;
    // Asked again once unasked; asking once more is the user's call: No.
    dialogs.answers = {Dialogs::No};
    Menu_Module::HandlerPopUpSetupBank(8);
    settle();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Request object ID# 1100 again?")});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
    for (const QPair<int, int>& asked : opened())
        EXPECT_EQ(asked, (QPair<int, int>{MultiType, Multi})) << "nothing more is asked for";
    EXPECT_EQ(store().Program[Program].DATA, program);
    ASSERT_NE(SetupLoader::existing(), nullptr);
    EXPECT_EQ(listed(0, DependencyList::Object), QStringLiteral("Split Piano"));
    EXPECT_EQ(listed(1, DependencyList::Status), QStringLiteral("USER"));
}

// The multi editor's File > "Save ... As..." of a multi that neither the
// keyboard nor the editor holds: no arrangement window and no file dialog
// come, and one message says that nothing was saved and why, whether the
// keyboard answered "not found" or never answered.
TEST_F(MultiLoaderRoad, SavingAMultiNoOneHoldsSaysNothingWasSavedAndWhy)
{
    const struct {
        const char* name;
        bool silent;
        const char* told;
    } cases[] = {
        {"the keyboard holds none", false,
         "Multi 1 was not saved: the keyboard has no such object, and the editor holds none under that number "
         "either."},
        {"the keyboard does not answer", true,
         "Multi 1 was not saved: it could not be read from the keyboard, and the editor holds none under that "
         "number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::CUR_SetNo = 1;
        // Twice: a user object, then a factory object under it.
        emulator.objects().remove(MultiType, 1);
        emulator.objects().remove(MultiType, 1);
        emulator.objects().faults = {};
        emulator.objects().faults.silent = c.silent;
        store().MultisToWrite()[1] = ObjMultiClass();
        dialogs.answers = {Dialogs::No}; // not asked again
        dialogs.fileDialogs.clear();
        dialogs.messages.clear();
        saveFromTheMultiEditor(folders.appDir() + QStringLiteral("multi one"));
        EXPECT_TRUE(dialogs.fileDialogs.isEmpty()) << dialogs.fileDialogs.join('|').toStdString();
        EXPECT_FALSE(SetupLoader::existing() && SetupLoader::existing()->isVisible()) << "no empty window is left";
        EXPECT_EQ(dialogs.messages, QStringList{QLatin1String(c.told)}) << dialogs.messages.join('|').toStdString();
        EXPECT_FALSE(QFileInfo::exists(folders.appDir() + QStringLiteral("multi one.tmlt")));
    }
}

TEST_F(MultiLoaderRoad, ADamagedOrForeignFileGivesMissingRowsOrOneMessageAndNothingIsSent)
{
    const QByteArray text = FileBytes::read(savedFile());
    const QString none = QStringLiteral("This file holds no multi arrangement.");
    const QString path = folders.appDir() + QStringLiteral("bad.tmlt");
    const QString damagedFile = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                    .arg(QDir::toNativeSeparators(path));
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n")
                                   .arg(QDir::toNativeSeparators(path));
    const QStringList programLost{notAllRead + QStringLiteral("PROG_1 1030 "),
                                  QStringLiteral("Missing object data: PROG_1 1030 ")};
    const QStringList chainLost{notAllRead + QStringLiteral("INSRT 7000 "),
                                QStringLiteral("Missing object data: INSRT 7000 ")};
    const QStringList algLost{notAllRead + QStringLiteral("Lr ALG 1 2000 "),
                              QStringLiteral("Missing object data: Lr ALG 1 2000 ")};
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList messages;   // at the load, then at Send
        bool listShown;
    } cases[] = {
        {"empty", QByteArray(), {none}, false},
        {"binary", QByteArray("\x00\xFF\x7F\x80<Set", 9).repeated(50), {none}, false},
        {"a program arrangement", QByteArray("Prog*Dat*>1030") + program + "<Prog*Dat*1030", {none}, false},
        {"cut inside the program", text.left(text.indexOf("Prog*Dat*>1030") + 100), programLost, true},
        {"the program image cut 300 bytes short", ProgramRecordDamage::cutImage(text, Program, 300), programLost, true},
        {"the program record's tag damaged", FileBytes::replaced(text, "Prog*Dat*>1030", "Prog#Dat*>1030"),
         programLost, true},
        {"the program record's number damaged", FileBytes::replaced(text, "Prog*Dat*>1030", "Prog*Dat*>1031"),
         programLost, true},
        {"the program record's closing digits damaged",
         FileBytes::replaced(text, "<Prog*Dat*1030", "<Prog*Dat*10?0"), programLost, true},
        {"an algorithm record renumbered by hand", FileBytes::replaced(text, "Alg**Data>2000", "Alg**Data>2001"),
         {notAllRead + QStringLiteral("Lr ALG 1 2000 "),
          QStringLiteral("Missing object data: Lr ALG 1 2000 ")},
         true},
        // Each kind's record cut with its tags kept, as its kind's layout
        // tells it is not whole.
        {"the multi image cut 30 bytes short", RecordDamage::cutImage(text, MultiType, Multi, 30),
         {damagedFile}, false},
        {"the multi's zone count 17", RecordDamage::setByte(text, MultiType, Multi, 67, 17),
         {damagedFile}, false},
        {"the insert chain cut to 100 bytes",
         RecordDamage::cutImage(text, ChainType, Insert, chainImage("Hall Insert").size() - 100), chainLost, true},
        {"the insert chain cut by 2 bytes", RecordDamage::cutImage(text, ChainType, Insert, 2), chainLost, true},
        {"the insert chain's box count 17", RecordDamage::setByte(text, ChainType, Insert, 371, 17), chainLost, true},
        {"the algorithm cut by 4 bytes", RecordDamage::cutImage(text, AlgType, Alg, 4), algLost, true},
    };
    // Switched before, so that only the loads talk to the keyboard.
    toMultiMode();
    for (const auto& c : cases) {
        for (const SendingRoad& road : SendingRoads) {
            SCOPED_TRACE(std::string(c.name) + ", " + road.name);
            ASSERT_TRUE(FileBytes::write(path, c.bytes));
            loadAnswer = road.answer;
            dialogs.messages.clear();
            toldAtWrite = -1;
            const int saves = emulator.objects().savesStored();

            emulator.received.clear();
            // The window the last case closed goes now, as the desktop's
            // event loop lets it go once the command is over, so that the
            // load opens a new one.
            TopLevelWindows::DropClosed();
            loadFromTheMultiBank(path);
            SetupLoader* window = SetupLoader::existing();
            EXPECT_EQ(window != nullptr && window->isVisible(), c.listShown && road.answer == SelectLoad::Custom);
            if (window && window->isVisible()) {
                EXPECT_TRUE(SetProgCont::SA->DepList.Count() > 0);
                assignAndSend();
                window->close();
                settle();
            }
            EXPECT_EQ(dialogs.messages, c.messages);
            // Told in one message before the write dialog asks where to.
            EXPECT_EQ(toldAtWrite, c.listShown ? 1 : -1);
            // Nothing of the file reaches the keyboard: where the write dialog
            // ran, only the question what the chosen number holds, asked
            // before the dialog takes it.
            EXPECT_EQ(emulator.received, c.listShown ? QList<QByteArray>{openMessage(MultiType, NewMulti)}
                                                     : QList<QByteArray>{});
            EXPECT_EQ(emulator.objects().savesStored(), saves) << "nothing is stored";
            EXPECT_TRUE(store().Multi[NewMulti].DATA.isEmpty());
            EXPECT_EQ(store().Program[Program].DATA, program) << "the store is as it was";
        }
    }
}

TEST_F(MultiLoaderRoad, ARefusedStoreStopsTheRunAndSendingAgainCompletes)
{
    const QString file = savedFile();
    loadFromTheMultiBank(file);
    ASSERT_NE(SetupLoader::existing(), nullptr);
    emulator.objects().faults.refuseSaveOfType = ChainType;
    emulator.objects().faults.refuseSaveOfNumber = NewChain;
    assignAndSend();
    EXPECT_TRUE(refused);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("The keyboard did not store FX Chain: %1 Hall Insert (").arg(NewChain, 4, 10, QLatin1Char('0'))))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(held(ProgramType, NewProgram).isEmpty());
    EXPECT_TRUE(held(ChainType, NewChain).isEmpty());
    EXPECT_TRUE(store().FXXChain[NewChain].DATA.isEmpty()) << "refused, so not claimed";
    EXPECT_TRUE(store().Alg[NewAlg].DATA.isEmpty()) << "never sent, so not claimed";
    EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());

    refused = false;
    dialogs.messages.clear();
    send();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    expectTheKeyboardHoldsTheArrangement();
}

TEST_F(MultiLoaderRoad, ASendWhoseAnswerNeverComesIsStoppedFromItsWindowAndClaimsNothingUnheld)
{
    const QString file = savedFile();
    loadFromTheMultiBank(file);
    ASSERT_NE(SetupLoader::existing(), nullptr);
    // No repeat overtakes the stop.
    SpoolClass::AckTimeoutMs = 600000;
    // The keyboard stores the chain (the third save), but its answer is lost.
    emulator.lostAcknowledgements.lose(rt9emu::AckedKind::Save, 3, rt9emu::LostAcknowledgements::Forever);
    bool stopped = false;
    progress = [&](QObject* window) {
        if (!Write_Module::SendSpoolON) {
            emulator_testing::runUntilClosed(window);
            return;
        }
        stopped = emulator_testing::closedWhen(window, [&] { return emulator.lostAcknowledgements.lost() == 1; });
    };
    assignAndSend();
    progress = nullptr;
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the run has ended";
    EXPECT_FALSE(held(ChainType, NewChain).isEmpty()) << "the keyboard stored it";
    EXPECT_TRUE(store().FXXChain[NewChain].DATA.isEmpty()) << "never acknowledged, so not claimed";
    EXPECT_TRUE(store().Alg[NewAlg].DATA.isEmpty());
    EXPECT_TRUE(storeClaimsOnlyWhatTheKeyboardHolds());

    emulator.lostAcknowledgements.clear();
    send();
    expectTheKeyboardHoldsTheArrangement();
}

} // namespace multi_loader_road
