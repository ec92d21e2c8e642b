#include "device/IOClass.h"

#include "app/MacModule.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"

namespace {

constexpr int AlgorithmType = 149;

void groups2(QByteArray& message, int value)
{
    message.append(char(value % 128));
    message.append(char((value / 128) % 128));
}

void groups3(QByteArray& message, int value)
{
    message.append(char(value % 128));
    message.append(char((value / 128) % 128));
    message.append(char((value / 16384) % 128));
}

QByteArray start(int code, int type, int id)
{
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.append(char(0x5A));
    message.append(char(code));
    message.append(char(0));
    groups2(message, type);
    groups2(message, id);
    return message;
}

// The first 16 bytes of the name, zero-filled to 18; a byte outside ASCII
// travels as a space, since the keyboard cannot read one of 80 hex or above.
QByteArray nameField(const QByteArray& name)
{
    QByteArray field = MacModule::FixName(name);
    for (char& byte : field) {
        if (static_cast<unsigned char>(byte) > 0x7F)
            byte = ' ';
    }
    return field;
}

} // namespace

QByteArray IOClass::PPREPARE_OBJECT(int type, int id, int size, const QByteArray& name) const
{
    QByteArray message = start(0x06, type, id);
    groups3(message, size);
    message.append(nameField(type == AlgorithmType ? QByteArray("Alg") : name));
    message.append(char(0xF7));
    return message;
}

QByteArray IOClass::Format_Object(const QByteArray& slice, int offset, int type, int id) const
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(slice);
    const int sum = MakeCheckSum(packed);
    QByteArray message = start(0x01, type, id);
    groups3(message, offset);
    groups3(message, int(slice.size()));
    message.append(packed);
    message.append(char(sum % 128));
    message.append(char(sum / 128));
    message.append(char(0xF7));
    return message;
}

QByteArray IOClass::SAVE_OBJECT(int type, int id) const
{
    QByteArray message = start(0x21, type, id);
    message.append(char(0xF7));
    return message;
}

int IOClass::MakeCheckSum(const QByteArray& packed)
{
    int sum = 0;
    for (const char byte : packed)
        sum = (sum + static_cast<unsigned char>(byte)) % 16384;
    return sum;
}

void IOClass::SPOOL_OBJECT(const QByteArray& data, const QByteArray& name, int type, int id, const QString& description)
{
    SpoolClass* queue = Write_Module::SendSpool.get();
    if (!queue)
        return;
    const int size = int(data.size());
    const int chunk = ObjectModule::Chunk_Size_OUT > 0 ? ObjectModule::Chunk_Size_OUT : size;
    queue->Add(PPREPARE_OBJECT(type, id, size, name), QString(), type);
    if (size == 0 || chunk == 0) {
        queue->Add(Format_Object(data, 0, type, id), description, -1);
    } else {
        for (int offset = 0; offset < size; offset += chunk)
            queue->Add(Format_Object(data.mid(offset, chunk), offset, type, id), description, -1);
    }
    queue->Add(SAVE_OBJECT(type, id), description, -1);
}
