#pragma once

#include "controls/QvSVirPRGCont.h"
#include "program/TableEntry.h"

#include <span>
#include <vector>

// Where a page puts a multi entry and how it looks there.
struct SetupPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    int backStyle = 0;
    EntryLook look{};
};

// One row of a multi parameter table as a constant: the entry's id, caption,
// range and group; the segment, instance and parameter of the parameter
// message that carries it (0 for the entries whose message the change
// handler works out from group and id); its value-text format; and its place.
// Captions are ASCII.
struct SetupRow {
    int id = 0;
    const char* caption = "";
    int min = 0;
    int max = 0;
    int group = 0;
    int segment = 0;
    int instance = 0;
    int parameter = 0;
    int format = 0;
    SetupPlace place{};
};

namespace SetupRows {

// A place with every detail of its look spelled out.
constexpr SetupPlace at(int left, int top, int width, int height, bool visible, int backStyle, int kind,
                        int labelWidth, int align, bool bevel, int sliderSize)
{
    return {left, top, width, height, visible, backStyle, {kind, labelWidth, align, bevel, true, sliderSize}};
}

// A row whose message the change handler works out from group and id.
constexpr SetupRow row(int id, const char* caption, int min, int max, int group, int format, SetupPlace place)
{
    return {id, caption, min, max, group, 0, 0, 0, format, place};
}

// Sizes of the multi tables: ids 0..5300, the switch table 0..3000.
inline constexpr int TableSize = 5301;
inline constexpr int SwitchTableSize = 3001;

// Makes every index first..last of table a new blank entry (family 0, no
// caption, invisible), growing the table to size when it is smaller.
void Create(std::vector<QvSVirPRGCont>& table, int first, int last, int size = TableSize);

// Whether a build routine made index id of table an entry, blank or set up.
// The other indexes stand for no control: like a blank they route nothing
// anywhere, and no page lists them.
bool Created(const std::vector<QvSVirPRGCont>& table, int id);

// Sets up rows whose entries carry their whole message address (the zone,
// controller, switch, key and riff tables); the page places them, and each
// row's place is kept for LayOut.
void SetUpAddressed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows);

// Lays out entry id of table where its page puts it, for a view that shows
// its picture without the page (the speaking front end's parameter display).
// Only an entry that nothing has laid out yet is laid out: one that a page
// placed keeps its place and its picture. An entry without a place (one
// that only lends its message address) is left alone.
void LayOut(std::vector<QvSVirPRGCont>& table, int id);

// Sets up rows whose message the change handler works out (the common page,
// effects and EQ tables), placed as they are built: bounds, then identity,
// then look.
void SetUpComputed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows);

// Places and gives the look to the rows' entries, moved by dx, dy.
void Place(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows, int dx = 0, int dy = 0);

} // namespace SetupRows
