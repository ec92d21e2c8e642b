#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QWidget;

// A window whose keys are in places of its own making (the speaking front
// end's columns), which says where they are in its own words.
class SpokenPlaceOwner {
public:
    virtual QString SpokenPlace() const = 0;

protected:
    ~SpokenPlaceOwner() = default;
};

// A window whose opener says what it is for as it opens (a range window its
// range, the rename field the name it edits, the spoken menu its menu): the
// desktop does not say the window's name over those words as it first
// becomes active after it was shown.
class SpokenOpening {
protected:
    ~SpokenOpening() = default;
};

// A window that says, after its name as it first becomes active once shown,
// the place its keys start on (a write dialog the number it proposes, with
// the name beside it): what Return would act on is heard before Return.
class SpokenFirstPlace {
protected:
    ~SpokenFirstPlace() = default;
};

// While it lives, a button or field of the window that a key moves the focus
// onto (Tab, Shift+Tab, a button's shortcut) says what it is, so that someone
// working by ear knows what Space or typing now acts on. The focus a window
// takes as it opens is not said here: whoever opens the window says what it
// is for.
class SpokenFocus : public QObject {
public:
    explicit SpokenFocus(QWidget& window);
    ~SpokenFocus() override;

    // A button: its text without the shortcut mark ("Yes" for "&Yes"), or
    // for a button of a picture alone its name, else its tip ("Parent
    // Directory"). A field, a text pane or a choice box: the text of the
    // label that names it, a blank and what it holds ("From 1025", "Files of
    // type: RT9 Program Arrangement (*.tprg)"). A list: its name (its
    // label's text, else the name it was given: "Files") and the row it is
    // on. A switch: its text and whether it is on ("Activate MIDI Controller
    // Port, not checked"). A slider: its label and value ("Piano Note
    // Velocity: 100"). A tab bar: its tab ("SYSEX BUFFER SIZE tab").
    // Anything else: nothing.
    static QString SpokenPlace(const QWidget& place);
    // Where the keys of a window are: its own words for a SpokenPlaceOwner
    // (while it has a place to name), else what the place holding its focus
    // says, else the window's title.
    static QString WindowPlace(const QWidget& window);
    // A control's text as it is said: "&Yes" reads "Yes", "R&&B" reads "R&B".
    static QString WithoutShortcutMark(const QString& text);
    // ", checked" or ", not checked", said after a switch's name.
    static QString CheckedWords(bool checked);
    // The row a list is on, its cells apart ("2 EMU Out:to editor").
    static QString RowWords(const QAbstractItemView& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};
