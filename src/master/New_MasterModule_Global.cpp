#include "master/New_MasterModule.h"

#include "controls/ParameterFamily.h"
#include "master/NQ4_MIDI_MODE_Module.h"

#include <QString>

#include <array>

namespace New_MasterModule {

namespace {

// Every entry of the global settings page leaves these at the table's
// defaults unless its row says otherwise.
constexpr int RowHeight = 24;
constexpr int SpareArgument = 5555;
constexpr int Wpx = 1111;

struct GlobalEntry {
    int id;
    const char* caption;
    int min, max;
    int format;
    int group;
    int left, top, width;
    int kind, valueWidth;
    bool bevel = false;
    int height = RowHeight;
    int backStyle = 0;
    int align = 1;
    int sliderSize = 100;
};

// In set-up order; the level entry lies left of the page, out of sight and
// out of reach of the mouse, and only keeps its value.
constexpr std::array<GlobalEntry, 23> GlobalEntries{{
    {4, "Tune", -100, 100, 221, 31, 25, 28, 131, ControlKind::DragBox, 50, true},
    {8, "Velocity Map", 1, 10, 204, 32, 25, 58, 190, ControlKind::ValueBox, 90},
    {12, "Intonation", 0, 2048, 222, 32, 25, 88, 160, ControlKind::ValueBox, 100},
    {14, "Key", 0, 11, 223, 32, 195, 88, 52, ControlKind::ValueBox, 26, true},
    {60, "Local Channel", 0, 16, 212, 33, 25, 118, 190, ControlKind::ValueBox, 90},
    {105, "Auto Power Off", 0, 1, 232, 31, 25, 148, 190, ControlKind::ValueBox, 90},
    {106, "APowerOff Time", 0, 5, 233, 31, 25, 178, 190, ControlKind::ValueBox, 90},
    {301, "Multi Change", 1, 2, 242, 33, 25, 208, 190, ControlKind::ValueBox, 90},
    {58, "SysEx ID", 0, 127, 0, 33, 25, 238, 190, ControlKind::ValueBox, 90},
    {103, "LCD Contrast", 0, 63, 245, 31, 25, 268, 190, ControlKind::ValueBox, 90},
    {59, "Bank Mode", 1, 3, 211, 33, 25, 298, 190, ControlKind::ValueBox, 90},
    {70, "FX Mode", 0, 1, 225, 31, 25, 328, 190, ControlKind::ValueBox, 120},
    {206, "SW 1a", -1, 8, 240, 32, 280, 28, 190, ControlKind::ValueBox, 100},
    {207, "SW 1b", -1, 8, 240, 32, 280, 58, 190, ControlKind::ValueBox, 100},
    {208, "SW 2a", -1, 8, 240, 32, 280, 88, 190, ControlKind::ValueBox, 100},
    {209, "SW 2b", -1, 8, 240, 32, 280, 118, 190, ControlKind::ValueBox, 100},
    {211, "DW6 Rotary", 0, 1, 241, 32, 280, 148, 190, ControlKind::ValueBox, 100},
    {80, "Out Clock", 0, 1, 280, 34, 280, 208, 190, ControlKind::ValueBox, 80},
    {24, "Clock source", 0, 1, 216, 31, 280, 238, 190, ControlKind::ValueBox, 80},
    // The tempo's whole beats and hundredths: the page's tempo display
    // shows their value, so the sliders carry no caption and no text.
    {TempoBeatsId, "", 20, 320, 250, 33, 280, 298, 220, ControlKind::HorizontalSlider, 1, false, RowHeight, 0, 1,
     220},
    {TempoHundredthsId, "", 0, 99, 250, 33, 280, 328, 220, ControlKind::HorizontalSlider, 1, false, RowHeight, 0, 1,
     220},
    {87, "Level", -87, 10, 287, 34, -200, 68, 60, ControlKind::Knob, 60, false, 80, 2, 0, 0},
    {112, "Show Parameter", 0, 1, 244, 31, 520, 28, 140, ControlKind::ValueBox, 40},
}};

// Shown by the front end's parameter display as the page's value boxes are;
// no page of the global settings window hosts them.
constexpr std::array<GlobalEntry, 2> FrontEndEntries{{
    {PressureMapId, "Pressure Map", 1, 7, NQ4_MIDI_MODE_Module::PressureMap, MasterGroup::SettingLists, 0, 0, 190,
     ControlKind::ValueBox, 90},
    {DestinationId, "Destination", 0, 7, NQ4_MIDI_MODE_Module::Destination, MasterGroup::MainSettings, 0, 0, 190,
     ControlKind::ValueBox, 90},
}};

// The master family does not read Domain; these ids carry 1.
bool domainOne(int id)
{
    for (const int one : {4, 8, 12, 14, 58, 59, 60, 301})
        if (id == one)
            return true;
    return false;
}

QvSVirPRGCont& at(int id) { return MSTPAR[std::size_t(id)]; }

void bounds(const GlobalEntry& e) { at(e.id).InitBounds(e.left, e.top, e.width, e.height, true, e.backStyle); }

void params(const GlobalEntry& e)
{
    at(e.id).InitParams(e.id, QString::fromLatin1(e.caption), ParameterFamily::Master, e.min, e.max,
                        domainOne(e.id) ? 1 : 0, SpareArgument, 0, e.format, e.group, Wpx);
}

void appearance(const GlobalEntry& e)
{
    at(e.id).InitApear(e.kind, e.valueWidth, e.align, e.bevel, true, e.sliderSize);
}

bool isSwitch(int id) { return id >= 206 && id <= 209; }

} // namespace

const std::vector<int>& GlobalSettingsIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const GlobalEntry& e : GlobalEntries)
            list.push_back(e.id);
        return list;
    }();
    return ids;
}

void Initialize_MSTPAR_RT9()
{
    // The tempo entries lie past the bare entries 0 to 320.
    if (MSTPAR.size() <= std::size_t(TempoHundredthsId))
        MSTPAR.resize(std::size_t(TempoHundredthsId) + 1);
    at(TempoBeatsId) = QvSVirPRGCont();
    at(TempoHundredthsId) = QvSVirPRGCont();
    for (std::size_t i = 0; i < GlobalEntries.size(); ++i) {
        const GlobalEntry& e = GlobalEntries[i];
        if (!isSwitch(e.id)) {
            bounds(e);
            params(e);
            appearance(e);
            continue;
        }
        // The four switch entries are set up side by side, one call at a
        // time; the first of them sets up all four.
        if (e.id != 206)
            continue;
        for (const auto& step : {bounds, params, appearance})
            for (std::size_t k = i; k < i + 4; ++k)
                step(GlobalEntries[k]);
    }
}

void Initialize_MSTFrontEndSettings()
{
    for (const GlobalEntry& e : FrontEndEntries) {
        bounds(e);
        params(e);
        appearance(e);
    }
}

} // namespace New_MasterModule
