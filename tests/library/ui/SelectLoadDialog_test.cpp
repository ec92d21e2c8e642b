// The loading-mode chooser "Select Loading Mode": its three buttons, Return
// for "Custom", no way out but a button, and a fresh chooser for each use.
#include "support/ShellFixture.h"

#include "controls/ui/Button_Class.h"
#include "library/ArrangementChoosers.h"
#include "library/ui/SelectLoadDialog.h"

#include <QLabel>
#include <QTest>

namespace {

class SelectLoadDialogTest : public ShellFixture {
protected:
    void SetUp() override { SelectLoad::Dialog::Install(); }
    void TearDown() override
    {
        // The handler holds references to a test's local variables, so it must not outlive the
        // test.
        dialogs.onModal = nullptr;
        // The chooser outlives SelectMode; deleting it here keeps it from reaching the next test.
        // Deleting null does nothing if no chooser was opened.
        delete SelectLoad::Dialog::existing();
        SelectLoad::Slot.clear();
    }
};

TEST_F(SelectLoadDialogTest, ThreeButtonsAndOneCentredLine)
{
    QStringList seen;
    dialogs.onModal = [&seen](QObject* modal) {
        auto* d = qobject_cast<SelectLoad::Dialog*>(modal);
        // A failed ASSERT leaves only this handler, not the test around it.
        ASSERT_TRUE(d);
        seen << d->windowTitle() << QStringLiteral("%1x%2").arg(d->width()).arg(d->height())
             << QString::number(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // The array has an empty slot, which is listed as "none" to keep the expected positions
        // fixed.
        for (const Button_Class* b : d->Buttons)
            seen << (b ? QStringLiteral("%1 %2,%3 %4x%5").arg(b->Caption()).arg(b->x()).arg(b->y()).arg(b->width()).arg(
                             b->height())
                       : QStringLiteral("none"));
        seen << d->Status->text() << QString::number(d->Status->wordWrap())
             << QString::number(d->Status->alignment().testFlag(Qt::AlignHCenter));
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
            d->grab().save(folder + QStringLiteral("/select-loading-mode.png"));
        // The click comes last because it gives the answer that SelectMode returns; everything
        // about the open chooser is read before it.
        QTest::mouseClick(d->Buttons[SelectLoad::SendOriginal], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    EXPECT_EQ(SelectLoad::SelectMode(0, QStringLiteral("Two Zones     ( USER ID# 1100 )")), SelectLoad::SendOriginal);
    EXPECT_EQ(seen, (QStringList{"Select Loading Mode", "294x193", "0", "Cancel 166,159 84x20", "Custom 41,70 209x20",
                                 "none", "Send to original locations 41,29 209x20", "Two Zones     ( USER ID# 1100 )",
                                 "0", "1"}));
}

TEST_F(SelectLoadDialogTest, ReturnIsCustomEscapeIsNothingAndEachUseStartsAfresh)
{
    QStringList seen;
    dialogs.onModal = [&seen](QObject* modal) {
        auto* d = qobject_cast<SelectLoad::Dialog*>(modal);
        ASSERT_TRUE(d);
        seen << d->Status->text();
        // Escape is pressed before Return, so the Custom answer also shows that Return still works
        // after it.
        QTest::keyClick(d, Qt::Key_Escape);
        seen << QString::number(d->result());
        QTest::keyClick(d, Qt::Key_Return);
    };
    EXPECT_EQ(SelectLoad::SelectMode(0, QStringLiteral("first")), SelectLoad::Custom);
    // A QPointer turns null when its object is destroyed, which proves that the second use
    // replaced the chooser and did not reuse it.
    QPointer<SelectLoad::Dialog> first = SelectLoad::Dialog::existing();
    // This handler reads the text and presses nothing, so the answer can only be the value the new
    // chooser started with.
    dialogs.onModal = [&seen](QObject* modal) { seen << qobject_cast<SelectLoad::Dialog*>(modal)->Status->text(); };
    EXPECT_EQ(SelectLoad::SelectMode(0, QStringLiteral("second")), SelectLoad::Cancel)
        << "no button pressed in the fresh chooser: its own 0, not the last answer";
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(seen, (QStringList{"first", "0", "second"}));
}

} // namespace
