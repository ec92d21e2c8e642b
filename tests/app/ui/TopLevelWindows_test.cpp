// Taking down the windows a test leaves. A popup of the toolkit (a combo
// box's list, a menu) and a window opened for another window are top-level
// widgets as well, and their owners keep them by plain pointers: a teardown
// that deletes one from outside leaves its owner pointing at freed memory,
// and the owner's own close reaches it as the owner goes.
#include "support/TopLevelWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// A combo box that notes when it starts to go.
class GoingCombo : public QComboBox {
public:
    GoingCombo(QWidget* parent, std::set<const QObject*>& going)
        : QComboBox(parent)
        , going_(going)
    {
    }
    ~GoingCombo() override { going_.insert(this); }

private:
    std::set<const QObject*>& going_;
};

TEST(TopLevelWindows, AWindowsOwnPopupsAndWindowsGoWithItAndNotBeforeIt)
{
    std::set<const QObject*> going;
    // Which of the popups went while their owner still stood.
    std::set<const QObject*> freedFromOutside;
    QList<QPointer<QWidget>> everything;
    // Many windows, since the application lists its top-level widgets in no
    // set order: the lists of some of them come before their windows.
    for (int i = 0; i < 16; ++i) {
        auto* window = new QWidget;
        window->resize(200, 100);
        auto* combo = new GoingCombo(window, going);
        combo->addItems({QStringLiteral("Hall"), QStringLiteral("Room")});
        auto* menu = new QMenu(window);
        menu->addAction(QStringLiteral("Copy"));
        auto* dialog = new QDialog(window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        combo->showPopup();
        combo->hidePopup();
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        menu->hide();
        dialog->show();
        QWidget* list = combo->view()->window();
        ASSERT_NE(list, window);
        ASSERT_TRUE(list->isWindow()) << "the list is a top-level widget of its own";
        QObject::connect(list, &QObject::destroyed, [&, combo, list] {
            if (!going.contains(combo))
                freedFromOutside.insert(list);
        });
        everything << window << list << menu << dialog;
    }
    ASSERT_TRUE(QApplication::topLevelWidgets().contains(everything.at(1)));

    TopLevelWindows::DeleteOwnerless();

    EXPECT_TRUE(freedFromOutside.empty()) << freedFromOutside.size() << " lists freed before their combo boxes";
    int left = 0;
    for (const QPointer<QWidget>& widget : everything)
        left += !widget.isNull();
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// A window that takes another one with it as it closes.
class TakesAnother : public QWidget {
public:
    QWidget* other = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        delete other;
        other = nullptr;
        QWidget::closeEvent(event);
    }
};

TEST(TopLevelWindows, EachWindowGetsItsCloseAndOneThatWentBeforeItsTurnIsPassedOver)
{
    // The windows of a pair take each other: whichever comes first in the
    // list takes the other, which must then get no close of its own.
    int gone = 0;
    for (int i = 0; i < 8; ++i) {
        auto* first = new TakesAnother;
        auto* second = new TakesAnother;
        first->other = second;
        second->other = first;
        for (TakesAnother* window : {first, second}) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(window, &QObject::destroyed, [&gone] { ++gone; });
            window->show();
        }
    }
    auto* hidden = new QWidget;
    hidden->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> watchedHidden = hidden;

    TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
    TopLevelWindows::DropClosed();

    EXPECT_EQ(gone, 16) << "each pair went whole, by one close";
    EXPECT_FALSE(watchedHidden.isNull()) << "a window the test passed over keeps standing";
    TopLevelWindows::CloseEach();
    TopLevelWindows::DropClosed();
    EXPECT_TRUE(watchedHidden.isNull());
}

} // namespace
