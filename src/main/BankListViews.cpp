/*
 * Builds the row numbers of the program and multi lists from the store. ProgramRows and MultiRows
 * turn a view's source into a number range and a filter; the shared present() walks that range,
 * keeps the objects that pass and sorts them if names are wanted. No rows are kept between calls,
 * so each call reads the store as it stands. A changed advanced type has the program list shown
 * again.
 */
#include "main/BankListViews.h"

#include "controls/Global_Module.h"
#include "main/KMAINView.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"

#include <algorithm>

namespace BankListViews {

namespace {

constexpr int LastNumber = 2048;
constexpr int FirstUserNumber = 1025;
constexpr int ProgramsPerBank = 128;
constexpr int LastBank = 15;

template <class T, class Wanted>
std::vector<int> present(const ObjectArray<T>& objects, int first, int last, bool byName, Wanted wanted)
{
    struct Row {
        int number;
        QString name;
    };
    std::vector<Row> found;
    // The range is clamped to the store's numbers, and a first above last gives an empty list.
    for (int n = std::max(first, 1); n <= std::min(last, LastNumber); ++n) {
        const T* object = objects.find(n);
        if (object && object->OK() && wanted(*object))
            found.push_back({n, byName ? object->DisplayName() : QString()});
    }
    // The rows are in number order, so equal names stay in number order.
    if (byName) {
        std::stable_sort(found.begin(), found.end(),
                         [](const Row& a, const Row& b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    }
    std::vector<int> rows;
    rows.reserve(found.size());
    for (const Row& row : found)
        rows.push_back(row.number);
    return rows;
}

const auto anyObject = [](const auto&) { return true; };

} // namespace

std::vector<int> ProgramRows(const NQ4Class& store, const ListView& view)
{
    using Source = ListView::Source;
    switch (view.source) {
    case Source::Present:
        return present(store.Program, 1, LastNumber, view.byName, anyObject);
    case Source::User:
        return present(store.Program, FirstUserNumber, Global_Module::Bank_USER_Prg_end, view.byName, anyObject);
    case Source::Bank: {
        if (view.which < 0 || view.which > LastBank)
            return {};
        // Bank 0 gives 1 to 128, bank 2 gives 257 to 384 and bank 15 ends at 2048.
        const int first = view.which * ProgramsPerBank + 1;
        const int last = first + ProgramsPerBank - 1;
        if (view.byName)
            return present(store.Program, first, last, true, anyObject);
        // Built without present(), which would drop the numbers that hold no program.
        std::vector<int> rows;
        for (int n = first; n <= last; ++n)
            rows.push_back(n);
        return rows;
    }
    case Source::Category:
        return present(store.Program, 1, LastNumber, view.byName,
                       [category = view.which](const ObjProgramClass& program) { return program.CatM() == category; });
    }
    return {};
}

std::vector<int> MultiRows(const NQ4Class& store, const ListView& view)
{
    // Any source but User lists the whole store here, and the view's `which` is not read.
    const int first = view.source == ListView::Source::User ? FirstUserNumber : 1;
    const int last = view.source == ListView::Source::User ? Global_Module::Bank_USER_Mlt_end : LastNumber;
    return present(store.Multi, first, last, view.byName, anyObject);
}

} // namespace BankListViews

void Global_Module::Change_Advanced_type(int level)
{
    if (level == USER_TYPE_ADV)
        return;
    // Stored before the refresh, so that a list built by it already finds the new level.
    USER_TYPE_ADV = level;
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
}
