// The speaking front end's navigation tree on the emulated keyboard, by keys
// alone: every top node leads to each kind of page it offers, each page's
// first caption shown and spoken, and nothing reaches the keyboard while the
// user only moves; a value picked in the value list on a layer, zone,
// controller, master and organ page reaches the keyboard as that parameter
// with the chosen raw value.
#include "e2e/ui/SpokenPaths.h"

#include "emulator/KeyboardState.h"
#include "emulator/ReplyGate.h"
#include "emulator/SlowKeyboard.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "device/AnswerWatch.h"
#include "device/FIFOClass.h"
#include "device/Sent_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "master/New_MasterModule.h"
#include "program/New_ProgramModule.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ZoneSummaryWatch.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/QIVValueCombo.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

using namespace e2e;

class SpokenTreeRoad : public SpokenPaths {
protected:
    // The parameters whose last value the keyboard took changed since
    // before, with their new values.
    QMap<rt9emu::KeyboardState::ParameterAddress, int>
    changedParameters(const QMap<rt9emu::KeyboardState::ParameterAddress, int>& before)
    {
        QMap<rt9emu::KeyboardState::ParameterAddress, int> changed;
        const auto& now = emulator.keyboard().parameters;
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (!before.contains(it.key()) || before.value(it.key()) != it.value())
                changed.insert(it.key(), it.value());
        }
        return changed;
    }
    // Walks to the page, Down to caption, Tab into the value list and Down
    // once: the next value chosen. Gives the armed control's raw value and
    // the parameters the keyboard took for it.
    std::pair<int, QMap<rt9emu::KeyboardState::ParameterAddress, int>>
    chooseNextValue(Qt::Key mode, const QStringList& items, const QString& caption,
                    const std::function<bool()>& ready = {})
    {
        qsizetype from = 0;
        walkPath(mode, items, from);
        // What the editor asked for on the way is in before the value is
        // chosen, as a user reaches for the key.
        if (ready)
            EXPECT_TRUE(waitFor(ready)) << "the editor never held what the page shows";
        chooseThenTab(caption);
        EXPECT_EQ(QApplication::focusWidget(), window->QIVValL) << caption.toStdString();
        QvSVirPRGCont* armed = New_ProgramModule::QVSACT;
        EXPECT_NE(armed, nullptr) << caption.toStdString();
        if (!armed)
            return {};
        const int before = armed->mValue;
        const auto held = emulator.keyboard().parameters;
        EXPECT_EQ(parameterMessagesSince(from), 0) << "moving sent a parameter";
        walk({Qt::Key_Down});
        EXPECT_TRUE(waitFor([&] { return !changedParameters(held).isEmpty(); })) << caption.toStdString();
        settle();
        EXPECT_NE(armed->mValue, before) << caption.toStdString();
        return {armed->mValue, changedParameters(held)};
    }
};

TEST_F(SpokenTreeRoad, EveryTopNodeLeadsToItsPagesAndMovingSendsNothing)
{
    const struct {
        Qt::Key mode;
        QStringList items;
        const char* title;
    } paths[] = {
        {Qt::Key_F5, {"Edit Program", "Program Common"}, "Program Common Parameter"},
        {Qt::Key_F5, {"Edit Program", "Program FX"}, "Program FX Parameter"},
        {Qt::Key_F5, {"Edit Program", "Program Controls"}, "Program Controls Parameter"},
        {Qt::Key_F5, {"Edit Program", "Layer 1 *", "Edit Layer", "OUTPUT"}, "OUTPUT parameter\r"},
        {Qt::Key_F5, {"Edit Program", "Layer 1 *", "Edit Layer", "PITCH"}, "PITCH parameter"},
        {Qt::Key_F5, {"Edit Program", "Layer 2 *", "Edit Layer", "LAYER FX"}, "LAYER FX parameter\r"},
        {Qt::Key_F6, {"Edit Setup", "Setup Common", "Common Set"}, "Common Set Parameter"},
        {Qt::Key_F6, {"Edit Setup", "Setup Common", "Setup Tempo"}, "Setup Tempo Parameter"},
        {Qt::Key_F6, {"Edit Setup", "Setup Common", "Ribbon Configuration"}, "Ribbon Configuration Parameter"},
        {Qt::Key_F6, {"Edit Setup", "Setup FX", "Setup AUX 1 Override"}, "Setup AUX 1 Override Parameter"},
        {Qt::Key_F6,
         {"Edit Setup", "Setup EQ and Compressor", "Setup EQ", "Setup EQ Bass"},
         "Setup EQ Bass Parameter\r"},
        {Qt::Key_F6,
         {"Edit Setup", "Setup EQ and Compressor", "Setup Compressor", "Setup Low Band"},
         "Setup Low Band parameter"},
        {Qt::Key_F6,
         {"Edit Setup", "Setup EQ and Compressor", "Setup EQ and Compressor Mode"},
         "EQ and Compressor Mode parameter"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Channel / Program"}, "Channel / Program parameter"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Arp Zone"}, "Arp Zone"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Zone Controls", "Pedals"}, "Pedals parameter"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Zone Sliders", "Slider C"}, "Slider C parameter\r"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Zone Switches", "Foot Switch 3"}, "Foot Switch 3 parameter"},
        {Qt::Key_F6,
         {"Edit Setup", "Zone 2*", "Edit Zone", "Program Switches", "Program Switch 8"},
         "Program Switch 8 parameter"},
        {Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Zone Riff"}, "Zone Riff Parameter"},
        {Qt::Key_F7, {}, "Edit Master Table Parameter"},
        {Qt::Key_F8, {"MIDI Receive"}, "Edit MIDI Receive Parameter"},
        {Qt::Key_F8, {"MIDI Transmit"}, "Edit MIDI Transmit Parameter"},
        {Qt::Key_F3, {"Master AUX 2 Send Levels"}, "Master AUX 2 Send Level Parameter"},
        {Qt::Key_F4, {"Master EQ", "Master EQ Treble"}, "Master EQ Treble Parameter"},
        {Qt::Key_F4, {"Master Compressor", "Master High Band"}, "Master High Band parameter"},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(QString(p.title).trimmed().toStdString());
        qsizetype from = 0;
        const QStringList said = walkPath(p.mode, p.items, from);
        // The page is on show with its first caption chosen, and both were
        // spoken: the caption with its value last.
        EXPECT_EQ(QApplication::focusWidget(), window->ParList);
        EXPECT_EQ(QIVS_Module::QIVC->xCOMMAND, QString(p.title));
        ASSERT_GT(window->ParList->count(), 0);
        const QString caption = window->ParList->item(0)->text();
        EXPECT_EQ(window->ParList->SelectedText(), caption);
        EXPECT_TRUE(!said.isEmpty() && said.last().startsWith(caption.trimmed())) << said.join(" | ").toStdString();
        // The next caption is said with the value the keyboard holds, when
        // its page names a parameter there.
        if (window->ParList->count() > 1) {
            const QStringList next = walk({Qt::Key_Down});
            const QString second = window->ParList->SelectedText().trimmed();
            ASSERT_FALSE(next.isEmpty());
            const QString value = Speech_Module::Filter_Talk(window->QIVValL->SelectedText()).trimmed();
            // The master table page's second row, the transpose, is held
            // by the master with no range: said with the keyboard's number.
            if (p.mode == Qt::Key_F7)
                EXPECT_EQ(next.last(), QStringLiteral("Transpose 0"));
            else if (window->QIVValL->isHidden())
                EXPECT_EQ(next.last(), second);
            else if (!value.isEmpty())
                EXPECT_EQ(next.last(), second + ' ' + value);
            else // a value no row offers, said as it is held (worded in SpokenKeysByPage)
                EXPECT_TRUE(next.last().startsWith(second + ' ')) << next.last().toStdString();
        }
        EXPECT_EQ(parameterMessagesSince(from), 0) << "moving sent a parameter";
    }
}

TEST_F(SpokenTreeRoad, AValueChosenOnAPageReachesTheKeyboardAsThatParameter)
{
    using Address = rt9emu::KeyboardState::ParameterAddress;
    // A layer value: the layer record of the edit buffer holds it.
    auto [level, sent] = chooseNextValue(Qt::Key_F5, {"Edit Program", "Layer 1 *", "Edit Layer", "AMP"}, "Level");
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{Channel, 2, 0, 11, 0, 1}, level}}));
    EXPECT_EQ(quint8(keyboardLayer(Channel, 0)[208]), quint8(level));

    // A zone value and a zone controller value, once the editor holds the
    // zone: the edit multi holds them as the editor does.
    const auto zoneHeld = [this] { return SpokenPaths::zoneHeld(1); };
    std::tie(level, sent) = chooseNextValue(Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Channel / Program"},
                                            "Transpose", zoneHeld);
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{0, 5, 1, 0, 0, 18}, level}}));
    std::tie(level, sent) =
        chooseNextValue(Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Zone Sliders", "Slider C"},
                                            "Slider C Exit", zoneHeld);
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{0, 5, 1, 2, 6, 6}, level}}));
    EXPECT_EQ(emulator.keyboard().multi(0).zone(1), Program_Banks_Module::EditedMulti()->EXPORT_ZONE(1));

    // A zone's arpeggiator value: page 5, the zone, segment 5, the latch's
    // parameter 3.
    std::tie(level, sent) =
        chooseNextValue(Qt::Key_F6, {"Edit Setup", "Zone 2*", "Edit Zone", "Arp Zone"}, "Latch", zoneHeld);
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{0, 5, 1, 5, 0, 3}, level}}));

    // A master table value.
    std::tie(level, sent) = chooseNextValue(Qt::Key_F7, {}, "Tune");
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{0, 14, 0, 0, 0, 1}, level}}));
}

// The pressure map among the master's common settings and the MIDI
// destination among its MIDI settings: the next value chosen by keys reaches
// the keyboard at its place on the global page, the keyboard keeps it in its
// MIDI block, and the page opened again says the value the keyboard now
// sends back, in the master's words.
TEST_F(SpokenTreeRoad, APressureMapOrDestinationChosenIsKeptByTheKeyboardAndSaidOnTheWayBack)
{
    using Address = rt9emu::KeyboardState::ParameterAddress;
    QByteArray& midiBlock = emulator.keyboard().block({4, 0, 0, 0, 0}).data;
    ASSERT_GT(midiBlock.size(), 47);
    midiBlock[14] = 2;  // "Easy"
    midiBlock[47] = 4;  // "USB"
    const struct {
        Qt::Key mode;
        QStringList path;
        const char* caption;
        Address address;
        int at;
        const char* saidBack;
    } settings[] = {
        {Qt::Key_F7, {}, "Pressure Map", {0, 14, 0, 0, 0, 4}, 14, "Pressure Map Easier"},
        {Qt::Key_F8, {"MIDI Transmit"}, "Destination", {0, 14, 0, 1, 0, 1}, 47, "Destination USB +LOCAL"},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.caption);
        const auto [value, sent] = chooseNextValue(s.mode, s.path, s.caption);
        EXPECT_EQ(sent, (QMap<Address, int>{{s.address, value}}));
        EXPECT_EQ(int(midiBlock[s.at]), value);
        qsizetype from = 0;
        walkPath(s.mode, s.path, from);
        const QStringList said = chooseByDown(s.caption);
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last(), QString(s.saidBack));
    }
}

// The transpose, the drum remap and the program change mode, which the
// master holds but the master table gives no range: each is said with the
// number the keyboard sends, and with the value the keyboard sends once
// changed there when the page opens again; Tab finds no value to change,
// stays on the row and says it again, and nothing reaches the keyboard.
TEST_F(SpokenTreeRoad, AHeldMasterSettingIsSaidWithTheKeyboardsValueAndKeysChangeNothing)
{
    QByteArray& midiBlock = emulator.keyboard().block({4, 0, 0, 0, 0}).data;
    ASSERT_GT(midiBlock.size(), 57);
    midiBlock[7] = char(0xFF);
    midiBlock[8] = char(0xFD);
    midiBlock[24] = 2;
    midiBlock[57] = 1;
    const struct {
        Qt::Key mode;
        QStringList path;
        const char* caption;
        const char* said;
        int at;
        char later;
        const char* saidLater;
    } settings[] = {
        {Qt::Key_F7, {}, "Transpose", "Transpose -3", 8, char(0xF4), "Transpose -12"},
        {Qt::Key_F7, {}, "Drum Remap", "Drum Remap 2", 24, 1, "Drum Remap 1"},
        {Qt::Key_F8, {"MIDI Receive"}, "Program Change Mode", "Program Change Mode 1", 57, 0, "Program Change Mode 0"},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.caption);
        qsizetype from = 0;
        walkPath(s.mode, s.path, from);
        QStringList said = chooseByDown(s.caption);
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last(), QString(s.said));
        EXPECT_TRUE(window->QIVValL->isHidden());
        EXPECT_TRUE(window->QIVValC->isHidden());
        EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
        const QByteArray before = midiBlock;
        EXPECT_EQ(walk({Qt::Key_Tab}), QStringList{s.said});
        EXPECT_EQ(QApplication::focusWidget(), window->ParList);
        EXPECT_EQ(parameterMessagesSince(from), 0) << "a held setting sent a parameter";
        EXPECT_EQ(midiBlock, before);

        midiBlock[s.at] = s.later;
        walkPath(s.mode, s.path, from);
        said = chooseByDown(s.caption);
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said.last(), QString(s.saidLater));
    }
}

// The parameter display draws the parameter with the value just chosen:
// the control it shows reads the chosen value's text, and the picture shown
// is the control's picture as it now is.
TEST_F(SpokenTreeRoad, TheParameterDisplayDrawsTheValueChosen)
{
    const auto zoneHeld = [this] { return SpokenPaths::zoneHeld(0); };
    const struct {
        Qt::Key mode;
        QStringList path;
        const char* caption;
    } pages[] = {
        {Qt::Key_F5, {"Edit Program", "Program FX"}, "Insert FX Assign"},
        {Qt::Key_F6, {"Edit Setup", "Setup Common", "Common Set"}, "Arp Global"},
        {Qt::Key_F6, {"Edit Setup", "Zone 1*", "Edit Zone", "Arp Zone"}, "Order"},
        {Qt::Key_F6, {"Edit Setup", "Zone 1*", "Edit Zone", "Channel / Program"}, "Transpose"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.caption);
        const bool zonePage = p.path.contains(QStringLiteral("Edit Zone"));
        chooseNextValue(p.mode, p.path, p.caption, zonePage ? std::function<bool()>(zoneHeld) : nullptr);
        QvSVirPRGCont* armed = New_ProgramModule::QVSACT;
        ASSERT_NE(armed, nullptr);
        ASSERT_FALSE(window->QIVValL->SelectedText().isEmpty());
        EXPECT_EQ(armed->ValueLabel, window->QIVValL->SelectedText());
        EXPECT_TRUE(window->Display == ParameterControlDrawing::instance().ImageQ(*armed))
            << "the display shows the picture from before the choice";
        EXPECT_FALSE(window->ParDSPL->isHidden());
    }
}

// A mode key, wherever the focus is, starts its branch afresh: the first row
// of column 1 (of the master table page for F7) is chosen and is what is
// heard, both value choosers are hidden and empty unless the new page shows
// a parameter, and the next keys, Tab then Down, change no parameter but
// one the new page shows.
TEST_F(SpokenTreeRoad, AModeKeyFromAnyListStartsOnItsFirstRowAndEditsOnlyWhatItsPageShows)
{
    using Address = rt9emu::KeyboardState::ParameterAddress;
    const auto zoneHeld = [this] { return SpokenPaths::zoneHeld(0); };
    const QStringList zonePage{"Edit Setup", "Zone 1*", "Edit Zone", "Channel / Program"};
    const struct {
        const char* where;
        Qt::Key mode;
        QStringList items;
    } places[] = {
        {"column 1", Qt::Key_F3, {}},
        {"the Edit Zone column", Qt::Key_F6, {"Edit Setup", "Zone 1*"}},
        {"the parameter list", Qt::Key_F6, zonePage},
        {"the value list", Qt::Key_F6, zonePage + QStringList{"Program Assign"}},
        {"the search combo", Qt::Key_F5, {"Select Program", "By Program Name Search"}},
    };
    const struct {
        Qt::Key key;
        const char* first;
        const char* path;
    } keys[] = {
        {Qt::Key_F3, "Master Allocate FX Per Channel", " :  Effect Config :  Master Allocate FX Per Channel"},
        {Qt::Key_F4, "Master EQ", " :  EQ + Compressor :  Master EQ"},
        {Qt::Key_F5, "Select Channel", " :  Program Mode :  Select Channel"},
        {Qt::Key_F6, "Select Setup", " :  Setup Mode :  Select Setup"},
        // The master table lands on its first parameter, said with its
        // value: each place before has raised the tune by one cent.
        {Qt::Key_F7, "Tune %1 ct", " :  Master Config"},
        {Qt::Key_F8, "MIDI Receive", " :  Midi Config :  MIDI Receive"},
    };
    const Address tune{0, 14, 0, 0, 0, 1};
    const Address modeSwitch{0, 12, 0, 0, 0, 11};
    int tuneRaised = 0;
    for (const auto& place : places) {
        for (const auto& k : keys) {
            SCOPED_TRACE(testing::Message() << k.first << " from " << place.where);
            qsizetype from = 0;
            walkPath(place.mode, place.items, from);
            if (place.mode == Qt::Key_F6 && place.items.size() > 2)
                ASSERT_TRUE(waitFor(zoneHeld));
            const QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (QString(place.where) == "the value list")
                ASSERT_EQ(focused, window->QIVValL);
            else if (QString(place.where) == "the search combo")
                ASSERT_TRUE(focused == window->SearC || window->SearC->isAncestorOf(focused));

            // The first row is handed to speech also when it was the last
            // text said.
            Speech_Module::Texttospeech.clear();
            const auto held = emulator.keyboard().parameters;
            press(k.key);
            settle();
            // Program and multi mode also say the program the keyboard
            // plays; the first row comes first.
            EXPECT_EQ(heard().value(0), QString(k.first).arg(tuneRaised));
            EXPECT_EQ(window->StatV->text(), QString(k.path));
            const bool masterTable = k.key == Qt::Key_F7;
            QIVSListClass* first = masterTable ? window->ParList : window->XList[1];
            EXPECT_EQ(QApplication::focusWidget(), first);
            EXPECT_EQ(first->SelectedRow(), 0);
            if (masterTable) {
                EXPECT_EQ(New_ProgramModule::QVSACT, &New_MasterModule::MSTPAR[4]);
                EXPECT_FALSE(window->QIVValL->isHidden());
            } else {
                EXPECT_TRUE(window->QIVValL->isHidden());
                EXPECT_EQ(window->QIVValL->count(), 0);
            }
            EXPECT_TRUE(window->QIVValC->isHidden());
            EXPECT_EQ(window->QIVValC->count(), 0);
            const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
            if (!gallery.isEmpty() && QString(place.where) == "the Edit Zone column")
                EXPECT_TRUE(window->grab().save(
                    gallery + QStringLiteral("/speaking-front-end-mode-key-%1.png").arg(int(k.key) - int(Qt::Key_F1) + 1)));

            walk({Qt::Key_Tab, Qt::Key_Down});
            if (masterTable) {
                EXPECT_TRUE(waitFor([&] { return changedParameters(held).contains(tune); }));
                ++tuneRaised;
            }
            settle();
            // Program and multi mode switch the keyboard's mode; the master
            // table's Down changes the tune; nothing else changes.
            const bool switchesMode = k.key == Qt::Key_F5 || k.key == Qt::Key_F6;
            for (const Address& changed : changedParameters(held).keys())
                EXPECT_TRUE((masterTable && changed == tune) || (switchesMode && changed == modeSwitch))
                    << QStringList(QList<QString>{QString::number(changed[0]), QString::number(changed[1]),
                                                  QString::number(changed[4]), QString::number(changed[5])})
                           .join(' ')
                           .toStdString();
        }
    }
}

TEST_F(SpokenTreeRoad, AnOrganValueReachesTheKeyboardAtOnceOrAtTheTimedSendsTick)
{
    using Address = rt9emu::KeyboardState::ParameterAddress;
    // The channel's program in organ mode: its column offers the organ pages.
    keyboardCommon(Channel)[132] = char(120);
    ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, 2));
    ASSERT_TRUE(Declaration_Module::DW6_MODE[Channel]);
    // A drawbar goes out at once, as the channel's virtual parameter entry
    // the drawbar plays through; an EQ setting as an organ parameter, with
    // the organ's timed send; the organ's transpose 40 higher.
    auto [value, sent] = chooseNextValue(Qt::Key_F5, {"Edit Program", "Drawbars"}, "16");
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{Channel, 1, 0, 9, 1, 1}, value}}));
    std::tie(value, sent) = chooseNextValue(Qt::Key_F5, {"Edit Program", "DW6 EQ"}, "Para Mid 1 Width");
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{Channel, 3, 0, 0, 0, 30}, value}}));
    std::tie(value, sent) = chooseNextValue(Qt::Key_F5, {"Edit Program", "Tone Wheel"}, "Upper XPose");
    EXPECT_EQ(sent, (QMap<Address, int>{{Address{Channel, 2, 0, 10, 0, 1}, value + 40}}));
}

// The answers the tree asks for, each dropped once by the keyboard: the
// user is told once, the column keeps what it shows, and the next choice
// works.
TEST_F(SpokenTreeRoad, ALostSummaryOrMidiBlockIsToldOnceAndTheTreeGoesOn)
{
    // A watch an earlier test of this program left on a request of its own
    // runs out first: only what this test's keys ask for is counted.
    QTest::qWait(FIFOClass::AnswerTimeoutMs);
    FIFOClass::AnswerTimeoutMs = 300;
    const struct {
        Qt::Key mode;
        const char* asking; // the item that asks, none for the mode key
        const QString& told;
        QStringList next;
        const char* title;
    } cases[] = {
        {Qt::Key_F8, nullptr, QivClass::MasterMidiLost, {"MIDI Transmit"}, "Edit MIDI Transmit Parameter"},
        {Qt::Key_F5, "Edit Program", QIVS_Module::LayerSummaryLost, {"Edit Program", "Program Common"}, "Program Common Parameter"},
        {Qt::Key_F6, "Edit Setup", QIVS_Module::ZoneSummaryLost, {"Edit Setup", "Setup Common", "Setup Tempo"},
         "Setup Tempo Parameter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        dialogs.messages.clear();
        QApplication::setActiveWindow(window);
        // The mode key itself asks, or the item the arrows reach does; the
        // answers come after the editor has stopped waiting (it asks for a
        // layer summary twice, so one dropped reply would not be missed).
        const int late = 4 * FIFOClass::AnswerTimeoutMs;
        emulator.faults.replyDelayMs = c.asking ? 0 : late;
        QTest::keyClick(window, c.mode);
        settle();
        heard();
        emulator.faults.replyDelayMs = late;
        chooseByDown(c.asking);
        ASSERT_NO_FATAL_FAILURE(expectToldOnce(c.told));
        emulator.faults.replyDelayMs = 0;
        QTest::qWait(late);
        settle();
        qsizetype from = 0;
        walkPath(c.mode, c.next, from);
        EXPECT_EQ(QIVS_Module::QIVC->xCOMMAND, QString(c.title));
        EXPECT_EQ(dialogs.messages.size(), 1);
    }
}

// The answers the tree asks for, from a keyboard slow to answer in three
// ways. Busy: it is still acknowledging the two layers sent just before the
// key, and answers one message after the other, each half the time limit
// after the one before, so its answer comes periods late; nothing is told, and the answer
// reaches the tree. Silent: told once, spoken and shown. Sending on and on
// (an edit on its front panel, four in every period) but never the answer:
// told once all the same, once the extra periods a busy keyboard is given
// have passed.
TEST_F(SpokenTreeRoad, AnAnswerIsWaitedForWhileTheKeyboardAnswersInTurnAndOnlyASilenceIsTold)
{
    using rt9emu::slow::Keyboard;
    constexpr int QuietLimitMs = 100;
    const QByteArray panelEdit = rt9emu::slow::frontPanelEdit();
    QTimer frontPanel;
    frontPanel.setInterval(QuietLimitMs / 4);
    QObject::connect(&frontPanel, &QTimer::timeout, [&] { midi.deliverFromInstrument(panelEdit); });
    const struct {
        Qt::Key mode;
        const char* asking;  // the item that asks, none for the mode key
        const int& answers;  // what the tree has been given of the kind asked for
        const char* name;
    } cases[] = {
        {Qt::Key_F8, nullptr, FIFOClass::MasterMidiBlocks, "master MIDI settings"},
        {Qt::Key_F5, "Edit Program", QivClass::LayerSummaryCount, "layer summary of this program"},
        {Qt::Key_F6, "Edit Setup", QivClass::ZoneSummaries, "zone summary"},
    };
    for (const auto& c : cases) {
        for (const Keyboard keyboard : rt9emu::slow::Keyboards) {
            SCOPED_TRACE(std::string(c.name) + ", " + rt9emu::slow::named(keyboard));
            // Back at the top, with no watch left from before.
            QApplication::setActiveWindow(window);
            FIFOClass::AnswerTimeoutMs = QuietLimitMs;
            QTest::keyClick(window, c.mode);
            settle();
            AnswerWatch::DropAll();
            dialogs.messages.clear();
            heard();
            rt9emu::ReplyGate gate(emulator);
            const bool busy = keyboard == Keyboard::Busy;
            FIFOClass::AnswerTimeoutMs = busy ? rt9emu::slow::BusyLimitMs : QuietLimitMs;
            gate.holding = !busy;
            if (busy) {
                emulator.faults.replyDelayMs = rt9emu::slow::LateMs;
                emulator.faults.inTurn = true;
                // Layers 1 and 2 sent, each acknowledged in its turn.
                Sent_Module::Send_Edit_Layer(Channel, 0, QByteArray(), 1);
                Sent_Module::Send_Edit_Layer(Channel, 1, QByteArray(), 1);
            }
            const int before = c.answers;
            const qsizetype sent = emulator.received.size();
            QElapsedTimer asked;
            asked.start();
            if (keyboard == Keyboard::SendsOnAndOn)
                frontPanel.start();
            if (c.asking) {
                chooseByDown(c.asking);
            } else {
                QTest::keyClick(window, c.mode);
                settle();
                heard();  // the key's own words
            }
            if (busy) {
                EXPECT_TRUE(waitFor([&] { return c.answers > before; }, 30000)) << "the answer reached the tree";
                // The keyboard done with all it was asked, and the watches
                // with their periods.
                ASSERT_TRUE(rt9emu::slow::doneAnswering(emulator, 2 * rt9emu::slow::BusyLimitMs));
                EXPECT_EQ(dialogs.messages, QStringList{});
            } else {
                ASSERT_NO_FATAL_FAILURE(expectToldOnce(QStringLiteral("The keyboard did not answer the request for the ")
                                                       + QLatin1String(c.name)
                                                       + "; the editor shows its own copy until the keyboard answers."));
                EXPECT_EQ(c.answers, before);
                if (keyboard == Keyboard::SendsOnAndOn)
                    EXPECT_GE(asked.elapsed(), (1 + AnswerWatch::MostExtraWaits) * QuietLimitMs * 19 / 20)
                        << "told only once the extra periods had passed";
            }
            EXPECT_GT(emulator.received.size(), sent) << "the request went out";
            frontPanel.stop();
            emulator.faults = {};
            gate.holding = false;
            gate.release();
            settle();
        }
    }
}

} // namespace
