#include "device/IOClass.h"

#include "app/Declaration_Module_Objects.h"
#include "app/ObjectNumbers.h"
#include "device/ClockWin.h"
#include "device/M_BAR_PN.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreGate.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObjectEdits.h"
#include "tools/ObjectInspector.h"

QString IOClass::NameOf(int number) const
{
    return oName.value(number);
}

QString IOClass::Get_Opened_Obj(int offset, int length)
{
    Ob_Offs = offset;
    Slice_Len = length;
    Requests.Sent({TransferRequests::Read, Ob_Type, cur_ID, offset});
    MIDI_Module::Send_sysex(ReadMessage(Ob_Type, cur_ID, offset, length));
    return QString();
}

void IOClass::Read_Slice(int offset, int length)
{
    MES = Get_Opened_Obj(offset, length);
    // Outside a reception (an info taken while idle) there is nothing to
    // repeat: the repeat re-sends opens only while a reception runs.
    if (Receive_ON)
        RepeatReqest();
}

QString IOClass::Open_Object_Test(int type, int number)
{
    if (!TestOpenAccepts(type, number))
        return QString();
    const QByteArray message = OpenMessage(type, number);
    MIDI_Module::Send_sysex(message);
    return ObjectInspector::HexText(message);
}

bool IOClass::TestOpenAccepts(int type, int number)
{
    return type >= 1 && type <= HighestField && number >= 1 && number <= HighestField;
}

void IOClass::Resp_Info(const QByteArray& block)
{
    const std::optional<Message> info = ParseBlock(block);
    if (!info)
        return;
    const int n = info->number;
    Ob_Type = info->type;
    cur_ID = n;
    Ob_Len = info->length;
    if (n >= 0 && n < NameCount)
        oName[n] = Opcode_Module::TrimSpaceName(info->name);
    Announced.insert(n);
    Ob_NameField = info->name.left(NameBytes::Field);
    Ob_NameField.append(NameBytes::Field - Ob_NameField.size(), '\0');

    switch (Action_Type) {
    case ActionBank:
    case ActionOne: {
        // Each info starts its object afresh: nothing of an earlier object
        // (or an earlier try at this one) stays in the collection.
        Expected_Size = Ob_Len;
        RecBlock.clear();
        Slice_Tries = 0;
        const int chunk = ObjectModule::Chunk_Size_IN > 0 ? ObjectModule::Chunk_Size_IN : Ob_Len;
        if (Ob_Len <= 0)
            Finish_Object();  // nothing to read
        else
            Read_Slice(0, qMin(Ob_Len, chunk));
        break;
    }
    case ActionNames:
        // A song list is kept named from a name scan alone.
        if (Ob_Type == TransferType::Song && Declaration_Module::NQ4OBJ) {
            if (ObjSongClass* song = Declaration_Module::NQ4OBJ->Song.find(n))
                ObjectEdits::ReName(*song, info->name.left(NameBytes::Field));
        }
        cur_ID = n + 1;
        RepeatReqest();
        MES = Open_Object(Ob_Type, cur_ID);
        break;
    default:
        break;
    }
    Show_Progress(n, QStringLiteral("Receiving... ") + ObjectNumbers::FourDigits(n) + QStringLiteral("  ") + NameOf(n));
}

void IOClass::Resp_Delete_Info(const Message& info)
{
    const int n = info.number;
    if (n >= 0 && n < NameCount)
        oName[n] = Opcode_Module::TrimSpaceName(info.name);
    // The keyboard took the delete: the old copy goes, and what the keyboard
    // now keeps at that number is fetched in its place. Only the answer to a
    // delete is received anew; later infos are taken as any other.
    Delete_Answered(info.type, n, true);
    if (const int step = M_BAR_PN::RefetchCodeFor(info.type))
        M_BAR_PN::ShowRecR(step, -1, 0, 0, n);  // may replace this engine: nothing after it
}

void IOClass::Resp_Nack(int code)
{
    if (!Receive_ON)
        return;
    // A scan asks for what the keyboard holds, so an object it does not have
    // leaves the store too. One object is fetched to act on it: a refusal
    // then says nothing the editor's own copy (its bank, its lists, its data
    // file) should lose, unless that copy is empty already.
    const bool missing = code == NackObjectNotFound;
    const StoredObject* entry = StoredEntry(Ob_Type, cur_ID);
    const bool emptied = missing && (Action_Type != ActionOne || !entry || entry->IsEmpty());
    if (!emptied)
        Kept_Refusals.append({cur_ID, code});
    if (missing && !emptied) {
        if (NQ4Class* store = Declaration_Module::NQ4OBJ.get())
            KeyboardWord::SaidNone(*store, Ob_Type, cur_ID);
    }
    if (Controls_ON) {
        QString text = QStringLiteral("Checking... ") + ObjectNumbers::FourDigits(cur_ID);
        if (!emptied)
            text += QStringLiteral("  not read: ") + RefusalBrief(code);
        if (StatLab)
            StatLab->SetCaption(text);
        if (emptied)
            Clean_Object(Ob_Type, cur_ID);
        if (PBar)
            PBar->SetValue(cur_ID - Range_Lo);
    }
    cur_ID += 1;
    RepeatReqest();
    // A refusal naming nothing, while a second answer is owed to what it
    // refused: the next number waits for that answer, which a refusal of its
    // own could not be told from.
    if (Requests.Holding() && cur_ID <= Range_Hi) {
        Held_Open = true;
        return;
    }
    MES = Open_Object(Ob_Type, cur_ID);
}

void IOClass::Release_Held()
{
    if (!Receive_ON || !Held_Open)
        return;
    Held_Open = false;
    RepeatReqest();
    MES = Open_Object(Ob_Type, cur_ID);
}

TransferRequests::Due IOClass::Period_Passed(bool repeatedLastTime)
{
    return Receive_ON ? Requests.PeriodPassed(repeatedLastTime) : TransferRequests::Due::Nothing;
}

void IOClass::RepeatReqest()
{
    RepeatReq = true;
    if (RepeatReqCancel) {
        RepeatReq = false;
        RepeatReqCancel = false;
        return;
    }
    ClockWin::instance().ArmRepeat();
}

void IOClass::RepeatReqestCancel()
{
    if (!RepeatReq)
        return;
    RepeatReq = false;
    if (ClockWin* clock = ClockWin::existing())
        clock->TimerRR->stop();
}
