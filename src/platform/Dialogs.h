#pragma once

#include <QString>

#include <functional>

class QObject;

// Every modal question, message and file dialog of the editor goes through this
// seam, so a test can script the answer without a window blocking.
namespace Dialogs {

// OkCancel's OK answers as Yes.
enum class Buttons { YesNoCancel, YesCancel, YesNo, OkCancel };

// Answers as the message window numbers its buttons.
enum Answer { Cancel = 0, Yes = 1, No = 2 };

// The button Return presses when the caller names none: No in a yes-or-no
// question, Cancel wherever there is one.
constexpr Answer usualDefault(Buttons buttons) { return buttons == Buttons::YesNo ? No : Cancel; }

// A question the editor may take back while it is up: what it asks about can
// settle in the nested event loop the question runs (a late answer of the
// keyboard arriving). Taken back, the question closes and answers Cancel.
class Withdrawal {
public:
    // Closes the question when it is up; one not asked yet is not asked.
    void withdraw()
    {
        withdrawn_ = true;
        if (close)
            close();
    }
    bool withdrawn() const { return withdrawn_; }
    // Set by the back end while the question is up: what closes it.
    std::function<void()> close;

private:
    bool withdrawn_ = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    // A modal question whose Return key presses defaultButton; returns the
    // pressed button as an Answer.
    virtual int ask(const QString& text, Buttons buttons, Answer defaultButton) = 0;
    // A modal message with one button.
    virtual void message(const QString& text) = 0;
    // A message whose words are on standard error already (Dialogs::alert):
    // the desktop's own sound rings as it opens.
    virtual void alert(const QString& text) { message(text); }
    // File dialogs; an empty result means the user cancelled.
    virtual QString openFile(const QString& caption, const QString& filter) = 0;
    virtual QString saveFile(const QString& caption, const QString& proposedName,
                             const QString& filter) = 0;
    // Runs a window modally (a dialog object) and returns its result code.
    virtual int runModal(QObject* window) = 0;
    // A question that may be taken back while it is up (Withdrawal). A back
    // end whose questions cannot be closed asks it as any other.
    virtual int askWithdrawable(const QString& text, Buttons buttons, Answer defaultButton, Withdrawal& withdrawal)
    {
        return withdrawal.withdrawn() ? Cancel : ask(text, buttons, defaultButton);
    }
    // Closes every question, message and modal window open now, each as if
    // it had been dismissed without a button.
    virtual void closeAll() {}
    // A question answered Yes while a PlaceAfterOutcome lived said no place
    // (see there): its place is said now, where it is still owed; and
    // whether it is.
    virtual void placeAfterOutcome() {}
    virtual bool placeOwed() const { return false; }
};

// Once a box is answered, the desktop's side says where the keys are. A
// question whose Yes sets off an outcome told later (a delete, told once the
// keyboard has taken it) is asked while one of these lives: answered Yes, the
// place is owed and said after the outcome's words (placeAfterOutcome), or by
// the next box; any other answer says it at once. A command that goes on
// whatever its questions are answered (Answers::Any: whether a channel keeps
// its edits) owes the place after every answer, and says it (by
// placeAfterOutcome) also where it ends without an outcome.
class PlaceAfterOutcome {
public:
    enum class Answers { Yes, Any };
    explicit PlaceAfterOutcome(Answers answers = Answers::Yes);
    ~PlaceAfterOutcome();
    PlaceAfterOutcome(const PlaceAfterOutcome&) = delete;
    PlaceAfterOutcome& operator=(const PlaceAfterOutcome&) = delete;
    // Whether a question given this answer leaves the place owed: the back
    // end asks as a question is answered.
    static bool Owes(int answer);

private:
    Answers answers_;
};
// The outcome a question answered Yes set off has been told.
void placeAfterOutcome();

// The installed backend; during a quit the system asked for, the one that
// opens nothing (beginSystemQuit).
Backend& backend();
// Installs a backend (not owned); nullptr restores the one that answers Cancel
// to everything, which is what runs before the desktop backend is installed.
void setBackend(Backend* backend);

// A quit the system asked for (a signal) is under way. Nobody may be there
// to answer, and a modal window would keep the editor running: from now on
// nothing opens (a question answers Cancel, a file dialog chooses nothing, a
// modal window does not run, a message goes to standard error, as do the
// messages held so far) and whatever is open closes.
void beginSystemQuit();
bool systemQuitting();
// Back to a fresh process's state.
void resetSystemQuit();

inline int ask(const QString& text, Buttons buttons, Answer defaultButton)
{
    return backend().ask(text, buttons, defaultButton);
}
inline int ask(const QString& text, Buttons buttons) { return ask(text, buttons, usualDefault(buttons)); }
inline int ask(const QString& text, Buttons buttons, Answer defaultButton, Withdrawal& withdrawal)
{
    return backend().askWithdrawable(text, buttons, defaultButton, withdrawal);
}
// Shows a message, or keeps it for later while messages are held.
void message(const QString& text);
// A message for someone working by ear that the voice cannot say (the voice
// itself has stopped): written to standard error at once, and shown, or
// kept, as a message is, with the desktop's sound as it opens, so that a box
// nobody hears opening is not left to take the next keys unnoticed.
void alert(const QString& text);
// Writes a line where whoever started the editor reads it (a terminal, the
// session's log).
void toStandardError(const QString& text);
// A message about data received from the keyboard. A keyboard sends replies
// faster than anyone can close messages, and each message runs a nested
// event loop in which the next reply arrives: at most one of these is open
// or held at a time, and one that comes meanwhile is dropped.
void receptionMessage(const QString& text);

// While held, messages wait, in order, instead of opening: start-up holds
// them until the main window is open, so that none opens behind it and
// leaves the main window waiting for an answer it cannot show. Releasing
// stops holding and shows the waiting messages one after another.
void holdMessages();
void releaseMessages();

// A pop-up menu is up for as long as one lives: a message shown now would
// close the menu and take away the choice the click asked for, so messages
// wait until the last menu has gone, then show in order (unless start-up
// still holds them).
class MenuUp {
public:
    MenuUp();
    ~MenuUp();
    MenuUp(const MenuUp&) = delete;
    MenuUp& operator=(const MenuUp&) = delete;
};

} // namespace Dialogs
