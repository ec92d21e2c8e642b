#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Reassembly of system-exclusive messages from the packets a MIDI input
// delivers. A message may come in several packets, one packet may hold the
// end of one message and the start of the next, and real-time bytes (clock,
// active sensing) may legally stand between its bytes.
namespace SysexCollector {

// No message of the keyboard comes near this (an object-transfer slice is
// 2,362 bytes on the wire); a collection that grows past it is a stream gone
// wrong and is dropped rather than kept growing.
inline constexpr qsizetype MaxSysexLength = 1024 * 1024;

// Feeds one packet's bytes to the message being collected in `collecting`
// (empty while none is) and returns every message the packet completed, F0
// to F7, in order. F0 starts a new message and drops an unfinished one; data
// bytes extend a message only while one is being collected; F7 completes it;
// real-time bytes (F8..FF) are dropped; any other status byte aborts the
// message being collected, which can then no longer be completed correctly.
QList<QByteArray> Collect(QByteArray& collecting, QByteArrayView packet);

} // namespace SysexCollector
