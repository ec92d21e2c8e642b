#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "controls/ControlPreferences.h"
#include "controls/QvSVirPRGCont.h"
#include "main/SearchViews.h"
#include "master/New_MasterModule.h"
#include "model/MasterClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"
#include "speech_front_end/QivFamily.h"
#include "speech_front_end/QivPages.h"

#include <vector>

using QIVSView::Hooks;

namespace {

namespace Family = QivFamily;

using Table = std::vector<QvSVirPRGCont>;
using CaptionMap = int (*)(QivClass&, const QString& caption);
using TableOf = Table& (*)();

// One row of the dispatch: the page titles (a title that ends in a carriage
// return keeps it), the page's caption map, the family code and the table
// the map's ids index; for a page whose parameters two tables hold, the
// table of the ids the first leaves blank; for a page whose ids are not the
// table's, the entry each id stands for; for a page of global settings,
// true: a caption whose id the table gives no entry is said with the value
// the master holds under it, where it holds one.
struct DispatchRow {
    QStringList titles;
    CaptionMap map;
    const QString& family;
    TableOf table;
    TableOf blanksIn = nullptr;
    int (*entry)(int id) = nullptr;
    bool heldByMaster = false;
};

Table& masterTable() { return New_MasterModule::MSTPAR; }
Table& zoneTable() { return New_SetupModule::MLT_ZONE; }
Table& controllerTable() { return New_SetupModule::MLT_CNT; }
Table& switchTable() { return New_SetupModule::MLT_SW; }
Table& riffTable() { return New_SetupModule::MLT_RIFF; }
Table& setupEQTable() { return New_SetupModule::MLT_MEQ; }
Table& setupCommonTable() { return New_SetupModule::MLT_COMM; }
Table& setupEffectsTable() { return New_SetupModule::MLT_MFX; }
Table& commonTable() { return New_ProgramModule::QVSCOM; }
Table& layerTable() { return New_ProgramModule::QVSLAY; }
Table& organTable() { return New_ProgramModule::QVSDW6; }
Table& zoneArpeggiatorTable() { return QivPages::ZoneArpeggiator(); }

QStringList withReturn(QStringList titles)
{
    for (QString& title : titles)
        title += QLatin1Char('\r');
    return titles;
}

QStringList numbered(const QString& pattern, const QStringList& marks)
{
    QStringList titles;
    for (const QString& mark : marks)
        titles.append(pattern.arg(mark));
    return titles;
}

const std::vector<DispatchRow>& dispatchRows()
{
    static const std::vector<DispatchRow> rows{
        {{"Edit Master Table Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_MASTER_TAB(c); },
         Family::MasterTable, masterTable, nullptr, nullptr, true},
        {{"Edit MIDI Receive Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_MIDI_RECV(c); },
         Family::MasterMidi, masterTable, nullptr, nullptr, true},
        {{"Edit MIDI Transmit Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_MIDI_TRNT(c); },
         Family::MasterMidi, masterTable, nullptr, nullptr, true},
        {{"Master Allocate FX Per Channel Parameter", "Master AUX 1 Override Parameter",
          "Master AUX 1 Send Level Parameter", "Master AUX 1 Send Output Parameter", "Master AUX 2 Override Parameter",
          "Master AUX 2 Send Level Parameter", "Master AUX 2 Send Output Parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_MST_EFFECT(c); }, Family::MasterEffects, masterTable},
        {{"Setup Allocate FX Per Channel Parameter", "Setup AUX 1 Override Parameter",
          "Setup AUX 1 Send Level Parameter", "Setup AUX 1 Send Output Parameter", "Setup AUX 2 Override Parameter",
          "Setup AUX 2 Send Level Parameter", "Setup AUX 2 Send Output Parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_STP_EFFECT(c); }, Family::SetupEffects, setupEffectsTable},
        {withReturn({"Master EQ Bass Parameter", "Master EQ Mid 1 Parameter", "Master EQ Mid 2 Parameter",
                     "Master EQ Mid 3 Parameter", "Master EQ Output Parameter"}),
         [](QivClass& t, const QString& c) { return t.CHG_EQ(c); }, Family::MasterEQ, masterTable},
        {{"Master EQ Treble Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_EQ(c); }, Family::MasterEQ,
         masterTable},
        {{"Master Compressor Output parameter", "Master High Band parameter", "Master Low Band parameter",
          "Master Mid Band parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_COMPRESS(c); }, Family::MasterCompressor, masterTable},
        {{"Program Common Parameter", "Program FX Parameter", "Program Controls Parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_PROG_COMMON(c); }, Family::ProgramCommon, commonTable},
        {withReturn({"ALG parameter", "AMP parameter", "AMP ENVELOPE parameter", "ASR 1 parameter", "ASR 2 parameter",
                     "ENVELOPE 2 parameter", "ENVELOPE 3 parameter", "ENV CONTROLS parameter", "FUNCTION 1 parameter",
                     "FUNCTION 2 parameter", "FUNCTION 3 parameter", "FUNCTION 4 parameter", "KEYMAP parameter",
                     "LAYER SETTINGS parameter", "LAYER FX parameter", "LFO 1 parameter", "LFO 2 parameter",
                     "OUTPUT parameter"}),
         [](QivClass& t, const QString& c) { return t.CHG_LAYER(c); }, Family::Layer, layerTable},
        {{"PITCH parameter"}, [](QivClass& t, const QString& c) { return t.CHG_LAYER(c); }, Family::Layer, layerTable},
        {{"Channel / Program parameter"}, [](QivClass& t, const QString& c) { return t.CHG_ZON_PRGCHN(c); },
         Family::Zone, zoneTable},
        {{"Arp Zone"}, [](QivClass& t, const QString& c) { return t.CHG_ZON_ARP(c); }, Family::Zone,
         zoneArpeggiatorTable, nullptr, QivPages::ZoneArpeggiatorEntry},
        {{"Pedals parameter", "Pressure parameter", "Ribbon parameter", "Wheel parameter", "Slider A parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_ZON_CONTROLLER(c); }, Family::Zone, controllerTable},
        // The bend ranges are the zone's own settings.
        {{"Bend parameter"}, [](QivClass& t, const QString& c) { return t.CHG_ZON_CONTROLLER(c); }, Family::Zone,
         zoneTable},
        {numbered(QStringLiteral("Program Switch %1 parameter"), {"1", "2", "3", "4", "5", "6", "7", "8"}),
         [](QivClass& t, const QString& c) { return t.CHG_ZON_CONTROLLER(c); }, Family::Zone, switchTable},
        {{"Zone Riff Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_ZON_RIFF(c); }, Family::Zone,
         riffTable},
        {withReturn(numbered(QStringLiteral("Slider %1 parameter"), {"B", "C", "D", "E", "F", "G", "H", "I"})),
         [](QivClass& t, const QString& c) { return t.CHG_ZON_CONTROLLER(c); }, Family::Zone, controllerTable},
        {{"Arp Switch parameter", "Foot Switch 1 parameter", "Foot Switch 2 parameter", "Foot Switch 3 parameter",
          "Switch SW parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_ZON_CONTROLLER(c); }, Family::Zone, switchTable},
        {withReturn({"Setup EQ Bass Parameter", "Setup EQ Mid 1 Parameter", "Setup EQ Mid 2 Parameter",
                     "Setup EQ Mid 3 Parameter", "Setup EQ Output Parameter"}),
         [](QivClass& t, const QString& c) { return t.CHG_SETUP_EQ(c); }, Family::Setup, setupEQTable},
        {{"Setup EQ Treble Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_SETUP_EQ(c); },
         Family::Setup, setupEQTable},
        {{"Setup Compressor Output parameter", "Setup High Band parameter", "Setup Low Band parameter",
          "Setup Mid Band parameter"},
         [](QivClass& t, const QString& c) { return t.CHG_SETUP_COMPRESS(c); }, Family::Setup, setupEQTable},
        // The channel of the aux effects stands on the common page and in
        // the multi effects table.
        {{"Common Set Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_SETUP_COMMONSET(c); },
         Family::Setup, setupCommonTable, setupEffectsTable},
        {{"EQ and Compressor Mode parameter"}, [](QivClass& t, const QString& c) { return t.CHG_SETUP_EQCMPMODE(c); },
         Family::Setup, setupEQTable},
        {{"Ribbon Configuration Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_SETUP_RIBCONFIG(c); },
         Family::Setup, setupCommonTable},
        {{"Setup Tempo Parameter"}, [](QivClass& t, const QString& c) { return t.CHG_SETUP_TEMPO(c); },
         Family::Setup, setupCommonTable},
    };
    return rows;
}

Table* organFamilyTable(const QString& family)
{
    if (family == Family::Layer)
        return &layerTable();
    if (family == Family::ProgramCommon)
        return &commonTable();
    return &organTable();
}

// The control of id in table; none for an id outside it or a blank entry,
// which no family owns.
QvSVirPRGCont* entryOf(Table& table, int id)
{
    if (id < 0 || id >= int(table.size()))
        return nullptr;
    QvSVirPRGCont& control = table[std::size_t(id)];
    return control.DomainType != 0 ? &control : nullptr;
}

} // namespace

int QivClass::Z_PAR(const QString& caption)
{
    EditType.clear();
    ShownTable = nullptr;
    ShownEntry = nullptr;
    ShownHeldByMaster = false;
    if (caption.isEmpty())
        return -1;
    int id = -1;
    // Two organ titles read like a program and a layer title once letter
    // case is ignored ("Program FX parameter", "Pitch parameter"), so the
    // organ titles are tried first and with letter case.
    if (IsOrganPageTitle(xCOMMAND)) {
        id = CHG_DW6(caption);
        EditType = DW6Family(caption);
        ShownTable = organFamilyTable(EditType);
    } else {
        for (const DispatchRow& row : dispatchRows()) {
            if (!row.titles.contains(xCOMMAND, Qt::CaseInsensitive))
                continue;
            EditType = row.family;
            ShownTable = &row.table();
            ShownEntry = row.entry;
            ShownHeldByMaster = row.heldByMaster;
            id = row.map(*this, caption);
            if (row.blanksIn && !entryOf(*ShownTable, id))
                ShownTable = &row.blanksIn();
            break;
        }
    }
    QIVSView::Slot.run(&Hooks::SetParameterStatus, QStringLiteral("Parameter: ") + Declaration_Module::NL + caption);
    return id;
}

void QivClass::PARAM_DISPLAY(const QString& name)
{
    const int id = Z_PAR(name);
    const int entry = ShownEntry && id >= 0 ? ShownEntry(id) : id;
    QvSVirPRGCont* control = ShownTable ? entryOf(*ShownTable, entry) : nullptr;
    ShownControl = control;
    ShownHeldId = -1;
    if (!control) {
        // A global setting the master holds but the master table offers no
        // range for is said with the value held; nothing can change it.
        const MasterClass* master = Declaration_Module::NQ4MASTER.get();
        if (ShownHeldByMaster && master && master->HoldsGlobal(id))
            ShownHeldId = id;
        // A caption that names no parameter of the page, or an empty row:
        // the last parameter is no longer shown, offered or spoken (the
        // choosers hidden let go of it), so no choice made now can change
        // it. A caption disarms it too; an empty row chooses nothing and
        // leaves the armed control, which the editor windows share, alone.
        if (!name.isEmpty()) {
            New_ProgramModule::QVSACT = nullptr;
            New_ProgramModule::ACT_READY = false;
        } else {
            QIVSView::Slot.run(&Hooks::SetParameterStatus, NoParameterStatus);
        }
        QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ParameterDisplay, false);
        QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ValueList, false);
        QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ValueCombo, false);
        return;
    }
    if (EditType == Family::ProgramCommon || EditType == Family::Layer || EditType == Family::Organ) {
        VCH = Declaration_Module::CUR_CHANNEL;
        // An organ page's layer entries are the organ's own layer, layer 0,
        // whichever layer row was chosen last (its transpose goes out 40
        // higher on layer 0 alone).
        VLR = IsOrganPageTitle(xCOMMAND) ? 0 : Declaration_Module::CUR_LAYER;
    } else if (EditType == Family::Zone || EditType == Family::Setup) {
        VCH = 0;
        VLR = Declaration_Module::CUR_Zone;
    }
    // The multi pages lay out their entries only as they open: one that no
    // page laid out in this run is laid out as its page would, so that the
    // display has its picture.
    SetupRows::LayOut(*ShownTable, entry);
    New_ProgramModule::QVSACT = control;
    New_ProgramModule::ACT_READY = true;
    DSPL_STPPAR(*control, VCH, VLR);
    control->CEXE_QIV(VCH, VLR);
    Speech_Module::Talk(ControlPreferences::ValueListPreferred() ? QIVSView::Read(&Hooks::ValueListText, QString())
                                             : QIVSView::Read(&Hooks::ValueComboText, QString()));
}

QString QivClass::SpokenParameter(const QString& caption) const
{
    const QString name = caption.isEmpty() ? SpokenRow(QIVSView::ParameterList, QIVSView::Read(&Hooks::SelectedRow, -1,
                                                                                          QIVSView::ParameterList),
                                                       caption)
                                           : caption;
    return ShownControl || ShownHeldId >= 0 ? name + QLatin1Char(' ') + SpokenValue() : name;
}

QString QivClass::SpokenValue() const
{
    if (!ShownControl) {
        // Read as it is said: the master block asked for as the page opened
        // may have come in since.
        const MasterClass* master = Declaration_Module::NQ4MASTER.get();
        return ShownHeldId >= 0 && master ? QString::number(master->read_Master(ShownHeldId)) : QString();
    }
    QString value = ControlPreferences::ValueListPreferred()
                        ? Speech_Module::Filter_Talk(QIVSView::Read(&Hooks::ValueListText, QString()))
                        : QIVSView::Read(&Hooks::ValueComboText, QString());
    if (value.isEmpty()) {
        // The keyboard holds a value the chooser has no row for: what it
        // holds is said all the same, not nothing.
        value = ShownControl->FindLabel(ShownControl->mValue);
        if (value.isEmpty())
            value = QString::number(ShownControl->mValue);
    }
    return value;
}

QString QivClass::SpokenRow(int list, int row, const QString& text) const
{
    if (!text.isEmpty() || row < 0)
        return text;
    const QString mode = QIVSView::Read(&Hooks::Mode, QString(), list);
    const int member = row - FirstMemberRow + 1;
    if (member >= 1 && member <= SetupZoneRowCount && SearchViews::Same(mode, QivCommands::EditSetup))
        return QStringLiteral("No Zone %1").arg(member);
    // An organ-mode program's column lists its organ pages after its layer.
    if (member >= 1 && member <= ProgramLayerRowCount && SearchViews::Same(mode, QivCommands::EditProgram)
        && !IsOrganProgram())
        return QStringLiteral("No Layer %1").arg(member);
    return QStringLiteral("Empty row %1").arg(row + 1);
}

void QivClass::ValueChosen(const QvSVirPRGCont& control)
{
    if (ShownControl != &control)
        return;
    // Drawn with the value chosen, as the control took it: read back from
    // the store, a value the store keeps apart from the control's own could
    // show the one before.
    ShownControl->SetValue(VCH, VLR, ShownControl->mValue);
    QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ParameterDisplay, true);
    QIVSView::Slot.run(&Hooks::DrawParameter, *ShownControl, VCH, VLR);
}

void QivClass::DSPL_STPPAR(QvSVirPRGCont& control, int channel, int layer)
{
    control.Refresh(channel, layer);
    QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ParameterDisplay, true);
    QIVSView::Slot.run(&Hooks::DrawParameter, control, channel, layer);
}
