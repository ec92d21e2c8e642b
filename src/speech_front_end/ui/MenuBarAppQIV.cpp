#include "speech_front_end/ui/MenuBarAppQIV.h"

#include "app/ui/App.h"
#include "app/ui/MenuBars.h"

#include <QAction>
#include <QMenu>

namespace {

const MenuBarMenu kQivMenus[] = {
    {"FileMenu", "&File"}, {"ModeMenu", "Mode"},       {"EditMenu", "Edit"}, {"MIDIMenu", "MIDI"},
    {"MenusMenu", "Menus"}, {"OptionsMenu", "Options"}, {"HelpMenu", "Help"},
};

const MenuBarItem kQivItems[] = {
    {"FileSaveNQ4as", "FileMenu", "Save All Data As... ", nullptr},
    {"FileLoadNQ4", "FileMenu", "Load Data File", nullptr},
    {"UntitledSeparator", "FileMenu", "-", nullptr},
    {"FilePreferences", "FileMenu", "Preferences", "Cmd+,"},
    {"FileExit", "FileMenu", "Exit", "Cmd+Q"},

    {"ModePROGRAM", "ModeMenu", "PROGRAM", "F5"},
    {"ModeSETUP", "ModeMenu", "SETUP", "F6"},
    {"ModeMIDISETTINGS", "ModeMenu", "MIDI Config", "F8"},
    {"ModeMASTER", "ModeMenu", "MASTER Config", "F7"},
    {"ModeEffectSettings", "ModeMenu", "EFFECTS Config", "F3"},
    {"ModeEQCompressor", "ModeMenu", "EQ + Compressor", "F4"},

    {"EditEffect", "EditMenu", "Effect Chain", "Cmd+F3"},

    {"MIDIMidiSetup", "MIDIMenu", "MIDI Setup", "Cmd+M"},
    {"UntitledSeparator3", "MIDIMenu", "-", nullptr},
    {"MIDIReceive", "MIDIMenu", "Receive Data", nullptr, true},
    {"ReceiveProgramBank", "MIDIReceive", "Programs", nullptr},
    {"ReceiveSetupBank", "MIDIReceive", "Setups", nullptr},
    {"ReceiveDataFXData", "MIDIReceive", "FX Chains", nullptr},
    {"ReceiveDataSongs", "MIDIReceive", "Songs", nullptr},
    {"UntitledSeparator0", "MIDIReceive", "-", nullptr},
    {"ReceiveDataAlgorithms", "MIDIReceive", "Algorithms", nullptr},
    {"UntitledSeparator2", "MIDIReceive", "-", nullptr},
    {"ReceiveDataPatternsShift", "MIDIReceive", "Shift Patterns", nullptr},
    {"ReceiveDataArpPresets", "MIDIReceive", "Arp Presets", nullptr},
    {"ReceiveDataPatternsVelocity", "MIDIReceive", "Velocity Patterns", nullptr},
    {"ReceiveDataPatternIntonation", "MIDIReceive", "Intonation Table", nullptr},
    {"UntitledSeparator4", "MIDIReceive", "-", nullptr},
    {"ReceiveDataKeyMaps", "MIDIReceive", "KeyMaps", nullptr},
    {"ReceiveDataSamples", "MIDIReceive", "Samples", nullptr},
    {"MIDITransmit", "MIDIMenu", "Transmit Data", nullptr, true},
    {"TransmitDataProgramBanks", "MIDITransmit", "Programs", nullptr},
    {"TransmitDataSetups", "MIDITransmit", "Setups", nullptr},
    {"TransmitDataFXChains", "MIDITransmit", "FX Chains", nullptr},
    {"TransmitDataSongs", "MIDITransmit", "Songs", nullptr},
    {"UntitledSeparator5", "MIDITransmit", "-", nullptr},
    {"TransmitDataAlgorithms", "MIDITransmit", "Algorithms", nullptr},
    {"UntitledSeparator7", "MIDITransmit", "-", nullptr},
    {"TransmitDataShiftPatterns", "MIDITransmit", "Shift Patterns", nullptr},
    {"TransmitDataVelocityPatterns", "MIDITransmit", "Velocity Patterns", nullptr},
    {"TransmitDataIntonationTable", "MIDITransmit", "Intonation Table", nullptr},
    {"UntitledSeparator9", "MIDITransmit", "-", nullptr},
    {"TransmitDataKeyMaps", "MIDITransmit", "KeyMaps", nullptr},
    {"TransmitDataSamples", "MIDITransmit", "Samples", nullptr},

    {"MenusProgramMenu", "MenusMenu", "Program Menu", nullptr},
    {"MenusProgramInfo", "MenusMenu", "Program Info", nullptr},
    {"MenusLayerMenu", "MenusMenu", "Layer Menu", nullptr},
    {"MenusWriteProgram", "MenusMenu", "Write Program", nullptr},
    {"MenusSetupMenu", "MenusMenu", "Setup Menu", nullptr},
    {"MenusWriteSetup", "MenusMenu", "Write Setup", nullptr},
    {"MenusZoneMenu", "MenusMenu", "Zone Menu", nullptr},
    {"MenusWriteMasterMIDI", "MenusMenu", "Write Master MIDI", nullptr},
    {"MenusWriteMasterTable", "MenusMenu", "Write Master Table", nullptr},

    {"UntitledSeparator6", "OptionsMenu", "-", nullptr},
    {"OptionsSpeechEnable", "OptionsMenu", "Speech  ON/OFF", "Cmd+T"},
    {"OptionsPrefVB", "OptionsMenu", "To change parameter values use List Box", "Cmd+L", false, 0},
    {"OptionsPrefVB", "OptionsMenu", "To change parameter values use Autocomplete combo", "Cmd+C", false, 1},

    {"HelpAbout", "HelpMenu", "About", nullptr},
    {"HelpHelpOnLine", "HelpMenu", "Help On-Line", nullptr},
    {"UntitledSeparator8", "HelpMenu", "-", nullptr},
    {"HelpVersion", "HelpMenu", "Version", nullptr},
};

} // namespace

const std::array<const char*, 9> MenuBarAppQIV::MenusItems{
    "MenusProgramMenu", "MenusProgramInfo", "MenusLayerMenu",        "MenusWriteProgram",   "MenusSetupMenu",
    "MenusWriteSetup",  "MenusZoneMenu",    "MenusWriteMasterTable", "MenusWriteMasterMIDI"};

MenuBarAppQIV& MenuBarAppQIV::shared()
{
    static QPointer<MenuBarAppQIV> bar;
    if (!bar) {
        bar = new MenuBarAppQIV;
        Park(*bar);
    }
    return *bar;
}

MenuBarAppQIV::MenuBarAppQIV() : NamedMenuBar(QStringLiteral("MenuBarAppQIV"))
{
    FillItemBar(*this, kQivMenus, kQivItems, [this](const QString& name, int index) { runCommand(name, index); });
    // The two value-control items show which one is chosen.
    for (int index : {0, 1})
        Item(QStringLiteral("OptionsPrefVB"), index)->setCheckable(true);
}

void MenuBarAppQIV::runCommand(const QString& name, int index)
{
    // The window's own handler first; the application's after.
    if (!Run(name, index))
        App::RunHandler(name);
}

QAction* MenuBarAppQIV::Item(const QString& name, int index)
{
    if (index < 0)
        return NamedMenuBar::Item(name);
    for (QAction* action : findChildren<QAction*>(name))
        if (action->data().isValid() && action->data().toInt() == index)
            return action;
    return nullptr;
}
