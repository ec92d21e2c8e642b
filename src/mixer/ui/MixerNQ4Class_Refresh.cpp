/*
 * Fills the mixer panel's strips from the programs behind the channels. A full refresh of one
 * channel takes the caption, category, send types, organ mode and values from its edited program,
 * while the two lighter updates change only caption and category. Values go through xMIX_Parameter
 * with its last argument false, where applying a record can pass true to send them.
 */
#include "mixer/ui/MixerNQ4Class.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/PBarClass.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "mixer/MixPanel.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixCatClass.h"
#include "mixer/ui/MixComp.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "model/ObjProgramClass.h"
#include "model/SendTypeIds.h"
#include "program/MixerPView.h"

namespace {

// The program-common ids a channel refresh shows, in the order it shows them.
constexpr int RefreshedIds[] = {100, 55, 58, 86, 87, 84, 96, 108, 83, 95, 107, 186, 187};

QString mainCategory(int category) { return Program_Banks_Module::CategoryPrg_M.value(category); }

} // namespace

void MixerNQ4Class::UpChannel(int channel)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    // Without an edited program the strip keeps what it last showed.
    if (!MixPanel::ValidChannel(channel) || !program)
        return;
    const auto c = std::size_t(channel);
    // Progress over a walk of the channels: channel 0 sets the bar to 1, channel 14 to 15, and
    // channel 15 clears it.
    if (channel <= 14)
        pbAR->SetValue(channel + 1);
    else
        pbAR->Reset();
    const int number = Declaration_Module::CUR_Prg[c];
    // A channel that plays a copy of its own or edits never written is
    // named, and marked, as its button in the main window names it.
    ChanBut[c]->SetCaptions(number, NQ4_Program_Setup_Module::Marked(channel) ? NQ4_Program_Setup_Module::ChannelProgramName(channel, number)
                                           : QString::fromLatin1(program->ProgramName()));
    MixCat[c]->SetCatCap(mainCategory(program->ProgramCatM));
    MixComp& strip = *ChnV[c];
    // Stored straight into the slots ChannelGet reads the send types from; the send levels are not
    // touched on the way.
    strip.dbt[MixerPView::Aux1SendEntry] = program->CMN_E[SendTypeIds::Aux1];
    strip.dbt[MixerPView::Aux2SendEntry] = program->CMN_E[SendTypeIds::Aux2];
    Declaration_Module::DW6_MODE[c] = program->DW6on;
    // 999 is no slot's value, so every slot below draws anew.
    strip.Par_mValue.fill(999);
    // Each id is also the index into CMN_E, so the table must reach at least 187.
    for (int id : RefreshedIds)
        xMIX_Parameter(channel, id, program->CMN_E[std::size_t(id)], false);
}

// Leaves the strip's values alone. The caption takes the number passed in, not CUR_Prg, and
// without an edited program the category is that of 0.
void MixerNQ4Class::SetPrgChannel(int channel, int program)
{
    if (!MixPanel::ValidChannel(channel))
        return;
    const auto c = std::size_t(channel);
    ChanBut[c]->SetCaptions(program, NQ4_Program_Setup_Module::ChannelProgramName(channel, program));
    const NQ4ProgClass* edited = Program_Banks_Module::EditedProgram(channel);
    MixCat[c]->SetCatCap(mainCategory(edited ? edited->ProgramCatM : 0));
}

// Renames every channel's button. The category comes from the stored program, so one changed only
// in the edited program does not show here, unlike in UpChannel.
void MixerNQ4Class::UpdateVolp()
{
    for (int channel = 0; channel < MixPanel::Channels; ++channel) {
        const auto c = std::size_t(channel);
        const int number = Declaration_Module::CUR_Prg[c];
        const ObjProgramClass* stored = Declaration_Module::StoredProgram(number);
        ChanBut[c]->SetCaptions(number, NQ4_Program_Setup_Module::ChannelProgramName(channel, number));
        MixCat[c]->SetCatCap(mainCategory(stored ? stored->CatM() : 0));
    }
}

void MixerNQ4Class::UpdateFX() {}
