/*
 * Checks the two menu bars the application can build, the RT9 one and the Tarvo one, without
 * starting the editor. Items are found by their internal names, so a caption can change or repeat
 * without breaking a lookup. The tests pin the order of the names, a sample of captions and
 * shortcuts, the two MIDI submenus, and how the bars differ. Each builder hands back the same bar
 * on a second call, so tests run in one process share it and must leave it unchanged.
 */
#include "app/ui/MenuBars.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// Separators become "-", so a list compared with this one also pins where the groups divide.
// Ampersands stay in the text and hidden items are not filtered out. The menu must not be null.
QStringList visibleCaptions(QMenu* menu)
{
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

// Gives null both when the name is unknown and when the item carries no menu; visibleCaptions
// would dereference that null.
QMenu* submenu(QMenuBar* bar, const char* name)
{
    QAction* item = FindMenuItem(bar, QLatin1String(name));
    return item ? item->menu() : nullptr;
}

TEST(MenuBars, TheRT9BarHasEveryMenuAndItemInOrder)
{
    QMenuBar* bar = MenuBarAppRT9();
    // The list is flat: a menu's name comes right before its items, and a submenu is unfolded in
    // place, as MIDIReceive is before MIDITransmit. Separators have names and count too, which
    // makes 94 entries. A new item has to be added here at its place, and the count in the last
    // test raised.
    const QStringList expected = {
        "FileMenu", "FileSaveNQ4as", "FileLoadNQ4", "UntitledSeparator", "FilePreferences", "UntitledSeparator0",
        "FileExit", "EditMenu", "EditCopy", "EditPaste", "Separator1", "EditUndo", "EditRedo",
        "UntitledSeparator2", "EditWrite", "EditRename", "ModeMenu", "ModePROGRAM", "ModePROGRAMEDIT",
        "PROGRAMEDITCommon", "PROGRAMEDITLayer", "UntitledSeparator14", "SETUPEDITMixer", "ModeSETUP",
        "ModeSETUPEDIT", "SETUPEDITZones", "UntitledSeparator12", "ModeMASTER", "MIDIMenu", "MIDIMidiSetup",
        "UntitledSeparator3", "MIDIReceive", "ReceiveProgramBank", "ReceiveSetupBank", "ReceiveDataFXData",
        "MIDIRSeparator1", "ReceiveDataAlgorithms", "MIDIRSeparator2", "ReceiveDataPatternsShift",
        "ReceiveDataPatternsVelocity", "ReceiveDataPatternIntonation", "ReceiveDataArpPresets",
        "MIDIRSeparator3", "ReceiveDataKeyMaps", "ReceiveDataSamples", "ReceiveDataSongs", "MIDITransmit",
        "TransmitDataProgramBanks", "TransmitDataSetups", "TransmitDataFXChains", "MIDITSeparator1",
        "TransmitDataAlgorithms", "MIDITSeparator2", "TransmitDataShiftPatterns",
        "TransmitDataVelocityPatterns", "TransmitDataIntonationTable", "TransmitDataArpPresets",
        "MIDITSeparator3", "TransmitDataKeyMaps", "TransmitDataSamples", "EffectsMenu", "EffectsEffectSettings",
        "OptionsMenu", "OptionsVPiano", "OptionsCC_Sliders", "UntitledSeparator4", "OptionsSpeechEnable",
        "ViewMenu", "ViewFullScreen", "HelpMenu", "HelpAbout", "HelpHelpOnLine", "UntitledSeparator8",
        "HelpVersion", "DebugMenu", "DebugObjectIO", "DebugNRPNMonitor", "DebugNRPNStaturONOFF",
        "DebugWPXIOTest", "DebugSeparator1", "DebugToolsDw6Segmentdump", "DebugToolsProgCommsegmentdump",
        "DebugDebugFX", "DebugDebugExtra", "DebugDebugArp", "DebugToolsMasterSeqdump", "DebugSeparator2",
        "DebugToolsDebugVPt", "DebugToolsVPScan", "DebugSeparator3", "DebugTemplateKit", "DebugDebugWindow",
        "DebugNRPNORama", "ReceiveDataGetFXAlgParam"};
    EXPECT_EQ(MenuItemNames(bar), expected);
}

TEST(MenuBars, CaptionsAndShortcutsAreTheBarsOwn)
{
    QMenuBar* bar = MenuBarAppRT9();
    // An empty shortcut is an expectation as well: the item must have none. Captions are compared
    // to the letter, including the trailing space after the dots and the double space in "Speech
    // ON/OFF".
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    } rows[] = {
        {"FileMenu", "&File", {}},
        {"FileSaveNQ4as", "Save RT9 All Data As... ", {}},
        {"FilePreferences", "Preferences", QKeySequence("Ctrl+,")},
        {"FileExit", "Exit", QKeySequence("Ctrl+Q")},
        {"EditUndo", "Undo", QKeySequence("Ctrl+Z")},
        {"EditRename", "Rename", QKeySequence("Ctrl+N")},
        {"ModePROGRAM", "PROGRAM", QKeySequence("F5")},
        {"PROGRAMEDITCommon", "Common", QKeySequence("Ctrl+F5")},
        {"SETUPEDITMixer", "Channel Mixer", QKeySequence("Ctrl+Meta+F4")},
        {"MIDIMidiSetup", "MIDI Setup", QKeySequence("Ctrl+M")},
        {"EffectsEffectSettings", "Master Effects", QKeySequence("F3")},
        {"OptionsCC_Sliders", "CC Knobs", QKeySequence("Ctrl+[")},
        {"OptionsSpeechEnable", "Speech  ON/OFF", QKeySequence("Ctrl+T")},
        {"ViewFullScreen", "Full Screen (use ESC Key to exit)", {}},
        {"HelpHelpOnLine", "Help On-Line", QKeySequence("F1")},
        {"DebugMenu", "Developer", {}},
        {"DebugToolsVPScan", "Virtual Parameter Scan", {}},
    };
    for (const auto& row : rows) {
        QAction* item = FindMenuItem(bar, QLatin1String(row.name));
        // Stops the test here, since the next lines dereference the item.
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->text(), QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(item->shortcut(), row.shortcut) << row.name;
    }
    // On macOS, Qt uses these roles to move the items into the application menu, so they matter
    // beyond the caption.
    EXPECT_EQ(FindMenuItem(bar, "FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(FindMenuItem(bar, "HelpAbout")->menuRole(), QAction::AboutRole);
    // An action that is not checkable ignores setChecked, so without this the two switches could
    // never show their state.
    for (const char* name : {"OptionsSpeechEnable", "DebugNRPNStaturONOFF"})
        EXPECT_TRUE(FindMenuItem(bar, QLatin1String(name))->isCheckable()) << name;
}

// The same caption stands for a different command in each submenu, so a lookup by caption would be
// ambiguous. Receive has one entry more, "Songs" at its end.
TEST(MenuBars, ReceiveAndTransmitShareCaptionsButNotNames)
{
    QMenuBar* bar = MenuBarAppRT9();
    EXPECT_EQ(visibleCaptions(submenu(bar, "MIDIReceive")),
              QStringList({"Programs", "Multi", "FX Chains", "-", "Algorithms", "-", "Shift Patterns",
                           "Velocity Patterns", "Intonation Table", "Arp Presets", "-", "KeyMaps", "Samples",
                           "Songs"}));
    EXPECT_EQ(visibleCaptions(submenu(bar, "MIDITransmit")),
              QStringList({"Programs", "Multi", "FX Chains", "-", "Algorithms", "-", "Shift Patterns",
                           "Velocity Patterns", "Intonation Table", "Arp Presets", "-", "KeyMaps", "Samples"}));
}

TEST(MenuBars, EachBarIsBuiltOnceAndTheTarvoBarDiffersInThreeCaptions)
{
    QMenuBar* rt9 = MenuBarAppRT9();
    EXPECT_EQ(MenuBarAppRT9(), rt9);
    EXPECT_EQ(MenuItemNames(MenuBarAppRT9()).size(), 94);

    QMenuBar* tarvo = MenuBarAppTRV();
    // If both calls gave one bar, the comparison below would set it against itself and find
    // nothing.
    ASSERT_NE(tarvo, rt9);
    const QStringList names = MenuItemNames(rt9);
    // Equal names in equal order let one list drive the lookups in both bars.
    EXPECT_EQ(MenuItemNames(tarvo), names);
    // Collects name=caption with the Tarvo text, in bar order. OptionsCC_Sliders reads "CC Knobs"
    // on the RT9 bar and "CC Sliders" on the other, so it is added as "OptionsCC_Sliders=CC
    // Sliders".
    QStringList differing;
    for (const QString& name : names) {
        QAction* a = FindMenuItem(rt9, name);
        QAction* b = FindMenuItem(tarvo, name);
        EXPECT_EQ(a->shortcut(), b->shortcut()) << name.toStdString();
        // Start-up puts the version into the RT9 bar's version item.
        if (a->text() != b->text() && name != "HelpVersion")
            differing << name + "=" + b->text();
    }
    EXPECT_EQ(differing, QStringList({"FileSaveNQ4as=Save Tarvo All Data As... ",
                                      "FileLoadNQ4=Load Tarvo Data File", "OptionsCC_Sliders=CC Sliders"}));
}

} // namespace
