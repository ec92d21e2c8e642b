#include "device/IOClass.h"

#include "device/ObjectModule.h"
#include "device/SpoolClass.h"

QByteArray IOClass::PPREPARE_OBJECT(int type, int id, int size, const QByteArray& name) const
{
    return PrepareMessage(type, id, size, name);
}

QByteArray IOClass::Format_Object(const QByteArray& slice, int offset, int type, int id) const
{
    return DataMessage(slice, offset, type, id);
}

QByteArray IOClass::SAVE_OBJECT(int type, int id) const { return SaveMessage(type, id); }

QByteArray IOClass::SAVE_OBJECT_AS(int type, int id, const QByteArray& name) const
{
    return SaveAsMessage(type, id, name);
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
