// Each editor window's own menu bar, in the started editor with the main
// window open: its Write, chosen from its Edit menu or by Ctrl+S, runs the
// window's own write, the window stays in front and the keyboard is sent
// nothing for it; the program and multi writes are reached by keys from the
// main window, in either order.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "algorithm/ui/AlgWin.h"
#include "app/Declaration_Module.h"
#include "app/ui/MenuBars.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "multi/ui/SetupWin.h"
#include "program/ui/LAYR.h"
#include "program/ui/PrgCOMM.h"
#include "speech_front_end/ui/QIVS.h"

#include <QDialog>
#include <QMenuBar>

namespace window_menu_bar_e2e_test {

using namespace e2e;

constexpr int Channel = 0;

class WindowMenuBars : public EmulatedKeyboard {
protected:
    // The window comes to the front and what that asks of the keyboard is
    // answered: the program common page asks for its channel's program a
    // moment after it comes to the front (its Dreq timer), which is the
    // page's own fetch, not part of a write that follows.
    static void activate(QWidget* window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (const auto* page = qobject_cast<const PrgCOMM*>(window))
            EXPECT_TRUE(waitFor([page] { return !page->Dreq->isActive(); })) << "the page never asked";
        settle();
    }
    // What one Write did: the windows it opened (run modally, or shown and
    // then closed again here) and what it sent to the keyboard.
    struct Done {
        QStringList windows;
        QList<QByteArray> sent;
        bool operator==(const Done&) const = default;
    };
    Done write(QWidget* window, const std::function<void()>& how)
    {
        activate(window);
        midi.clearSent();
        dialogs.modalWindows.clear();
        dialogs.onModal = [](QObject* shown) {
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
        };
        QList<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before << w;
        how();
        settle();
        dialogs.onModal = nullptr;
        Done done{dialogs.modalWindows, midi.sent()};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && !w->inherits("QMenu")) {
                done.windows << w->objectName();
                w->close();
            }
        settle();
        return done;
    }
};

TEST_F(WindowMenuBars, AWindowsOwnWriteRunsItsWriteByMenuAndByShortcut)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = Channel;
    Declaration_Module::CUR_LAYER = 0;
    Declaration_Module::CUR_SetNo = 1030;

    const struct {
        const char* window;
        std::function<QWidget*()> open;
        int code;
        const char* writeWindow;
    } rows[] = {
        {"Program Common",
         [] {
             CommandModule::Edit_Program(Channel, true);
             return static_cast<QWidget*>(PrgCOMM::existing());
         },
         EditMenuCode::ProgramCommon, "WritePRG"},
        {"Layer editor",
         [] {
             CommandModule::Edit_Layer(Channel, 0, true);
             return static_cast<QWidget*>(LAYR::existing());
         },
         EditMenuCode::LayerEditor, "WritePRG"},
        {"Algorithm Edit",
         [] {
             AlgWin::ShowShared();
             return static_cast<QWidget*>(AlgWin::existing());
         },
         EditMenuCode::AlgorithmEditor, "WriteAlg"},
        {"Multi",
         [] {
             CommandModule::Edit_Setup(true);
             return static_cast<QWidget*>(SetupWin::existing());
         },
         EditMenuCode::MultiEditor, "WriteSTP"},
    };
    KMAIN* main = KMAIN::existing();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        QPointer<QWidget> window = row.open();
        ASSERT_TRUE(window);
        auto* bar = window->findChild<QMenuBar*>(QStringLiteral("WindowMenuBar"));
        ASSERT_NE(bar, nullptr);
        // The main window served the Edit menu last; then the window comes
        // to the front.
        ASSERT_NO_FATAL_FAILURE(activate(main));
        ASSERT_NO_FATAL_FAILURE(activate(window));
        ASSERT_EQ(Win_Manage_Module::FRMcur, row.code);

        // What the window's own Write does, run as the Edit menu runs it.
        const Done direct = write(window, [] { Win_Manage_Module::FRM_Function(QStringLiteral("w")); });
        EXPECT_TRUE(direct.windows.contains(QLatin1String(row.writeWindow)));
        // The bar's Write, as choosing it runs it, does that and nothing
        // more (no mode message of an activated main window), and the window
        // stays in front.
        App::FRM_FunctionSet(EditMenuCode::MainWindow);
        const Done byMenu = write(window, [bar] { FindMenuItem(bar, QStringLiteral("EditWrite"))->trigger(); });
        EXPECT_EQ(byMenu, direct);
        // Ctrl+S reaches the same Write; the main window's own bar, whose
        // items have the same shortcuts, stays out of it.
        const Done byShortcut = write(window, [&window] { QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier); });
        EXPECT_EQ(byShortcut, direct);
        EXPECT_EQ(Win_Manage_Module::FRMcur, row.code);
        window->close();
        settle();
    }
}

// The writes by keys, as a musician working from the speaking front end
// reaches them: its own bar has no Write (Ctrl+S there opens nothing); in the
// main window, whose Edit > Write is greyed, Ctrl+F5 opens the program common
// page, whose Ctrl+S opens the program write dialog, and Ctrl+F6 the multi
// editor, whose Ctrl+S opens the multi write dialog, in either order: the
// multi editor used leaves the program's write where it was.
TEST_F(WindowMenuBars, TheWritesAreReachedByKeysFromTheMainWindowInEitherOrder)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::CUR_CHANNEL = Channel;
    Declaration_Module::CUR_SetNo = 1030;
    runCommand("NQ4forQIV");
    QPointer<QWidget> front = QIVS::existing();
    ASSERT_TRUE(front);
    const Done none = write(front, [&front] { QTest::keyClick(front, Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(none.windows, QStringList{}) << "the front end's Ctrl+S";

    KMAIN* main = KMAIN::existing();
    const struct {
        const char* write;
        Qt::Key opens;
        std::function<QWidget*()> editor;
        const char* dialog;
    } writes[] = {
        {"program", Qt::Key_F5, [] { return static_cast<QWidget*>(PrgCOMM::existing()); }, "WritePRG"},
        {"multi", Qt::Key_F6, [] { return static_cast<QWidget*>(SetupWin::existing()); }, "WriteSTP"},
        {"program after the multi", Qt::Key_F5, [] { return static_cast<QWidget*>(PrgCOMM::existing()); },
         "WritePRG"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.write);
        ASSERT_NO_FATAL_FAILURE(activate(main));
        EXPECT_FALSE(App::menuItem(QStringLiteral("EditWrite"))->isEnabled()) << "the main window writes nothing";
        QTest::keyClick(main, w.opens, Qt::ControlModifier);
        settle();
        QPointer<QWidget> editor = w.editor();
        ASSERT_TRUE(editor && editor->isVisible());
        const Done done = write(editor, [&editor] { QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier); });
        EXPECT_EQ(done.windows, QStringList{QLatin1String(w.dialog)});
    }
}

} // namespace window_menu_bar_e2e_test
