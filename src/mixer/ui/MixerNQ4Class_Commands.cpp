// The mixer panel's commands: the tool bar's file, copy, paste, MIDI and
// initialise commands, and the windows the panel opens.
#include "mixer/ui/MixerNQ4Class.h"

#include "app/PopUpMenu.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/Master_AFX.h"
#include "mixer/MixPanel.h"
#include "mixer/MixRecord.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixComp.h"
#include "mixer/ui/MixerP.h"
#include "performance/Mix_Module.h"
#include "program/ui/SlidWin.h"

#include <QCursor>

#include <functional>

namespace {

constexpr int kAllChannels = 17;
constexpr int kReceiveAll = 99;

// A command's menu opens with its top-left corner at the pointer less the
// release point inside the pressed button: the button's bottom-left corner.
QPoint menuAt(int x, int y) { return QCursor::pos() - QPoint(x, y); }

// A channel menu: "<text>1" to "<text>16" tagged 1 to 16, then a separator
// and the all-channels item tagged `allTag`. Gives back the tag chosen, 0
// for a dismissed menu or a separator.
int channelMenu(int x, int y, const std::function<QString(int)>& text, const QString& all, int allTag,
                bool channelsOn = true, bool allOn = true)
{
    QList<PopUpMenu::Entry> entries;
    for (int n = 1; n <= MixPanel::Channels; ++n)
        entries.append({text(n), n, channelsOn});
    entries.append({QStringLiteral("-"), 0});
    entries.append({all, allTag, allOn});
    const QPoint at = menuAt(x, y);
    return PopUpMenu::show(entries, at.x(), at.y()) + 1;
}

QString numbered(const char* text, int n) { return QString::fromLatin1(text) + QString::number(n); }

// The slots the initialise command sets to 0, in the order they are sent:
// the two send levels, the gain, the pan.
constexpr int kResetSlots[] = {4, 8, MixStrip::FaderSlot, MixStrip::PanSlot};

} // namespace

void MixerNQ4Class::CommandMenuLoad(int, int)
{
    // The mixer window holds the panel and runs the load, so that its
    // activation during the open dialog asks the keyboard for nothing.
    if (auto* mixer = qobject_cast<MixerP*>(window()))
        mixer->LoadMIXER();
}

void MixerNQ4Class::CommandMenuSave() { Mix_Module::Save_Single_Mixer(PackMixer(0), true, QString()); }

void MixerNQ4Class::CommandMenuCopy(int x, int y)
{
    const int tag = channelMenu(
        x, y,
        [this](int n) { return numbered("Copy Channel ", n) + QStringLiteral("  ") + ChanBut[std::size_t(n - 1)]->nCaption; },
        QStringLiteral("Copy All Channels "), kAllChannels);
    if (tag == kAllChannels)
        Mix_Module::COPY_MIXER = PackMixer(0);
    else if (tag >= 1 && tag <= MixPanel::Channels)
        Mix_Module::COPY_MIXER_CH = ChannelGet(tag - 1);
}

void MixerNQ4Class::CommandMenuPaste(int x, int y)
{
    // A clipboard nothing was copied to yet holds no record: its items show
    // disabled.
    const bool channelCopied = Mix_Module::COPY_MIXER_CH.size() >= MixRecord::Size;
    const bool allCopied = Mix_Module::COPY_MIXER.size() >= MixRecord::Size;
    const int tag = channelMenu(
        x, y, [](int n) { return numbered("Paste to Channel ", n); }, QStringLiteral("Paste to All Channels "),
        kAllChannels, channelCopied, allCopied);
    if (tag == kAllChannels) {
        if (Mix_Module::COPY_MIXER.size() >= MixRecord::Size)
            LoadMix(Mix_Module::COPY_MIXER, 0);
    } else if (tag >= 1 && tag <= MixPanel::Channels) {
        if (Mix_Module::COPY_MIXER_CH.size() >= MixRecord::Size)
            ChannelSet(tag - 1, Mix_Module::COPY_MIXER_CH, true);
    }
}

void MixerNQ4Class::CommandMenuDump(int x, int y)
{
    QList<PopUpMenu::Entry> entries;
    entries.append({QStringLiteral("Receive All Channels"), kReceiveAll});
    entries.append({QStringLiteral("-"), 0});
    for (int n = 1; n <= MixPanel::Channels; ++n)
        entries.append({numbered("Send Channel ", n), n});
    entries.append({QStringLiteral("-"), 0});
    // Tagged as the other menus' all-channels items: with channel 16's tag
    // it could not be told from that channel's item.
    entries.append({QStringLiteral("Send All Channels "), kAllChannels});
    const QPoint at = menuAt(x, y);
    const int tag = PopUpMenu::show(entries, at.x(), at.y()) + 1;
    if (tag == kReceiveAll) {
        Mix_Module::Start_Request_Mixer();
    } else if (tag == kAllChannels) {
        // As a paste of the whole mixer's own copy: one receive reads the
        // channels back.
        LoadMix(PackMixer(0), 0);
    } else if (tag >= 1 && tag <= MixPanel::Channels) {
        // A send puts what the strip holds back into the keyboard as a paste
        // of the channel's own record would: its program selected, then its
        // values.
        ChannelSet(tag - 1, ChannelGet(tag - 1), true);
    }
}

void MixerNQ4Class::CommandMenuInit(int x, int y)
{
    const int tag = channelMenu(
        x, y, [](int n) { return numbered("Initialize Channel ", n); }, QStringLiteral("Initialize All Channels "),
        kAllChannels);
    auto reset = [this](int channel) {
        MixComp& strip = *ChnV[std::size_t(channel)];
        for (int slot : kResetSlots)
            strip.Par_Value[std::size_t(slot)] = 0;
        for (int slot : kResetSlots)
            xMIX_Parameter(channel, strip.Par_kIndex[std::size_t(slot)], 0, true);
    };
    if (tag == kAllChannels) {
        for (int channel = 0; channel < MixPanel::Channels; ++channel)
            reset(channel);
    } else if (tag >= 1 && tag <= MixPanel::Channels) {
        reset(tag - 1);
    }
}

// Coming back from the windows below, the mixer only takes the focus.
void MixerNQ4Class::CommandMenuEffect()
{
    Mix_Module::LoadON = true;
    Master_AFX::ShowMe();
}

void MixerNQ4Class::CommandMenuEQC()
{
    Mix_Module::LoadON = true;
    MasterEQCOMP::ShowMe();
}

void MixerNQ4Class::CommandMenuControls(int x, int y)
{
    const QPoint at = menuAt(x, y);
    SlidWin::ChannelMenu(at.x(), at.y());
}

// The mixer has no file menu of its own.
void MixerNQ4Class::showFileMenu() {}
