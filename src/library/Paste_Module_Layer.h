#pragma once

#include <functional>

#include <QByteArray>

class NQ4ProgClass;

// Removing a layer from, and inserting one into, a channel's edited program.
namespace Paste_Module_Layer {

// Nothing for an organ-mode program. A layer index past the program's last
// layer shows "Layer <index + 1> does not exist!", the only layer of a
// program "Layer <index + 1> cannot be removed!". Otherwise the layers'
// "Alt Input" and effects source references follow the layers they name,
// the layer goes, the later layers move down, the layer count goes down by
// 1, the common block is collected and the whole program is sent to the
// channel's edit buffer.
void DeleteLayer(NQ4ProgClass& program, int channel, int layer);

// With fewer than 32 layers in the channel's edited program: the layer count
// goes up by 1 and the common block is sent, the record (unpacked) becomes
// the new last layer and is sent, and the common block is sent again.
// Otherwise "Cannot insert more layers!" is shown. True when the layer was
// added.
bool Insert_Layer(int channel, const QByteArray& record);
// Insert_Layer for pasted data: data shorter than ShortestLayer adds no
// layer and sends nothing.
bool Paste_Add_Layer(int channel, const QByteArray& record);

// A layer record of 50 bytes or more goes into that layer of the channel's
// edit buffer with the opcode; the edited program and its views follow by the
// receive path. A shorter record (an empty clipboard) sends nothing.
void Paste_Layer_Fun_One(int channel, int layer, int opcode, const QByteArray& record);

// Removing zone (0-based) of the edited multi: a multi of 4 zones or fewer
// keeps them all and says "Zone <zone + 1> cannot be removed!" with why ("A
// multi keeps at least 4 zones."), and so does a zone the multi does not
// have ("The multi has no zone <zone + 1>."); otherwise the multi editor is told not to
// ask the keyboard again when it is activated, and the multi progress window
// moves every later zone down by one and ends the multi one zone shorter;
// removed then runs, once the keyboard holds the multi without the zone (not
// for a removal refused or ended early).
void Remove_Zone(int zone, std::function<void()> removed = {});

// The first layer of a new initial program (the template program named
// "INITIAL"): the layer a new layer starts from. Empty when there is no
// template.
QByteArray Initial_Layer();

// The shortest data that is a layer's.
constexpr int ShortestLayer = 50;

} // namespace Paste_Module_Layer
