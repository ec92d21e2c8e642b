#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpLayout.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/QivPages.h"

#include <QLatin1StringView>

namespace {
// Named apart: the folder builds in unity batches, where file-local names
// of the other page files would meet these.
namespace setup_pages {

using QivPages::CaptionRow;

constexpr CaptionRow row(const char* page, const char* caption, int id)
{
    return {QLatin1StringView(page), QLatin1StringView(caption), id};
}

// The page items, which the pages' rows carry as their page.
constexpr const char* CommonSet = "Common Set";
constexpr const char* SetupTempo = "Setup Tempo";
constexpr const char* RibbonConfiguration = "Ribbon Configuration";
constexpr const char* ChannelProgram = "Channel / Program";
constexpr const char* ArpZone = "Arp Zone";
constexpr const char* ZoneRiff = "Zone Riff";
// A caption a map knows that no page lists.
constexpr const char* NoPage = "";

// The multi common pages' ids are the multi common table's, but for "AUX FX
// Channel", which the multi effects table holds. The page ends in an empty
// row that names nothing.
constexpr CaptionRow CommonSetRows[] = {
    row(CommonSet, "Arp Global", 1020), row(CommonSet, "AUX FX Channel", 1022), row(CommonSet, "Mutes", 1016),
    row(CommonSet, "DW6 Channel", 1024), row(CommonSet, "", QivPages::NoMatch), row(NoPage, "Arp Sync", 1021),
};

constexpr CaptionRow TempoRows[] = {
    row(SetupTempo, "Tempo", 1025),
    row(SetupTempo, "Clock Source", 1026),
};

// The section springs' captions end in a blank.
constexpr CaptionRow RibbonRows[] = {
    row(RibbonConfiguration, "Number of Sections", 1015), row(RibbonConfiguration, "Section 1 Position Mode", 1003),
    row(RibbonConfiguration, "Section 1 Spring ", 1004), row(RibbonConfiguration, "Section 1 Center", 1005),
    row(RibbonConfiguration, "Section 2 Position Mode", 1007), row(RibbonConfiguration, "Section 2 Spring ", 1008),
    row(RibbonConfiguration, "Section 2 Center", 1009), row(RibbonConfiguration, "Section 3 Position Mode", 1011),
    row(RibbonConfiguration, "Section 3 Spring ", 1012), row(RibbonConfiguration, "Section 3 Center", 1013),
};

// The zone table's ids; it leaves 27 and 29 without a parameter, so the exit
// volume and the exit pan show and change nothing.
constexpr CaptionRow ChannelProgramRows[] = {
    row(ChannelProgram, "Program Assign", 93),  row(ChannelProgram, "Channel", 3),
    row(ChannelProgram, "Status", 2),           row(ChannelProgram, "Entry Volume", 26),
    row(ChannelProgram, "Exit Volume", 27),     row(ChannelProgram, "Entry Pan", 28),
    row(ChannelProgram, "Exit Pan", 29),        row(ChannelProgram, "Transpose", 21),
    row(ChannelProgram, "Key Zone Low", 17),    row(ChannelProgram, "Key Zone High", 18),
    row(ChannelProgram, "Velocity Scale", 31),  row(ChannelProgram, "Velocity Offset", 33),
    row(ChannelProgram, "Velocity Low", 34),    row(ChannelProgram, "Velocity High", 35),
    row(ChannelProgram, "Velocity Curve", 36),  row(ChannelProgram, "Destination", 4),
    row(ChannelProgram, "MIDI Bank", 11),       row(ChannelProgram, "MIDI Program", 12),
    row(ChannelProgram, "Entry Prog Chg", 13),  row(ChannelProgram, "Bank Mode", 14),
    row(ChannelProgram, "Note Map", 19),        row(ChannelProgram, "Arp Off/On", 22),
};

// No multi table holds the zone's arpeggiator settings under these ids: the
// page shows and sets them as the multi editor's arpeggiator page does
// (ArpZoneEntries).
constexpr CaptionRow ArpZoneRows[] = {
    row(ArpZone, "Arp Zone Active", 1034), row(ArpZone, "Key Zone Low", 1032),  row(ArpZone, "Key Zone High", 1033),
    row(ArpZone, "Latch", 1035),           row(ArpZone, "Order", 1036),         row(ArpZone, "Shift Patterns", 1054),
    row(ArpZone, "Beats", 1041),           row(ArpZone, "Duration", 1043),      row(ArpZone, "Note Shift", 1049),
    row(ArpZone, "Shift Limit", 1050),     row(ArpZone, "Limit Option", 1051),  row(ArpZone, "Velocity", 1046),
    row(ArpZone, "Glissando", 1037),
};

// The setting of the multi editor's arpeggiator page each id of the page
// stands for. That page has no glissando, so "Glissando" sets nothing.
struct ArpZoneEntry {
    int id;
    int arpeggiator;
};
constexpr ArpZoneEntry ArpZoneEntries[] = {
    {1034, ArpParameters::State},        {1032, ArpParameters::KeyZoneLow},  {1033, ArpParameters::KeyZoneHigh},
    {1035, ArpParameters::Latch},        {1036, ArpParameters::PlayOrder},   {1054, ArpParameters::ShiftPattern},
    {1041, ArpParameters::Beats},        {1043, ArpParameters::Duration},    {1049, ArpParameters::ShiftAmount},
    {1050, ArpParameters::ShiftLimit},   {1051, ArpParameters::LimitOption}, {1046, ArpParameters::Velocity},
};

// The riff table's ids. Five captions end in a blank.
constexpr CaptionRow RiffRows[] = {
    row(ZoneRiff, "Riff Active ", 257),       row(ZoneRiff, "Riff Number", 260),
    row(ZoneRiff, "Trigger Note Low", 266),   row(ZoneRiff, "Trigger Note High", 267),
    row(ZoneRiff, "Release Note Low", 268),   row(ZoneRiff, "Release Note High", 269),
    row(ZoneRiff, "Root Note", 265),          row(ZoneRiff, "Sync Zone", 272),
    row(ZoneRiff, "Sync Type", 273),          row(ZoneRiff, "Rel Sync Zone", 274),
    row(ZoneRiff, "Rel Sync Type", 275),      row(ZoneRiff, "Loop", 262),
    row(ZoneRiff, "Duration", 290),           row(ZoneRiff, "Tempo", 276),
    row(ZoneRiff, "Tempo BPM", 292),          row(ZoneRiff, "Riff Start MS", 250),
    row(ZoneRiff, "Riff Start LS", 251),      row(ZoneRiff, "Riff Start Fraction", 252),
    row(ZoneRiff, "Riff Stop MS", 253),       row(ZoneRiff, "Riff Stop LS", 254),
    row(ZoneRiff, "Riff Stop Fraction", 255), row(ZoneRiff, "Source Track", 278),
    row(ZoneRiff, "Velocity", 288),           row(ZoneRiff, "Local ", 271),
    row(ZoneRiff, "Link ", 270),              row(ZoneRiff, "Receive Channel ", 263),
    row(ZoneRiff, "Transpose ", 264),         row(NoPage, "Tick Offset", 291),
};

// A page: the item that opens it, the title the parameter dispatch knows it
// by, and its rows.
struct Page {
    QLatin1StringView item;
    QLatin1StringView title;
    std::span<const CaptionRow> rows;
};

constexpr Page CommonSetPage{QLatin1StringView(CommonSet), QLatin1StringView("Common Set Parameter"), CommonSetRows};
constexpr Page TempoPage{QLatin1StringView(SetupTempo), QLatin1StringView("Setup Tempo Parameter"), TempoRows};
constexpr Page RibbonPage{QLatin1StringView(RibbonConfiguration), QLatin1StringView("Ribbon Configuration Parameter"),
                          RibbonRows};
constexpr Page ChannelProgramPage{QLatin1StringView(ChannelProgram), QLatin1StringView("Channel / Program parameter"),
                                  ChannelProgramRows};
// The arpeggiator zone page's title is its item.
constexpr Page ArpZonePage{QLatin1StringView(ArpZone), QLatin1StringView("Arp Zone"), ArpZoneRows};
constexpr Page RiffPage{QLatin1StringView(ZoneRiff), QLatin1StringView("Zone Riff Parameter"), RiffRows};

// The page's captions in row order, its title stored in title.
QStringList captionsOf(const Page& page, QString& title)
{
    title = page.title;
    return QivPages::Captions(page.rows, page.item);
}

} // namespace setup_pages
} // namespace

// --- node builders ---

QStringList QivClass::STP_COMMON()
{
    using namespace setup_pages;
    return {CommonSetPage.item, TempoPage.item, RibbonPage.item};
}

QStringList QivClass::ZON_CONTROLS()
{
    return {QStringLiteral("Bend"), QStringLiteral("Wheel"), QStringLiteral("Pedals"), QStringLiteral("Pressure"),
            QStringLiteral("Ribbon")};
}

QStringList QivClass::ZON_SLIDERS()
{
    QStringList items;
    for (char letter = 'A'; letter <= 'I'; ++letter)
        items.append(QStringLiteral("Slider ") + QLatin1Char(letter));
    return items;
}

QStringList QivClass::ZON_SWITCHES()
{
    return {QStringLiteral("Arp Switch"), QStringLiteral("Switch SW"), QStringLiteral("Foot Switch 1"),
            QStringLiteral("Foot Switch 2"), QStringLiteral("Foot Switch 3")};
}

QStringList QivClass::ZON_PROGRAMSW()
{
    QStringList items;
    for (int number = 1; number <= 8; ++number)
        items.append(QStringLiteral("Program Switch %1").arg(number));
    return items;
}

// --- page builders ---

QStringList QivClass::EDIT_SETUP_COMMONSET()
{
    return setup_pages::captionsOf(setup_pages::CommonSetPage, xCOMMAND);
}

QStringList QivClass::EDIT_STP_TEMPO()
{
    return setup_pages::captionsOf(setup_pages::TempoPage, xCOMMAND);
}

QStringList QivClass::EDIT_SETUP_RIBCONFIG()
{
    return setup_pages::captionsOf(setup_pages::RibbonPage, xCOMMAND);
}

QStringList QivClass::EDIT_ZON_PRGCHN()
{
    return setup_pages::captionsOf(setup_pages::ChannelProgramPage, xCOMMAND);
}

QStringList QivClass::EDIT_ZON_ARP()
{
    takeZoneArpeggiator();
    return setup_pages::captionsOf(setup_pages::ArpZonePage, xCOMMAND);
}

void QivClass::takeZoneArpeggiator()
{
    // The page shows the current zone's settings: the edited multi's, with
    // what its page then chooses on top.
    if (const MultiClass* multi = Program_Banks_Module::EditedMulti())
        Arp_Module::TakeZone(*multi, Declaration_Module::CUR_Zone);
}

QStringList QivClass::EDIT_ZON_RIFF()
{
    return setup_pages::captionsOf(setup_pages::RiffPage, xCOMMAND);
}

// --- caption maps ---

int QivClass::CHG_SETUP_COMMONSET(const QString& caption)
{
    return QivPages::IdOf(setup_pages::CommonSetPage.rows, caption);
}

int QivClass::CHG_SETUP_TEMPO(const QString& caption)
{
    return QivPages::IdOf(setup_pages::TempoPage.rows, caption);
}

int QivClass::CHG_SETUP_RIBCONFIG(const QString& caption)
{
    return QivPages::IdOf(setup_pages::RibbonPage.rows, caption);
}

int QivClass::CHG_ZON_PRGCHN(const QString& caption)
{
    return QivPages::IdOf(setup_pages::ChannelProgramPage.rows, caption);
}

int QivClass::CHG_ZON_ARP(const QString& caption)
{
    return QivPages::IdOf(setup_pages::ArpZonePage.rows, caption);
}

int QivClass::CHG_ZON_RIFF(const QString& caption)
{
    return QivPages::IdOf(setup_pages::RiffPage.rows, caption);
}

// --- commands ---

void QivClass::CHANGE_TO_SETUP_COMMON()
{
    // The multi's jump clears the columns after the multi mode column: the
    // zone columns there would belong to the rows the jump replaces.
    jumpToEditColumn(A_Start[1], &QivClass::CHANGE_MODE_SETUP, QivCommands::EditSetup, true);
}

void QivClass::Poke_SetupWin()
{
    QIVSView::Slot.run(&QIVSView::Hooks::RunCommand, QivCommands::AskSetupData, 0);
}

// --- the zone's arpeggiator ---

std::vector<QvSVirPRGCont>& QivPages::ZoneArpeggiator()
{
    static std::vector<QvSVirPRGCont> controls = [] {
        std::vector<QvSVirPRGCont> made;
        ArpParameters::Initialize_QVSPRG_ini_Arp(made, ParameterFamily::Multi);
        ArpLayout::Initialize_QVSPRG_IF_Arp(made, ParameterFamily::Multi);
        return made;
    }();
    return controls;
}

int QivPages::ZoneArpeggiatorEntry(int id)
{
    for (const setup_pages::ArpZoneEntry& entry : setup_pages::ArpZoneEntries) {
        if (entry.id == id)
            return entry.arpeggiator;
    }
    return -1;
}
