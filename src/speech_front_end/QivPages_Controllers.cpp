#include "speech_front_end/QivClass.h"

#include "multi/New_SetupModule_Controllers.h"
#include "speech_front_end/QivPages.h"

#include <QByteArray>

#include <deque>
#include <span>
#include <vector>

// The zone controller pages: the bend ranges, the wheels, pedals, pressure
// and ribbon sections, the sliders, the zone switches and the program
// switches. Each caption names the table entry of its own controller (or
// switch) and setting, in the tables' numbering: 10 × controller + field in
// MLT_CNT, 100 × switch + field in MLT_SW, the zone page's own ids in
// MLT_ZONE. A setting the tables keep no field for stays on its page and
// names nothing.

// The folder builds in unity batches: the file's own names stand apart.
namespace QivControllerPages {
namespace {

using QivPages::CaptionRow;
using QivPages::NoMatch;

constexpr int NoField = -1;

// A setting of a block: the caption's suffix and the field (id mod stride)
// of the table entry that holds it.
struct ControllerSetting {
    const char* suffix;
    int field;
};

// In page order. "Assign" is the entry "Destination", "Add" the entry
// "Offset".
constexpr ControllerSetting ControllerSettings[] = {
    {"Assign", 0}, {"Scale", 2}, {"Add", 3}, {"Curve", 6}, {"Entry", 4}, {"Exit", 5},
};
// The switch table holds one "Destination" per switch, which "On Control"
// names; it has no entry for "Off Control".
constexpr ControllerSetting SwitchSettings[] = {
    {"Type", 6},       {"On Control", 0},  {"Off Control", NoField}, {"On Value", 2},
    {"Off Value", 3},  {"Entry State", 4}, {"Exit State", 5},
};

enum class Kind { Controller, Switch };

// One controller or switch of a page: the page item, the caption prefix and
// its number in the zone's controller or switch items.
struct Block {
    const char* page;
    const char* prefix;
    Kind kind;
    int number;
};

// Blocks of one page follow each other in page order. The breath pedal and
// the ribbon sections (controllers 10 to 13) have no entries in the
// controller table: their captions name ids that hold nothing.
constexpr Block Blocks[] = {
    {"Wheel", "Pitch Wheel Up", Kind::Controller, 0},
    {"Wheel", "Pitch Wheel Down", Kind::Controller, 1},
    {"Wheel", "Modulation Wheel", Kind::Controller, 2},
    {"Pressure", "Pressure", Kind::Controller, 3},
    {"Pedals", "Control Pedal 1", Kind::Controller, 8},
    {"Pedals", "Control Pedal 2", Kind::Controller, 9},
    {"Pedals", "Breath", Kind::Controller, 10},
    {"Ribbon", "Section 1", Kind::Controller, 11},
    {"Ribbon", "Section 2", Kind::Controller, 12},
    {"Ribbon", "Section 3", Kind::Controller, 13},
    // The keyboard numbers its sliders apart: A to D are the zone knobs 4 to
    // 7, E to I the knobs from 14.
    {"Slider A", "Slider A", Kind::Controller, 4},
    {"Slider B", "Slider B", Kind::Controller, 5},
    {"Slider C", "Slider C", Kind::Controller, 6},
    {"Slider D", "Slider D", Kind::Controller, 7},
    {"Slider E", "Slider E", Kind::Controller, 14},
    {"Slider F", "Slider F", Kind::Controller, 15},
    {"Slider G", "Slider G", Kind::Controller, 16},
    {"Slider H", "Slider H", Kind::Controller, 17},
    {"Slider I", "Slider I", Kind::Controller, 18},
    {"Arp Switch", "Arp SW", Kind::Switch, 3},
    {"Switch SW", "SW SW", Kind::Switch, 4},
    {"Foot Switch 1", "FS 1", Kind::Switch, 5},
    {"Foot Switch 2", "FS 2", Kind::Switch, 6},
    {"Foot Switch 3", "FS 3", Kind::Switch, 7},
    {"Program Switch 1", "SW 1", Kind::Switch, 8},
    {"Program Switch 2", "SW 2", Kind::Switch, 9},
    {"Program Switch 3", "SW 3", Kind::Switch, 10},
    {"Program Switch 4", "SW 4", Kind::Switch, 11},
    {"Program Switch 5", "SW 5", Kind::Switch, 12},
    {"Program Switch 6", "SW 6", Kind::Switch, 13},
    {"Program Switch 7", "SW 7", Kind::Switch, 14},
    {"Program Switch 8", "SW 8", Kind::Switch, 15},
};

// The bend page names zone entries: the two semitone ranges. The zone table
// has no entries for the cents or the AUX bend ranges, so those captions
// name nothing. The last three captions end in a blank, and the last one
// reads "Rang".
constexpr CaptionRow BendRows[] = {
    {QLatin1StringView("Bend"), QLatin1StringView("Bend Range Up ST"), 5},
    {QLatin1StringView("Bend"), QLatin1StringView("Bend Range Up CT"), NoMatch},
    {QLatin1StringView("Bend"), QLatin1StringView("Bend Range Down ST"), 95},
    {QLatin1StringView("Bend"), QLatin1StringView("Bend Range Down CT"), NoMatch},
    {QLatin1StringView("Bend"), QLatin1StringView("AUX Bend Range Up "), NoMatch},
    {QLatin1StringView("Bend"), QLatin1StringView("AUX Bend Range Down "), NoMatch},
    {QLatin1StringView("Bend"), QLatin1StringView("AUX Bend Rang "), NoMatch},
};

// Page item and title; the titles of sliders B to I end in a carriage
// return, as the dispatch compares them.
using namespace Qt::StringLiterals;
using Page = QivPages::PageTitle;
constexpr Page Pages[] = {
    {"Bend"_L1, "Bend parameter"_L1},
    {"Wheel"_L1, "Wheel parameter"_L1},
    {"Pedals"_L1, "Pedals parameter"_L1},
    {"Pressure"_L1, "Pressure parameter"_L1},
    {"Ribbon"_L1, "Ribbon parameter"_L1},
    {"Slider A"_L1, "Slider A parameter"_L1},
    {"Slider B"_L1, "Slider B parameter\r"_L1},
    {"Slider C"_L1, "Slider C parameter\r"_L1},
    {"Slider D"_L1, "Slider D parameter\r"_L1},
    {"Slider E"_L1, "Slider E parameter\r"_L1},
    {"Slider F"_L1, "Slider F parameter\r"_L1},
    {"Slider G"_L1, "Slider G parameter\r"_L1},
    {"Slider H"_L1, "Slider H parameter\r"_L1},
    {"Slider I"_L1, "Slider I parameter\r"_L1},
    {"Arp Switch"_L1, "Arp Switch parameter"_L1},
    {"Switch SW"_L1, "Switch SW parameter"_L1},
    {"Foot Switch 1"_L1, "Foot Switch 1 parameter"_L1},
    {"Foot Switch 2"_L1, "Foot Switch 2 parameter"_L1},
    {"Foot Switch 3"_L1, "Foot Switch 3 parameter"_L1},
    {"Program Switch 1"_L1, "Program Switch 1 parameter"_L1},
    {"Program Switch 2"_L1, "Program Switch 2 parameter"_L1},
    {"Program Switch 3"_L1, "Program Switch 3 parameter"_L1},
    {"Program Switch 4"_L1, "Program Switch 4 parameter"_L1},
    {"Program Switch 5"_L1, "Program Switch 5 parameter"_L1},
    {"Program Switch 6"_L1, "Program Switch 6 parameter"_L1},
    {"Program Switch 7"_L1, "Program Switch 7 parameter"_L1},
    {"Program Switch 8"_L1, "Program Switch 8 parameter"_L1},
};

// Every caption row of the pages, made once from the blocks: prefix, a
// blank and the suffix, the entry of the block's number and the setting's
// field. The texts stay where they were made, so the rows' views of them
// stay valid.
class ControllerCaptionRows {
public:
    ControllerCaptionRows()
    {
        rows_.assign(std::begin(BendRows), std::end(BendRows));
        for (const Block& block : Blocks) {
            const bool isSwitch = block.kind == Kind::Switch;
            const int stride = isSwitch ? New_SetupModule::SwitchStride : New_SetupModule::ControllerStride;
            const std::span<const ControllerSetting> settings =
                isSwitch ? std::span<const ControllerSetting>(SwitchSettings)
                         : std::span<const ControllerSetting>(ControllerSettings);
            for (const ControllerSetting& s : settings) {
                const QByteArray& caption = texts_.emplace_back(QByteArray(block.prefix) + ' ' + s.suffix);
                rows_.push_back({QLatin1StringView(block.page), QLatin1StringView(caption),
                                 s.field == NoField ? NoMatch : stride * block.number + s.field});
            }
        }
    }
    std::span<const CaptionRow> rows() const { return rows_; }

private:
    std::deque<QByteArray> texts_;
    std::vector<CaptionRow> rows_;
};

std::span<const CaptionRow> controllerRows()
{
    static const ControllerCaptionRows rows;
    return rows.rows();
}


} // namespace
} // namespace QivControllerPages

QStringList QivClass::EDIT_ZON_CONTROLLER(const QString& item)
{
    using QivControllerPages::Page;
    const Page* page = QivPages::PageByItem(QivControllerPages::Pages, item);
    if (!page)
        return {};
    xCOMMAND = QString::fromLatin1(page->title);
    return QivPages::Captions(QivControllerPages::controllerRows(), item);
}

int QivClass::CHG_ZON_CONTROLLER(const QString& caption)
{
    using QivControllerPages::Page;
    const Page* page = QivPages::PageByTitle(QivControllerPages::Pages, xCOMMAND);
    if (!page)
        return QivPages::NoMatch;
    return QivPages::IdOf(QivControllerPages::controllerRows(), caption, QString::fromLatin1(page->item));
}
