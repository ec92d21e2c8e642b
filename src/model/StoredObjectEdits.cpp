/*
 * Edits names, categories and base sections directly in the raw images of stored objects, and
 * sends an edited multi's base section to the keyboard. Names written here to multis and layer
 * records pass through nameField, so they always fill exactly 20 bytes.
 */
#include "model/StoredObjectEdits.h"

#include "device/Model_Module.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_codec_Module.h"
#include "model/EditObjects.h"
#include "model/NQ4Class.h"
#include "model/StoredProgramImage.h"

namespace {

// A 4-byte name gains 16 zero bytes and a 25-byte one loses its last 5; cutting first keeps the
// fill count from going negative.
QByteArray nameField(const QByteArray& block)
{
    QByteArray field = block.left(NameBytes::Field);
    field.append(QByteArray(NameBytes::Field - field.size(), '\0'));
    return field;
}

void writeName(QByteArray& image, const QByteArray& block)
{
    if (image.size() < NameBytes::Field)
        image.append(QByteArray(NameBytes::Field - image.size(), '\0'));
    image.replace(0, NameBytes::Field, nameField(block));
}

} // namespace

namespace ObjectEdits {

QByteArray AsciiName(QByteArray name)
{
    for (char& byte : name) {
        // Where char is signed, bytes above 7F are negative and would never pass this test without
        // the cast.
        if (static_cast<unsigned char>(byte) > 0x7F)
            byte = ' ';
    }
    return name;
}

void ReName(ObjProgramClass& program, const QByteArray& block) { program.ReName(block); }

void ReName(ObjSongClass& song, const QByteArray& block) { song.ReName(block); }

void ReName(ObjMultiClass& multi, const QByteArray& block)
{
    if (!multi.IsEmpty())
        writeName(multi.DATA, block);
}

bool ReCatM(ObjProgramClass& program, int category)
{
    // The category byte is at index CatMAt, so an image of exactly CatMAt bytes does not reach it
    // yet.
    if (program.DATA.size() <= ProgramImage::CatMAt)
        return false;
    program.ReCatM(category);
    return true;
}

QByteArray EXPORT_Base(const ObjMultiClass& multi)
{
    if (multi.IsEmpty())
        return {};
    return nameField(multi.DATA) + MIDI_codec_Module::Data_Pack(multi.DATA.mid(MultiBaseAt, MultiBaseLength));
}

void IMPORT_Base(ObjMultiClass& multi, const QByteArray& data)
{
    QByteArray& image = multi.DATA;
    // The name travels unpacked in front, so only the bytes behind it are unpacked; anything
    // beyond 27 bytes is dropped.
    const QByteArray base = MIDI_codec_Module::Data_Unpack(data.mid(NameBytes::Field)).left(MultiBaseLength);
    // The image keeps its size: a short one takes the base bytes that fall
    // inside it, and an empty one stays empty.
    for (qsizetype i = 0; i < base.size() && MultiBaseAt + i < image.size(); ++i)
        image[MultiBaseAt + i] = base[i];
    ReName(multi, data);
}

void RenameLayer(LayerIntClass& layer, const QByteArray& name)
{
    // The name ends at byte 310, so a record of 310 to 317 bytes keeps its length, while one of
    // 100 bytes gains 218 zeros.
    if (layer.MLbL.size() < LayerNameAt + NameBytes::Field)
        layer.MLbL.append(QByteArray(LayerRecordLength - layer.MLbL.size(), '\0'));
    layer.MLbL.replace(LayerNameAt, NameBytes::Field, nameField(name));
}

} // namespace ObjectEdits

void MultiClass::Send_Edit_SetupBase() const
{
    using namespace ObjectEdits;
    // An image under 50 bytes lacks part of the base section, so nothing is sent or displayed.
    if (DATA.size() < MultiBaseAt + MultiBaseLength)
        return;
    Model_Module::Dump_Send(0, DumpType::Multi, DumpSource::EditBuffer, MultiPart::Base, 0, PackBase(),
                            Model_Module::OpBlock);
    Display_Base();
}
