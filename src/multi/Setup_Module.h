#pragma once

#include "main/Menu_Module_Items.h"

#include <QList>
#include <QString>

class MultiClass;
class PVP_Class;

namespace Setup_Module {

// Sets the zone's MIDI channel (1..16) through the zone page's "Channel"
// entry, stored in the edited multi and sent as the user's own edit would
// be; any other channel changes nothing.
void Set_Zone_Channel(int zone, int channel);

// The caption of a multi (or master effect) value under its value-label
// format: a word list's word, a kind of value's own text, or the number with
// its unit; the empty text where the format has no caption for the value.
// A format without a rule of its own shows the value in decimal. Programs
// and songs outside the object store's lists show their number only.
QString Let_Setup_Label(int format, int value);

// The value menu of a multi parameter: every value first to last whose text
// for format is not empty. The chosen value, or 999 when nothing is chosen.
int PopMenuSetupPar(int format, int first, int last, int x, int y);

// The multi's tempo as the common page shows it: the whole beats, then the
// hundredths after a point in two digits ("120.05"); the empty text while
// the clock source is External, which leaves the tempo to the sender.
QString TempoFigure(const MultiClass& multi);

// The destination menu of zone controllers and switches, each item coded
// with its destination number: "OFF" (-1); "PARAMETERS", the long names that
// the virtual parameter list gives controllers 1 to 127 (left out when it
// names none, or there is no list); the fixed groups, among them "MIDI" with
// the two bank selects and the controllers no other group names; last
// "Panic" (161). 94, 148 and 163 to 167 are offered nowhere.
QList<Menu_Module::MenuItem> MultiDestItems(const PVP_Class* names);

// Shows the destination menu with the names of the current zone's virtual
// parameter table. The chosen destination, or 999.
int PopMenuMultiDest(int x, int y);

} // namespace Setup_Module
