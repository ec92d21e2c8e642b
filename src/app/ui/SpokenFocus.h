#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// A window whose keys are in places of its own making (the speaking front
// end's columns), which says where they are in its own words.
class SpokenPlaceOwner {
public:
    virtual QString SpokenPlace() const = 0;

protected:
    ~SpokenPlaceOwner() = default;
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

    // A button: its text without the shortcut mark ("Yes" for "&Yes"). A
    // field: the text of the label that names it, a blank and what the
    // field holds ("From 1025"). Anything else: nothing.
    static QString SpokenPlace(const QWidget& place);
    // Where the keys of a window are: its own words for a SpokenPlaceOwner
    // (while it has a place to name), else what the place holding its focus
    // says, else the window's title.
    static QString WindowPlace(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
};
