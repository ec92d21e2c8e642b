// The context menus of a program or a multi in the bank browser's lists.
#include "main/ui/Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "device/DeleteKinds.h"
#include "device/M_BAR_PN.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/Menu_Module_Windows.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <QCursor>

namespace Menu_Module {

namespace {

using Win_Manage_Module::KindMulti;
using Win_Manage_Module::KindProgram;
// The ROM range ends right below the first user number, so placeOf has no gap between its two
// ranges.
constexpr int LastRomNumber = Win_Manage_Module::FirstUserNumber - 1;

// An empty ROM number has no value of its own here: it counts as None, because nothing can be
// offered for it.
enum class Place { None, RomPresent, UserPresent, UserEmpty };

// Which menu a number gets: empty ROM numbers and numbers outside the ROM and
// user ranges get none.
Place placeOf(int number, bool present, int userEnd)
{
    // The tests run upwards and each relies on the one before, so their order matters. With a
    // userEnd of 2048, number 2048 is still a user number and 2049 falls through to None.
    if (number < 1)
        return Place::None;
    if (number <= LastRomNumber)
        return present ? Place::RomPresent : Place::None;
    if (number <= userEnd)
        return present ? Place::UserPresent : Place::UserEmpty;
    return Place::None;
}

// Null both without a store and for a number the store does not hold. An entry that is found may
// still fail OK(), which is why the menu builders test the two together.
const ObjProgramClass* storedProgram(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Program.find(number) : nullptr;
}

const ObjMultiClass* storedMulti(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Multi.find(number) : nullptr;
}

// A null entry gives an empty name, so callers can pass a lookup result on without testing it.
QString nameOf(const StoredObject* entry) { return entry ? entry->DisplayName() : QString(); }

// Enabled with the copied object's name when the clipboard holds one;
// otherwise a disabled item that runs nothing.
MenuItem pasteItem(const QByteArray& clipboard, const QString& emptyCaption)
{
    // The code 0 matters as well as the disabled flag: it is the value the pop-ups take as no
    // choice.
    if (clipboard.isEmpty())
        return {emptyCaption, 0, false};
    // The copied object's name, blank-padded, opens every clipboard entry.
    return {QStringLiteral("Paste/Write: ") + QString::fromLatin1(clipboard.left(NameBytes::Field)), Paste};
}

bool isUserProgram(int number)
{
    // Both bounds count: the lower one shuts out ROM numbers, the upper one numbers past the end
    // of the user programs.
    return number > LastRomNumber && number <= Global_Module::Bank_USER_Prg_end;
}

// Asked as the multi delete asks; the program's entry is emptied only when
// the keyboard acknowledges the delete (Master_Module::COM_Delete_Asked).
void deleteProgram(int number) { Master_Module::COM_Delete_Asked(DumpType::Program, number); }

// Shows a context menu where the pointer is and returns the chosen code; 0,
// and nothing shown, for an empty menu.
int showAtPointer(const QList<MenuItem>& items)
{
    // Leaving here, before NoDump is set, keeps the flag untouched when no menu opens and so no
    // closing menu follows.
    if (items.isEmpty())
        return 0;
    // The main window's activation when the menu closes must not repeat the
    // mode command.
    KMAIN_Module::NoDump = true;
    const QPoint pointer = QCursor::pos();
    return ShowItems(items, pointer.x(), pointer.y());
}

} // namespace

// This and StoredMultiName read the store anew at each call, so the result follows later changes
// of the entry.
QString StoredProgramName(int program) { return nameOf(storedProgram(program)); }

QString StoredMultiName(int multi) { return nameOf(storedMulti(multi)); }

// DeleteProgram tests the number and deleteProgram sends the request. The two names differ only in
// the case of one letter, and a call to the wrong one would skip the range test.
void DeleteProgram(int number)
{
    // Also reached directly (the speaking front end, the librarian): never
    // for a ROM number.
    if (isUserProgram(number))
        deleteProgram(number);
}

// Builds the items first and then picks by place, so an item used in several menus has the same
// caption and code in each. Titles are built even without an entry; the menus that such a number
// can get do not use them.
QList<MenuItem> PrgInBankItems(int program)
{
    const ObjProgramClass* entry = storedProgram(program);
    // An entry that fails OK() counts as empty, so a user number holding one gets the short menu
    // of an empty place.
    const bool present = entry && entry->OK();
    const Place place = placeOf(program, present, Global_Module::Bank_USER_Prg_end);
    const QString title = Title(program, nameOf(entry));
    const MenuItem copy{QStringLiteral("Copy ") + title, Copy};
    // Slot 0 of the clipboard is read as the menu is built, so the caption names what would be
    // pasted at that moment.
    const MenuItem paste = pasteItem(Copy_Module::Copy_Program[0], QStringLiteral("Paste/Write Program"));
    const MenuItem load{QStringLiteral("Load/Write Program from File"), LoadArrangement};
    const MenuItem library{QStringLiteral("Add to Program Library"), AddToLibrary};
    const MenuItem info{QStringLiteral("Info Page") + title, InfoPage};
    const MenuItem properties{QStringLiteral("Program Properties"), Properties};

    switch (place) {
    case Place::RomPresent:
        // No Delete: the keyboard keeps its factory programs.
        return {copy, library, Separator, info, properties};
    case Place::UserPresent:
        return {copy,
                paste,
                {QStringLiteral("Rename ") + title, Rename},
                Separator,
                load,
                {QStringLiteral("Save ") + title + QStringLiteral(" As..."), SaveArrangement},
                library,
                Separator,
                {QStringLiteral("Delete ") + title, Delete},
                Separator,
                info,
                properties};
    // With no program here there is nothing to copy, rename, save or delete; only the two ways of
    // filling the place are left.
    case Place::UserEmpty:
        return {paste, load};
    case Place::None:
        break;
    }
    // The empty list makes showAtPointer return 0, so neither a menu nor a handler runs.
    return {};
}

// Works as PrgInBankItems does, but against the end of the user multis and the multi clipboard.
// Multis have no library, info page or properties items.
QList<MenuItem> SetupInBankItems(int multi)
{
    const ObjMultiClass* entry = storedMulti(multi);
    const bool present = entry && entry->OK();
    const Place place = placeOf(multi, present, Global_Module::Bank_USER_Mlt_end);
    const QString title = Title(multi, nameOf(entry));
    const MenuItem copy{QStringLiteral("Copy ") + title, Copy};
    const MenuItem paste = pasteItem(Copy_Module::Copy_Setup[0], QStringLiteral("Paste/Write Multi"));
    const MenuItem load{QStringLiteral("Load/Write Multi from File"), LoadArrangement};
    const MenuItem remove{QStringLiteral("Delete ") + title, Delete};

    switch (place) {
    case Place::RomPresent:
        // Unlike the menu of a ROM program, this one carries a Delete item.
        return {copy, Separator, remove};
    case Place::UserPresent:
        return {copy,
                paste,
                {QStringLiteral("Rename ") + title, Rename},
                Separator,
                load,
                {QStringLiteral("Save ") + title + QStringLiteral(" As..."), SaveArrangement},
                Separator,
                remove};
    case Place::UserEmpty:
        return {copy, paste, load};
    case Place::None:
        break;
    }
    return {};
}

void PopUpPrgInBank(int program, int, int)
{
    // ShowItems blocks until the menu closes, and the name is looked up only after that. It is
    // therefore the name at the time of the choice, not of the opening.
    if (const int code = showAtPointer(PrgInBankItems(program)))
        HandlerPopUpInBank(code, program, StoredProgramName(program));
}

// The name argument is not read; the handler works from the code and the number. It can be called
// without a menu having been shown, so a code may arrive that the menu would not have offered for
// this number.
void HandlerPopUpInBank(int code, int program, const QString&)
{
    switch (code) {
    case Copy:
        Win_Manage_Module::Editor_ROM_Functions(KindProgram, Win_Manage_Module::ActionCopy, program);
        break;
    case Paste:
        Win_Manage_Module::Editor_ROM_Functions(KindProgram, Win_Manage_Module::ActionPaste, program);
        break;
    case SaveArrangement:
        // The channel is the one current when the choice is handled, as the menu itself carries
        // none.
        Windows::ProgramArrangement(Declaration_Module::CUR_CHANNEL, program, Windows::ProgramEntry::Save);
        break;
    case LoadArrangement:
        Windows::ProgramArrangement(Declaration_Module::CUR_CHANNEL, program, Windows::ProgramEntry::Load);
        break;
    case Delete:
        // Going through DeleteProgram keeps the range test for direct callers too: a Delete code
        // with a ROM number sends nothing.
        DeleteProgram(program);
        break;
    case Rename:
        KMAIN_Module::RenameProgramHere_prg();
        break;
    case InfoPage:
        // ProgramInfo closes the open info window before it looks the program up. Without this
        // test, a number the store does not hold would close that window and show nothing in its
        // place.
        if (storedProgram(program))
            Windows::ProgramInfo(program);
        break;
    case AddToLibrary:
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeAddToLibrary, -1, 0, 0, program);
        break;
    case Properties:
        // The entry is looked up again here because the menu may have stood open for a while and
        // the store may have changed since.
        if (const ObjProgramClass* entry = storedProgram(program))
            entry->DisplayProgramProperty(program);
        break;
    default:
        break;
    }
}

void PopUpSetupInBank(int multi, int, int)
{
    if (const int code = showAtPointer(SetupInBankItems(multi)))
        HandlerPopUpSetupInBank(code, multi, StoredMultiName(multi));
}

// Mirrors the program handler for multis. The codes it has no case for, such as InfoPage,
// AddToLibrary and Properties, reach the default and do nothing.
void HandlerPopUpSetupInBank(int code, int multi, const QString&)
{
    switch (code) {
    case Copy:
        Win_Manage_Module::Editor_ROM_Functions(KindMulti, Win_Manage_Module::ActionCopy, multi);
        break;
    case Paste:
        Win_Manage_Module::Editor_ROM_Functions(KindMulti, Win_Manage_Module::ActionPaste, multi);
        break;
    case SaveArrangement:
        // A multi is not tied to a channel, so only its number is passed on.
        Windows::MultiArrangement(multi, Windows::MultiEntry::Save);
        break;
    case LoadArrangement:
        Windows::MultiArrangement(multi, Windows::MultiEntry::Load);
        break;
    case Delete:
        Master_Module::COM_Delete_OBJ(KindMulti, multi);
        break;
    case Rename:
        KMAIN_Module::RenameSetupHere_mlt();
        break;
    default:
        break;
    }
}

} // namespace Menu_Module
