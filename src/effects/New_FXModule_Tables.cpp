/*
 * Builds the effect editor's control tables and carries edits from a control into the chain in
 * memory and on towards the keyboard. Initialize_QVSFX fills the tables and registers the
 * handlers; edits then enter through FX_ValueChanged, and pop-ups through FX_ShowMenu, which puts
 * a choice into the control. Box parameters go into the box's block and wait in one pending slot
 * for a timer, while rows and settings are written at the offset ChainOffset finds, after which
 * the whole chain is requested. The row functions share QVS_FXM and MOD_BoxNum, so both must be
 * current before a row's ranges are reset.
 */
#include "effects/New_FXModule_Tables.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ObjectModule.h"
#include "effects/EffectValues.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Values.h"
#include "model/FXChainBlock.h"
#include "device/DumpReq_Module.h"
#include "device/Sent_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "main/Menu_Module_Items.h"
#include "model/FX_Alg_Class.h"
#include "model/FXChainClass.h"
#include "program/Layer_Module_Menus.h"
#include "program/New_ProgramModule_Menus.h"
#include "program/TableEntry.h"
#include "texts/FX_Fun_Module.h"
#include "texts/ModulationCell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace New_FXModule {

namespace {

using ParameterFamily::EffectBox;
using ParameterFamily::EffectsModulation;

// Large enough for ids 0 to 150: the rows end at entry 29 + 30 * 4 = 149, and the highest setting
// id is 123.
constexpr int TableSize = 151;
constexpr int FirstCellCode = ModulationCell::Box;
// A column number fixes three things at once: the table entry (row + 30 * column), the cell code
// (FirstCellCode + column) and the place in the chain block (2 * column). Renumbering one would
// redirect stored values as well as the layout.
constexpr int BoxColumn = 0;
constexpr int ParameterColumn = 1;
constexpr int AdjustColumn = 2;
constexpr int SourceColumn = 3;
constexpr int DepthColumn = 4;

// The layout of the "FX Mods" pane: the thirty rows down the left, one value
// box a column; the LFO, ASR and FUNCTION settings in blocks of their own,
// placed from the settings panel's corner.
constexpr int RowTop = 30;
// One pixel less than the row height, so neighbouring rows overlap by a pixel.
constexpr int RowPitch = 17;
constexpr int RowHeight = 18;
struct ColumnPlace {
    int left, width;
};
constexpr std::array<ColumnPlace, ModColumns> ColumnPlaces{{{34, 150}, {188, 150}, {342, 80}, {426, 110}, {540, 80}}};
constexpr int SettingWidth = 96;
constexpr int SettingHeight = 34;

// A chain-wide setting: its id (and offset), caption, range, value-text
// format and place. The sources take one byte in the chain block, so their
// range ends at 255.
struct Setting {
    int id;
    const char* caption;
    int min, max, format;
    int left, top;
};
constexpr int LfoLeft = 0;
constexpr int AsrLeft = 0;
constexpr int FunLeft = 0;
constexpr Setting Settings[] = {
    {4, "Rate Control", 0, 255, 98, LfoLeft, 48},
    {5, "Min Rate", -4, 184, 96, LfoLeft + 100, 48},
    {6, "Max Rate", 0, 184, 97, LfoLeft + 200, 48},
    {7, "Phase", 0, 3, 100, LfoLeft + 300, 48},
    {8, "Shape", 0, 59, 99, LfoLeft + 400, 48},
    {12, "Rate Control", 0, 255, 98, LfoLeft, 100},
    {13, "Min Rate", -4, 184, 96, LfoLeft + 100, 100},
    {14, "Max Rate", 0, 184, 97, LfoLeft + 200, 100},
    {15, "Phase", 0, 3, 100, LfoLeft + 300, 100},
    {16, "Shape", 0, 59, 99, LfoLeft + 400, 100},
    {20, "Trigger", 0, 255, 86, AsrLeft, 170},
    {21, "Mode", 0, 2, 87, AsrLeft + 100, 170},
    {22, "Delay", 0, 249, 88, AsrLeft + 200, 170},
    {23, "Attack", 0, 249, 89, AsrLeft + 300, 170},
    {25, "Release", 0, 249, 90, AsrLeft + 400, 170},
    {28, "Trigger", 0, 255, 91, AsrLeft, 222},
    {29, "Mode", 0, 2, 92, AsrLeft + 100, 222},
    {30, "Delay", 0, 249, 93, AsrLeft + 200, 222},
    {31, "Attack", 0, 249, 94, AsrLeft + 300, 222},
    {33, "Release", 0, 249, 95, AsrLeft + 400, 222},
};
// FUNCTION rows: the operation and its two inputs.
constexpr int FunTop = 292;
constexpr int FunPitch = 52;
struct FunctionField {
    const char* caption;
    int min, max, firstId, offset;
};
// The offset serves twice, as the byte within the function's group in the chain block and as the
// field's place across the pane (100 pixels a step). The order of entries is what FunctionId's
// field argument counts.
constexpr FunctionField FunctionFields[] = {
    {"Function", 0, 69, 120, 0},
    {"Input a", 0, 255, 112, 1},
    {"Input b", 0, 255, 116, 2},
};
constexpr int FirstFunctionOffset = 35;
// Three of the four bytes have a field: function 0 uses 35 to 37, and function 1 starts at 39.
constexpr int FunctionLength = 4;

// The entry under an id, or null when the id is outside the table, which is also the case for
// every id while the table is still empty.
QvSVirPRGCont* entry(std::vector<QvSVirPRGCont>& table, int id)
{
    return id >= 0 && std::size_t(id) < table.size() ? &table[std::size_t(id)] : nullptr;
}

// Looked up afresh at each call because the current slot can change between edits. The result can
// be null, so callers test it.
FXChainClass* editedChain() { return Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain); }

void buildRows()
{
    // Starting again from default entries means a second call leaves nothing of the earlier set-up
    // behind.
    QVSFXM.assign(TableSize, QvSVirPRGCont());
    static const char* const Captions[ModColumns] = {"", "Parameter", "Adjust", "Source", "Depth"};
    for (int c = 0; c < ModColumns; ++c)
        for (int r = 0; r < ModRows; ++r) {
            const ColumnPlace place = ColumnPlaces[std::size_t(c)];
            TableEntry e;
            // The id is the row alone, not the table index; cellOf needs it together with the cell
            // code to find the way back. Row 2's source is entry 2 + 30 * 3 = 92 but has id 2.
            e.id = r;
            e.caption = QString::fromLatin1(Captions[c]);
            e.domainType = EffectsModulation;
            // For box and parameter, -1 stands for none. The -256 to 255 of adjust and depth holds
            // only until changeParam gives them the range of a real parameter.
            e.min = c == BoxColumn || c == ParameterColumn ? -1 : c == SourceColumn ? 0 : -256;
            e.max = c == BoxColumn ? Boxes - 1 : c == ParameterColumn ? BoxParameters - 1 : 255;
            e.param = FirstCellCode + c;
            e.group = RowGroup;
            e.left = place.left;
            e.top = RowTop + RowPitch * r;
            e.width = place.width;
            e.height = RowHeight;
            e.visible = true;
            e.cntType = ControlKind::ValueBox;
            e.valueLabWidth = place.width;
            // The box alone at the top: the column headings name the cells.
            e.align = 1;
            e.hasCaption = false;
            ConfigureEntry(QVSFXM[std::size_t(r + ModRows * c)], e);
        }
}

void buildSettings()
{
    QVSFXF.assign(TableSize, QvSVirPRGCont());
    // Unlike in the rows, the id here is also the table index, so it must be unique among the
    // settings and functions and below TableSize.
    const auto place = [](int id, const char* caption, int min, int max, int group, int format, int left, int top) {
        TableEntry e;
        e.id = id;
        e.caption = QString::fromLatin1(caption);
        e.domainType = EffectsModulation;
        e.min = min;
        e.max = max;
        e.param = format;
        e.group = group;
        e.left = left;
        e.top = top;
        e.width = SettingWidth;
        e.height = SettingHeight;
        e.visible = true;
        e.cntType = ControlKind::ValueBox;
        e.valueLabWidth = SettingWidth - 4;
        e.hasCaption = true;
        ConfigureEntry(QVSFXF[std::size_t(id)], e);
    };
    for (const Setting& s : Settings)
        place(s.id, s.caption, s.min, s.max, LfoAsrGroup, s.format, s.left, s.top);
    // Function 2's input b, for example, gets id 116 + 2 = 118 and stands at left 200, top 292 +
    // 52 * 2 = 396.
    for (int f = 0; f < FunctionCount; ++f)
        for (const FunctionField& field : FunctionFields)
            place(field.firstId + f, field.caption, field.min, field.max, FunctionGroup, 0,
                  FunLeft + 100 * field.offset, FunTop + FunPitch * f);
}

void buildBoxes()
{
    for (int box = 0; box < Boxes; ++box) {
        auto& controls = QVSFXR[std::size_t(box)];
        controls.assign(BoxParameters, QvSVirPRGCont());
        for (int index = 0; index < BoxParameters; ++index) {
            QvSVirPRGCont& control = controls[std::size_t(index)];
            control.InitFXR(EffectBox, box, index, 80, 78);
            control.BackStyle = 2;
        }
    }
}

// The row and column of a modulation-row control.
struct Cell {
    int row, column;
};
// Empty for the LFO, ASR and FUNCTION settings, whose group differs; FX_ValueChanged and
// FX_ShowMenu rely on that to tell a row cell from a setting.
std::optional<Cell> cellOf(const QvSVirPRGCont& control)
{
    if (control.Group != RowGroup || control.xIndex < 0 || control.xIndex >= ModRows)
        return std::nullopt;
    const int column = ModulationCell::ColumnOf(control.Param);
    if (column < 0)
        return std::nullopt;
    return Cell{control.xIndex, column};
}

// Each column takes two bytes and the five fill a row's ten: row 2's source lies at 50 + 10 * 2 +
// 2 * 3 = 76.
int rowOffset(int row, int column) { return FXChainBlock::FirstRow + FXChainBlock::RowLength * row + 2 * column; }

// Gives 0 when there is no chain or no such box, so callers can pass -1 for a row without a box.
int boxAlgorithm(int box)
{
    const FXChainClass* chain = editedChain();
    return chain && box >= 0 && box < Boxes ? chain->FXAlg[std::size_t(box)] : 0;
}

// Sets the box number and its algorithm together so that they stay in step. The algorithm is the
// one the box has at this moment; it is not followed if the box later gets another.
void setRowBox(int row, int box)
{
    MOD_BoxNum[std::size_t(row)] = box;
    MOD_BoxFXID[std::size_t(row)] = box >= 0 ? boxAlgorithm(box) : 0;
}

// A row's adjust or depth control reset to the range of the row's parameter.
void changeParam(int row, int column, bool depth)
{
    if (row < 0 || row >= ModRows || MOD_BoxNum[std::size_t(row)] < 0)
        return;
    QvSVirPRGCont* control = entry(QVSFXM, row + ModRows * column);
    if (!control)
        return;
    control->nValue = -999;
    const int algorithm = boxAlgorithm(MOD_BoxNum[std::size_t(row)]);
    // The parameter comes from the stored row values, not from its control, so a new parameter has
    // to be stored before this runs.
    const int parameter = QVS_FXM[std::size_t(row + ModRows * ParameterColumn)];
    if (depth)
        control->MFX_SetParamD(algorithm, parameter);
    else
        control->MFX_SetParam(algorithm, parameter);
    // Min is read only after the parameter has set the range; taken earlier, it would be the old
    // parameter's lowest value.
    QVS_FXM[std::size_t(row + ModRows * column)] = control->Min;
    if (FXChainClass* chain = editedChain())
        chain->UpdChain(rowOffset(row, column), control->Min);
}

// A box edit waits here for its timer: the packed block as it stood after
// the edit, so a box that arrives meanwhile cannot undo it.
struct PendingBox {
    // The slot is kept with the edit, so the box goes to the slot it was edited in even if another
    // becomes current before the timer fires. A box of -1 means that nothing waits.
    int slot = -1;
    int box = -1;
    QByteArray text;
};
PendingBox pending;
constexpr int BoxSendDelayMs = 120;

QTimer& boxTimer()
{
    // Owned by the application, so it goes with it; a later application gets
    // a timer of its own.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(BoxSendDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { SendPendingBox(); });
    }
    return *timer;
}

// A box parameter written into the box block: two bytes from
// 6 + 2 (parameter offset + index), high byte first, a negative value as
// value + 65536. False when the block does not hold the value whole (its
// last byte never belongs to a value).
bool writeBoxValue(FXChainClass& chain, int box, int index, int value)
{
    QByteArray& block = chain.DAT_X[std::size_t(box)];
    // With a parameter offset of 0, index 3 lands at 6 + 2 * 3 = 12 and fills bytes 12 and 13.
    const qsizetype at = 6 + 2 * qsizetype(chain.POffset[std::size_t(box)] + index);
    // In a block of 20 bytes the last start allowed is 17: the value fills 17 and 18, and byte 19
    // stays untouched.
    if (at < 0 || at > block.size() - 3)
        return false;
    // A value of -5 becomes 65531, stored as FF FB.
    const int raw = value < 0 ? value + 65536 : value;
    block[at] = char((raw >> 8) & 0xFF);
    block[at + 1] = char(raw & 0xFF);
    return true;
}

void boxValueChanged(int slot, int box, int index, int value)
{
    if (box < 0 || box >= Boxes || index < 0 || index >= BoxParameters)
        return;
    // Stored before the chain is looked up, so the shown value is kept even when there is no chain
    // or the block cannot hold it; in those cases nothing is sent.
    QVS_FXR[std::size_t(box)][std::size_t(index)] = value;
    FXChainClass* chain = Declaration_Module::ChainInSlot(slot);
    if (!chain || !writeBoxValue(*chain, box, index, value))
        return;
    // There is room for one waiting box only. An edit to another box or slot therefore sends the
    // waiting one first; otherwise it would be overwritten and never reach the keyboard.
    if (pending.box >= 0 && (pending.slot != slot || pending.box != box))
        SendPendingBox();
    // The text is the whole block, not one value, so a later step on the same box can simply
    // replace the earlier text.
    pending = {slot, box, MIDI_codec_Module::Data_Pack(chain->DAT_X[std::size_t(box)])};
    // Starting a running timer restarts it, so during a drag the 120 ms count from the latest
    // step.
    boxTimer().start();
}

void rowValueChanged(const Cell& cell, int offset, int value)
{
    QVS_FXM[std::size_t(cell.row + ModRows * cell.column)] = value;
    if (cell.column == BoxColumn)
        setRowBox(cell.row, value);
    // Box numbers are 0-based here with -1 for none, but go out one higher: box 3 as 4, none as 0.
    if (FXChainClass* chain = editedChain())
        chain->UpdChain(offset, value, cell.column == BoxColumn ? value + 1 : value);
    // Has to follow the store into QVS_FXM above, since both calls read the new parameter from
    // there.
    if (cell.column == ParameterColumn) {
        MOD_ChangeParamA(cell.row);
        MOD_ChangeParamD(cell.row);
    }
}

// The chain's boxes: "NONE" (code 0) and each box the chain counts as its
// index + 1.
QList<Menu_Module::MenuItem> boxItems()
{
    QList<Menu_Module::MenuItem> items{{QStringLiteral("NONE"), 0}};
    const FXChainClass* chain = editedChain();
    // Without a chain the count is 0 and the menu offers NONE alone.
    const int boxes = chain ? std::min(chain->NoOfBoxes(), Boxes) : 0;
    for (int box = 0; box < boxes; ++box)
        items.append({FX_Fun_Module::Let_FXMOD_VALUELAB(0, FirstCellCode + BoxColumn, 0, 0, box), box + 1});
    return items;
}

// The parameters of the algorithm in the row's box, by index.
QList<Menu_Module::MenuItem> parameterItems(int row)
{
    QList<Menu_Module::MenuItem> items;
    if (MOD_BoxNum[std::size_t(row)] < 0)
        return items;
    const int algorithm = boxAlgorithm(MOD_BoxNum[std::size_t(row)]);
    const FX_Alg_Class& catalogue = FXALGModule::Catalogue();
    // Capped because the row's parameter control and the box tables reach only to index 70.
    const int count = std::min(catalogue.algParCount(algorithm), BoxParameters);
    for (int i = 0; i < count; ++i)
        items.append({catalogue.get_Param_Name(algorithm, i), i});
    return items;
}

} // namespace

// Neither argument is checked: function must be 0 to 3 and field 0 to 2 in the order of
// FunctionFields. FunctionId(2, 1) is 112 + 2 = 114.
int FunctionId(int function, int field) { return FunctionFields[field].firstId + function; }

std::optional<int> ChainOffset(const QvSVirPRGCont& control)
{
    if (control.DomainType != EffectsModulation)
        return std::nullopt;
    if (control.Group == RowGroup) {
        const auto cell = cellOf(control);
        return cell ? std::optional<int>(rowOffset(cell->row, cell->column)) : std::nullopt;
    }
    // Functions and settings are told apart by id alone, which works because their ids do not
    // overlap. Id 118 matches input b of function 2 and gives 35 + 4 * 2 + 2 = 45.
    for (int f = 0; f < FunctionCount; ++f)
        for (const FunctionField& field : FunctionFields)
            if (control.xIndex == field.firstId + f)
                return FirstFunctionOffset + FunctionLength * f + field.offset;
    for (const Setting& s : Settings)
        if (control.xIndex == s.id)
            return s.id;
    return std::nullopt;
}

void MOD_ChangeParamA(int row) { changeParam(row, AdjustColumn, false); }
void MOD_ChangeParamD(int row) { changeParam(row, DepthColumn, true); }

void Initialize_QVSFX()
{
    InstallEffectValues();
    buildBoxes();
    buildRows();
    buildSettings();

    using Kind = QvSVirPRGCont::HandlerKind;
    using Action = QvSVirPRGCont::ParameterAction;
    // The handlers read Cur_Chain when an edit happens, not when they are installed, so they need
    // no renewal when the slot changes.
    QvSVirPRGCont::setChangeHandler(EffectBox, [](QvSVirPRGCont& control, const Action& a) {
        FX_ValueChanged(control, ObjectModule::Cur_Chain, control.BoxNo, a.id, a.value);
    });
    QvSVirPRGCont::setChangeHandler(EffectsModulation, [](QvSVirPRGCont& control, const Action& a) {
        FX_ValueChanged(control, ObjectModule::Cur_Chain, control.BoxNo, a.id, a.value);
    });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, EffectBox, [](QvSVirPRGCont& control, const Action& a) {
        FX_ShowMenu(control, ObjectModule::Cur_Chain, control.BoxNo, a.id, a.x, a.y);
    });
    QvSVirPRGCont::setHandler(Kind::ShowMenu, EffectsModulation, [](QvSVirPRGCont& control, const Action& a) {
        FX_ShowMenu(control, 0, 0, a.id, a.x, a.y);
    });
    QvSVirPRGCont::setHandler(Kind::MouseUp, EffectsModulation, [](QvSVirPRGCont&, const Action& a) {
        FX_Par_MouseUp(a.channel, a.index, a.id, a.value);
    });
    QvSVirPRGCont::setHandler(Kind::RightClick, EffectsModulation,
                              [](QvSVirPRGCont&, const Action& a) { FX_RightClick(a.channel, a.index, a.id); });
}

void FX_ValueChanged(QvSVirPRGCont& control, int slot, int box, int id, int value)
{
    // Box parameters leave here, before the chain request at the end, so dragging one does not ask
    // for the whole chain at each step.
    if (control.DomainType == EffectBox) {
        boxValueChanged(slot, box, id, value);
        return;
    }
    // A control without an offset is dropped before anything is stored, written or requested.
    const auto offset = ChainOffset(control);
    if (!offset)
        return;
    if (const auto cell = cellOf(control)) {
        rowValueChanged(*cell, *offset, value);
    } else {
        if (id >= 0 && std::size_t(id) < QVS_FXF.size())
            QVS_FXF[std::size_t(id)] = value;
        if (FXChainClass* chain = editedChain())
            chain->UpdChain(*offset, value);
    }
    // The keyboard's answer brings every row and setting up to date.
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void FX_ShowMenu(QvSVirPRGCont& control, int, int, int, int dx, int dy)
{
    const auto cell = control.DomainType == EffectsModulation ? cellOf(control) : std::nullopt;
    const int nothing = Layer_Module::NothingChosen;
    // Stays at this value when a menu is dismissed or has no items to show, and the control is
    // then left alone.
    int chosen = nothing;
    if (!cell || cell->column == AdjustColumn || cell->column == DepthColumn) {
        control.CEXE_PopCnt(0, 0, control.xIndex, control.mValue);
        return;
    }
    // The cell hands on where its menu opens as offsets from the pointer (to
    // the value's lower left), as every parameter menu does.
    const QPoint at = New_ProgramModule::MenuPlace(dx, dy);
    switch (cell->column) {
    case SourceColumn:
        chosen = FX_Fun_Module::PopMenuModFX(at.x(), at.y());
        break;
    case BoxColumn:
        chosen = Menu_Module::ShowItems(boxItems(), at.x(), at.y(), nothing);
        // Turns the menu code back into a box index: NONE from 0 to -1, code 4 to box 3. The test
        // comes first because the nothing-chosen code must not be shifted, or it would pass for a
        // choice.
        if (chosen != nothing)
            chosen -= 1;
        break;
    case ParameterColumn: {
        const auto items = parameterItems(cell->row);
        if (!items.isEmpty())
            chosen = Menu_Module::ShowItems(items, at.x(), at.y(), nothing);
        break;
    }
    default:
        break;
    }
    if (chosen != nothing)
        control.PutValue(0, 0, chosen);
}

void SendPendingBox()
{
    if (pending.box < 0)
        return;
    // The slot is emptied before the send, so a call arriving during it finds nothing waiting and
    // cannot send the same box twice.
    const PendingBox send = std::exchange(pending, PendingBox{});
    // Needed when the call comes ahead of the timer, which would otherwise still fire.
    boxTimer().stop();
    // The edit-buffer box send the box paste uses: opcode 1, mirrored.
    Sent_Module::Send_Edit_FXChainBox(send.slot, send.box, send.text, 1, true);
}

bool BoxSendPending() { return pending.box >= 0; }

void FX_Par_MouseUp(int, int, int, int) {}
void FX_RightClick(int, int, int) {}


} // namespace New_FXModule
