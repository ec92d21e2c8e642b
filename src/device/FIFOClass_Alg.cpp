#include "device/FIFOClass.h"

#include "algorithm/AlgControl.h"
#include "algorithm/AlgWindows.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "model/LayerIntClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjAlgClass.h"
#include "platform/Dialogs.h"
#include "program/LAYRPageView.h"
#include "program/ModToVP_module.h"

// The receive engine's algorithm receptions: the algorithm of a layer of an
// edited program, and stored algorithms during a reception.

namespace {

using Program_Banks_Module::EditedProgram;

// An algorithm reply whose record is not laid out whole changes nothing; it
// is named in the words of any object a reception could not read.
bool whole(const QByteArray& data, const QString& object)
{
    if (ObjAlgClass::WholeImageOf(data))
        return true;
    Dialogs::receptionMessage(IOClass::NotReadTextOf(object, IOClass::NotLaidOutWhole));
    return false;
}

} // namespace

void FIFOClass::ReceiveROM_Alg(const QByteArray& block, int number, int type, int part, int index, int status)
{
    if (block.size() != AlgorithmBlock) {
        SendAgain(number, type, part, index, status, int(block.size()), int(AlgorithmBlock));
        return;
    }
    const QByteArray data = ReplyBlock::Payload(block);
    switch (StepsHeld ? int(RecKind::None) : RecType) {
    case RecKind::AllAlgorithms: {
        if (PBAR)
            PBAR->SetValue(number);
        const QString stored = Receive_ROM_Alg(number, data, false);
        if (STAT)
            STAT->SetCaption(QStringLiteral("Received: ") + stored);
        // The bank ends at its last algorithm: asking further would leave the
        // reception waiting for a reply that never stores anything.
        if (number >= LastStoredAlgorithm)
            TerminateREC(DumpType::Algorithm);
        else
            DumpReq_Module::ASK_ALG(number + 1, 0, 0);
        break;
    }
    case RecKind::OneAlgorithm:
        Receive_ROM_Alg(number, data, true);
        AlgWindows::EditWindow.run(&AlgWindows::AlgWinHooks::RepaintGrid);
        // Later stored-object replies are not part of this reception.
        FON = false;
        FireTimerOnce();
        break;
    default:
        break;
    }
}

QString FIFOClass::Receive_ROM_Alg(int number, const QByteArray& data, bool current)
{
    using namespace Declaration_Module;
    // A reply that is not a whole algorithm never replaces a stored one, nor
    // the algorithm of the layer being edited.
    const bool taken = whole(data, IOClass::ObjectLabel(TransferType::Algorithm, number));
    if (ObjAlgClass* stored = NQ4OBJ ? NQ4OBJ->Alg.find(number) : nullptr; stored && taken)
        stored->CopyFrom(data);
    if (!current)
        return QStringLiteral("Algorithm ") + QString::number(number);
    if (taken)
        Receive_Edit_Alg(CUR_CHANNEL, CUR_LAYER, data);
    return {};
}

void FIFOClass::Receive_Edit_Alg(int channel, int layer, const QByteArray& data)
{
    using namespace Declaration_Module;
    NQ4ProgClass* program = EditedProgram(channel);
    if (!program || layer < 0 || layer >= int(program->LAY_X.size()))
        return;
    // The layer keeps the algorithm it had, the diagram and the windows with
    // it.
    if (!whole(data, QStringLiteral("The algorithm of Layer %1").arg(layer + 1)))
        return;
    program->SetAlgData(layer, data);

    // A fresh diagram: nothing of the previous algorithm may show through.
    Alg_Fun_Module::AlgCnt = std::make_unique<AlgControl>();
    AlgControl& diagram = *Alg_Fun_Module::AlgCnt;
    LayerIntClass& lay = program->LAY_X[std::size_t(layer)];
    lay.UnPackAlg(MIDI_codec_Module::Data_Unpack(data));

    diagram.NoIns = lay.NoIns;
    diagram.NoOuts = lay.NoOuts;
    diagram.ConnectIN = lay.ConnectIN;
    diagram.AlgTypeNo = lay.AlgType;

    using namespace ModToVP_module;
    const auto slot = std::size_t(FunctionSlot);
    const auto at = std::size_t(layer);
    diagram.ALGTYPECONFIG(ModBox(channel, 0)[at][slot], ModBox(channel, 1)[at][slot], ModBox(channel, 2)[at][slot],
                          ModBox(channel, 3)[at][slot]);
    // The algorithm window shows the current layer's algorithm, whatever
    // the channel the reply names.
    if (layer == CUR_LAYER)
        AlgWindows::EditWindow.run(&AlgWindows::AlgWinHooks::ShowAlg, lay.NoIns, lay.NoOuts);
    if (channel == CUR_CHANNEL && layer == CUR_LAYER) {
        LAYRPageView::Slot.run(&LAYRPageView::Hooks::DisplayFunction, channel, layer);
        LAYRPageView::Slot.run(&LAYRPageView::Hooks::DisplayAlg);
    }
    // The open write dialog shows every layer algorithm that arrives.
    if (AlgWindows::WriteAlgDialog.installed())
        AlgWindows::WriteAlgDialog.run(&AlgWindows::WriteAlgHooks::SetAlg, lay.MakeAlg());

}
