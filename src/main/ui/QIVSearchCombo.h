#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QTimer;

// The speaking search combo box of the bank browser's list views and of the
// speaking front end: it is prepared with a view text (SearchViews) that
// names the list it searches, and picking one of its rows selects that row's
// program or multi. Getting the focus speaks its text.
//
// Acting on a row: a pick from the drop-down (or an arrow step, which the
// combo box reports the same way), Return or Enter on the row the field
// shows, or typed text equal to a whole row (letter case aside) runs SEARCH
// on it, raises CHANGED and speaks the row's text (Return's also when those
// were the last words said). The box's inline auto-completion shows the rest
// of a row's name as the musician types; only Return accepts it. A
// completion not accepted goes as soon as a focus key (Tab, Shift+Tab) is
// pressed or the box loses the focus, and typed text that then names no row
// gives way to the row the keyboard plays: no row is acted on by it, and
// what the field says, what Return plays again and the row an arrow key
// steps from are what the keyboard plays. Typed text that acts on no row is
// answered once the typing rests (TypingPauseMs): the box says the row its
// field shows, which Return plays ("1027 Test Prog 1027" for "1027"), or that
// the text names none.
class QIVSearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit QIVSearchCombo(QWidget* parent = nullptr);
    ~QIVSearchCombo() override;

    // The highest row index the box holds (2561 rows).
    static constexpr int LastRow = 2560;
    // How long typing rests before the box says what Return would play.
    static constexpr int TypingPauseMs = 400;

    // The list the box was last prepared for; empty before that, and while
    // empty the box searches nothing.
    QString SearchMode;
    // By row index: the row's object number and its text.
    QList<int> ENO;
    QStringList ITEMZ;
    // The index of the last row, -1 when there is none.
    int ListUBound = -1;

    // Hides the box, removes its rows, then fills them for mode:
    // "By Program Name Search" / "By Program Number" (the present programs 1
    // to 2048, the name / the number, a blank and the name), "By Program Bank"
    // / "By Category" (shows bank or main category index in the main window's
    // program grid first, then one row per grid row: number, blank, name),
    // "By Setup Name Search" / "By Setup Number" (the present multis, as the
    // program modes). Any other text leaves SearchMode empty. At most 2561
    // rows are kept, whatever the store holds. The walk yields to
    // the event loop after each number; when the box is prepared again or the
    // store goes away meanwhile, this preparation is dropped and the box stays
    // hidden and empty. Otherwise it ends with an empty text, shown.
    void PREPARESEARCH(int index, const QString& mode);
    // Acts on row i (nothing for a row the box does not hold, or while
    // SearchMode is empty): a program mode selects the program on the current
    // channel (which the main window does not say: the box says its row) and
    // its row in the program grid without scrolling; a multi mode
    // makes the multi current on the keyboard, asks for its base block and
    // selects it in the multi grid, scrolled into view.
    void SEARCH(int i);
    // The first row whose whole text equals text, letter case ignored; -1 for
    // an empty text or when no row does.
    int FindSelected(const QString& text) const;
    void SetFocus() { setFocus(Qt::OtherFocusReason); }
    // Drops a preparation still walking (a later view took over the list):
    // the box stays hidden and empty instead of showing when the walk ends.
    void CancelPreparation() { ++preparations_; }

    // Acts on a text the musician typed (without the completion shown after
    // it): runs the row it equals, unless that row was the last one typed.
    void TextTyped(const QString& text);
    // The row the field shows: the current row while the field reads its
    // text, else the first row the field's text names; -1 for none.
    int RowShown() const;
    // What the box says of itself as it gets the focus: the field's text,
    // and with an empty field (no row chosen) the view it lists, so that a
    // focus key landing on it is heard.
    QString SpokenText() const;
    // The store's programs (or multis) changed as a whole (a deletion, a
    // reception): when the box lists that kind, its rows follow the store
    // at once, without a new walk. A row whose object the store no longer
    // holds leaves (the bank view, which lists every number of its bank,
    // keeps the number without a name), every other row reads its object's
    // name as it now is. A field that named a row that left is emptied, and
    // while the box has the focus what it now shows is said.
    void FollowStore(bool programs);

signals:
    void CHANGED();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The completed part of a row's name the field shows after the typed
    // text, unaccepted, removed.
    void dropCompletion();
    // As a focus key is pressed or the focus leaves: the completion dropped,
    // and typed text that names no row replaced by the row the keyboard
    // plays (an empty field where the box does not list it).
    void keepWhatPlays();
    // The row of the program the current channel plays, or of the current
    // multi, under the box's view; -1 for none.
    int playingRow() const;
    // The text of the row for object number under the box's view; empty
    // for an object the view no longer lists.
    QString rowText(int number) const;
    // SEARCH, CHANGED, and speech when speak.
    void act(int row, bool speak);
    void picked(int row);
    // The typing rests: what Return would play, said.
    void typingRests();

    // Counts preparations, so a walk still yielding can tell it was overtaken.
    int preparations_ = 0;
    // The row the last typed text matched, -1 when none: repeated matches of
    // the same row while typing act once.
    int lastTyped_ = -1;
    // Started by each typed change; a row acted on, Return or the focus
    // leaving stops it.
    QTimer* typingPause_ = nullptr;
};
