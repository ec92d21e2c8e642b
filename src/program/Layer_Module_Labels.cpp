#include "program/Layer_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "program/New_ProgramModule.h"
#include "texts/LabelTables.h"
#include "texts/NQ4_Labels_Sources.h"

#include <span>

namespace Layer_Module {

namespace {

using Text = QString (*)(int);

QString decimal(int value) { return QString::number(value); }
QString semitones(int value) { return QString::number(value) + QLatin1String(" ST"); }
QString decibels(int value) { return QString::number(value) + QLatin1String(" dB"); }
QString cents(int value) { return QString::number(value) + QLatin1String(" ct"); }
QString percent(int value) { return QString::number(value) + QLatin1String(" %"); }

// The name of a stored object as lists show it; the empty text where the
// store holds no object under the number (never received, or a number outside
// the kind's entries, negative ones included).
QString storedName(int type, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const StoredObject* object = store ? store->Entry(type, number) : nullptr;
    return object ? object->DisplayName() : QString();
}

// The number, one blank and the object's name, whatever the name holds.
QString numberAndName(int type, int number)
{
    return QString::number(number) + QLatin1Char(' ') + storedName(type, number);
}

QString keyMap(int value) { return numberAndName(TransferType::KeyMap, value); }

struct Rule {
    int first;
    int last;
    Text text;
};

using namespace NQ4_Labels_Module;

// Layer parameter ids and their texts; the effect sends 278 and 279 depend on
// a unit and are decided before this table.
constexpr Rule LayerRules[] = {
    {0, 1, keyMap},
    {2, 2, PEP1Xpose},
    {3, 3, PEP1KeyTrk},
    {220, 220, PEP1KeyTrk},
    {4, 4, PEP1VelTrk},
    {221, 221, PEP1VelTrk},
    {223, 223, PEP1VelTrk},
    {225, 226, PEP1VelTrk},
    {5, 5, PEP1AltMethod},
    {6, 6, PEPOFFON},
    {21, 27, PEPOFFON},
    {7, 7, semitones},
    {218, 218, semitones},
    {8, 8, PEP1PlayBack},
    {13, 13, PEP1PlayBack},
    {85, 85, PEP1PlayBack},
    {9, 9, PEPModControl},
    {14, 14, PEPModControl},
    {17, 17, PEPModControl},
    {83, 83, PEPModControl},
    {86, 86, PEPModControl},
    {91, 91, PEPModControl},
    {98, 98, PEPModControl},
    {103, 103, PEPModControl},
    {136, 139, PEPModControl},
    {212, 212, PEPModControl},
    {214, 214, PEPModControl},
    {217, 217, PEPModControl},
    {222, 222, PEPModControl},
    {224, 224, PEPModControl},
    {227, 227, PEPModControl},
    {282, 283, PEPModControl},
    {10, 11, PEP2VelZone},
    {12, 12, PEP2PBMode},
    {15, 16, PEP2MinMax},
    {18, 18, PEP2S},
    {28, 34, PEPASR},
    {44, 50, PEPASR},
    {60, 66, PEPASR},
    {88, 90, PEPASR},
    {93, 95, PEPASR},
    {35, 40, PEPPERCENT},
    {51, 57, PEPPERCENT},
    {67, 73, PEPPERCENT},
    {144, 144, PEPPERCENT},
    {41, 41, PEPEnvMode},
    {42, 42, PEPLoopSeg},
    {58, 58, PEPLoopSeg},
    {74, 74, PEPLoopSeg},
    {43, 43, PEPLoopX},
    {59, 59, PEPLoopX},
    {75, 75, PEPLoopX},
    {76, 76, PEPDB},
    {213, 213, PEPDB},
    {215, 216, PEPDB},
    {323, 323, PEPDB},
    {84, 84, PEPPANT},
    {87, 87, PEPLASRMODE},
    {92, 92, PEPLASRMODE},
    {96, 97, PEPLFOMinMax},
    {101, 102, PEPLFOMinMax},
    {99, 99, PEPLFOShape},
    {104, 104, PEPLFOShape},
    {100, 100, PEPLFOPhase},
    {105, 105, PEPLFOPhase},
    {112, 119, PEPModFunControl},
    {120, 123, PEPFunFun},
    // 140 is a time factor like its neighbours, not a level like 143.
    {124, 126, PEPEnvCntAdj},
    {128, 130, PEPEnvCntAdj},
    {132, 134, PEPEnvCntAdj},
    {140, 142, PEPEnvCntAdj},
    {127, 127, PEPEnvDBAdj},
    {135, 135, PEPEnvDBAdj},
    {143, 143, PEPEnvDBAdj},
    {131, 131, PEPEnvDBKey},
    {210, 210, PEPLevKeyTrk},
    {211, 211, decibels},
    {219, 219, cents},
    {228, 228, PEP_L10Hz},
    {277, 277, PEPINSERT},
    {280, 280, PEPFXMODE},
    {281, 281, PEPUSEFX},
    {290, 291, PEPDBPERCENT},
    {292, 293, PEPPREPOST},
    {301, 301, PEP2AltInput},
    {320, 320, PEPOutPanMode},
    {325, 325, PEPOutPanMode},
    {19, 20, decimal},
    {79, 80, decimal},
    {300, 300, decimal},
    {326, 326, decimal},
};

// The list form of the insert chain; the knob and slider texts have none.
constexpr int InsertChainList = 1277;

static_assert(LabelTables::eachKeyHasOneRow(LayerRules), "each layer id has one rule");
static_assert(!LabelTables::claims(LayerRules, 278) && !LabelTables::claims(LayerRules, 279)
                  && !LabelTables::claims(LayerRules, InsertChainList),
              "the sends and the list form are decided before the table");

template <std::size_t N>
const Rule* ruleFor(const Rule (&rules)[N], int id)
{
    for (const Rule& rule : rules)
        if (id >= rule.first && id <= rule.last)
            return &rule;
    return nullptr;
}

// The effect sends 278 and 279 take their unit from 290 and 291.
constexpr int FirstSend = 278;
constexpr int SendUnitOffset = 12;
bool isSend(int id) { return id == FirstSend || id == FirstSend + 1; }

// Unit 0 is decibels, with 96 as unity and 0 as off; any other is percent.
QString sendLevel(int unit, int value) { return unit == 0 ? PEPDBFX(value) : percent(value); }

// The layer's stored value of a layer parameter; 0 outside the stores.
int storedLayerValue(int channel, int layer, int id)
{
    const auto& store = New_ProgramModule::PRG_LAY;
    if (channel < 0 || channel >= int(store.size()) || layer < 0 || layer >= int(store[0].size()))
        return 0;
    return store[std::size_t(channel)][std::size_t(layer)][std::size_t(id)];
}

// The edited program's own value of a layer parameter; 0 where there is no
// such program or layer.
int editedLayerValue(int layer, int id)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    if (!program || layer < 0 || layer >= LayerSlots)
        return 0;
    return program->LAY_X[std::size_t(layer)].DAT_L[std::size_t(id)];
}

} // namespace

QString Let_Layer_Label(int channel, int layer, int id, int value)
{
    if (isSend(id))
        return sendLevel(storedLayerValue(channel, layer, id + SendUnitOffset), value);
    if (id == InsertChainList)
        return PEPINSERTclean(value);
    const Rule* rule = ruleFor(LayerRules, id);
    return rule ? rule->text(value) : decimal(value);
}

QString Let_Layer_LabelX(int layer, int id, int value)
{
    if (isSend(id))
        return sendLevel(editedLayerValue(layer, id + SendUnitOffset), value);
    const Rule* rule = ruleFor(LayerRules, id);
    return rule ? rule->text(value) : QString();
}

namespace {

using LabelTables::Word;

constexpr Word DrumRemaps[] = {{0, "OFF"}, {1, "Zalt 1"}, {2, "Zalt 2"}};
constexpr Word OutPanModes[] = {{0, "Fixed"}, {1, "+MIDI"}};
constexpr Word SendUnits[] = {{0, "dB"}, {1, "%"}};
constexpr Word Keys[] = {{0, "C"}, {1, "C#"}, {2, "D"}, {3, "D#"}, {4, "E"}, {5, "F"},
                         {6, "F#"}, {7, "G"}, {8, "G#"}, {9, "A"}, {10, "A#"}, {11, "B"}};

// A word of the list, or the value in decimal outside it: these parameters
// never give the empty text.
template <std::size_t N>
QString wordOrDecimal(const Word (&words)[N], int value)
{
    const Word* word = LabelTables::findWord(words, value);
    return word ? QString::fromLatin1(word->text) : decimal(value);
}

QString drumRemap(int value) { return wordOrDecimal(DrumRemaps, value); }
QString outPanMode(int value) { return wordOrDecimal(OutPanModes, value); }
QString sendUnit(int value) { return wordOrDecimal(SendUnits, value); }
QString key(int value) { return wordOrDecimal(Keys, value); }
QString output(int value) { return value == 0 ? QStringLiteral("MAIN") : QStringLiteral("SEC."); }
QString onOff(int value) { return value < 1 ? QStringLiteral("OFF") : QStringLiteral("ON"); }

// Songs from 60000 on stand for no song.
constexpr int NoSong = 60000;
QString song(int value)
{
    return value >= NoSong ? QStringLiteral("NONE") : numberAndName(TransferType::Song, value);
}

constexpr Rule CommonRules[] = {
    {8, 8, song},
    {37, 37, PEP1VelTrk},
    {53, 53, PEP1VelTrk},
    {38, 38, PEPPORTO},
    {40, 40, drumRemap},
    {52, 52, PEPOFFON},
    {105, 105, PEPOFFON},
    {55, 55, decibels},
    {57, 57, outPanMode},
    {83, 83, output},
    {95, 95, output},
    {107, 107, output},
    {84, 84, PEPFXCHAIN},
    {96, 96, PEPFXCHAIN},
    {108, 108, PEPFXCHAIN},
    {90, 91, PEPModControl},
    {100, 100, onOff},
    {102, 104, onOff},
    {176, 177, sendUnit},
    {186, 187, PEPPREPOST},
    {400, 400, MSF_Inton},
    {401, 401, key},
    {1008, 1008, PEPSONGNAMEclean},
    {1084, 1084, PEPFXCHAINclean},
    {1096, 1096, PEPFXCHAINclean},
    {1108, 1108, PEPFXCHAINclean},
};

// The program's own ASR 2, LFO 2 and functions 2 and 4 show the texts of the
// layer parameters they stand in for.
struct Borrowed {
    int first;
    int last;
    int layerId;   // of the first id; a range maps id by id
};
constexpr Borrowed BorrowedRules[] = {
    {61, 65, 91}, {67, 67, 121}, {77, 77, 121}, {68, 69, 113}, {78, 79, 113},
    {71, 71, 103}, {72, 72, 101}, {73, 73, 102}, {74, 74, 105}, {75, 75, 104},
};

// The aux sends 86 and 87 take their unit from 176 and 177.
constexpr int FirstAuxSend = 86;
constexpr int AuxUnitOffset = 90;

static_assert(LabelTables::eachKeyHasOneRow(CommonRules, BorrowedRules), "each program-common id has one rule");
static_assert([] {
    for (const Borrowed& row : BorrowedRules)
        for (int id = row.first; id <= row.last; ++id)
            if (LabelTables::claims(CommonRules, id) || id == FirstAuxSend || id == FirstAuxSend + 1)
                return false;
    return !LabelTables::claims(CommonRules, FirstAuxSend) && !LabelTables::claims(CommonRules, FirstAuxSend + 1);
}(), "the borrowed ids and the aux sends are decided before the table");

} // namespace

QString Let_PrgCommon_Label(int channel, int id, int value)
{
    for (const Borrowed& rule : BorrowedRules)
        if (id >= rule.first && id <= rule.last)
            return Let_Layer_Label(channel, 0, rule.layerId + (id - rule.first), value);
    if (id == FirstAuxSend || id == FirstAuxSend + 1) {
        const auto& store = New_ProgramModule::PRG_COM;
        const int unit = channel >= 0 && channel < int(store.size())
                             ? store[std::size_t(channel)][std::size_t(id + AuxUnitOffset)]
                             : 0;
        if (unit == 0)
            return PEPDBFX(value);
        return unit == 1 ? percent(value) : decimal(value);
    }
    const Rule* rule = ruleFor(CommonRules, id);
    return rule ? rule->text(value) : decimal(value);
}

} // namespace Layer_Module
