// The one road of a change to what a stored program or multi holds
// (StoredChange, NQ4_Program_Setup_Module.h).
#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/EditBuffers.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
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

#include <algorithm>
#include <functional>

namespace StoredChange {

namespace {

constexpr int Channels = 16;

bool programMode() { return Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode; }
bool multiMode() { return Win_Manage_Module::NQ4_Mode == Win_Manage_Module::MultiMode; }

bool plays(int channel, int number) { return Declaration_Module::CUR_Prg[std::size_t(channel)] == number; }

// Whether a zone of the multi the keyboard plays in multi mode plays program
// number: a zone of the edited multi, or one of the zone strip, which shows
// the summary the keyboard sent of the multi (the edited multi may never
// have been read, or only in part).
bool currentMultiPlays(int number)
{
    if (const MultiClass* multi = Program_Banks_Module::EditedMulti()) {
        const int zones = std::min(multi->read_ZONE_COUNT(), ZoneArrayCont::Summaries);
        for (int zone = 0; zone < zones; ++zone) {
            const QList<int> values = multi->ZoneSumValues(zone);
            if (values.size() >= 2 && values[0] * 256 + values[1] == number)
                return true;
        }
    }
    const ZoneArrayCont& strip = ZoneArrayCont::ZoneArr();
    return std::any_of(strip.ZoneSum.begin(), strip.ZoneSum.end(),
                       [number](const ZoneSummaryState& zone) { return zone.Visible && zone.Program() == number; });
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

// Every view that names program number shows what the store holds there;
// the bank browser's list too where `listed`.
void showProgram(int number, bool listed)
{
    if (listed)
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

// The channels that keep their edits over a number given another program
// play a copy of their own there.
void keepCopies(int number, const Kept& kept)
{
    if (!programMode())
        return;
    for (const int channel : kept.channels)
        if (plays(channel, number))
            EditBuffers::PlaysOwnCopy(channel);
}

// In program mode the channels that play a deleted program go on playing
// it: their edit buffers hold it still, no longer what the number holds.
void keepDeleted(int number)
{
    if (!programMode())
        return;
    for (int channel = 0; channel < Channels; ++channel)
        if (plays(channel, number))
            EditBuffers::PlaysOwnCopy(channel);
}

// In program mode the channels that play number, but those kept, are given
// it again, and `bring` gives each channel's edited program what it now
// plays. True where, in multi mode, the current multi plays number and is
// to be selected again.
bool givePlaying(int number, const Kept& kept, const std::function<void(int channel)>& bring)
{
    if (programMode()) {
        for (int channel = 0; channel < Channels; ++channel) {
            if (plays(channel, number) && channel != kept.given && !kept.channels.contains(channel)
                && Master_Module::COM_SelectProgram(channel, number))
                bring(channel);
        }
        return false;
    }
    return multiMode() && !kept.multi && currentMultiPlays(number);
}

// What plays number is given what the store holds there again, but what is
// kept; true where the current multi is to be selected again.
bool playProgram(int number, const Kept& kept)
{
    const ObjProgramClass* stored = Declaration_Module::StoredProgram(number);
    if (!stored || !stored->OK())
        return false;
    return givePlaying(number, kept, [stored, number](int channel) { stored->Bring_Program_Obj(channel, number); });
}

// Program(), the bank browser's list left to the caller where not `listed`;
// true where the current multi is to be selected again.
bool programChanged(int number, Change change, const Kept& kept, bool listed)
{
    if (number < 0)
        return false;
    if (change == Change::Written)
        keepCopies(number, kept);
    else if (change == Change::Deleted)
        keepDeleted(number);
    showProgram(number, listed);
    if (change == Change::Renamed)
        renameChannels(number);
    else if (change == Change::Written)
        return playProgram(number, kept);
    return false;
}

// Multi(), the same way; true where multi number, the current multi, is to
// be selected again.
bool multiChanged(int number, Change change, const Kept& kept, bool listed)
{
    if (number < 0)
        return false;
    if (listed)
        KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    WriteSTPView::Slot.run(&WriteSTPView::Hooks::ShowStored, number);
    switch (change) {
    case Change::Written: return !kept.multi && number == Declaration_Module::CUR_SetNo;
    case Change::Shown: NQ4_Program_Setup_Module::Show_Stored_Multi(number); break;
    // The keyboard's edit multi still holds the multi deleted and plays it:
    // the multi display, the multi editor and Write Multi go on naming it.
    case Change::Deleted: break;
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
    return false;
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

bool yes(const QString& question) { return Dialogs::ask(question, Dialogs::Buttons::YesNo) == Dialogs::Yes; }

// What was asked, unless a quit came: then no store may go.
std::optional<Kept> unlessQuitting(const Kept& kept)
{
    return StoreSettle::Quitting() ? std::nullopt : std::optional<Kept>(kept);
}

} // namespace

std::optional<Kept> Ask(int number, int except)
{
    Kept kept;
    kept.given = except;
    if (StoreSettle::Quitting())
        return std::nullopt;
    if (programMode()) {
        const QList<int> edited = editedChannels(number, except);
        if (!edited.isEmpty() && yes(keepEditsQuestion(number, edited)))
            kept.channels = edited;
    } else if (multiMode() && Win_Manage_Module::SetupHasChanged && currentMultiPlays(number)) {
        kept.multi = yes(keepEditsQuestion(number, {}));
    }
    return unlessQuitting(kept);
}

std::optional<Kept> AskMulti(int number)
{
    Kept kept;
    if (StoreSettle::Quitting())
        return std::nullopt;
    if (multiMode() && Win_Manage_Module::SetupHasChanged && number == Declaration_Module::CUR_SetNo)
        kept.multi = yes(QStringLiteral("The current multi %1 has edits that were never written. Keep the "
                                        "edits? (No selects the new %1, and the edits are lost.)")
                             .arg(number));
    return unlessQuitting(kept);
}

Kept Unasked(int number)
{
    Kept kept;
    if (programMode())
        kept.channels = editedChannels(number, -1);
    else
        kept.multi = multiMode() && Win_Manage_Module::SetupHasChanged && currentMultiPlays(number);
    return kept;
}

Kept UnaskedMulti(int number)
{
    Kept kept;
    kept.multi = multiMode() && Win_Manage_Module::SetupHasChanged && number == Declaration_Module::CUR_SetNo;
    return kept;
}

void Program(int number, Change change, const Kept& kept)
{
    if (programChanged(number, change, kept, change != Change::Received))
        NQ4_Program_Setup_Module::Play_Stored_Multi(Declaration_Module::CUR_SetNo);
}

void Multi(int number, Change change, const Kept& kept)
{
    if (multiChanged(number, change, kept, change != Change::Received))
        NQ4_Program_Setup_Module::Play_Stored_Multi(number);
}

void EditMultiWritten(int number, const QByteArray& name)
{
    // Kept: the current multi is not selected again.
    Kept kept;
    kept.multi = true;
    multiChanged(number, Change::Written, kept, true);
    NQ4_Program_Setup_Module::Show_Edited_Multi(number, name);
}

void WrittenNotReadBack(int number, int channel, const QByteArray& name, const Kept& kept)
{
    NQ4ProgClass* written = Program_Banks_Module::EditedProgram(channel);
    if (number < 0 || !written) {
        Program(number, Change::Written, kept);
        return;
    }
    // The keyboard stored the channel's edit buffer under the name the
    // store message carried, and plays it on the channel.
    written->Rename(name);
    EditBuffers::PlaysOwnCopy(channel);
    keepCopies(number, kept);
    // The others given the number play what the keyboard now holds there:
    // the channel's program, not the store's older copy.
    ObjProgramClass copy;
    copy.DATA = written->Render_Obj();
    Kept others = kept;
    others.given = channel;
    const bool replay = givePlaying(number, others, [&copy, number](int given) {
        copy.Bring_Program_Obj(given, number);
        EditBuffers::PlaysOwnCopy(given);
    });
    showProgram(number, true);
    if (replay)
        NQ4_Program_Setup_Module::Play_Stored_Multi(Declaration_Module::CUR_SetNo);
}

void Many(const QList<Changed>& changed)
{
    const auto any = [&changed](int type) {
        return std::any_of(changed.begin(), changed.end(), [type](const Changed& c) { return c.type == type; });
    };
    // Filled once for the whole command: a bank is a thousand numbers.
    if (any(TransferType::Program))
        KMAINView::ShowInBankList(KMAINView::BankList::Programs);
    if (any(TransferType::Multi))
        KMAINView::ShowInBankList(KMAINView::BankList::Multis);
    // The current multi is selected again once, whichever of its zones'
    // programs or itself changed.
    bool replay = false;
    for (const Changed& c : changed) {
        if (c.type == TransferType::Program)
            replay = programChanged(c.number, c.change, c.kept.value_or(Unasked(c.number)), false) || replay;
        else if (c.type == TransferType::Multi)
            replay = multiChanged(c.number, c.change, c.kept.value_or(UnaskedMulti(c.number)), false) || replay;
    }
    if (replay)
        NQ4_Program_Setup_Module::Play_Stored_Multi(Declaration_Module::CUR_SetNo);
}

void Shown(int type, const std::vector<int>& numbers)
{
    QList<Changed> shown;
    shown.reserve(qsizetype(numbers.size()));
    for (const int number : numbers)
        shown.append({type, number, Change::Shown, {}});
    Many(shown);
}

} // namespace StoredChange
