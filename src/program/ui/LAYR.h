#pragma once

#include "app/ui/SharedWindow.h"
#include "app/ui/ViewWindow.h"

#include <QWidget>

class Button_Class;
class JustCont;
class KeyZoneClass;
class LEDClass;

// The layer editor window. So far it holds the current layer's key zone and
// the button that captures the zone from played keys.
class LAYR : public ViewWindow<QWidget>, public SharedWindow<LAYR> {
    Q_OBJECT
public:
    LAYR();

    // Shows the window, creating it on first use, on the current layer.
    static void showMe();

    // Shows the key zone of the current channel's current layer.
    void ShowLayerZone();

    // One row: the current layer's low and high key.
    KeyZoneClass* KeyZone = nullptr;
    // Opens the key-range capture for the current layer.
    Button_Class* ButK = nullptr;
    // The layer switcher: stepping it edits the chosen layer of the current
    // channel (without opening anything).
    JustCont* SwLayer = nullptr;
    // The current layer's solo and mute states.
    LEDClass* SoloL = nullptr;
    LEDClass* MuteL = nullptr;

private:
    void ButK_Action();
    // Writes the dragged end (layer table entry id) of the current layer.
    void KeyZone_Dragged(int row, int id);
};
