#pragma once

// The algorithm menus opened at a screen point, each running its choice at
// once; a dismissed menu does nothing. The file and MIDI menus do not use the
// channel and layer; the edit menu acts on that layer of the channel's
// edited program.
namespace Alg_Menu_Module {

void PopAlgFile(int channel, int layer, int x, int y);
void PopAlgMidi(int channel, int layer, int x, int y);
void PopAlgEdit(int channel, int layer, int x, int y);

} // namespace Alg_Menu_Module
