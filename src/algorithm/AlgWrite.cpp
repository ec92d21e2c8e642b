/*
 * Carries out the algorithm write dialog's decisions without touching widgets. A pick goes through
 * Choose, the write button through Write, which checks the number, then the store gate, and only
 * then acts on the kind; Closed finally undoes the effect of a mere preview. Channel and layer are
 * read from the shared current values at each call.
 */
#include "algorithm/AlgWrite.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "files/NQ4LoadCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4ProgClass.h"

namespace AlgWrite {

// Only the lower end is corrected: 3000 stays 3000 and is refused later by Writable.
int OpeningNumber(int number) { return number >= FirstAlg ? number : FirstAlg; }

QString DestText(int number) { return QStringLiteral("ID# ") + QString::number(number); }

bool Writable(int number) { return number >= FirstAlg && number <= LastAlg; }

QByteArray EditedLayerAlg()
{
    using namespace Declaration_Module;
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(CUR_CHANNEL);
    // The layer is checked for being negative before the cast to an unsigned index below.
    if (!program || CUR_LAYER < 0 || CUR_LAYER >= int(program->LAY_X.size()))
        return {};
    return program->LAY_X[std::size_t(CUR_LAYER)].MakeAlg();
}

void AskEditedLayerAlg()
{
    using namespace Declaration_Module;
    DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
}

void Choose(int number)
{
    // Without a receive engine the pick does nothing.
    if (FIFOClass* engine = NQ4_MIDI_Declarations_Module::FIFO.get())
        engine->RequestOne(RecKind::OneAlgorithm, number);
}

Written Write(int kind, int number)
{
    if (!Writable(number))
        return Written::Stays;
    // A number the editor holds no algorithm under may hold one the editor
    // never read: the keyboard is asked first.
    // Held while the save goes out.
    StoreGate::Clearance cleared;
    // The clearance is declared outside this block so that it lasts until the function returns,
    // past the write below. Other kinds never consult the gate.
    if (kind == StoreKind || kind == LoaderKind) {
        cleared = StoreSettle::MayStoreInto(TransferType::Algorithm, number);
        if (!cleared)
            return Written::Stays;
    }
    switch (kind) {
    case StoreKind:
        return Write_Module::Write_Alg_As(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER, number)
            ? Written::Stored
            : Written::NotStored;
    case LoaderKind:
        NQ4LoadCont::algcID_DST = number;
        return Written::Chosen;
    default:
        return Written::Stays;
    }
}

void Closed(bool picked, bool stored)
{
    // Without a pick no preview replaced the layer's algorithm, so there is nothing to fetch back.
    if (picked && !stored)
        AskEditedLayerAlg();
}

QByteArray Record(const QByteArray& packed) { return MIDI_codec_Module::Data_Unpack(packed); }

} // namespace AlgWrite
