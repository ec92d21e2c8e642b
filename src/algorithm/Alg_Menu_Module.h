#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>

// The algorithm menus: the file menu (save and load the algorithm bank), the
// MIDI menu (receive and send it) and the edit menu (copy and paste a
// layer's algorithm through the algorithm clipboard, Copy_Module::Copy_Alg,
// which the application's Edit menu shares). The menus themselves open from
// the widget side (ui/Alg_Menu_Module_Pop.h); what they do is here.
namespace Alg_Menu_Module {

enum FileCode : int { SaveBank = 3, LoadBank = 4 };
enum MidiCode : int { ReceiveFactoryBank = 1, ReceiveUserBank = 2, SendBank = 3 };
enum EditCode : int { Copy = 1, Paste = 2, PasteWithMods = 3 };
// The receive dialog's bank codes: it does not use them.
constexpr int FactoryBank = 0;
constexpr int UserBank = 8;

QList<Menu_Module::MenuItem> FileItems();
QList<Menu_Module::MenuItem> MidiItems();
// "Copy Algorithm" and the two paste entries, disabled while the clipboard
// holds no algorithm.
QList<Menu_Module::MenuItem> EditItems();

// The file menu's actions; channel and layer play no part.
void HandlerAlgFile(int code);
// The edit menu's actions on a layer of the channel's edited program.
void HandlerAlgEdit(int code, int channel, int layer);

// The layer's algorithm (as the diagram shows it) with the control sources
// of its four blocks becomes the algorithm clipboard.
void CopyAlgorithm(int channel, int layer);
// The clipboard's algorithm becomes the layer's, on the keyboard and in the
// open windows; the layer's control sources stay. Nothing without one.
void PasteAlgorithm(int channel, int layer);
// The same, and the layer also takes the clipboard's control sources, which
// go to the keyboard with the layer after the algorithm.
void PasteAlgorithmWithMods(int channel, int layer);

} // namespace Alg_Menu_Module
