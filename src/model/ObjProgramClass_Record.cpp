// A stored program's tagged records: the program record of the device data
// files, the library record, and the reading of the older sectioned record
// that a channel's edited program writes (single program files among them).
#include "model/ObjProgramClass.h"

#include "app/Declaration_Module_Objects.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "midi/MIDI_codec_Module.h"
#include "model/BlockBytes.h"
#include "model/NQ4Class.h"
#include "model/ProgramRecordTags.h"
#include "model/StoredProgramImage.h"

#include <algorithm>
#include <optional>

namespace {

using namespace ProgramImage;
using BlockBytes::byteAt;

const QByteArray LibraryOpen = "<NQ4Pr_Lib";
const QByteArray LibraryClose = "NQ4Pr_Lib>";
using namespace ProgramRecordTags;
const TaggedText::InnerTags ProgramTags{RecordOpen, RecordClose, ImageOpen, ImageClose};
const QByteArray OrganSectionOpen = OrganOpen + OrganNumber;
const QByteArray OrganSectionClose = OrganClose + OrganNumber;

// A record, or a common section, of 99 bytes or fewer carries no program:
// the record of an empty program is 48 bytes.
constexpr qsizetype ShortestRecord = 100;
// Where the common block keeps the layer count.
constexpr int CommonLayerCount = LayerCountAt - CommonAt;
// The program that lends its organ block to an older record without one.
constexpr int OrganDonor = 1;
// The record's own version stamp in front of the common block.
const QByteArray ImageStamp("NQ4\x04\x05", 5);

QByteArray digits(int number, int width) { return QByteArray::number(number).rightJustified(width, '0').right(width); }

QByteArray section(const QByteArray& open, const QByteArray& close, const QByteArray& record)
{
    return NQ4_File_Module::GET_DATA_FROM_FILE(open, close, record);
}

QByteArray layerSection(int layer, const QByteArray& record)
{
    const QByteArray index = digits(layer, 3);
    return section(LayerOpen + index, LayerClose + index, record);
}

// The image a current record carries, read to the record's own end, or
// nothing when its inner closing tag is missing.
std::optional<QByteArray> currentImage(const QByteArray& record)
{
    return TaggedText::InnerImage(record, ProgramTags);
}

// The common block of an older record's common section, or nothing when the
// section is missing, too short or does not unpack to a whole block.
std::optional<QByteArray> commonBlockOf(const QByteArray& commonSection)
{
    if (commonSection.size() < ShortestRecord)
        return std::nullopt;
    const QByteArray block = MIDI_codec_Module::Data_Unpack(commonSection.mid(NameLength));
    if (block.size() < CommonLength)
        return std::nullopt;
    return block.left(CommonLength);
}

// Whether an info or virtual-parameter section carries a block as long as
// its own record count makes it: a block that disagrees with its count would
// misplace every block behind it in the image.
bool wholeBlock(const QByteArray& payload, bool info)
{
    if (payload.isEmpty())
        return false;
    const QByteArray block = MIDI_codec_Module::Data_Unpack(payload).mid(BlockHeaderLength);
    if (block.size() < BlockHeaderLength)
        return false;
    return (info ? InfoLength(block, 0) : VPSLength(block, 0)) == block.size();
}

// The template's layer area must be whole for its layers to be replaced.
bool usableTemplate(const ObjProgramClass& program)
{
    const int layers = program.FUN_Layer_Count();
    return layers >= 1 && layers <= MaxLayers && program.DATA.size() >= InfoAt(program.DATA);
}

// The organ block of the donor program with the record's own program mode in
// its byte 0 (the image's byte 157 is the common block's last byte too): a
// borrowed block must not turn a program into an organ-mode one. Zero bytes
// where the donor holds no organ block.
QByteArray borrowedOrgan(const QByteArray& commonBlock)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* donor = store ? store->Program.find(OrganDonor) : nullptr;
    QByteArray organ = donor && donor->DATA.size() >= OrganAt + OrganLength ? donor->DATA.mid(OrganAt, OrganLength)
                                                                              : QByteArray(OrganLength, '\0');
    organ[0] = commonBlock.at(CommonLength - 1);
    return organ;
}

} // namespace

QByteArray ObjProgramClass::Format_PRG(int number) const
{
    return TaggedText::InnerRecord(ProgramTags, number, DATA);
}

void ObjProgramClass::AppendRecord(QByteArray& text, int number) const
{
    TaggedText::AppendInnerRecord(text, ProgramTags, number, DATA);
}

QByteArray ObjProgramClass::Format_LIB(int number) const
{
    const QByteArray n = digits(number, 5);
    return LibraryOpen + n + DATA + LibraryClose + n;
}

void ObjProgramClass::U_Format_PRG(const QByteArray& record)
{
    if (record.size() < ShortestRecord)
        return;
    if (record.contains(ImageOpen)) {
        if (const std::optional<QByteArray> image = currentImage(record))
            DATA = *image;
        return;
    }

    // The older sectioned record, built on a copy of the template so that a
    // record or template that cannot be read leaves this image whole.
    const QByteArray commonSection = section(CommonOpen, CommonClose, record);
    const std::optional<QByteArray> common = commonBlockOf(commonSection);
    if (!common)
        return;
    ObjProgramClass built;
    built.NEW_Program();
    if (!usableTemplate(built))
        return;
    const int templateLayers = built.FUN_Layer_Count();
    // A program holds 1 to 32 layers, whatever a damaged count claims.
    const int layers = std::clamp(byteAt(*common, CommonLayerCount), 1, MaxLayers);

    built.IMPORT_Common(commonSection);
    // The layer area still holds the template's layers: the count must say
    // so while layers are replaced, added and removed.
    built.Change_Layer_Count(templateLayers);
    const QByteArray organ = section(OrganSectionOpen, OrganSectionClose, record);
    if (!organ.isEmpty())
        built.IMPORT_DW6(organ);

    // A missing or short layer section keeps what stands at its place (the
    // template's layer, or the copy of layer 0 that an insert adds).
    built.IMPORT_Layer(0, layerSection(0, record));
    for (int layer = 1; layer < layers; ++layer) {
        if (layer >= built.FUN_Layer_Count())
            built.Layer_Insert(layer);
        built.IMPORT_Layer(layer, layerSection(layer, record));
    }
    for (int count = built.FUN_Layer_Count(); count > layers; --count)
        built.Layer_Delete(count - 1);
    if (built.FUN_Layer_Count() != layers)
        return;

    const QByteArray info = section(InfoOpen, InfoClose, record);
    if (wholeBlock(info, true))
        built.IMPORT_Info(info);
    const QByteArray table = section(TableOpen, TableClose, record);
    if (wholeBlock(table, false))
        built.IMPORT_VirPar(table);
    DATA = built.DATA;
}

bool ObjProgramClass::U_Format_PRG_Whole(const QByteArray& record)
{
    ObjProgramClass read;
    read.U_Format_PRG(record);
    if (!Whole(read.DATA))
        return false;
    DATA = read.DATA;
    return true;
}

void ObjProgramClass::U_Format_PRG_Old(const QByteArray& record)
{
    if (record.size() < ShortestRecord || record.contains(ImageOpen))
        return;
    const QByteArray commonSection = section(CommonOpen, CommonClose, record);
    const std::optional<QByteArray> common = commonBlockOf(commonSection);
    if (!common)
        return;

    QByteArray organ;
    const QByteArray organSection = section(OrganSectionOpen, OrganSectionClose, record);
    if (organSection.isEmpty()) {
        organ = borrowedOrgan(*common);
    } else {
        organ = MIDI_codec_Module::Data_Unpack(organSection);
        if (organ.size() < OrganLength)
            return;
    }

    // Every layer the count calls for must be there whole: a layer cut short
    // would put the next one at the wrong place.
    const int layers = std::min(byteAt(*common, CommonLayerCount), MaxLayers);
    QByteArray records;
    for (int layer = 0; layer < layers; ++layer) {
        const QByteArray unpacked = MIDI_codec_Module::Data_Unpack(layerSection(layer, record));
        if (unpacked.size() < LayerLength)
            return;
        records += unpacked.left(LayerLength);
    }

    QByteArray image = commonSection.left(NameLength) + ImageStamp + common->left(CommonLength - 1)
                       + organ.left(OrganLength) + records;
    // The count says how many layers the image holds.
    image[LayerCountAt] = char(layers);
    DATA = image;
}
