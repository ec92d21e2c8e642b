/*
 * Turns programs, multis, effects chains, layers and zones into byte texts and keeps them in the
 * clipboards declared in the header, which the whole program shares. An entry starts with a name
 * field of fixed length, so a reader can split it by position before looking for tags. For
 * programs, multis and chains, number 0 takes the object being edited and another number looks in
 * the object store; a Format function answers empty when there is nothing to copy, and its Copy
 * function then leaves the list alone.
 */
#include "library/Copy_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "files/NQ4_File_Module_Clip.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/FXChainClass.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ProgramRecordTags.h"
#include "multi/NewMLTModule.h"

namespace Copy_Module {

namespace {

// Stores a copy in a clipboard list; a full list takes nothing more.
template <std::size_t N>
void store(std::array<QByteArray, N>& list, int& count, bool restart, const QByteArray& text)
{
    // Only the count goes back to 0; older texts stay in the array until overwritten, so the
    // count, not the array, tells which entries are valid. With 1001 places the last index used is
    // 1000.
    if (restart)
        count = 0;
    if (count < 0 || count >= int(N))
        return;
    list[std::size_t(count)] = text;
    ++count;
}

// A borrowed pointer, null while no store exists, so callers test it before each lookup.
NQ4Class* objects() { return Declaration_Module::NQ4OBJ.get(); }

} // namespace

QByteArray Layer_Clip_Text(const QByteArray& name, const QByteArray& data)
{
    QByteArray text = name.left(NameBytes::Field);
    // The name is already cut, so the difference is never negative: a 5-byte name gets 15 zero
    // bytes in the 20-byte field, a full one gets none.
    text.append(NameBytes::Field - text.size(), '\0');
    if (data.size() >= 21)
        text += QByteArrayLiteral("D_a_t_a-->") + data + QByteArrayLiteral("<--D_a_t_a");
    return text;
}

QByteArray Layer_Clip_Record(const QByteArray& text)
{
    // Skips the name field first, so that name bytes are not searched for the markers.
    return NQ4_File_Module::U_Format_DATA(text.mid(NameBytes::Field));
}

QByteArray Layer_Clip_Name(const QByteArray& text)
{
    const QByteArray name = text.left(NameBytes::Field);
    // A name that fills the whole field has no zero byte, and is then returned uncut.
    const qsizetype end = name.indexOf('\0');
    return end < 0 ? name : name.left(end);
}

void Copy_ProgCom_Fun(const QByteArray& block) { Copy_ProgCom = block; }

void Copy_Zone_Fun(const QByteArray& name, const QByteArray& data) { Copy_Zone = Layer_Clip_Text(name, data); }

void CALL_Zone_Copy(int skip, int zone)
{
    // This just starts the transfer; the clipboard still holds its former text when the call
    // returns.
    if (skip == 0)
        RecMLT::ShowMe(RecMLT::CopyZone, zone, 0);
}

void Copy_Layer_Fun(const QByteArray& name, const QByteArray& data) { Copy_Layer = Layer_Clip_Text(name, data); }

void Duplicate_Layer_Fun(const QByteArray& name, const QByteArray& data)
{
    Duplicate_Layer = Layer_Clip_Text(name, data);
}

QByteArray Format_Program_Fun(int channel, int number)
{
    QByteArray name;
    int category = 0;
    QByteArray record;
    if (number == 0) {
        const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
        if (!program)
            return {};
        name = program->ProgramName();
        category = program->ProgramCatM;
        record = program->Format_PRG(0);
    } else {
        const ObjProgramClass* stored = objects() ? objects()->Program.find(number) : nullptr;
        if (!stored || !stored->OK())
            return {};
        name = stored->Name();
        category = stored->CatM();
        record = stored->Format_PRG(number);
    }
    MacModule::NameStr(name, NameBytes::Field);
    // The category byte sits right after the 20-byte name, so the record starts at offset 21.
    return name + char(category) + record;
}

void Copy_Program_Fun(int channel, int number, bool restart)
{
    const QByteArray entry = Format_Program_Fun(channel, number);
    // An empty entry never reaches store, so even with restart a failed copy keeps the old list
    // and its count.
    if (!entry.isEmpty())
        store(Copy_Program, Copy_Program_Count, restart, entry);
}

bool Read_Program_Entry(const QByteArray& entry, NQ4ProgClass& program)
{
    // A stored program's entry carries the image itself; the edited
    // program's carries the blocks in sections.
    if (entry.contains(ProgramRecordTags::ImageOpen)) {
        ObjProgramClass stored;
        stored.U_Format_PRG(entry);
        if (!stored.OK())
            return false;
        // Read into a local program first, so that an image without layers is refused before the
        // caller's program is touched.
        NQ4ProgClass read;
        read.CopyFrom_Obj(stored);
        if (read.ProgramLayerNo < 1)
            return false;
        program = std::move(read);
        return true;
    }
    // The sections are read straight into the caller's program, so the tag must be found before
    // anything is written there.
    if (!entry.contains(ProgramRecordTags::CommonOpen))
        return false;
    program.U_Format_PRG(entry);
    return true;
}

QByteArray Format_Setup_Fun(int number)
{
    QByteArray name;
    QByteArray record;
    if (number == 0) {
        const auto& multi = Program_Banks_Module::NQ4SET;
        if (!multi)
            return {};
        name = multi->MultiName();
        record = multi->Format_STP(0);
    } else {
        const ObjMultiClass* stored = objects() ? objects()->Multi.find(number) : nullptr;
        if (!stored || !stored->OK())
            return {};
        name = stored->Name();
        record = stored->Format_STP(number);
    }
    // A name alone would make a text that is not empty, and the clipboard would then count as
    // filled.
    if (record.isEmpty())
        return {};
    MacModule::NameStr(name, NameBytes::Field);
    return name + record;
}

void Copy_Setup_Fun(int number, bool restart)
{
    const QByteArray entry = Format_Setup_Fun(number);
    if (!entry.isEmpty())
        store(Copy_Setup, Copy_Setup_Count, restart, entry);
}

QByteArray Format_FXChain_Fun(int slot, int number)
{
    QByteArray name;
    QByteArray record;
    if (number == 0) {
        const FXChainClass* chain = Declaration_Module::ChainInSlot(slot);
        if (!chain)
            return {};
        // Latin-1 gives one byte per character, so cutting or padding by bytes keeps the name
        // field's length in characters.
        name = chain->ChainName().toLatin1();
        record = chain->Format_FXC(0);
    } else {
        const ObjFXChainClass* stored = objects() ? objects()->FXXChain.find(number) : nullptr;
        if (!stored || !stored->OK())
            return {};
        name = stored->DisplayName().toLatin1();
        record = stored->Format_FXC(0);
    }
    // Nothing to paste without a chain record.
    if (record.isEmpty())
        return {};
    MacModule::NameStr(name, NameBytes::Field);
    return name + record;
}

void Copy_FXChain_Fun(int slot, int number, bool restart)
{
    const QByteArray text = Format_FXChain_Fun(slot, number);
    if (!text.isEmpty())
        store(Copy_FXChain, Copy_FXChain_Count, restart, text);
}

QByteArray Copy_SetFX_Fun(int high, int low)
{
    if (high == 0 && low == 0) {
        const auto& multi = Program_Banks_Module::NQ4SET;
        return multi ? multi->PackFX() : QByteArray();
    }
    // The two parts are digits to base 128: high 2 and low 5 give multi 261. Both 0 was answered
    // above, so number 0 is never looked up in the store.
    const ObjMultiClass* stored = objects() ? objects()->Multi.find(high * 128 + low) : nullptr;
    return stored ? stored->EXPORT_FXData() : QByteArray();
}

} // namespace Copy_Module
