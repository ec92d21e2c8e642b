// The mixer panel's channel record and mixer text: a channel rendered as its
// record, all sixteen as the mixer text, and a record or text applied back.
#include "mixer/ui/MixerNQ4Class.h"

#include "app/Declaration_Module.h"
#include "device/Master_Module.h"
#include "main/Win_Manage_Module.h"
#include "mixer/MixPanel.h"
#include "mixer/MixRecord.h"
#include "mixer/ui/MixComp.h"
#include "model/SendTypeIds.h"
#include "multi/New_SetupModule.h"
#include "performance/Mix_Module.h"
#include "platform/Dialogs.h"
#include "program/MixerPView.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"

namespace {

constexpr int kSendType1 = SendTypeIds::Aux1;
constexpr int kSendType2 = SendTypeIds::Aux2;
constexpr int kSend1Slot = MixerPView::Aux1SendEntry;
constexpr int kSend2Slot = MixerPView::Aux2SendEntry;
constexpr int kSend1Id = kSendType1 - SendTypeIds::LevelOffset;
constexpr int kSend2Id = kSendType2 - SendTypeIds::LevelOffset;
constexpr int kHighestProgram = 2048;

} // namespace

QByteArray MixerNQ4Class::ChannelGet(int channel) const
{
    if (!MixPanel::ValidChannel(channel))
        return QByteArray(MixRecord::Size, '\0');
    const auto c = std::size_t(channel);
    const MixComp& strip = *ChnV[c];
    MixRecord::Channel record;
    record.channel = channel;
    record.program = Declaration_Module::CUR_Prg[c];
    record.organ = Declaration_Module::DW6_MODE[c];
    record.sendType1 = strip.dbt[kSend1Slot];
    record.sendType2 = strip.dbt[kSend2Slot];
    for (std::size_t k = 0; k < record.values.size(); ++k)
        record.values[k] = strip.Par_Value[k];
    // The strip shows the sends up to 100 %, the program keeps them up to
    // 120: the record takes the program's.
    record.values[kSend1Slot] = New_ProgramModule::PRG_COM[c][kSend1Id];
    record.values[kSend2Slot] = New_ProgramModule::PRG_COM[c][kSend2Id];
    return MixRecord::Render(record);
}

QByteArray MixerNQ4Class::PackMixer(int number) const
{
    QByteArray records;
    for (int channel = 0; channel < MixPanel::Channels; ++channel)
        records += ChannelGet(channel);
    return MixRecord::Text(number, records);
}

void MixerNQ4Class::ChannelSet(int channel, const QByteArray& record, bool send)
{
    if (!MixPanel::ValidChannel(channel) || record.size() < MixRecord::Size)
        return;
    const auto c = std::size_t(channel);
    MixComp& strip = *ChnV[c];
    // 999 is no slot's value, so every slot below draws anew.
    strip.Par_mValue.fill(999);
    const MixRecord::Channel values = MixRecord::Read(record);
    const int program = values.program;
    // A number no program has is never selected.
    if (program >= 1 && program <= kHighestProgram) {
        if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
            Master_Module::COM_ChangeProgram(channel, program);
        else
            New_SetupModule::AssignZoneProgram(channel, program);
    }
    Declaration_Module::DW6_MODE[c] = values.organ;
    const bool effective = send && program >= 1;
    // The types first: a changed type resets its send level on the way, and
    // the levels below set it again.
    xMIX_Parameter(channel, kSendType1, values.sendType1, effective);
    xMIX_Parameter(channel, kSendType2, values.sendType2, effective);
    for (std::size_t k = 0; k < values.values.size(); ++k)
        xMIX_Parameter(channel, strip.Par_kIndex[k], values.values[k], effective);
}

bool MixerNQ4Class::LoadMix(const QByteArray& text, int number)
{
    const MixRecord::Found found = MixRecord::Records(text, number);
    if (!found.tag) {
        Dialogs::message(QStringLiteral("This is not a mixer: no mixer channels were found, and no channel was changed."));
        return false;
    }
    {
        // Each channel's "Globals" would read its channel's common block back
        // once more; the one receive below reads every channel back.
        const New_ProgramModule::GlobalsRequestHold hold;
        for (int i = 0; i < found.records.size(); ++i)
            ChannelSet(i, found.records[i], true);
    }
    const int whole = int(found.records.size());
    // The keyboard takes the messages in order: the receive reads what the
    // selects and values left in each channel's edit buffer.
    if (whole > 0)
        Mix_Module::Start_Request_Mixer();
    if (whole == 0)
        Dialogs::message(QStringLiteral("The mixer is cut short before its first channel; no channel was changed."));
    else if (whole < MixRecord::Channels)
        Dialogs::message(QStringLiteral("The mixer is cut short: channels %1 to 16 were not applied.").arg(whole + 1));
    return whole > 0;
}
