// Program files (edited and stored programs) and layer files.
#include "files/NQ4_File_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/Model_Module.h"
#include "device/Sent_Module.h"
#include "files/FileKinds.h"
#include "files/HLQ_FileM_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "platform/Dialogs.h"
#include "program/ProgramViews.h"

namespace {

// Layer 7 is written as "Layer*Dat>007", the packed bytes, then "<Layer*Dat007".
const QByteArray LayerOpen = "Layer*Dat>";
const QByteArray LayerClose = "<Layer*Dat";

constexpr qsizetype LayerDigits = 3;

// Pads but does not cut: 7 gives "007", while 1000 would give four digits and break the fixed skip
// of LayerDigits when reading.
QByteArray threeDigits(int layer) { return QByteArray::number(layer).rightJustified(LayerDigits, '0'); }

// The unpacked record of a packed layer with or without its F7; empty unless
// every packed byte is a 7-bit one and they give exactly one whole record.
QByteArray wholeLayerRecord(const QByteArray& packed)
{
    if (!MIDI_codec_Module::SevenBit(packed))
        return {};
    const QByteArray record = MIDI_codec_Module::Data_Unpack(packed);
    return record.size() == NQ4_File_Module::LayerRecordSize ? record : QByteArray();
}

} // namespace

namespace NQ4_File_Module {

bool Save_Single_Program(const NQ4ProgClass& program, int, int, bool ask, const QString& path)
{
    return HLQ_FileM_Module::SaveKindFile(program.DW6on ? FileKinds::DW6Program : FileKinds::Program, ask, path,
                                          program.Format_PRG(0));
}

bool Save_Single_Program_ROM(int number, bool ask, const QString& path)
{
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    // With no store or no program under this number, the save ends with false before SaveKindFile
    // is reached.
    const ObjProgramClass* program = store ? store->Program.find(number) : nullptr;
    if (!program)
        return false;
    return HLQ_FileM_Module::SaveKindFile(program->DW6on() ? FileKinds::DW6Program : FileKinds::Program, ask, path,
                                          program->Format_PRG(number));
}

QByteArray S_Format_NQ4_Layer(const NQ4ProgClass& program, int layer)
{
    // The closing number stands after LayerClose, where the data has already ended for
    // U_Format_NQ4_Layer.
    return LayerOpen + threeDigits(layer) + program.PackLayer(layer) + LayerClose + threeDigits(layer);
}

bool Save_Single_Layer(const NQ4ProgClass& program, int layer, bool ask, const QString& path)
{
    return HLQ_FileM_Module::SaveKindFile(FileKinds::ProgramLayer, ask, path, S_Format_NQ4_Layer(program, layer));
}

QByteArray U_Format_NQ4_Layer(const QByteArray& text, int layer)
{
    // A negative layer takes the first layer found, whatever its number. The bare marker leaves
    // the number at the front of the data, so "007" is cut off here.
    if (layer < 0)
        return GET_DATA_FROM_FILE(LayerOpen, LayerClose, text).mid(LayerDigits);
    // Here the number is part of the opening marker, so only that layer matches and no digits are
    // left to cut.
    return GET_DATA_FROM_FILE(LayerOpen + threeDigits(layer), LayerClose, text);
}

void LoadTo_Single_Layer_Edit(int channel, int layer, bool ask, const QString& path)
{
    const bool dialog = ask || path.isEmpty();
    // The hold is requested only if a dialog is expected and LAYR_Win is 1; a load from a given
    // path without asking leaves HoldRequest alone.
    const bool holding = dialog && Declaration_Module::LAYR_Win == 1;
    if (holding)
        LAYRView::HoldRequest = true;
    const bool chosen = HLQ_FileM_Module::LoadKindFile(FileKinds::ProgramLayer, ask, path);
    // Cleared before the result is looked at, so that a load that returns false does not leave the
    // request standing.
    if (holding)
        LAYRView::HoldRequest = false;
    if (!chosen)
        return;
    // The layer number written in the file is not used: the record goes into
    // the layer the caller names.
    const QByteArray record = wholeLayerRecord(U_Format_NQ4_Layer(HLQ_FileM_Module::FILEMANData, -1));
    // Empty covers a missing marker, a byte that is not 7-bit and a record of the wrong size; in
    // each case nothing is sent.
    if (record.isEmpty()) {
        Dialogs::message(QLatin1String(LayerFileRefused));
        return;
    }
    Sent_Module::Send_Edit_Layer(channel, layer, record, Model_Module::OpBlock);
}

} // namespace NQ4_File_Module
