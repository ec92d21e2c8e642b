// The program's tagged text record: what single-program files, the program
// clipboard and the program library hold. Each block travels packed between
// 10-character tags; the info and virtual parameter sections carry their tags
// the other way round ("<" first), which every reader of the record expects.
#include "model/NQ4ProgClass.h"

#include "files/NQ4_File_Module.h"
#include "files/RecordCursor.h"
#include "model/ProgramRecordTags.h"

namespace {

using namespace ProgramRecordTags;

// The writer never produces a layer section above 031, so the reader reads
// no more than that either, whatever a damaged common block claims.
constexpr int MostLayerSections = 32;

QByteArray programNumber(int number) { return QByteArray::number(number).rightJustified(4, '0'); }
QByteArray sectionNumber(int number) { return QByteArray::number(number).rightJustified(3, '0'); }

} // namespace

QByteArray NQ4ProgClass::Format_PRG(int number) const
{
    const QByteArray n = programNumber(number);
    QByteArray text = RecordOpen + n + CommonOpen + PackCommon() + CommonClose;
    if (!DAT_K.isEmpty())
        text += OrganOpen + OrganNumber + PackDW6() + OrganClose + OrganNumber;
    const int layers = std::clamp(ProgramLayerNo, 0, MostLayerSections);
    for (int i = 0; i < layers; ++i) {
        const QByteArray index = sectionNumber(i);
        text += LayerOpen + index + PackLayer(i) + LayerClose + index;
    }
    text += InfoOpen + Pack_Info() + InfoClose;
    text += TableOpen + Pack_VPS() + TableClose;
    return text + RecordClose + n;
}

void NQ4ProgClass::U_Format_PRG(const QByteArray& text)
{
    const QByteArray common = NQ4_File_Module::GET_DATA_FROM_FILE(CommonOpen, CommonClose, text);
    if (common.isEmpty())
        return;
    Unpack_Common(common);

    const QByteArray organ = NQ4_File_Module::GET_DATA_FROM_FILE(OrganOpen + OrganNumber, OrganClose + OrganNumber, text);
    if (!organ.isEmpty())
        Unpack_DW6(organ);

    const int count = std::clamp(ProgramLayerNo, 0, MostLayerSections);
    // The layer sections stand in order: each is looked for after the last.
    SectionCursor layers(text);
    for (int i = 0; i < count; ++i) {
        const QByteArray index = sectionNumber(i);
        const QByteArray layer = layers.Next(LayerOpen + index, LayerClose + index);
        if (!layer.isEmpty())
            Unpack_Layer(i, layer);
    }

    Unpack_Info(NQ4_File_Module::GET_DATA_FROM_FILE(InfoOpen, InfoClose, text));
    Unpack_VPTB(NQ4_File_Module::GET_DATA_FROM_FILE(TableOpen, TableClose, text));
}

void NQ4ProgClass::U_Format_PRG_no(const QByteArray& text, int number)
{
    const QByteArray n = programNumber(number);
    U_Format_PRG(NQ4_File_Module::GET_DATA_FROM_FILE(RecordOpen + n, RecordClose + n, text));
}
