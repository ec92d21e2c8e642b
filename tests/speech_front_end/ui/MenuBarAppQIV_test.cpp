// The speaking front end's menu bar as a user meets it: its menus and items
// in order with their shortcuts, the window's handlers before the
// application's, names compared without regard to letter case, and the
// items no one handles doing nothing.
#include "support/RangeDialogShown.h"
#include "support/ShellFixture.h"

#include "app/ui/MenuBars.h"
#include "midi/ui/MIDI_IO.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"

#include <QAction>
#include <QMenu>

namespace {

class FrontEndBar : public ShellFixture {
protected:
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    QObject owner;
    ~FrontEndBar() override { bar.Bind(nullptr, {}); }

    QStringList captionsOf(const char* menu)
    {
        QStringList out;
        for (QAction* a : bar.Item(QLatin1String(menu))->menu()->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text() + QLatin1Char('|') + a->shortcut().toString());
        return out;
    }
};

TEST_F(FrontEndBar, HoldsItsSevenMenusAndTheirItemsInOrder)
{
    EXPECT_EQ(&bar, &MenuBarAppQIV::shared());
    QStringList tops;
    for (QAction* a : bar.actions())
        tops << a->objectName();
    EXPECT_EQ(tops, (QStringList{"FileMenu", "ModeMenu", "EditMenu", "MIDIMenu", "MenusMenu", "OptionsMenu", "HelpMenu"}));
    EXPECT_EQ(captionsOf("ModeMenu"), (QStringList{"PROGRAM|F5", "SETUP|F6", "MIDI Config|F8", "MASTER Config|F7",
                                                  "EFFECTS Config|F3", "EQ + Compressor|F4"}));
    EXPECT_EQ(captionsOf("FileMenu"), (QStringList{"Save All Data As... |", "Load Data File|", "-", "Preferences|Ctrl+,",
                                                  "Exit|Ctrl+Q"}));
    EXPECT_EQ(captionsOf("EditMenu"), QStringList{"Effect Chain|Ctrl+F3"});
    EXPECT_EQ(captionsOf("OptionsMenu"),
              (QStringList{"-", "Speech  ON/OFF|Ctrl+T", "To change parameter values use List Box|Ctrl+L",
                           "To change parameter values use Autocomplete combo|Ctrl+C"}));
    EXPECT_EQ(captionsOf("HelpMenu"), (QStringList{"About|", "Help On-Line|", "-", "Version|"}));
    EXPECT_EQ(captionsOf("MIDIReceive"),
              (QStringList{"Programs|", "Setups|", "FX Chains|", "Songs|", "-", "Algorithms|", "-", "Shift Patterns|",
                           "Arp Presets|", "Velocity Patterns|", "Intonation Table|", "-", "KeyMaps|", "Samples|"}));
    EXPECT_EQ(captionsOf("MIDITransmit"),
              (QStringList{"Programs|", "Setups|", "FX Chains|", "Songs|", "-", "Algorithms|", "-", "Shift Patterns|",
                           "Velocity Patterns|", "Intonation Table|", "-", "KeyMaps|", "Samples|"}))
        << "no arpeggiator presets to transmit";
    EXPECT_EQ(captionsOf("MenusMenu").size(), 9);
    EXPECT_EQ(bar.Item("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar.Item("HelpAbout")->menuRole(), QAction::AboutRole);
    EXPECT_FALSE(bar.Item("OptionsSpeechEnable")->isCheckable()) << "speech shows no check mark in this bar";
    EXPECT_TRUE(bar.Item("OptionsPrefVB", 0)->isCheckable());
    EXPECT_EQ(bar.Item("OptionsPrefVB", 1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
}

TEST_F(FrontEndBar, TheWindowsHandlersRunFirstThenTheApplicationsAndTheRestDoNothing)
{
    QStringList ran;
    bar.Bind(&owner, {{"modeprogram", [&] { ran << "window mode"; return true; }}},
             {{"OptionsPrefVB", [&](int index) { ran << QStringLiteral("value control %1").arg(index); return true; }}});
    bar.Item("ModePROGRAM")->trigger();
    bar.Item("OptionsPrefVB", 1)->trigger();
    bar.Item("OptionsPrefVB", 0)->trigger();
    EXPECT_EQ(ran, (QStringList{"window mode", "value control 1", "value control 0"}));

    // The application's handler is registered as MIDIMIDISetup.
    ASSERT_EQ(MIDI_IO::existing(), nullptr);
    bar.Item("MIDIMidiSetup")->trigger();
    ASSERT_NE(MIDI_IO::existing(), nullptr);
    EXPECT_TRUE(MIDI_IO::existing()->isVisible());

    // No one handles the effect chain item: it stays enabled and does nothing.
    QAction* effect = bar.Item("EditEffect");
    EXPECT_TRUE(effect->isEnabled());
    effect->trigger();
    EXPECT_EQ(ran.size(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The kinds the application's bar leaves out or hides (sending songs, key
// maps and samples, receiving samples) are on this bar's MIDI menu, and each
// item opens the range dialog of its kind.
TEST_F(FrontEndBar, ItsMidiMenuReachesTheKindsTheMainBarLeavesOut)
{
    const struct {
        const char* item;
        const char* status;
        int first, last;
    } rows[] = {
        {"TransmitDataSongs", "Transmit Songs:", 1, 2560},
        {"TransmitDataKeyMaps", "Transmit Keymap Data:", 1, 5120},
        {"TransmitDataSamples", "Transmit Sample Setting Data:", 1, 5120},
        {"ReceiveDataSamples", "Receive Samples:", 1, 2560},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        QAction* item = bar.Item(QLatin1String(row.item));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        const RangeDialogShown shown = rangeDialogShownBy(dialogs, [item] { item->trigger(); });
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.first, row.first);
        EXPECT_EQ(shown.last, row.last);
    }
}

} // namespace
