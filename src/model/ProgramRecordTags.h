#pragma once

#include <QByteArray>

// The tags of a program's text record, shared by the edited program that
// writes the sectioned form and the stored program that reads both forms.
// Every tag is 10 characters; the organ section carries the number "000"
// behind both of its tags, a layer section its 3-digit index. The info and
// virtual-parameter sections carry their tags the other way round ("<"
// first), which every reader of the record expects.
namespace ProgramRecordTags {

inline const QByteArray RecordOpen = "Prog*Dat*>";
inline const QByteArray RecordClose = "<Prog*Dat*";
// A stored program's record holds its image between these, inside the
// record tags.
inline const QByteArray ImageOpen = "Prog_Dat*>";
inline const QByteArray ImageClose = "<Prog_Dat*";
inline const QByteArray CommonOpen = "Prog*Comm>";
inline const QByteArray CommonClose = "<Prog*Comm";
inline const QByteArray OrganOpen = "DW6**Data>";
inline const QByteArray OrganClose = "<DW6**Data";
inline const QByteArray OrganNumber = "000";
inline const QByteArray LayerOpen = "Layer*Dat>";
inline const QByteArray LayerClose = "<Layer*Dat";
inline const QByteArray InfoOpen = "<InfoPages";
inline const QByteArray InfoClose = "InfoPages>";
inline const QByteArray TableOpen = "<VirParTab";
inline const QByteArray TableClose = "VirParTab>";

} // namespace ProgramRecordTags
