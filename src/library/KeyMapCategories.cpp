/*
 * Turns a caption into the rows of a key-map list. Rows picks the numbers by caption, from the
 * fixed category spans, from the whole bank or from the difference between a store and the factory
 * set, and looks each one up in the store for its name. SelectMe puts the result into a grid. The
 * category table and the factory set are each built once, on first use, while names and presence
 * are read from the given store on each call.
 */
#include "library/KeyMapCategories.h"

#include "files/FactoryData.h"
#include "files/Load_Obj_from_File_Module.h"
#include "library/SamplesGridModel.h"
#include "model/NQ4Class.h"

#include <memory>

namespace KeyMapCategories {

const std::vector<Category>& Categories()
{
    // The order of the spans is the order on screen, so sorting them would reorder the list:
    // Electric Piano shows 835 before 826. A number may stand in several categories, as 825 does
    // in Classic Key Misc and Synth Waveforms. Rows indexes the store with these numbers without a
    // range test, so a new span has to stay within 1 to BankEnd.
    static const std::vector<Category> categories{
        {"Piano", "F_Piano", {{1, 42}, {1000, 1005}, {1033, 1033}, {1409, 1424}, {1793, 1796}, {1808, 1808}}},
        {"Electric Piano", "F_EPiano", {{50, 53}, {57, 63}, {800, 802}, {835, 835}, {826, 826}, {840, 841}, {845, 848}, {850, 852}, {2070, 2074}, {1425, 1456}, {2000, 2007}, {3223, 3225}, {3245, 3245}, {3256, 3256}}},
        {"Clavier", "F_Clavier", {{64, 67}, {830, 830}, {833, 834}, {68, 69}, {72, 74}, {2024, 2049}, {3203, 3203}, {3255, 3255}}},
        {"Classic Key Misc", "F_ClassicKeysM", {{810, 810}, {815, 815}, {820, 820}, {825, 825}}},
        {"Vox", "F_Vox", {{120, 127}, {129, 141}, {186, 186}, {337, 337}, {1025, 1025}, {3226, 3226}, {3275, 3276}, {3279, 3281}}},
        {"Brass", "F_Brass", {{90, 95}, {311, 326}, {1049, 1049}, {3211, 3216}, {3221, 3222}, {3231, 3232}, {3246, 3246}, {3297, 3297}}},
        {"Saxes", "F_Saxes", {{96, 102}}},
        {"Winds", "F_Winds", {{187, 190}, {300, 310}, {898, 898}, {3254, 3254}}},
        {"Guitar", "F_Guitar", {{200, 208}, {333, 333}, {416, 420}, {423, 423}, {197, 199}, {209, 209}, {3201, 3202}, {3217, 3220}, {3248, 3249}, {3278, 3278}, {3301, 3301}}},
        {"Bass", "F_Bass", {{210, 210}, {212, 220}, {3206, 3207}, {3227, 3230}, {3277, 3277}, {3286, 3286}, {3298, 3299}}},
        {"Synth Waveforms", "F_SynthWave", {{150, 150}, {899, 899}, {909, 909}, {185, 185}, {435, 435}, {174, 184}, {825, 825}, {2069, 2069}, {3205, 3205}, {3208, 3210}, {3255, 3258}, {3269, 3271}, {3274, 3274}, {3279, 3280}, {3288, 3290}, {3293, 3300}, {3307, 3309}, {3311, 3314}}},
        {"Partials", "F_Partials", {{151, 173}, {3266, 3268}, {3272, 3273}}},
        {"Organs", "F_Organs", {{70, 70}, {75, 75}, {80, 89}, {341, 342}, {535, 535}, {3259, 3265}, {3282, 3285}, {3310, 3310}}},
        {"Drums", "F_Drums", {{230, 249}, {372, 373}, {433, 433}, {457, 466}, {469, 469}, {536, 536}, {497, 521}, {529, 530}, {537, 542}, {548, 559}, {3456, 3459}, {3464, 3472}, {3477, 3530}}},
        {"Percussion", "F_Percus", {{260, 275}, {280, 280}, {276, 278}, {369, 369}, {279, 279}, {346, 346}, {351, 359}, {370, 371}, {374, 382}, {425, 425}, {450, 456}, {485, 486}, {488, 488}, {490, 490}, {494, 494}, {496, 496}, {520, 520}, {522, 530}, {536, 536}, {538, 542}, {561, 583}, {585, 587}, {3233, 3233}, {3236, 3244}, {3250, 3252}, {3291, 3291}, {3302, 3306}, {3460, 3463}, {3473, 3476}, {3501, 3506}, {3531, 3651}}},
        {"Orch Percussion", "F_OrchPerc", {{71, 71}, {343, 344}, {347, 347}, {350, 350}, {352, 352}, {354, 356}, {358, 359}, {363, 383}, {488, 488}}},
        {"Mallets/Tuned Percussion", "F_Mallets", {{71, 71}, {274, 280}, {360, 362}, {384, 384}, {424, 424}, {520, 520}, {522, 522}, {528, 530}, {560, 560}, {584, 584}, {1034, 1047}, {1200, 1200}, {2050, 2060}, {2072, 2072}, {3200, 3200}, {3204, 3204}, {3236, 3236}, {3253, 3253}, {3302, 3305}, {3532, 3551}, {3556, 3556}, {3587, 3609}, {3615, 3616}, {3619, 3628}, {3647, 3648}, {3650, 3651}}},
        {"GM Drums", "F_GMDrums", {{470, 482}}},
        {"GM Percussion/SFX", "F_GMPerc", {{414, 415}, {425, 425}, {64, 67}, {428, 434}, {538, 542}, {450, 455}, {483, 483}, {3562, 3562}}},
        {"Simple Strings", "F_SimpleS", {{110, 113}, {327, 329}, {385, 387}, {394, 397}, {114, 117}, {3247, 3247}}},
        {"Solo Strings", "F_SoloS", {{400, 402}, {404, 406}, {408, 412}, {531, 532}, {357, 357}, {533, 534}}},
        {"String Sections - Full, Single Inst.", "F_StingSect3", {{700, 701}, {705, 706}, {710, 711}, {715, 716}, {720, 721}}},
        {"String Sections - Divisi, Single Inst.", "F_StingSect0", {{725, 726}, {730, 731}, {735, 736}, {740, 741}}},
        {"String Sections - Full, Multiple Inst.", "F_StingSect1", {{744, 759}}},
        {"String Sections - Divisi, Multiple Inst.", "F_StingSect2", {{764, 777}}},
        {"Ethnic/GM Misc", "F_Ethnic", {{70, 70}, {187, 188}, {413, 415}, {423, 423}, {434, 434}, {538, 547}}},
        {"Silence", "F_Silence", {{999, 999}, {1027, 1027}}},
        {"Other...", "F_Other", {{327, 329}, {592, 599}, {3235, 3235}, {3290, 3290}, {3292, 3293}, {3531, 3531}, {3553, 3555}, {3557, 3557}, {3562, 3562}}},
    };
    return categories;
}

std::vector<int> Numbers(const QString& caption)
{
    std::vector<int> numbers;
    for (const Category& category : Categories()) {
        // The length is passed along because a string_view does not promise a closing zero. The
        // match is exact, case included.
        if (caption != QLatin1String(category.caption.data(), qsizetype(category.caption.size())))
            continue;
        // Both ends belong to the span: {50, 53} gives 50, 51, 52 and 53, and {835, 835} gives the
        // single number 835.
        for (const Span& span : category.spans)
            for (int n = span.first; n <= span.last; ++n)
                numbers.push_back(n);
        break;
    }
    return numbers;
}

// One slot more than the bank has numbers, so that a number is its own index; slot 0 stays false.
FactorySet::FactorySet(const QByteArray& text) : held_(std::size_t(BankEnd) + 1, false)
{
    // The records go through the editor's own key-map reader into a store of
    // their own, so a number counts exactly when loading the text would give
    // it a key map.
    const auto scratch = std::make_unique<NQ4Class>();
    Load_Obj_from_File_Module::Parser(text).LoadTo_Keymap_All(*scratch);
    // Only these flags outlive the constructor; the scratch store with the parsed key maps is
    // freed when it returns.
    for (int n = 1; n <= BankEnd; ++n)
        held_[std::size_t(n)] = scratch->KeyMap[std::size_t(n)].OK();
}

bool FactorySet::Holds(int number) const
{
    // The range test stands first because && stops there: 0, a negative number or 5121 gives false
    // without touching held_.
    return number >= 1 && number <= BankEnd && held_[std::size_t(number)];
}

const FactorySet& Factory()
{
    // The first call pays for parsing the whole factory text; later calls return the same object.
    static const FactorySet factory(FactoryData::RT9_KeyMap_Data());
    return factory;
}

std::vector<int> Check_Factory_Presets_KeyMaps(const NQ4Class& store, const FactorySet& factory)
{
    std::vector<int> user;
    // Only numbers are compared, not contents: a key map stored under a factory number is not
    // listed here, even when its data differs from the factory's.
    for (int n = 1; n <= BankEnd; ++n)
        if (store.KeyMap[std::size_t(n)].OK() && !factory.Holds(n))
            user.push_back(n);
    return user;
}

std::vector<int> Check_Factory_Presets_KeyMaps(const NQ4Class& store)
{
    return Check_Factory_Presets_KeyMaps(store, Factory());
}

std::vector<Row> Rows(const QString& caption, const NQ4Class& store, const FactorySet& factory)
{
    std::vector<Row> rows;
    // Stays empty for "Found" and "All", which fill rows themselves, so the loop at the end adds
    // nothing for them.
    std::vector<int> listed;
    if (caption == QLatin1String("User")) {
        listed = Check_Factory_Presets_KeyMaps(store, factory);
    } else if (caption == QLatin1String("Found") || caption == QLatin1String("All")) {
        const bool all = caption == QLatin1String("All");
        // "All" gives 5120 rows with number n at index n - 1. "Found" skips absent numbers, so
        // there a row's index says nothing about its number.
        for (int n = 1; n <= BankEnd; ++n) {
            const ObjKeyMapClass& keyMap = store.KeyMap[std::size_t(n)];
            if (keyMap.OK())
                rows.push_back({n, keyMap.DisplayName()});
            else if (all)
                rows.push_back({n, QString()});
        }
    } else {
        listed = Numbers(caption);
    }
    for (int n : listed) {
        const ObjKeyMapClass& keyMap = store.KeyMap[std::size_t(n)];
        // The test is on Name while the row shows DisplayName. Check_Factory_Presets_KeyMaps also
        // reports nameless key maps, so "User" can show fewer rows than that function returns.
        if (!keyMap.Name().isEmpty())
            rows.push_back({n, keyMap.DisplayName()});
    }
    return rows;
}

void SelectMe(SamplesGridModel& grid, const QString& caption, const NQ4Class& store, const FactorySet& factory)
{
    const std::vector<Row> rows = Rows(caption, store, factory);
    // The old rows go before the new ones are added, and PaintMe comes last, when rows, heading,
    // selection and scroll position are all set.
    grid.Rows = 0;
    grid.Heading = caption;
    grid.SetListIndex(-1);
    for (const Row& row : rows)
        grid.AddRow(row.number, row.name);
    grid.TopIndex(0);
    grid.PaintMe();
}

void SelectMe(SamplesGridModel& grid, const QString& caption, const NQ4Class& store)
{
    SelectMe(grid, caption, store, Factory());
}

} // namespace KeyMapCategories
