#include "program/Program_Menu_Module.h"

#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"

namespace Program_Menu_Module {

using Menu_Module::MenuItem;

namespace {

QString text(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// The edited program's name without white space at either end; empty for a
// channel without one.
QString editedName(int channel)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    return program ? text(program->ProgramName().trimmed()) : QString();
}

// "Paste " and the clipboard program's 20-byte name with its trailing
// spaces. With nothing to paste the item stays in its place, disabled, so
// the menu keeps its shape and shows no empty row.
MenuItem programPaste(bool offered)
{
    if (!offered)
        return {QStringLiteral("Paste Program"), TagPasteProgram, false};
    return {QStringLiteral("Paste ") + text(Copy_Module::Copy_Program[0].left(NameBytes::Field)), TagPasteProgram};
}

} // namespace

QList<MenuItem> ProgComFileItems(int channel)
{
    return {{QStringLiteral("Save Program : ") + editedName(channel) + QStringLiteral(" As..."), TagSave},
            {QStringLiteral("Load Program "), TagLoad},
            Menu_Module::Separator,
            {QStringLiteral("Initial Program "), TagInitialProgram}};
}

QList<MenuItem> ProgComEditItems()
{
    const MenuItem commonPaste =
        Copy_Module::Copy_ProgCom.isEmpty()
            ? MenuItem{QStringLiteral("Paste Program Common"), TagPasteCommon, false}
            : MenuItem{QStringLiteral("Paste '") + text(CommonClipName(Copy_Module::Copy_ProgCom)) + QStringLiteral("' Common"),
                       TagPasteCommon};
    return {{QStringLiteral("Copy Program"), TagCopyProgram},
            programPaste(!Copy_Module::Copy_Program[0].isEmpty()),
            Menu_Module::Separator,
            {QStringLiteral("Copy Program Common"), TagCopyCommon},
            commonPaste,
            {QStringLiteral("Add to Program Library"), TagAddToLibrary}};
}

QList<MenuItem> ProgComDw6FileItems(int channel)
{
    return {{QStringLiteral("Save DW6 Program: ") + editedName(channel), TagSave},
            {QStringLiteral("Load DW6 Program "), TagLoad}};
}

QList<MenuItem> ProgComDw6EditItems()
{
    return {{QStringLiteral("Copy DW6 Program"), TagCopyProgram},
            programPaste(ClipboardHoldsOrganProgram()),
            {QStringLiteral("Add to Program Library"), TagAddToLibrary}};
}

QByteArray CommonClipName(const QByteArray& clipboard)
{
    // The zero bytes that pad the name would otherwise stand in the caption
    // as characters the menu cannot show.
    QByteArray name = clipboard.left(NameBytes::Field);
    name.replace('\0', ' ');
    return name.trimmed();
}

bool ClipboardHoldsOrganProgram()
{
    const QByteArray& entry = Copy_Module::Copy_Program[0];
    if (entry.isEmpty())
        return false;
    NQ4ProgClass scratch;
    return Copy_Module::Read_Program_Entry(entry, scratch) && scratch.DW6on;
}

void CopyEditCommon(int channel)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return;
    program->CollectCommon();
    Copy_Module::Copy_ProgCom_Fun(program->PackCommon());
}

void PasteEditProg(int channel)
{
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    if (Copy_Module::Copy_ProgCom.isEmpty() || !edited)
        return;
    NQ4ProgClass pasted;
    pasted.Unpack_Common(Copy_Module::Copy_ProgCom);
    pasted.Rename(edited->ProgramName());
    pasted.ProgramLayerNo = edited->ProgramLayerNo;
    pasted.CollectCommon();
    Sent_Module::Send_Edit_ProgCom(channel, pasted.PackCommon(), 1, true);
}

void CopyProgram(int channel)
{
    M_BAR_PN::ShowRecR(M_BAR_PN::CodeCopyProgram, RecKind::WholeProgram, channel, 0, 0);
}

void PasteProgram(int channel)
{
    const QByteArray& entry = Copy_Module::Copy_Program[0];
    if (entry.isEmpty())
        return;
    // An entry that holds no program sends nothing.
    NQ4ProgClass program;
    if (Copy_Module::Read_Program_Entry(entry, program))
        program.Send(channel, 0, true);
}

} // namespace Program_Menu_Module
