#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenuBar;
class QAction;

// The application object's own behaviour: the fixed start-up and shut-down
// sequences, the installed menu bar, the command dispatch and the Edit menu's
// state.
namespace App {

// True only while the application restarts itself, so that closing the main
// window then does not quit.
inline bool cancelquit = false;

// What the command line asks of a start. "--speaking-front-end" shows the
// speaking front end, in front and active, once the main window is up: the
// way in for a user who works by keyboard and ear, as no menu bar carries
// its command. Other arguments are left to the toolkit.
struct LaunchOptions {
    static constexpr const char* SpeakingFrontEndOption = "--speaking-front-end";
    bool speakingFrontEnd = false;

    static LaunchOptions FromArguments(const QStringList& arguments);
};

// Readies the application before its event loop runs: shut-down on quit, the
// quit that the system's requests run, start-up's messages held until the
// main window is open, and the splash and start-up as the loop's first work.
void Launch(const LaunchOptions& options = {});
// Start-up's last step: the main window, then the windows the command line
// asked for, each shown through its command as a menu would.
void ShowStartWindows();
// Then what start-up had to say, one message after another above the main
// window; with the speaking front end asked for, the front end is the active
// window again once the last one is answered.
void ShowStartMessages();

// A quit the system asked for (a termination signal): no question is asked
// and none waits, every question, message and modal window open closes, and
// the editor ends through its normal shut-down, saving what it can, whatever
// window is open (one that only hides when closed keeps nothing running).
void SystemQuit();

// The end of an exit the user confirmed (the main window closed, not for a
// restart): every open window gets its close and the editor ends through its
// normal shut-down, whatever a window answers to its close. Once asked, a
// later exit from any window adds nothing and asks nothing.
void Exit();
// True once the editor is ending: an exit confirmed or a quit the system
// asked for.
bool Exiting();

// The writes of an exit the user asked for, tried while the editor still
// runs: the MIDI settings, the settings, each changed data file and the
// library, the MIDI ports left open. When one fails, a question names each
// file not written and why, and ends with QuitAnywayQuestion: Yes goes on
// with the exit (the shut-down tries those files once more and tells only a
// new failure), No keeps the editor running with everything in it, and
// a bank not written stays changed for the next quit to write. True when
// the exit goes on; false too when a quit the system asked for came while
// the question was up, which ends the editor itself. Nothing is written or
// asked once the editor is ending, during a restart, or before start-up has
// run (true).
bool WriteBeforeExit();
inline const char* QuitAnywayQuestion = "Quit anyway? Yes quits, and what they were to keep is lost; No keeps the "
                                        "editor open with everything in it, to free space or to save elsewhere.";

// The process's exit status once the event loop has returned: 1 when
// another editor ran on this editor's folders, so this one did not run.
int ExitStatus();

// The application's Open event: runs start-up once.
void Event_Open();
// The application's Close event: runs shut-down once, and only after
// start-up has run.
void Event_Close();
// Back to a fresh process's state (tests).
void Reset();

void Open_Editor();
void Close_Editor();

// The menu bar currently installed as the application's bar.
QMenuBar* menuBar();
void setMenuBar(QMenuBar* bar);
// The item called name in the installed bar, or nullptr.
QAction* menuItem(const QString& name);

// Issues a command by item name: the frontmost window serves it when it has a
// handler of that name, else the application's handler does; a name with
// neither does nothing.
void Dispatch(const QString& name);
// True when the application itself has a handler for the name.
bool hasHandler(const QString& name);
// Runs the application's own handler of the name, whatever window is in
// front; false when it has none. Names are compared without regard to letter
// case.
bool RunHandler(const QString& name);

// Records the window the Edit menu serves and sets Copy, Paste, Write and
// Rename to what that window can do.
void FRM_FunctionSet(int code);

// The addresses opened from the Help menu (settings, kept in the preferences
// folder's settings by the platform).
QString productPageAddress();
QString usersGuideAddress();

// The long version text shown in the version item and the About window.
QString LongVersion();

} // namespace App
