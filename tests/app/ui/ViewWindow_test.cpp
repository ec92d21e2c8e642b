// The window base: a window's open flag and its hooks go together, so an
// empty slot means exactly that the window is closed, whatever the rule by
// which the window counts as open.
#include "app/ui/ViewWindow.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Hooks {
    std::function<void()> Refresh;
};
ViewSlot<Hooks> slot;
int openFlag = 0;

template <typename Base>
class Window : public ViewWindow<Base> {
public:
    using Rule = typename ViewWindow<Base>::OpenWhile;
    explicit Window(Rule rule)
    {
        this->setAttribute(Qt::WA_DeleteOnClose);
        this->bindOpenFlag(openFlag, rule);
        this->bindView(slot, Hooks{[] {}});
    }
    int run() { return this->runModal(); }
};

// What a step leaves: the flag and whether the slot holds the window's hooks.
std::string state() { return std::to_string(openFlag) + (slot.installed() ? " hooks" : " none"); }

TEST(ViewWindow, TheFlagAndTheHooksFollowTheWindowByItsRule)
{
    using Rule = Window<QWidget>::Rule;
    const struct {
        const char* rule;
        Rule value;
        std::string created, shown, hiddenByProgram, shownAgain, closed;
    } cases[] = {
        // A window built but not shown yet is not reached.
        {"while shown", Rule::Shown, "0 none", "1 hooks", "0 none", "1 hooks", "0 none"},
        {"shown until closed", Rule::ShownUntilClosed, "0 none", "1 hooks", "1 hooks", "1 hooks", "0 none"},
        {"from creation", Rule::Created, "1 hooks", "1 hooks", "1 hooks", "1 hooks", "0 none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        QPointer<Window<QWidget>> window = new Window<QWidget>(c.value);
        EXPECT_EQ(state(), c.created);
        window->show();
        EXPECT_EQ(state(), c.shown);
        window->hide();
        EXPECT_EQ(state(), c.hiddenByProgram);
        window->show();
        EXPECT_EQ(state(), c.shownAgain);
        window->close();
        EXPECT_EQ(state(), c.closed) << "closed, though not deleted yet";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
        EXPECT_EQ(state(), "0 none");
    }
}

TEST(ViewWindow, ADialogRunThroughTheSeamIsOpenUntilItIsDone)
{
    ScriptedDialogs dialogs;
    std::string whileRunning;
    dialogs.onModal = [&](QObject*) { whileRunning = state(); };
    QPointer<Window<QDialog>> dialog = new Window<QDialog>(Window<QDialog>::Rule::Shown);
    dialog->run();
    EXPECT_EQ(whileRunning, "1 hooks") << "open though the seam never shows it";
    EXPECT_EQ(state(), "1 hooks");
    dialog->reject();
    EXPECT_EQ(state(), "0 none");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete dialog.data();
    EXPECT_EQ(state(), "0 none");
}

TEST(ViewWindow, AClosedWindowGoingLateLeavesItsSuccessorAlone)
{
    using Rule = Window<QWidget>::Rule;
    QPointer<Window<QWidget>> first = new Window<QWidget>(Rule::Created);
    first->close();
    Window<QWidget> successor(Rule::Created);
    EXPECT_EQ(state(), "1 hooks");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(state(), "1 hooks") << "the successor keeps its flag and its hooks";
    EXPECT_EQ(slot.owner(), &successor);
}

TEST(ViewWindow, APanelsHooksFollowItsWindowAndGoWithThePanel)
{
    ViewSlot<Hooks> pageSlot;
    const auto panelState = [&] { return state() + (pageSlot.installed() ? " page" : " no page"); };
    QPointer<Window<QWidget>> window = new Window<QWidget>(Window<QWidget>::Rule::Shown);
    auto* page = new QWidget(window);
    ViewBindings::bindPanelView(*page, pageSlot, Hooks{[] {}});
    EXPECT_EQ(panelState(), "0 none no page");
    window->show();
    EXPECT_EQ(pageSlot.owner(), page);
    window->hide();
    EXPECT_EQ(panelState(), "0 none no page");
    window->show();
    EXPECT_EQ(panelState(), "1 hooks page");

    // A page that went is not brought back by the next opening.
    window->hide();
    delete page;
    window->show();
    EXPECT_EQ(panelState(), "1 hooks no page");
    delete window.data();
    EXPECT_EQ(panelState(), "0 none no page");
}

} // namespace
