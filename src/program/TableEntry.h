#pragma once

#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"

#include <QString>

#include <span>
#include <vector>

// One entry of a parameter table as its definers list it: bounds, identity
// and look, given to the control in the order its set-up needs (the look is
// laid out from the size, caption and family).
struct TableEntry {
    int id = 0;
    QString caption;
    int domainType = 0;
    int min = 0;
    int max = 0;
    int domain = 0;
    int param = 0;
    int group = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    int backStyle = 0;
    int cntType = 0;
    int valueLabWidth = 0;
    int align = 0;
    bool hasBevel = false;
    bool hasCaption = false;
    int sliderSize = 0;
};

// Every table passes 5555 as the unused seventh identity argument and 1111 as
// WPX; parameter type 0 is the only one the program tables use.
inline void ConfigureEntry(QvSVirPRGCont& control, const TableEntry& e)
{
    control.InitBounds(e.left, e.top, e.width, e.height, e.visible, e.backStyle);
    control.InitParams(e.id, e.caption, e.domainType, e.min, e.max, e.domain, 5555, 0, e.param, e.group, 1111);
    control.InitApear(e.cntType, e.valueLabWidth, e.align, e.hasBevel, e.hasCaption, e.sliderSize);
}

inline void ConfigureEntries(std::vector<QvSVirPRGCont>& table, const std::vector<TableEntry>& entries)
{
    for (const TableEntry& e : entries)
        ConfigureEntry(table.at(std::size_t(e.id)), e);
}

// The look of an entry as the definers' tables give it: control kind, value
// box width, arrangement, bevel, caption shown and slider length.
struct EntryLook {
    int cntType = 0;
    int valueLabWidth = 0;
    int align = 0;
    bool hasBevel = false;
    bool hasCaption = true;
    int sliderSize = 0;
};

// An entry from a definer's row: identity, place and look.
inline TableEntry MakeEntry(int family, int id, const QString& caption, int min, int max, int domain, int param,
                            int group, int left, int top, int w, int h, bool visible, int backStyle,
                            const EntryLook& look)
{
    return {id,      caption, family,          min,        max,         domain,          param,
            group,   left,    top,             w,          h,           visible,         backStyle,
            look.cntType, look.valueLabWidth, look.align, look.hasBevel, look.hasCaption, look.sliderSize};
}

// Short names for the families and control kinds in definers' rows.
namespace EntryRowCodes {
inline constexpr int Layer = ParameterFamily::Layer;
inline constexpr int Common = ParameterFamily::ProgramCommon;
inline constexpr int Box = ControlKind::ValueBox;
inline constexpr int Led = ControlKind::Led;
inline constexpr int HSlider = ControlKind::HorizontalSlider;
inline constexpr int Knob = ControlKind::Knob;
inline constexpr int VSlider = ControlKind::VerticalSlider;
inline constexpr int NumberBox = ControlKind::DragBox;
inline constexpr int Switch = ControlKind::SwitchButton;
} // namespace EntryRowCodes

// A definer's row as a constant: the table index it configures (the id
// except where an entry edits a parameter held at another index), then
// identity, place and look. Captions are ASCII.
struct EntryRow {
    int index = 0;
    int id = 0;
    const char* caption = "";
    int domainType = 0;
    int min = 0;
    int max = 0;
    int domain = 0;
    int param = 0;
    int group = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    int backStyle = 0;
    EntryLook look{};
};

inline TableEntry EntryOf(const EntryRow& r)
{
    return MakeEntry(r.domainType, r.id, QString::fromLatin1(r.caption), r.min, r.max, r.domain, r.param, r.group,
                     r.left, r.top, r.width, r.height, r.visible, r.backStyle, r.look);
}

inline void ConfigureRows(std::vector<QvSVirPRGCont>& table, std::span<const EntryRow> rows)
{
    for (const EntryRow& r : rows)
        ConfigureEntry(table.at(std::size_t(r.index)), EntryOf(r));
}
