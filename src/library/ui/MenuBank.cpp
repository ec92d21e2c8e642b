#include "library/ui/MenuBank.h"

#include "app/ui/MenuBars.h"
#include "app/ui/WindowMenuBar.h"

#include <QAction>
#include <QMenu>

MenuBank& MenuBank::shared()
{
    // Parked with the window bars' keeper while no librarian window carries
    // it, so it is never taken for the application's bar and outlives every
    // window.
    static QPointer<MenuBank> bar;
    if (!bar) {
        bar = new MenuBank;
        WindowMenuBar::Park(*bar);
    }
    return *bar;
}

MenuBank::MenuBank() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("MenuBank"));
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

void MenuBank::buildMenu(const char* name, const char* caption, std::initializer_list<ItemSpec> items)
{
    QMenu* menu = addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    for (const ItemSpec& item : items) {
        const QString itemName = QLatin1String(item.name);
        QAction* action = nullptr;
        if (qstrcmp(item.caption, "-") == 0) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromLatin1(item.caption));
            action->setShortcut(MenuShortcut(item.shortcut));
            // No item of this bar moves into the application menu on macOS.
            action->setMenuRole(QAction::NoRole);
            connect(action, &QAction::triggered, this, [this, itemName] { Run(itemName); });
        }
        action->setObjectName(itemName);
    }
}

void MenuBank::Untitled0() { buildMenu("FileMenu", "File", {{"FileSeparator2", "-", nullptr}, {"FileQuit", "Exit", nullptr}}); }

void MenuBank::Untitled2()
{
    buildMenu("BankMenu", "&Bank",
              {
                  {"mnuBankCopy", "Copy", "Cmd+C"},
                  {"mnuBankPaste", "Paste", "Cmd+V"},
                  {"mnuBankRename", "Rename", "Cmd+N"},
                  {"UntitledSeparator", "-", nullptr},
                  {"mnuBankSelectAll", "Select All", "Cmd+A"},
                  {"UntitledSeparator0", "-", nullptr},
                  {"mnuBankDelete", "Delete", "Cmd+D"},
                  {"mnuBankEdit", "Edit Program From Bank", "Cmd+E"},
                  {"SpacerMenu1", "-", nullptr},
                  {"mnuBankLoadUserBank", "Load User Bank Data", "Cmd+Shift+O"},
                  {"mnuBankSaveUserBank", "Save User Bank Data As", "Cmd+Shift+S"},
              });
}

void MenuBank::Untitled3()
{
    buildMenu("LibrarianMenu", "Librarian",
              {
                  {"mnuLibCopy", "Copy", "Cmd+Shift+Option+C"},
                  {"mnuLibPaste", "Paste", "Cmd+Shift+Option+V"},
                  {"mnuLibCut", "Cut", "Cmd+Shift+Option+X"},
                  {"mnuLibDelete", "Delete", "Cmd+Shift+Option+D"},
                  {"UntitledSeparator1", "-", nullptr},
                  {"mnuLibSelectAll", "Select All", "Cmd+Shift+A"},
                  {"UntitledSeparator3", "-", nullptr},
                  {"mnuLibEdit", "Edit Program From Lib", "Cmd+Shift+Option+E"},
                  {"mnuLibRename", "Rename Program", "Cmd+Shift+Option+N"},
                  {"UntitledMenu3", "-", nullptr},
                  {"mnuLibNew", "New Library", nullptr},
                  {"UntitledMenu2", "-", nullptr},
                  {"mnuLibClearCat", "Clear Category", nullptr},
                  {"UntitledMenu1", "-", nullptr},
                  {"mnuLibLoad", "Load Library File", nullptr},
                  {"mnuLibSave", "Save Library File As", nullptr},
                  {"UntitledMenu0", "-", nullptr},
                  {"mnuLibLoadFromBank", "Load From User Bank Data", nullptr},
                  {"mnuLibImportFromFile", "Import From Program Bank File", nullptr},
              });
}

void MenuBank::Untitled4()
{
    buildMenu("MIDIMenu", "MIDI",
              {
                  {"MidiReceiveUserBank", "Receive User Bank", "Cmd+R"},
                  {"MidiTransmitUserBank", "Transmit User Bank", "Cmd+T"},
                  {"UntitledSeparator2", "-", nullptr},
                  {"MIDIMidiSetup", "MIDI Setup", "Cmd+M"},
              });
}

void MenuBank::Untitled5() { buildMenu("Options", "Options", {{"OptionsPiano", "Mouse Piano", "Cmd+P"}}); }

void MenuBank::Untitled6() { buildMenu("HelpMenu", "Help", {{"HelpHelpOnLine", "Help On-Line", nullptr}}); }

void MenuBank::Bind(QObject* owner, const std::vector<Binding>& bindings)
{
    owner_ = owner;
    handlers_.clear();
    for (const auto& [name, handler] : bindings)
        handlers_.insert(QString::fromLatin1(name).toLower(), handler);
}

bool MenuBank::Run(const QString& name)
{
    const auto handler = handlers_.constFind(name.toLower());
    if (!owner_ || handler == handlers_.constEnd())
        return false;
    // A copy: the handler may close its window, which binds nothing more,
    // or open a new one, which binds afresh.
    const Handler run = *handler;
    return run();
}

QAction* MenuBank::Item(const QString& name) { return FindMenuItem(this, name); }
