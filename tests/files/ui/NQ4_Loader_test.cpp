// The data-file loader window "Object Loader" and its load-mode dialog
// "Select Load Mode": a file's counts, the three answers, a second file
// merged, damaged files refused whole, the menu bar and its sends, and the
// dependency tables.
#include "library/ArrangementFixture.h"
#include "model/ProgramRefsFixture.h"
#include "device/MultiImageFixture.h"
#include "support/KeyboardPorts.h"
#include "support/BarCommands.h"
#include "support/FileBytes.h"
#include "support/ProgressStandIn.h"
#include "support/ShellFixture.h"
#include "support/StoreChecks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/PBarClass.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4_LoaderView.h"
#include "files/ui/MenuBarNQ4Load.h"
#include "files/ui/NQ4LoadContPanel.h"
#include "files/ui/NQ4_Loader.h"
#include "library/ArrangementChoosers.h"
#include "library/ui/SelectLoadALLDialog.h"
#include "model/NQ4Class.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace nq4_loader_test {

using ArrangementFixture::algImage;
using ArrangementFixture::chainImage;

QByteArray programImage(const QByteArray& name, int insert, int layerChain, int alg)
{
    return ProgramRefsFixture::image({.insert = insert, .layers = {{.fxType = 1, .chain = layerChain, .algorithm = alg}},
                                      .name = name});
}

class NQ4LoaderTest : public ShellFixture {
protected:
    NQ4LoaderTest()
    {
        keyboard_ports::Open(midi);
        installProgressStandIn(this, [this](SpoolClass& queue, int) {
            // One text per object: its messages all show it.
            for (const QString& text : queue.ItemDesc)
                if (!text.isEmpty() && (queued.isEmpty() || queued.last() != text))
                    queued << text;
            while (queue.Running())
                queue.Acknowledge();
        });
    }
    ~NQ4LoaderTest() override { removeProgressStandIn(this); }

    void SetUp() override
    {
        Global_Module::Bank_USER_Prg_end = 2048;
        Global_Module::Bank_USER_Mlt_end = 2048;
        SelectLoadALL::Dialog::Install();
        // A file of two user programs sharing insert chain 7000, one multi
        // playing the first, two chains and one user algorithm.
        keyboard = std::make_unique<NQ4Class>();
        keyboard->ProgramsToWrite()[1030].DATA = programImage("Split Piano", 7000, 7001, 2000);
        keyboard->ProgramsToWrite()[1031].DATA = programImage("Bright", 7000, 0, 12);
        keyboard->MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Two Zones", {{.program = 1030}}, true));
        keyboard->FXXChain[7000].CopyFrom(chainImage("Hall Insert"));
        keyboard->FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        keyboard->Alg[2000].CopyFrom(algImage(7));
        fileA = saved(QStringLiteral("a.vrt9"));
        // The editor's own store, which the sends compare with, is empty,
        // and so is the keyboard where a send asks what it holds.
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        installEmptyNumberStandIn(this);
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        delete NQ4_Loader::existing();
        delete SelectLoadALL::Dialog::existing();
        SelectLoadALL::Slot.clear();
        settle();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
        Declaration_Module::NQ4OBJ.reset();
    }
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The all-data text of `keyboard` saved as a file; its path.
    QString saved(const QString& name)
    {
        Declaration_Module::NQ4OBJ = std::move(keyboard);
        const QByteArray text = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("SSS"));
        keyboard = std::move(Declaration_Module::NQ4OBJ);
        return written(name, text);
    }
    QString written(const QString& name, const QByteArray& text)
    {
        const QString path = folders.appDir() + name;
        EXPECT_TRUE(FileBytes::write(path, text));
        return path;
    }

    // "Load RT9 Data File" on path, the load-mode dialog answered with a
    // button after `look` saw it.
    void open(const QString& path, int button, const std::function<void(SelectLoadALL::Dialog&)>& look = {})
    {
        dialogs.chosenPath = path;
        dialogs.onModal = [button, look](QObject* modal) {
            if (auto* chooser = qobject_cast<SelectLoadALL::Dialog*>(modal)) {
                if (look)
                    look(*chooser);
                QTest::mouseClick(chooser->PushB[std::size_t(button)], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            }
        };
        NQ4_Loader::ShowMe();
        dialogs.onModal = nullptr;
        settle();
    }
    static NQ4_Loader* window() { return NQ4_Loader::existing(); }
    static QStringList counts(const SelectLoadALL::Dialog& dialog)
    {
        QStringList texts;
        for (const int row : SelectLoadALL::Dialog::Rows)
            texts << dialog.NObj.at(row)->text();
        return texts;
    }

    std::unique_ptr<NQ4Class> keyboard = std::make_unique<NQ4Class>();
    QString fileA;
    QStringList queued;
};

TEST_F(NQ4LoaderTest, TheAnswersOfTheLoadModeDialog)
{
    const struct {
        const char* name;
        int button;
        bool shown;
        QStringList sent;
    } cases[] = {
        {"Cancel", SelectLoad::Cancel, false, {}},
        {"Custom", SelectLoad::Custom, true, {}},
        {"Send to original locations", SelectLoad::SendOriginal, false,
         {"Multi: 1100 Two Zones", "Program: 1030 Split Piano", "Program: 1031 Bright", "FX Chain: 7000 Hall Insert",
          "FX Chain: 7001 Layer Drive", "Alg 2000"}},
    };
    for (const auto& c : cases) {
        queued.clear();
        QStringList seen;
        dialogs.answers = {Dialogs::Yes};
        open(fileA, c.button, [&seen](SelectLoadALL::Dialog& d) { seen = counts(d) << d.StatO->text(); });
        EXPECT_EQ(dialogs.answers.isEmpty(), !c.sent.isEmpty()) << c.name << ": a send asks first";
        EXPECT_EQ(seen, (QStringList{"(1)", "(2)", "(2)", "(1)", ""})) << c.name;
        EXPECT_EQ(window() != nullptr, c.shown) << c.name << ": the window goes unless it is shown";
        EXPECT_EQ(window() != nullptr && window()->isVisible(), c.shown) << c.name;
        EXPECT_EQ(queued, c.sent) << c.name;
        delete window();
        settle();
    }
}

TEST_F(NQ4LoaderTest, TheWindowItsPathLabelAndItsMenuBar)
{
    open(fileA, SelectLoad::Custom);
    ASSERT_TRUE(window());
    NQ4_Loader& w = *window();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Object Loader"));
    const QWidget* content = w.NQ4PrgC->parentWidget();
    EXPECT_EQ(content->size(), QSize(960, 368));
    EXPECT_EQ(w.NQ4PrgC->geometry(), QRect(4, 20, 960, 328)) << "the height less 20 and 20";
    EXPECT_EQ(w.PathL->text(), fileA);
    EXPECT_EQ(w.pbAR->geometry(), QRect(533, 6, 335, 6));
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        w.grab().save(folder + QStringLiteral("/object-loader.png"));
        // The multi picked, with what it uses.
        w.NQ4PrgC->ListObj->selectRow(0);
        w.grab().save(folder + QStringLiteral("/object-loader-multi.png"));
    }
    w.resize(1200, w.height() - content->height() + 500);
    EXPECT_EQ(w.NQ4PrgC->size(), QSize(1200, 460));

    QStringList items;
    for (const char* name : {"FileLoadNQ4Data", "FileSaveNQ4Data", "UntitledSeparator", "FileQuit",
                             "MIDISendAllDatatoNQ4", "UntitledSeparator0", "MIDISendAllProgram_wdo",
                             "ProgramsSendAllPrograms", "UntitledSeparator1", "MIDISendSetup_wdo", "SetupsSendAllSetups",
                             "UntitledSeparator2", "MIDISendAllFXChains", "UntitledSeparator4",
                             "MIDISendAllAlgorithms", "DisplaySetupDependencies", "DisplayProgramsDependencies"}) {
        const QAction* item = w.Item(name);
        ASSERT_NE(item, nullptr) << name;
        items << (item->isSeparator() ? QStringLiteral("-") : item->text() + '|' + item->shortcut().toString());
    }
    EXPECT_EQ(items, (QStringList{"Load Data File|Ctrl+L", "Save All Data As... |Ctrl+S", "-", "Close|",
                                  "Send All User Data|", "-", "Send Programs with Dependent Objects|",
                                  "Send Programs|", "-", "Send Multi with Dependent Objects|", "Send Multi|", "-",
                                  "Send FX Chains|", "-", "Send Algorithms|", "Multi Dependencies|",
                                  "Programs Dependencies|"}));
    EXPECT_EQ(w.Item("UntitledSeparator3"), nullptr);
    QStringList menus;
    for (const char* name : {"FileMenu", "SetupsMenu", "DisplayMenu"})
        menus << w.Item(name)->text();
    EXPECT_EQ(menus, (QStringList{"&File", "Send Objects", "Display Dependencies"}));

    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileQuit")));
    settle();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(NQ4LoaderTest, TheInfoButtonsDropDownTheObjectsOfTheirRow)
{
    QStringList seen;
    open(fileA, SelectLoad::Cancel, [&seen](SelectLoadALL::Dialog& d) {
        const auto press = [&](int row) {
            QTest::mouseClick(d.BevB.at(row), Qt::LeftButton);
            QStringList rows;
            for (int i = 0; i < d.PopM->count(); ++i)
                rows << d.PopM->itemText(i);
            seen << QStringLiteral("%1 %2 %3: ").arg(d.PopM->isVisibleTo(&d)).arg(d.PopM->y()).arg(d.PopM->currentIndex())
                        + rows.join(',');
        };
        press(SelectLoadALL::ProgramRow);
        press(SelectLoadALL::MultiRow);
        press(SelectLoadALL::AlgRow);
        press(SelectLoadALL::ProgramRow);
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            d.grab().save(folder + QStringLiteral("/select-load-mode.png"));
    });
    EXPECT_EQ(seen, (QStringList{"1 40 0: 1030 Split Piano,1031 Bright", "1 20 0: 1100 Two Zones",
                                 "1 80 0: 2000 Alg 2000", "1 40 0: 1030 Split Piano,1031 Bright"}));

    // An all-data file of more than 500 bytes without any of the four
    // sections: every count 0, and the "i" buttons drop nothing down.
    const QString empty =
        written(QStringLiteral("songs.vrt9"), "Song*Bank>" + QByteArray(600, ' ') + "<Song*Bank");
    seen.clear();
    open(empty, SelectLoad::Custom, [&seen](SelectLoadALL::Dialog& d) {
        seen = counts(d);
        QTest::mouseClick(d.BevB.at(SelectLoadALL::ProgramRow), Qt::LeftButton);
        seen << QString::number(d.PopM->isVisibleTo(&d));
    });
    EXPECT_EQ(seen, (QStringList{"(0)", "(0)", "(0)", "(0)", "0"}));
    ASSERT_TRUE(window() && window()->isVisible()) << "Custom shows the window even with no multis";
    EXPECT_EQ(window()->NQ4PrgC->SelectObj->currentIndex(), NQ4LoadCont::Multis);
    EXPECT_TRUE(NQ4LoadCont::Loaded);
}

TEST_F(NQ4LoaderTest, TheDialogEndsOnlyThroughItsButtons)
{
    QStringList seen;
    dialogs.onModal = [&seen](QObject* modal) {
        auto* d = qobject_cast<SelectLoadALL::Dialog*>(modal);
        ASSERT_TRUE(d);
        seen << d->windowTitle() << QStringLiteral("%1x%2").arg(d->width()).arg(d->height())
             << QString::number(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QTest::keyClick(d, Qt::Key_Escape);
        seen << QString::number(d->result());
        QTest::keyClick(d, Qt::Key_Return);
    };
    SelectLoadALL::SetCount(SelectLoadALL::MultiRow, QStringLiteral("(3)"));
    EXPECT_EQ(SelectLoadALL::SelectMode(2, QStringLiteral("top line")), SelectLoad::Custom);
    EXPECT_EQ(seen, (QStringList{"Select Load Mode", "439x181", "0", "0"}));
    settle();
    EXPECT_EQ(SelectLoadALL::Dialog::existing(), nullptr) << "the next use starts afresh";
}

TEST_F(NQ4LoaderTest, ASecondFileMergesAndABadOneChangesNothing)
{
    open(fileA, SelectLoad::Custom);
    ASSERT_TRUE(window());
    NQ4_Loader& w = *window();
    keyboard = std::make_unique<NQ4Class>();
    keyboard->ProgramsToWrite()[1030].DATA = programImage("New Piano", 0, 0, 12);
    keyboard->ProgramsToWrite()[1040].DATA = programImage("Added", 0, 0, 12);
    const QString fileB = saved(QStringLiteral("b.vrt9"));
    const QByteArray text = FileBytes::read(fileB);
    const qsizetype inside = text.indexOf("Prog*Dat*>1040") + 100;
    QByteArray renumbered = text;
    renumbered.replace("Prog*Dat*>1040", "Prog*Dat*>10x0");

    const struct {
        const char* name;
        QString path;
        QString message;
    } bad[] = {
        {"500 bytes", written(QStringLiteral("short.vrt9"), text.left(500)), QStringLiteral("holds no RT9 All Data")},
        {"a folder", folders.appDir(), QStringLiteral("could not be read")},
        {"another kind of file", written(QStringLiteral("multi.vrt9"), text.mid(text.indexOf("Prog*Dat*>1030"), 2000)),
         QStringLiteral("holds no RT9 All Data")},
        {"cancelled", QString(), QString()},
    };
    for (const auto& c : bad) {
        dialogs.messages.clear();
        dialogs.chosenPath = c.path;
        EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileLoadNQ4Data")));
        EXPECT_EQ(w.Store().Program[1030].DATA, programImage("Split Piano", 7000, 7001, 2000)) << c.name;
        EXPECT_TRUE(w.Store().Program[1040].DATA.isEmpty()) << c.name;
        EXPECT_EQ(w.PathL->text(), fileA) << c.name;
        ASSERT_EQ(dialogs.messages.size(), c.message.isEmpty() ? 0 : 1) << c.name;
        if (!c.message.isEmpty())
            EXPECT_TRUE(dialogs.messages[0].contains(c.message)) << c.name;
    }

    // A file with a record that cannot be read gives the others, and names
    // it; the first file's objects it does not hold stay.
    const struct {
        const char* name;
        QString path;
        QString leftOut;
    } partly[] = {
        {"cut short", written(QStringLiteral("cut.vrt9"), text.left(inside)),
         QStringLiteral("Program 1040\nthe end of the Program section")},
        {"edited by hand", written(QStringLiteral("edited.vrt9"), renumbered), QStringLiteral("Program 1040")},
    };
    for (const auto& c : partly) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        dialogs.chosenPath = c.path;
        EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileLoadNQ4Data")));
        EXPECT_EQ(w.Store().Program[1030].DATA, programImage("New Piano", 0, 0, 12));
        EXPECT_EQ(w.Store().Program[1031].DATA, programImage("Bright", 7000, 0, 12));
        EXPECT_TRUE(w.Store().Program[1040].DATA.isEmpty());
        EXPECT_EQ(w.PathL->text(), c.path);
        EXPECT_EQ(dialogs.messages,
                  QStringList{QStringLiteral("The file \"%1\" is damaged. What could be read was loaded; these parts "
                                             "could not be read and were left out, so nothing of them is sent:\n")
                                  .arg(QDir::toNativeSeparators(c.path))
                              + c.leftOut});
    }

    dialogs.chosenPath = fileB;
    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileLoadNQ4Data")));
    EXPECT_EQ(dialogs.modalWindows.count(QStringLiteral("SelectLoadALL")), 1) << "asked only when the window opened";
    EXPECT_EQ(w.Store().Program[1030].DATA, programImage("New Piano", 0, 0, 12));
    EXPECT_EQ(w.Store().Program[1031].DATA, programImage("Bright", 7000, 0, 12)) << "the first file's, kept";
    EXPECT_EQ(w.Store().Program[1040].DATA, programImage("Added", 0, 0, 12));
    EXPECT_EQ(w.PathL->text(), fileB);
    EXPECT_TRUE(queued.isEmpty()) << "loading sends nothing";
}

TEST_F(NQ4LoaderTest, SaveAllDataWritesTheKeyboardsStoreAndTellsAFailedWrite)
{
    open(fileA, SelectLoad::Custom);
    ASSERT_TRUE(window());
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1500].DATA = programImage("On The Keyboard", 0, 0, 12);
    const QString saved = folders.appDir() + QStringLiteral("saved.vrt9");
    dialogs.chosenPath = saved;
    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileSaveNQ4Data")));
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Untitled")});
    const QByteArray text = FileBytes::read(saved);
    EXPECT_TRUE(text.contains("Prog*Dat*>1500"));
    EXPECT_FALSE(text.contains("Split Piano")) << "the loaded file is not what is saved";
    EXPECT_TRUE(text.contains("On The Keyboard"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("RT9 All Data saved!\n") + QDir::toNativeSeparators(saved)});

    dialogs.messages.clear();
    dialogs.chosenPath = folders.appDir() + QStringLiteral("no/such/folder.vrt9");
    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("FileSaveNQ4Data")));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("The data could not be written to")));
}

TEST_F(NQ4LoaderTest, TheSendsSkipWhatTheKeyboardHoldsAndSendASharedChainOnce)
{
    open(fileA, SelectLoad::Custom);
    ASSERT_TRUE(window());
    Declaration_Module::NQ4OBJ->FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
    const struct {
        const char* item;
        QStringList sent;
    } cases[] = {
        {"MIDISendAllProgram_wdo",
         {"Program: 1030 Split Piano", "FX Chain: 7000 Hall Insert", "Alg 2000", "Program: 1031 Bright"}},
        // Everything went out above: the keyboard's copies are equal now.
        {"ProgramsSendAllPrograms", {}},
        {"MIDISendSetup_wdo", {"Multi: 1100 Two Zones"}},
        {"SetupsSendAllSetups", {}},
        {"MIDISendAllFXChains", {}},
        {"MIDISendAllAlgorithms", {}},
        {"MIDISendAllDatatoNQ4", {}},
    };
    // Each item that sends asks first (Yes); one with nothing to send asks
    // nothing.
    for (const auto& c : cases) {
        queued.clear();
        dialogs.answers = {Dialogs::Yes};
        EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QLatin1String(c.item))) << c.item;
        EXPECT_EQ(queued, c.sent) << c.item;
        EXPECT_EQ(dialogs.answers.isEmpty(), !c.sent.isEmpty()) << c.item;
    }
    EXPECT_FALSE(window()->pbAR->isVisible()) << "the bar is hidden after each walk";

    // Each alone, the keyboard holding only chain 7001: every item sends its
    // own kinds, so one bound to another's work, or to none, shows.
    const struct {
        const char* item;
        QStringList sent;
    } alone[] = {
        {"MIDISendAllDatatoNQ4",
         {"Multi: 1100 Two Zones", "Program: 1030 Split Piano", "Program: 1031 Bright", "FX Chain: 7000 Hall Insert",
          "Alg 2000"}},
        {"MIDISendAllProgram_wdo",
         {"Program: 1030 Split Piano", "FX Chain: 7000 Hall Insert", "Alg 2000", "Program: 1031 Bright"}},
        {"ProgramsSendAllPrograms", {"Program: 1030 Split Piano", "Program: 1031 Bright"}},
        {"MIDISendSetup_wdo",
         {"Multi: 1100 Two Zones", "Program: 1030 Split Piano", "FX Chain: 7000 Hall Insert", "Alg 2000"}},
        {"SetupsSendAllSetups", {"Multi: 1100 Two Zones"}},
        {"MIDISendAllFXChains", {"FX Chain: 7000 Hall Insert"}},
        {"MIDISendAllAlgorithms", {"Alg 2000"}},
    };
    for (const auto& c : alone) {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NQ4OBJ->FXXChain[7001].CopyFrom(chainImage("Layer Drive"));
        queued.clear();
        dialogs.answers = {Dialogs::Yes};
        EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QLatin1String(c.item))) << c.item;
        EXPECT_EQ(queued, c.sent) << c.item;
    }
}

TEST_F(NQ4LoaderTest, TheDependencyTablesCountEveryRow)
{
    open(fileA, SelectLoad::Custom);
    ASSERT_TRUE(window());
    NQ4_Loader& w = *window();
    const auto table = [&w] {
        QStringList rows;
        for (int row = 0; row < w.NQ4PrgC->DisList->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < w.NQ4PrgC->DisList->columnCount(); ++column)
                cells << (w.NQ4PrgC->DisList->item(row, column) ? w.NQ4PrgC->DisList->item(row, column)->text() : QString());
            rows << cells.join('|');
        }
        return rows;
    };
    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("DisplaySetupDependencies")));
    ASSERT_TRUE(w.NQ4PrgC->DisList);
    EXPECT_TRUE(w.NQ4PrgC->DisList->isVisible());
    EXPECT_EQ(table(), (QStringList{"1|1100|Two Zones||||||||||", "2|||1030|Split Piano||||||||",
                                    "3|||||7000|Hall Insert||||||", "4|||||7001|Layer Drive||||||",
                                    "5|||||||2000|||||"}));
    EXPECT_EQ(w.NQ4PrgC->DisList->columnWidth(1), 35);

    EXPECT_TRUE(chooseItem(MenuBarNQ4Load::shared(), QStringLiteral("DisplayProgramsDependencies")));
    EXPECT_EQ(table(), (QStringList{"1|||1030|Split Piano||||||||", "2|||||7000|Hall Insert||||||",
                                    "3|||||7001|Layer Drive||||||", "4|||||||2000|||||",
                                    "5|||1031|Bright||||||||", "6|||||7000|Hall Insert||||||"}));
    EXPECT_EQ(w.NQ4PrgC->DisList->columnWidth(1), 0);
    EXPECT_EQ(w.NQ4PrgC->DisList->columnWidth(2), 0);
    QStringList headings;
    for (int column = 0; column < w.NQ4PrgC->DisList->columnCount(); ++column)
        headings << w.NQ4PrgC->DisList->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headings.size(), 13);
    EXPECT_EQ(headings.first(), QStringLiteral("No."));

    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        w.grab().save(folder + QStringLiteral("/object-loader-dependencies.png"));
}

} // namespace nq4_loader_test
