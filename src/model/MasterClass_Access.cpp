// Master parameters by id: which field an id reads and writes, and which
// sender carries it, for this model and the two older keyboard layouts. The
// global settings are matched first, so the ids that name both a setting and
// a master EQ field (205, 207, 209, 211) reach the setting; those EQ fields
// answer 1000 higher.
#include "model/MasterClass.h"

#include "device/NRPN_Module.h"
#include "device/NRPN_Module_MultiMaster.h"
#include "model/BlockBytes.h"

#include <algorithm>
#include <iterator>

namespace {

// The two tempo ids are views of one stored field, so reading needs a case for each and a write to
// either must keep the other's part.
constexpr int TempoBeatsId = 400;
constexpr int TempoHundredthsId = 401;
// The tempo's parameter message: first channel, page 5, segment 5,
// parameters 24 (whole beats) and 25 (hundredths).
constexpr int TempoPage = 5;
constexpr int TempoSegment = 5;
constexpr int TempoBeatsParameter = 24;
constexpr int TempoHundredthsParameter = 25;

// The array's length is deduced from the argument, so an id can be added to a list below without
// keeping a count anywhere.
template <std::size_t N>
bool among(const int (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// These two lists matter only for sending. An id may be listed and still have no reading: 42 and
// 45 are sent this way, yet readGlobal has no case for them. No id stands in both lists, so the
// order in which they are tested does not matter.
constexpr int MidiRouteIds[] = {42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58, 59, 60, 62};
constexpr int CommonRouteIds[] = {2,  3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 19, 20,
                                  21, 22, 24, 26, 29, 30, 31, 32, 33, 34, 36, 40, 70};

// The Tarvo has none of the Tarvo SE's own settings.
bool tarvoLacks(int id) { return id == 32 || (id >= 80 && id <= 90) || id == 112; }

} // namespace

// The return value alone cannot tell a setting that holds 0 from an id that matched nothing, so
// known carries that answer. It is set on every path, and callers must look at it before using the
// value.
int MasterClass::readGlobal(Layout layout, int id, bool& known) const
{
    known = true;
    // This has to come before the switch, whose cases for 32 and 80 to 90 would otherwise answer
    // for this layout too.
    if (layout == Layout::TRV && tarvoLacks(id)) {
        known = false;
        return 0;
    }
    switch (id) {
    case 4: return r_MASTER_MAIN_1_tune();
    case 6: return r_MASTER_MAIN_1_transpose();
    case 8: return r_MASTER_MAIN_2_VelocityMap();
    case 10: return r_MASTER_MAIN_2_PressureMap();
    case 12: return r_MASTER_MAIN_2_Intonation();
    case 14: return r_MASTER_MAIN_2_IntonationKey();
    case 20: return r_MASTER_MAIN_2_DrumRemap();
    case 24: return r_MASTER_MAIN_1_ClockSource();
    case 32: return r_MASTER_TZE_DefaultSong();
    case 43: return r_MASTER_MIDI_Destination();
    case 53: return r_MASTER_MIDI_ProgramChangeMode();
    case 58: return r_MASTER_MIDI_SysexID();
    case 59: return r_MASTER_MIDI_BankSelect();
    case 60: return r_MASTER_MIDI_LocalKeyboard();
    case 70: return r_MASTER_MAIN_1_FXMode();
    case 80: return r_MASTER_TZE_OutClock();
    case 81: return r_MASTER_TZE_ProgramTempo();
    case 82: return r_MASTER_TZE_SoundSel();
    case 83: return r_MASTER_TZE_SButtons();
    case 85: return r_MASTER_TZE_DW6Trig();
    case 86: return r_MASTER_TZE_MultiContr();
    case 87: return r_MASTER_TZE_AU_Level();
    case 88: return r_MASTER_TZE_AU_FX();
    case 89: return r_MASTER_TZE_AU_FXChain();
    case 90: return r_MASTER_TZE_AU_Control();
    case 103:
        // This model keeps the contrast apart; the older ones in the display
        // byte of the edit block.
        return layout == Layout::RT9 ? r_MASTER_EDIT_Contrast() : BlockBytes::byteAt(DAT_E, DisplayAt);
    case 104: return r_MASTER_EDIT_ShowControllers();
    case 105: return r_MASTER_POWER_AutoPowerOff();
    case 106: return r_MASTER_POWER_PowerOfftime();
    case 107: return r_MASTER_EDIT_AudioInput();
    case 109: return r_MASTER_MAIN_1_OutpairBmode();
    case 110: return r_MASTER_MAIN_1_AudioOutSM();
    case 111: return r_MASTER_MAIN_1_Multicontrollers();
    case 112:
        // The other layouts leave the switch here and end as unknown, so their reading of 112 goes
        // on to the effects block.
        if (layout == Layout::RT9)
            return r_MASTER_POWER_ShowParameter();
        break;
    case 204:
        // Only this layout holds 204 as a setting; for the other two it counts as unknown.
        if (layout == Layout::TRV)
            return r_MASTER_MAIN_2_PedalNoise();
        break;
    case 205: return r_MASTER_EDIT_UserType();
    case 206: return r_MASTER_MAIN_2_p206();
    case 207: return r_MASTER_MAIN_2_p207();
    case 208: return r_MASTER_MAIN_2_p208();
    case 209: return r_MASTER_MAIN_2_p209();
    case 210: return r_MASTER_MAIN_2_p210();
    case 211: return r_MASTER_MAIN_2_RotaryOverride();
    case 301: return r_MASTER_MIDI_ChangeMultis();
    case TempoBeatsId: return r_MASTER_TEMPO_bpm();
    case TempoHundredthsId: return r_MASTER_TEMPO_Fraction();
    default: break;
    }
    // Reached by ids without a case and by the layout-bound cases that broke out above.
    known = false;
    return 0;
}

// Settings come first and the effects block second. Id 205 stops at the user type, while 1205
// matches no setting, goes on to r_MASTER_FX and is turned there into effects position 205.
int MasterClass::read_Master_RT9(int id) const
{
    bool known = false;
    const int value = readGlobal(Layout::RT9, id, known);
    // The test is on known and not on value, so a setting that is 0 is returned as 0 and not
    // looked up again as an effects id.
    return known ? value : r_MASTER_FX(id);
}

// Runs the reading and drops its value. The answer follows the RT9 layout and is about reading
// only: 84 can be written but is not held, and 204 is held only by the TRV layout.
bool MasterClass::HoldsGlobal(int id) const
{
    bool known = false;
    readGlobal(Layout::RT9, id, known);
    return known;
}

// Differs from the RT9 reading at two ids: 103 comes from the edit block's display byte, and 112
// is passed to the effects block.
int MasterClass::read_Master_TZE(int id) const
{
    bool known = false;
    const int value = readGlobal(Layout::TZE, id, known);
    return known ? value : r_MASTER_FX(id);
}

// Here 204 is a setting, 103 is the display byte, and the ids that tarvoLacks names are looked up
// in the effects block.
int MasterClass::read_Master_TRV(int id) const
{
    bool known = false;
    const int value = readGlobal(Layout::TRV, id, known);
    return known ? value : r_MASTER_FX(id);
}

// Stores only; sending is the separate job of Upd_WPX_RT9. The cases must stay in step with
// readGlobal, or a value would be stored in one field and read from another.
void MasterClass::write_Master_RT9(int id, int value)
{
    switch (id) {
    case 4: w_MASTER_MAIN_1_tune(value); return;
    case 6: w_MASTER_MAIN_1_transpose(value); return;
    case 8: w_MASTER_MAIN_2_VelocityMap(value); return;
    case 10: w_MASTER_MAIN_2_PressureMap(value); return;
    case 12: w_MASTER_MAIN_2_Intonation(value); return;
    case 14: w_MASTER_MAIN_2_IntonationKey(value); return;
    case 20: w_MASTER_MAIN_2_DrumRemap(value); return;
    case 24: w_MASTER_MAIN_1_ClockSource(value); return;
    // The default song has a write-only twin id.
    case 32:
    case 84: w_MASTER_TZE_DefaultSong(value); return;
    case 43: w_MASTER_MIDI_Destination(value); return;
    case 53: w_MASTER_MIDI_ProgramChangeMode(value); return;
    case 58: w_MASTER_MIDI_SysexID(value); return;
    case 59: w_MASTER_MIDI_BankSelect(value); return;
    case 60: w_MASTER_MIDI_LocalKeyboard(value); return;
    case 70: w_MASTER_MAIN_1_FXMode(value); return;
    case 80: w_MASTER_TZE_OutClock(value); return;
    case 81: w_MASTER_TZE_ProgramTempo(value); return;
    case 82: w_MASTER_TZE_SoundSel(value); return;
    case 83: w_MASTER_TZE_SButtons(value); return;
    case 85: w_MASTER_TZE_DW6Trig(value); return;
    case 86: w_MASTER_TZE_MultiContr(value); return;
    case 87: w_MASTER_TZE_AU_Level(value); return;
    case 88: w_MASTER_TZE_AU_FX(value); return;
    case 89: w_MASTER_TZE_AU_FXChain(value); return;
    case 90: w_MASTER_TZE_AU_Control(value); return;
    // Goes to ContrastValue and not to the edit block, matching where the RT9 reading looks for
    // 103.
    case 103: w_MASTER_EDIT_Contrast(value); return;
    case 104: w_MASTER_EDIT_ShowControllers(value); return;
    case 105: w_MASTER_POWER_AutoPowerOff(value); return;
    // This id and 206 to 210 take a menu entry, not the stored number: a value of 2 here stores 60
    // minutes.
    case 106: w_MASTER_POWER_PowerOfftime(value); return;
    case 107: w_MASTER_EDIT_AudioInput(value); return;
    // 109, 110, 111 and 204 are only shown, never written.
    case 109:
    case 110:
    case 111:
    // Returning here keeps these ids from reaching the default branch, where they would be tried
    // as effects ids.
    case 204: return;
    case 112:
    // Both ids store the same byte, just as both read the user type in this layout.
    case 205: w_MASTER_EDIT_UserType(value); return;
    case 206: w_MASTER_MAIN_2_p206(value); return;
    case 207: w_MASTER_MAIN_2_p207(value); return;
    case 208: w_MASTER_MAIN_2_p208(value); return;
    case 209: w_MASTER_MAIN_2_p209(value); return;
    case 210: w_MASTER_MAIN_2_p210(value); return;
    case 211: w_MASTER_MAIN_2_RotaryOverride(value); return;
    case 301: w_MASTER_MIDI_ChangeMultis(value); return;
    case TempoBeatsId: w_MASTER_TEMPO_bpm(value); return;
    case TempoHundredthsId: w_MASTER_TEMPO_fraction(value); return;
    default:
        // Every other id is an effects value or nothing.
        w_MASTER_FX(id, value);
    }
}

void MasterClass::write_Master_TZE(int, int) {}

void MasterClass::write_Master_TRV(int, int) {}

// Picks a sender by id. The two lists and the tempo go the same way for every layout; only what is
// left depends on the layout. So 43 goes to the MIDI sender and 24 to the common one, while 205
// goes to the layout's own sender.
void MasterClass::routeWPX(Layout layout, int id, int value)
{
    // Sending never stores: the change handler has stored the value first.
    if (among(MidiRouteIds, id)) {
        NRPN_Module::Send_NRPN_MstMIDI(id, value);
    } else if (among(CommonRouteIds, id)) {
        NRPN_Module::Send_NRPN_MstComm(id, value);
    } else if (id == TempoBeatsId || id == TempoHundredthsId) {
        // Each half of the tempo travels alone, though both are stored as one number: 120.50 is
        // held as 12050 but takes two calls, 120 under parameter 24 and 50 under 25.
        NRPN_Module::Send_NRPN_Any(0, TempoPage, 0, TempoSegment, 0,
                                   id == TempoBeatsId ? TempoBeatsParameter : TempoHundredthsParameter, value);
    } else if (layout == Layout::RT9) {
        NRPN_Module::Send_NRPN_MstTarvoRT9(id, value);
    } else if (layout == Layout::TZE) {
        NRPN_Module::Send_NRPN_MstTarvoTZE(id, value);
    } else {
        NRPN_Module::Send_NRPN_MstTarvoTRV(id, value);
    }
}

// The layout fixed by these three makes a difference only for ids outside both lists and the
// tempo.
void MasterClass::Upd_WPX_RT9(int id, int value) { routeWPX(Layout::RT9, id, value); }
void MasterClass::Upd_WPX_TZE(int id, int value) { routeWPX(Layout::TZE, id, value); }
void MasterClass::Upd_WPX_TRV(int id, int value) { routeWPX(Layout::TRV, id, value); }
