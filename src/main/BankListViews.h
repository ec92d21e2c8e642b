#pragma once

#include <vector>

class NQ4Class;

// What the main window's program and multi lists show while they list object
// numbers (list mode), kept so that a list can be built again from the store
// when the store changes under it: after a reception, a bank file load, a
// deletion or a paste the list gains and loses rows as the store does, in the
// order the user chose. A list in range mode (every number) needs no record:
// its rows never change.
namespace BankListViews {

struct ListView {
    enum class Source {
        Present,  // every present object, 1 to 2048 ("Found", "A...Z")
        User,     // the present objects of the user bank
        Bank,     // the 128 numbers of one program bank, present or not
        Category, // the present programs of one main category
    };
    Source source = Source::Present;
    // The bank (0 to 15) or the main category.
    int which = 0;
    // Sorted by name, letter case ignored, equal names by number ("A...Z");
    // otherwise by number. A bank sorted by name lists its present programs
    // only.
    bool byName = false;
};

// The views the two lists show; the view code sets them as the user chooses.
inline ListView ProgramView;
inline ListView MultiView;

// The rows of a view over the store, in order: program numbers, or multi
// numbers for the multi list (whose views are Present and User only).
std::vector<int> ProgramRows(const NQ4Class& store, const ListView& view);
std::vector<int> MultiRows(const NQ4Class& store, const ListView& view);

} // namespace BankListViews
