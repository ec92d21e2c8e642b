#include "program/ProgramInfoWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"
#include "model/StoredObjectEdits.h"
#include "platform/Dialogs.h"
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ProgramInfoWindow {

namespace {

// The chooser's answer when nothing was chosen.
constexpr int NoChoice = 999;
// The slider row that took the last press; -1 when none holds it.
int pressedRow = -1;

int channel() { return Declaration_Module::CUR_CHANNEL; }

bool inTable(int row) { return row >= 0 && row < VPTClass::Entries; }

QvSVirPRGCont* valueControl(int row)
{
    return New_ProgramModule::CommonEntry(VPTClass::FirstValueControl + row);
}

// The check before a send or a write: without a common block of the
// keyboard's, the blocks cannot go out with the program they belong to.
bool haveCommon()
{
    if (PRGp && PRGp->DAT_C.size() >= LeastCommonBlock)
        return true;
    Dialogs::message(QString::fromLatin1(NoCommonMessage));
    Slot.run(&Hooks::Close);
    return false;
}

// A row that shows an INFO entry no VP entry stands for: the control it
// describes and its description, but no subsystem, controller or value of a
// virtual parameter, which it has not.
QString infoOnlyCaption(const VPTClass& table, int row, int entry, int column)
{
    const auto j = std::size_t(entry);
    switch (column) {
    case RowNumber:
        return QString::number(row + 1) + QLatin1Char('.');
    case ControlId:
        return QString::number(table.ip_Cnt_No[j]);
    case Description:
        return table.ip_String[j];
    case Assigned:
        return VPTClass::Description_Control_RT9(table.ip_Cnt_No[j]);
    case Controller:
        return QStringLiteral("-");
    case InfoValue:
        return table.Get_ip_Cnt_Val(entry);
    default:
        return {};
    }
}

void collect()
{
    VPTClass& table = Table();
    PRGp->DAT_I = table.Collect_IP();
    PRGp->DAT_VPS = table.Collect_VP();
}

} // namespace

VPTClass& Table() { return VP_Module::INFOVP[std::size_t(std::clamp(channel(), 0, 15))]; }

QString Title(int number, const QString& name)
{
    return QStringLiteral("Vitrual Parameter Table:  (") + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'))
           + QLatin1Char(' ') + name.trimmed() + QLatin1Char(')');
}

QString Load(int number, const ObjProgramClass& program)
{
    PNO = number;
    CHN = channel();
    PRGo = program;
    const QByteArray info = program.GET_Info();
    const QByteArray vps = program.GET_VPS();
    PRGp = std::make_unique<NQ4ProgClass>();
    PRGp->DAT_I = info;
    Table().Decode_IP(info);
    Slot.run(&Hooks::Display_IP_FromDump);
    PRGp->DAT_VPS = vps;
    Table().Decode_VP(vps);
    Slot.run(&Hooks::Display_VP_FromDump);
    DumpReq_Module::ASK_PROGRAM_COMM(0, CHN);
    Get_Program_FX_obj(channel(), program);
    return Title(number, program.DisplayName());
}

void Get_Program_FX_obj(int channel, const ObjProgramClass& program)
{
    if (channel < 0 || channel >= int(VP_Module::INFOVP.size()) || !Declaration_Module::NQ4OBJ)
        return;
    VPTClass& table = VP_Module::INFOVP[std::size_t(channel)];
    struct ChainSlot {
        int id;
        void (VPTClass::*decode)(const QByteArray&);
    };
    constexpr ChainSlot chainSlots[] = {{ObjProgramClass::InsertChainId, &VPTClass::Decode_FX_INS},
                              {ObjProgramClass::Aux1ChainId, &VPTClass::Decode_FX_AUX1},
                              {ObjProgramClass::Aux2ChainId, &VPTClass::Decode_FX_AUX2}};
    for (const ChainSlot& s : chainSlots) {
        const int number = program.PAR_GET_Common(s.id);
        if (number <= 0)
            continue;
        if (ObjFXChainClass* chain = Declaration_Module::NQ4OBJ->FXXChain.find(number))
            (table.*s.decode)(chain->GET_INFO());
    }
}

bool Function_SendBuffer()
{
    if (!haveCommon())
        return false;
    collect();
    using namespace Model_Module;
    Sent_Module::Send_Edit_Prog_Info(CHN, PRGp->Pack_Info(), OpBlockMore, false);
    Sent_Module::Send_Edit_Prog_VPS(CHN, PRGp->Pack_VPS(), OpBlockMore, false);
    Sent_Module::Send_Edit_ProgCom(CHN, PRGp->PackCommon(), OpBlock, false);
    return true;
}

bool Function_Write()
{
    if (!haveCommon())
        return false;
    collect();
    if (PNO <= 0)
        return true;
    if (PNO <= LastRomProgram) {
        if (Function_SendBuffer())
            Win_Manage_Module::Write_Program();
        return true;
    }
    // Taken before the question: a reply while it stands may give the
    // window a new program object.
    const int number = PNO;
    const QByteArray info = PRGp->Pack_Info();
    const QByteArray vps = PRGp->Pack_VPS();
    const QByteArray common = PRGp->PackCommon();
    // The blocks replace whatever the keyboard holds under the number: one
    // the editor never read is asked of the keyboard first, as before every
    // write. Held while the blocks go out.
    const StoreGate::Clearance cleared = StoreSettle::CheckBeforeStore(TransferType::Program, number);
    if (!cleared)
        return true;
    // The channels that play the number are given it again once it is
    // written: those with edits never written are asked first whether they
    // keep them. Nothing is stored once a quit came.
    const std::optional<StoredChange::Kept> kept = StoredChange::Ask(number);
    if (!kept)
        return true;
    Write_Module::Write_Prog_Info(number, info, false);
    Write_Module::Write_Prog_VPS(number, vps, false);
    Write_Module::Write_ProgCom(number, common, false);
    // The store's program takes the three blocks as the keyboard took them,
    // and every copy and view of the number follows.
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (ObjProgramClass* stored = store ? store->ProgramsToWrite().find(number) : nullptr) {
        stored->IMPORT_Info(info);
        stored->IMPORT_VirPar(vps);
        stored->IMPORT_Common(ObjectEdits::AsciiName(common.left(NameBytes::Field)) + common.mid(NameBytes::Field));
    }
    StoredChange::Program(number, StoredChange::Change::Written, *kept);
    return true;
}

void AddVP(const QString& text, int controller)
{
    // The grid shows the entry added before anything goes out: a refused
    // send closes the window, and the added entry stays in the table.
    if (Table().Add_Parameter(text, controller))
        Slot.run(&Hooks::Display_IP_FromDump);
    Function_SendBuffer();
    // Even after a refused send: the keyboard's answer brings the common
    // block the next send needs.
    DumpReq_Module::ASK_PROGRAM_COMM(0, CHN);
}

bool RenameObj(const QString& kind, const QString& text)
{
    return kind == QLatin1String("VirDesc") && Table().Rename_Description(Cur_R, text);
}

QString Caption(int row, int column)
{
    const VPTClass& table = Table();
    if (const int own = table.InfoOnlyEntry(row); own >= 0)
        return infoOnlyCaption(table, row, own, column);
    if (!inTable(row) || row >= table.PVP.Item_Count_VP)
        return {};
    const PVP_Class& list = table.PVP;
    const auto r = std::size_t(row);
    switch (column) {
    case RowNumber:
        return QString::number(row + 1) + QLatin1Char('.');
    case ControlId:
        return QString::number(list.vp_control_id[r]);
    case Description:
        return table.Description_Info(row);
    case SubSystem:
        return table.Get_SubSystem(row);
    case Assigned:
        return table.Description_CntAssign(row);
    case Controller:
        return list.vp_MidiCC[r] >= NoValue ? QStringLiteral("-")
                                             : QStringLiteral("# ") + QString::number(list.vp_MidiCC[r]);
    case InfoValue:
        return table.ItemExists_IP(row) ? table.Get_ip_Cnt_Val(row) : QString();
    default:
        return {};
    }
}

bool SliderRow(int row)
{
    return row >= 0 && row < Table().PVP.Item_Count_VP && row <= VPTClass::LastValueEntry && valueControl(row);
}

bool ChooseController(int row, int x, int y)
{
    VPTClass& table = Table();
    // A row past the VP entries has no entry for the choice to address.
    if (table.PVP.Item_Count_IP == 0 || row < 0 || row >= table.PVP.Item_Count_VP)
        return false;
    const int n = table.Pop_MidiCC_VP(x, y);
    if (n == NoChoice || n < 0)
        return false;
    table.PVP.vp_MidiCC[std::size_t(row)] = n;
    table.Send_NRPN_VPT(channel(), VPTClass::FirstValueControl + row, n, VPTClass::ControllerField);
    return true;
}

void SliderPress(int row, int x, int y)
{
    if (!SliderRow(row))
        return;
    pressedRow = row;
    valueControl(row)->EH_MouseDown(channel(), 0, x + SliderPictureLeft, y);
}

bool SliderDrag(int row, int x, int y)
{
    if (!SliderRow(row))
        return false;
    QvSVirPRGCont& control = *valueControl(row);
    control.EH_MouseDrag(channel(), 0, x + SliderPictureLeft, y);
    if (control.mValue < 0)
        control.mValue = NoValue;
    control.nValue = control.mValue;
    Table().PVP.vp_value[std::size_t(row)] = control.mValue;
    return true;
}

void SliderRelease(int row, int x, int y)
{
    // The release always ends the press of the row that took it, so its
    // control is never left pressed.
    const int pressed = std::exchange(pressedRow, -1);
    if (pressed < 0 || pressed != row)
        return;
    if (QvSVirPRGCont* control = valueControl(pressed))
        control->EH_MouseUp(channel(), 0, x + SliderPictureLeft, y);
}

} // namespace ProgramInfoWindow
