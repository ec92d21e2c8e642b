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
    // taken as a request to receive the object anew.
    Action_Type = ActionDelete;
    DeletePending = true;
    DeleteType = type;
    DeleteNumber = number;
    return message;
}

void IOClass::Delete_Answered(bool accepted)
{
    if (!DeletePending)
        return;
    DeletePending = false;
    if (accepted)
        Master_Module::COM_Delete_OBJ_Done(DeleteType, DeleteNumber);
}

void IOClass::Delete_Refused(int code)
{
    if (!DeletePending)
        return;
    DeletePending = false;
    Dialogs::message(DeleteKinds::RefusedText(DeleteKinds::Named(DeleteKinds::ByObjectType(DeleteType), DeleteNumber),
                                              RefusalReason(code)));
}

void IOClass::Delete_Forgotten()
{
    DeletePending = false;
    if (Action_Type == ActionDelete)
        Action_Type = 0;
}
