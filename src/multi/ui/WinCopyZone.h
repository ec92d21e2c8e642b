#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"
#include "multi/ZoneCopy.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <array>

class Button_Class;
class LayButtonClass;
class QvsGridControl;
class ZoneSumClass;

// The paste-zone window ("Paste Zone From..."): copies one zone of a stored
// multi over the current zone of the edited multi. The user picks a multi in
// the list on the left and then one of its zones; every zone press pastes at
// once into the zone that is current at that moment and sends it to the
// keyboard, and the strip at the top shows the pasted zone. Modeless; it
// stays open for further pastes.
class WinCopyZone : public ViewWindow<QWidget>, public SharedWindow<WinCopyZone> {
    Q_OBJECT
public:
    ~WinCopyZone() override;

    // Records the zone the Edit menu was opened for, waits for the next zone
    // shown from the edit buffer (kept as ZoneM), and shows the window. A
    // new window fills its found list first.
    void ShowMe(int zone);
    // Fills the multi list in view 0 (found), 1 (sorted) or 2 (all numbers).
    void GridShowType(int view);
    // Makes the stored multi the source and shows its zone buttons.
    void GridAction(int number);
    void ButL_Click(int index);
    void ButF_Click() { GridShowType(GridMode); }
    void ExitC_Click() { close(); }
    // Return and Enter do nothing, Escape closes; any other key goes to the
    // shared key handling of editor windows. True when the key was handled.
    bool Event_KeyDown(const QString& key);

    int ToL = 0;
    int FromPN = 0;
    // The target zone as the first zone display after ShowMe gave it.
    QByteArray ZoneM;
    bool getback = false;
    int GridMode = LayerCopy::FoundList;

    QvsGridControl* SpGrid;
    Button_Class* ButF;
    std::array<LayButtonClass*, ZoneCopy::ZoneButtons> ButL{};
    ZoneSumClass* ZoneS;
    Button_Class* ExitC;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SharedWindow<WinCopyZone>;
    WinCopyZone();

    QString caption(int number, int column) const;
    void zoneShown(const QByteArray& section);

    bool filled_ = false;
};
