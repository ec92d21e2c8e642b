#include "multi/Setup_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "program/Layer_Module_Menus.h"
#include "texts/NQ4_Labels_Module.h"
#include "app/Declaration_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "performance/Key_Piano_Module.h"
#include "texts/FX_Fun_Module.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace Setup_Module {

namespace {

// Formats whose values are a few words; a value the list does not name has
// no caption. The blanks inside the texts are the keyboard's own.
struct FormatWord {
    int format;
    int value;
    const char* text;
};

constexpr FormatWord Words[] = {
    {61, 0, "Zone Mutes "}, {61, 1, "DW6 Control"},
    {65, 0, "This Zone"}, {65, 1, "All Zones"},
    {66, 0, "Start/Stop"}, {66, 1, "One Shot"},
    {67, -1, "Off"}, {67, 0, "MIDI CC"}, {67, 1, "Chord"},
    {70, 0, "None "}, {70, 1, "Forever"}, {70, 2, "Once"},
    {83, 0, "Traditional"}, {83, 1, "Fixed"},
    {100, 0, "N "}, {100, 1, "(Y)"}, {100, 2, "Y"},
    {102, 0, "NO"}, {102, 1, "YES"},
    {104, 0, "OUT"}, {104, 1, "IN"},
    {105, 0, "(L+R)/2"}, {105, 1, "LEFT"}, {105, 2, "RIGHT"},
    {106, 0, "L+R"}, {106, 1, "LEFT"}, {106, 2, "RIGHT"},
    {113, 0, "EQ=>Compressor"}, {113, 1, "Compressor=>EQ"},
    {114, 0, "Master FX Enabled"}, {114, 1, "Master FX Bypassed"},
    {115, 0, "MASTER"}, {115, 1, "MULTI"},
    {216, 0, "Internal"}, {216, 1, "External"},
};

// Formats that are the value text of one kind of value, unchanged (its empty
// text included).
struct FormatText {
    int format;
    QString (*text)(int);
};

using namespace NQ4_Labels_Module;

constexpr FormatText Texts[] = {
    {5, SEP_Status},       {6, MSF_Destin},        {7, SEP_BankMode},       {9, PEPOFFON},
    {11, SEP_NoteMap},     {14, SEP_VelCurve},     {22, SEP_EnEx},          {23, SEP_RibSec},
    {24, SEP_RibNum},      {25, SEP_SWType},       {26, SEP_Estate},        {27, SEP_BMP},
    {30, PEPOFFON},        {31, SEP_ArpLatch},     {32, SEP_ArpOrder},      {33, SEP_ArpBeat},
    {34, SEP_ArpLimit},    {35, SEP_ArpVel},       {40, SEP_RSyncZone},     {41, SEP_RSyncType},
    {42, SEP_RSrcTrack},   {43, SEP_RTempo},       {62, SEP_ArpSync},       {63, SEP_ArpBeatsNew},
    {68, SEP_PadParam},    {81, SEP_ShiftPat},     {82, SEP_VelPat},        {101, PEPFXCHAIN},
    {103, PEPModControl},  {107, FX_Fun_Module::FXF_Gain}, {108, SCE_25088_Frq}, {109, SCE_EQWidth},
    {110, SCE_228ms},      {111, SCE_3000ms},      {112, SCE_EQRatio},      {117, SEP_FXChnRT},
    {121, SEP_DrumPadMode}, {122, PEPFXOUT},       {167, SEP_InpCh},        {815, SEP_ArpPreset},
    {1101, PEPFXCHAINclean},
};

// Formats that show the value as a number: one word in place of the number
// for the values `special` picks out, otherwise prefix, the value moved by
// offset, and the unit (which carries its own blank).
enum class Special { None, Negative, Equal };

struct FormatNumber {
    int format;
    Special special;
    int specialValue;
    const char* word;
    const char* prefix;
    int offset;
    const char* unit;
};

constexpr FormatNumber Numbers[] = {
    {10, Special::None, 0, "", "", 0, " ST"},
    {12, Special::None, 0, "", "", 0, "%"},
    {16, Special::Equal, -1, "NONE", "", 0, ""},
    {17, Special::Negative, 0, "PROG", "", 0, " ST"},
    {19, Special::None, 0, "", "", 0, "%"},
    {28, Special::Equal, 0, "OFF", "Arp ", 0, ""},
    {36, Special::Negative, 0, "PROG", "", 0, " ct"},
    {37, Special::Negative, 0, "NONE", "", 0, ""},
    // Channels are kept 0..15 and shown 1..16.
    {60, Special::None, 0, "", "Channel ", 1, ""},
    {64, Special::Equal, 0, "AUTO", "", 0, ""},
    // The aux sends of a zone: a percentage, or the program's own send.
    {69, Special::Negative, 0, "PRG", "", 0, "%"},
    // The aux sends of a channel: dB about 96, or the program's own send.
    {116, Special::Equal, -1, "PRG", "", -96, " dB"},
    {302, Special::Equal, 0, "AUTO", "", 0, ""},
};

QString numberCaption(const FormatNumber& rule, int value)
{
    const bool special = rule.special == Special::Negative ? value < 0
        : rule.special == Special::Equal                   ? value == rule.specialValue
                                                           : false;
    if (special)
        return QString::fromLatin1(rule.word);
    // Widened: the offset never wraps an extreme value round.
    return QString::fromLatin1(rule.prefix) + QString::number(qint64(value) + rule.offset)
        + QString::fromLatin1(rule.unit);
}

// Songs from this number on stand for no song.
constexpr int NoSong = 60000;

// The name of a stored program or song (the list a member of the store, or
// what gives it); none for a number outside the store's lists, which then
// shows alone.
template <class List>
std::optional<QString> storedName(List list, int number)
{
    if (number < 0 || number > NQ4Class::LastEntry)
        return std::nullopt;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const auto* object = store ? std::invoke(list, *store).find(number) : nullptr;
    return object ? object->DisplayName() : QString();
}

QString numberAndName(int number, const std::optional<QString>& name, QStringView separator)
{
    return name ? QString::number(number).append(separator).append(*name) : QString::number(number);
}

// The rules that are neither words, a value text nor a plain number; none
// for a format without a rule of its own.
std::optional<QString> otherCaption(int format, int value)
{
    switch (format) {
    case 1:
        if (const auto name = storedName([](const NQ4Class& store) -> const auto& { return store.Program; }, value))
            return NQ4_Program_Setup_Module::BANKNOPROGNO(value) + *name;
        return QString::number(value);
    case 18:
    case 188:
        return SEP_ModDestVP(Declaration_Module::CUR_Zone, value);
    case 50:
        if (value >= NoSong)
            return QStringLiteral("NONE");
        return numberAndName(value, storedName(&NQ4Class::Song, value), u"  ");
    case 71:
        if (value >= NoSong)
            return QStringLiteral("NONE");
        return QStringLiteral("RIFF NO: ") + numberAndName(value, storedName(&NQ4Class::Song, value), u" ");
    // The tempo sliders draw their own value.
    case 250:
        return QString();
    case 303:
        return value < 0 ? QStringLiteral("NONE") : value == 0 ? QStringLiteral("Both") : QStringLiteral("Only SW");
    case 1000:
        return value < 0 ? QStringLiteral("NONE") : Key_Piano_Module::KEYLIST(value);
    default:
        return std::nullopt;
    }
}

} // namespace

void Set_Zone_Channel(int zone, int channel)
{
    auto& table = New_SetupModule::MLT_ZONE;
    // The entry's range keeps out what is no channel; an edit of it is stored
    // and sent as the user's own.
    if (table.size() > std::size_t(New_SetupModule::ZoneChannelId))
        table[New_SetupModule::ZoneChannelId].PutValue(0, zone, channel);
}

QString Let_Setup_Label(int format, int value)
{
    if (std::any_of(std::begin(Words), std::end(Words), [format](const FormatWord& w) { return w.format == format; })) {
        const auto word = std::find_if(std::begin(Words), std::end(Words),
                                       [=](const FormatWord& w) { return w.format == format && w.value == value; });
        return word == std::end(Words) ? QString() : QString::fromLatin1(word->text);
    }
    for (const FormatText& t : Texts)
        if (t.format == format)
            return t.text(value);
    for (const FormatNumber& n : Numbers)
        if (n.format == format)
            return numberCaption(n, value);
    if (const auto caption = otherCaption(format, value))
        return *caption;
    return QString::number(value);
}

QString TempoFigure(const MultiClass& multi)
{
    constexpr int External = 1;
    if (multi.read_TEMPO_ClockSource() == External)
        return {};
    return NQ4_Labels_Module::TempoText(multi.read_TEMPO_BPM(), multi.read_TEMPO_Fract());
}

int PopMenuSetupPar(int format, int first, int last, int x, int y)
{
    return Layer_Module::PopValueList(first, last, [format](int v) { return Let_Setup_Label(format, v); }, x, y);
}

} // namespace Setup_Module
