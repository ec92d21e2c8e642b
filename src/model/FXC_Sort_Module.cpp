/*
 * Sorts the stored effects chains into lists by category, going by the algorithm code of each box.
 * The first request for a list walks the whole store, and later requests read the lists that walk
 * left behind. The rule table maps a code to at most two categories, and the name table translates
 * between categories and their captions.
 */
#include "model/FXC_Sort_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"

#include <array>

namespace FXC_Sort_Module {

namespace {

using C = Category;

// Stored chains are numbered 1 to this.
constexpr int LastStoredChain = 8100;

// A name's position is its Category's value, so the order must follow the enumeration. Delay
// stands at position 7: CategoryNamed gives Category(7) for it, while GetFXCatName, which counts
// from 1, gives it for 8.
constexpr std::array<const char*, CategoryCount> Names{
    "Reverb",     "Chorus",     "Flanger",  "Phaser", "Tremolo", "Panner",  "Organ",   "Delay", "Echo",
    "Distortion", "Compressor", "Enhancer", "Filter", "Drums",   "Pitcher", "Guitar", "EQ",
};

// What a row does besides entering its lists: the two organ codes of the
// drawbar organ, whose second box must not list a chain a second time.
enum class Organ { None, First, Second };

// Only the first count entries of lists are meant. An entry not given is filled with the category
// of value 0, which reads as Reverb, so count must match the entries written. A count of 0 marks a
// known code that enters no list.
struct Rule {
    const char* code;
    int count;
    std::array<Category, 2> lists;
    Organ organ = Organ::None;
};

// The first row whose code equals the box's decides. Echo and Drums have no
// row: those categories stay empty.
constexpr Rule Rules[] = {
    {"Rvrb", 1, {C::Reverb}},
    {"CRvb", 2, {C::Chorus, C::Reverb}},
    {"CDRv", 2, {C::Chorus, C::Reverb}},
    {"GRvb", 1, {C::Reverb}},
    {"Dly", 1, {C::Delay}},
    {"DlyR", 2, {C::Reverb, C::Delay}},
    {"Chor", 1, {C::Chorus}},
    {"Flng", 1, {C::Flanger}},
    {"FDly", 1, {C::Delay}},
    {"Phsr", 1, {C::Phaser}},
    {"Cmpr", 1, {C::Compressor}},
    {"Dist", 1, {C::Distortion}},
    {"Trem", 1, {C::Tremolo}},
    {"Pan", 1, {C::Panner}},
    {"DW6a", 1, {C::Organ}, Organ::First},
    {"DW6b", 1, {C::Organ}, Organ::Second},
    {"EQ  ", 1, {C::EQ}},
    {"Enhc", 1, {C::Enhancer}},
    {"Filt", 1, {C::Filter}},
    {"Stim", 0, {}},
    {"RMod", 1, {C::Reverb}},
    {"Freq", 1, {C::Pitcher}},
    {"PLFO", 1, {C::Phaser}},
    {"GLvb", 1, {C::Guitar}},
    {"Lvrb", 1, {C::Reverb}},
    {"Ster", 1, {C::Panner}},
    {"CDly", 2, {C::Chorus, C::Delay}},
    {"PchC", 2, {C::Pitcher, C::Chorus}},
    {"CmpX", 1, {C::Compressor}},
    {"FRvb", 2, {C::Flanger, C::Reverb}},
    {"Pchr", 2, {C::Pitcher, C::Chorus}},
    {"Guit", 1, {C::Guitar}},
    {"DstC", 2, {C::Distortion, C::Chorus}},
    {"RvCm", 2, {C::Reverb, C::Compressor}},
    {"Shpr", 0, {}},
    {"Kaos", 1, {C::Distortion}},
    {"PchF", 1, {C::Flanger}},
    {"DW6", 1, {C::Organ}},
    {"Rvr", 1, {C::Reverb}},
    {"QntA", 0, {}},
    {"Expd", 0, {}},
    {"FDRv", 2, {C::Flanger, C::Reverb}},
    {"FShp", 1, {C::Flanger}},
};

// Codes are compared without their padding, so the row "EQ  " also matches a box that reads "EQ".
// Leading blanks stay.
QString withoutTrailingBlanks(QString code)
{
    while (code.endsWith(QLatin1Char(' ')))
        code.chop(1);
    return code;
}

// Nothing in this module sets the flag back, so the lists keep the state of the store at the first
// sort.
bool U__sorted = false;
std::array<QList<int>, CategoryCount> lists;

QList<int>& listOf(Category category) { return lists[std::size_t(category)]; }

} // namespace

// Index 0 and 99 are entries beside the categories; CategoryNamed does not know their captions.
// Any other number outside the table, such as -1, gives an empty string.
QString GetFXCatName(int index)
{
    if (index >= 1 && index <= CategoryCount)
        return QLatin1String(Names[std::size_t(index - 1)]);
    if (index == 0)
        return QStringLiteral("---");
    if (index == 99)
        return QStringLiteral("Recommended");
    return QString();
}

// The whole name must match, in either case.
std::optional<Category> CategoryNamed(const QString& name)
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (name.compare(QLatin1String(Names[i]), Qt::CaseInsensitive) == 0)
            return Category(i);
    }
    return std::nullopt;
}

namespace {

// Gives a pointer into the constant table, valid for as long as the program runs, or null for a
// code without a row. The whole code has to match, so "DW6" does not find the "DW6a" row.
const Rule* ruleOf(const QString& code)
{
    const QString box = withoutTrailingBlanks(code);
    for (const Rule& rule : Rules) {
        if (box.compare(withoutTrailingBlanks(QLatin1String(rule.code)), Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

// A DW6b box gives no category once a DW6a box came before it in the chain; alone or ahead of it,
// it gives Organ like any other organ box.
QList<Category> listsOf(const Rule* rule, bool organFirst)
{
    if (!rule || (rule->organ == Organ::Second && organFirst))
        return {};
    return QList<Category>(rule->lists.begin(), rule->lists.begin() + rule->count);
}

} // namespace

// For callers that walk a chain themselves: they have to track whether a DW6a box has already
// passed.
QList<Category> CategoriesOf(const QString& code, bool organFirst) { return listsOf(ruleOf(code), organFirst); }

void Sort_FX_boxes()
{
    // Set before the walk: a request made while it runs finds it begun.
    if (U__sorted)
        return;
    U__sorted = true;
    for (QList<int>& list : lists)
        list.clear();
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    // The flag is already set, so without a store the lists stay empty for later requests too. The
    // store has to exist before the first one.
    if (!store)
        return;
    for (int number = 1; number <= LastStoredChain; ++number) {
        ObjFXChainClass* chain = store->FXXChain.find(number);
        if (!chain || !chain->OK())
            continue;
        // Chains of up to 15 boxes are sorted; one of 16 is in no list.
        const int last = chain->FUN_Box_Count() - 1;
        if (last >= ObjFXChainClass::MaxBoxes - 1)
            continue;
        bool organFirst = false;
        // A chain without boxes has last at -1 and enters no list.
        for (int box = 0; box <= last; ++box) {
            chain->Set_Par_Box_src(box);
            const Rule* rule = ruleOf(chain->Tables().AlgCat[std::size_t(box)]);
            // The lists ascend by chain number, and a number is added for each box that leads
            // there: a chain with the boxes CRvb and Rvrb stands twice in Reverb and once in
            // Chorus.
            for (Category category : listsOf(rule, organFirst))
                listOf(category).append(number);
            // Updated after the box is listed, so DW6a itself still counts, and kept until the
            // chain ends.
            organFirst = organFirst || (rule && rule->organ == Organ::First);
        }
    }
}

// An unknown name gives no list, while a known category without chains, such as Echo, gives an
// empty one. The caller gets its own copy and may change it.
std::optional<QList<int>> Get_FXBoxType(const QString& name)
{
    Sort_FX_boxes();
    const std::optional<Category> category = CategoryNamed(name);
    if (!category)
        return std::nullopt;
    return listOf(*category);
}

} // namespace FXC_Sort_Module
