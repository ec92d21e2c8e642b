#include "speech_front_end/QivClass.h"

#include "app/Declaration_Module.h"
#include "app/ObjectNumbers.h"
#include "app/Speech_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/SearchViews.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivCommands.h"

#include <algorithm>
#include <vector>

using QIVSView::Hooks;

const QStringList QivClass::A_Start{QStringLiteral("Program Mode"),  QStringLiteral("Setup Mode"),
                                    QStringLiteral("Midi Config"),   QStringLiteral("Master Config"),
                                    QStringLiteral("Effect Config"), QStringLiteral("EQ + Compressor")};

namespace {

const QString LayerInfoText = QStringLiteral("Layer Info");
const QString EditLayerText = QStringLiteral("Edit Layer");
const QString EditZoneText = QStringLiteral("Edit Zone");
const QString PathSeparator = QStringLiteral(" :  ");

// The rows of the program column and of the multi column.
constexpr int ProgramColumnRows = 37;
constexpr int SetupColumnRows = 21;

// What a chosen item does: fill the next column from a builder (Node), fill
// the parameter list with a page (Page), run a command or prepare the
// search.
enum class TreeStep {
    Node,
    Page,
    ProgramMode,
    SetupMode,
    SelectChannel,
    SelectProgram,
    SelectSetup,
    EditProgram,
    EditSetup,
    LayerInfo,
    EditLayer,
    EditZone,
    MakeSearch,
    Search,
    Command,
    LayerCommand,
    ZoneCommand,
};

// A node or page builder, handed the chosen item.
using Builder = QStringList (*)(QivClass&, const QString& item);

struct TreeRow {
    QStringList items;
    TreeStep step;
    QString command;
    Builder build = nullptr;
};

// The rows of a node or a page that builds from the chosen item.
TreeRow node(QStringList items, Builder build)
{
    return {std::move(items), TreeStep::Node, {}, build};
}
TreeRow page(QStringList items, Builder build)
{
    return {std::move(items), TreeStep::Page, {}, build};
}

// The items the tree knows, in test order: the first row holding an item
// decides.
const std::vector<TreeRow>& treeRows()
{
    static const std::vector<TreeRow> rows{
        {{"Program Mode"}, TreeStep::ProgramMode, {}},
        {{"Setup Mode"}, TreeStep::SetupMode, {}},
        node({"Midi Config"}, [](QivClass& t, const QString&) { return t.MST_MIDI(); }),
        page({"Master Config"}, [](QivClass& t, const QString&) { return t.EDIT_MASTER_TAB(); }),
        node({"Effect Config"}, [](QivClass& t, const QString& item) { return t.MST_EFFECT(item); }),
        node({"EQ + Compressor"}, [](QivClass& t, const QString&) { return t.MST_EQnCOMP(); }),
        {{"Select Channel"}, TreeStep::SelectChannel, {}},
        {{"Select Program"}, TreeStep::SelectProgram, {}},
        {{QivCommands::WriteProgram}, TreeStep::Command, QivCommands::WriteProgram},
        {{"Select Setup"}, TreeStep::SelectSetup, {}},
        {{QivCommands::WriteSetup}, TreeStep::Command, QivCommands::WriteSetup},
        {{QivCommands::WriteMasterTable}, TreeStep::Command, QivCommands::WriteMasterTable},
        {{QivCommands::WriteMasterMIDI}, TreeStep::Command, QivCommands::WriteMasterMIDI},
        page({"MIDI Receive"}, [](QivClass& t, const QString&) { return t.EDIT_MIDI_RECV(); }),
        page({"MIDI Transmit"}, [](QivClass& t, const QString&) { return t.EDIT_MIDI_TRNT(); }),
        page({"Master Allocate FX Per Channel", "Master AUX 1 Override", "Master AUX 1 Send Levels",
          "Master AUX 1 Send Outputs", "Master AUX 2 Override", "Master AUX 2 Send Levels",
          "Master AUX 2 Send Outputs"}, [](QivClass& t, const QString& item) { return t.EDIT_MST_EFFECT(item); }),
        page({"Setup Allocate FX Per Channel", "Setup AUX 1 Override", "Setup AUX 1 Send Levels",
          "Setup AUX 1 Send Outputs", "Setup AUX 2 Override", "Setup AUX 2 Send Levels", "Setup AUX 2 Send Outputs"}, [](QivClass& t, const QString& item) { return t.EDIT_STP_EFFECT(item); }),
        node({"Master EQ"}, [](QivClass& t, const QString& item) { return t.MST_EQ(item); }),
        page({"Master EQ Output", "Master EQ Bass", "Master EQ Treble", "Master EQ Mid 1", "Master EQ Mid 2",
          "Master EQ Mid 3"}, [](QivClass& t, const QString& item) { return t.EDIT_MASTER_EQ(item); }),
        page({"Setup EQ Output", "Setup EQ Bass", "Setup EQ Treble", "Setup EQ Mid 1", "Setup EQ Mid 2", "Setup EQ Mid 3"}, [](QivClass& t, const QString& item) { return t.EDIT_SETUP_EQ(item); }),
        node({"Master Compressor"}, [](QivClass& t, const QString& item) { return t.MST_COMPRESS(item); }),
        page({"Master Compressor Output", "Master Low Band", "Master Mid Band", "Master High Band"}, [](QivClass& t, const QString& item) { return t.EDIT_MASTER_COMPRESS(item); }),
        page({"Setup Compressor Output", "Setup Low Band", "Setup Mid Band", "Setup High Band"}, [](QivClass& t, const QString& item) { return t.EDIT_SETUP_COMPRESS(item); }),
        {{QivCommands::EditProgram}, TreeStep::EditProgram, QivCommands::EditProgram},
        page({"Program Common", "Program FX", "Program Controls"}, [](QivClass& t, const QString& item) { return t.EDIT_PROG_COMMON(item); }),
        {{QivCommands::ProgramMenu}, TreeStep::Command, QivCommands::ProgramMenu},
        {{LayerInfoText}, TreeStep::LayerInfo, {}},
        {{QivCommands::LayerMenu}, TreeStep::LayerCommand, QivCommands::LayerMenu},
        {{EditLayerText}, TreeStep::EditLayer, {}},
        page(QivClass::LAYER_GROUP(), [](QivClass& t, const QString& item) { return t.EDIT_LAYER(item); }),
        {{QivCommands::EditSetup}, TreeStep::EditSetup, QivCommands::EditSetup},
        {{QivCommands::SetupMenu}, TreeStep::Command, QivCommands::SetupMenu},
        node({"Setup Common"}, [](QivClass& t, const QString&) { return t.STP_COMMON(); }),
        page({"Common Set"}, [](QivClass& t, const QString&) { return t.EDIT_SETUP_COMMONSET(); }),
        page({"Setup Tempo"}, [](QivClass& t, const QString&) { return t.EDIT_STP_TEMPO(); }),
        page({"Ribbon Configuration"}, [](QivClass& t, const QString&) { return t.EDIT_SETUP_RIBCONFIG(); }),
        node({"Setup FX"}, [](QivClass& t, const QString& item) { return t.STP_EFFECT(item); }),
        node({"Setup EQ and Compressor"}, [](QivClass& t, const QString&) { return t.STP_SETUPEQCMP(); }),
        node({"Setup EQ"}, [](QivClass& t, const QString& item) { return t.STP_EQ(item); }),
        node({"Setup Compressor"}, [](QivClass& t, const QString& item) { return t.STP_COMPRESS(item); }),
        page({"Setup EQ and Compressor Mode"}, [](QivClass& t, const QString&) { return t.EDIT_SETUP_EQCMPMODE(); }),
        {{EditZoneText}, TreeStep::EditZone, {}},
        {{QivCommands::ZoneMenu}, TreeStep::ZoneCommand, QivCommands::ZoneMenu},
        page({"Channel / Program"}, [](QivClass& t, const QString&) { return t.EDIT_ZON_PRGCHN(); }),
        {{QivCommands::ProgramInfo}, TreeStep::Command, QivCommands::ProgramInfo},
        page({"Arp Zone"}, [](QivClass& t, const QString&) { return t.EDIT_ZON_ARP(); }),
        node({"Zone Controls"}, [](QivClass& t, const QString&) { return t.ZON_CONTROLS(); }),
        page(QivClass::ZON_CONTROLS(), [](QivClass& t, const QString& item) { return t.EDIT_ZON_CONTROLLER(item); }),
        node({"Zone Sliders"}, [](QivClass& t, const QString&) { return t.ZON_SLIDERS(); }),
        page(QivClass::ZON_SLIDERS(), [](QivClass& t, const QString& item) { return t.EDIT_ZON_CONTROLLER(item); }),
        node({"Zone Switches"}, [](QivClass& t, const QString&) { return t.ZON_SWITCHES(); }),
        page(QivClass::ZON_SWITCHES(), [](QivClass& t, const QString& item) { return t.EDIT_ZON_CONTROLLER(item); }),
        node({"Program Switches"}, [](QivClass& t, const QString&) { return t.ZON_PROGRAMSW(); }),
        page(QivClass::ZON_PROGRAMSW(), [](QivClass& t, const QString& item) { return t.EDIT_ZON_CONTROLLER(item); }),
        page({"Zone Riff"}, [](QivClass& t, const QString&) { return t.EDIT_ZON_RIFF(); }),
        page(QivClass::PRG_PROGRAMDW6(), [](QivClass& t, const QString& item) { return t.EDIT_DW6(item); }),
        {{SearchViews::ProgramBank, SearchViews::Category}, TreeStep::MakeSearch, {}},
        {{SearchViews::ProgramName, SearchViews::ProgramNumber, SearchViews::SetupName, SearchViews::SetupNumber},
         TreeStep::Search,
         {}},
    };
    return rows;
}

const TreeRow* treeRowOf(const QString& item)
{
    for (const TreeRow& row : treeRows()) {
        for (const QString& held : row.items) {
            if (SearchViews::Same(held, item))
                return &row;
        }
    }
    return nullptr;
}

bool beginsWith(const QString& item, const QString& prefix)
{
    return item.startsWith(prefix, Qt::CaseInsensitive);
}

// The number a row carries in the three characters after its prefix,
// counted from 0: leading blanks skipped, digits read up to the first other
// character; no digit gives -1.
int rowNumber(const QString& item, const QString& prefix)
{
    const QString field = item.mid(prefix.size(), 3);
    int at = 0;
    while (at < field.size() && field[at] == QLatin1Char(' '))
        ++at;
    int number = 0;
    for (; at < field.size() && field[at].isDigit(); ++at)
        number = number * 10 + field[at].digitValue();
    return number - 1;
}

void runTreeCommand(const QString& command, int number = 0)
{
    QIVSView::Slot.run(&Hooks::RunCommand, command, number);
}

bool listShown(int list)
{
    return QIVSView::Read(&Hooks::IsVisible, false, list);
}

// rows padded with empty rows from the first member row on, to size rows.
QStringList memberRows(QStringList head, const QStringList& members, int size)
{
    head.append(members);
    while (head.size() < size)
        head.append(QString());
    return head;
}

// The multi column: its heading, its three pages, then the zone rows.
QStringList setupColumnRows(const QString& heading, const QStringList& zones)
{
    return memberRows({heading, QStringLiteral("Setup Common"), QStringLiteral("Setup FX"),
                       QStringLiteral("Setup EQ and Compressor")},
                      zones, SetupColumnRows);
}

} // namespace

// --- the columns' items ---

QStringList QivClass::PRG_PROGRAM_SEL()
{
    runTreeCommand(QivCommands::SelectMode, 1);
    return {QStringLiteral("Select Channel"), QStringLiteral("Select Program"), QivCommands::EditProgram};
}

QStringList QivClass::STP_SETUP_SEL()
{
    runTreeCommand(QivCommands::SelectMode, 0);
    return {QStringLiteral("Select Setup"), QivCommands::EditSetup};
}

QStringList QivClass::PRG_CHANNEL()
{
    QStringList rows;
    for (int number = 1; number <= 16; ++number)
        rows.append(QStringLiteral("Channel %1 ").arg(number));
    return rows;
}

QStringList QivClass::PRG_SELPROGRAM()
{
    return {SearchViews::ProgramName, SearchViews::ProgramNumber, SearchViews::ProgramBank, SearchViews::Category};
}

QStringList QivClass::STP_SELSETUP()
{
    return {SearchViews::SetupName, SearchViews::SetupNumber};
}

QStringList QivClass::PRG_CHANNEL_SEL(int channel) const
{
    const bool known = channel >= 0 && channel < int(ChanName.size());
    return {known ? ChanName[std::size_t(channel)] : QString(), QStringLiteral("Select Program")};
}

namespace {

QString editedProgramName()
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    return program ? QString::fromLatin1(program->ProgramName()) : QString();
}

QString editedSetupName()
{
    const MultiClass* multi = Program_Banks_Module::EditedMulti();
    return ObjectNumbers::FourDigits(Declaration_Module::CUR_SetNo) + QStringLiteral("  ") +
           (multi ? QString::fromLatin1(multi->MultiName()) : QString());
}

} // namespace

void QivClass::ADD_upPROGRAMname()
{
    rewriteRows(QivCommands::EditProgram, 0, editedProgramName());
}

void QivClass::ADD_upSETUPname()
{
    rewriteRows(QivCommands::EditSetup, 0, editedSetupName());
}

QStringList QivClass::PRG_PROGRAMCOM() const
{
    QString name = EditProgramHeading;
    if (name.isEmpty())
        name = editedProgramName();
    const QStringList head{name, QStringLiteral("Program Common"), QStringLiteral("Program FX"),
                           QStringLiteral("Program Controls")};
    QStringList members = EditProgramLayers.mid(0, ProgramLayerRowCount);
    // An organ-mode program offers its organ pages right after its layer
    // rows; "Program FX" stands in the head already and opens the organ's
    // page there (IsOrganPageItem).
    if (IsOrganProgram()) {
        for (const QString& item : PRG_PROGRAMDW6()) {
            if (!head.contains(item, Qt::CaseInsensitive))
                members.append(item);
        }
    }
    return memberRows(head, members, ProgramColumnRows);
}

QStringList QivClass::STP_SETUP() const
{
    // The zone rows wait for the summary asked for with the column: rows of
    // an earlier summary may be another multi's.
    return setupColumnRows(editedSetupName(), {});
}

QStringList QivClass::LAYER_FUN()
{
    return {LayerInfoText, EditLayerText};
}

QStringList QivClass::STP_ZONEFUN()
{
    return {EditZoneText, QivCommands::EditProgram};
}

QStringList QivClass::LAYER_GROUP()
{
    return {QStringLiteral("OUTPUT"),     QStringLiteral("KEYMAP"),         QStringLiteral("AMP ENVELOPE"),
            QStringLiteral("ENVELOPE 2"), QStringLiteral("ENVELOPE 3"),     QStringLiteral("ENV CONTROLS"),
            QStringLiteral("ASR 1"),      QStringLiteral("ASR 2"),          QStringLiteral("LFO 1"),
            QStringLiteral("LFO 2"),      QStringLiteral("PITCH"),          QStringLiteral("AMP"),
            QStringLiteral("FUNCTION 1"), QStringLiteral("FUNCTION 2"),     QStringLiteral("FUNCTION 3"),
            QStringLiteral("FUNCTION 4"), QStringLiteral("LAYER SETTINGS"), QStringLiteral("ALG"),
            QStringLiteral("LAYER FX")};
}

QStringList QivClass::STP_ZONEGROUP()
{
    return {QStringLiteral("Channel / Program"), QStringLiteral("Arp Zone"),      QStringLiteral("Zone Controls"),
            QStringLiteral("Zone Sliders"),      QStringLiteral("Zone Switches"), QStringLiteral("Program Switches"),
            QStringLiteral("Zone Riff")};
}

// --- filling and finding columns ---

void QivClass::Z_FILLLIST(int column, const QStringList& items, const QString& opening)
{
    // Column 12 has no column after it.
    if (column < 0 || column >= QIVSView::ColumnCount)
        return;
    QIVSView::Slot.run(&Hooks::SetRows, column, items);
    QIVSView::Slot.run(&Hooks::SetEditType, column, opening);
    QIVSView::Slot.run(&Hooks::SetVisible, column, true);
}

void QivClass::Z_FILLPAR(const QStringList& captions, const QString& opening)
{
    QIVSView::Slot.run(&Hooks::SetRows, QIVSView::ParameterList, captions);
    QIVSView::Slot.run(&Hooks::SetEditType, QIVSView::ParameterList, opening);
    QIVSView::Slot.run(&Hooks::SetVisible, QIVSView::ParameterList, true);
}

int QivClass::FindMode(const QString& text)
{
    for (int i = 0; i < QIVSView::ColumnCount; ++i)
        LBOXvalue[std::size_t(i)] = listShown(i) ? QIVSView::Read(&Hooks::SelectedRow, -1, i) : -1;
    ParBoxValue =
        listShown(QIVSView::ParameterList) ? QIVSView::Read(&Hooks::SelectedRow, -1, QIVSView::ParameterList) : -1;
    for (int i = 0; i < QIVSView::ColumnCount; ++i) {
        if (listShown(i) && SearchViews::Same(QIVSView::Read(&Hooks::EditType, QString(), i), text))
            return i;
    }
    return -1;
}

// --- the zone list ---

void QivClass::ADD_ZONES(const QString& text, const QStringList& names, int last)
{
    ++ZoneSummaries;
    SetupZoneRows.clear();
    for (int j = 0; j <= last && j < names.size() && j < SetupZoneRowCount; ++j)
        SetupZoneRows.append(memberRow(QivCommands::ChangeZone, j, names[j]));
    // The summary that answers an add or a removal; one that does not list
    // the zone (the keyboard refused the add) leaves the rows unchosen.
    const int chosen = std::exchange(ZoneToChoose, -1);
    const int column = refreshEditColumn(
        QivCommands::EditSetup, setupColumnRows(text.isEmpty() ? editedSetupName() : text, SetupZoneRows), chosen < 0);
    if (column < 0 || chosen < 0 || chosen >= SetupZoneRows.size())
        return;
    // Chosen as the user would choose it: the columns opened for the zone
    // that stood there before close, and the zone's own open.
    QIVSView::Slot.run(&Hooks::SelectRow, column, FirstMemberRow + chosen, false);
    QIVSView::Slot.run(&Hooks::Focus, column);
}

void QivClass::ADD_upZONE(const QString& text, int zone)
{
    if (zone < 0 || zone >= SetupZoneRowCount)
        return;
    const QString zoneRow = memberRow(QivCommands::ChangeZone, zone, text);
    if (zone < SetupZoneRows.size())
        SetupZoneRows[zone] = zoneRow;
    rewriteRows(QivCommands::EditSetup, FirstMemberRow + zone, zoneRow);
}

QString QivClass::memberRow(const QString& kind, int index, const QString& name)
{
    return QStringLiteral("%1 %2 %3").arg(kind).arg(index + 1).arg(name);
}

void QivClass::rewriteRows(const QString& mode, int row, const QString& text)
{
    for (int i = 0; i < QIVSView::ColumnCount; ++i) {
        if (SearchViews::Same(QIVSView::Read(&Hooks::Mode, QString(), i), mode))
            QIVSView::Slot.run(&Hooks::SetRowText, i, row, text);
    }
}

int QivClass::refreshEditColumn(const QString& mode, const QStringList& rows, bool keepChoice)
{
    for (int i = 0; i < QIVSView::ColumnCount; ++i) {
        if (!SearchViews::Same(QIVSView::Read(&Hooks::Mode, QString(), i), mode))
            continue;
        const int chosen = QIVSView::Read(&Hooks::SelectedRow, -1, i);
        Z_FILLLIST(i, rows, QIVSView::Read(&Hooks::EditType, QString(), i));
        QIVSView::Slot.run(&Hooks::SetMode, i, mode);
        if (SetListIndex) {
            // After the jump to the column the arriving rows are chosen as
            // the user would, from the name row on.
            QIVSView::Slot.run(&Hooks::SelectRow, i, 0, false);
            QIVSView::Slot.run(&Hooks::Focus, i);
        } else if (keepChoice && chosen >= 0 && chosen < rows.size() && !rows[chosen].isEmpty()) {
            // The user's place, where the rows still hold it: the columns
            // after it stay as they were, so nothing is chosen anew.
            QIVSView::Slot.run(&Hooks::SelectRow, i, chosen, true);
        }
        return i;
    }
    return -1;
}

void QivClass::jumpToEditColumn(const QString& mode, void (QivClass::*startMode)(), const QString& edit,
                                bool resetBehind)
{
    if (FindMode(mode) < 0)
        (this->*startMode)();
    const int column = FindMode(mode);
    // With the window closed there is no column to open.
    if (column < 0)
        return;
    if (resetBehind)
        ResetBoxes(column);
    Z_TREE(column, edit);
    SetListIndex = true;
    const int editColumn = column + 1;
    QIVSView::Slot.run(&Hooks::SelectRow, editColumn, -1, true);
    QIVSView::Slot.run(&Hooks::SelectRow, editColumn, 0, true);
    QIVSView::Slot.run(&Hooks::Focus, editColumn);
}

// --- the reset and the tree ---

void QivClass::ResetBoxes(int column)
{
    // The display and the choosers go: no parameter is shown any more.
    ShownControl = nullptr;
    ShownHeldId = -1;
    QIVSView::Slot.run(&Hooks::SetVisible, QIVSView::ParameterList, false);
    QIVSView::Slot.run(&Hooks::SetParameterStatus, NoParameterStatus);
    QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ParameterDisplay, false);
    QIVSView::Slot.run(&Hooks::HideSearch);
    QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ValueCombo, false);
    QIVSView::Slot.run(&Hooks::SetBoxVisible, QIVSView::Box::ValueList, false);
    for (int i = std::max(column + 1, 0); i < QIVSView::ColumnCount; ++i)
        QIVSView::Slot.run(&Hooks::ResetList, i);
}

void QivClass::Z_TREE(int column, const QString& text)
{
    LastControl = column;
    SetListIndex = false;
    if (!dispatchItem(column, text))
        applyPrefixRules(column, text);
    writePathLine();
}

bool QivClass::dispatchItem(int column, const QString& text)
{
    // An organ page item in an organ-mode program's column names the organ
    // page, though program and layer items read the same.
    if (IsOrganPageItem(column, text)) {
        Z_FILLPAR(EDIT_DW6(text), text);
        return true;
    }
    const TreeRow* row = treeRowOf(text);
    if (!row)
        return false;
    const int next = column + 1;
    // The program and the multi column carry their opening item as Mode:
    // what the layer and zone summaries write into.
    const auto fillWithMode = [&](const QStringList& items, const QString& mode) {
        Z_FILLLIST(next, items, text);
        if (next < QIVSView::ColumnCount)
            QIVSView::Slot.run(&Hooks::SetMode, next, mode);
    };
    switch (row->step) {
    case TreeStep::Node:
        Z_FILLLIST(next, row->build(*this, text), text);
        break;
    case TreeStep::Page:
        Z_FILLPAR(row->build(*this, text), text);
        break;
    case TreeStep::ProgramMode:
        Z_FILLLIST(next, PRG_PROGRAM_SEL(), text);
        break;
    case TreeStep::SetupMode:
        Z_FILLLIST(next, STP_SETUP_SEL(), text);
        break;
    case TreeStep::SelectChannel:
        Z_FILLLIST(next, PRG_CHANNEL(), text);
        break;
    case TreeStep::SelectProgram:
        Z_FILLLIST(next, PRG_SELPROGRAM(), text);
        break;
    case TreeStep::SelectSetup:
        Z_FILLLIST(next, STP_SELSETUP(), text);
        break;
    case TreeStep::EditProgram:
        // The command first: from a zone it makes the zone's channel
        // current, whose program the column is to show. The summary it asks
        // for brings that program's layers; until it comes the column shows
        // no rows of another one.
        runTreeCommand(row->command);
        forgetLayersOfAnotherProgram();
        fillWithMode(PRG_PROGRAMCOM(), QivCommands::EditProgram);
        break;
    case TreeStep::EditSetup:
        fillWithMode(STP_SETUP(), QivCommands::EditSetup);
        runTreeCommand(row->command);
        break;
    case TreeStep::LayerInfo:
        Z_FILLLIST(next, QIVSView::Read(&Hooks::LayerInfo, QStringList(), Declaration_Module::CUR_LAYER), text);
        break;
    case TreeStep::EditLayer:
        Z_FILLLIST(next, LAYER_GROUP(), text);
        break;
    case TreeStep::EditZone:
        Z_FILLLIST(next, STP_ZONEGROUP(), text);
        break;
    case TreeStep::MakeSearch:
        Z_FILLLIST(next, BY_MAKESEARCH(text), text);
        break;
    case TreeStep::Search:
        Z_SEARCH(-1, text);
        break;
    case TreeStep::Command:
        runTreeCommand(row->command);
        break;
    case TreeStep::LayerCommand:
        runTreeCommand(row->command, Declaration_Module::CUR_LAYER);
        break;
    case TreeStep::ZoneCommand:
        runTreeCommand(row->command, Declaration_Module::CUR_Zone);
        break;
    }
    return true;
}

void QivClass::applyPrefixRules(int column, const QString& text)
{
    const int next = column + 1;
    // A number outside the channels, the program's layers or the multi's
    // zones (or none, -1) names nothing: the row matches no rule.
    if (beginsWith(text, QivCommands::SelectChannel)) {
        const int channel = rowNumber(text, QivCommands::SelectChannel);
        if (channel >= 0 && channel < int(ChanName.size())) {
            Z_FILLLIST(next, PRG_CHANNEL_SEL(channel), text);
            runTreeCommand(QivCommands::SelectChannel, channel);
        }
        return;
    }
    if (beginsWith(text, QivCommands::ChangeLayer)) {
        const int layer = rowNumber(text, QivCommands::ChangeLayer);
        const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
        if (program && layer >= 0 && layer < program->ProgramLayerNo) {
            Z_FILLLIST(next, LAYER_FUN(), text);
            runTreeCommand(QivCommands::ChangeLayer, layer);
        }
    }
    if (beginsWith(text, QivCommands::ChangeZone)) {
        const int zone = rowNumber(text, QivCommands::ChangeZone);
        const MultiClass* multi = Program_Banks_Module::EditedMulti();
        if (multi && zone >= 0 && zone < multi->read_ZONE_COUNT()) {
            Z_FILLLIST(next, STP_ZONEFUN(), text);
            runTreeCommand(QivCommands::ChangeZone, zone);
        }
    }
    if (!BY_CATEGORY(text))
        BY_PRGBANK(text);
}

void QivClass::writePathLine()
{
    QString path = QIVSView::Read(&Hooks::Mode, QString(), 0);
    for (int i = 1; i < QIVSView::ColumnCount; ++i) {
        if (listShown(i))
            path += PathSeparator + QIVSView::Read(&Hooks::EditType, QString(), i);
    }
    if (listShown(QIVSView::ParameterList))
        path += PathSeparator + QIVSView::Read(&Hooks::EditType, QString(), QIVSView::ParameterList);
    QIVSView::Slot.run(&Hooks::SetPathLine, path);
}

// --- zone and layer steps ---

void QivClass::CHANGE_ZONE(int delta)
{
    const int zone = Declaration_Module::CUR_Zone + delta;
    const MultiClass* multi = Program_Banks_Module::EditedMulti();
    if (!multi)
        return;
    const int setupColumn = FindMode(QivCommands::EditSetup);
    if (setupColumn < 0 || FindMode(EditZoneText) < 0)
        return;
    if (zone < 0 || zone >= multi->read_ZONE_COUNT()) {
        sayNoMember(QStringLiteral("Zone"), zone);
        return;
    }
    QIVSView::Slot.run(&Hooks::SelectRow, setupColumn, zone + FirstMemberRow, true);
    Z_TREE(setupColumn, QStringLiteral("Zone %1").arg(zone + 1));
    restoreSelections(setupColumn);
    // The zone's values come with the zone the step asked for.
    const bool parameterShown = listShown(QIVSView::ParameterList)
                                && QIVSView::Read(&Hooks::SelectedRow, -1, QIVSView::ParameterList) >= 0;
    ZoneStepWaiting = parameterShown ? zone : -1;
    ZoneStepCaption = parameterShown ? QIVSView::Read(&Hooks::Rows, QStringList(), QIVSView::ParameterList)
                                           .value(QIVSView::Read(&Hooks::SelectedRow, -1, QIVSView::ParameterList))
                                     : QString();
    ZoneStepAnswer = answerStep(setupColumn, !parameterShown);
}

void QivClass::ZONE_ARRIVED(int zone)
{
    if (zone != ZoneStepWaiting)
        return;
    ZoneStepWaiting = -1;
    const int row = QIVSView::Read(&Hooks::SelectedRow, -1, QIVSView::ParameterList);
    const QString caption = QIVSView::Read(&Hooks::Rows, QStringList(), QIVSView::ParameterList).value(row);
    // The user moved on, or the branch was left: what is shown now was read
    // for itself.
    if (!listShown(QIVSView::ParameterList) || row < 0 || caption != ZoneStepCaption
        || Declaration_Module::CUR_Zone != zone)
        return;
    if (SearchViews::Same(xCOMMAND, QStringLiteral("Arp Zone")))
        takeZoneArpeggiator();
    // A zone that comes at once would take the place of the step's words
    // before they are heard: then both are said together.
    const bool stepUnsaid = Speech_Module::Pending(ZoneStepAnswer);
    PARAM_DISPLAY(caption);
    const QString value = SpokenParameter(caption);
    Speech_Module::TalkAgain(stepUnsaid ? ZoneStepAnswer + QStringLiteral(", ") + value : value);
}

void QivClass::CHANGE_LAYER(int delta)
{
    const int layer = Declaration_Module::CUR_LAYER + delta;
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    if (!program)
        return;
    const int programColumn = FindMode(QivCommands::EditProgram);
    if (programColumn < 0 || (FindMode(EditLayerText) < 0 && FindMode(LayerInfoText) < 0))
        return;
    if (layer < 0 || layer >= program->ProgramLayerNo) {
        sayNoMember(QStringLiteral("Layer"), layer);
        return;
    }
    QIVSView::Slot.run(&Hooks::SelectRow, programColumn, layer + FirstMemberRow, true);
    Z_TREE(programColumn, QStringLiteral("Layer %1").arg(layer + 1));
    restoreSelections(programColumn);
    answerStep(programColumn, true);
}

// A step past the first or the last member moves nothing; it is said in the
// words of the column's rows past the last member, so that the key is heard
// and the end is known.
void QivClass::sayNoMember(const QString& kind, int member)
{
    Speech_Module::TalkAgain(QStringLiteral("No %1 %2").arg(kind).arg(member + 1));
}

QString QivClass::answerStep(int column, bool withParameter)
{
    const auto selectedText = [](int list) {
        return QIVSView::Read(&Hooks::Rows, QStringList(), list).value(QIVSView::Read(&Hooks::SelectedRow, -1, list));
    };
    // The same parameter of the next zone often holds the same value: the
    // new member is said first, so the step is heard whatever it shows.
    QString answer = selectedText(column).trimmed();
    QString where;
    if (listShown(QIVSView::ParameterList) && QIVSView::Read(&Hooks::SelectedRow, -1, QIVSView::ParameterList) >= 0) {
        if (withParameter)
            where = SpokenParameter(selectedText(QIVSView::ParameterList));
    } else {
        for (int i = QIVSView::ColumnCount - 1; i > column; --i) {
            if (listShown(i) && QIVSView::Read(&Hooks::SelectedRow, -1, i) >= 0) {
                where = selectedText(i);
                break;
            }
        }
    }
    if (!where.trimmed().isEmpty())
        answer += QStringLiteral(", ") + where;
    Speech_Module::TalkAgain(answer);
    return answer;
}

void QivClass::restoreSelections(int column)
{
    // Copies: each re-selection runs the tree, and a later FindMode of the
    // window's would overwrite the recorded rows.
    const auto columns = LBOXvalue;
    const int parameter = ParBoxValue;
    // Clearing first makes the selection change, and so the window rebuild
    // the next column, even when the row is the same.
    const auto reselect = [](int list, int row) {
        QIVSView::Slot.run(&Hooks::SelectRow, list, -1, false);
        QIVSView::Slot.run(&Hooks::SelectRow, list, row, false);
    };
    int last = -1;
    for (int i = column + 1; i < QIVSView::ColumnCount; ++i) {
        if (columns[std::size_t(i)] < 0)
            continue;
        reselect(i, columns[std::size_t(i)]);
        last = i;
    }
    if (parameter >= 0) {
        reselect(QIVSView::ParameterList, parameter);
        QIVSView::Slot.run(&Hooks::Focus, QIVSView::ParameterList);
    } else if (last >= 0) {
        QIVSView::Slot.run(&Hooks::Focus, last);
    }
}

// --- modes ---

namespace {

// A new tree from a top node: everything after column 0 cleared, column 1
// filled from the node and given the focus. The master table fills no
// column but the parameter list, which then takes the focus instead.
void startTree(QivClass& tree, const QString& node)
{
    tree.ResetBoxes(0);
    tree.Z_TREE(0, node);
    if (listShown(1))
        QIVSView::Slot.run(&Hooks::Focus, 1);
    else if (listShown(QIVSView::ParameterList))
        QIVSView::Slot.run(&Hooks::Focus, QIVSView::ParameterList);
    // Where the mode key landed is heard also when it was the text said
    // last: the same mode key again.
    Speech_Module::HearPendingAgain();
}

} // namespace

void QivClass::CHANGE_MODE_PROGRAM()
{
    startTree(*this, A_Start[0]);
}
void QivClass::CHANGE_MODE_SETUP()
{
    startTree(*this, A_Start[1]);
    // Then which multi plays, as the program mode's answer names the
    // channel's program: the multi display's words, number and name apart.
    const MultiClass* multi = Program_Banks_Module::EditedMulti();
    if (!multi)
        return;
    if (const std::optional<QString> landed = Speech_Module::Waiting()) {
        Speech_Module::PutBackWaiting(std::nullopt);
        Speech_Module::SpeakNowAgain(*landed);
    }
    Speech_Module::SpeakNow(QStringLiteral("Multi ") + multi->BaseCaptions().value(0).simplified());
}
void QivClass::CHANGE_MODE_MIDI()
{
    startTree(*this, A_Start[2]);
}
void QivClass::CHANGE_MODE_MASTER()
{
    startTree(*this, A_Start[3]);
}
void QivClass::CHANGE_MODE_EFFECTS()
{
    startTree(*this, A_Start[4]);
}
void QivClass::CHANGE_MODE_EQCOMP()
{
    startTree(*this, A_Start[5]);
}
