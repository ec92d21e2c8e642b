/*
 * Builds table entries in stages: Create makes blanks, SetUpAddressed or SetUpComputed gives them
 * identity and range, and Place gives bounds and look. SetUpAddressed also records each row's
 * place, from which LayOut can later size an entry that no page has placed. Both records are keyed
 * by the table's address, so a copy of a table has neither.
 */
#include "multi/SetupRows.h"

#include "controls/ParameterFamily.h"

#include <map>

namespace SetupRows {

namespace {
// The created indexes of each table, by the table's address (the tables are
// module variables that live as long as the program).
std::map<const std::vector<QvSVirPRGCont>*, std::vector<bool>>& createdIds()
{
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialization.
    static std::map<const std::vector<QvSVirPRGCont>*, std::vector<bool>> ids;
    return ids;
}

// Where the page of each addressed entry puts it, by table and id.
std::map<const std::vector<QvSVirPRGCont>*, std::map<int, SetupPlace>>& pagePlaces()
{
    static std::map<const std::vector<QvSVirPRGCont>*, std::map<int, SetupPlace>> places;
    return places;
}

void placeEntry(QvSVirPRGCont& c, const SetupPlace& p, int dx, int dy)
{
    c.InitBounds(p.left + dx, p.top + dy, p.width, p.height, p.visible, p.backStyle);
    c.InitApear(p.look.cntType, p.look.valueLabWidth, p.look.align, p.look.hasBevel, p.look.hasCaption,
                p.look.sliderSize);
}
} // namespace

void Create(std::vector<QvSVirPRGCont>& table, int first, int last, int size)
{
    if (int(table.size()) < size)
        table.resize(std::size_t(size));
    std::vector<bool>& created = createdIds()[&table];
    // Earlier marks survive the resize, so several Create calls on one table add up, as for the
    // switch blocks in MLT_SW.
    created.resize(table.size());
    // Both ends are included, and ids past the table's end are skipped.
    for (int id = first; id <= last && id < int(table.size()); ++id) {
        table[std::size_t(id)] = QvSVirPRGCont();
        created[std::size_t(id)] = true;
    }
}

bool Created(const std::vector<QvSVirPRGCont>& table, int id)
{
    // A lookup with find, since indexing the map would add a record for a table that was never
    // created.
    const auto it = createdIds().find(&table);
    return it != createdIds().end() && id >= 0 && id < int(it->second.size()) && it->second[std::size_t(id)];
}

void SetUpAddressed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows)
{
    std::map<int, SetupPlace>& places = pagePlaces()[&table];
    for (const SetupRow& r : rows) {
        places[r.id] = r.place;
        // The table must already be long enough: at() throws for an id beyond its end.
        QvSVirPRGCont& c = table.at(std::size_t(r.id));
        c.SetCont(r.id, QString::fromLatin1(r.caption), r.min, r.max, ParameterFamily::Multi, r.group, r.segment,
                  r.instance, r.parameter, r.format);
        c.nValue = -999;
    }
}

// Sets bounds and look at once and records no place, so LayOut has nothing to fall back on for
// these entries.
void SetUpComputed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows)
{
    for (const SetupRow& r : rows) {
        QvSVirPRGCont& c = table.at(std::size_t(r.id));
        const SetupPlace& p = r.place;
        c.InitBounds(p.left, p.top, p.width, p.height, p.visible, p.backStyle);
        c.InitParams(r.id, QString::fromLatin1(r.caption), ParameterFamily::Multi, r.min, r.max, 0, 5555, 0, r.format,
                     r.group, 1111);
        c.nValue = -999;
        c.InitApear(p.look.cntType, p.look.valueLabWidth, p.look.align, p.look.hasBevel, p.look.hasCaption,
                    p.look.sliderSize);
    }
}

void Place(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows, int dx, int dy)
{
    for (const SetupRow& r : rows)
        placeEntry(table.at(std::size_t(r.id)), r.place, dx, dy);
}

void LayOut(std::vector<QvSVirPRGCont>& table, int id)
{
    if (id < 0 || id >= int(table.size()))
        return;
    QvSVirPRGCont& c = table[std::size_t(id)];
    // An entry that already has a size keeps its bounds, including any offset Place gave it.
    if (c.width > 0 && c.Height > 0)
        return;
    const auto tablePlaces = pagePlaces().find(&table);
    if (tablePlaces == pagePlaces().end())
        return;
    const auto place = tablePlaces->second.find(id);
    if (place == tablePlaces->second.end() || place->second.width <= 0 || place->second.height <= 0)
        return;
    placeEntry(c, place->second, 0, 0);
}

} // namespace SetupRows
