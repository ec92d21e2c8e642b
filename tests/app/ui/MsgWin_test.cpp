/*
 * Runs the real modal question window and checks which answer each mouse click or key press gives.
 * A zero-delay timer queued before MsgWin::Run fires while Run is waiting, finds the visible
 * window among the top-level widgets and acts on it there, so every action has to end by pressing
 * a button or Run would not return. The answer is read both as Run's result and from
 * Declaration_Module::OKSelect. The last test puts a scripted Dialogs backend in place of the
 * window to see what callers ask for.
 */
#include "app/ui/MsgWin.h"

#include "app/Declaration_Module.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the real message window and acts on it once it is shown.
int runWith(const QString& text, bool withNo, std::function<void(MsgWin*)> act)
{
    // The lambda holds its own copy of act. If no visible MsgWin is found, nothing is pressed and
    // Run goes on waiting.
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<MsgWin*>(w); window && window->isVisible())
                act(window);
        }
    });
    return MsgWin::Run(text, withNo);
}

TEST(MsgWin, EachButtonAnswersWithItsNumber)
{
    const struct {
        int button;
        int answer;
    } rows[] = {{0, Dialogs::Cancel}, {1, Dialogs::Yes}, {2, Dialogs::No}};
    for (const auto& row : rows) {
        const int answer = runWith("Save FX Chain? ", true,
                                   [&](MsgWin* w) { QTest::mouseClick(w->PushB[row.button], Qt::LeftButton); });
        EXPECT_EQ(answer, row.answer);
        // Code that does not see Run's result reads this global, so both must agree after each
        // answer.
        EXPECT_EQ(Declaration_Module::OKSelect, row.answer);
    }
}

TEST(MsgWin, ReturnAnswersCancelAndEscapePressesNothing)
{
    Declaration_Module::OKSelect = 1;
    int answer = runWith("Transmit Multi Data?", true, [](MsgWin* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        // Checked before Return is sent: Escape must leave the question open, and only Return ends
        // the run.
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(answer, Dialogs::Cancel);
}

// Return presses the button the focus is on, which Tab and Shift+Tab move:
// Cancel where the question puts the focus, the one reached otherwise.
TEST(MsgWin, ReturnPressesTheButtonTheFocusIsOn)
{
    const struct {
        const char* name;
        bool withNo;
        QList<Qt::Key> moves;
        int answer;
    } rows[] = {
        {"where the focus starts", false, {}, Dialogs::Cancel},
        {"Tab to Yes", false, {Qt::Key_Tab}, Dialogs::Yes},
        {"Tab to Yes and back", false, {Qt::Key_Tab, Qt::Key_Backtab}, Dialogs::Cancel},
        {"Shift+Tab to Yes then No", true, {Qt::Key_Backtab, Qt::Key_Backtab}, Dialogs::No},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The focus widget is asked for anew before each key, because every move shifts it. With
        // No shown, Shift+Tab goes from Cancel to Yes and then to No; without it, Tab goes from
        // Cancel straight to Yes.
        const int answer = runWith("Delete Program: 1030   Road Pad?", row.withNo, [&](MsgWin* w) {
            for (const Qt::Key key : row.moves)
                QTest::keyClick(w->focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(answer, row.answer);
    }
}

TEST(MsgWin, AskOffersYesAndCancelAndShowsTheText)
{
    // Starts as the opposite of what is expected, so a callback that never ran cannot pass the
    // check.
    bool noShown = true;
    QString text;
    runWith("Delete Warm Pad?", false, [&](MsgWin* w) {
        noShown = w->PushB[2]->isVisible();
        text = w->Stat->text();
        QTest::mouseClick(w->PushB[1], Qt::LeftButton);
    });
    EXPECT_FALSE(noShown);
    EXPECT_EQ(text, "Delete Warm Pad?");
    // Every question starts with all three buttons again.
    runWith("Next", true, [&](MsgWin* w) {
        noShown = w->PushB[2]->isVisible();
        w->PushB[0]->click();
    });
    EXPECT_TRUE(noShown);
}

TEST(MsgWin, CallersReadTheAnswerFromOKSelect)
{
    class OneAnswer : public Dialogs::Backend {
    public:
        int ask(const QString& t, Dialogs::Buttons b, Dialogs::Answer) override
        {
            text = t;
            buttons = b;
            return Dialogs::No;
        }
        void message(const QString&) override {}
        QString openFile(const QString&, const QString&) override { return {}; }
        QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
        int runModal(QObject*) override { return 0; }
        QString text;
        Dialogs::Buttons buttons = Dialogs::Buttons::YesNo;
    } scripted;
    Dialogs::setBackend(&scripted);
    MsgWin::Message("Save FX Chain? ");
    EXPECT_EQ(Declaration_Module::OKSelect, Dialogs::No);
    EXPECT_EQ(scripted.buttons, Dialogs::Buttons::YesNoCancel);
    MsgWin::Ask("Delete A?");
    EXPECT_EQ(scripted.buttons, Dialogs::Buttons::YesCancel);
    // The scripted backend is a local of this test, so it has to be taken out before it goes out
    // of scope.
    Dialogs::setBackend(nullptr);
}

} // namespace
