#pragma once

#include "app/ui/ViewWindow.h"

#include <QComboBox>
#include <QTimer>
#include <QWidget>

#include <vector>

class QKeyEvent;

// What the one-line value pop-ups share: a frameless window holding one
// editable combo box that completes inline, ignoring letter case. Return (13)
// and Enter (3) apply the typed text, Escape (27) closes without applying;
// the handlers read keys as their first character code.
namespace OneLinePopUp {

// The key text of a key event as the handlers read it: Return 13, Enter 3,
// Escape 27, otherwise the typed text.
QString KeyText(const QKeyEvent* event);
// The first character code of a key text, 0 for an empty one.
int FirstCode(const QString& key);
inline bool IsEnter(int code) { return code == 13 || code == 3; }
inline bool IsEnterOrEscape(int code) { return IsEnter(code) || code == 27; }

} // namespace OneLinePopUp

// The combo box of a one-line pop-up. Its window closes when Return, Enter or
// Escape reaches it (the first two apply the text first); a standalone combo
// box has no window and reports such keys as consumed.
class OneLineCombo : public QComboBox {
    Q_OBJECT
public:
    explicit OneLineCombo(QWidget* parent = nullptr);

    bool StandAlone = false;

    // True when the key is consumed.
    bool Event_KeyDown(const QString& key);

protected:
    // Applies the typed text by the list's own rule.
    virtual void applyTyped() = 0;
    // The pop-up window this combo box sits in, when it exists.
    virtual QWidget* ownWindow() const = 0;
    // Adds the row texts as the combo box's items.
    void addRows(const std::vector<QString>& rows);
    // Inside its existing window: shows the window, the combo box as wide,
    // with the focus in an empty text.
    void showInWindow();

    void keyPressEvent(QKeyEvent* event) override;
};

// The window of a one-line pop-up. Losing the activation hides it and, a
// moment later, brings the window it serves back to the front.
//
// It belongs to the window it was opened from (the shared instance owned by
// that window): it stays a window of its own (frameless, over that window),
// takes the keys while that window runs modally, and closes as that window
// hides, closes or goes.
class OneLinePopUpWindow : public ViewWindow<QWidget> {
    Q_OBJECT
public:
    QTimer* Timer1 = nullptr;

    // Keys that reach the window while its combo box lacks the focus: Return,
    // Enter and Escape apply the typed text and hide the window; true for
    // Escape.
    bool Event_KeyDown(const QString& key);
    void Event_Deactivate();
    void Timer1_Action();

protected:
    OneLinePopUpWindow();
    // Puts the combo box at the window's top left.
    void placeCombo(QComboBox& combo);
    // Shows the window active, the combo box width wide with the focus in an
    // empty text.
    void showWithCombo(QComboBox& combo, int width);

    virtual void applyTyped() = 0;
    // The window brought back after the pop-up was left, if any.
    virtual QWidget* owner() const = 0;

    // The window the pop-up belongs to, if any.
    QWidget* servedWindow() const { return parentWidget(); }

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
