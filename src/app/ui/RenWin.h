#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QByteArray>
#include <QColor>
#include <QWidget>

class QLineEdit;
class QPushButton;

// Edits an object's name in place: laid exactly over the display that shows
// the name, it commits on Return, Enter or "OK" and gives up when another
// window becomes active.
class RenWin : public ViewWindow<QWidget>, public SharedWindow<RenWin> {
    Q_OBJECT
public:
    RenWin();

    // kind: "ProgComEdit" (index: the channel), "ProgComRom" (a stored program
    // number), "SetupRom" (a stored multi number) or "LayerEdit" (a layer of
    // the program edited on the current channel). left and top are the screen
    // position of the display to cover, width and height its size.
    void ShowMe(const QString& kind, int index, const QString& text, int textSize, const QColor& back,
                const QColor& textColor, int left, int top, int width, int height);
    // Commits the field's text as the name and closes the window.
    void CloseMe();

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
    bool committed_ = false;
};
