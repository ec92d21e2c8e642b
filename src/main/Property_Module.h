#pragma once

#include "app/DoubleIntClass.h"

#include <functional>
#include <memory>

class STCollection;

// Where stored objects are used: the multi zones that play a program, the
// programs that use an effects chain, the program layers that use an
// algorithm.
//
// Each kind of search keeps a table of what it read. The first search after
// start-up or after its flag is cleared reads every image and builds the
// table; later searches of that kind, for any number, compare against the
// table and only ask the store which objects are present and how many zones
// or layers they have now. Only clearing the flag (the callers' reset and
// refresh buttons) brings image changes into a table.
//
// Every search appends one line per use to the caller's list: the object
// number in four digits, two blanks, the object's name and a suffix. A
// search lets the event loop run after each object. Cancelling (or
// replacing the store) meanwhile makes it return with the list, the table
// and the flag exactly as they were: the lines and a new table are put in
// place only when the whole pass is done.
namespace Property_Module {

// The bar of a building search; a search from the table reports nothing.
struct Progress {
    // Told the object number divided by 16 after each object (0 to 128 for
    // multis and effects chains, 0 to 160 for algorithms).
    std::function<void(int value)> value;
    // Erases what the bar has drawn: before the walk over the images and when
    // it ends, also when it stops early, so that no bar stays drawn after it;
    // but not when its window stops it by closing.
    std::function<void()> erase;
    // The window the search reports to, which stops it when it closes
    // (CancelSearches); null for none.
    const void* owner = nullptr;
};

// True while ProgInSetup is built and in use; clearing it makes the next
// search rebuild the table from the images.
inline bool ResetProgamInSetups = false;
// (multi, zone) -> the zone's program, for multis 1 to LastSearchedMulti.
inline std::shared_ptr<const DoubleIntClass> ProgInSetup;

inline bool ResetFXChainInPrograms = false;
// (program, 0 / 1 / 2) -> the insert, aux 1 and aux 2 chains; (program,
// 3 + layer) -> the layer's insert chain where its FX mode is 1.
inline std::shared_ptr<const DoubleIntClass> FXChainInProg;

inline bool ResetAlgInPrograms = false;
// (program, layer) -> the layer's algorithm.
inline std::shared_ptr<const DoubleIntClass> AlgInPrograms;

inline constexpr int LastSearchedMulti = 2048;
inline constexpr int LastFXSearchedProgram = 2048;
inline constexpr int LastAlgSearchedProgram = 2560;
// A damaged image may claim any zone or layer count; no multi has more than
// 16 zones and no program more than 32 layers, which keeps every slot inside
// the tables' 41 columns.
inline constexpr int MostZones = 16;
inline constexpr int MostLayers = 32;

// The zones of the stored multis whose program is number: ":  Zone " and
// the zone from 1. Nothing for 0 or a number the program store has no room
// for.
void FindProgamInSetups(int number, STCollection& list, const Progress& progress = {});
// The same search in one pass that lets nothing else run meanwhile: for a
// window that lists the users while its own list and fields are in use. Its
// bar is told the values as they come and must draw them itself.
void FindProgamInSetupsAtOnce(int number, STCollection& list, const Progress& progress = {});
// The stored programs that use the chain: ":  FX Insert", ":  Aux 1",
// ":  Aux 2", then ":  Layer " and the layer from 1 for each layer in FX
// mode 1 whose insert chain it is. Nothing for 0 or a negative number.
void FindFXChainInPrograms(int chain, STCollection& list, const Progress& progress = {});
// The layers of the stored programs 1 to 2560 that use the algorithm:
// ":  Layer " and the layer from 1. Nothing for 0 or a negative number.
void FindAlgInPrograms(int algorithm, STCollection& list, const Progress& progress = {});

// Stops every search under way at its next yield, leaving its list, table
// and flag untouched.
void CancelSearches();
// Stops the searches under way that report to owner, the same way; they tell
// it nothing more, not even to erase its bar, as it is closing. Nothing for a
// null owner.
void CancelSearches(const void* owner);

} // namespace Property_Module
