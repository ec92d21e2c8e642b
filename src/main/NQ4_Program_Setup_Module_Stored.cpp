// The one road of a change to what a stored program or multi holds
// (StoredChange, NQ4_Program_Setup_Module.h).
#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/EditBuffers.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"
#include "library/LibrarianView.h"
#include "library/WriteDialogs.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "multi/ZoneArrayCont.h"
#include "platform/Dialogs.h"
#include "program/ProgramViews.h"

namespace StoredChange {

namespace {

constexpr int Channels = 16;

bool programMode() { return Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode; }
bool multiMode() { return Win_Manage_Module::NQ4_Mode == Win_Manage_Module::MultiMode; }

bool plays(int channel, int number) { return Declaration_Module::CUR_Prg[std::size_t(channel)] == number; }

// Whether a zone of the edited multi, which the keyboard plays in multi mode,
// plays program number.
bool currentMultiPlays(int number)
{
    const MultiClass* multi = Program_Banks_Module::EditedMulti();
    if (!multi)
        return false;
    const int zones = std::min(multi->read_ZONE_COUNT(), ZoneArrayCont::Summaries);
    for (int zone = 0; zone < zones; ++zone) {
        const QList<int> values = multi->ZoneSumValues(zone);
        if (values.size() >= 2 && values[0] * 256 + values[1] == number)
            return true;
    }
    return false;
}

QString channelsNamed(const QList<int>& channels)
{
    QStringList numbers;
    for (const int channel : channels)
        numbers << QString::number(channel + 1);
    if (numbers.size() == 1)
        return QStringLiteral("Channel ") + numbers.first();
    const QString last = numbers.takeLast();
    return QStringLiteral("Channels ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Every view that names program number shows what the store holds there.
void showProgram(int number, Change change)
{
    // A reception repaints its own grid: a bank of them once at its end.
    if (change != Change::Received)
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
    NQ4_Program_Setup_Module::Show_Stored_Program(number);
    ZoneArrayCont::ZoneArr().ShowProgram(number);
    LibrarianView::Slot.run(&LibrarianView::Hooks::RepaintBank);
    WritePRGView::Slot.run(&WritePRGView::Hooks::ShowStored, number);
}

// In program mode, the channels that play number take its new name, in the
// editor and in the keyboard's edit buffer, edits and all.
void renameChannels(int number)
{
    const ObjProgramClass* stored = Declaration_Module::StoredProgram(number);
    if (!programMode() || !stored || !stored->OK())
        return;
    // The buffer takes what the store holds: no edit of the user's.
    const EditBuffers::NotAnEdit notAnEdit;
    for (int channel = 0; channel < Channels; ++channel) {
        const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
        if (plays(channel, number) && edited && !edited->DAT_C.isEmpty())
            Write_Module::Change_ProgNameEdit(channel, stored->Name());
    }
}

// What plays number is given it again, but what is kept.
void playProgram(int number, const Kept& kept)
{
    const ObjProgramClass* stored = Declaration_Module::StoredProgram(number);
    if (!stored || !stored->OK())
        return;
    if (programMode()) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (plays(channel, number) && !kept.channels.contains(channel)
                && Master_Module::COM_SelectProgram(channel, number))
                stored->Bring_Program_Obj(channel, number);
        }
    } else if (multiMode() && !kept.multi && currentMultiPlays(number)) {
        NQ4_Program_Setup_Module::Play_Stored_Multi(Declaration_Module::CUR_SetNo);
    }
}

// The channels other than `except` that play program `number` with edits
// that were never written (EditBuffers::Edited).
QList<int> editedChannels(int number, int except)
{
    QList<int> edited;
    for (int channel = 0; channel < Channels; ++channel)
        if (channel != except && plays(channel, number) && EditBuffers::Edited(channel))
            edited.append(channel);
    return edited;
}

// The question Ask puts, for the channels named, or for the current multi
// (channels empty).
QString keepEditsQuestion(int number, const QList<int>& channels)
{
    const QString program = QString::number(number);
    if (channels.isEmpty())
        return QStringLiteral("The current multi %1 has edits that were never written, and its zones play %2. Keep "
                              "the edits? (No selects the multi again with the new %2, and its edits are lost.)")
            .arg(Declaration_Module::CUR_SetNo)
            .arg(program);
    const QString who = channelsNamed(channels);
    const bool one = channels.size() == 1;
    return QStringLiteral("%1 %2 %3 with edits that were never written. Keep the edits? (No gives %4 the new %3, "
                          "and the edits are lost.)")
        .arg(who, one ? QStringLiteral("plays") : QStringLiteral("play"), program,
             one ? QStringLiteral("it") : QStringLiteral("them"));
}

} // namespace

Kept Ask(int number, int except)
{
    Kept kept;
    if (except >= 0)
        kept.channels.append(except);
    if (programMode()) {
        const QList<int> edited = editedChannels(number, except);
        if (!edited.isEmpty()
            && Dialogs::ask(keepEditsQuestion(number, edited), Dialogs::Buttons::YesNo) == Dialogs::Yes)
            kept.channels += edited;
    } else if (multiMode() && Win_Manage_Module::SetupHasChanged && currentMultiPlays(number)) {
        kept.multi = Dialogs::ask(keepEditsQuestion(number, {}), Dialogs::Buttons::YesNo) == Dialogs::Yes;
    }
    return kept;
}

Kept AskMulti(int number)
{
    Kept kept;
    if (multiMode() && Win_Manage_Module::SetupHasChanged && number == Declaration_Module::CUR_SetNo)
        kept.multi = Dialogs::ask(QStringLiteral("The current multi %1 has edits that were never written. Keep the "
                                                 "edits? (No selects the new %1, and the edits are lost.)")
                                      .arg(number),
                                  Dialogs::Buttons::YesNo)
            == Dialogs::Yes;
    return kept;
}

void Program(int number, Change change, const Kept& kept)
{
    if (number < 0)
        return;
    showProgram(number, change);
    if (change == Change::Renamed)
        renameChannels(number);
    else if (change == Change::Written)
        playProgram(number, kept);
}

void Multi(int number, Change change, const Kept& kept)
{
    if (number < 0)
        return;
    if (change != Change::Received)
        KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    WriteSTPView::Slot.run(&WriteSTPView::Hooks::ShowStored, number);
    switch (change) {
    case Change::Written:
        if (!kept.multi)
            NQ4_Program_Setup_Module::Play_Stored_Multi(number);
        break;
    case Change::Shown: NQ4_Program_Setup_Module::Show_Stored_Multi(number); break;
    case Change::Renamed: {
        // The current multi is the keyboard's edit multi, which the multi
        // editor shows and Write Multi stores back under the number: it takes
        // the new name too, in the keyboard as well, so that neither a Write
        // nor the next reading of the edit multi brings the old name back. An
        // empty entry took no name, and the edited multi keeps its own.
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        const ObjMultiClass* stored = store ? store->Multi.find(number) : nullptr;
        if (stored && !stored->IsEmpty() && NQ4_Program_Setup_Module::Show_Stored_Multi(number))
            Program_Banks_Module::NQ4SET->Send_Edit_SetupBase();
        break;
    }
    case Change::Received: break;
    }
}

} // namespace StoredChange
