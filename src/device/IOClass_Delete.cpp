#include "device/IOClass.h"

#include "device/DeleteKinds.h"
#include "device/Master_Module.h"
#include "platform/Dialogs.h"

QByteArray IOClass::DELETE_OBJECT(int type, int number)
{
    if (type < 0 || type > HighestField || number < 0 || number > HighestField)
        return {};
    const QByteArray message = DeleteMessage(type, number);
    // The keyboard answers a delete with the info of what it now keeps at
    // that number (a factory object may reappear there); that one info is
    // taken as a request to receive the object anew. Every delete under way
    // waits for its own answer: a second one does not take the first's place.
    Action_Type = ActionDelete;
    if (!DeleteOwed(type, number))
        DeletesOwed.append(OwedDelete{type, number});
    return message;
}

namespace {

// The delete is no longer owed; with none left, an info is no delete's answer.
bool takeOwed(IOClass& engine, int type, int number)
{
    if (!engine.DeletesOwed.removeOne(IOClass::OwedDelete{type, number}))
        return false;
    if (engine.DeletesOwed.isEmpty() && engine.Action_Type == IOClass::ActionDelete)
        engine.Action_Type = 0;
    return true;
}

} // namespace

void IOClass::Delete_Answered(bool accepted)
{
    if (!DeletesOwed.isEmpty())
        Delete_Answered(DeletesOwed.front().type, DeletesOwed.front().number, accepted);
}

void IOClass::Delete_Answered(int type, int number, bool accepted)
{
    if (!takeOwed(*this, type, number))
        return;
    if (accepted)
        Master_Module::COM_Delete_OBJ_Done(type, number);
    else
        Dialogs::placeAfterOutcome();
}

void IOClass::Delete_Refused(int type, int number, int code)
{
    if (!takeOwed(*this, type, number))
        return;
    Dialogs::message(
        DeleteKinds::RefusedText(DeleteKinds::Named(DeleteKinds::ByObjectType(type), number), RefusalReason(code)));
}

void IOClass::Delete_Forgotten(int type, int number) { takeOwed(*this, type, number); }
