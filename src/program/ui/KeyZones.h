#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class Button_Class;
class KeyZoneClass;

// "Key Zones": the key zone of every layer of the program on the current
// channel as one row over one keyboard, numbered "1." to "n." at the left.
// Dragging a row's end stores the new key in that layer and sends it at every
// key the end reaches. The rows are filled by ShowMe only: edits made
// elsewhere reach an open window when it is shown again.
class KeyZones : public ViewWindow<QWidget>, public SharedWindow<KeyZones> {
    Q_OBJECT
public:
    KeyZones();

    // Shows the window, creating it on first use, and fills it in `mode`.
    static void showMe(const QString& mode);
    // "L" fills one row per layer from the program common page's strip; any
    // other mode fills nothing. Every mode sizes the window to the rows.
    void ShowMe(const QString& mode);

    QString Typex;
    int CCount = 0;
    // The (low, high) ends each row shows; a drag step sends only a new key.
    QList<std::pair<int, int>> Zones;

    KeyZoneClass* KeyZ = nullptr;
    QWidget* Chno = nullptr;
    Button_Class* ExitC = nullptr;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeyZ_ValueChanged(int row, int id);
    void Chno_Paint(QWidget& canvas);
};
