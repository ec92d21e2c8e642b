/*
 * Builds a six-menu bar from literal tables and hands out one shared instance of it. The
 * constructor runs the six builders in turn, each making a single buildMenu() call, and shared()
 * then passes the finished bar to Park() before returning it. In every table a row gives the
 * item's name, its caption and its shortcut; the caption "-" stands for a separator and nullptr
 * for no shortcut.
 */
#include "library/ui/MenuBank.h"

MenuBank& MenuBank::shared()
{
    // A QPointer turns null when its object is destroyed. Should the bar be deleted along with a
    // window that held it, the next call builds a new one instead of returning a dangling
    // reference.
    static QPointer<MenuBank> bar;
    if (!bar) {
        bar = new MenuBank;
        Park(*bar);
    }
    return *bar;
}

MenuBank::MenuBank() : NamedMenuBar(QStringLiteral("MenuBank"))
{
    Untitled0();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
}

void MenuBank::Untitled0() { buildMenu("FileMenu", "File", {{"FileSeparator2", "-", nullptr}, {"FileQuit", "Exit", nullptr}}); }

void MenuBank::Untitled2()
{
    // Copy is Cmd+C here and Cmd+Shift+Option+C in the Librarian menu, so both sets can live in
    // one bar. Qt treats a shortcut shared by two active actions as ambiguous, so a new one has to
    // differ from those in all six tables.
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

void MenuBank::Untitled6() { buildMenu("HelpMenu", "Help", {{"HelpHelpOnLine", "Help On-Line", "F1"}}); }
