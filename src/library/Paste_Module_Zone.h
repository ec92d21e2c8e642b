#pragma once

#include <QByteArray>

// Pasting a zone section into the edited multi.
namespace Paste_Module_Zone {

// Stores block as zone target of the edited multi and sends that zone to the
// keyboard with opcode 1. A block of 49 bytes or fewer is no zone and is
// ignored, and so is one the multi cannot take as that zone. The mode is not
// read. Returns 0.
int Paste_Zone_Fun_One(int target, int mode, const QByteArray& block);

} // namespace Paste_Module_Zone
