// The editor windows that keep the menu bar in view carry the application's
// bar themselves on Linux and Windows: the same items as the application's
// bar, and Edit items that serve their own window, by menu and by shortcut.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"

#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/App.h"
#include "app/ui/MenuBars.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "multi/ui/SetupWin.h"
#include "organ/ui/DW6Win.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"

#include <QAction>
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
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    // The Part's 640 x 310 content, below the bar.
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
    };
    for (const auto& w : windows) {
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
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
