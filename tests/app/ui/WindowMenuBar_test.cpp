// The editor windows that keep the menu bar in view carry the application's
// bar themselves on Linux and Windows: the same items as the application's
// bar, and Edit items that serve their own window, by menu and by shortcut,
// or, in a window without Edit functions of its own, the window the Edit
// menu serves.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"

#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "app/ui/MenuBars.h"
#include "app/ui/WindowScrolling.h"
#include "controls/ui/Button_Class.h"
#include "device/M_BAR_PN.h"
#include "device/ReceptionControls.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_REC_SM.h"
#include "device/ui/M_TRN.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "library/Copy_Module.h"
#include "library/ui/ProgProp.h"
#include "main/Win_Manage_Module.h"
#include "master/ui/MasterRT9.h"
#include "mixer/ui/MixerP.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/GEN_DW6.h"
#include "program/ui/LAYR.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "support/TopLevelWindows.h"

#include <QAction>
#include <QScrollArea>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

using Win_Manage_Module::EditTexts;

// Clipboards that each hold an object named for them (the 20-byte name field
// opens every clipboard entry).
void fillClipboards()
{
    Copy_Module::Copy_Program[0] = QByteArray("Grand Piano").leftJustified(20, ' ') + "program data";
    Copy_Module::Copy_Layer = Copy_Module::Layer_Clip_Text("Strings", QByteArray(40, '\x01'));
    Copy_Module::Copy_Alg = "algorithm";
    Copy_Module::Copy_Zone = Copy_Module::Layer_Clip_Text("Split Bass", QByteArray(40, '\x02'));
}

void emptyClipboards()
{
    Copy_Module::Copy_Program[0].clear();
    Copy_Module::Copy_Layer.clear();
    Copy_Module::Copy_Alg.clear();
    Copy_Module::Copy_Zone.clear();
}

QMenuBar* barOf(QWidget* window)
{
    return window ? window->findChild<QMenuBar*>(QStringLiteral("WindowMenuBar")) : nullptr;
}

// What a bar's four Edit items hold: their texts (kept as their tool tips, an
// empty text showing the caption) and whether they are enabled.
EditTexts editItems(QMenuBar* bar)
{
    auto text = [bar](const char* name) {
        QAction* item = FindMenuItem(bar, QLatin1String(name));
        return item->isEnabled() ? item->toolTip() : QString();
    };
    return {text("EditCopy"), text("EditPaste"), text("EditWrite"), text("EditRename")};
}

std::string show(const EditTexts& t)
{
    return ("[" + t.Copy + "|" + t.Paste + "|" + t.Write + "|" + t.Rename + "]").toStdString();
}

void activate(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class WindowMenuBar : public ShellFixture {
protected:
    void SetUp() override
    {
        startUp();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
    }
    void TearDown() override
    {
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
        TopLevelWindows::DropClosed();
        Declaration_Module::DW6_MODE.fill(false);
        emptyClipboards();
    }

    FreshProgramTables tables;

    struct Row {
        const char* window;
        std::function<QWidget*()> open;
        int code;
        EditTexts texts; // with every clipboard filled
    };
};

TEST_F(WindowMenuBar, EachEditorsBarCarriesItsWindowsEditTexts)
{
    const Row rows[] = {
        {"Program Common", [] { PrgCOMM::showMe(); return static_cast<QWidget*>(PrgCOMM::existing()); },
         EditMenuCode::ProgramCommon, {"Copy Program ", "Paste Grand Piano         ", "Write Program", ""}},
        {"Layer editor", [] { LAYR::showMe(); return static_cast<QWidget*>(LAYR::existing()); },
         EditMenuCode::LayerEditor, {"Copy Layer", "Paste Layer Strings", "Write Program", "Rename Layer"}},
        {"Organ editor",
         [] {
             Declaration_Module::DW6_MODE[0] = true;
             DW6Win::showMe();
             return static_cast<QWidget*>(DW6Win::existing());
         },
         EditMenuCode::OrganEditor, {"Copy Program ", "Paste Grand Piano         ", "Write Program", ""}},
        {"Algorithm Edit", [] { AlgWin::ShowShared(); return static_cast<QWidget*>(AlgWin::existing()); },
         EditMenuCode::AlgorithmEditor, {"Copy Alg ", "Paste Alg", "Write Alg", ""}},
        {"Multi", [] { SetupWin::showMe(); return static_cast<QWidget*>(SetupWin::existing()); },
         EditMenuCode::MultiEditor, {"Copy Zone", "Paste Zone Split Bass", "Write Multi", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        fillClipboards();
        QPointer<QWidget> window = row.open();
        ASSERT_TRUE(window);
        QMenuBar* bar = barOf(window);
        ASSERT_NE(bar, nullptr) << "the window carries no bar";
        activate(window);
        EXPECT_EQ(Win_Manage_Module::FRMcur, row.code);
        EXPECT_EQ(show(editItems(bar)), show(row.texts));
        EXPECT_EQ(show({Win_Manage_Module::FRM_Copy, Win_Manage_Module::FRM_Paste, Win_Manage_Module::FRM_Write,
                        Win_Manage_Module::FRM_Rename}),
                  show(row.texts));
        // The captions stay the bar's own.
        EXPECT_EQ(FindMenuItem(bar, "EditCopy")->text(), "Copy");
        EXPECT_EQ(FindMenuItem(bar, "EditPaste")->text(), "Paste");
        // With the clipboard empty the window offers no paste.
        emptyClipboards();
        App::FRM_FunctionSet(row.code);
        EXPECT_FALSE(FindMenuItem(bar, "EditPaste")->isEnabled());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every window whose layout keeps the menu bar in view, and two that do not:
// a window that carries the bar has all of the application's items above a
// content area of the window's own size, and, without Edit functions of its
// own, the Edit items of whatever window the Edit menu serves.
TEST_F(WindowMenuBar, EveryWindowThatKeepsTheBarInViewCarriesIt)
{
    const struct {
        const char* window;
        std::function<QWidget*()> open;
        bool carries;
        QSize content; // the window's own fixed size; none for a resizable one
    } rows[] = {
        {"Mixer", [] { MixerP::showMe(); return static_cast<QWidget*>(MixerP::existing()); }, true, {}},
        {"Global Settings", [] { MasterRT9::showMe(); return static_cast<QWidget*>(MasterRT9::existing()); }, true,
         {680, 384}},
        {"Get Algs", [] { GetFXAlgWindow::ShowShared(); return static_cast<QWidget*>(GetFXAlgWindow::existing()); },
         true, {843, 524}},
        {"Program properties", [] { return static_cast<QWidget*>(&ProgProp::instance()); }, true, {}},
        {"Multi EQ and Compressor",
         [] {
             SetupEQCOMP::showMe();
             return static_cast<QWidget*>(SetupEQCOMP::existing());
         },
         true, {901, 447}},
        {"Multi FX", [] { return static_cast<QWidget*>(&MultiFX::showMe()); }, true, {}},
        {"Layer mixer", [] { LayMix::showMe(0); return static_cast<QWidget*>(LayMix::existing()); }, true, {}},
        // A small box with a title of its own: the bar would stand over its
        // status line.
        {"Receive-then-act window", [] { return static_cast<QWidget*>(&M_REC_SM::instance()); }, false, {}},
        // Too small for the bar: its menus would hide its status line.
        {"Progress panel", [] { return static_cast<QWidget*>(&M_BAR_PN::Panel::instance()); }, false, {300, 36}},
        {"DW6 Sound Generator", [] { return static_cast<QWidget*>(&GEN_DW6::instance()); }, true, {1000, 280}},
        {"Transmit", [] { return static_cast<QWidget*>(&M_TRN::instance()); }, false, {}},
        {"Receive", [] { return static_cast<QWidget*>(&M_REC::instance()); }, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        fillClipboards();
        QPointer<QWidget> window = row.open();
        ASSERT_TRUE(window);
        window->show();
        QCoreApplication::processEvents();
        QMenuBar* bar = barOf(window);
        if (!row.carries) {
            EXPECT_EQ(window->findChild<QMenuBar*>(), nullptr);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            continue;
        }
        ASSERT_NE(bar, nullptr) << "the window carries no bar";
        EXPECT_EQ(bar->parentWidget(), window.data());
        EXPECT_EQ(MenuItemNames(bar), MenuItemNames(App::menuBar()));
        EXPECT_EQ(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
        const auto* content = window->findChild<QWidget*>(QStringLiteral("WindowContent"));
        ASSERT_NE(content, nullptr);
        // Content that scrolls sits in a scroll area that takes its place.
        const QWidget* area = WindowScrolling::AreaOf(*content);
        EXPECT_EQ((area ? area : content)->geometry(),
                  QRect(0, bar->height(), window->width(), window->height() - bar->height()));
        if (row.content.isValid()) {
            EXPECT_EQ(content->size(), row.content);
            EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a fixed window stays fixed";
        }
        // The Edit items follow the window the Edit menu serves, here the
        // program page's.
        App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
        EXPECT_EQ(show(editItems(bar)), show(editItems(App::menuBar())));
        emptyClipboards();
        App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
        EXPECT_FALSE(FindMenuItem(bar, "EditPaste")->isEnabled());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "More" and "Hide" switch the morpher between its two heights below the
// bar; the bottom row of buttons follows the content's edge, not the
// window's.
TEST_F(WindowMenuBar, TheMorphersMoreAndHideKeepItsContentBelowTheBar)
{
    GEN_DW6& window = GEN_DW6::instance();
    window.show();
    QCoreApplication::processEvents();
    QMenuBar* bar = barOf(&window);
    ASSERT_NE(bar, nullptr);
    const int top = bar->height();
    const struct {
        const char* after;
        int content;
        const char* caption;
    } steps[] = {{"More", 450, "Hide"}, {"Hide", 280, "More"}, {"More again", 450, "Hide"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        QTest::mouseClick(window.MoreC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(window.size(), QSize(1000, step.content + top));
        EXPECT_EQ(window.MoreC->Caption(), QLatin1String(step.caption));
        EXPECT_EQ(bar->geometry(), QRect(0, 0, 1000, top));
        for (QWidget* bottom : {static_cast<QWidget*>(window.WriteB), static_cast<QWidget*>(window.ExitC),
                                static_cast<QWidget*>(window.ExitO)}) {
            EXPECT_EQ(bottom->y(), step.content - 30) << bottom->objectName().toStdString();
            EXPECT_EQ(bottom->mapTo(&window, QPoint(0, 0)).y(), step.content - 30 + top);
        }
    }
}

// The progress panel is its status line and its bar alone, 300 by 36, with
// no menu bar over them; a click on its own area still closes it.
TEST_F(WindowMenuBar, TheProgressPanelShowsItsStatusWithNoBarAndAClickClosesIt)
{
    QPointer<M_BAR_PN::Panel> panel = &M_BAR_PN::Panel::instance();
    panel->StatText->SetCaption(QStringLiteral("Receiving Program..."));
    panel->show();
    QCoreApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(panel->grab().save(QDir(folder).filePath(QStringLiteral("M_BAR_PN.png"))));
    EXPECT_EQ(panel->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(panel->size(), QSize(300, 36));
    EXPECT_EQ(panel->Stat->geometry(), QRect(6, 3, 292, 20));
    EXPECT_EQ(panel->Stat->text(), QStringLiteral("Receiving Program..."));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(296, 34));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(panel);
}

// The commands a bar offers now: its enabled items in menu order, menus and
// submenus left out.
std::string liveCommands(QMenuBar* bar)
{
    QStringList live;
    for (const QString& name : MenuItemNames(bar)) {
        const QAction* item = FindMenuItem(bar, name);
        if (item && !item->isSeparator() && !item->menu() && item->isEnabled())
            live << name;
    }
    return live.join(QLatin1Char(' ')).toStdString();
}

// While a window runs modally, its bar offers Exit alone; what the bar's
// rules say meanwhile shows once the run has ended.
TEST_F(WindowMenuBar, AModalRunLeavesItsBarExitAloneAndThenWhatTheRulesSay)
{
    emptyClipboards();
    App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
    std::string during;
    dialogs.onModal = [&](QObject* shown) {
        auto* window = qobject_cast<QWidget*>(shown);
        ASSERT_NE(window, nullptr);
        window->show();
        QCoreApplication::processEvents();
        QMenuBar* bar = barOf(window);
        ASSERT_NE(bar, nullptr);
        during = liveCommands(bar);
        // The program page's paste becomes possible during the run.
        fillClipboards();
        App::FRM_FunctionSet(EditMenuCode::ProgramCommon);
        EXPECT_EQ(liveCommands(bar), "FileExit");
        // A held item chosen all the same does nothing.
        FindMenuItem(bar, "SETUPEDITMixer")->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(MixerP::existing(), nullptr);
    };
    GEN_DW6::ShowMe();
    dialogs.onModal = nullptr;
    EXPECT_EQ(during, "FileExit");
    QMenuBar* bar = barOf(&GEN_DW6::instance());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(liveCommands(bar), liveCommands(App::menuBar()));
    EXPECT_TRUE(FindMenuItem(bar, "EditPaste")->isEnabled()) << "the paste that became possible during the run";
    EXPECT_EQ(show(editItems(bar)), show(editItems(App::menuBar())));
}

// A run of the progress panel inside its own run (a fetch that replaces the
// panel's fetch) shows the panel without a bar as well, and the outer run
// ends once the inner one has.
TEST_F(WindowMenuBar, ARunInsideARunOfThePanelShowsNoBarEither)
{
    M_BAR_PN::Panel::install();
    int runs = 0;
    QList<bool> barred;
    dialogs.onModal = [&](QObject* shown) {
        auto* panel = qobject_cast<M_BAR_PN::Panel*>(shown);
        ASSERT_NE(panel, nullptr);
        panel->show();
        QCoreApplication::processEvents();
        barred << (panel->findChild<QMenuBar*>() != nullptr);
        if (++runs == 1) {
            M_BAR_PN::ShowRecR(M_BAR_PN::CodeProgram, -1, 0, 0, 1031);
            barred << (panel->findChild<QMenuBar*>() != nullptr);
            panel->close();
        }
    };
    M_BAR_PN::ShowRecR(M_BAR_PN::CodeProgram, -1, 0, 0, 1030);
    dialogs.onModal = nullptr;
    M_BAR_PN::Panel::uninstall();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(barred, (QList<bool>{false, false, false}));
}

TEST_F(WindowMenuBar, TheBarKeepsInStepWithTheApplicationsBar)
{
    AlgWin::ShowShared();
    QMenuBar* bar = barOf(AlgWin::existing());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(MenuItemNames(bar), MenuItemNames(App::menuBar()));
    for (const QString& name : MenuItemNames(App::menuBar())) {
        const QAction* app = FindMenuItem(App::menuBar(), name);
        const QAction* own = FindMenuItem(bar, name);
        EXPECT_EQ(own->text(), app->text()) << name.toStdString();
        EXPECT_EQ(own->isVisible(), app->isVisible()) << name.toStdString();
        EXPECT_EQ(own->shortcut(), app->shortcut()) << name.toStdString();
    }
    // The speech switch checks the item in every bar.
    const bool speech = FindMenuItem(bar, "OptionsSpeechEnable")->isChecked();
    FindMenuItem(bar, "OptionsSpeechEnable")->trigger();
    EXPECT_EQ(FindMenuItem(bar, "OptionsSpeechEnable")->isChecked(), !speech);
    EXPECT_EQ(App::menuItem("OptionsSpeechEnable")->isChecked(), !speech);
}

TEST_F(WindowMenuBar, CtrlSWritesTheAlgorithm)
{
    AlgWin::ShowShared();
    QWidget* window = AlgWin::existing();
    activate(window);
    bool writeDialog = false;
    dialogs.onModal = [&](QObject* shown) {
        writeDialog = qobject_cast<WriteAlg*>(shown) != nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
    };
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    dialogs.onModal = nullptr;
    EXPECT_TRUE(writeDialog);
}

TEST_F(WindowMenuBar, TheWindowKeepsItsOwnPlacesBelowTheBar)
{
    AlgWin::ShowShared();
    AlgWin* window = AlgWin::existing();
    QMenuBar* bar = barOf(window);
    ASSERT_NE(bar, nullptr);
    // The algorithm window's own 640 x 310 client area, its controls in
    // their places, sits below the bar, which adds its height to the window.
    EXPECT_EQ(window->size(), QSize(640, 310 + bar->height()));
    EXPECT_EQ(window->Canvas1->mapTo(window, QPoint(0, 0)), QPoint(11, 9 + bar->height()));
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 640, bar->height()));
}

// The editor windows as a user sees them with their bar, where the gallery
// folder asks for them.
TEST_F(WindowMenuBar, GalleryPictures)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    const struct {
        const char* file;
        std::function<QWidget*()> open;
    } windows[] = {
        {"menubar_AlgWin.png", [] { AlgWin::ShowShared(); return static_cast<QWidget*>(AlgWin::existing()); }},
        {"menubar_PrgCOMM.png", [] { PrgCOMM::showMe(); return static_cast<QWidget*>(PrgCOMM::existing()); }},
        {"menubar_LAYR.png", [] { LAYR::showMe(); return static_cast<QWidget*>(LAYR::existing()); }},
        {"menubar_SetupWin.png", [] { SetupWin::showMe(); return static_cast<QWidget*>(SetupWin::existing()); }},
        {"menubar_GEN_DW6.png", [] { return static_cast<QWidget*>(&GEN_DW6::instance()); }},
        {"menubar_GEN_DW6_More.png",
         [] {
             GEN_DW6& morpher = GEN_DW6::instance();
             morpher.show();
             QTest::mouseClick(morpher.MoreC, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             return static_cast<QWidget*>(&morpher);
         }},
    };
    for (const auto& w : windows) {
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + QLatin1String(w.file)));
        QMenu* edit = FindMenuItem(barOf(window), "EditMenu")->menu();
        if (QLatin1String(w.file) == QLatin1String("menubar_AlgWin.png")) {
            fillClipboards();
            App::FRM_FunctionSet(EditMenuCode::AlgorithmEditor);
            edit->adjustSize();
            EXPECT_TRUE(edit->grab().save(folder + QStringLiteral("/menubar_AlgWin_Edit.png")));
        }
    }
    // During a modal run: the window with its bar, the File menu with Exit
    // alone live and the Edit menu inert.
    dialogs.onModal = [&](QObject* shown) {
        auto* window = qobject_cast<QWidget*>(shown);
        ASSERT_NE(window, nullptr);
        window->show();
        QCoreApplication::processEvents();
        const QString name = folder + QStringLiteral("/menubar_") + window->objectName() + QStringLiteral("_Running");
        EXPECT_TRUE(window->grab().save(name + QStringLiteral(".png")));
        for (const char* menu : {"FileMenu", "EditMenu"}) {
            QMenu* items = FindMenuItem(barOf(window), menu)->menu();
            items->adjustSize();
            EXPECT_TRUE(items->grab().save(name + QLatin1Char('_') + QLatin1String(menu) + QStringLiteral(".png")));
        }
        window->close();
    };
    GEN_DW6::ShowMe();
    dialogs.onModal = nullptr;
}

TEST_F(WindowMenuBar, MacOSKeepsTheOneGlobalBar)
{
    struct MacOS {
        MacOS() { MacModule::MACX = true; }
        ~MacOS() { MacModule::MACX = false; }
    } macOS;
    AlgWin::ShowShared();
    EXPECT_EQ(barOf(AlgWin::existing()), nullptr);
    EXPECT_EQ(AlgWin::existing()->size(), QSize(640, 310));
}

} // namespace
