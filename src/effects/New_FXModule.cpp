#include "effects/New_FXModule.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FXVPClass.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/New_FXModule_Values.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/BlockBytes.h"
#include "model/FXChainClass.h"

namespace New_FXModule {

void APL_FXMOD(const FXChainClass& chain)
{
    constexpr std::size_t Rows = ModRows;
    for (std::size_t k = 0; k < Rows; ++k) {
        QVS_FXM[k] = chain.ModExists[k];
        QVS_FXM[Rows + k] = chain.ModNo[k];
        QVS_FXM[2 * Rows + k] = chain.ModAdj[k];
        QVS_FXM[3 * Rows + k] = chain.ModSrc[k];
        QVS_FXM[4 * Rows + k] = chain.ModDph[k];
    }
    // A setting is one byte; one that can be negative (an LFO's minimum rate
    // in note values) reads a byte of 128 or more as below zero, as an edit
    // writes it.
    for (QvSVirPRGCont& control : QVSFXF)
        if (control.DomainType == ParameterFamily::EffectsModulation && control.Group != 7)
            if (const auto offset = ChainOffset(control)) {
                const int byte = BlockBytes::byteAt(chain.DAT_C, *offset);
                QVS_FXF[std::size_t(control.xIndex)] = control.Min < 0 && byte >= 128 ? byte - 256 : byte;
            }
    RangeRows(chain);
    FXMOD::Pane.run(&FXMOD::PaneHooks::Refresh);
}

void RangeRows(const FXChainClass& chain)
{
    constexpr std::size_t Rows = ModRows;
    if (QVSFXM.size() < 5 * Rows)
        return;
    for (std::size_t k = 0; k < Rows; ++k) {
        const int box = chain.ModExists[k];
        if (box < 0 || box >= FXChainClass::BoxCount)
            continue;
        const int algorithm = chain.FXAlg[std::size_t(box)];
        QVSFXM[2 * Rows + k].MFX_SetParam(algorithm, chain.ModNo[k]);
        QVSFXM[4 * Rows + k].MFX_SetParamD(algorithm, chain.ModNo[k]);
    }
}

} // namespace New_FXModule

namespace RecFX {

namespace {

QString stepText(int step, int a, int b)
{
    switch (step) {
    case CopyBox: return QStringLiteral("Copying FX Box %1").arg(a + 1);
    case ExchangeBoxes: return QStringLiteral("Moving Boxes %1 and %2").arg(a + 1).arg(b + 1);
    case RequestBoxes: return QStringLiteral("Requesting Boxes %1 and %2").arg(a + 1).arg(b + 1);
    case RequestBox: return QStringLiteral("Requesting Box %1").arg(a + 1);
    case SendBox: return QStringLiteral("Sending Box %1").arg(b + 1);
    case SendModInfo: return QStringLiteral("Sending FX Mod Info ");
    default: return {};
    }
}

} // namespace

void SetStat(const QString& text)
{
    Stat = text;
    Window.run(&WindowHooks::ShowStat, text);
}

void ShowMe(int step, int boxA, int boxB)
{
    // A new engine drops whatever reception was running; the engine that is
    // handling the current reply is kept alive by its caller.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    FlagX = step;
    if (step == ExchangeBoxes)
        FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    Exchange_A = boxA;
    Exchange_B = boxB;
    New_FXModule::RecFX_ON = true;
    // A refresh of the whole chain keeps the line the last step left.
    if (const QString text = stepText(step, boxA, boxB); !text.isEmpty())
        SetStat(text);
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (step == CopyBox)
        DumpReq_Module::ASK_FX_CHAINBOX(0, channel, boxA, ObjectModule::Cur_Chain);
    else
        DumpReq_Module::ASK_FX_CHAIN(0, channel, ObjectModule::Cur_Chain);
    Window.run(&WindowHooks::ShowWindow);
}

void Action()
{
    if (FlagX == ExchangeBoxes) {
        const auto& exchange = FX_menu_Module::Exchange_FXBox;
        if (exchange && !exchange->DATAX[0].isEmpty() && !exchange->DATAX[1].isEmpty())
            exchange->Exchange(Exchange_A, Exchange_B);
        return;
    }
    Close();
}

void Close()
{
    New_FXModule::RecFX_ON = false;
    if (const auto& engine = NQ4_MIDI_Declarations_Module::FIFO)
        engine->RecType = RecKind::None;
    Window.run(&WindowHooks::CloseWindow);
}

} // namespace RecFX

namespace FXMOD {

void Send_INFOFX(int slot) { INFOFX().Send(slot); }

void UpdateMeFM()
{
    using namespace New_FXModule;
    const FXChainClass* chain = Declaration_Module::ChainInSlot(ObjectModule::Cur_Chain);
    for (int row = 0; row < ModRows; ++row) {
        const auto r = std::size_t(row);
        const int box = chain ? chain->ModExists[r] : -1;
        const bool named = box >= 0 && box < FXChainClass::BoxCount;
        MOD_BoxNum[r] = named ? box : -1;
        MOD_BoxFXID[r] = named ? chain->FXAlg[std::size_t(box)] : 0;
    }
    // The boxes may have come after the chain: the rows take their ranges
    // from the algorithms known now.
    if (chain)
        RangeRows(*chain);
    Pane.run(&PaneHooks::Refresh);
}

void UpdateMeVP(const QByteArray& block)
{
    INFOFX().Load(block);
    Pane.run(&PaneHooks::Refresh);
}

} // namespace FXMOD
