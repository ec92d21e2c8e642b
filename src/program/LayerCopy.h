#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ObjProgramClass;

// What the layer copy dialog (WinCopyLayer) shows and puts where, apart from
// its widgets: its three program lists, its layer buttons' captions and the
// record a paste-mode Cancel gives back to the target.
namespace LayerCopy {

// The dialog's program lists.
enum ListKind : int { FoundList = 0, SortedList = 1, AllPrograms = 2 };

// One list: its heading, the caption of the list-mode button while it is
// shown (naming the list that the next press shows) and that next list.
struct ListMode {
    ListKind kind;
    QString heading;
    QString button;
    ListKind next;
};
// Kind 0 the found list, 1 (or 99) the sorted list, 2 all programs; any
// other kind none.
std::optional<ListMode> ListModeFor(int kind);

// The dialog has one button for each of the keyboard's 32 layers.
inline constexpr int LayerButtons = 32;
// The layers of a stored program the dialog offers: none for a program
// without data; never more than it has buttons, whatever the layer-count
// byte says.
int OfferedLayers(const ObjProgramClass& program);
// A layer button's caption: the layer's number from 1, four blanks for
// layers 1 to 9 or three for 10 and above, and its name.
QString LayerCaption(int layer, const QByteArray& name);

// The target layer's record as the channel's edited program holds it now,
// its values folded in; empty for a channel or layer without one.
QByteArray TargetRecord(int channel, int layer);

} // namespace LayerCopy
