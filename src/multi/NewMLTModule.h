#pragma once

#include <QByteArray>
#include <QString>

// The multi transfer run by the multi progress window.
namespace NewMLTModule {

// True while a multi transfer with its progress window runs: multi replies
// then go to the transfer's handler instead of the edit-buffer handler.
inline bool RecMLT_ON = false;

// An acknowledgement that arrives during a multi transfer with no follow-up
// registered: the transfer keeps waiting for its zone reply.
inline void Handle_Err_Multi(const QByteArray&) {}

} // namespace NewMLTModule

// The multi progress window as the receive engine drives it: its job and the
// zones it works on. The window itself lives with the views and shows Stat.
namespace RecMLT {

// The job: 110 copy a zone, 118, 120, 121, 131 (follow-ups of a base or zone
// reply), 130 remove a zone by moving the later ones down.
inline int FlagX = 0;
// The job's zone; the removal job advances it up to Exchange_B, the last
// zone.
inline int Exchange_A = 0;
inline int Exchange_B = 0;
// The window's status line.
inline QString Stat;
inline void SetStat(const QString& text) { Stat = text; }

// The next step of the removal job: asks for the zone after Exchange_A
// unless Exchange_A is already the last zone.
void Remove_Multi_zones();

} // namespace RecMLT
