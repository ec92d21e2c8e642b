#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>
#include <QStringList>

// The layer actions of the program common page and its layer strip: the
// one-layer menu of a strip row and the menus of the page's "Remove" and
// "Duplic." buttons, built as data and shown through the pop-up seam, and
// the actions they run on a channel's edited program.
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

// The page's layer menus tag layer index i with FirstLayerTag + i.
inline constexpr int FirstLayerTag = 100;

// Runs one layer action on the channel's edited program (layer counted from
// 0); gives 0. Remove: the only layer of a program shows "Layer <n> cannot be
// removed!"; otherwise the program is fetched and the layer removed once it
// has arrived. Import: with fewer than 32 layers the initial layer is
// appended and the layer copy dialog opens on it to import into it; with 32
// "Cannot insert more layers!". Duplicate: the program is fetched and the
// layer appended again once it has arrived. The page's actions are built so
// far; another action does nothing.
int HandlerPopUpOne(int channel, int layer, int action);

// The one-layer menu of a layer of the current channel's program.
QList<Menu_Module::MenuItem> OneLayerItems(int layer);
// Shows it at the screen point and runs the choice through HandlerPopUpOne
// on the current channel; a dismissal does nothing.
void PopOneLayer(int layer, int x, int y);

// "<prefix><n> <name>" for each layer name, n counted from 1, tagged
// FirstLayerTag + index.
QList<Menu_Module::MenuItem> LayerListItems(const QString& prefix, const QStringList& names);
// Shows such a list at the screen point and runs action on the chosen layer
// of the current channel's program; a dismissal does nothing.
void PopLayerList(const QString& prefix, const QStringList& names, int action, int x, int y);

} // namespace Layer_Menu_Module
