// The program arrangement window "Program Loader": its layout and menu bar,
// the entry operations the menus call (ShowMeX, SaveProgram, LoadProgram and
// the loading-mode chooser's answers), the list's display, shading, ticks
// and cell clicks, the reload, the options, "Import Current Program", and a
// send that the keyboard did not take.
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/KeyboardPorts.h"
#include "support/BarCommands.h"
#include "support/FileBytes.h"
#include "support/LoadModeAnswer.h"
#include "support/SpokenFeedback.h"
#include "support/ShellFixture.h"
#include "support/StandInHooks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/M_BAR_PN.h"
#include "device/M_BAR_PNView.h"
#include "device/ui/M_REC_SM.h"
#include "library/ArrangementChoosers.h"
#include "library/ArrangementFiles.h"
#include "library/ProgCont.h"
#include "library/ProgramLoaderView.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/ui/DependencyListView.h"
#include "library/ui/MenuBarPrgLoad.h"
#include "library/ui/ObjSelectDialog.h"
#include "library/ui/ProgContPanel.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SelectLoadDialog.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"

#include "device/ProtocolNumbers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>

namespace program_loader_test {

using ArrangementFixture::chainImage;
using ArrangementFixture::lines;
using ArrangementFixture::rowsOf;

using Fetched = QList<QPair<int, int>>;

// The store holds program 1030 with its chains and algorithm and the organ program 1040, the real
// choosers are installed, and each fetch is recorded and completed without a keyboard. Tests open
// the window through its static entry points and then look at ProgCont::SA, the arrangement now
// listed. Much of this state is global, so what SetUp installs and the windows leave behind is
// undone in TearDown.
class ProgramLoaderTest : public ShellFixture {
protected:
    // This indexes the per-channel arrays such as CUR_Prg, ObjPrg and NQ4EDIT. Being neither 0 nor
    // a program number in use, it makes a mixed-up argument visible.
    static constexpr int Channel = 3;

    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::CUR_CHANNEL = Channel;
        Global_Module::Bank_USER_Prg_end = 2048;
        // A program's catM is an index into this list: 3 in program 1030 reads "Pad" on the
        // display and 2 in program 1040 stands for "Organ".
        Program_Banks_Module::CategoryPrg_M = {"None", "Piano", "Organ", "Pad"};
        SelectLoad::Dialog::Install();
        ObjSelect::Dialog::Install();
        // User program 1030: insert chain 7000, two layers playing user
        // chain 7001 of their own, the first with user algorithm 2000.
        store().FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        store().FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        store().Alg[2000].CopyFrom(WholeImages::algorithm(7));
        // Chain 7001 sits in both layers and algorithm 2000 only in the first, so the list gets
        // four rows: one insert, two layer chains and one layer algorithm. Several tests rely on
        // that row order.
        store().ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image(
            {.insert = 7000,
             .layers = {{.fxType = 1, .chain = 7001, .algorithm = 2000}, {.fxType = 1, .chain = 7001}},
             .name = "Split Piano",
             .catM = 3});
        store().ProgramsToWrite()[1040].DATA = ProgramRefsFixture::image({.organ = true, .name = "Drawbars", .catM = 2});
        // The keyboard's own objects, as a reception of each kind leaves them.
        for (const int type : {TransferType::FXChain, TransferType::Algorithm, TransferType::Program, TransferType::Multi})
            store().MarkRead(type);
        // Every fetch recorded and answered at once.
        setStandInHook(M_BAR_PNView::Slot, this, &M_BAR_PNView::Hooks::RunFetch,
                       [this](const M_BAR_PN::Reception& request, int type) {
                           // The request is noted before Actions() completes it, so the list keeps
                           // the order of asking even if the next request starts from inside that
                           // call.
                           fetched.append({type, request.number});
                           M_BAR_PN::Actions();
                       });
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        // The windows are deleted first, while the slots, the arrangement and the store they work
        // with still exist. Any of them may be null, which delete accepts.
        delete ProgramLoader::existing();
        delete SelectLoad::Dialog::existing();
        delete ObjSelect::Dialog::existing();
        delete M_REC_SM::existing();
        SelectLoad::Slot.clear();
        ObjSelect::Slot.clear();
        WritePRG::Slot.clear();
        // The hook captures this fixture, so it has to be gone before the fixture object is
        // destroyed.
        M_BAR_PNView::Slot.remove(this);
        ProgCont::Clear();
        Program_Banks_Module::CategoryPrg_M.clear();
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg = {};
    }
    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    // This dereferences existing(), so it may be used only while a window is open; shown() is the
    // check that copes with none.
    static ProgramLoader& window() { return *ProgramLoader::existing(); }
    static bool shown() { return ProgramLoader::existing() && ProgramLoader::existing()->isVisible(); }
    // A closed window is destroyed only when its deferred delete is delivered, and until then
    // existing() can still return it. Call this after closing and before testing existing() for
    // null.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The reference belongs to the arrangement now in ProgCont::SA. Gathering or loading puts
    // another one there, so ask again after such a step instead of keeping the reference.
    static const DependencyList& list() { return ProgCont::SA->DepList; }

    // The arrangement of program 1030 saved to a file; its path.
    QString savedFile()
    {
        // The path must be set before the save, because the scripted file dialog hands it out
        // during that call.
        dialogs.chosenPath = folders.appDir() + QStringLiteral("split.tprg");
        ProgramLoader::SaveProgram(1030, Channel);
        settle();
        return dialogs.chosenPath;
    }
    // LoadProgram of the file at path, the chooser answered with a button.
    void load(const QString& path, int button, int program = 1200)
    {
        // The file dialog takes its answer from chosenPath and the loading-mode chooser from
        // onModal, so both are in place before LoadProgram runs. The default program 1200 differs
        // from the file's 1030, which shows which of the two numbers was used.
        dialogs.chosenPath = path;
        dialogs.onModal = answerLoadMode(button);
        ProgramLoader::LoadProgram(program, Channel);
        dialogs.onModal = nullptr;
        settle();
    }
    void clickCell(int row, int column)
    {
        // The click goes to the viewport, because visualRect gives coordinates in the viewport and
        // not in the table widget.
        QTableView* view = window().ArrPrgC->DepList;
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    // Each pair is the object type and its number, so {156, 7000} is the insert chain. Tests clear
    // it before the step they measure.
    Fetched fetched;
};

TEST_F(ProgramLoaderTest, TheWindowHasItsButtonsMenusAndPanelAndANewOneStartsEmpty)
{
    ProgramLoader::ShowMeX(Channel, 1030);
    ProgramLoader& w = window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Program Loader"));
    const QWidget* content = w.ArrPrgC->parentWidget();
    EXPECT_EQ(content->size(), QSize(903, 379));
    EXPECT_EQ(w.ArrPrgC->geometry(), QRect(7, 28, 890, 331)) << "the height less 28 and 20";
    EXPECT_EQ(w.ArrPrgC->DepList->geometry(), QRect(354, 1, 536, 325)) << "5 pixels above the panel's bottom";
    EXPECT_EQ(w.ArrPrgC->LCD->geometry(), QRect(36, 0, 293, 38));
    // The window's height less the content's is what the frame parts such as the menu bar take up,
    // so adding 600 gives the content exactly that height. The panel then gets 600 - 28 - 20 =
    // 552.
    w.resize(903, w.height() - content->height() + 600);
    EXPECT_EQ(w.ArrPrgC->height(), 552);

    QStringList buttons;
    for (Button_Class* b : w.ButtF)
        buttons << QStringLiteral("%1 %2,%3 %4,%5,%6").arg(b->Caption()).arg(b->x()).arg(b->y()).arg(b->RC).arg(b->GC).arg(b->BC);
    // Each entry reads caption, position, then the red, green and blue of the button. The order
    // also fixes the indexes used elsewhere: 2 is Save, 3 Send and 4 Audition.
    EXPECT_EQ(buttons, (QStringList{"Import 9,4 35,35,35", "Load 74,4 35,35,35", "Save 139,4 35,35,35",
                                    "Send 215,4 100,20,50", "Audition 280,4 30,60,50"}));
    EXPECT_EQ(w.ButtonO->Caption(), QStringLiteral("Options"));
    EXPECT_EQ(w.ButtonO->pos(), QPoint(831, 4));
    EXPECT_TRUE(w.ButtonO->isVisible()) << "a program is listed";
    EXPECT_EQ(w.SetLab->text(), QStringLiteral("Program object dependencies:"));

    QStringList items;
    for (QAction* item : {w.EditImportCurrentSetup(), w.FileLoadSetup(), w.FileSaveSetup(), w.FileQuit(),
                          w.MIDIReloadAllSetupObjects()}) {
        ASSERT_NE(item, nullptr);
        items << item->text() + QLatin1Char('|') + item->shortcut().toString();
    }
    EXPECT_EQ(items, (QStringList{"Import Current Program|Ctrl+I", "Load Program Arrangement|Ctrl+L",
                                  "Save Program Arrangement|Ctrl+S", "Close|", "Reload All Program Objects|Ctrl+O"}));
    EXPECT_TRUE(w.UntitledSeparator()->isSeparator());
    EXPECT_TRUE(w.UntitledSeparator0()->isSeparator());
    EXPECT_EQ(w.FileMenu()->text(), QStringLiteral("&File"));
    EXPECT_EQ(w.MIDIMenu()->text(), QStringLiteral("MIDI"));

    // Escape closes the window; a new one holds no arrangement.
    QTest::keyClick(&w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(ProgramLoader::existing(), nullptr);
    // The first window had listed program 1030, so a null arrangement and program 0 show that a
    // new window resets the shared state.
    ProgramLoader::instance();
    EXPECT_EQ(ProgCont::SA, nullptr);
    EXPECT_EQ(ProgCont::mPrgID, 0);
    EXPECT_TRUE(chooseItem(MenuBarPrgLoad::shared(), QStringLiteral("FileQuit")));
    settle();
    EXPECT_EQ(ProgramLoader::existing(), nullptr);
}

// Every item of the window's bar, chosen on the window showing program
// 1030's arrangement, does its own work: each row checks what reached the
// window, a file or the keyboard's fetches, so an item bound to another's
// handler, or to none, fails its row.
TEST_F(ProgramLoaderTest, EveryItemOfTheBarActsOnTheWindowItServes)
{
    // The file is written before any row runs, since the load item needs it. Saving closes its
    // window, so the rows start without one.
    const QString file = savedFile();
    const QByteArray edited = ProgramRefsFixture::image({.aux1 = 7000, .name = "Edited"});
    const std::vector<BarRow> rows = {
        {"EditImportCurrentSetup",
         [&] {
             ObjProgramClass program;
             program.DATA = edited;
             Program_Banks_Module::NQ4EDIT[Channel] = std::make_unique<NQ4ProgClass>();
             Program_Banks_Module::NQ4EDIT[Channel]->CopyFrom_Obj(program);
             // The import opens a receive window; closing it through CloseMe lets the import go on
             // with the edited program put in NQ4EDIT above.
             dialogs.onModal = [](QObject* modal) {
                 if (auto* receive = qobject_cast<M_REC_SM*>(modal))
                     receive->CloseMe();
             };
         },
         [&] {
             EXPECT_EQ(rowsOf(list()), lines({"AUX1|7000||USER"})) << "the edited program's objects";
             // NQ4EDIT is global and TearDown does not empty it, so the test that fills it must.
             Program_Banks_Module::NQ4EDIT[Channel].reset();
         }},
        {"FileLoadSetup",
         [&] {
             dialogs.chosenPath = file;
             dialogs.onModal = answerLoadMode(SelectLoad::Custom);
         },
         [&] {
             // ImpType tells a list loaded from a file from one gathered out of the store, where
             // it is false.
             EXPECT_TRUE(ProgCont::ImpType) << "the list is the file's";
             EXPECT_EQ(ProgCont::SA->ObjPrg[Channel].DATA, store().Program[1030].DATA);
         }},
        {"FileSaveSetup", [&] { dialogs.chosenPath = folders.appDir() + QStringLiteral("again.tprg"); },
         [&] {
             EXPECT_TRUE(FileBytes::read(folders.appDir() + QStringLiteral("again.tprg")).contains("Prog*Dat*>1030"));
             // The window's own save says that it saved, as the menus' saves do.
             EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), QStringLiteral("Program Arrangement saved!"));
         }},
        {"FileQuit", [] {}, [&] { EXPECT_FALSE(shown()); }},
        {"MIDIReloadAllSetupObjects", [] {},
         [&] { EXPECT_EQ(fetched, (Fetched{{138, 1030}, {156, 7000}, {156, 7001}, {156, 7001}, {149, 2000}})); }},
    };
    chooseEveryItem(
        MenuBarPrgLoad::shared(), rows,
        [&] {
            // Each row gets a new window and a newly gathered arrangement, so an item that quits
            // or loads a file cannot influence the next one.
            delete ProgramLoader::existing();
            ProgCont::Clear();
            ProgramLoader::ShowMeX(Channel, 1030);
            settle();
            ASSERT_TRUE(shown());
            // ShowMeX has already asked for the same five objects, so without this the reload item
            // would find them in the list before doing anything. Clearing the path must likewise
            // come before a row sets its own.
            fetched.clear();
            dialogs.chosenPath.clear();
        },
        [&] {
            dialogs.onModal = nullptr;
            settle();
        });
}

// ShowMeX takes the channel first, while SaveProgram and LoadProgram take the program first. With
// 3 and 200 a swapped pair cannot pass. A program of -1 becomes 1, but 0 is kept as it is.
TEST_F(ProgramLoaderTest, TheEntryOperationsTakeTheirArgumentsInTheirOwnOrder)
{
    const struct {
        const char* call;
        std::function<void()> run;
        int program;
    } cases[] = {
        {"ShowMeX(3, 200)", [] { ProgramLoader::ShowMeX(3, 200); }, 200},
        {"ShowMeX(3, -1)", [] { ProgramLoader::ShowMeX(3, -1); }, 1},
        {"ShowMeX(3, 0)", [] { ProgramLoader::ShowMeX(3, 0); }, 0},
        {"SaveProgram(200, 3)", [] { ProgramLoader::SaveProgram(200, 3); }, 200},
        {"LoadProgram(200, 3)", [] { ProgramLoader::LoadProgram(200, 3); }, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // Neither call passes 9, so finding 3 afterwards proves that the call itself set the
        // channel.
        ProgCont::mCHAN = 9;
        c.run();
        EXPECT_EQ(ProgCont::mCHAN, 3);
        EXPECT_EQ(ProgCont::mPrgID, c.program);
        delete ProgramLoader::existing();
    }
    // Program 200 holds nothing: no save dialog; the cancelled load closed.
    EXPECT_TRUE(dialogs.proposedNames.isEmpty());
    // The single file dialog belongs to LoadProgram; with no path chosen it counts as cancelled.
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
}

// The list and the arrangement are tied together: a tick changed in the Send column must also
// change the flag of the same object in ProgCont::SA.
TEST_F(ProgramLoaderTest, AGatheredProgramShowsItsTextsAndShadedRowsAndTheBoxesSetTheSendFlags)
{
    ProgramLoader::ShowMeX(Channel, 1030);
    ProgramLoader& w = window();
    const LCDClass* lcd = w.ArrPrgC->LCD;
    // The lines hold the name, the category looked up from catM 3, an empty line and the number of
    // layers.
    EXPECT_EQ(QStringList({lcd->Caption[0], lcd->Caption[1], lcd->Caption[2], lcd->Caption[3]}),
              (QStringList{"Split Piano", "Pad", "", "Layers:2"}));
    EXPECT_EQ(ProgCont::SA->mCHAN, Channel);
    EXPECT_EQ(ProgCont::SA->SetNo, 1030);
    QTableView* view = w.ArrPrgC->DepList;
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(rowsOf(list()), lines({"INSRT|7000||USER", "Lr INS 1|7001||USER", "Lr INS 2|7001||USER",
                                     "Lr ALG 1|2000||USER"}));
    QStringList headings;
    for (int c = 0; c < DependencyList::ColumnCount; ++c)
        headings << view->model()->headerData(c, Qt::Horizontal).toString() + QLatin1Char(' ')
                        + QString::number(view->columnWidth(c));
    EXPECT_EQ(headings, (QStringList{"Send  50", "Kind 60", "Curr ID 50", "New ID 50", "Object 200", "Data - Reload 100"}));

    // Rows are shaded white and &hF1F6FE in turn; a heading press sorts
    // nothing.
    const QImage picture = view->viewport()->grab().toImage();
    // The colour is sampled 4 pixels in from the right edge of the wide Object column, where the
    // text does not reach and only the background shows.
    const auto shade = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, DependencyList::Object));
        return QColor(picture.pixel(cell.right() - 4, cell.center().y()));
    };
    EXPECT_EQ(shade(2), QColor(ShadedRowsDelegate::EvenRow));
    EXPECT_EQ(shade(3), QColor(Qt::white));
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->columnViewportPosition(1) + 5, 5));
    EXPECT_EQ(list().Text(0, DependencyList::Kind), QStringLiteral("INSRT"));

    // Row 0 is the insert chain, so its flag is okIDP_Ins for the channel. The second click ticks
    // it again, which shows that the box toggles both the row and the flag.
    clickCell(0, DependencyList::Send);
    EXPECT_FALSE(list().At(0).send);
    EXPECT_FALSE(ProgCont::SA->okIDP_Ins[Channel]);
    clickCell(0, DependencyList::Send);
    EXPECT_TRUE(ProgCont::SA->okIDP_Ins[Channel]);

    // An organ program shows "DW6" in place of its layer count.
    ProgramLoader::ShowMeX(Channel, 1040);
    EXPECT_EQ(lcd->Caption[3], QStringLiteral("DW6"));

    ProgramLoader::ShowMeX(Channel, 1030);
    // The picture is written only when the variable names a folder; an ordinary run skips this and
    // leaves no file behind.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/program-loader.png")));
}

// What a click does depends on ImpType. A gathered list can be fetched again from the keyboard but
// takes no new number by click; a list from a file is the other way round.
TEST_F(ProgramLoaderTest, ReloadAllAsksForEveryUserRowAndCellClicksFollowWhereTheListCameFrom)
{
    // Showing a program already asks for everything it uses, with no menu item chosen: first the
    // program, then the insert chain, the layers' chains and last the algorithm.
    ProgramLoader::ShowMeX(Channel, 1030);
    EXPECT_EQ(fetched, (Fetched{{138, 1030}, {156, 7000}, {156, 7001}, {156, 7001}, {149, 2000}}))
        << "a chain that two layers use is asked for twice";

    // A gathered list: "Data - Reload" fetches the row's object and gathers
    // afresh; "New ID" does nothing.
    const struct {
        const char* click;
        int column;
        Fetched fetched;
        bool regathered;
    } gathered[] = {
        {"Data - Reload", DependencyList::Status, {{156, 7001}}, true},
        {"New ID", DependencyList::NewId, {}, false},
        {"Object", DependencyList::Object, {}, false},
    };
    for (const auto& c : gathered) {
        SCOPED_TRACE(c.click);
        fetched.clear();
        // Gathering afresh puts a new arrangement in ProgCont::SA, so comparing it with the one
        // held here tells whether that happened, even when the rows read the same.
        const auto before = ProgCont::SA;
        // Row 1 is the first layer's chain 7001, hence the single fetch {156, 7001} for its reload
        // cell.
        clickCell(1, c.column);
        EXPECT_EQ(fetched, c.fetched);
        EXPECT_EQ(ProgCont::SA != before, c.regathered);
        EXPECT_TRUE(dialogs.modalWindows.filter(QStringLiteral("ObjSelect")).isEmpty());
    }

    // A file's list: nothing is reloaded; "New ID" opens the chooser on the
    // row's number.
    load(savedFile(), SelectLoad::Custom);
    ASSERT_TRUE(ProgCont::ImpType);
    fetched.clear();
    const auto fromFile = ProgCont::SA;
    // Asking for program 1030 again does not replace the loaded list: the arrangement afterwards
    // must still be the file's, and nothing may have been fetched.
    ProgramLoader::ShowMeX(Channel, 1030);
    EXPECT_TRUE(chooseItem(MenuBarPrgLoad::shared(), QStringLiteral("MIDIReloadAllSetupObjects")));
    clickCell(1, DependencyList::Status);
    EXPECT_TRUE(fetched.isEmpty());
    EXPECT_EQ(ProgCont::SA, fromFile);
    QString current;
    // The chooser's text is copied before anything is typed, to see the number it opened on.
    // Selecting the field's contents first makes 7005 replace 7001 instead of being added to it.
    dialogs.onModal = [&](QObject* modal) {
        if (auto* chooser = qobject_cast<ObjSelect::Dialog*>(modal)) {
            current = chooser->NewD->text();
            chooser->EFT->selectAll();
            QTest::keyClicks(chooser->EFT, QStringLiteral("7005"));
            QTest::mouseClick(chooser->SelP, Qt::LeftButton);
        }
    };
    clickCell(1, DependencyList::NewId);
    EXPECT_EQ(current, QStringLiteral("7001    Layer Drive"));
    EXPECT_EQ(list().Text(1, DependencyList::NewId), QStringLiteral("7005"));
}

// The file is the only link between the two halves: what SaveProgram wrote must come back with the
// same program bytes and the same four rows.
TEST_F(ProgramLoaderTest, SaveProgramWritesTheArrangementAndLoadingItBackOffersTheFilesNumber)
{
    // A longer file of that name is replaced whole.
    QFile old(folders.appDir() + QStringLiteral("split.tprg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is filled with 'x' and far longer than a few records need, so a save that only
    // overwrote its start would leave a run of them for the "xxxx" check to find.
    old.write(QByteArray(200000, 'x'));
    old.close();
    const QString path = savedFile();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Program Arrangement saved!")});
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Split Piano")});
    EXPECT_EQ(ProgramLoader::existing(), nullptr) << "a written file closes the window";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* record : {"Prog*Dat*>1030", "FX***Data>7000", "FX***Data>7001", "Alg**Data>2000"})
        EXPECT_TRUE(text.contains(record)) << record;
    EXPECT_FALSE(text.contains("xxxx"));

    load(path, SelectLoad::Custom);
    ASSERT_TRUE(shown());
    // The chooser names the number stored in the file, 1030, although the load was asked for
    // program 1200.
    EXPECT_EQ(SelectLoad::Dialog::existing()->Status->text(), QStringLiteral("Split Piano     ( Org ID 1030 )"));
    EXPECT_TRUE(ProgCont::ImpType);
    EXPECT_EQ(ProgCont::SA->SetNo, 1200) << "the program given to the load is the first destination";
    EXPECT_EQ(ProgCont::SA->ObjPrg[Channel].DATA, store().Program[1030].DATA);
    EXPECT_EQ(rowsOf(list()), lines({"INSRT|7000||USER", "Lr INS 1|7001||USER", "Lr INS 2|7001||USER",
                                     "Lr ALG 1|2000||USER"}));

    // "Send to original locations" opens the write dialog on the file's
    // number; "Cancel" only closes.
    const int before = WritePRG::Requests;
    load(path, SelectLoad::SendOriginal);
    EXPECT_FALSE(shown());
    EXPECT_EQ(WritePRG::Requests - before, 1);
    EXPECT_EQ(WritePRG::Last.number, 1030);
    EXPECT_EQ(WritePRG::Last.mode, 987);
    // This is catM 3 of program 1030, carried through the file into the write request.
    EXPECT_EQ(WritePRG::Last.mainCategory, 3);
    load(path, SelectLoad::Cancel);
    EXPECT_FALSE(shown());
    EXPECT_EQ(WritePRG::Requests - before, 1);
    EXPECT_TRUE(midi.sent().isEmpty());
}

// Damage has two outcomes. If the program itself cannot be read, nothing is listed and the
// previous arrangement stays; if only an object it uses is absent, the list appears with that row
// marked and Send refuses.
TEST_F(ProgramLoaderTest, DamagedFilesGiveOneMessageOrMissingRowsThatAreNeitherSavedNorSent)
{
    QFile good(savedFile());
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray text = good.readAll();
    QByteArray renumbered = text;
    // Only the number in the record's header changes. The program still refers to chain 7000,
    // which now has no record, so its INSRT row becomes the missing one.
    renumbered.replace("FX***Data>7000", "FX***Data>7999");
    const QString path = folders.appDir() + QStringLiteral("damaged.tprg");
    const QString damaged = QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                .arg(QDir::toNativeSeparators(path));
    const QString notAllRead = QStringLiteral("These records of the file \"%1\" could not be read. They are marked "
                                              "\"!\" and nothing is sent while they are missing:\n")
                                   .arg(QDir::toNativeSeparators(path));
    const struct {
        const char* file;
        QByteArray bytes;
        bool listed;
        QString told;
    } cases[] = {
        {"empty", QByteArray(), false, ArrangementFiles::NoProgramArrangement},
        {"binary", QByteArray("\x00\xff\x13\x37 garbage \x01", 16).repeated(40), false,
         ArrangementFiles::NoProgramArrangement},
        {"cut in the program record", text.left(text.indexOf("Prog*Dat*>1030") + 60), false, damaged},
        {"a chain record renumbered by hand", renumbered, true,
         notAllRead + QStringLiteral("INSRT 7000 ")},
    };
    // This stands in for the write dialog and confirms at once with destination 1300. Send
    // therefore gets past the question, and a refusal can only come from the missing object.
    WritePRG::Slot.install(this, {[](const WritePRG::Request& r) {
                               WritePRG::Write_Action(r.mode, 1300, QStringLiteral("Split Piano"));
                           }});
    // Program 77 is a marker for the selected program; it must still be there at the end, since a
    // refused send may not select anything.
    Declaration_Module::CUR_Prg[Channel] = 77;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        // An arrangement has to be listed before each load, so that the check for an unchanged
        // ProgCont::SA has something to compare with.
        ProgramLoader::ShowMeX(Channel, 1030);
        const auto before = ProgCont::SA;
        // Messages and window names are emptied per case, so the counts below belong to this load
        // alone.
        dialogs.messages.clear();
        dialogs.modalWindows.clear();
        load(path, SelectLoad::Custom);
        EXPECT_EQ(dialogs.messages.value(0), c.told);
        if (!c.listed) {
            EXPECT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(ProgCont::SA, before) << "the arrangement shown stays";
            EXPECT_FALSE(shown());
            EXPECT_EQ(dialogs.modalWindows.count(QStringLiteral("SelectLoad")), 0);
            continue;
        }
        ASSERT_TRUE(shown());
        EXPECT_EQ(list().Text(0, DependencyList::Status), DependencyList::Missing);
        EXPECT_FALSE(list().At(0).send) << "a row that cannot be sent is not ticked";
        dialogs.messages.clear();
        // Index 3 is Send. Its one message must name the object that stopped it.
        QTest::mouseClick(window().ButtF[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.value(0).startsWith(QStringLiteral("Missing object data: INSRT 7000")));
    }
    EXPECT_TRUE(midi.sent().isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_Prg[Channel], 77);
}

// Number 0 gets a shorter form without the "Org ID" words.
TEST_F(ProgramLoaderTest, TheChoiceTextNamesTheFilesNumberOrZero)
{
    EXPECT_EQ(ProgramLoader::ChoiceText(QStringLiteral("Pad"), 42), QStringLiteral("Pad     ( Org ID 42 )"));
    EXPECT_EQ(ProgramLoader::ChoiceText(QStringLiteral("Pad"), 0), QStringLiteral("Pad     (0)"));
}

TEST_F(ProgramLoaderTest, AMissingObjectRefusesSaveSendAndAuditionAndTheEditBufferStays)
{
    // The algorithm is emptied in the store. The fetch made by ShowMeX is only recorded here and
    // brings no data, so row 3 stays missing.
    store().Alg[2000] = ObjAlgClass();
    ProgramLoader::ShowMeX(Channel, 1030);
    ASSERT_EQ(list().Text(3, DependencyList::Status), DependencyList::Missing);
    Declaration_Module::CUR_Prg[Channel] = 77;
    WritePRG::Slot.install(this, {[](const WritePRG::Request& r) {
                               WritePRG::Write_Action(r.mode, 1300, QStringLiteral("Split Piano"));
                           }});
    // The last column is the number of write requests each button makes. Send asks for the
    // destination before it finds the gap, so it counts 1; Save and Audition refuse without asking
    // for anything.
    const struct {
        const char* button;
        int index;
        int dialogs;
    } cases[] = {{"Save", 2, 0}, {"Send", 3, 1}, {"Audition", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        dialogs.messages.clear();
        dialogs.fileDialogs.clear();
        const int before = WritePRG::Requests;
        QTest::mouseClick(window().ButtF[std::size_t(c.index)], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Missing object data: Lr ALG 1 2000")))
            << dialogs.messages[0].toStdString();
        // Save checks for missing objects before it asks for a file name, so no file dialog may
        // appear.
        EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
        EXPECT_EQ(WritePRG::Requests - before, c.dialogs);
    }
    EXPECT_TRUE(midi.sent().isEmpty()) << "no store, no program change";
    EXPECT_EQ(Declaration_Module::CUR_Prg[Channel], 77);
}

TEST_F(ProgramLoaderTest, ASendTheKeyboardDidNotAcknowledgeSelectsNothing)
{
    // With the ports open the store really goes out, but nothing answers it, which is the
    // situation under test.
    keyboard_ports::Open(midi);
    ProgramLoader::ShowMeX(Channel, 1030);
    Declaration_Module::CUR_Prg[Channel] = 77;
    WritePRG::Slot.install(this, {[](const WritePRG::Request& r) {
                               WritePRG::Write_Action(r.mode, 1300, QStringLiteral("Split Piano"));
                           }});
    // Whatever was sent while the window opened is dropped, so the later check sees only what Send
    // produced.
    midi.clearSent();
    // What the program carries with it is asked about first: Yes.
    dialogs.answers = {Dialogs::Yes};
    EXPECT_FALSE(ProgCont::Send());
    // The destination chosen in the write dialog is kept in the arrangement even though Send
    // returned false.
    EXPECT_EQ(ProgCont::SA->SetNo, 1300);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("This stores in the keyboard 1 Program (1300), ")))
        << dialogs.asked[0].toStdString();
    EXPECT_FALSE(midi.sent().isEmpty()) << "the store went out";
    // The selected program moves to the new number only after an acknowledgement, so 77 remains
    // although data was sent.
    EXPECT_EQ(Declaration_Module::CUR_Prg[Channel], 77) << "but nothing acknowledged it";
}

TEST_F(ProgramLoaderTest, SendProposesTheDestinationElseTheChannelsProgramElseOneAndAuditionStoresNothing)
{
    const QString path = savedFile();
    // A destination of 0 means none was given: {0, 77} falls back to the selected program 77, and
    // {0, 0} falls through to 1.
    const struct {
        int loadedFor; // LoadProgram's program: the first destination
        int selected;  // the program selected on the channel
        int proposed;
    } cases[] = {{1200, 77, 1200}, {0, 77, 77}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        Declaration_Module::CUR_Prg[Channel] = c.selected;
        load(path, SelectLoad::Custom, c.loadedFor);
        QTest::mouseClick(window().ButtF[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(WritePRG::Last.number, c.proposed);
        // The name in the request may be longer than the text, so only its first 11 characters,
        // the length of "Split Piano", are compared.
        EXPECT_EQ(WritePRG::Last.name.left(11), QByteArray("Split Piano"));
    }
    keyboard_ports::Open(midi);
    midi.clearSent();
    // The last case is still loaded, with 1 as its proposed destination. Audition must send data
    // yet leave program 1 empty in the store and the channel's selection at 0.
    QTest::mouseClick(window().ButtF[4], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(midi.sent().isEmpty()) << "the program goes into the edit buffer";
    EXPECT_TRUE(store().Program[1].DATA.isEmpty()) << "nothing is stored";
    EXPECT_EQ(Declaration_Module::CUR_Prg[Channel], 0);
}

// The import lists the edit buffer, which has no stored number, so mPrgID goes from 1030 to 0 and
// the list counts as gathered, not as loaded.
TEST_F(ProgramLoaderTest, ImportCurrentProgramFetchesAndListsTheProgramEditedOnTheCurrentChannel)
{
    // The fetch asks the keyboard through its ports.
    keyboard_ports::Open(midi);
    ProgramLoader::ShowMeX(Channel, 1030);
    ObjProgramClass edited;
    edited.DATA = ProgramRefsFixture::image({.aux1 = 7000, .name = "Edited"});
    Program_Banks_Module::NQ4EDIT[Channel] = std::make_unique<NQ4ProgClass>();
    Program_Banks_Module::NQ4EDIT[Channel]->CopyFrom_Obj(edited);
    // The value -1 is no channel, so it still shows if the receive window never opened.
    int fetchedChannel = -1;
    QString function;
    dialogs.onModal = [&](QObject* modal) {
        if (auto* receive = qobject_cast<M_REC_SM*>(modal)) {
            fetchedChannel = receive->ChanX;
            // FunctionX holds the name of the step to follow the reception, here the one that
            // hands the program to this window; both fields are read before CloseMe ends the
            // window.
            function = receive->FunctionX;
            receive->CloseMe();
        }
    };
    EXPECT_TRUE(chooseItem(MenuBarPrgLoad::shared(), QStringLiteral("EditImportCurrentSetup")));
    EXPECT_EQ(fetchedChannel, Channel);
    EXPECT_EQ(function, QStringLiteral("LoadToPrgLoader"));
    EXPECT_EQ(ProgCont::mPrgID, 0);
    EXPECT_EQ(window().ArrPrgC->LCD->Caption[0], QStringLiteral("Edited"));
    EXPECT_EQ(rowsOf(list()), lines({"AUX1|7000||USER"}));
    EXPECT_FALSE(ProgCont::ImpType);
    Program_Banks_Module::NQ4EDIT[Channel].reset();
}

TEST_F(ProgramLoaderTest, TheOptionsPopUpOpensUnderItsButtonAndNumbersTheObjects)
{
    ProgramLoader::ShowMeX(Channel, 1030);
    // The scripted pop-up answers with code, which is set before each click. It stays installed,
    // so changing code is enough for the second one.
    AnsweringMenu menu;
    menu.code = ProgCont::AssignUnused;
    QTest::mouseClick(window().ButtonO, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QStringList captions;
    for (const auto& item : menu.shown)
        captions << item.caption + QLatin1Char(' ') + QString::number(item.code);
    EXPECT_EQ(captions, (QStringList{"Clear All New Destination IDs 1", "Assign IDs to Empty Locations 3", "- 0",
                                     "Select All 4", "Deselect All 5"}));
    // The menu opens 18 pixels below the button's top left corner, in screen coordinates.
    EXPECT_EQ(menu.at, window().ButtonO->mapToGlobal(QPoint(0, 18)));
    // Numbers are given per row and not per object: chain 7001 gets 0002 for the first layer and
    // 0003 for the second. Algorithms are counted apart from chains, so 0002 can occur in both.
    EXPECT_EQ(rowsOf(list()), lines({"INSRT|7000|0001|USER", "Lr INS 1|7001|0002|USER", "Lr INS 2|7001|0003|USER",
                                     "Lr ALG 1|2000|0002|USER"}));
    menu.code = ProgCont::DeselectAll;
    QTest::mouseClick(window().ButtonO, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(list().At(0).send);
}

} // namespace program_loader_test

namespace program_loader_test {

// The first place Tab reaches is the list, said by its heading and the row
// the keys come to; Tab goes on from it to the function buttons.
TEST_F(ProgramLoaderTest, TabSaysTheListByItsHeadingAndGoesOnToTheButtons)
{
    // The speech recorder has to exist before the window does, so that nothing said on the way is
    // lost.
    SpokenFeedback speech;
    ProgramLoader::ShowMeX(Channel, 1030);
    ProgramLoader& w = window();
    w.activateWindow();
    // Without an active window focusWidget() can be null, and the key presses below would have no
    // receiver; the assertion stops the test first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList said;
    for (int tab = 0; tab < 3; ++tab) {
        // Clearing before each key keeps the announcements of one Tab stop apart from those of the
        // next.
        speech.voice.said.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Announcements wait until they are triggered, so this must follow the key press and come
        // before the text is collected.
        SpokenFeedback::speakPending();
        said << speech.voice.said.join(QStringLiteral(" + "));
    }
    EXPECT_EQ(said, (QStringList{"Program object dependencies: INSRT 7000 - Hall Insert USER, checked", "Import", "Load"}));
}

} // namespace program_loader_test
