/*
 * Reads single fields straight out of the raw images of songs, arpeggiator presets and FX presets
 * and turns them into captions and editor data. For arpeggiator presets, ArpBlockLength decides
 * through CompleteArpBlock whether DisplayPreset may hand the body to the editor. For FX presets,
 * AlgNumber supplies the number that AlgType and AlgName look up in the shared catalogue, which
 * may be absent.
 */
#include "model/StoredObjectKinds.h"

#include "app/ObjectNumbers.h"
#include "arpeggiator/ArpEditView.h"
#include "model/BlockBytes.h"
#include "model/FX_Alg_Class.h"
#include "model/NameBlanks.h"

namespace {

using BlockBytes::byteAt;

QString withoutOuterBlanks(const QByteArray& name) { return QString::fromLatin1(NameBlanks::Trimmed(name)); }

} // namespace

void ObjSongClass::ReName(const QByteArray& block)
{
    if (DATA.isEmpty())
        DATA = QByteArray(NameBytes::Field, '\0');
    StoredObject::ReName(block);
}

int ObjArpClass::ArpBlockLength(const QByteArray& block)
{
    constexpr int BaseLength = 74;
    // The block starts behind the 20-byte name, so image bytes 61 and 71 become block bytes 41 and
    // 51.
    constexpr int ModeInBlock = ModeAt - NameBytes::Field;
    constexpr int StepsInBlock = StepsAt - NameBytes::Field;
    constexpr int StepSequencer = 1;
    constexpr int BytesPerStep = 4;
    if (block.size() <= StepsInBlock)
        return 0;
    // Step sequencer mode with 16 steps gives 74 + 4 * 16 = 138 bytes.
    return byteAt(block, ModeInBlock) == StepSequencer ? BaseLength + BytesPerStep * byteAt(block, StepsInBlock)
                                                       : BaseLength;
}

QString ObjArpClass::PresetCaption() const { return withoutOuterBlanks(Name()); }

void ObjArpClass::DisplayPreset() const
{
    // The caption is shown even when the body is incomplete; only the values and steps are then
    // left out.
    ArpEditView::Slot.run(&ArpEditView::Hooks::DisplayPreset, PresetCaption());
    if (const QByteArray block = CompleteArpBlock(); !block.isEmpty())
        ArpEditView::Slot.run(&ArpEditView::Hooks::Arrange_Arp_Prg, block);
}

QByteArray ObjArpClass::CompleteArpBlock() const
{
    const QByteArray body = DATA.mid(NameBytes::Field);
    const int needed = ArpBlockLength(body);
    // A needed length of 0 means "cannot tell" and must be refused separately, since a body of any
    // size would pass the size comparison. Bytes beyond the needed length stay in the result.
    return DATA.size() >= 10 && needed > 0 && body.size() >= needed ? body : QByteArray();
}

QString ObjArpClass::getMode() const
{
    if (DATA.isEmpty())
        return QStringLiteral("'");
    if (DATA.size() <= ModeAt)
        return QString();
    switch (byteAt(DATA, ModeAt)) {
    case 0: return QStringLiteral("CLASSIC");
    case 1: return QStringLiteral("STEP. SEQ: ") + QString::number(byteAt(DATA, StepsAt));
    default: return QString();
    }
}

int ObjFXPresetClass::AlgNumber() const
{
    if (DATA.size() <= AlgorithmAt + 1)
        return -1;
    // Bytes 1 and 44 give 1 * 256 + 44 = 300.
    return byteAt(DATA, AlgorithmAt) * 256 + byteAt(DATA, AlgorithmAt + 1);
}

QString ObjFXPresetClass::AlgType() const
{
    const int algorithm = AlgNumber();
    const FX_Alg_Class* catalogue = FXALGModule::FX_Alg_Obj.get();
    if (algorithm < 0 || !catalogue)
        return QString();
    return catalogue->algCategory(algorithm);
}

QString ObjFXPresetClass::AlgName() const
{
    const int algorithm = AlgNumber();
    if (algorithm < 0)
        return QString();
    const FX_Alg_Class* catalogue = FXALGModule::FX_Alg_Obj.get();
    // Without a catalogue the number and the blank still appear, with no name behind them.
    return ObjectNumbers::FourDigits(algorithm) + QLatin1Char(' ')
           + (catalogue ? catalogue->algName(algorithm) : QString());
}
