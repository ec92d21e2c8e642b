// The rename panel laid over a host: what it hands back, when, and where its
// card stands.
#include "controls/ui/Button_Class.h"
#include "controls/ui/RenameContainer.h"
#include "DrawnControlTesting.h"
#include "support/TypedText.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// All three signals are appended to one log, so a comparison checks their order as well as their
// content, for example that RenameObj arrives between OnShow and OnHide. The host owns the panel
// as its child, hence the raw pointer.
class RenameTest : public ::testing::Test {
protected:
    RenameTest()
    {
        host.resize(780, 360);
        panel = new RenameContainer(&host);
        QObject::connect(panel, &RenameContainer::RenameObj,
                         [this](const QString& kind, int number, const QString& text) {
                             // The brackets make blanks and empty texts visible in an entry:
                             // "[Grand ]" differs from "[Grand]", and a cleared text reads "[]".
                             log.push_back(
                                 QStringLiteral("RenameObj %1 %2 [%3]").arg(kind).arg(number).arg(text).toStdString());
                         });
        QObject::connect(panel, &RenameContainer::OnShow, [this] { log.push_back("OnShow"); });
        QObject::connect(panel, &RenameContainer::OnHide, [this] { log.push_back("OnHide"); });
    }

    // Lays the panel over the whole host as it is sized at this moment, so resize the host first.
    // The 7 is the number that must come back in each RenameObj entry.
    void show(const QString& kind, const QString& text, int cardWidth = 500)
    {
        panel->ShowMe(kind, text, 0, 0, host.width(), host.height(), 7, cardWidth);
    }
    static QPoint centre(const QWidget* w) { return w->rect().center(); }

    QWidget host;
    RenameContainer* panel = nullptr;
    Log log;
};

TEST_F(RenameTest, ConfirmingHandsOnOnlyAChangedText)
{
    enum class Confirm { OK, Return, Enter };
    struct Case {
        const char* name;
        QString shown;
        // Typed over the whole (selected) text; null: nothing typed.
        QString typed;
        Confirm how;
        Log expected;
    };
    // The new text is compared with the trimmed shown text: "  Grand " left alone reports nothing.
    // The typed text is not trimmed and letter case counts, so "Grand " and "GRAND" are both
    // handed on. In the last case the two non-ASCII letters are dropped while typing and the blank
    // stays, leaving "Grn ".
    const Case cases[] = {
        {"unchanged", "Grand", QString(), Confirm::OK, {"OnShow", "OnHide"}},
        {"shown trimmed, unchanged", "  Grand ", QString(), Confirm::OK, {"OnShow", "OnHide"}},
        {"a new text", "Grand", "Piano", Confirm::OK, {"OnShow", "RenameObj VirDesc 7 [Piano]", "OnHide"}},
        {"a trailing blank counts and is handed on", "Grand", "Grand ", Confirm::OK,
         {"OnShow", "RenameObj VirDesc 7 [Grand ]", "OnHide"}},
        {"letter case alone counts", "Grand", "GRAND", Confirm::OK,
         {"OnShow", "RenameObj VirDesc 7 [GRAND]", "OnHide"}},
        {"Return confirms as OK does", "Grand", "Piano", Confirm::Return,
         {"OnShow", "RenameObj VirDesc 7 [Piano]", "OnHide"}},
        {"Enter confirms as OK does", "Grand", "grand", Confirm::Enter,
         {"OnShow", "RenameObj VirDesc 7 [grand]", "OnHide"}},
        {"Return without a change", "Grand", QString(), Confirm::Return, {"OnShow", "OnHide"}},
        {"only what a keyboard name holds is taken", "Grand", QString::fromUtf8("Gr\xc3\xbcn \xcf\x89"), Confirm::OK,
         {"OnShow", "RenameObj VirDesc 7 [Grn ]", "OnHide"}},
    };
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    for (const Case& c : cases) {
        log.clear();
        show(QStringLiteral("VirDesc"), c.shown);
        ASSERT_TRUE(panel->isVisible()) << c.name;
        EXPECT_EQ(panel->EditF->text(), c.shown.trimmed()) << c.name;
        // The whole text must be selected on show, because typing then replaces it instead of
        // adding to it.
        EXPECT_EQ(panel->EditF->selectedText(), c.shown.trimmed()) << c.name;
        // A null QString marks "type nothing"; an empty but non-null one would still count as
        // typed.
        if (!c.typed.isNull())
            typeText(*panel->EditF, c.typed);
        switch (c.how) {
        case Confirm::OK: QTest::mouseClick(panel->ExitOK, Qt::LeftButton, {}, centre(panel->ExitOK)); break;
        case Confirm::Return: QTest::keyClick(panel->EditF, Qt::Key_Return); break;
        case Confirm::Enter: QTest::keyClick(panel->EditF, Qt::Key_Enter, Qt::KeypadModifier); break;
        }
        EXPECT_EQ(log, c.expected) << c.name;
        EXPECT_FALSE(panel->isVisible()) << c.name;
        // A hidden panel is also parked outside the host, at a fixed place and size.
        EXPECT_EQ(panel->geometry(), QRect(-1000, -1000, 100, 100)) << c.name;
    }

    // Clearing a text is a change like any other: the host judges it.
    log.clear();
    show(QStringLiteral("Bank"), QStringLiteral("Grand"), 290);
    // The text is still fully selected, so a single Delete empties it.
    QTest::keyClick(panel->EditF, Qt::Key_Delete);
    QTest::mouseClick(panel->ExitOK, Qt::LeftButton, {}, centre(panel->ExitOK));
    EXPECT_EQ(log, (Log{"OnShow", "RenameObj Bank 7 []", "OnHide"}));
}

TEST_F(RenameTest, CancelEscapeAndClicksRenameNothing)
{
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show(QStringLiteral("VirDesc"), QStringLiteral("Grand"));
    // Typing first leaves a real change pending, so a missing RenameObj shows that it was dropped.
    QTest::keyClicks(panel->EditF, QStringLiteral("Piano"));
    QTest::keyClick(panel->EditF, Qt::Key_Escape);
    // The point lies left of Cancel and just below the button row, which covers y 60 to 79 of the
    // card, so it hits neither a button nor the edit field.
    const QPoint cardEmpty = panel->BarCan4->geometry().topLeft() + QPoint(250, 80);
    QTest::mouseClick(panel, Qt::LeftButton, {}, cardEmpty);
    EXPECT_TRUE(panel->isVisible()) << "Escape and a click on the card leave the panel";
    QTest::mouseClick(panel->ExitCancel, Qt::LeftButton, {}, centre(panel->ExitCancel));
    EXPECT_FALSE(panel->isVisible());

    show(QStringLiteral("VirDesc"), QStringLiteral("Grand"));
    QTest::keyClicks(panel->EditF, QStringLiteral("Piano"));
    // The card starts at (320, 131) here, so (10, 10) is outside it.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(panel->isVisible()) << "a click on the darkened area cancels";
    EXPECT_EQ(log, (Log{"OnShow", "OnHide", "OnShow", "OnHide"}));
}

// The card is centred, left = (host width - card width) / 2, but not below 320: 780 and 500 give
// 140, raised to 320, while 1400 gives 450. FXMod skips that limit, so 400 and 500 give -50.
TEST_F(RenameTest, TheCardStandsAtLeast320FromTheLeftExceptForEffectModulations)
{
    struct Case {
        const char* kind;
        int hostWidth, cardWidth, cardLeft;
    };
    const Case cases[] = {
        {"VirDesc", 780, 500, 320}, {"VirDesc", 1400, 500, 450}, {"Lib", 600, 290, 320},
        {"Bank", 1500, 290, 605},   {"FXMod", 780, 500, 140},    {"FXMod", 400, 500, -50},
    };
    for (const Case& c : cases) {
        host.resize(c.hostWidth, 360);
        // The panel is not hidden between cases, so showing it while already visible must lay
        // everything out again for the new sizes.
        show(QString::fromLatin1(c.kind), QStringLiteral("Grand"), c.cardWidth);
        const std::string name = std::string(c.kind) + " " + std::to_string(c.hostWidth);
        EXPECT_EQ(panel->geometry(), QRect(0, 0, c.hostWidth, 360)) << name;
        EXPECT_EQ(panel->BarCan4->geometry(), QRect(c.cardLeft, 131, c.cardWidth, 91)) << name;
        EXPECT_EQ(panel->EditF->geometry(), QRect(20, 27, c.cardWidth - 40, 22)) << name;
        // Both buttons keep their distance from the card's right edge: at width 500 Cancel starts
        // at 360 and OK at 424, at width 290 they start at 150 and 214.
        EXPECT_EQ(panel->ExitCancel->geometry(), QRect(c.cardWidth - 140, 60, 52, 20)) << name;
        EXPECT_EQ(panel->ExitOK->geometry(), QRect(c.cardWidth - 76, 60, 52, 20)) << name;
    }
}

// With RT9_CONTROL_GALLERY=<folder> the panel is drawn over a host, for a
// person to look at.
TEST_F(RenameTest, GalleryPicture)
{
    const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY is not set";
    host.resize(1000, 360);
    host.setStyleSheet(QStringLiteral("background: #3c5a78;"));
    ASSERT_TRUE(DrawnControlTesting::showExposed(host));
    show(QStringLiteral("VirDesc"), QStringLiteral("  Drawbar 16' "));
    const QString path = QString::fromLocal8Bit(folder);
    // Saving does not create folders, so the path is made first; mkpath also succeeds when it
    // already exists.
    QDir().mkpath(path);
    EXPECT_TRUE(host.grab().save(path + QStringLiteral("/rename_panel.png")));
}

} // namespace
