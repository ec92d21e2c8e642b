#pragma once

#include "app/ui/SpokenFocus.h"
#include "device/StoreSettle.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;

// What the write dialogs build alike: the fixed modal frame, gone when it
// closes, push buttons that only a click presses (Return goes to the dialog's
// default button), and the destination they share: a list of the numbers
// that can be written with what each holds, a number field whose typed number
// chooses its row, the "As ID# " display of the chosen number and the name
// field.
namespace WriteDialogParts {

inline void SetUpFrame(QDialog& dialog, const QString& name, const QString& title, const QSize& size)
{
    dialog.setObjectName(name);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(true);
    dialog.setWindowTitle(title);
    // Without the customize hint the window system adds its default boxes;
    // the fixed-size hint gives the thin frame of a dialog that is never
    // resized, with nothing to maximise.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(size);
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& bounds)
{
    auto* push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    push->setGeometry(bounds);
    push->setAutoDefault(false);
    return push;
}

// A black label whose font is sized in pixels, so that it keeps its fixed
// place whatever the screen's resolution, and smaller where widest (the text
// itself when empty), the widest text it will show, would not fit.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QRect& bounds, bool bold = false,
                const QString& widest = QString());

// A one-line field, black on white whatever the colour scheme.
QLineEdit* Field(QWidget* parent, const char* name, const QRect& bounds);

// The name field's rule (NameTyping::TakeKeyboardName): at most limit typed
// characters, each one a keyboard name holds; a longer text the dialog was
// given stays whole until the user shortens it.
void LimitTyping(QLineEdit& field, int limit);

// Where the destination's controls sit, and the list's columns: the widths of
// every column but the last, which takes the rest.
struct Layout {
    QRect destCap{13, 3, 75, 20};
    QRect destID{90, 3, 105, 20};
    QRect eft{257, 1, 80, 22};
    QRect bankList{13, 28, 324, 162};
    QRect nameCap{361, 32, 166, 20};
    QRect nameText{361, 52, 222, 22};
    QRect cancel{437, 170, 70, 20};
    QRect write{515, 170, 70, 20};
    QList<int> columns{60, 160, 100};
    // The highest number the display shows, so that its font fits it.
    int highest = 9999;
};

// What the dialog does when the user picks a row (-1 when none is selected
// any more), types into the number field or presses "Write".
struct Actions {
    std::function<void(int row)> rowChosen;
    std::function<void(const QString& text)> typed;
    std::function<void()> write;
};

// The destination's controls, named as the dialogs name them; a dialog
// holds them as its own by deriving from it, and says the number proposed
// as it opens.
struct Destination : SpokenFirstPlace {
    QLabel* DestCap = nullptr;
    QLabel* DestID = nullptr;
    QLineEdit* EFT = nullptr;
    QTreeWidget* BankList = nullptr;
    QLabel* NameCap = nullptr;
    QLineEdit* NameText = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

    // Builds the destination into the dialog: "Destination:", the display
    // "-", the empty number field, the list (single selection, no heading,
    // rows 16 pixels high), "Name:" and its field, "Cancel", which closes the
    // dialog, and "Write", the default button.
    void BuildDestination(QDialog& dialog, const Layout& layout, const Actions& actions);
};

// The list holds one row per number from first to last, made in one go: a
// few thousand rows are well within a blink, so nothing needs to run while
// the list is only half there.
void FillRows(QTreeWidget& list, int first, int last, const std::function<QStringList(int number)>& cells);

// The number an opening proposes chosen: its row (row, when the list has
// it) selected and scrolled into view, which writes the number into the
// field, and "As ID# " and the number shown. A number the list does not
// have leaves the field empty: no number is chosen.
void Propose(const Destination& destination, int row, int number);

// The chosen number shown: "As ID# " and the number in the display, and the
// number in the field unless the field itself is choosing (gonX).
void ShowChosen(const Destination& destination, int number, bool gonX);

// The typed number's row selected and scrolled into view, with gonX set
// while it is, so that the selection handling leaves the field as typed.
// False, and nothing selected, for a row the list does not have.
bool SelectTypedRow(QTreeWidget& list, int row, bool& gonX);
// The same for a dialog's number field, true where the row is chosen. A
// text that chooses no row chooses no number either: the list selects none
// and the display shows "As ID# -1", so that "Write" never goes to a number
// the field no longer shows; the dialog then holds no chosen number.
bool ChooseTyped(const Destination& destination, int row, bool& gonX);
// "Write" with no number chosen: one message (shown and said) tells that
// nothing was written, why (the field is empty, or its text chose no listed
// number) and which numbers, first to last, the list takes.
void TellNoNumberChosen(const Destination& destination, int first, int last);

// Before a write dialog stores into number: whether it may
// (StoreSettle::MayStoreInto, which asks the keyboard what a number the list
// shows empty holds, and the user before what it holds there is replaced),
// the number's row then showing what the store holds there (showRow). The
// clearance the write holds while it sends (StoreGate); empty also, and
// nothing shown, where the dialog closed while the keyboard was asked:
// `finished` is the dialog's own flag of a way out taken, read only while
// the dialog stands.
[[nodiscard]] StoreGate::Clearance MayStoreInto(QDialog& dialog, const bool& finished, int type, int number,
                                                const std::function<void(int number)>& showRow);

// What a dialog that stores an edit buffer does once the keyboard's answer
// is in, by its kind: the kind's object type and word ("program"), the
// steps after an accepted store (the select and the read-back) and those
// after a store found held when the keyboard was asked.
struct StoreSteps {
    int objectType = 0;
    QString kind;
    std::function<void(int number)> stored;
    std::function<void(int number)> held;
};

// A write dialog's wait for the keyboard's answer to the store it sent.
// "Write" is switched off while the store is on its way, the focus it had
// staying with the dialog, on no other control, until it is on again (as in
// NameWait). The answer (the dialog's hook hands it to Answered) or, when
// none comes within StoreSettle::AnswerWaitMs, what the keyboard is then
// found to hold (StoreSettle::SettleLastStore) decides: a store the keyboard
// holds runs the kind's steps and the dialog closes; otherwise one message
// says so (WriteDestination::StoreRefusedText, StoreUnsettledText) and the
// dialog stays, with its number and name, for another try. Nothing of it
// runs once the dialog has closed.
class StoreWait : public QObject {
public:
    StoreWait(QDialog& dialog, QPushButton& write, StoreSteps steps);

    // The store of number has gone out.
    void Begin(int number);
    // The keyboard's answer (status 0 accepted, any other refused); only the
    // answer to the store awaited, within its wait, is taken.
    void Answered(int number, int status);
    // The store is on its way or being settled: "Write" does nothing.
    bool Busy() const { return waiting_ || settling_; }
    // The dialog closes: nothing more runs.
    void Stop();

private:
    void expired();
    void finish(StoreSettle::Outcome outcome);

    QPointer<QDialog> dialog_;
    QPointer<QPushButton> write_;
    StoreSteps steps_;
    QTimer* timer_ = nullptr;
    int number_ = -1;
    bool waiting_ = false;
    bool settling_ = false;
    bool stopped_ = false;
};

// A write dialog's wait for the name of the edit buffer it stores, which the
// keyboard sends as the dialog opens: until that name has come, or the user
// typed one, an empty name field is no name anybody chose, and a store would
// put the edit buffer under no name. "Write" then waits for it (switched off,
// "Waiting", the field read-only) as long as a store's answer is awaited
// (StoreSettle::AnswerWaitMs); it goes on once the name comes, and otherwise
// `notSent` is told once, after which an empty name is the user's to leave.
class NameWait : public QObject {
public:
    NameWait(QDialog& dialog, QPushButton& write, QLineEdit& name, QString notSent, std::function<void()> writeAgain);

    // An opening: whether the name shown is held already.
    void Open(bool held);
    // The keyboard's name came: shown where `show` and the user typed none;
    // a "Write" that waited goes on with it, out of the handler that brought
    // it.
    void Came(const QByteArray& name, bool show = true);
    // "Write" pressed: true where the name is held; otherwise false, and the
    // wait begins.
    bool Ready();
    bool Waiting() const;
    // The dialog closes: nothing more runs.
    void Stop();

private:
    void over();
    void showWaiting(bool waiting);

    QPointer<QPushButton> write_;
    QPointer<QLineEdit> name_;
    QString notSent_;
    std::function<void()> writeAgain_;
    QTimer* timer_ = nullptr;
    bool held_ = true;
    bool typed_ = false;
};

} // namespace WriteDialogParts
