#include "effects/New_FXModule.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "effects/FXBoxObjClass.h"
#include "effects/New_FXModule_Values.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"

namespace New_FXModule {

void APL_FXMOD(const FXChainClass& chain)
{
    constexpr std::size_t Rows = 30;
    for (std::size_t k = 0; k < Rows; ++k) {
        QVS_FXM[k] = chain.ModExists[k];
        QVS_FXM[Rows + k] = chain.ModNo[k];
        QVS_FXM[2 * Rows + k] = chain.ModAdj[k];
        QVS_FXM[3 * Rows + k] = chain.ModSrc[k];
        QVS_FXM[4 * Rows + k] = chain.ModDph[k];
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

void Send_INFOFX(int)
{
    RecFX::FlagX = RecFX::ModInfoSent;
}

} // namespace FXMOD
