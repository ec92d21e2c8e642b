// The speaking front end on the emulated keyboard, by keys alone: what it
// says is what is there. A program given to a zone is what the zone's row
// and the zone step say, as the keyboard's summary then does; Edit Program
// from a zone says that row alone; the parameter status names the parameter
// shown and nothing else, and goes with its page; a typed name's completion
// not accepted is never said as chosen nor picked on the way out, the box
// saying what the keyboard plays instead; a program deleted leaves the
// search combo, which says what it shows then.
#include "e2e/ui/SpokenPaths.h"

#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ReplyGate.h"

#include "app/Declaration_Module.h"
#include "device/ClockWin.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"
#include "speech_front_end/ui/QIVValueList.h"
#include "speech_front_end/ui/QIVmenu.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace e2e;

class SpokenIsShown : public SpokenPaths {
protected:
    // User program 1030 "Road Pad" and 1031 "Road Bass", held by the
    // keyboard and listed by the editor.
    void storeRoadPrograms()
    {
        const struct {
            int number;
            const char* name;
        } programs[] = {{1030, "Road Pad"}, {1031, "Road Bass"}};
        for (const auto& p : programs) {
            ASSERT_TRUE(emulator.keyboard().store({2, p.number, 0, 0, 0}, QByteArray(p.name).leftJustified(18, '\0')));
            Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(p.number)].DATA = programImage(p.name, 60, p.number);
            Declaration_Module::NQ4OBJ->MarkRead(138, p.number);
        }
    }
    // The program the keyboard's edited multi gives zone (0-based), from its
    // zone summary.
    int keyboardZoneProgram(int zone)
    {
        const QByteArray summary = emulator.keyboard().multi(0).summary();
        return quint8(summary[zone * 5]) * 256 + quint8(summary[zone * 5 + 1]);
    }
    QString setupRow(int row) const
    {
        const int column = QIVS_Module::QIVC->FindMode(QStringLiteral("Edit Setup"));
        QListWidgetItem* item = column >= 0 ? window->XList[std::size_t(column)]->item(row) : nullptr;
        return item ? item->text() : QStringLiteral("no row %1").arg(row);
    }
    // Shift with plus (or the main keyboard's minus): the step's words and
    // those of the zone's value once the keyboard has sent it, joined.
    QString zoneStep(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ShiftModifier);
        QStringList said = heard();
        // A zone step asks for the new zone a moment later when a zone
        // request went out shortly before.
        EXPECT_TRUE(waitFor([] { return !ClockWin::instance().A_CSZ->isActive(); }));
        settle();
        said << heard();
        return said.join(QStringLiteral(" + "));
    }
};

TEST_F(SpokenIsShown, AProgramGivenToAZoneIsWhatItsRowAndTheZoneStepSay)
{
    ASSERT_NO_FATAL_FAILURE(storeRoadPrograms());
    qsizetype from = 0;
    walkPath(Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Channel / Program", "Program Assign"}, from);
    ASSERT_TRUE(waitFor([this] { return zoneHeld(1); }));
    ASSERT_EQ(QApplication::focusWidget(), window->QIVValL);
    EXPECT_EQ(setupRow(5), "Zone 2 ") << "zone 2 plays a program the editor does not hold";

    // Down in the value list to the program: each row on the way is given
    // to the zone as the user passes it.
    for (int row = 0; row < window->QIVValL->count() && window->QIVValL->SelectedText() != "1030 Road Pad"; ++row)
        walk({Qt::Key_Down});
    ASSERT_EQ(window->QIVValL->SelectedText(), "1030 Road Pad");
    ASSERT_TRUE(waitFor([this] { return keyboardZoneProgram(1) == 1030; })) << "the keyboard's zone 2 kept its program";
    EXPECT_EQ(setupRow(5), "Zone 2 Road Pad");
    EXPECT_EQ(setupRow(4), "Zone 1 Organ");

    // The step away and back says the zone with the program it now plays.
    EXPECT_TRUE(zoneStep(Qt::Key_Underscore).startsWith("Zone 1 Organ"));
    const QString back = zoneStep(Qt::Key_Plus);
    EXPECT_TRUE(back.startsWith("Zone 2 Road Pad")) << back.toStdString();
    EXPECT_TRUE(back.endsWith("Program Assign 1030 Road Pad")) << back.toStdString();

    // The branch built again from the keyboard's zone summary reads the same.
    walkPath(Qt::Key_F6, {"Edit Setup"}, from);
    EXPECT_EQ(setupRow(5), "Zone 2 Road Pad");
}

// A zone's "Edit Program" makes the zone's channel the current one; the key
// says the row it landed on, with no program number of that channel before
// it.
TEST_F(SpokenIsShown, EditProgramFromAZoneSaysItsRowAlone)
{
    for (int zone : {0, 2}) {
        SCOPED_TRACE(zone);
        qsizetype from = 0;
        walkPath(Qt::Key_F6, {"Edit Setup", QStringLiteral("Zone %1*").arg(zone + 1)}, from);
        const auto* zoneItems = qobject_cast<QIVSListClass*>(QApplication::focusWidget());
        ASSERT_NE(zoneItems, nullptr);
        ASSERT_EQ(zoneItems->SelectedText(), "Edit Zone");
        EXPECT_EQ(walk({Qt::Key_Down}), QStringList{"Edit Program"});
        EXPECT_EQ(Declaration_Module::CUR_CHANNEL, zone);
    }
}

// The parameter status names the parameter shown, never beside a number that
// is not its value, and shows no parameter once its page is gone.
TEST_F(SpokenIsShown, TheParameterStatusNamesTheParameterShownAndGoesWithItsPage)
{
    // Zone 1 enters at pan 66.
    rt9emu::MultiImage trio = roadTrio();
    trio.applyParameter(5, 0, 0, 0, 25, 66);
    emulator.putMulti(0, trio);
    qsizetype from = 0;
    walkPath(Qt::Key_F6, {"Edit Setup", "Zone 1*", "Edit Zone"}, from);
    ASSERT_TRUE(waitFor([this] { return zoneHeld(0); }));
    const QString parameter = QStringLiteral("Parameter: ") + Declaration_Module::NL;
    const struct {
        const char* where;
        std::function<QStringList()> keys;
        QString said;
        QString status;
    } steps[] = {
        {"the zone's channel and program page", [&] { return chooseThenTab("Channel / Program"); },
         "Program Assign 1 Organ", parameter + "Program Assign"},
        {"its entry pan", [&] { return chooseByDown("Entry Pan"); }, "Entry Pan 66", parameter + "Entry Pan"},
        {"back in the zone's pages", [&] { return walk({Qt::Key_Backtab}); }, "Channel / Program", parameter + "Entry Pan"},
        {"the arpeggiator page", [&] { return walk({Qt::Key_Down}); }, "Arp Zone", "-"},
        {"its first parameter", [&] { return walk({Qt::Key_Tab}); }, "Arp Zone Active OFF", parameter + "Arp Zone Active"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.where);
        const QStringList said = step.keys();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last(), step.said);
        EXPECT_EQ(window->StatL->text(), step.status);
        const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
        if (!gallery.isEmpty() && QString(step.where) == "its entry pan")
            EXPECT_TRUE(window->grab().save(gallery + QStringLiteral("/speaking-front-end-status.png")));
    }
}

// "Road Bass" typed whole plays it; then "Road P" typed over it: the box
// completes it to "Road Pad", which only Return accepts. A focus key drops
// the completion, and the typed text, which names no row, gives way to the
// program the keyboard plays: the box shows it and says it where the focus
// stays, and no program is picked or said on the way out.
TEST_F(SpokenIsShown, AFocusKeyAfterATypedNameKeepsAndSaysWhatTheKeyboardPlays)
{
    ASSERT_NO_FATAL_FAILURE(storeRoadPrograms());
    const struct {
        Qt::Key key;
        const char* said; // where the focus stays
    } keys[] = {
        // No place follows the box: the focus stays and says it again.
        {Qt::Key_Tab, "Road Bass"},
        // Back to the column of the views.
        {Qt::Key_Backtab, nullptr},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        qsizetype from = 0;
        walkPath(Qt::Key_F5, {"Select Program", "By Program Name Search"}, from);
        ASSERT_TRUE(waitFor([&] { return window->SearC->isVisible() && window->SearC->FindSelected("Road Pad") >= 0; }));
        ASSERT_EQ(QApplication::focusWidget(), window->SearC);
        QTest::keyClicks(window->SearC, "Road Bass");
        ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[Channel] == 1031; }));
        QTest::keyClick(window->SearC, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->SearC, "Road P");
        settle();
        ASSERT_EQ(window->SearC->currentText(), "Road Pad") << "the box completes the name";
        heard();
        const QStringList said = walk({k.key});
        if (k.said)
            EXPECT_EQ(said, QStringList{k.said});
        else
            EXPECT_EQ(QApplication::focusWidget(), window->XList[2]);
        for (const QString& text : said)
            EXPECT_FALSE(text.contains(QStringLiteral("Road Pad"))) << text.toStdString();
        EXPECT_EQ(window->SearC->currentText(), "Road Bass");
        EXPECT_EQ(emulator.keyboard().currentProgram[Channel], 1031);
        EXPECT_EQ(Declaration_Module::CUR_Prg[Channel], 1031);
    }
    // Return accepts the completion shown.
    window->SearC->setFocus();
    window->SearC->lineEdit()->clear();
    QTest::keyClicks(window->SearC, "Road P");
    ASSERT_EQ(window->SearC->currentText(), "Road Pad");
    press(Qt::Key_Return);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[Channel] == 1030; }));
}

// Road Pad found in each program view, then deleted from the spoken program
// menu: the user is back on the box at once, which says what it shows then;
// once the keyboard has agreed, its row leaves the box (the bank view keeps
// the number, without a name), and the box says what it shows now: no row
// chosen, its view.
TEST_F(SpokenIsShown, AProgramDeletedLeavesTheSearchComboWhichSaysWhatItShows)
{
    const struct {
        QStringList path;
        const char* typed;
        const char* left; // the deleted program's row after, empty for none
        const char* shown;
    } views[] = {
        {{"Select Program", "By Program Number"}, "1030 road pad", "", ""},
        {{"Select Program", "By Program Name Search"}, "road pad", "", ""},
        {{"Select Program", "By Program Bank", "USER Bank 1"}, "1030 road pad", "1030 ", "1030 "},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.path.last().toStdString());
        ASSERT_NO_FATAL_FAILURE(storeRoadPrograms());
        qsizetype from = 0;
        walkPath(Qt::Key_F5, v.path, from);
        ASSERT_TRUE(waitFor([&] { return window->SearC->isVisible() && window->SearC->count() > 0; }));
        ASSERT_EQ(QApplication::focusWidget(), window->SearC);
        window->SearC->setCompleter(nullptr);
        QTest::keyClicks(window->SearC, v.typed);
        ASSERT_TRUE(waitFor([&] { return Declaration_Module::CUR_Prg[Channel] == 1030; }));
        const int rows = window->SearC->count();

        ASSERT_EQ(walkMenu("MenusProgramMenu", 6).value(5), "Delete (1030)  Road Pad");
        dialogs.answers = {Dialogs::Yes};
        press(Qt::Key_Return);
        ASSERT_TRUE(waitFor([] { return !Declaration_Module::NQ4OBJ->Program[1030].OK(); }));
        ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == window->SearC; }));
        settle();

        QStringList listed;
        for (int i = 0; i < window->SearC->count(); ++i)
            listed << window->SearC->itemText(i);
        EXPECT_EQ(listed.contains(v.left), QString(v.left) != "") << listed.join(" | ").toStdString();
        EXPECT_FALSE(listed.contains(QStringLiteral("Road Pad"), Qt::CaseInsensitive));
        EXPECT_FALSE(listed.contains(QStringLiteral("1030 Road Pad"), Qt::CaseInsensitive));
        EXPECT_EQ(window->SearC->count(), QString(v.left).isEmpty() ? rows - 1 : rows);
        EXPECT_EQ(window->SearC->currentText(), v.shown);
        const QString said = QString(v.shown).isEmpty() ? v.path.last() : QString(v.shown);
        const QStringList after = heard();
        // The delete the keyboard took is said as it takes it, then what the
        // box shows as the focus comes back.
        EXPECT_EQ(after, (QStringList{v.typed, "Deleted Program: 1030   Road Pad", said.trimmed()}))
            << after.join(" | ").toStdString();
        EXPECT_FALSE(emulator.keyboard().isUserObject(2, 1030));
    }
}

// The focus comes back to the box before the keyboard has answered the
// delete (a window manager gives it back as the question closes): the box
// says the program it still shows, and once the keyboard has agreed, what it
// shows now cuts those words off instead of waiting for them.
TEST_F(SpokenIsShown, WordsOfAProgramDeletedWhileTheyAreSaidAreCutOffByWhatTheComboShowsNow)
{
    ASSERT_NO_FATAL_FAILURE(storeRoadPrograms());
    qsizetype from = 0;
    walkPath(Qt::Key_F5, {"Select Program", "By Program Name Search"}, from);
    ASSERT_TRUE(waitFor([&] { return window->SearC->isVisible() && window->SearC->count() > 0; }));
    window->SearC->setCompleter(nullptr);
    QTest::keyClicks(window->SearC, "road pad");
    ASSERT_TRUE(waitFor([&] { return Declaration_Module::CUR_Prg[Channel] == 1030; }));
    ASSERT_EQ(walkMenu("MenusProgramMenu", 6).value(5), "Delete (1030)  Road Pad");

    rt9emu::ReplyGate gate(emulator);
    gate.holding = true;
    dialogs.answers = {Dialogs::Yes};
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return !gate.held.isEmpty(); })) << "the keyboard answers the delete";
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == window->SearC; }));
    settle();
    EXPECT_EQ(heard().value(0), "road pad") << "still listed: the keyboard has not answered";
    speech.voice.cut.clear();

    gate.holding = false;
    gate.release();
    ASSERT_TRUE(waitFor([] { return !Declaration_Module::NQ4OBJ->Program[1030].OK(); }));
    settle();
    // What the box shows now, then, heard whole after it, that the delete
    // took.
    EXPECT_EQ(heard(), (QStringList{"By Program Name Search", "Deleted Program: 1030   Road Pad"}));
    EXPECT_EQ(speech.voice.cut, QStringList{"road pad"}) << "the deleted program's words are not heard out";
    EXPECT_EQ(window->SearC->currentText(), "");
}

} // namespace
