/*
 * Requests the edited program or multi from the keyboard and settles which program editor a
 * channel ends up with. The two fetches hand AnswerWatch a request, a look at the stored block and
 * a test for the open view, with one watch per channel and one for the multi. An editor opened on
 * a guess of its kind stays in EditorOnTrial until EndEditorTrial compares the guess with the real
 * kind.
 */
#include "device/CommandModule.h"

#include "app/Declaration_Module.h"
#include "device/AnswerWatch.h"
#include "device/DataReq_Module.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "multi/SetupView.h"
#include "organ/DW6WinView.h"
#include "program/PrgCOMMView.h"

#include <array>

namespace CommandModule {

namespace {

// The editors' own fetches: each channel's program, and the multi.
std::array<AnswerWatch::FetchWatch, 16> commonFetches;
AnswerWatch::FetchWatch multiFetch;

} // namespace

void Select_ProgramChannel(int channel, bool spoken)
{
    NQ4_Program_Setup_Module::Select_Prg_Channel(channel, spoken);
    DataReq_Module::GDT_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

// The argument is ignored: both requests go to the current channel.
void Request_PRG_COM(int /*channel*/)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_SUMMARY_PROGRAM(0, channel);
}

void Fetch_Program_Common()
{
    // Captured by value below, so a later channel switch cannot redirect the request or the block
    // checked. Channel 0 is told as channel 1.
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel < 0 || channel >= int(FIFOClass::ProgramCommonBlocks.size()))
        return;
    AnswerWatch::AskAgainThenTell(
        commonFetches[std::size_t(channel)], [channel] {
            DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
            DumpReq_Module::ASK_SUMMARY_PROGRAM(0, channel);
        },
        [channel] { return FIFOClass::ProgramCommonBlocks[std::size_t(channel)]; },
        [] { return PrgCOMMView::Slot.installed(); },
        AnswerWatch::FetchUnansweredText(QStringLiteral("the program on channel %1").arg(channel + 1)));
}

void Fetch_Multi()
{
    AnswerWatch::AskAgainThenTell(
        multiFetch, [] {
            // Unlike the channel above, the zone is read whenever this request runs.
            DumpReq_Module::ASK_SETUP_BASE(0);
            DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
        },
        [] { return FIFOClass::MultiBaseBlocks; }, [] { return SetupView::Slot.installed(); },
        AnswerWatch::FetchUnansweredText(QStringLiteral("the edited multi")));
}

bool EditorOnTrialOpen(int channel)
{
    if (EditorOnTrial.channel != channel)
        return false;
    return EditorOnTrial.organ ? DW6WinView::Slot.installed() : PrgCOMMView::Slot.installed();
}

void EndEditorTrial(int channel, bool editorWasOpen, bool organ)
{
    if (EditorOnTrial.channel != channel)
        return;
    // Copied first, because the reset wipes it.
    const bool guessed = EditorOnTrial.organ;
    EditorOnTrial = {};
    // Guessed organ but organ is false: the editor reopens, provided it was open and its channel
    // is still current.
    if (editorWasOpen && organ != guessed && channel == Declaration_Module::CUR_CHANNEL)
        ProgramEditor.open({channel});
}

} // namespace CommandModule
