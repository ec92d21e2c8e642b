// The multi arrangement window "Multi Loader": its layout and menu bar, the
// entry operations the menus call (ShowMeX, SaveSetup, LoadSetup and the
// loading-mode chooser's answers), the list's check boxes and options, the
// destination chooser, "Import Current Multi", and arrangement files that
// are empty, cut short, foreign or edited by hand.
#include "device/MultiImageFixture.h"
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/BarCommands.h"
#include "support/FileBytes.h"
#include "support/LoadModeAnswer.h"
#include "support/ShellFixture.h"
#include "support/SpokenFeedback.h"
#include "support/StandInHooks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/ZoneSumClass.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "library/ArrangementChoosers.h"
#include "library/ArrangementFiles.h"
#include "library/SetProgCont.h"
#include "library/SetupLoaderView.h"
#include "library/WriteDialogs.h"
#include "library/ui/MenuBarSetLoad.h"
#include "library/ui/ObjSelectDialog.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/SetProgContPanel.h"
#include "library/ui/SetupLoader.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"

#include "device/ProtocolNumbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTest>

namespace setup_loader_test {

using ProgramRefsFixture::Refs;

QByteArray chainImage(const QByteArray& name) { return ArrangementFixture::chainImage(name, '\x21'); }

using ArrangementFixture::algImage;

using ArrangementFixture::lines;
using ArrangementFixture::rowsOf;

class SetupLoaderTest : public ShellFixture {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Global_Module::Bank_USER_Mlt_end = 2048;
        SelectLoad::Dialog::Install();
        ObjSelect::Dialog::Install();
        // Zone 1 plays user program 1030 (insert chain 7000, one layer of
        // its own chain 7001 and user algorithm 2000), zone 2 factory
        // program 12.
        store().FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        store().FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        store().Alg[2000].CopyFrom(algImage(7));
        store().ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image(
            {.insert = 7000, .layers = {{.fxType = 1, .chain = 7001, .algorithm = 2000}}, .name = "Split Piano"});
        store().MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Two Zones", {{.program = 1030, .high = 59},
                                                                          {.program = 12, .low = 60, .channel = 2}},
                                                             true));
        // The keyboard's own objects, as a reception of each kind leaves them.
        for (const int type : {TransferType::FXChain, TransferType::Algorithm, TransferType::Program, TransferType::Multi})
            store().MarkRead(type);
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        M_BAR_PNView::Slot.remove(this);
        delete SetupLoader::existing();
        delete SelectLoad::Dialog::existing();
        delete ObjSelect::Dialog::existing();
        SelectLoad::Slot.clear();
        ObjSelect::Slot.clear();
        SetProgCont::Clear();
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_SetNo = 0;
    }
    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static SetupLoader& window() { return *SetupLoader::existing(); }
    static bool shown() { return SetupLoader::existing() && SetupLoader::existing()->isVisible(); }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static const DependencyList& list() { return SetProgCont::SA->DepList; }

    // The arrangement of multi 1100 saved to a file; its path.
    QString savedFile()
    {
        dialogs.chosenPath = folders.appDir() + QStringLiteral("two.tmlt");
        SetupLoader::SaveSetup(1100);
        settle();
        return dialogs.chosenPath;
    }
    // LoadSetup of the file at path, the chooser answered with a button.
    void load(const QString& path, int button, int multi = 5)
    {
        dialogs.chosenPath = path;
        dialogs.onModal = [button](QObject* modal) {
            if (auto* chooser = qobject_cast<SelectLoad::Dialog*>(modal)) {
                if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
                    chooser->grab().save(folder + QStringLiteral("/select-loading-mode.png"));
                QTest::mouseClick(chooser->Buttons[std::size_t(button)], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            }
        };
        SetupLoader::LoadSetup(multi);
        dialogs.onModal = nullptr;
        settle();
    }
};

TEST_F(SetupLoaderTest, TheWindowHasItsButtonsMenusAndPanelAndShowMeXTakesMultiOneForNumbersBelowIt)
{
    for (const int asked : {0, -5}) {
        SetupLoader::ShowMeX(asked);
        EXPECT_TRUE(shown()) << asked;
        EXPECT_EQ(SetProgCont::mSetID, 1) << asked;
    }
    SetupLoader& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Multi Loader"));
    // Sizes below the window's own menu bar, where the bar sits above them.
    const QWidget* content = w.SetPrgC->parentWidget();
    EXPECT_EQ(content->size(), QSize(903, 379));
    EXPECT_EQ(w.SetPrgC->geometry(), QRect(7, 28, 890, 331)) << "the height less 28 and 20";
    EXPECT_EQ(w.SetPrgC->DepList->geometry(), QRect(353, 1, 538, 325)) << "5 pixels above the panel's bottom";
    EXPECT_EQ(w.SetPrgC->LCD->geometry(), QRect(63, 0, 220, 20));
    w.resize(903, w.height() - content->height() + 200);
    EXPECT_EQ(content->height(), 200);
    EXPECT_EQ(w.SetPrgC->height(), 152);
    EXPECT_EQ(w.SetPrgC->DepList->geometry(), QRect(353, 1, 538, 146));

    QStringList buttons;
    for (Button_Class* b : w.ButtF)
        buttons << QStringLiteral("%1 %2 %3,%4,%5").arg(b->Caption()).arg(b->x()).arg(b->RC).arg(b->GC).arg(b->BC);
    EXPECT_EQ(buttons, (QStringList{"Import 7 35,35,35", "Load 72 35,35,35", "Save 137 35,35,35", "Send 215 100,20,50"}));
    EXPECT_EQ(w.ButtonO->Caption(), QStringLiteral("Options"));
    EXPECT_FALSE(w.ButtonO->isVisible()) << "multi 1 holds nothing to show";
    EXPECT_FALSE(w.SetPrgC->DepList->isVisible());
    EXPECT_EQ(w.SetLab->text(), QStringLiteral("Object dependencies:"));

    QStringList items;
    for (QAction* item : {w.EditImportCurrentSetup(), w.FileLoadSetup(), w.FileSaveSetup(), w.FileQuit(),
                          w.MIDIReloadAllSetupObjects()}) {
        ASSERT_NE(item, nullptr);
        items << item->text() + QLatin1Char('|') + item->shortcut().toString();
    }
    EXPECT_EQ(items, (QStringList{"Import Current Multi|Ctrl+I", "Load Multi Arrangement|Ctrl+L",
                                  "Save Multi Arrangement|Ctrl+S", "Close|", "Reload All Setup Objects|Ctrl+O"}));
    EXPECT_TRUE(w.UntitledSeparator()->isSeparator());
    EXPECT_TRUE(w.UntitledSeparator0()->isSeparator());
    EXPECT_EQ(w.MIDIMenu()->text(), QStringLiteral("MIDI"));

    EXPECT_TRUE(chooseItem(MenuBarSetLoad::shared(), QStringLiteral("FileQuit")));
    settle();
    EXPECT_EQ(SetupLoader::existing(), nullptr) << "closing ends the window";
    SetupLoader::instance();
    EXPECT_EQ(SetProgCont::mSetID, 0) << "a new window starts empty";
    EXPECT_EQ(SetProgCont::SA, nullptr);
}

TEST_F(SetupLoaderTest, AGatheredMultiShowsItsNameZonesAndDependenciesAndTheBoxesSetTheSendFlags)
{
    SetupLoader::ShowMeX(1100);
    SetupLoader& w = window();
    EXPECT_EQ(w.SetPrgC->LCD->Caption[0], QStringLiteral("Two Zones"));
    EXPECT_TRUE(w.SetPrgC->ZoneSum[0]->isVisible());
    EXPECT_TRUE(w.SetPrgC->ZoneSum[1]->isVisible());
    EXPECT_FALSE(w.SetPrgC->ZoneSum[2]->isVisible());
    EXPECT_TRUE(w.ButtonO->isVisible());
    QTableView* view = w.SetPrgC->DepList;
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->model(), &list());
    EXPECT_EQ(rowsOf(list()), lines({"PROG_1|1030||USER", "INSRT|7000||USER", "Lr INS 1|7001||USER",
                                           "Lr ALG 1|2000||USER", "PROG_2|0012||ROM"}));

    // A click on a check box unticks the row and its object's send flag;
    // another click ticks both again.
    const QRect box = view->visualRect(view->model()->index(1, DependencyList::Send));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_FALSE(list().At(1).send);
    EXPECT_FALSE(SetProgCont::SA->okIDP_Ins[0]);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(list().At(1).send);
    EXPECT_TRUE(SetProgCont::SA->okIDP_Ins[0]);

    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!folder.isEmpty())
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/multi-loader.png")));
}

TEST_F(SetupLoaderTest, SaveSetupWritesTheArrangementWholeAndLoadingItBackAsCustomShowsItForEditing)
{
    const QString path = savedFile();
    EXPECT_FALSE(shown()) << "a written file closes the window";
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Multi Arrangement saved!")});
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Two Zones")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Set**Dat*>1100")) << "the record carries the multi's number";
    EXPECT_TRUE(text.contains("Prog*Dat*>1030"));
    EXPECT_TRUE(text.contains("FX***Data>7000"));
    EXPECT_TRUE(text.contains("Alg**Data>2000"));

    load(path, SelectLoad::Custom);
    ASSERT_TRUE(shown());
    EXPECT_EQ(SelectLoad::Dialog::existing()->Status->text(), QStringLiteral("Two Zones     ( USER ID# 1100 )"));
    EXPECT_TRUE(SetProgCont::ImpType);
    EXPECT_EQ(rowsOf(list()), lines({"PROG_1|1030||USER", "INSRT|7000||USER", "Lr INS 1|7001||USER",
                                           "Lr ALG 1|2000||USER", "PROG_2|0012||ROM"}));
    EXPECT_EQ(SetProgCont::SA->ObjPrg[0].DATA, store().Program[1030].DATA);

    // A file's arrangement is not reloaded: ShowMeX only takes the number,
    // and a save writes the file's arrangement under the number asked for.
    const auto fromFile = SetProgCont::SA;
    SetupLoader::ShowMeX(1200);
    EXPECT_EQ(SetProgCont::SA, fromFile);
    dialogs.chosenPath = folders.appDir() + QStringLiteral("again.tmlt");
    dialogs.messages.clear();
    SetupLoader::SaveSetup(1300);
    EXPECT_EQ(SetProgCont::SA, fromFile);
    QFile again(dialogs.chosenPath);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().contains("Set**Dat*>1300"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Multi Arrangement saved!")});
    EXPECT_TRUE(midi.sent().isEmpty());

    // A save dialog the user cancels says nothing and leaves the window up
    // for another try.
    dialogs.chosenPath.clear();
    dialogs.messages.clear();
    SetupLoader::SaveSetup(1300);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(shown());
}

// Every item of the window's bar, chosen on the window showing multi
// 1100's arrangement, does its own work: each row checks what reached the
// window, a file or the keyboard's fetches, so an item bound to another's
// handler, or to none, fails its row.
TEST_F(SetupLoaderTest, EveryItemOfTheBarActsOnTheWindowItServes)
{
    const QString file = savedFile();
    QList<QPair<int, int>> fetched;
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                   [&](const M_BAR_PN::Reception& request, int type) {
                       fetched.append({type, request.number});
                       M_BAR_PN::Actions();
                   });
    const std::vector<BarRow> rows = {
        {"EditImportCurrentSetup",
         [] {
             Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
             Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Edited", {{.program = 1030}}, true);
         },
         [&] { EXPECT_EQ(window().SetPrgC->LCD->Caption[0], QStringLiteral("Edited")); }},
        {"FileLoadSetup",
         [&] {
             dialogs.chosenPath = file;
             dialogs.onModal = answerLoadMode(SelectLoad::Custom);
         },
         [&] {
             EXPECT_TRUE(SetProgCont::ImpType) << "the list is the file's";
             EXPECT_EQ(SetProgCont::SA->ObjPrg[0].DATA, store().Program[1030].DATA);
         }},
        {"FileSaveSetup", [&] { dialogs.chosenPath = folders.appDir() + QStringLiteral("again.tmlt"); },
         [&] {
             EXPECT_TRUE(FileBytes::read(folders.appDir() + QStringLiteral("again.tmlt")).contains("Set**Dat*>1100"));
             // The window's own save says that it saved, as the menus' saves do.
             EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), QStringLiteral("Multi Arrangement saved!"));
         }},
        {"FileQuit", [] {}, [&] { EXPECT_FALSE(shown()); }},
        {"MIDIReloadAllSetupObjects", [] {},
         [&] {
             EXPECT_EQ(fetched, (QList<QPair<int, int>>{{155, 1100}, {138, 1030}, {156, 7000}, {156, 7001}, {149, 2000}}));
         }},
    };
    chooseEveryItem(
        MenuBarSetLoad::shared(), rows,
        [&] {
            delete SetupLoader::existing();
            SetProgCont::Clear();
            Program_Banks_Module::NQ4SET.reset();
            SetupLoader::ShowMeX(1100);
            settle();
            ASSERT_TRUE(shown());
            fetched.clear();
            dialogs.chosenPath.clear();
        },
        [&] {
            dialogs.onModal = nullptr;
            settle();
        });
}

TEST_F(SetupLoaderTest, TheChoiceTextNamesTheRangeOfTheFilesMultiNumber)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {1, "Pad     ( ROM ID# 1 )"},       {1024, "Pad     ( ROM ID# 1024 )"}, {1025, "Pad     ( USER ID# 1025 )"},
        {2048, "Pad     ( USER ID# 2048 )"}, {2049, "Pad     ( ID# 2049 )"},     {0, "Pad     ( ID# 0 )"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SetupLoader::ChoiceText(QStringLiteral("  Pad "), c.id), QLatin1String(c.text)) << c.id;
    Global_Module::Bank_USER_Mlt_end = 1536;
    EXPECT_EQ(SetupLoader::ChoiceText(QStringLiteral("Pad"), 2048), QStringLiteral("Pad     ( ID# 2048 )"));
}

TEST_F(SetupLoaderTest, TheSendAnswersOpenTheWriteDialogForTheirNumberAndSendNothing)
{
    const QString path = savedFile();
    const struct {
        const char* answer;
        int button;
        int dialogNumber; // -1: no write dialog
    } cases[] = {
        {"Cancel", SelectLoad::Cancel, -1},
        {"Send to original locations", SelectLoad::SendOriginal, 1100},
        {"Send to unused locations", SelectLoad::SendUnused, 1025},
    };
    // Multis 1 to 1024 all hold data: the first free one is 1025.
    for (int n = 1; n <= 1024; ++n)
        store().MultisToWrite()[std::size_t(n)].CopyFrom("x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const int before = WriteSTP::Requests;
        if (c.button == SelectLoad::SendUnused) {
            // The chooser shows that button disabled: only a caller of the
            // chooser's seam gives this answer.
            SelectLoad::Slot.install(this, {[](int, const QString&) { return int(SelectLoad::SendUnused); }});
        }
        load(path, c.button);
        EXPECT_FALSE(shown());
        EXPECT_EQ(WriteSTP::Requests - before, c.dialogNumber < 0 ? 0 : 1);
        if (c.dialogNumber < 0)
            continue;
        EXPECT_EQ(WriteSTP::Last.number, c.dialogNumber);
        EXPECT_EQ(WriteSTP::Last.mode, 987);
        EXPECT_EQ(WriteSTP::Last.name.left(9), QByteArray("Two Zones"));
    }
    // The unused answer gave every user object a free number first; the
    // factory program keeps its own.
    EXPECT_EQ(rowsOf(list()), lines({"PROG_1|1030|1025|USER", "INSRT|7000|0001|USER", "Lr INS 1|7001|0002|USER",
                                     "Lr ALG 1|2000|0002|USER", "PROG_2|0012||ROM"}));
    EXPECT_TRUE(midi.sent().isEmpty());
}

TEST_F(SetupLoaderTest, DamagedFilesGiveMissingRowsOrOneMessageAndKeepWhatWasShown)
{
    QFile good(savedFile());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray text = good.readAll();
    QByteArray noChain = text;
    noChain.replace("FX***Data>7000", "FX***Data>7999");
    QByteArray wildNumbers = text;
    wildNumbers.replace("Prog*Dat*>1030", "Prog*Dat*>9999");
    const QString path = folders.appDir() + QStringLiteral("damaged.tmlt");
    const QString damaged = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                .arg(QDir::toNativeSeparators(path));
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n")
                                   .arg(QDir::toNativeSeparators(path));
    const struct {
        const char* file;
        QByteArray bytes;
        QStringList rows; // empty: no arrangement read
        // The one message of the load, each damage its own words.
        QString told;
    } cases[] = {
        {"empty", QByteArray(), {}, ArrangementFiles::NoMultiArrangement},
        {"the first 99 bytes", text.left(99), {}, damaged},
        {"binary", QByteArray("\x00\xff\x13\x37 garbage \x01", 16).repeated(40), {},
         ArrangementFiles::NoMultiArrangement},
        {"cut in the multi record", text.left(text.indexOf("<Set*-Dat*") - 30), {}, damaged},
        {"cut after the multi record", text.left(text.indexOf("Prog*Dat*>1030") + 40),
         {"PROG_1|1030||!", "PROG_2|0012||ROM"}, notAllRead + QStringLiteral("PROG_1 1030 ")},
        {"a chain record renumbered by hand", noChain,
         {"PROG_1|1030||USER", "INSRT|7000||!", "Lr INS 1|7001||USER", "Lr ALG 1|2000||USER", "PROG_2|0012||ROM"},
         notAllRead + QStringLiteral("INSRT 7000 ")},
        {"a program record renumbered by hand", wildNumbers, {"PROG_1|1030||!", "PROG_2|0012||ROM"},
         notAllRead + QStringLiteral("PROG_1 1030 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        SetupLoader::ShowMeX(1100);
        const auto before = SetProgCont::SA;
        dialogs.messages.clear();
        load(path, SelectLoad::Custom);
        EXPECT_EQ(dialogs.messages, QStringList{c.told});
        dialogs.messages.clear();
        if (c.rows.isEmpty()) {
            EXPECT_EQ(SetProgCont::SA, before) << "the arrangement shown stays";
            EXPECT_FALSE(shown());
            EXPECT_EQ(dialogs.modalWindows.count(QStringLiteral("SelectLoad")), 0);
        } else {
            EXPECT_EQ(rowsOf(list()), lines(c.rows));
            for (int row = 0; row < list().Count(); ++row)
                EXPECT_EQ(list().At(row).send, list().At(row).status != DependencyList::Missing) << row;
            // Such an arrangement is neither saved nor sent.
            dialogs.chosenPath = folders.appDir() + QStringLiteral("never.tmlt");
            EXPECT_FALSE(SetProgCont::Save_Setup_Arrangement(true, QStringLiteral("x")));
            EXPECT_TRUE(dialogs.messages.value(0).startsWith(QStringLiteral("Missing object data: PROG_1 1030")) ||
                        dialogs.messages.value(0).startsWith(QStringLiteral("Missing object data: INSRT 7000")))
                << dialogs.messages.join(QLatin1Char('/')).toStdString();
            EXPECT_FALSE(QFile::exists(dialogs.chosenPath));
        }
        dialogs.modalWindows.clear();
    }
}

// The zone strips of a loaded file name each zone's program as the file
// holds it, not as the editor's own bank holds that number: a program the
// bank renamed since shows the file's name, a factory program the file holds
// no record of the keyboard's own, and a program whose record could not be
// read ("!") no name at all.
TEST_F(SetupLoaderTest, TheZoneStripsNameTheFilesProgramsAndNoneThatCouldNotBeRead)
{
    QFile good(savedFile());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray text = good.readAll();
    store().ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image({.insert = 7000, .name = "Bank Copy"});
    store().ProgramsToWrite()[12].DATA = ProgramRefsFixture::image({.name = "Factory Twelve"});
    const struct {
        const char* file;
        QByteArray bytes;
        QStringList names; // zone 1's, zone 2's
    } cases[] = {
        {"whole", text, {"Split Piano", "Factory Twelve"}},
        {"cut after the multi record", text.left(text.indexOf("Prog*Dat*>1030") + 40), {"", "Factory Twelve"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folders.appDir() + QStringLiteral("zones.tmlt");
        ASSERT_TRUE(FileBytes::write(path, c.bytes));
        load(path, SelectLoad::Custom);
        ASSERT_TRUE(shown());
        const auto& strips = window().SetPrgC->ZoneSum;
        ASSERT_TRUE(strips[1]->isVisible());
        EXPECT_EQ((QStringList{strips[0]->mProgName, strips[1]->mProgName}), c.names);
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            window().grab().save(folder + QStringLiteral("/multi-loader-zones-%1.png").arg(&c - cases));
        dialogs.messages.clear();
    }
}

TEST_F(SetupLoaderTest, OptionsAndTheDestinationChooserSetNewNumbers)
{
    SetupLoader::ShowMeX(1100);
    SetupLoader& w = window();
    {
        AnsweringMenu menu;
        menu.code = SetProgCont::AssignUnused;
        QTest::mouseClick(w.ButtonO, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QStringList captions;
        for (const auto& item : menu.shown)
            captions << item.caption + QLatin1Char(' ') + QString::number(item.code);
        EXPECT_EQ(captions, (QStringList{"Clear All New Destination IDs 1", "Assign IDs to Empty Locations 3", "- 0",
                                         "Select All 4", "Deselect All 5"}));
    }
    EXPECT_EQ(list().Text(0, DependencyList::NewId), QStringLiteral("1025"));
    EXPECT_TRUE(MenuBarSetLoad::shared().Run(QStringLiteral("EditClearAllnewdestina")));
    EXPECT_EQ(list().Text(0, DependencyList::NewId), QString());

    // No row selected: one message; the insert chain's row then gets the
    // number typed into the chooser.
    EXPECT_TRUE(MenuBarSetLoad::shared().Run(QStringLiteral("OptionsSelectDestinationID")));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Select an object from the list!")});
    w.SetPrgC->DepList->selectRow(1);
    int rows = 0;
    QString current;
    dialogs.onModal = [&](QObject* modal) {
        auto* chooser = qobject_cast<ObjSelect::Dialog*>(modal);
        if (!chooser)
            return;
        rows = chooser->ListB->model()->rowCount();
        current = chooser->NewD->text();
        QTest::keyClicks(chooser->EFT, QStringLiteral("7005"));
        chooser->EFT->selectAll();
        QTest::keyClicks(chooser->EFT, QStringLiteral("7005"));
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            chooser->grab().save(folder + QStringLiteral("/select-new-destination.png"));
        QTest::mouseClick(chooser->SelP, Qt::LeftButton);
    };
    EXPECT_TRUE(MenuBarSetLoad::shared().Run(QStringLiteral("OptionsSelectDestinationID")));
    EXPECT_EQ(rows, 8100);
    EXPECT_EQ(current, QStringLiteral("7000    Hall Insert"));
    EXPECT_EQ(list().Text(1, DependencyList::NewId), QStringLiteral("7005"));
    EXPECT_EQ(SetProgCont::SA->nIDP_Ins[0], 7005);
}

TEST_F(SetupLoaderTest, ImportCurrentMultiGathersTheEditedMulti)
{
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Edited", {{.program = 1030}}, true);
    Declaration_Module::CUR_SetNo = 1400;
    SetupLoader::ShowMeX(1100);
    EXPECT_TRUE(chooseItem(MenuBarSetLoad::shared(), QStringLiteral("EditImportCurrentSetup")));
    EXPECT_EQ(window().SetPrgC->LCD->Caption[0], QStringLiteral("Edited"));
    EXPECT_EQ(rowsOf(list()), lines({"PROG_1|1030||USER", "INSRT|7000||USER", "Lr INS 1|7001||USER",
                                           "Lr ALG 1|2000||USER"}));
    EXPECT_FALSE(window().SetPrgC->ZoneSum[1]->isVisible());
    EXPECT_EQ(SetProgCont::mSetID, 1400);
    EXPECT_FALSE(SetProgCont::ImpType);
}

// Where a click lands in the list decides what it does: "Data - Reload"
// fetches only in an arrangement from the keyboard, "New ID" chooses only in
// one from a file, every other column only selects; a heading click does
// nothing; the rows are shaded alternately.
TEST_F(SetupLoaderTest, TheListsColumnsAnswerClicksByWhereTheArrangementCameFrom)
{
    QList<QPair<int, int>> fetched;
    setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                   [&](const M_BAR_PN::Reception& request, int type) {
                       fetched.append({type, request.number});
                       M_BAR_PN::Actions();
                   });
    // The destination chooser, answered with 7042.
    QStringList choosers;
    const auto answerChooser = [&](QObject* modal) {
        if (auto* chooser = qobject_cast<ObjSelect::Dialog*>(modal)) {
            choosers << chooser->CurD->text();
            chooser->EFT->setText(QStringLiteral("7042"));
            QTest::mouseClick(chooser->SelP, Qt::LeftButton);
        }
    };
    dialogs.onModal = answerChooser;
    const auto click = [](int row, int column) {
        QTableView* view = SetupLoader::existing()->SetPrgC->DepList;
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };

    SetupLoader::ShowMeX(1100);
    QTableView* view = window().SetPrgC->DepList;
    // Shading: sampled at the empty right end of the "Object" cells.
    view->clearSelection();
    const QImage shot = view->viewport()->grab().toImage();
    const auto shade = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, DependencyList::Object));
        return shot.pixelColor(cell.right() - 6, cell.center().y()).rgb() & 0xFFFFFF;
    };
    EXPECT_EQ(shade(0), 0xF1F6FEu);
    EXPECT_EQ(shade(1), 0xFFFFFFu);
    EXPECT_EQ(shade(2), 0xF1F6FEu);
    EXPECT_EQ(view->rowHeight(0), 20);

    QHeaderView* head = view->horizontalHeader();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionPosition(DependencyList::Kind) + 10, 5));
    EXPECT_EQ(rowsOf(list()), lines({"PROG_1|1030||USER", "INSRT|7000||USER", "Lr INS 1|7001||USER",
                                           "Lr ALG 1|2000||USER", "PROG_2|0012||ROM"}));
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty()) << "a heading selects nothing";

    // From the keyboard: a "ROM" row is fetched too, and the list gathered
    // afresh, forgetting new numbers; "New ID" and the other columns only
    // select.
    SetProgCont::RunOption(SetProgCont::AssignUnused);
    ASSERT_FALSE(list().Text(1, DependencyList::NewId).isEmpty());
    fetched.clear();
    click(4, DependencyList::Status);
    click(1, DependencyList::Status);
    EXPECT_EQ(fetched, (QList<QPair<int, int>>{{138, 12}, {156, 7000}}));
    EXPECT_EQ(list().Text(1, DependencyList::NewId), QString());
    EXPECT_FALSE(SetProgCont::ImpType);
    for (const int column : {DependencyList::NewId, DependencyList::Kind, DependencyList::CurrentId, DependencyList::Object}) {
        click(2, column);
        EXPECT_EQ(window().SetPrgC->SelectedRow(), 2) << column;
    }
    EXPECT_TRUE(choosers.isEmpty());
    EXPECT_TRUE(list().At(2).send) << "only the tick column ticks";

    // From a file: "Data - Reload" fetches nothing; "New ID" proposes the
    // current number, then the new one it chose.
    const QString path = savedFile();
    load(path, SelectLoad::Custom);
    dialogs.onModal = answerChooser;
    ASSERT_TRUE(SetProgCont::ImpType);
    fetched.clear();
    click(1, DependencyList::Status);
    EXPECT_TRUE(fetched.isEmpty());
    click(1, DependencyList::NewId);
    click(1, DependencyList::NewId);
    EXPECT_EQ(choosers, (QStringList{"7000    Hall Insert", "7042    Hall Insert"}));
    EXPECT_EQ(list().Text(1, DependencyList::NewId), QStringLiteral("7042"));
    EXPECT_EQ(SetProgCont::SA->nIDP_Ins[0], 7042);
}

} // namespace setup_loader_test

namespace setup_loader_test {

// By keys and ear, as the Program Loader: each place Tab reaches says
// itself (the list by its heading and the row the keys come to, then the
// function buttons), and Escape closes the window.
TEST_F(SetupLoaderTest, TabSaysEachPlaceAndEscapeClosesTheWindow)
{
    SpokenFeedback speech;
    SetupLoader::ShowMeX(1100);
    SetupLoader& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList said;
    for (int tab = 0; tab < 5; ++tab) {
        speech.voice.said.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        SpokenFeedback::speakPending();
        said << speech.voice.said.join(QStringLiteral(" + "));
    }
    EXPECT_EQ(said, (QStringList{"Object dependencies: PROG_1 1030 Split Piano USER, checked", "Import", "Load", "Save", "Send"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(SetupLoader::existing(), nullptr) << "Escape left the window open";
}

// The object table by keys and ear: each row the arrows reach is said whole,
// with its send tick, and Space changes the tick of the row the keys are on,
// which is said with its new state and sets the object's send flag.
TEST_F(SetupLoaderTest, TheObjectTableSaysEachRowTheArrowsReachAndSpaceChangesItsTick)
{
    SpokenFeedback speech;
    SetupLoader::ShowMeX(1100);
    SetupLoader& w = window();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTableView* view = w.SetPrgC->DepList;
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(0, DependencyList::Kind));
    const auto keyed = [&](Qt::Key key) {
        speech.voice.said.clear();
        QTest::keyClick(view, key);
        SpokenFeedback::speakPending();
        return speech.voice.said.join(QStringLiteral(" + ")).toStdString();
    };
    QStringList rows;
    for (int step = 0; step < 4; ++step)
        rows << QString::fromStdString(keyed(Qt::Key_Down));
    EXPECT_EQ(rows.join(QStringLiteral(" | ")).toStdString(),
              "INSRT 7000 - Hall Insert USER, checked | Lr INS 1 7001 - Layer Drive USER, checked | Lr ALG 1 2000 - "
              "Layer 1 Alg USER, checked | PROG_2 0012 ROM, checked");
    EXPECT_EQ(keyed(Qt::Key_Space), "PROG_2 0012 ROM, not checked");
    EXPECT_FALSE(list().At(4).send);
    EXPECT_EQ(keyed(Qt::Key_Space), "PROG_2 0012 ROM, checked");
    EXPECT_TRUE(list().At(4).send);
    // Up back to the first row, which says itself as the others do.
    for (int step = 0; step < 3; ++step)
        keyed(Qt::Key_Up);
    EXPECT_EQ(keyed(Qt::Key_Up), "PROG_1 1030 Split Piano USER, checked");
}

} // namespace setup_loader_test
