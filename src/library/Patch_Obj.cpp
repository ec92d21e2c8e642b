/*
 * Edits and sends a program kept as one run of bytes by passing it through a temporary
 * NQ4ProgClass. The setters go through rebuild, which parses Data, applies one change and writes
 * the result back, while the getters cut their part straight out of Data without parsing. Both
 * send functions parse the record again and leave it unchanged.
 */
#include "library/Patch_Obj.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "files/NQ4_File_Module.h"
#include "model/NQ4ProgClass.h"

#include <functional>

namespace {

constexpr int NameField = 20;
constexpr int CategoryAt = NameField;
constexpr int ProgramsPerBank = 128;

NQ4ProgClass parsed(const QByteArray& data)
{
    NQ4ProgClass program;
    program.U_Format_PRG(data);
    return program;
}

QByteArray recordOf(const NQ4ProgClass& program)
{
    QByteArray name = program.ProgramName();
    MacModule::NameStrN(name, NameField);
    // The name must fill exactly 20 bytes here, because Cat reads the category at fixed offset 20.
    return name + char(program.ProgramCatM & 0xFF) + program.Format_PRG(0);
}

void rebuild(QByteArray& data, const std::function<void(NQ4ProgClass&)>& change)
{
    NQ4ProgClass program = parsed(data);
    change(program);
    data = recordOf(program);
}

} // namespace

QByteArray Patch_Obj::Name() const
{
    const QByteArray field = Data.left(NameField);
    // A name that fills all 20 bytes has no terminator, so indexOf gives -1 and the whole field is
    // the name.
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

void Patch_Obj::Rename(const QByteArray& name)
{
    rebuild(Data, [&](NQ4ProgClass& p) { p.Rename(name); });
}

// Without the unsigned cast, code 200 would read as -56 where char is signed.
int Patch_Obj::Cat() const { return Data.size() > CategoryAt ? static_cast<unsigned char>(Data[CategoryAt]) : 0; }

void Patch_Obj::SetCat(int category)
{
    rebuild(Data, [&](NQ4ProgClass& p) { p.ProgramCatM = category; });
}

bool Patch_Obj::Exist() const
{
    return !NQ4_File_Module::GET_DATA_FROM_FILE("Prog*Comm>", "<Prog*Comm", Data).isEmpty();
}

QByteArray Patch_Obj::GetPage() const { return NQ4_File_Module::GET_DATA_FROM_FILE("<InfoPages", "InfoPages>", Data); }

QByteArray Patch_Obj::GetVirTable() const
{
    return NQ4_File_Module::GET_DATA_FROM_FILE("<VirParTab", "VirParTab>", Data);
}

void Patch_Obj::SetPage(const QByteArray& block)
{
    rebuild(Data, [&](NQ4ProgClass& p) { p.DAT_I = block; });
}

void Patch_Obj::SetVirTable(const QByteArray& table)
{
    rebuild(Data, [&](NQ4ProgClass& p) { p.DAT_VPS = table; });
}

void LibSend_Write_Patch(const Patch_Obj& record, int bank, int slot)
{
    if (record.Data.isEmpty())
        return;
    // Stored numbers start at 1, so bank 1, slot 0 gives 129; number 0 is what the edit buffer
    // send passes.
    parsed(record.Data).Send(0, bank * ProgramsPerBank + slot + 1, true);
}

void LibSend_Edit_Patch(const Patch_Obj& record, bool /*flag*/)
{
    if (record.Data.isEmpty())
        return;
    parsed(record.Data).Send(Declaration_Module::CUR_CHANNEL, 0, true);
}
