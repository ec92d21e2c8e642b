#include "device/Write_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "main/Program_Banks_Module.h"
#include "platform/Dialogs.h"

namespace {

constexpr int NameField = 20;

QByteArray field(const QByteArray& name)
{
    QByteArray bytes = name;
    MacModule::NameStrN(bytes, NameField);
    return bytes;
}

// Puts the 20-byte name at the start of an object's image.
void nameImage(QByteArray& image, const QByteArray& name)
{
    if (image.size() < NameField)
        image.append(QByteArray(NameField - image.size(), '\0'));
    image.replace(0, NameField, field(name));
}

template <typename Objects>
auto* storedObject(Objects& objects, int number)
{
    return (number >= 0 && std::size_t(number) < objects.size()) ? &objects[std::size_t(number)] : nullptr;
}

} // namespace

namespace Write_Module {

void Change_ProgNameEdit(int channel, const QByteArray& name)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()))
        return;
    NQ4ProgClass* program = Program_Banks_Module::NQ4EDIT[channel].get();
    if (!program)
        return;
    program->ProgName = field(MacModule::FixName(name));
}

void Change_ProgNameRom(int number, const QByteArray& name)
{
    if (number <= 0) {
        Dialogs::message(QLatin1String(NoObjectZeroMessage));
        return;
    }
    if (!Declaration_Module::NQ4OBJ)
        return;
    if (auto* program = storedObject(Declaration_Module::NQ4OBJ->Program, number))
        nameImage(program->DATA, name);
}

void Change_SetupNameRom(int number, const QByteArray& name)
{
    if (number <= 0) {
        Dialogs::message(QLatin1String(NoObjectZeroMessage));
        return;
    }
    if (!Declaration_Module::NQ4OBJ)
        return;
    auto* multi = storedObject(Declaration_Module::NQ4OBJ->Multi, number);
    if (!multi || multi->IsEmpty())
        return;
    nameImage(multi->DATA, name);
}

void Change_ProgLayerNameEdit(int /*channel*/, int layer, const QByteArray& name)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel >= int(Program_Banks_Module::NQ4EDIT.size()))
        return;
    NQ4ProgClass* program = Program_Banks_Module::NQ4EDIT[channel].get();
    if (!program || layer < 0 || layer >= int(program->LayerName.size()))
        return;
    program->LayerName[layer] = field(name);
}

} // namespace Write_Module
