#include "multi/NewMLTModule.h"

#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Zone.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"

#include <utility>

namespace RecMLT {

namespace {

// What the job's caller asked to run once the removal is complete.
std::function<void()> finished_;

// The removal has moved every later zone down: the former last zone goes
// from the edit buffer, and the keyboard learns the lowered count with the
// base, so both hold the same zones.
void finishRemoval()
{
    if (auto& multi = Program_Banks_Module::NQ4SET) {
        multi->Keep_Zones(Exchange_B);
        Paste_Module_Zone::Apply_Multi_Base(Exchange_B);
    }
    const std::function<void()> finished = std::exchange(finished_, nullptr);
    Close();
    if (finished)
        finished();
}

} // namespace

void SetStat(const QString& text)
{
    Stat = text;
    RecMLTView::Slot.run(&RecMLTView::Hooks::StatChanged, text);
}

void ShowMe(int kind, int a, int b, std::function<void()> finished)
{
    // A new engine drops whatever reception was running, and a job that
    // starts drops the end the one before it was waiting for.
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    finished_ = std::move(finished);
    ZoneCopied = false;
    FlagX = kind;
    Exchange_A = a;
    Exchange_B = b;
    NewMLTModule::RecMLT_ON = true;
    switch (kind) {
    case CopyZone:
        SetStat(QStringLiteral("Copying Zone %1").arg(a + 1));
        DumpReq_Module::ASK_SETUP_ZONE(0, a);
        break;
    case RemoveZone:
        RemovedZone = a;
        Remove_Multi_zones();
        break;
    default:
        break;
    }
    // A removal of the last zone is over before any window shows.
    if (NewMLTModule::RecMLT_ON)
        RecMLTView::Slot.run(&RecMLTView::Hooks::ShowModal);
}

void Action()
{
    if (const auto& multi = Program_Banks_Module::NQ4SET) {
        Copy_Module::Copy_Zone_Fun(MultiClass::ZoneName(Exchange_A).toLatin1(), multi->EXPORT_ZONE(Exchange_A));
        ZoneCopied = true;
    }
    SetupView::Slot.run(&SetupView::Hooks::Set_No_Dump, true);
    Close();
}

void Remove_Multi_zones()
{
    if (Exchange_A > Exchange_B) {
        // Never asks beyond the multi, nor lowers a count it did not move.
        Close();
        return;
    }
    if (Exchange_A == Exchange_B) {
        finishRemoval();
        return;
    }
    SetStat(QStringLiteral("Requesting Zone %1").arg(Exchange_A + 2));
    DumpReq_Module::ASK_SETUP_ZONE(0, Exchange_A + 1);
}

void Event_Close()
{
    NewMLTModule::RecMLT_ON = false;
    if (const auto& engine = NQ4_MIDI_Declarations_Module::FIFO)
        engine->RecType = RecKind::None;
}

void Close()
{
    Event_Close();
    // A copy: closing the window removes nothing while its hook runs, but
    // the window may go away.
    const RecMLTView::Hooks view = RecMLTView::Slot.current();
    if (view.Close)
        view.Close();
}

bool Event_KeyDown(QChar key)
{
    constexpr char16_t Escape = 27;
    if (key.unicode() == Escape)
        Close();
    return false;
}

} // namespace RecMLT
