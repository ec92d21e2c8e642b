// The one-line value pop-up of a parameter control: what it lists, which
// typed or chosen text reaches the control, and how it closes.
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParControlRow.h"
#include "controls/ui/CntCnt.h"
#include "controls/ui/Cnt_POP.h"
#include "controls/ui/PanelParameterControls.h"
#include "controls/ui/ParameterLAY.h"
#include "program/New_ProgramModule.h"
#include "controls/Cnt_POPView.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "support/ParameterFamilies.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The handler is registered under this number, so a value arrives in applied only while the
// control's DomainType matches it.
constexpr int Multi = 713;

class ValuePopUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallParameterFamilies();
        control.DomainType = Multi;
        control.xIndex = 5;
        control.Min = 0;
        control.Max = 20;
        control.CntType = 3;
        control.ValueLabWidth = 60;
        // The handler is kept statically for the domain and captures this fixture. It has to be
        // removed before the fixture goes, or a later change would write into dead vectors.
        QvSVirPRGCont::setChangeHandler(Multi, [this](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
            applied.push_back(a.value);
            zones.push_back(a.index);
        });
    }
    void TearDown() override
    {
        QvSVirPRGCont::setChangeHandler(Multi, {});
        // The slot may have been installed with this fixture as its owner, and Cur_Form may point
        // at a window local to a test, so both are reset here.
        Cnt_POPView::Slot.clear();
        New_ProgramModule::Cur_Form = nullptr;
        // The pop-up is one shared window. Deleting it gives the next test a fresh one, and
        // existing() is used because instance() would create a window just to delete it.
        if (Cnt_POP* pop = Cnt_POP::existing())
            delete pop;
    }

    // Closing schedules the deletion with the event loop. Sending the pending DeferredDelete
    // events carries it out now, so existing() can be checked straight afterwards.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Cnt_POP& open()
    {
        Cnt_POP& pop = Cnt_POP::instance();
        // The 3 is the zone that comes back as the index of each applied value. The last three
        // numbers are left, top and width.
        pop.Show_Me(control, 2, 3, 0, 30, 40, 150);
        return pop;
    }

    QvSVirPRGCont control;
    std::vector<int> applied;
    std::vector<int> zones;
};

TEST_F(ValuePopUpTest, OpensWithTheWholeListAndNoRowChosen)
{
    Cnt_POP& pop = open();
    EXPECT_TRUE(pop.isVisible());
    EXPECT_EQ(pop.windowTitle(), "Value");
    EXPECT_TRUE(pop.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(pop.geometry(), QRect(30, 40, 150, 20));
    EXPECT_EQ(pop.Combo->width(), 150);
    // The range 0..20 includes both ends, so there are 21 rows and row n holds the value n.
    ASSERT_EQ(pop.Combo->count(), 21);
    EXPECT_EQ(pop.Combo->itemText(12), "12");
    EXPECT_EQ(pop.Combo->currentText(), "");
    // Count is the index of the last row, one less than Qt's count().
    EXPECT_EQ(pop.Combo->Count, 20);
    EXPECT_TRUE(applied.empty());
}

TEST_F(ValuePopUpTest, TypingAppliesTheFirstRowBeginningWithTheText)
{
    Cnt_POP& pop = open();
    QTest::keyClicks(pop.Combo, "1");
    // This is an ASSERT because back() on an empty vector is undefined.
    ASSERT_FALSE(applied.empty());
    EXPECT_EQ(applied.back(), 1);
    QTest::keyClicks(pop.Combo, "2");
    // With 1 typed, rows 1 and 10 to 19 all begin with the text and the first one wins. The second
    // key narrows it to 12.
    EXPECT_EQ(applied.back(), 12);
    EXPECT_EQ(control.mValue, 12);
    // Every value went to the zone given when the pop-up opened.
    for (int zone : zones)
        EXPECT_EQ(zone, 3);
}

TEST_F(ValuePopUpTest, PickingARowAppliesItsValue)
{
    Cnt_POP& pop = open();
    pop.Combo->setCurrentIndex(7);
    // The row change also changes the text of the combo, yet the value must arrive once and not
    // twice.
    EXPECT_EQ(applied, std::vector<int>{7});
}

TEST_F(ValuePopUpTest, ReturnAppliesAndClosesEscapeClosesWithoutApplying)
{
    Cnt_POP* pop = &open();
    // No row begins with x, so Return has nothing to apply but still closes the pop-up.
    pop->Combo->setEditText(QStringLiteral("x"));
    QTest::keyClick(pop->Combo, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(Cnt_POP::existing(), nullptr);
    EXPECT_TRUE(applied.empty());

    pop = &open();
    pop->Combo->setEditText(QStringLiteral("4"));
    // Setting the text may already have applied the value. Clearing the list makes sure that the
    // check sees what Return itself does.
    applied.clear();
    QTest::keyClick(pop->Combo, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(applied, std::vector<int>{4});
    EXPECT_EQ(Cnt_POP::existing(), nullptr);

    // A fresh window is made for the next opening.
    pop = &open();
    EXPECT_TRUE(pop->isVisible());
    applied.clear();
    QTest::keyClick(pop->Combo, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(Cnt_POP::existing(), nullptr);
    EXPECT_EQ(control.mValue, 4);
}

TEST_F(ValuePopUpTest, DeactivationHidesAndBringsTheOwnerBack)
{
    auto owner = std::make_unique<QWidget>();
    New_ProgramModule::Cur_Form = owner.get();
    Cnt_POP& pop = open();
    // Losing activation only hides the window and starts a one-shot timer of 100 ms. The window
    // object stays for the next opening, unlike after Return or Escape.
    pop.Event_Deactivate();
    EXPECT_FALSE(pop.isVisible());
    EXPECT_EQ(Cnt_POP::existing(), &pop);
    EXPECT_TRUE(pop.Timer1->isActive());
    EXPECT_TRUE(pop.Timer1->isSingleShot());
    EXPECT_EQ(pop.Timer1->interval(), 100);
    EXPECT_FALSE(owner->isVisible());
    // The wait runs the event loop, without which the timer could not fire and show the window
    // held in Cur_Form.
    QTRY_VERIFY_WITH_TIMEOUT(owner->isVisible(), 2000);
    EXPECT_FALSE(pop.Timer1->isActive());
    EXPECT_TRUE(applied.empty());
    // Without an owner the timer does nothing.
    New_ProgramModule::Cur_Form = nullptr;
    pop.Timer1_Action();
}

TEST_F(ValuePopUpTest, WindowKeysApplyTheTextThenHide)
{
    Cnt_POP& pop = open();
    pop.Combo->setEditText(QStringLiteral("9"));
    applied.clear();
    // At the window, code 27 first applies the text and then hides, whereas Escape in the combo
    // closes without applying.
    EXPECT_TRUE(pop.Event_KeyDown(QString(QChar(27))));
    EXPECT_FALSE(pop.isVisible());
    EXPECT_EQ(applied, std::vector<int>{9});
    EXPECT_FALSE(pop.Event_KeyDown(QStringLiteral("a")));
    // The window is shown again so that the second key has something to hide. Code 3 hides it too
    // but is not reported as handled.
    pop.show();
    EXPECT_FALSE(pop.Event_KeyDown(QString(QChar(3))));
    EXPECT_FALSE(pop.isVisible());
}

TEST_F(ValuePopUpTest, NoListNoWindow)
{
    // This domain has no list, so the combo stays empty and Show_Me leaves the window hidden.
    control.DomainType = 799;
    Cnt_POP& pop = Cnt_POP::instance();
    pop.Show_Me(control, 0, 0, 0, 10, 10, 100);
    EXPECT_FALSE(pop.isVisible());
    EXPECT_EQ(pop.Combo->count(), 0);
}

TEST_F(ValuePopUpTest, ControlOpensItAtTheMouseWithItsPopUpWidth)
{
    // The control reaches the pop-up through this slot. It is tied to the fixture and cleared in
    // TearDown.
    Cnt_POPView::Slot.install(this, {&Cnt_POP::OpenAtMouse});
    control.CntType = 1; // an LED has no pop-up
    control.CEXE_PopCnt(0, 0, control.xIndex, 0);
    EXPECT_EQ(Cnt_POP::existing(), nullptr);

    control.CntType = 3;
    control.CEXE_PopCnt(0, 0, control.xIndex, 0);
    Cnt_POP* pop = Cnt_POP::existing();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isVisible());
    // The width follows from the control and is not its ValueLabWidth of 60 itself.
    EXPECT_EQ(pop->width(), 100);
    EXPECT_EQ(pop->Combo->count(), 21);
}

TEST_F(ValuePopUpTest, StandaloneComboBuildsWithoutAWindowAndConsumesItsKeys)
{
    Cnt_Combo combo;
    // Without a window of its own to close, the combo reports Return and Escape as handled. Return
    // applies the current row, Escape applies nothing, and other keys are passed on.
    combo.StandAlone = true;
    ASSERT_TRUE(combo.Set_Me(control, 1, 0, 0));
    EXPECT_EQ(Cnt_POP::existing(), nullptr);
    EXPECT_FALSE(combo.isVisible());
    EXPECT_EQ(combo.count(), 21);

    combo.setCurrentIndex(15);
    applied.clear();
    EXPECT_TRUE(combo.Event_KeyDown(QString(QChar(13))));
    EXPECT_EQ(applied, std::vector<int>{15});
    EXPECT_TRUE(combo.Event_KeyDown(QString(QChar(27))));
    EXPECT_EQ(applied, std::vector<int>{15});
    EXPECT_FALSE(combo.Event_KeyDown(QStringLiteral("a")));
}

} // namespace

namespace {

TEST_F(ValuePopUpTest, ActivatingAnotherWindowHidesThePopUp)
{
    Cnt_POP& pop = open();
    // The pop-up must be active first, since only an active window can lose activation.
    QApplication::setActiveWindow(&pop);
    ASSERT_TRUE(pop.isActiveWindow());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTRY_VERIFY_WITH_TIMEOUT(!pop.isVisible(), 2000);
    EXPECT_EQ(Cnt_POP::existing(), &pop);
    EXPECT_TRUE(applied.empty());
}

// The pop-up is a window of the window it was opened from, over it and
// taking input while that window runs modally, and it goes as that window
// hides, closes or is deleted: a value picked for a window that is gone
// would reach nothing the user sees.
TEST_F(ValuePopUpTest, ThePopUpBelongsToItsWindowAndGoesWithIt)
{
    enum class Goes { Hidden, Closed, Deleted };
    for (const Goes goes : {Goes::Hidden, Goes::Closed, Goes::Deleted}) {
        SCOPED_TRACE(int(goes));
        auto owner = std::make_unique<QWidget>();
        owner->show();
        // This must come before open(): the shared window is created here with its parent, and
        // open() then finds it already there.
        Cnt_POP::instanceOwnedBy(owner.get());
        Cnt_POP& pop = open();
        EXPECT_EQ(pop.parentWidget(), owner.get());
        // Despite having a parent it remains a top-level window, so its geometry is in screen
        // coordinates and not relative to the owner.
        EXPECT_TRUE(pop.isWindow());
        EXPECT_EQ(pop.geometry(), QRect(30, 40, 150, 20)) << "where it was opened";
        EXPECT_TRUE(pop.isVisible());
        switch (goes) {
        case Goes::Hidden: owner->hide(); break;
        case Goes::Closed: owner->close(); break;
        // Qt deletes children with their parent, so the reference pop is dead from here on, and
        // the checks below ask existing() instead.
        case Goes::Deleted: owner.reset(); break;
        }
        flushDeletes();
        EXPECT_EQ(Cnt_POP::existing(), nullptr);
        EXPECT_TRUE(applied.empty());
    }
}

// A window that refuses its close (one that asks first and is told to stay)
// is still there and still served: the pop-up over it stays open, and a
// value picked in it still reaches the control.
TEST_F(ValuePopUpTest, ARefusedCloseOfItsWindowLeavesThePopUpOpen)
{
    class StayingWindow : public QWidget {
    protected:
        // Ignoring the event makes close() return false and keeps the window visible.
        void closeEvent(QCloseEvent* event) override { event->ignore(); }
    };
    StayingWindow owner;
    owner.show();
    Cnt_POP::instanceOwnedBy(&owner);
    Cnt_POP& pop = open();
    EXPECT_FALSE(owner.close());
    // If the refused close had scheduled the pop-up for deletion, it would go now and the checks
    // below would fail.
    flushDeletes();
    ASSERT_TRUE(owner.isVisible());
    ASSERT_EQ(Cnt_POP::existing(), &pop);
    EXPECT_TRUE(pop.isVisible());
    pop.Combo->setCurrentIndex(7);
    EXPECT_EQ(applied, std::vector<int>{7});
}

} // namespace

namespace {

// The panel pop-up: a chosen value reaches the panel control only on Return
// or Enter.
class PanelPopUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host owns the control as its Qt parent, so the fixture does not delete it.
        stp = new ParameterSTP(&host);
        stp->setGeometry(10, 20, 80, 20);
        stp->Min = 0;
        stp->Max = 20;
        stp->Index = 12;
        stp->CntType = 3;
        stp->ValueLabWidth = 60;
    }
    void TearDown() override
    {
        // The pop-up may be a child of the host. It is deleted here, while the host still exists,
        // and one that is already gone is simply not found.
        if (CntCnt* pop = CntCnt::existing())
            delete pop;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget host;
    ParameterSTP* stp = nullptr;
};

TEST_F(PanelPopUpTest, OpensBesideTheControlAndAppliesOnlyOnReturn)
{
    QSignalSpy changed(stp, &ParameterSTP::ValueChanged);
    stp->PopCnt(100, 50, &host);
    CntCnt* pop = CntCnt::existing();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->geometry(), QRect(150, 70, 100, 20));
    EXPECT_EQ(pop->Combo->width(), 100);
    EXPECT_EQ(pop->Combo->count(), 21);
    EXPECT_EQ(pop->Combo->currentText(), "");

    QTest::keyClicks(pop->Combo, "5");
    pop->Combo->setCurrentIndex(7);
    // Typing and picking a row only change the combo here. The domain control's pop-up would have
    // applied both at once.
    EXPECT_EQ(changed.count(), 0);
    pop->Combo->setEditText(QStringLiteral("1"));
    QTest::keyClick(pop->Combo, Qt::Key_Return);
    flushDeletes();
    ASSERT_EQ(changed.count(), 1);
    // The text standing at Return counts, not the row 7 picked before it.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(CntCnt::existing(), nullptr);

    stp->PopCnt(100, 50, &host);
    pop = CntCnt::existing();
    ASSERT_NE(pop, nullptr);
    pop->Combo->setEditText(QStringLiteral("3"));
    QTest::keyClick(pop->Combo, Qt::Key_Escape);
    flushDeletes();
    // Escape drops the typed 3, so the count remains at the one change from before.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(CntCnt::existing(), nullptr);
}

TEST_F(PanelPopUpTest, LosingTheFocusAppliesNothingAndBringsTheOwnerBack)
{
    QSignalSpy changed(stp, &ParameterSTP::ValueChanged);
    stp->PopCnt(0, 0, &host);
    CntCnt* pop = CntCnt::existing();
    ASSERT_NE(pop, nullptr);
    pop->Combo->setCurrentIndex(4);
    pop->Event_Deactivate();
    EXPECT_FALSE(pop->isVisible());
    // The host was never shown in this test, so its appearing after the wait can be put down to
    // the pop-up.
    EXPECT_FALSE(host.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(host.isVisible(), 2000);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(PanelPopUpTest, ThePopUpIsItsHostWindowsAndClosesWithIt)
{
    host.show();
    stp->PopCnt(100, 50, &host);
    CntCnt* pop = CntCnt::existing();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->parentWidget(), &host);
    EXPECT_EQ(pop->geometry(), QRect(150, 70, 100, 20));
    host.close();
    flushDeletes();
    EXPECT_EQ(CntCnt::existing(), nullptr);
}

TEST_F(PanelPopUpTest, LayerControlTakesTheChosenLevel)
{
    auto* lay = new ParameterLAY(&host);
    lay->ParamType = 290;
    lay->Min = 0;
    lay->Max = 127;
    lay->DB_ON = true;
    lay->CntType = 0;
    lay->ValueLabWidth = 40;
    lay->PopCnt(0, 0, &host);
    CntCnt* pop = CntCnt::existing();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->Combo->itemText(0), "-96 dB");
    // The text needs no unit: -95 is the beginning of the row after -96 dB, which is row 1 and so
    // the value 1. The keypad's Enter works like Return.
    pop->Combo->setEditText(QStringLiteral("-95"));
    QTest::keyClick(pop->Combo, Qt::Key_Enter);
    EXPECT_EQ(lay->mValue, 1);
}

TEST_F(PanelPopUpTest, KindsWithoutAListAndLedsShowNothing)
{
    stp->CntType = 1;
    stp->PopCnt(0, 0, &host);
    EXPECT_EQ(CntCnt::existing(), nullptr);

    CntCnt& pop = CntCnt::instance();
    // These kinds yield no rows, and a pop-up without rows stays hidden even though the window
    // object exists.
    for (const char* kind : {"PRG", "KSTP", "FXMST", "MIX"}) {
        pop.ShowMe(QString::fromLatin1(kind), 0, &host);
        EXPECT_FALSE(pop.isVisible()) << kind;
        EXPECT_EQ(pop.Combo->count(), 0) << kind;
    }
}

TEST_F(PanelPopUpTest, EffectRowGetsTheEntryAndValue)
{
    ParControlRow row;
    row.ParamType = 2;
    row.Max = 127;
    // The three entries make index 2, the one asked for below, a valid position in the row.
    row.dBt = {0, 0, 0};
    std::vector<std::pair<int, int>> raised;
    QObject::connect(&row, &ParControlRow::ValueChanged,
                     [&](int index, int value) { raised.emplace_back(index, value); });
    CntCnt& pop = CntCnt::instance();
    // The combo takes the effect row from ParArr, so this has to be set before ShowMe builds the
    // list.
    pop.Combo->ParArr = &row;
    pop.ShowMe(QStringLiteral("MAFX"), 2, &host);
    ASSERT_TRUE(pop.isVisible());
    EXPECT_EQ(pop.Combo->itemText(0), "OFF");
    // The text matches the row OFF regardless of case. The signal then carries the entry first and
    // the value second, here 2 and 0.
    pop.Combo->setEditText(QStringLiteral("off"));
    QTest::keyClick(pop.Combo, Qt::Key_Return);
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{2, 0}}));
}

TEST_F(PanelPopUpTest, StandaloneComboReportsItsListAndConsumesItsKeys)
{
    CntCombo combo;
    combo.StandAlone = true;
    // With no pop-up opened by the control, the combo has to be told where to deliver its value.
    combo.PSTP = stp;
    QSignalSpy changed(stp, &ParameterSTP::ValueChanged);
    // SetMe returns whether a list could be built: true for STP, false for PRG at the end.
    EXPECT_TRUE(combo.SetMe(QStringLiteral("STP"), 12, &host));
    EXPECT_EQ(CntCnt::existing(), nullptr);
    combo.setEditText(QStringLiteral("6"));
    EXPECT_TRUE(combo.Event_KeyDown(QString(QChar(13))));
    EXPECT_TRUE(combo.Event_KeyDown(QString(QChar(27))));
    // Both keys were consumed, but only the first one delivered a value.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 6);
    EXPECT_FALSE(combo.SetMe(QStringLiteral("PRG"), 0, &host));
}

} // namespace
