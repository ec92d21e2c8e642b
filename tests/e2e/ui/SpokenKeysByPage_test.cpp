// The speaking front end on the emulated keyboard, by keys alone: on each
// kind of page, what every key makes the front end say, compared whole. A
// mode key again, an empty row past the last zone or layer, Tab into a
// parameter list, into the empty search combo and past the last place, Shift
// with plus or either minus on a zone or a layer parameter, a value the
// chooser lists no row for, the arpeggiator zone page's values, and the
// search combo's keys after a name typed whole or begun. A key answered in
// several texts is heard whole, and the next key cuts in on it.
#include "e2e/ui/SpokenPaths.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "main/ui/QIVSearchCombo.h"
#include "support/SpokenFeedback.h"

namespace {

using namespace e2e;

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The keyboard's answers come before the deferred speech is due.
    bool answeredAtOnce = false;
};

const Press ShiftPlus{Qt::Key_Plus, Qt::ShiftModifier};
// Shift makes the main keyboard's minus an underscore.
const Press ShiftMinus{Qt::Key_Underscore, Qt::ShiftModifier};
const Press ShiftKeypadMinus{Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier};

class SpokenKeysByPage : public SpokenPaths {
protected:
    // Each key where the focus is, the keyboard's answers let in before the
    // next: what each key made the front end say, its texts joined by " + ",
    // and the keys' answers joined by " | ". No key cuts off its own words.
    std::string answers(const QList<Press>& keys)
    {
        QStringList each;
        for (const Press& p : keys) {
            speech.voice.heardOut();
            speech.voice.cut.clear();
            const QStringList said = answer(p);
            EXPECT_EQ(speech.voice.cut.join(" + ").toStdString(), "") << "cut off by its own key's words";
            each << said.join(QStringLiteral(" + "));
        }
        return each.join(QStringLiteral(" | ")).toStdString();
    }

    // The mode key, then each item of path chosen, then Down to the row at
    // (none for nullptr), with the zone's values in on a zone page; what was
    // said on the way dropped.
    void reach(Qt::Key mode, const QStringList& path, const char* at)
    {
        qsizetype from = 0;
        walkPath(mode, path, from);
        if (mode == Qt::Key_F6 && path.size() > 2)
            ASSERT_TRUE(waitFor([&] { return zoneHeld(0); }));
        if (at)
            chooseByDown(QLatin1String(at));
        settle();
        heard();
    }

    // The key where the focus is, and everything it makes the front end say
    // until the keyboard has sent what the key asked for.
    QStringList answer(const Press& p)
    {
        // The deferred speech is said when the test lets it out, however long
        // the keyboard's answers take to play out meanwhile.
        const SpokenFeedback::HeldBack held;
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "nothing has the focus";
            return {};
        }
        QTest::keyClick(target, p.key, p.modifiers);
        if (p.answeredAtOnce)
            settle();
        SpokenFeedback::speakPending();
        // A zone step asks for the new zone a moment later when a zone
        // request went out shortly before.
        EXPECT_TRUE(waitFor([] { return !ClockWin::instance().A_CSZ->isActive(); }));
        settle();
        return heard();
    }
};

TEST_F(SpokenKeysByPage, EveryKeyIsAnsweredByTheWordsOfWhereItLands)
{
    const QStringList zonePage{"Edit Setup", "Zone 1*", "Edit Zone", "Channel / Program"};
    const QStringList arpPage{"Edit Setup", "Zone 1*", "Edit Zone", "Arp Zone"};
    const QStringList levelPage{"Edit Program", "Layer 1 *", "Edit Layer", "AMP"};
    const struct {
        const char* page;
        Qt::Key mode;
        QStringList path; // chosen by Down, then Tab
        const char* at;   // then Down to this row of the list with the focus
        QList<Press> keys;
        const char* said;
    } rows[] = {
        // The same mode key again lands on the same first row, and says it.
        {"effects, F3 again", Qt::Key_F3, {}, nullptr, {{Qt::Key_F3}}, "Master Allocate FX Per Channel"},
        {"EQ, F4 again", Qt::Key_F4, {}, nullptr, {{Qt::Key_F4}}, "Master EQ"},
        // Program mode also says the program the keyboard reports on the
        // current channel, by the name its edit buffer holds (the emulator's
        // "Init 1", not the factory set's "Organ" the editor lists under 1).
        {"program mode, F5 again", Qt::Key_F5, {}, nullptr, {{Qt::Key_F5}}, "Select Channel + 1 Init 1"},
        {"multi mode, F6 again", Qt::Key_F6, {}, nullptr, {{Qt::Key_F6}}, "Select Setup + Multi 1 Multi 1"},
        {"master table, F7 again", Qt::Key_F7, {}, nullptr, {{Qt::Key_F7}}, "Tune 0 ct"},
        {"MIDI, F8 again", Qt::Key_F8, {}, nullptr, {{Qt::Key_F8}}, "MIDI Receive"},
        // Past the last zone and the last layer each row says so.
        {"multi column past its zones", Qt::Key_F6, {"Edit Setup"}, "Zone 3*",
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Up}},
         "No Zone 4 | No Zone 5 | No Zone 4 | Zone 3"},
        {"program column past its layers", Qt::Key_F5, {"Edit Program"}, "Layer 2*", {{Qt::Key_Down}, {Qt::Key_Down}},
         "No Layer 3 | No Layer 4"},
        // A key past the last or before the first row moves nothing and
        // says where the user still is: in a column, among a page's
        // captions, among the values.
        {"multi column past its last row", Qt::Key_F6, {"Edit Setup"}, "Zone 3*", {{Qt::Key_End}, {Qt::Key_Down}},
         "Empty row 21 | Empty row 21"},
        {"page past its last caption", Qt::Key_F6, zonePage, nullptr,
         {{Qt::Key_End}, {Qt::Key_Down}, {Qt::Key_PageDown}, {Qt::Key_Home}, {Qt::Key_Up}},
         "Arp Off/On OFF | Arp Off/On OFF | Arp Off/On OFF | Program Assign 1 Organ | Program Assign 1 Organ"},
        // Tab into a parameter list says its first parameter with the value.
        {"Tab into a zone page", Qt::Key_F6, {"Edit Setup", "Zone 1*", "Edit Zone"}, "Channel / Program",
         {{Qt::Key_Tab}}, "Program Assign 1 Organ"},
        {"Tab into a layer page", Qt::Key_F5, {"Edit Program", "Layer 1 *", "Edit Layer"}, "AMP", {{Qt::Key_Tab}},
         "Level 0 dB"},
        // Shift with plus, with the main keyboard's minus or with the
        // keypad's steps the zone and says the new zone, then the value
        // once the keyboard has sent the zone: volume 100, 90 and 80.
        {"zone steps on Entry Volume", Qt::Key_F6, zonePage, "Entry Volume",
         {ShiftPlus, ShiftMinus, ShiftPlus, ShiftKeypadMinus},
         "Zone 2 + Entry Volume 90 | Zone 1 Organ + Entry Volume 100 | Zone 2 + Entry Volume 90 | "
         "Zone 1 Organ + Entry Volume 100"},
        {"zone step on Channel", Qt::Key_F6, zonePage, "Channel", {ShiftPlus}, "Zone 2 + Channel 2"},
        // A zone that comes before the step's words are said: both at once.
        // (The first step's zone waits for the editor's request timer; once
        // it has fired, the next zone is asked for at once.)
        {"zone step answered at once", Qt::Key_F6, zonePage, "Entry Volume",
         {ShiftPlus, {Qt::Key_Underscore, Qt::ShiftModifier, true}},
         "Zone 2 + Entry Volume 90 | Zone 1 Organ, Entry Volume 100"},
        {"layer steps on Level", Qt::Key_F5, levelPage, "Level", {ShiftPlus, ShiftMinus},
         "Layer 2 Pad, Level -6 dB | Layer 1 Bell, Level 0 dB"},
        // A step past the first or the last member moves nothing and says
        // so, as the rows past the last member do.
        {"zone steps past either end", Qt::Key_F6, zonePage, "Entry Volume",
         {ShiftMinus, ShiftPlus, ShiftPlus, ShiftPlus},
         "No Zone 0 | Zone 2 + Entry Volume 90 | Zone 3 + Entry Volume 80 | No Zone 4"},
        {"layer steps past either end", Qt::Key_F5, levelPage, "Level", {ShiftKeypadMinus, ShiftPlus, ShiftPlus},
         "No Layer 0 | Layer 2 Pad, Level -6 dB | No Layer 3"},
        // Tab on a caption with no value stays there and says it again: the
        // next arrow keys move among the captions, not in column 1.
        {"Tab on a caption with no value", Qt::Key_F6, zonePage, "Exit Volume",
         {{Qt::Key_Tab}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}},
         "Exit Volume | Entry Pan 64 | Exit Pan | Entry Pan 64"},
        {"Tab past the value list", Qt::Key_F6, zonePage, "Entry Volume", {{Qt::Key_Tab}, {Qt::Key_Tab}},
         "100 | 100"},
        {"Shift+Tab before column 1", Qt::Key_F6, {}, nullptr, {{Qt::Key_Tab, Qt::ShiftModifier}}, "Select Setup"},
        // The empty search combo names its view, the row Tab came from, and
        // Shift+Tab back there says that row again.
        {"Tab into the empty search combo", Qt::Key_F5, {"Select Program"}, "By Program Number",
         {{Qt::Key_Tab}, {Qt::Key_Tab, Qt::ShiftModifier}}, "By Program Number | By Program Number"},
        // A value the chooser has no row for is said as the keyboard holds
        // it; the first Down picks the first row.
        {"Back Select", Qt::Key_F8, {"MIDI Receive"}, "Back Select", {{Qt::Key_Tab}, {Qt::Key_Down}},
         "0 | Ctl 0"},
        // The arpeggiator zone page offers the zone's values, the keys,
        // latch and shift the first zone holds among them (a beat count 0 no
        // row offers is said as its text); the glissando, which the multi
        // editor's page has not, is said alone.
        {"arpeggiator zone page", Qt::Key_F6, arpPage, nullptr,
         {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down},
          {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Down}},
         "Key Zone Low C2 | Key Zone High C7 | Latch Overplay | Order Played | Shift Patterns NONE | "
         "Beats 1/0 | Duration 0% | Note Shift -5 ST | Shift Limit 0 | Limit Option Stop | Velocity First | Glissando"},
        // Last: the value chosen is sent to the keyboard.
        {"value list past its last value", Qt::Key_F6, zonePage, "Entry Volume",
         {{Qt::Key_Tab}, {Qt::Key_End}, {Qt::Key_Down}}, "100 | 127 | 127"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        ASSERT_NO_FATAL_FAILURE(reach(row.mode, row.path, row.at));
        EXPECT_EQ(answers(row.keys), std::string(row.said));
    }
}

// The keys whose answers come in two texts, the second a moment after the
// first or once the keyboard has answered: the second waits for the first,
// and the next key still cuts off whatever of them is left. A name typed
// whole is answered by its row alone, which the next key cuts off too.
TEST_F(SpokenKeysByPage, AKeyAnsweredInTwoTextsIsHeardWholeAndTheNextKeyCutsIn)
{
    // The keyboard in this process answers at once.
    FIFOClass::AnswerTimeoutMs = 1000;
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    const struct {
        const char* key;
        Qt::Key mode;
        QStringList path; // chosen by Down, then Tab
        const char* at;   // then Down to this row of the list with the focus
        const char* typed; // then this typed where the focus is
        Press press;
        QStringList said;
        Press next;
    } rows[] = {
        // The first row, then the program the keyboard reports on the
        // channel, named by what its edit buffer holds.
        {"F5 from the multi mode", Qt::Key_F6, {}, nullptr, nullptr, {Qt::Key_F5}, {"Select Channel", "1 Init 1"},
         {Qt::Key_Down}},
        // The new zone at once, its own value (90, where zone 1 holds 100) once
        // the keyboard has sent the zone.
        {"Shift with plus on a zone's Entry Volume", Qt::Key_F6,
         {"Edit Setup", "Zone 1*", "Edit Zone", "Channel / Program"}, "Entry Volume", nullptr, ShiftPlus,
         {"Zone 2", "Entry Volume 90"}, {Qt::Key_Down}},
        // The row typed, once: the program made current is not said again
        // in the main window's words.
        {"the last letter of a program's name", Qt::Key_F5, {"Select Program", "By Program Name Search"}, nullptr,
         "Road Pa", {Qt::Key_D}, {"Road Pad"}, {Qt::Key_Tab, Qt::ShiftModifier}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        ASSERT_NO_FATAL_FAILURE(reach(row.mode, row.path, row.at));
        if (row.typed) {
            ASSERT_TRUE(waitFor([&] { return window->SearC->FindSelected("Road Pad") >= 0; }));
            ASSERT_EQ(QApplication::focusWidget(), window->SearC);
            QTest::keyClicks(window->SearC, QLatin1String(row.typed));
            settle();
            heard();
        }
        speech.voice.heardOut();
        speech.voice.cut.clear();
        const std::string said = row.said.join(" + ").toStdString();
        EXPECT_EQ(answer(row.press).join(" + ").toStdString(), said);
        EXPECT_EQ(speech.voice.cut.join(" + ").toStdString(), "") << "the key cut off its own words";
        // The next key before any of them was heard out.
        EXPECT_FALSE(answer(row.next).isEmpty()) << "the next key said nothing";
        EXPECT_EQ(speech.voice.cut.join(" + ").toStdString(), said);
    }
    // Every request the keys sent was answered: the watches on them, run
    // out here, tell nothing (and none is left to tell in a later test).
    QTest::qWait(2 * FIFOClass::AnswerTimeoutMs);
    EXPECT_EQ(dialogs.messages, QStringList());
}

// The search combo answers every key with what the keyboard plays: a name
// typed whole plays and says it; a name begun and left with Tab gives way to
// what plays, which Return plays again and says, each time; Down and Up step
// from it (also right after a name begun or typed whole), and a step past the
// last row says where the user still is; text that names nothing gives way to what plays
// on Return, which sends nothing, and on Shift+Tab.
TEST_F(SpokenKeysByPage, TheSearchComboAnswersEveryKeyWithWhatTheKeyboardPlays)
{
    for (const auto& [number, name] : {std::pair{1030, "Road Pad"}, std::pair{1031, "Road Bass"}}) {
        ASSERT_TRUE(emulator.keyboard().store({2, number, 0, 0, 0}, QByteArray(name).leftJustified(18, '\0')));
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)].DATA = programImage(name, 60, number);
    }
    ASSERT_NO_FATAL_FAILURE(reach(Qt::Key_F5, {"Select Program", "By Program Name Search"}, nullptr));
    QIVSearchCombo& combo = *window->SearC;
    ASSERT_TRUE(waitFor([&] { return combo.FindSelected("Road Bass") >= 0; }));
    ASSERT_EQ(QApplication::focusWidget(), &combo);
    ASSERT_EQ(combo.ITEMZ.value(combo.ListUBound), "Road Bass") << "the last row";
    // Typed where the field stands, or over all of it; what it said.
    const auto type = [&](const char* text, bool over) {
        if (over)
            QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&combo, QLatin1String(text));
        settle();
        return heard().join(QStringLiteral(" + ")).toStdString();
    };
    // The program changes the keyboard took since from.
    const auto programChanges = [&](qsizetype from) {
        QList<int> numbers;
        for (const QByteArray& m : emulator.received.mid(from))
            if (m.size() == 10 && m.startsWith(QByteArray::fromHex("f07d0a020020")))
                numbers << quint8(m[7]) * 128 + quint8(m[8]);
        return numbers;
    };
    const int& plays = emulator.keyboard().currentProgram[Channel];

    EXPECT_EQ(type("Road Pad", false), "Road Pad");
    EXPECT_EQ(plays, 1030);
    // Begun: the box completes "Road B" to the other program, not taken.
    EXPECT_EQ(type("Road B", true), "");
    ASSERT_EQ(combo.currentText(), "Road Bass");
    qsizetype from = emulator.received.size();
    EXPECT_EQ(answers({{Qt::Key_Tab}, {Qt::Key_Return}, {Qt::Key_Return}}),
              "Road Pad | Road Pad | Road Pad");
    EXPECT_EQ(combo.currentText(), "Road Pad");
    EXPECT_EQ(programChanges(from), (QList<int>{1030, 1030})) << "Return plays what plays again";
    // The steps start from what plays; the last row is where Down stays.
    EXPECT_EQ(answers({{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}}),
              "Road Bass | Road Bass | Road Pad");
    EXPECT_EQ(plays, 1030);
    EXPECT_EQ(type("Road B", true), "");
    EXPECT_EQ(answers({{Qt::Key_Down}}), "Road Bass") << "the step starts from 1030";
    EXPECT_EQ(plays, 1031);
    EXPECT_EQ(type("Road Pad", true), "Road Pad");
    EXPECT_EQ(answers({{Qt::Key_Down}}), "Road Bass") << "the step starts from the name typed";
    EXPECT_EQ(plays, 1031);
    // Text that names nothing.
    EXPECT_EQ(type("Road Z", true), "");
    from = emulator.received.size();
    EXPECT_EQ(answers({{Qt::Key_Return}}), "Road Bass");
    EXPECT_EQ(combo.currentText(), "Road Bass");
    EXPECT_EQ(programChanges(from), QList<int>{}) << "nothing was chosen";
    EXPECT_EQ(type("Road P", true), "");
    EXPECT_EQ(answers({{Qt::Key_Tab, Qt::ShiftModifier}}), "By Program Name Search");
    EXPECT_EQ(combo.currentText(), "Road Bass");
    EXPECT_EQ(plays, 1031);
}

} // namespace
