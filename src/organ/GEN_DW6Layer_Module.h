#pragma once

#include "app/ViewSlot.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class NQ4ProgClass;

// The organ program morpher without its window: the breeding rows (an organ
// block byte each, or a character of the name), the settings and exclusion
// flags that last for the whole run of the editor, the codec between organ
// block bytes and row values, the breeding of 128 children from two parents,
// and what the window does with the children (audition, top offspring, the
// library).
namespace GEN_DW6Layer_Module {

// Rows 0 to 179 are organ parameter ids (byte r of the organ block); rows
// 180 to 195 are the 16 characters of the name.
constexpr int LastRow = 200;
constexpr int RowCount = LastRow + 1;
constexpr int FirstNameRow = 180;
constexpr int NameLength = 16;
constexpr int KidCount = 128;
// The highest row read from an organ block is 87: a shorter block cannot be
// bred from.
constexpr int NeededOrganBytes = 88;

enum class Encoding {
    None,
    Unsigned,
    Signed,
    // 255 is 1, anything else 0 (written 255 or 0).
    Switch,
    // 255 is 0, anything else 1 (written 255 for 0, 0 for 1).
    InvertedSwitch,
    NameCharacter,
};

// The exclusion group buttons by index; "Select All" covers every line.
enum Group { Drawbars = 0, DW6EQ = 1, Percussion = 2, KeyClick = 3, Miscellaneous = 4, SelectAll = 10, NoGroup = -1 };

// One line of the exclusion grid.
struct GridLine {
    int row;
    const char* label;
    int min;
    int max;
    Encoding encoding;
    Group group;
};
constexpr int GridLines = 64;
extern const std::array<GridLine, GridLines> Grid;

// The grid lines a group button sets, first to last; an empty range
// (first > last) for an index that is no group button.
struct LineRange {
    int first;
    int last;
};
LineRange GroupLines(int button);

// ---- Module state: lasts from start to quit, never saved ----------------

inline bool LoadDW6Labels_OK = false;
inline std::array<QString, RowCount> DW6_Label;
inline std::array<int, RowCount> DW6_Min{};
inline std::array<int, RowCount> DW6_Max{};
// The parents' decoded values: slot 0 Mommy, slot 1 Daddy.
inline std::array<std::array<int, RowCount>, 2> DW6_PValue{};
inline std::array<bool, RowCount> DW6_Excl{};
// The name of the child being built, character i in byte i.
inline QByteArray DW6_GenName;
// The children of the last run; all empty before the first.
inline std::array<std::unique_ptr<NQ4ProgClass>, KidCount> PCRGEN_DW6;
// 0 Morph, 1 Mix, 2 Mutate, 3 Random.
inline int G_Function = 0;
// 0 Daddy, 1 every row's minimum, 2 every row's maximum.
inline int G_Destin = 0;
// 0 sysex: a selected child is sent; 1 sends nothing.
inline int G_SendType = 0;

enum Function { Morph = 0, Mix = 1, Mutate = 2, Random = 3 };
enum Destination { ToDaddy = 0, ToMinimum = 1, ToMaximum = 2 };

// Draws an integer from low to high, both included. Unset, each breeding
// run draws from a generator of its own, seeded by the system; tests set a
// seeded one.
inline std::function<int(int low, int high)> RandomDraw;

// Fills the labels and limits once; later calls do nothing.
void LoadDW6Labels();

Encoding EncodingOf(int row);
// A row is bred when it has a label.
bool Bred(int row);

// The row's value from its organ block byte.
int DecodeByte(int row, int byte);
// The byte stored for a value of an organ row.
int EncodeValue(int row, int value);

// Decodes the organ rows of a block into the parent slot; a row past the
// block's end reads as 0.
void GEN_DW6Layer(int slot, const QByteArray& block);
// Stores one bred value: an organ row into the program's organ block (never
// past its end), a name row into DW6_GenName; any other row nothing.
void GEN_UpdateDW6(NQ4ProgClass& program, int row, int value);

// The value of a bred row for child k (0 to 127) from Mommy's value a and
// the second parent's value b, before clamping. Morph draws nothing; the
// others draw once.
int BreedValue(int function, int k, int a, int b, int min, int max, const std::function<int(int, int)>& draw);

// An organ block that can be bred from.
bool Usable(const QByteArray& organBlock);

enum class MakeKidsResult {
    Bred,
    // Neither parent has an organ block to breed from; the user is told.
    NoParents,
    // One parent has none; nothing is said.
    OneParentMissing,
};
// Breeds the 128 children when both parents can be bred from; the children
// stay as they were otherwise.
MakeKidsResult MakeKids(const NQ4ProgClass& mommy, const NQ4ProgClass& daddy);
// Replaces every child by one bred from Mommy and Daddy with the function.
void DW6_Generator(const NQ4ProgClass& mommy, const NQ4ProgClass& daddy, int function);

// The progress strip: child k's two segments, drawn one over the other.
struct BarSegment {
    int left, top, width, height;
    int red, green, blue;
};
std::array<BarSegment, 2> GenBarSegments(int k);
// Draws child k's segments on the window's strip.
void KBGenBar(int k);

// ---- The children and the top offspring ----------------------------------

// The children list's rows: the number from 1 and the child's name.
QList<QStringList> KidRows();
// Sends child i to the current channel's edit buffer when the send method
// is sysex and the child exists; true when it was sent.
bool SelectTheKid(int i);
// The program-common Out Gain of child i, bytes 54 (high) and 55 (low) of
// its common block as a 16-bit two's-complement value; nothing for a child
// that does not exist or a block too short to hold them.
void SetKidOutGain(int i, int value);
// Sets every line's exclusion flag to its box.
void SetExclusions(const std::array<bool, GridLines>& boxes);

// Appends the children at the selected rows, in row order, to the top
// offspring (creating the store when there is none); the names of the
// children appended, for the list. Nothing for no selected row.
QList<QByteArray> MoveToTopOffspring(const QList<int>& selectedRows);
// Each top offspring's name, as its stored image holds it.
QList<QByteArray> TopOffspringNames();
void ClearTopOffspring();
// Sends top offspring k to the current channel's edit buffer; true when it
// was sent.
bool SelectTopOffspring(int k);
// Adds every top offspring, in order, at the end of library category c.
void AddTopOffspringToLibrary(int category);

// The top-offspring menu: add them all to a library category, or clear
// them.
QStringList TopMenuItems();
enum TopMenuEntry { AddToLibrary = 0, ClearTop = 2 };

} // namespace GEN_DW6Layer_Module

// What the breeding reaches of the morpher window (GEN_DW6; open flag
// Declaration_Module::GEN_DW6_Win; no Edit-menu code of its own), while it is
// open.
namespace GEN_DW6View {

struct Hooks {
    // Draws the segments of child k on the progress strip.
    std::function<void(int k)> GenBar;
    // Erases the progress strip.
    std::function<void()> EraseGenBar;
};
inline ViewSlot<Hooks> Slot;

} // namespace GEN_DW6View

namespace Declaration_Module {
// 1 while the morpher window is open.
inline int GEN_DW6_Win = 0;
} // namespace Declaration_Module
