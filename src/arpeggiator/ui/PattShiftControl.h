#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;

// The step-pattern editor panel. So far it holds what a window that embeds
// it relies on: whether notes played on the keyboard set its steps, and its
// keys handed to the window's key handling.
class PattShiftControl : public QWidget {
    Q_OBJECT
public:
    explicit PattShiftControl(QWidget* parent = nullptr);

    // Notes played on the keyboard set steps while this is true.
    bool AcceptArpKey = false;
    // A key pressed while the panel has the focus; true when the host used
    // it up.
    std::function<bool(const QKeyEvent& key)> KeyDown;

    // A played note for the pattern: taken only while AcceptArpKey is set.
    // The panel has no steps yet, so it keeps the key as the one set last.
    void SetByKey(int key);
    int KeySet = -1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
