#include "speech_front_end/QivClass.h"

#include "device/AnswerWatch.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/NRPN_Module.h"
#include "main/SearchViews.h"
#include "master/New_MasterModule.h"
#include "speech_front_end/QivPages.h"

#include <QByteArray>

#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using QivPages::CaptionRow;

// The page items that open the master table and the two MIDI pages.
constexpr auto MasterTablePage = "Master Config"_L1;
constexpr auto MidiReceivePage = "MIDI Receive"_L1;
constexpr auto MidiTransmitPage = "MIDI Transmit"_L1;

// Ids of the master parameter table. The same caption stands on several
// pages with other ids ("Velocity Map", "Transpose", "Pressure Map"): each
// map looks only at its own page's rows.
constexpr CaptionRow MasterScalarRows[] = {
    {MasterTablePage, "Tune"_L1, 4},
    {MasterTablePage, "Transpose"_L1, 6},
    {MasterTablePage, "Buttons Mode"_L1, 34},
    {MasterTablePage, "Drum Remap"_L1, 20},
    {MasterTablePage, "Tempo"_L1, 21},
    {MasterTablePage, "Clock Source"_L1, 24},
    // The master's MIDI clock out, which the global settings show as "Out
    // Clock": this keyboard keeps it under that entry's id and takes it in
    // the same message as the common setting 26 the row would name.
    {MasterTablePage, "Output Clock"_L1, New_MasterModule::OutClockId},
    {MasterTablePage, "Digital Output"_L1, 16},
    {MasterTablePage, "Digital Output Volume"_L1, 33},
    {MasterTablePage, "AUX Out Pair Mode"_L1, 40},
    {MasterTablePage, "FX Mode"_L1, 70},
    {MasterTablePage, "Default Sequence"_L1, 32},
    {MasterTablePage, "Demo Button"_L1, 30},
    {MasterTablePage, "Velocity Map"_L1, 8},
    {MasterTablePage, "Pressure Map"_L1, 10},
    {MasterTablePage, "Intonation"_L1, 12},
    {MasterTablePage, "Intonation Key"_L1, 14},
    {MasterTablePage, "Numeric Entry"_L1, 2},
    {MasterTablePage, "Master Table Lock"_L1, 29},

    {MidiReceivePage, "MIDI Mode"_L1, 51},
    {MidiReceivePage, "All Notes Off"_L1, 52},
    {MidiReceivePage, "Program Change Mode"_L1, 53},
    {MidiReceivePage, "Velocity Map"_L1, 55},
    {MidiReceivePage, "Pressure Map"_L1, 57},
    {MidiReceivePage, "Sysex ID"_L1, 58},
    {MidiReceivePage, "Back Select"_L1, 59},
    {MidiReceivePage, "Local Keyboard"_L1, 60},

    {MidiTransmitPage, "Control Multi"_L1, 42},
    {MidiTransmitPage, "Destination"_L1, 43},
    {MidiTransmitPage, "Prog Change"_L1, 48},
    {MidiTransmitPage, "Transpose"_L1, 62},
    {MidiTransmitPage, "Velocity Map"_L1, 45},
    {MidiTransmitPage, "Pressure Map"_L1, 47},
    {MidiTransmitPage, "Change Multis"_L1, 49},
    {MidiTransmitPage, "Receive/Transmit Channel"_L1, 50},
};

// The effects pages of the master and of the edited multi hold the same
// parameters under the same ids; only the words naming the side differ.
struct EffectsSide {
    // What the items, the titles and the allocation captions begin with.
    const char* item;
    // What every other caption begins with.
    const char* caption;
};
constexpr EffectsSide MasterSide{"Master ", "Master "};
constexpr EffectsSide SetupSide{"Setup ", "Multi "};

// One run of captions on an effects page: a single caption, or sixteen
// numbered 1 to 16 with ids from id + 1.
struct EffectsRun {
    const char* page;     // the item after the side's word
    const char* caption;  // after the side's word
    bool itemWord;        // the caption begins with the item's word
    bool numbered;
    int id;
};
constexpr EffectsRun EffectsRuns[] = {
    {"Allocate FX Per Channel", "Allocate FX Per Channel ", true, true, 2999},
    {"AUX 1 Override", "AUX 1 Override Chain ", false, false, 3167},
    {"AUX 1 Override", "AUX 1 Override Chain", false, false, 3162},
    {"AUX 1 Override", "AUX 1 Override Chain Output", false, false, 3171},
    {"AUX 1 Override", "AUX 1 Override Modulation", false, false, 3174},
    {"AUX 1 Send Levels", "Aux 1 Send Level ", false, true, 3299},
    {"AUX 1 Send Outputs", "Aux 1 Send Output ", false, true, 3099},
    {"AUX 2 Override", "AUX 2 Override Chain ", false, false, 3169},
    {"AUX 2 Override", "AUX 2 Override Chain", false, false, 3164},
    {"AUX 2 Override", "AUX 2 Override Chain Output", false, false, 3173},
    {"AUX 2 Override", "AUX 2 Override Modulation", false, false, 3175},
    {"AUX 2 Send Levels", "Aux 2 Send Level ", false, true, 3399},
    {"AUX 2 Send Outputs", "Aux 2 Send Output ", false, true, 3199},
};

// The effects items in column order with their page titles, after the
// side's word.
struct EffectsPage {
    const char* item;
    const char* title;
};
constexpr EffectsPage EffectsPages[] = {
    {"Allocate FX Per Channel", "Allocate FX Per Channel Parameter"},
    {"AUX 1 Override", "AUX 1 Override Parameter"},
    {"AUX 1 Send Levels", "AUX 1 Send Level Parameter"},
    {"AUX 1 Send Outputs", "AUX 1 Send Output Parameter"},
    {"AUX 2 Override", "AUX 2 Override Parameter"},
    {"AUX 2 Send Levels", "AUX 2 Send Level Parameter"},
    {"AUX 2 Send Outputs", "AUX 2 Send Output Parameter"},
};

constexpr int EffectsChannels = 16;

// A side's effects captions as rows, made once; the texts live as long as
// the rows that view them.
class EffectsRows {
public:
    explicit EffectsRows(const EffectsSide& side)
    {
        for (const EffectsRun& run : EffectsRuns) {
            const QByteArray page = QByteArray(side.item) + run.page;
            const QByteArray caption = QByteArray(run.itemWord ? side.item : side.caption) + run.caption;
            if (!run.numbered) {
                add(page, caption, run.id);
                continue;
            }
            for (int n = 1; n <= EffectsChannels; ++n)
                add(page, caption + QByteArray::number(n), run.id + n);
        }
    }
    std::span<const CaptionRow> rows() const { return rows_; }

private:
    void add(const QByteArray& page, const QByteArray& caption, int id)
    {
        const QByteArray& p = texts_.emplace_back(page);
        const QByteArray& c = texts_.emplace_back(caption);
        rows_.push_back({QLatin1StringView(p), QLatin1StringView(c), id});
    }
    std::deque<QByteArray> texts_;
    std::vector<CaptionRow> rows_;
};

std::span<const CaptionRow> effectsRows(const EffectsSide& side)
{
    static const EffectsRows master(MasterSide);
    static const EffectsRows setup(SetupSide);
    return (&side == &MasterSide ? master : setup).rows();
}

QStringList effectsItems(const EffectsSide& side)
{
    QStringList items;
    for (const EffectsPage& page : EffectsPages)
        items.append(QString::fromLatin1(side.item) + QLatin1StringView(page.item));
    return items;
}

// The page of an effects item: its captions, its title stored. An item of
// no page of the side gives nothing and leaves the title.
QStringList effectsPage(const EffectsSide& side, const QString& item, QString& title)
{
    for (const EffectsPage& page : EffectsPages) {
        const QString pageItem = QString::fromLatin1(side.item) + QLatin1StringView(page.item);
        if (!SearchViews::Same(pageItem, item))
            continue;
        title = QString::fromLatin1(side.item) + QLatin1StringView(page.title);
        return QivPages::Captions(effectsRows(side), pageItem);
    }
    return {};
}

// The request whose answer is watched for now.
int latestMasterMidiWatch = 0;

} // namespace

QStringList QivClass::MST_MIDI()
{
    const QStringList items{MidiReceivePage, MidiTransmitPage};
    Poke_MasterMID();
    return items;
}

QStringList QivClass::MST_EFFECT(const QString& item)
{
    OpCodeType = item;
    const QStringList items = effectsItems(MasterSide);
    Poke_MasterFX();
    return items;
}

QStringList QivClass::STP_EFFECT(const QString& item)
{
    OpCodeType = item;
    const QStringList items = effectsItems(SetupSide);
    Poke_SetupFX();
    return items;
}

QStringList QivClass::EDIT_MASTER_TAB()
{
    xCOMMAND = QStringLiteral("Edit Master Table Parameter");
    Poke_MasterTAB();
    return QivPages::Captions(MasterScalarRows, MasterTablePage);
}

QStringList QivClass::EDIT_MIDI_RECV()
{
    xCOMMAND = QStringLiteral("Edit MIDI Receive Parameter");
    return QivPages::Captions(MasterScalarRows, MidiReceivePage);
}

QStringList QivClass::EDIT_MIDI_TRNT()
{
    xCOMMAND = QStringLiteral("Edit MIDI Transmit Parameter");
    return QivPages::Captions(MasterScalarRows, MidiTransmitPage);
}

QStringList QivClass::EDIT_MST_EFFECT(const QString& item) { return effectsPage(MasterSide, item, xCOMMAND); }

QStringList QivClass::EDIT_STP_EFFECT(const QString& item) { return effectsPage(SetupSide, item, xCOMMAND); }

int QivClass::CHG_MASTER_TAB(const QString& caption)
{
    return QivPages::IdOf(MasterScalarRows, caption, MasterTablePage);
}

int QivClass::CHG_MIDI_RECV(const QString& caption)
{
    return QivPages::IdOf(MasterScalarRows, caption, MidiReceivePage);
}

int QivClass::CHG_MIDI_TRNT(const QString& caption)
{
    return QivPages::IdOf(MasterScalarRows, caption, MidiTransmitPage);
}

// Every caption of the side's effects pages is known whichever of them is
// shown.
int QivClass::CHG_MST_EFFECT(const QString& caption) { return QivPages::IdOf(effectsRows(MasterSide), caption); }

int QivClass::CHG_STP_EFFECT(const QString& caption) { return QivPages::IdOf(effectsRows(SetupSide), caption); }

void QivClass::Poke_MasterTAB() { askMasterMidi(); }

void QivClass::Poke_MasterMID() { askMasterMidi(); }

void QivClass::askMasterMidi()
{
    DumpReq_Module::ASK_MASTER_MIDI();
    // The next parameter message carries its whole address again.
    NRPN_Module::NRPN_1 = 0;
    // The master table and MIDI pages show what the master object holds;
    // without the block they keep showing the values held before, and the
    // user is told so once (a later request takes over the watch). Only the
    // front end's own tree watches.
    if (QIVS_Module::QIVC.get() != this)
        return;
    AnswerWatch::TellIfCountStays(
        latestMasterMidiWatch, [] { return QIVS_Module::QIVC ? FIFOClass::MasterMidiBlocks : -1; }, MasterMidiLost);
}

void QivClass::Poke_MasterFX()
{
    DumpReq_Module::ASK_MASTER_FX();
    NRPN_Module::NRPN_1 = 0;
}

void QivClass::Poke_SetupFX()
{
    DumpReq_Module::ASK_SETUP_FX(0);
    NRPN_Module::NRPN_1 = 0;
}
