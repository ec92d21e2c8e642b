#pragma once

#include <QString>

class VPTClass;

// The texts of the virtual parameter table dump (DebVPT; open flag
// Debug_Module::DebVPT_ON, no Edit-menu code of its own): a channel's INFO
// entries and VP entries written out field by field, and the fixed listing of
// a 30-entry table the dump shows beside them for reference.
namespace VPTDump {

// "Version INFO", "Item Count INFO", then per entry its number from 1, its
// control number, its value and its text; each line ended by
// Declaration_Module::NL. The count comes from the program's VP list, the
// fields from the table's own arrays.
QString InfoText(const VPTClass& table);
// The same for the VP entries: subsystem, control id, value and controller.
QString VPText(const VPTClass& table);
// The reference listing, lines separated by carriage returns, none after the
// last.
QString ReferenceListing();

} // namespace VPTDump
