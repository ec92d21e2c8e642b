// What a button or field says of itself to someone working by ear: the words
// the user reads, without the marks of its shortcut key.
#include "app/ui/SpokenFocus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(SpokenPlace, AButtonSaysItsTextWithoutTheShortcutMark)
{
    const struct {
        const char* caption;
        const char* said;
    } rows[] = {
        {"&Yes", "Yes"},
        {"Cancel", "Cancel"},
        // A doubled mark is an ampersand the user reads.
        {"R&&B", "R&B"},
        {"Save && &Quit", "Save & Quit"},
        {"&&&No", "&No"},
        // A mark at the end marks nothing.
        {"Go&", "Go"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        const QPushButton button(QString::fromLatin1(row.caption));
        EXPECT_EQ(SpokenFocus::SpokenPlace(button), QLatin1String(row.said));
    }
}

TEST(SpokenPlace, AFieldSaysTheLabelThatNamesItAndWhatItHolds)
{
    QWidget window;
    auto* from = new QLineEdit(QStringLiteral("1025"), &window);
    auto* label = new QLabel(QStringLiteral("&From"), &window);
    label->setBuddy(from);
    auto* unnamed = new QLineEdit(QStringLiteral("Road Pad"), &window);
    EXPECT_EQ(SpokenFocus::SpokenPlace(*from), QStringLiteral("From 1025"));
    EXPECT_EQ(SpokenFocus::SpokenPlace(*unnamed), QStringLiteral("Road Pad"));
    EXPECT_EQ(SpokenFocus::SpokenPlace(*label), QString());
}

} // namespace
