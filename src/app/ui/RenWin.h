#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/SpokenFocus.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QColor>
#include <QWidget>

class QLineEdit;
class QPushButton;

// Edits an object's name in place: laid exactly over the display that shows
// the name, it commits on Return, Enter or "OK", leaves on Escape and gives
// up when another window becomes active. A name is written only when it
// was changed: a commit of the name as it opened, like Escape, writes
// nothing.
//
// With speech on, someone working by ear hears the field as it opens (what
// it names and the name it holds: "Program 1030 name: Road Pad"), each
// character typed or removed, and how it ended ("Layer 2 renamed: Sub", or
// the name kept). A stored program or multi is said renamed ("Program 1030
// renamed: Road Lead") once the keyboard has taken the name
// (Write_Module::Change_ProgNameRom), and otherwise told why not.
class RenWin : public ViewWindow<QWidget>, public SharedWindow<RenWin>, public SpokenOpening {
    Q_OBJECT
public:
    RenWin();

    // kind: "ProgComEdit" (index: the channel), "ProgComRom" (a stored program
    // number), "SetupRom" (a stored multi number) or "LayerEdit" (a layer of
    // the program edited on the current channel). left and top are the screen
    // position of the display to cover, width and height its size.
    void ShowMe(const QString& kind, int index, const QString& text, int textSize, const QColor& back,
                const QColor& textColor, int left, int top, int width, int height);
    // Commits the field's text as the name, when it differs from the name
    // the window opened with, and closes the window.
    void CloseMe();
    // Leaves without renaming: the window closes.
    void LeaveMe();
    // What the field names as it is said: "Program 1030 name", "Multi 1030
    // name", "Channel 3 program name", "Layer 2 name".
    QString Caption() const;
    // The object named: "Program 1030", "Multi 1030", "Channel 3 program",
    // "Layer 2"; empty for a kind the window does not know.
    QString Named() const;

    // The committed form of a typed name: its first 16 characters in the
    // keyboard's single-byte character set, filled with zero bytes to 20.
    static QByteArray CommittedName(const QString& text);

    int PrNo = 0;
    QString FunctionX;
    QString NameX;

    QLineEdit* RenText = nullptr;
    QPushButton* BevelB = nullptr;

signals:
    // After a commit has handed the name to the rename operation.
    void Renamed(const QString& kind, int index, const QByteArray& name);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A character typed or removed is said.
    void sayEdit(const QString& text);

    bool committed_ = false;
    // The field's text as the last edit left it.
    QString shown_;
};
