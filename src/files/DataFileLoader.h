#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class NQ4Class;

// The data-file loader's own steps, apart from its window: reading a chosen
// all-data file into the loader's store, and the rows of its dependency
// tables.
namespace DataFileLoader {

// Runs the open dialog of the all-data kind (ask true, or no name) or reads
// the named file, and reads what can be read of it into store (see
// Load_Obj_from_File_Module::LoadAllData). True when it was read. A
// cancelled dialog says nothing; a file with parts that cannot be read is
// loaded without them and they are named in one message (PartlyReadText,
// %1 the file, then one line each); a file that cannot be read, of which
// nothing can be read, or that is no all-data file (500 bytes or fewer, an
// empty one among them, or without a bank section of any kind), is told in
// one message and leaves the store as it was.
bool LoadTo_ALLarr(NQ4Class& store, bool ask, const QString& name);
inline const QString PartlyReadText = QStringLiteral(
    "The file \"%1\" is damaged. What could be read was loaded; these parts could not be read and were left out, "
    "so nothing of them is sent:\n");

// "Send to original locations": every user multi, program, FX chain and
// algorithm of the loaded store to its own number (Write_Module::
// Spool_USER_ALL), once the user has been told what that stores and
// replaces and said Yes, and the end told (BulkStore::Send). What is sent is
// the editor's from then on, as after any
// send: its store holds each queued image (given back for an object the
// keyboard does not take), and the main window's program and multi lists
// show them once the run has ended. The store is asked for again once the
// question is answered: null, its window having gone meanwhile, sends
// nothing.
void SendToOriginalLocations(const std::function<NQ4Class*()>& store);

// The dependency table: a row number, then six pairs of an object's number
// and name (multis, programs, FX chains, algorithms, key maps, samples).
inline constexpr int DependencyColumns = 13;
using DependencyRow = std::array<QString, DependencyColumns>;
const QStringList& DependencyHeadings();
// The column widths of the two views, as the table takes them.
inline constexpr char ProgramsWidths[] = "35, 0,0, 35,120, 60,120, 35,40, 35,120, 35,120";
inline constexpr char MultiWidths[] = "35, 35,120, 35,120, 40,120, 35,40,35,120,35,120";
// The widths text as numbers, one per column.
std::vector<int> ColumnWidths(const QString& widths);
// One row per entry of a dependency walk ("SET 1025 name", "PRG 1030 name",
// "FXC 0005 name", "Alg ID# 1100"): the row number from 1, the number and
// the name in the pair of the entry's kind; an entry of another kind keeps
// its row number alone.
std::vector<DependencyRow> DependencyRows(const QStringList& entries);

} // namespace DataFileLoader
