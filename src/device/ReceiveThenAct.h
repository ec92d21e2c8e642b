#pragma once

#include <QList>
#include <QString>

#include <utility>

// What the receive-then-act window does once the receive engine has fetched
// a channel's edited program or the edited effects chain: the follow-up
// named by its function text.
namespace ReceiveThenAct {

// The follow-up of a function text:
// - "AddLib" (kind RecKind::WholeProgram): a copy of the program edited on
//   the channel joins the program library under its own main category;
// - "saveas" (kind RecKind::EditedChain): the effects chain of the current
//   chain slot is saved as an effects chain file, its trimmed name offered;
// - "LMix" (while the layer mixer is open): the mixer binds its effect rows
//   again (MixerRowsToRefresh);
// - "LoadToPrgLoader" and any other text: nothing.
void FollowUp(const QString& function, int kind, int channel);

// Whether the user asks for a function's reception as a read of their own
// (adding a program to the library, saving a chain as a file, importing the
// edited program into the Program Loader), rather than a window reading what
// it shows as it opens ("LMix").
bool AskedByUser(const QString& function);

// The layer mixer rows that a "LMix" reception gives their parameter again
// (row, catalogue index): those whose parameter is an effect-routing or
// output one, or one whose range follows the timbre shift, in row order.
QList<std::pair<int, int>> MixerRowsToRefresh();
// The layer-parameter catalogue indices whose mixer rows "LMix" refreshes.
bool RefreshesMixerRow(int catalogueIndex);

} // namespace ReceiveThenAct
