// The window base: a window's open flag and its hooks go together, so an
// empty slot means exactly that the window is closed, whatever the rule by
// which the window counts as open.
#include "app/ui/ViewWindow.h"
#include "app/Miscellaneous.h"
#include "support/ScriptedSeams.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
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

// A frame past the bottom or the right of the area comes back to that edge, at
// its size; one larger than the area keeps its top left corner on it.
TEST(ViewWindow, AFrameIsKeptInsideTheAvailableArea)
{
    const QRect area(0, 0, 1600, 1000);
    const struct {
        const char* name;
        QRect frame, kept;
    } cases[] = {
        {"inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"past the bottom", {100, 800, 400, 300}, {100, 700, 400, 300}},
        {"past the right", {1400, 100, 400, 300}, {1200, 100, 400, 300}},
        {"above and left", {-50, -20, 400, 300}, {0, 0, 400, 300}},
        {"taller than the area", {100, 300, 400, 1200}, {100, 0, 400, 1200}},
        {"wider than the area", {300, 100, 1800, 300}, {0, 100, 1800, 300}},
        {"touching the bottom", {100, 700, 400, 300}, {100, 700, 400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Miscellaneous::KeptInside(c.frame, area), c.kept) << c.name;
    // An area that does not start at the screen's corner (a panel above it).
    EXPECT_EQ(Miscellaneous::KeptInside({100, 10, 400, 300}, QRect(0, 40, 1600, 960)), QRect(100, 40, 400, 300));
}

// A window that no code places opens centred on the screen's available area,
// its whole frame on it, and one taller than the area keeps its title on it; a
// window its code placed stays where it was put.
TEST(ViewWindow, AWindowNoCodePlacesOpensInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int height : {200, area.height() + 100}) {
        SCOPED_TRACE(height);
        Window<QWidget> window(Window<QWidget>::Rule::Shown);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(300, height);
        window.show();
        const QRect frame = window.frameGeometry();
        if (height < area.height()) {
            // The frame's margins come from the window system once it is shown.
            QTRY_VERIFY_WITH_TIMEOUT(area.contains(window.frameGeometry()), 60000);
            EXPECT_TRUE(area.contains(window.frameGeometry()));
            EXPECT_LE(std::abs(window.frameGeometry().center().x() - area.center().x()), 3);
        } else {
            EXPECT_EQ(frame.top(), area.top());
        }
        window.close();
    }
    Window<QWidget> placed(Window<QWidget>::Rule::Shown);
    placed.setAttribute(Qt::WA_DeleteOnClose, false);
    placed.setGeometry(area.left() + 40, area.bottom() - 50, 300, 200);
    placed.show();
    EXPECT_EQ(placed.geometry().topLeft(), QPoint(area.left() + 40, area.bottom() - 50));
    placed.close();
}

// A window with a bar of its own, filled by its palette or painting a square
// of its own at its content's corner.
class BarWindow : public ViewWindow<QWidget> {
public:
    static constexpr QRgb Fill = 0x0D171E;
    static constexpr QRgb Painted = 0x204060;

    BarWindow(QMenuBar& bar, bool paints) : paints_(paints)
    {
        resize(200, 100);
        if (!paints) {
            QPalette look = palette();
            look.setColor(QPalette::Window, QColor(Fill));
            setPalette(look);
            setAutoFillBackground(true);
        }
        bindMenuBar(bar);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (paints_)
            QPainter(this).fillRect(0, 0, 10, 10, QColor(Painted));
    }

private:
    bool paints_;
};

TEST(ViewWindow, AWindowBelowItsBarIsPaintedWhole)
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    for (const bool paints : {false, true}) {
        SCOPED_TRACE(paints ? "paints its own" : "filled by its palette");
        BarWindow window(bar, paints);
        window.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(bar.parentWidget(), &window);
        const int top = bar.height();
        ASSERT_GT(top, 0);
        EXPECT_EQ(window.height(), 100 + top);
        const QImage shot = window.grab().toImage();
        if (paints) {
            // The window's own painting stands at the content's place.
            EXPECT_EQ(shot.pixel(2, top + 2) & 0xFFFFFF, BarWindow::Painted);
            EXPECT_NE(shot.pixel(2, top + 12) & 0xFFFFFF, BarWindow::Painted);
        } else {
            for (const int y : {top, top + 2, top + top + 1, window.height() - 1})
                EXPECT_EQ(shot.pixel(100, y) & 0xFFFFFF, BarWindow::Fill) << y;
        }
        window.close();
    }
}

} // namespace
