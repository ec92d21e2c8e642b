#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The pop-up menus that act on one layer of a channel's edited program: the
// layer window's File, Edit, MIDI and Sync menus, the one-layer menu of a
// layer strip row and the program common page's layer lists. Each is built
// afresh as data and shown through the pop-up seam; its handler takes the
// choice by number, which the program common page, the layer mixer and the
// speaking front end also call directly, so the numbers are an interface.
namespace Layer_Menu_Module {

// The actions of HandlerPopUpOne, by the one-layer menu's choice numbers.
enum Action : int {
    CopyLayer = 1,
    PasteLayer = 2,
    PasteLayerFrom = 3,
    AddNewLayer = 4,
    RemoveLayer = 5,
    InitializeLayer = 6,
    PasteAddLayer = 7,
    ImportLayer = 8,
    DuplicateLayer = 9,
};

// The choices of HandlerPopUpFile.
enum FileChoice : int { SaveLayerFile = 1, LoadLayerFile = 2 };
// The choices of HandlerPopUpEdit. The layer mixer offers EditInitialize as
// "Initialize <layer>".
enum EditChoice : int { EditCopy = 1, EditPaste = 2, EditInitialize = 3, EditPasteFrom = 4 };
// The choices of HandlerPopUpMIDI.
enum MidiChoice : int { ReceiveLayer = 1, SendLayer = 2 };
// The choices of the Sync menu; layer i is FirstSyncLayer + i.
enum SyncChoice : int { SyncOff = 1000, SyncAll = 2000, FirstSyncLayer = 100 };

// The page's layer menus tag layer index i with FirstLayerTag + i.
inline constexpr int FirstLayerTag = 100;

// The layer sync marks, by layer index, and whether any was set since the
// last "Sync OFF - All Layers". Kept for the run; only the Sync menu changes
// them and only the layer window's Sync button reads SyncLayer.
inline std::array<bool, 33> SyncLayON{};
inline bool SyncLayer = false;

// The menus' items for layer index `layer` (shown as layer + 1). The paste
// entries name the layer on the clipboard; with nothing copied they show
// disabled (the Edit menu's as "Paste").
QList<Menu_Module::MenuItem> FileItems(int layer);
QList<Menu_Module::MenuItem> EditItems(int layer);
QList<Menu_Module::MenuItem> MIDIItems(int layer);
QList<Menu_Module::MenuItem> OneLayerItems(int layer);
// The Sync menu of a program of `layers` layers, each layer's entry checked
// by its mark.
QList<Menu_Module::MenuItem> SyncItems(int layers);
// A Sync menu choice: SyncOff clears every mark and SyncLayer, SyncAll sets
// them; a layer's entry inverts its mark and sets SyncLayer when any mark is
// then set (only SyncOff clears it). Other numbers change nothing.
void HandlerPopUpSync(int choice);

// 1 saves the layer as a layer file (the save dialog proposes the layer's
// name); 2 loads a layer file into the layer of the edit buffer.
void HandlerPopUpFile(int channel, int layer, int choice);
// 1 copies the layer from the keyboard onto the clipboard; 2 pastes the
// clipboard into it; 3 initialises it, as one-layer choice 6; 4 opens the
// layer copy dialog to paste another program's layer into it.
void HandlerPopUpEdit(int channel, int layer, int choice);
// 1 asks the keyboard for the layer; 2 sends it.
void HandlerPopUpMIDI(int channel, int layer, int choice);
// Runs one layer action on the channel's edited program (layer counted from
// 0). Remove: the only layer of a program shows "Layer <n> cannot be
// removed!"; otherwise the program is fetched and the layer removed once it
// has arrived. Import: with fewer than 32 layers the initial layer is
// appended and the layer copy dialog opens on it to import into it; with 32
// "Cannot insert more layers!". Copy and Duplicate fetch the layer first.
// Add appends the initial layer, Paste-add the clipboard's; Initialize
// overwrites the layer with the initial one.
void HandlerPopUpOne(int channel, int layer, int action);

// Each shows its menu at the screen point and runs the choice through its
// handler; a dismissal does nothing.
void PopUpFile(int channel, int layer, int x, int y);
void PopUpEdit(int channel, int layer, int x, int y);
void PopUpMIDI(int channel, int layer, int x, int y);
// On the current channel.
void PopOneLayer(int layer, int x, int y);
// For the current channel's program.
void PopUpSync(int x, int y);

// "<prefix><n> <name>" for each layer name, n counted from 1, tagged
// FirstLayerTag + index.
QList<Menu_Module::MenuItem> LayerListItems(const QString& prefix, const QStringList& names);
// Shows such a list at the screen point and runs action on the chosen layer
// of the current channel's program; a dismissal does nothing.
void PopLayerList(const QString& prefix, const QStringList& names, int action, int x, int y);

} // namespace Layer_Menu_Module
