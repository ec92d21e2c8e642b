#include "device/FIFOClass.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QString>

// A multi the editor has asked the keyboard to select, held until the
// keyboard answers for it.

namespace {

struct MultiBeingSelected {
    int number = 0;  // 0: none waits
    int shown = 0;   // the multi number the editor showed
    int current = 0; // the multi the keyboard played
    QByteArray edited;
};

MultiBeingSelected& multiBeingSelected()
{
    static MultiBeingSelected waiting;
    return waiting;
}

// The image a select takes from the editor's store into the edited multi;
// empty where the store holds no such multi (the edited multi then stays).
QByteArray imageSelectBrings(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjMultiClass* multi = store ? store->Multi.find(number) : nullptr;
    return multi ? multi->DATA : QByteArray();
}

} // namespace

void FIFOClass::Selecting_Multi(int number)
{
    const MultiClass* edited = Program_Banks_Module::NQ4SET.get();
    multiBeingSelected() = {number, Declaration_Module::CUR_SetNo, Declaration_Module::CUR_MULTI,
                            edited ? edited->DATA : QByteArray()};
}

void FIFOClass::Selected_Multi_Base(int number, const QByteArray& block)
{
    // The select loaded the multi into the keyboard's edit multi.
    if (multiBeingSelected().number == number && number == Declaration_Module::CUR_SetNo)
        Take_Setup_Base(block);
}

void FIFOClass::Multi_Answered(int number)
{
    if (multiBeingSelected().number == number)
        multiBeingSelected() = {};
}

bool FIFOClass::Multi_Refused(const QByteArray& block)
{
    const MultiBeingSelected was = multiBeingSelected();
    if (!ReplyAsked || was.number < 1 || ReplyBlock::At(block, TypeAt) != DumpType::Multi
        || ReplyBlock::At(block, SourceAt) != DumpSource::Stored || ReplyBlock::At(block, PartAt) != MultiPart::Base
        || ReplyBlock::Number(block) != was.number)
        return false;
    multiBeingSelected() = {};
    Declaration_Module::CUR_SetNo = was.shown;
    Declaration_Module::CUR_MULTI = was.current;
    if (MultiClass* edited = Program_Banks_Module::NQ4SET.get()) {
        // Only what the select itself brought in is undone: an edited multi
        // that has changed since is the user's.
        const QByteArray brought = imageSelectBrings(was.number);
        if (!brought.isEmpty() && edited->DATA == brought && brought != was.edited)
            edited->OBJ_Set_Multi_Data(was.edited);
        edited->Display_Base();
    }
    // The select's summary request emptied the zone strip; the keyboard
    // still plays its edited multi, whose summary fills it again.
    DumpReq_Module::ASK_SUMMARY_SETUP(0);
    Dialogs::message(QStringLiteral("The keyboard refused multi %1, so it was not selected; the editor still shows "
                                    "multi %2.")
                         .arg(was.number)
                         .arg(was.shown));
    return true;
}
