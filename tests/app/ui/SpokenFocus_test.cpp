// What a button or field says of itself to someone working by ear: the words
// the user reads, without the marks of its shortcut key.
#include "app/ui/SpokenFocus.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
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

// The places a file dialog or a list window holds: a picture button by its
// name or else its tip, a box or a text pane by its label and what it shows,
// a list by its label or else its name, with the item it is on.
TEST(SpokenPlace, BoxesListsAndPictureButtonsSayWhatNamesThemAndWhatTheyHold)
{
    QWidget window;
    auto* named = new QToolButton(&window);
    named->setAccessibleName(QStringLiteral("Parent Directory"));
    named->setToolTip(QStringLiteral("Up"));
    auto* tipped = new QToolButton(&window);
    tipped->setToolTip(QStringLiteral("Detail View"));
    auto* bare = new QToolButton(&window);

    auto* box = new QComboBox(&window);
    box->addItems({QStringLiteral("RT9 Program Arrangement (*.tprg)"), QStringLiteral("All files (*)")});
    auto* boxLabel = new QLabel(QStringLiteral("Files of &type:"), &window);
    boxLabel->setBuddy(box);
    auto* emptyBox = new QComboBox(&window);

    auto* files = new QListWidget(&window);
    files->setAccessibleName(QStringLiteral("Files"));
    files->addItems({QStringLiteral("Organ.tprg"), QStringLiteral("Pad.tprg")});
    files->setCurrentRow(1);
    auto* unchosen = new QListWidget(&window);
    unchosen->setAccessibleName(QStringLiteral("Sidebar"));
    unchosen->addItem(QStringLiteral("/home"));

    QStandardItemModel cells(2, 2);
    cells.setItem(1, 0, new QStandardItem(QStringLiteral("PROG_")));
    cells.setItem(1, 1, new QStandardItem(QStringLiteral("1030")));
    auto* table = new QTableView(&window);
    table->setModel(&cells);
    table->setCurrentIndex(cells.index(1, 1));
    auto* tableLabel = new QLabel(QStringLiteral("Program object dependencies:"), &window);
    tableLabel->setBuddy(table);

    auto* pane = new QPlainTextEdit(QStringLiteral("0040  Duo:  Zone 1"), &window);
    auto* paneLabel = new QLabel(QStringLiteral("1030   Warm Pad is used in Setups:"), &window);
    paneLabel->setBuddy(pane);

    const struct {
        const char* name;
        const QWidget* place;
        const char* said;
    } rows[] = {
        {"a picture button with a name", named, "Parent Directory"},
        {"a picture button with a tip alone", tipped, "Detail View"},
        {"a picture button with neither", bare, ""},
        {"a labelled box", box, "Files of type: RT9 Program Arrangement (*.tprg)"},
        {"an empty box without a label", emptyBox, ""},
        {"a named list on an item", files, "Files Pad.tprg"},
        {"a named list on no item", unchosen, "Sidebar"},
        {"a labelled table on a cell: its row whole", table, "Program object dependencies: PROG_ 1030"},
        {"a labelled text pane", pane, "1030   Warm Pad is used in Setups: 0040  Duo:  Zone 1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SpokenFocus::SpokenPlace(*row.place).toStdString(), row.said);
    }
}

} // namespace
