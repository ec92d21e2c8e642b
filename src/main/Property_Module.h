#pragma once

#include <functional>

class STCollection;

// Where a stored program is used: the zones of the stored multis that play
// it, for the program properties window.
namespace Property_Module {

// True while the cache of every stored multi's zone programs is current;
// clearing it makes the next search rebuild the cache.
inline bool ResetProgamInSetups = false;

// The multis searched: 1 to this number.
inline constexpr int LastSearchedMulti = 2048;

// Appends one line per zone of a stored multi whose program is number: the
// multi number in four digits, two blanks, its name, ":  Zone " and the zone
// counted from 1. Nothing for number 0. A search that rebuilds the cache
// reports its progress after each multi (the multi number divided by 16);
// a search that reads the cache reports none.
void FindProgamInSetups(int number, STCollection& list, const std::function<void(int value)>& progress = {});

} // namespace Property_Module
