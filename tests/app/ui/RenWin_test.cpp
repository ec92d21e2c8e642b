// The in-place rename field: where it lies, what a commit names, and that
// leaving it renames nothing.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/RenWin.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "support/ScriptedSeams.h"
#include "support/TypedText.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the 20-byte name field the tests expect: the text, then zeros up to 20. field("Pad") is 3
// letters and 17 zeros. The fill count is 20 minus the length, so a text must not be longer than
// 20 bytes.
QByteArray field(const char* text)
{
    QByteArray bytes(text);
    bytes.append(QByteArray(20 - bytes.size(), '\0'));
    return bytes;
}

class RenWinTest : public ::testing::Test {
protected:
    // Gives each test a fresh model and fresh edit programs, since a commit writes into these
    // objects. Channel 0 is the starting point that the layer rename test later moves away from.
    RenWinTest()
    {
        using namespace Declaration_Module;
        NQ4OBJ = std::make_unique<NQ4Class>();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        CUR_CHANNEL = 0;
    }

    ~RenWinTest() override
    {
        // The windows are closed and their deferred deletes delivered before the model is dropped,
        // so no rename window outlives the objects it would write to.
        TopLevelWindows::CloseEach();
        flushDeletes();
        Declaration_Module::NQ4OBJ.reset();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }

    // A window discarded with a deferred delete lives on until that event is delivered. Sending
    // the posted events of that one type destroys it here, without running the event loop.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    RenWin& open(const char* kind, int index, const QString& text, int height = 25)
    {
        // There is one rename window. instance() hands it out and ShowMe points it at a new kind
        // and number, so opening twice without a commit gives the same object. The defaults put it
        // at 100, 120 and make it 300 by 25.
        RenWin& window = RenWin::instance();
        window.ShowMe(QLatin1String(kind), index, text, 13, QColor(132, 138, 221), Qt::white, 100, 120, 300, height);
        return window;
    }

    // Types into the field as the user does and commits with Return.
    void typeAndCommit(RenWin& window, const QString& text)
    {
        // The field opens holding the old name, so it is emptied first, or the typed letters would
        // join that name. Return commits and the flush destroys the window, so a caller must not
        // use its reference afterwards.
        window.RenText->clear();
        QTest::keyClicks(window.RenText, text);
        QTest::keyClick(window.RenText, Qt::Key_Return);
        flushDeletes();
    }

    // Records the messages put to the user, which lets a test show that a commit raised none.
    ScriptedDialogs dialogs;
};

TEST_F(RenWinTest, OpensOverTheDisplayWithTheTrimmedName)
{
    RenWin& window = open("ProgComRom", 12, QStringLiteral("  Grand Piano   "), 25);
    // The 300 pixels are shared out as 270 for the field and 30 for the button beside it.
    EXPECT_EQ(window.geometry(), QRect(100, 120, 300, 25));
    EXPECT_EQ(window.RenText->geometry(), QRect(0, 0, 270, 25));
    EXPECT_EQ(window.BevelB->geometry(), QRect(270, 0, 30, 25));
    EXPECT_EQ(window.BevelB->text(), QStringLiteral("OK"));
    // Without a focus policy of its own the button leaves the keyboard focus in the field when it
    // is clicked.
    EXPECT_EQ(window.BevelB->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.NameX, QStringLiteral("Grand Piano"));
    EXPECT_EQ(window.RenText->text(), QStringLiteral("Grand Piano"));
    EXPECT_EQ(window.RenText->font().pointSize(), 13);
    EXPECT_TRUE(window.RenText->font().bold());
    EXPECT_EQ(window.RenText->maxLength(), 16);
    EXPECT_EQ(window.PrNo, 12);
    EXPECT_EQ(window.FunctionX, QStringLiteral("ProgComRom"));
}

TEST_F(RenWinTest, CommittedNamesAreSixteenBytesFilledToTwenty)
{
    // A name is converted first and cut afterwards. Sixteen accented letters and an x are 17
    // characters, so the x falls off and 16 bytes of E9 remain. The piano character takes two
    // units in a QString but gives one question mark, and "Pad ? ? Keys 12345", 18 characters
    // long, is then cut to 16.
    const struct {
        const char* name;
        QString typed;
        QByteArray committed;
    } cases[] = {
        {"short", QStringLiteral("Pad"), field("Pad")},
        {"empty", QString(), QByteArray(20, '\0')},
        {"trailing spaces are kept", QStringLiteral("Pad  "), field("Pad  ")},
        {"accented letters are one byte each in the keyboard's character set",
         QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                           "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9x"),
         QByteArray(16, char(0xE9)) + QByteArray(4, '\0')},
        {"a character outside the set is one question mark, never a split pair",
         QString::fromUtf8("Pad \xe2\x82\xac \xf0\x9f\x8e\xb9 Keys 12345"),
         field("Pad ? ? Keys 123")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RenWin::CommittedName(c.typed), c.committed);
    }
}

TEST_F(RenWinTest, CommitRenamesTheObjectOfItsKind)
{
    using namespace Declaration_Module;
    // The length is given because the text holds zeros, at the first of which a plain conversion
    // would stop. 16 letters and 4 zeros fill the name field, and the 4 bytes of "tail" after it
    // must survive the rename.
    NQ4OBJ->Program[5].DATA = QByteArray("Old Program Name\0\0\0\0tail", 24);
    NQ4OBJ->Multi[7].DATA = QByteArray("Old Multi Name\0\0\0\0\0\0body", 24);

    // Each kind in turn: what it changes, and that the rest stays.
    EXPECT_EQ(NQ4OBJ->Program[5].DATA.mid(20), QByteArray("tail"));
    // The shorter new name must overwrite the whole field: "Bright Keys" is 11 bytes, so the other
    // 9 become zeros and nothing of the old name is left before "tail".
    typeAndCommit(open("ProgComRom", 5, QStringLiteral("Old")), QStringLiteral("Bright Keys"));
    EXPECT_EQ(NQ4OBJ->Program[5].DATA, field("Bright Keys") + "tail");

    typeAndCommit(open("SetupRom", 7, QStringLiteral("Old")), QStringLiteral("Split Bass"));
    EXPECT_EQ(NQ4OBJ->Multi[7].DATA, field("Split Bass") + "body");

    // The kind is written in small letters here and as "ProgComEdit" in other tests; both are
    // accepted. The number 3 picks the edit program itself, although the current channel is 0.
    typeAndCommit(open("progcomedit", 3, QStringLiteral("Old")), QStringLiteral("Warm Strings"));
    // The name field as the common block carries it: whether the sent block's
    // echo has come back (it cuts the name at its first zero) does not matter.
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[3]->PackCommon().left(20), field("Warm Strings"));

    // The layer belongs to the program of the channel current at the commit.
    RenWin& layer = open("LayerEdit", 1, QStringLiteral("Old"));
    // The window was opened on channel 0 and the channel changes before the commit. A window that
    // noted the channel on opening would rename the layer in program 0, which the check on that
    // program rules out.
    CUR_CHANNEL = 2;
    typeAndCommit(layer, QStringLiteral("Sub Layer"));
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[2]->LayerName[1], field("Sub Layer"));
    EXPECT_EQ(Program_Banks_Module::NQ4EDIT[0]->LayerName[1], QByteArray(20, '\0'));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A name typed with characters the keyboard cannot hold takes only those it
// can hold, and the object is renamed as the field shows.
TEST_F(RenWinTest, ATypedNameTakesOnlyWhatAKeyboardNameHolds)
{
    using namespace Declaration_Module;
    NQ4OBJ->Program[5].DATA = QByteArray("Old Program Name\0\0\0\0tail", 24);
    RenWin& window = open("ProgComRom", 5, QStringLiteral("Old"));
    window.RenText->clear();
    // Six characters are typed. The u with its accent and the Greek letter are refused as they
    // arrive, which leaves G, r, n and the space.
    typeText(*window.RenText, QString::fromUtf8("Gr\xc3\xbcn \xcf\x89"));
    EXPECT_EQ(window.RenText->text(), QStringLiteral("Grn "));
    QTest::keyClick(window.RenText, Qt::Key_Return);
    flushDeletes();
    // The space left at the end is part of the committed name; only the name shown on opening is
    // trimmed.
    EXPECT_EQ(NQ4OBJ->Program[5].DATA, field("Grn ") + "tail");
}

TEST_F(RenWinTest, NothingToRenameStillCloses)
{
    using namespace Declaration_Module;
    NQ4OBJ->Program[0].DATA = QByteArray("Zero", 4);
    // The first three rows give a known kind a number that names no object, 0 or -1. The last
    // gives an unknown kind the otherwise usable number 3.
    const struct {
        const char* kind;
        int index;
    } cases[] = {{"ProgComRom", 0}, {"SetupRom", 0}, {"ProgComRom", -1}, {"SomethingElse", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        RenWin& window = open(c.kind, c.index, QStringLiteral("Old"));
        // The spy and the guarded pointer are set up before the commit because the window is
        // destroyed by it. The spy keeps its own record, so its count can still be read
        // afterwards.
        QSignalSpy renamed(&window, &RenWin::Renamed);
        QPointer<RenWin> alive(&window);
        typeAndCommit(window, QStringLiteral("New"));
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(renamed.count(), 0);
    }
    // Still four bytes: a rename of number 0 would have replaced them with a filled name field.
    EXPECT_EQ(NQ4OBJ->Program[0].DATA, QByteArray("Zero", 4));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "the window itself says nothing";
}

TEST_F(RenWinTest, EachCommitKeyCommitsExactlyOnce)
{
    // The field is left as it opened, so each row commits "Choir" unchanged. The third row takes
    // the focus off the field and sends the key to the window itself.
    const struct {
        const char* name;
        std::function<void(RenWin&)> commit;
    } cases[] = {
        {"Return in the field", [](RenWin& w) { QTest::keyClick(w.RenText, Qt::Key_Return); }},
        {"Enter in the field", [](RenWin& w) { QTest::keyClick(w.RenText, Qt::Key_Enter); }},
        {"Return in the window", [](RenWin& w) { w.RenText->clearFocus(); QTest::keyClick(&w, Qt::Key_Return); }},
        {"OK button", [](RenWin& w) { QTest::mouseClick(w.BevelB, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenWin& window = open("ProgComEdit", 4, QStringLiteral("Choir"));
        QSignalSpy renamed(&window, &RenWin::Renamed);
        QPointer<RenWin> alive(&window);
        c.commit(window);
        // Exactly one signal also rules out a single key press being handled by both the field and
        // the window around it.
        ASSERT_EQ(renamed.count(), 1);
        // The signal's third argument is the name as committed, already filled to 20 bytes.
        EXPECT_EQ(renamed.at(0).at(2).toByteArray(), field("Choir"));
        flushDeletes();
        EXPECT_TRUE(alive.isNull()) << "a commit discards the window";
    }
}

TEST_F(RenWinTest, EscapeIsAnOrdinaryKey)
{
    RenWin& window = open("ProgComEdit", 4, QStringLiteral("Choir"));
    QSignalSpy renamed(&window, &RenWin::Renamed);
    // The key neither hides the window nor commits the name.
    QTest::keyClick(window.RenText, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(renamed.count(), 0);
}

TEST_F(RenWinTest, LeavingAbandonsTheEditAndTheNextOpeningRetargets)
{
    RenWin& window = open("ProgComEdit", 4, QStringLiteral("Choir"));
    // The window has to be the active one first, since it is the loss of that state, brought about
    // by the second window below, that abandons the edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClicks(window.RenText, QStringLiteral(" Ahh"));
    QPointer<RenWin> alive(&window);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(window.isVisible());
    ASSERT_FALSE(alive.isNull()) << "abandoning only hides";
    EXPECT_EQ(window.PrNo, 4);
    // The edit program still has the empty name it was created with, so the typed " Ahh" went
    // nowhere.
    EXPECT_TRUE(Program_Banks_Module::NQ4EDIT[4]->pName.isEmpty());

    RenWin& again = open("ProgComRom", 9, QStringLiteral(" Organ "));
    EXPECT_EQ(&again, &window) << "one rename window, retargeted";
    // The new name, trimmed, has replaced the abandoned text.
    EXPECT_EQ(again.RenText->text(), QStringLiteral("Organ"));
    EXPECT_EQ(again.PrNo, 9);
    EXPECT_EQ(again.FunctionX, QStringLiteral("ProgComRom"));
}

} // namespace
