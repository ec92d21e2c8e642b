/*
 * Builds the editor's menu bars from two constant tables, one of top-level menus and one of items,
 * and finds items in the finished bars by name. build hands both tables to FillItemBar, which
 * creates the menus first, then the items under them, and wires each command to a callback that
 * receives its name. For the two shared bars that callback is App::Dispatch. Object names tie the
 * parts together: SetEditItems, FindMenuItem and MenuItemNames work through them, so renaming a
 * row changes what they find. Hovering is turned into speech by connections made as the menus are
 * created.
 */
#include "app/ui/MenuBars.h"

#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "app/ui/SpokenFocus.h"
#include "main/Win_Manage_Module.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <span>

namespace {

using Item = MenuBarItem;

// The RT9 bar, menu by menu, in order.
const Item kItems[] = {
    {"FileSaveNQ4as", "FileMenu", "Save RT9 All Data As... ", nullptr},
    {"FileLoadNQ4", "FileMenu", "Load RT9 Data File", nullptr},
    {"UntitledSeparator", "FileMenu", "-", nullptr},
    {"FilePreferences", "FileMenu", "Preferences", "Cmd+,"},
    {"UntitledSeparator0", "FileMenu", "-", nullptr},
    {"FileExit", "FileMenu", "Exit", "Cmd+Q"},

    {"EditCopy", "EditMenu", "Copy", "Cmd+C"},
    {"EditPaste", "EditMenu", "Paste", "Cmd+V"},
    {"Separator1", "EditMenu", "-", nullptr},
    {"EditUndo", "EditMenu", "Undo", "Cmd+Z"},
    {"EditRedo", "EditMenu", "Redo", "Cmd+Y"},
    {"UntitledSeparator2", "EditMenu", "-", nullptr},
    {"EditWrite", "EditMenu", "Write", "Cmd+S"},
    {"EditRename", "EditMenu", "Rename", "Cmd+N"},

    {"ModePROGRAM", "ModeMenu", "PROGRAM", "F5"},
    {"ModePROGRAMEDIT", "ModeMenu", "PROGRAM EDIT", nullptr, true},
    {"PROGRAMEDITCommon", "ModePROGRAMEDIT", "Common", "Cmd+F5"},
    {"PROGRAMEDITLayer", "ModePROGRAMEDIT", "Layer", nullptr},
    {"UntitledSeparator14", "ModePROGRAMEDIT", "-", nullptr},
    {"SETUPEDITMixer", "ModePROGRAMEDIT", "Channel Mixer", "Cmd+Control+F4"},
    {"ModeSETUP", "ModeMenu", "MULTI", "F6"},
    {"ModeSETUPEDIT", "ModeMenu", "MULTI EDIT", nullptr, true},
    {"SETUPEDITZones", "ModeSETUPEDIT", "Zones", "Cmd+F6"},
    {"UntitledSeparator12", "ModeMenu", "-", nullptr},
    {"ModeMASTER", "ModeMenu", "GLOBAL SETTINGS", "F7"},

    {"MIDIMidiSetup", "MIDIMenu", "MIDI Setup", "Cmd+M"},
    {"UntitledSeparator3", "MIDIMenu", "-", nullptr},
    {"MIDIReceive", "MIDIMenu", "Receive Data", nullptr, true},
    {"ReceiveProgramBank", "MIDIReceive", "Programs", nullptr},
    {"ReceiveSetupBank", "MIDIReceive", "Multi", nullptr},
    {"ReceiveDataFXData", "MIDIReceive", "FX Chains", nullptr},
    {"MIDIRSeparator1", "MIDIReceive", "-", nullptr},
    {"ReceiveDataAlgorithms", "MIDIReceive", "Algorithms", nullptr},
    {"MIDIRSeparator2", "MIDIReceive", "-", nullptr},
    {"ReceiveDataPatternsShift", "MIDIReceive", "Shift Patterns", nullptr},
    {"ReceiveDataPatternsVelocity", "MIDIReceive", "Velocity Patterns", nullptr},
    {"ReceiveDataPatternIntonation", "MIDIReceive", "Intonation Table", nullptr},
    {"ReceiveDataArpPresets", "MIDIReceive", "Arp Presets", nullptr},
    {"MIDIRSeparator3", "MIDIReceive", "-", nullptr},
    {"ReceiveDataKeyMaps", "MIDIReceive", "KeyMaps", nullptr},
    {"ReceiveDataSamples", "MIDIReceive", "Samples", nullptr},
    {"ReceiveDataSongs", "MIDIReceive", "Songs", nullptr},
    {"MIDITransmit", "MIDIMenu", "Transmit Data", nullptr, true},
    {"TransmitDataProgramBanks", "MIDITransmit", "Programs", nullptr},
    {"TransmitDataSetups", "MIDITransmit", "Multi", nullptr},
    {"TransmitDataFXChains", "MIDITransmit", "FX Chains", nullptr},
    {"MIDITSeparator1", "MIDITransmit", "-", nullptr},
    {"TransmitDataAlgorithms", "MIDITransmit", "Algorithms", nullptr},
    {"MIDITSeparator2", "MIDITransmit", "-", nullptr},
    {"TransmitDataShiftPatterns", "MIDITransmit", "Shift Patterns", nullptr},
    {"TransmitDataVelocityPatterns", "MIDITransmit", "Velocity Patterns", nullptr},
    {"TransmitDataIntonationTable", "MIDITransmit", "Intonation Table", nullptr},
    {"TransmitDataArpPresets", "MIDITransmit", "Arp Presets", nullptr},
    {"MIDITSeparator3", "MIDITransmit", "-", nullptr},
    {"TransmitDataKeyMaps", "MIDITransmit", "KeyMaps", nullptr},
    {"TransmitDataSamples", "MIDITransmit", "Samples", nullptr},

    {"EffectsEffectSettings", "EffectsMenu", "Master Effects", "F3"},

    {"OptionsVPiano", "OptionsMenu", "Mouse Piano", "Cmd+P"},
    {"OptionsCC_Sliders", "OptionsMenu", "CC Knobs", "Cmd+["},
    {"UntitledSeparator4", "OptionsMenu", "-", nullptr},
    {"OptionsSpeechEnable", "OptionsMenu", "Speech  ON/OFF", "Cmd+T"},

    {"ViewFullScreen", "ViewMenu", "Full Screen (use ESC Key to exit)", nullptr},

    {"HelpAbout", "HelpMenu", "About", nullptr},
    {"HelpHelpOnLine", "HelpMenu", "Help On-Line", "F1"},
    {"UntitledSeparator8", "HelpMenu", "-", nullptr},
    {"HelpVersion", "HelpMenu", "Version", nullptr},

    // The developer and diagnostic windows, which the musician's menus leave out.
    {"DebugObjectIO", "DebugMenu", "Object IO", nullptr},
    {"DebugNRPNMonitor", "DebugMenu", "NRPN Log", nullptr},
    {"DebugNRPNStaturONOFF", "DebugMenu", "NRPN Log ON/OFF", nullptr},
    {"DebugWPXIOTest", "DebugMenu", "NRPN Throughput Test", nullptr},
    {"DebugSeparator1", "DebugMenu", "-", nullptr},
    {"DebugToolsDw6Segmentdump", "DebugMenu", "Organ Mode Buffers", nullptr},
    {"DebugToolsProgCommsegmentdump", "DebugMenu", "Program Common Buffers", nullptr},
    {"DebugDebugFX", "DebugMenu", "FX Chain Buffers", nullptr},
    {"DebugDebugExtra", "DebugMenu", "Extra Buffers", nullptr},
    {"DebugDebugArp", "DebugMenu", "Arpeggiator Buffers", nullptr},
    {"DebugToolsMasterSeqdump", "DebugMenu", "Master Buffers", nullptr},
    {"DebugSeparator2", "DebugMenu", "-", nullptr},
    {"DebugToolsDebugVPt", "DebugMenu", "Virtual Parameter Tables", nullptr},
    {"DebugToolsVPScan", "DebugMenu", "Virtual Parameter Scan", nullptr},
    {"DebugSeparator3", "DebugMenu", "-", nullptr},
    {"DebugTemplateKit", "DebugMenu", "Template Design Kit", nullptr},
    {"DebugDebugWindow", "DebugMenu", "MIDI Traffic Monitor", nullptr},
    {"DebugNRPNORama", "DebugMenu", "NRPN-O-RAMA", nullptr},
    {"ReceiveDataGetFXAlgParam", "DebugMenu", "Get FX Algorithm Parameters", nullptr},
};

// The bar's order from left to right. The first field is what rows of kItems give as their parent,
// so a parent there must be a name from this table or an earlier row marked as a submenu.
const MenuBarMenu kMenus[] = {
    {"FileMenu", "&File"},       {"EditMenu", "Edit"},       {"ModeMenu", "Mode"},
    {"MIDIMenu", "MIDI"},        {"EffectsMenu", "Effects"}, {"OptionsMenu", "Options"},
    {"ViewMenu", "View"},        {"HelpMenu", "Help"},       {"DebugMenu", "Developer"},
};

// rt9 chooses only the captions and the bar's object name; item names, order and shortcuts are the
// same for both. run is copied into each command's connection, so whatever it refers to must live
// as long as the bar.
QMenuBar* build(bool rt9, const std::function<void(const QString&)>& run)
{
    // Goes by the item's name, not its table caption. With rt9 false, FileLoadNQ4 yields "Load
    // Tarvo Data File", while FileExit matches none of the tests and falls through to "Exit".
    const auto caption = [rt9](const Item& item) {
        const QString name = QLatin1String(item.name);
        // The Tarvo bar differs from the RT9 bar in these three captions.
        if (!rt9 && name == QLatin1String("FileSaveNQ4as"))
            return QStringLiteral("Save Tarvo All Data As... ");
        if (!rt9 && name == QLatin1String("FileLoadNQ4"))
            return QStringLiteral("Load Tarvo Data File");
        if (!rt9 && name == QLatin1String("OptionsCC_Sliders"))
            return QStringLiteral("CC Sliders");
        return QString::fromLatin1(item.caption);
    };
    auto* bar = new QMenuBar(nullptr);
    bar->setObjectName(QLatin1String(rt9 ? "MenuBarAppRT9" : "MenuBarAppTRV"));
    // No row of kItems sets an index, so the adapter drops the -1 that FillItemBar passes and
    // hands on the name alone.
    FillItemBar(*bar, kMenus, kItems, [run](const QString& name, int) { run(name); }, caption);
    // The main bars show whether speech and the parameter log are on.
    for (const char* name : {"OptionsSpeechEnable", "DebugNRPNStaturONOFF"})
        if (QAction* item = FindMenuItem(bar, QLatin1String(name)))
            item->setCheckable(true);
    return bar;
}

// Each menu and item says itself as the keys (or the pointer) reach it, so
// that someone working by ear knows what Return now chooses: Alt and the
// arrows across the bar and down a menu would otherwise say nothing. Heard
// also where it repeats the words just said: the key is answered.
QString spokenItem(const QAction& action)
{
    // simplified trims the ends and collapses runs of blanks, so the double blank in "Speech
    // ON/OFF" and the trailing one in "Save RT9 All Data As... " do not reach the speech.
    QString text = SpokenFocus::WithoutShortcutMark(action.text()).simplified();
    if (action.isCheckable())
        text += SpokenFocus::CheckedWords(action.isChecked());
    if (!action.isEnabled())
        text += QStringLiteral(", unavailable");
    return text;
}

// A menu of the bar is said at once ("Mode menu"), the item its opening
// reaches a moment later, so that both are heard.
void speakHovered(QWidget& menuOrBar)
{
    if (auto* menu = qobject_cast<QMenu*>(&menuOrBar)) {
        QObject::connect(menu, &QMenu::hovered, menu, [](QAction* action) {
            if (action && !action->isSeparator())
                Speech_Module::TalkAgain(spokenItem(*action));
        });
    } else if (auto* bar = qobject_cast<QMenuBar*>(&menuOrBar)) {
        // The bar relays its menus' items too: those say themselves.
        QObject::connect(bar, &QMenuBar::hovered, bar, [bar](QAction* action) {
            if (action && !action->isSeparator() && bar->actions().contains(action))
                Speech_Module::SpeakNowAgain(spokenItem(*action) + QStringLiteral(" menu"));
        });
    }
}

} // namespace

// Works in two passes: the top-level menus go in first and are noted by name in parents, then each
// item looks up its parent there. Rows are taken strictly in order, and the parent found is used
// without a null test, so a submenu row has to come before the rows that name it, as MIDIReceive
// comes before ReceiveProgramBank.
void FillItemBar(QMenuBar& bar, std::span<const MenuBarMenu> menus, std::span<const MenuBarItem> items,
                 const std::function<void(const QString& name, int index)>& run,
                 const std::function<QString(const MenuBarItem&)>& captionOf)
{
    QMap<QString, QMenu*> parents;
    // The mark keeps a second fill of the same bar from connecting the signal again, which would
    // say each menu's name twice. The menus need no mark, being new at every call.
    if (!bar.property("rt9Spoken").toBool()) {
        bar.setProperty("rt9Spoken", true);
        speakHovered(bar);
    }
    for (const MenuBarMenu& m : menus) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(m.caption));
        speakHovered(*menu);
        menu->setObjectName(QLatin1String(m.name));
        // FindMenuItem and MenuItemNames look at actions only, so the menu's action needs the name
        // as well as the menu itself.
        menu->menuAction()->setObjectName(QLatin1String(m.name));
        parents.insert(QLatin1String(m.name), menu);
    }
    for (const MenuBarItem& item : items) {
        const QString caption = captionOf ? captionOf(item) : QString::fromLatin1(item.caption);
        QMenu* parent = parents.value(QLatin1String(item.parent));
        QAction* action = nullptr;
        // Tested first, so a submenu's shortcut field is not read and no command is connected to
        // it. Entering it in parents lets later rows, further submenus included, hang from it.
        if (item.submenu) {
            QMenu* sub = parent->addMenu(caption);
            speakHovered(*sub);
            sub->setObjectName(QLatin1String(item.name));
            parents.insert(QLatin1String(item.name), sub);
            action = sub->menuAction();
        } else if (caption == QLatin1String("-")) {
            // The test is on the final caption, so a captionOf that returns "-" makes its item a
            // separator. A separator gets no shortcut and no connection, but still gets its object
            // name below.
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            action->setShortcut(MenuShortcut(item.shortcut));
            const QString name = QLatin1String(item.name);
            // With Qt's default role, macOS would guess from the caption and could move an item
            // such as Exit into the application menu; NoRole turns the guessing off.
            if (name == QLatin1String("FilePreferences"))
                action->setMenuRole(QAction::PreferencesRole);
            else if (name == QLatin1String("HelpAbout"))
                action->setMenuRole(QAction::AboutRole);
            else
                action->setMenuRole(QAction::NoRole);
            // Copied out of the row because the connection outlives this loop; as name and run are
            // copied too, the tables need not outlive the call.
            const int index = item.index;
            if (index >= 0)
                action->setData(index);
            QObject::connect(action, &QAction::triggered, action, [name, index, run] { run(name, index); });
        }
        action->setObjectName(QLatin1String(item.name));
    }
}

// "Cmd" is the command key on macOS and the control key elsewhere, which is
// what Qt's "Ctrl" means on each; "Control" next to it is the other modifier,
// and "Option" is the key Qt calls Alt (Option on macOS).
QKeySequence MenuShortcut(const char* shortcut)
{
    if (!shortcut)
        return QKeySequence();
    QString text = QString::fromLatin1(shortcut);
    // The longest pattern goes first: "Cmd+Control+F4" becomes "Ctrl+Meta+F4". Were "Cmd+"
    // replaced before it, the text would turn into "Ctrl+Control+F4" and this pattern would no
    // longer match. "Cmd+Shift+Option+C" ends as "Ctrl+Shift+Alt+C", and "F5" passes through
    // unchanged.
    text.replace(QLatin1String("Cmd+Control+"), QLatin1String("Ctrl+Meta+"));
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    text.replace(QLatin1String("Option+"), QLatin1String("Alt+"));
    return QKeySequence(text);
}

// The QPointer turns null if a window that took the bar deletes it, so the next call builds a new
// bar instead of returning a dangling pointer. Ticks and enabled states set on the old bar are
// gone then.
QMenuBar* MenuBarAppRT9()
{
    static QPointer<QMenuBar> bar;
    if (!bar)
        bar = build(true, &App::Dispatch);
    return bar;
}

QMenuBar* MenuBarAppTRV()
{
    static QPointer<QMenuBar> bar;
    if (!bar)
        bar = build(false, &App::Dispatch);
    return bar;
}

// Nothing is kept here: each call makes another bar with the RT9 captions, and the caller must see
// to its lifetime.
QMenuBar* BuildMenuBar(const std::function<void(const QString& name)>& run) { return build(true, run); }

void SetEditItems(QMenuBar* bar, const Win_Manage_Module::EditTexts& texts)
{
    const std::pair<const char*, const QString*> items[] = {
        {"EditCopy", &texts.Copy}, {"EditPaste", &texts.Paste}, {"EditWrite", &texts.Write}, {"EditRename", &texts.Rename}};
    for (const auto& [name, text] : items) {
        // An item that is not found is skipped; with a null bar none is found, and the call does
        // nothing.
        if (QAction* item = FindMenuItem(bar, QLatin1String(name))) {
            // Qt ignores the shortcut of a disabled action, so an empty text switches off the
            // item's keys as well.
            item->setEnabled(!text->isEmpty());
            // The caption stays; the item keeps what it does for the window
            // it serves (an empty tool tip falls back to the caption).
            item->setToolTip(*text);
        }
    }
}

// Names the same four rows that SetEditItems sets, so the two lists must be changed together.
// EditUndo and EditRedo sit in the same menu but give false.
bool IsEditItem(const QString& name)
{
    return name == QLatin1String("EditCopy") || name == QLatin1String("EditPaste") ||
           name == QLatin1String("EditWrite") || name == QLatin1String("EditRename");
}

// Searches the bar's object tree: the menus own the actions and submenus they create, so the
// recursive findChildren reaches nested items too. The first match wins, so a name should occur
// once in a bar, and letter case counts.
QAction* FindMenuItem(QMenuBar* bar, const QString& name)
{
    if (!bar)
        return nullptr;
    for (QAction* action : bar->findChildren<QAction*>(name)) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

// Walks depth first, a menu's name standing just before those of its items: the RT9 list begins
// FileMenu, FileSaveNQ4as, FileLoadNQ4, UntitledSeparator. A null bar gives an empty list.
QStringList MenuItemNames(QMenuBar* bar)
{
    QStringList names;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            names << action->objectName();
            if (QMenu* sub = action->menu())
                walk(sub->actions());
        }
    };
    if (bar)
        walk(bar->actions());
    return names;
}
