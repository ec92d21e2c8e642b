#pragma once

#include <QByteArray>

#include <functional>

// Pasting a zone section into the edited multi, and the multi base sent with
// a zone count.
namespace Paste_Module_Zone {

// Stores block as zone target of the edited multi and sends that zone to the
// keyboard with opcode 1; then the zone's "Channel" entry takes back the
// channel the zone had before and its "Program Assign" entry the pasted
// program, each stored and sent as an edit of the zone page (the program
// with its MIDI bank and program first). A block of 49 bytes or fewer is no
// zone and is ignored, and so is one the multi cannot take as that zone. The
// mode is not read. Returns 0.
int Paste_Zone_Fun_One(int target, int mode, const QByteArray& block);

// The same store and send for a zone moved inside the multi (the removal job
// moves each later zone down by one): the zone keeps everything its block
// holds, its own channel and program included, whichever zone the editor
// shows. A user's paste is where the zone page's settings would be applied
// again; a move must never take them. False when the multi did not take it.
bool Move_Zone(int target, const QByteArray& block);
// Moves zone source of the edited multi to zone target as Move_Zone does,
// and with it the key switches' "Key" and "Do" the editor keeps beside the
// zone, so they stay with their zone.
void Move_Zone_From(int target, int source);

// A zone image of 50 bytes or more becomes the new last zone h of the edited
// multi on the lowest channel no zone plays on (channel 1 when every channel
// is taken): the edit buffer holds it and counts it at once, and the zone is
// sent at once as multi dump part 2, index h. A tenth of a second later the
// base goes with the count the multi then holds, and a tenth of a second
// after that showZone(h) runs (the editor opens on the new zone), unless a
// multi job has started meanwhile or the zone has gone. A second add before
// those steps have run takes them over: the base then carries both zones.
// Returns h; -1, with nothing changed or sent, for a shorter image or one
// the multi cannot take as a zone, and for a multi that already holds 16
// zones, which says "Cannot insert more zones!".
int Add_Multi_Zone(QByteArray image, std::function<void(int zone)> showZone = {});
// Drops the steps of an add still to come (a fresh run's state, in tests).
void Cancel_Add();
// True while an add's base or its showZone is still to come.
bool Add_Pending();

// The zone count of the edited multi becomes count and the base goes to the
// keyboard (name and base section, opcode 1) and is shown. Nothing is sent
// for an image that does not hold the base section.
void Apply_Multi_Base(int count);

} // namespace Paste_Module_Zone
