/*
 * Builds the entries of the algorithm menus and carries out the file and edit commands among them.
 * Copying packs the layer's algorithm and its four blocks' modulation rows into the shared
 * Copy_Module::Copy_Alg, and both ways of pasting unpack that buffer and send the result through
 * Sent_Module. The buffer must have been filled before a paste has any effect.
 */
#include "algorithm/Alg_Menu_Module.h"

#include "device/Sent_Module.h"
#include "files/FileKinds.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"

namespace Alg_Menu_Module {

namespace {

constexpr int Blocks = 4;
constexpr int LayerOpcode = 5;

// Returns the program only if the layer can be used as an index both into LAY_X and into the
// ModBox rows; callers then index both without further checks. The test for a negative layer comes
// before any cast to size_t.
NQ4ProgClass* editedLayer(int channel, int layer)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || layer < 0 || layer >= int(program->LAY_X.size()) || !ModToVP_module::HasRow(channel, layer))
        return nullptr;
    return program;
}

} // namespace

QList<Menu_Module::MenuItem> FileItems()
{
    return {{QStringLiteral("Save Algorithm Bank As..."), SaveBank}, {QStringLiteral("Load Algorithm Bank"), LoadBank}};
}

QList<Menu_Module::MenuItem> MidiItems()
{
    return {{QStringLiteral("Receive Algorithm Factory Bank"), ReceiveFactoryBank},
            {QStringLiteral("Receive Algorithm User Bank"), ReceiveUserBank},
            {QStringLiteral("Send Algorithm Bank"), SendBank}};
}

QList<Menu_Module::MenuItem> EditItems()
{
    // Read at each call, so a list built before a copy still carries the old state in its two
    // paste entries.
    const bool copied = !Copy_Module::Copy_Alg.isEmpty();
    return {{QStringLiteral("Copy Algorithm"), Copy},
            {QStringLiteral("Paste Algorithm"), Paste, copied},
            {QStringLiteral("Paste Algorithm with MOD settings"), PasteWithMods, copied}};
}

void HandlerAlgFile(int code)
{
    switch (code) {
    case SaveBank:
        NQ4_File_Module::Save_Bank_Obj(FileKinds::AlgBank, true, QString());
        break;
    case LoadBank:
        NQ4_File_Module::LoadTo_Bank_Alg_File(true, QString());
        break;
    default:
        break;
    }
}

void HandlerAlgEdit(int code, int channel, int layer)
{
    switch (code) {
    case Copy:
        CopyAlgorithm(channel, layer);
        break;
    case Paste:
        PasteAlgorithm(channel, layer);
        break;
    case PasteWithMods:
        PasteAlgorithmWithMods(channel, layer);
        break;
    default:
        break;
    }
}

void CopyAlgorithm(int channel, int layer)
{
    NQ4ProgClass* program = editedLayer(channel, layer);
    // A refused copy leaves the earlier contents of the buffer in place.
    if (!program)
        return;
    const auto row = std::size_t(layer);
    using ModToVP_module::ModBox;
    // The modulation rows are always packed along, so one copy serves either kind of paste.
    Copy_Module::Copy_Alg = NQ4_File_Module::S_Format_nQ4_AlgFun(program->LAY_X[row].MakeAlg(), ModBox(channel, 0)[row],
                                                                 ModBox(channel, 1)[row], ModBox(channel, 2)[row],
                                                                 ModBox(channel, 3)[row]);
}

void PasteAlgorithm(int channel, int layer)
{
    if (Copy_Module::Copy_Alg.isEmpty())
        return;
    QByteArray record;
    // Unpacks the algorithm record alone; the copied modulation rows stay unused, and no ModBox
    // row is written here.
    NQ4_File_Module::U_Format_NQ4_Alg(Copy_Module::Copy_Alg, record);
    Sent_Module::Send_Edit_Alg(channel, layer, record, 1, true);
}

void PasteAlgorithmWithMods(int channel, int layer)
{
    // The layer is checked as well, because the loop below writes straight into its ModBox rows.
    if (Copy_Module::Copy_Alg.isEmpty() || !editedLayer(channel, layer))
        return;
    QByteArray record;
    std::array<NQ4_File_Module::ModSlots, Blocks> sources{};
    NQ4_File_Module::U_Format_NQ4_AlgFun(Copy_Module::Copy_Alg, record, sources[0], sources[1], sources[2], sources[3]);
    // Replaces the layer's whole row in each of the four blocks. This has to precede
    // Send_Edit_Layer, which would otherwise send the old sources.
    for (int block = 0; block < Blocks; ++block)
        ModToVP_module::ModBox(channel, block)[std::size_t(layer)] = sources[std::size_t(block)];
    Sent_Module::Send_Edit_Alg(channel, layer, record, 1, true);
    // The layer record is rebuilt from the layer, now with the sources.
    Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), LayerOpcode);
}

} // namespace Alg_Menu_Module
