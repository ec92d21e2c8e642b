#include "multi/Setup_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/DumpReq_Module.h"
#include "library/Copy_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "multi/New_SetupModule.h"
#include "multi/SetupView.h"
#include "multi/Setup_Module.h"
#include "program/MixerPView.h"

namespace Setup_Menu_Module {

namespace {
// The value-label format of a zone's program: number and stored name.
constexpr int ProgramFormat = 1;

using Menu_Module::MenuItem;
} // namespace

QList<MenuItem> FileItems()
{
    const auto& multi = Program_Banks_Module::NQ4SET;
    const QString name = multi ? QString::fromLatin1(multi->MultiName()) : QString();
    return {
        {QStringLiteral("Save ") + name + QStringLiteral(" As..."), FileSave},
        {QStringLiteral("Load Multi from file"), FileLoad},
        Menu_Module::Separator,
        {QStringLiteral("Initial Multi"), FileInitialMulti},
    };
}

QList<MenuItem> EditItems(int zone)
{
    return {
        {QStringLiteral("Copy Zone ") + QString::number(zone + 1), EditCopy},
        {QStringLiteral("Paste Zone "), EditPaste, !Copy_Module::Copy_Zone.isEmpty()},
        {QStringLiteral("Paste Zone from other Multi"), EditPasteFrom},
    };
}

QList<MenuItem> MIDIItems() { return {{QStringLiteral("Receive Current Multi"), MIDIReceive}}; }

QStringList ZoneProgramLines(int program)
{
    const QStringList captions = NQ4_Program_Setup_Module::ProgramCaptions(program);
    return {Setup_Module::Let_Setup_Label(ProgramFormat, program),
            QStringLiteral("%1").arg(program, 4, 10, QLatin1Char('0')), captions.value(1), captions.value(2)};
}

QString SelectPrgForSetup(int zone, int program)
{
    auto& table = New_SetupModule::MLT_ZONE;
    // The keyboard addresses a zone's program as a bank of 128 and a number
    // in it; both go out before the program entry itself.
    if (table.size() > std::size_t(New_SetupModule::MidiProgramId)) {
        table[New_SetupModule::MidiBankId].PutValue(0, zone, DumpReq_Module::GET_BANK_N(program));
        table[New_SetupModule::MidiProgramId].PutValue(0, zone, DumpReq_Module::GET_PROG_N(program));
    }
    const QStringList lines = ZoneProgramLines(program);
    if (zone == Declaration_Module::CUR_Zone)
        SetupView::ZonePanel.run(&SetupView::ZonePageHooks::SetCaptions, lines);
    // The mixer's strips stand for the zones of the same index.
    if (MixerPView::Slot.installed()) {
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        const ObjProgramClass* stored = store ? store->Program.find(program) : nullptr;
        MixerPView::Slot.run(&MixerPView::Hooks::SetProgram, zone, program,
                             stored ? stored->DisplayName() : QString(), lines[2]);
    }
    // The caption is the zone program entry's value text.
    return lines[0];
}

} // namespace Setup_Menu_Module
