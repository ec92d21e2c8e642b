// The mixer panel's commands through their pop-up menus: the two clipboards,
// the receive, the initialise command, and the windows the panel opens.
#include "mixer/ui/MixerPanelFixture.h"

#include "app/Declaration_Module.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/Master_AFX.h"
#include "mixer/MixRecord.h"
#include "mixer/ui/ChanButClass.h"
#include "mixer/ui/MixComp.h"
#include "program/ui/SlidWin.h"

#include <algorithm>
#include <functional>

namespace mixer_panel_test {

// Drives the panel's commands by answering their menus with a position. Two numberings meet here:
// menu texts and channelItem count channels from 1, while setChannel, stored and the panel's
// arrays count from 0, so "Channel 3" is index 2.
class MixerCommands : public MixerPanel {
protected:
    // Runs a command whose menu answers with the entry at `position` (-1
    // dismisses it); gives back the texts it showed.
    static QStringList choose(int position, const std::function<void()>& command)
    {
        // The scripted menu has to exist before the command opens its own, and has to live until
        // the texts it collected are returned.
        ScriptedMenu menu(position);
        command();
        return menu.shown;
    }
    void copy(int position) { choose(position, [this] { panel->CommandMenuCopy(0, 0); }); }
    void paste(int position) { choose(position, [this] { panel->CommandMenuPaste(0, 0); }); }
    // Takes a channel index from 0. The program goes straight into CUR_Prg, while gain (id 55) and
    // send (id 86) go through the panel's own setter.
    void setChannel(int channel, int program, int gain, int send)
    {
        Declaration_Module::CUR_Prg[std::size_t(channel)] = program;
        panel->xMIX_Parameter(channel, 55, gain, true);
        panel->xMIX_Parameter(channel, 86, send, true);
    }
    // The menus' positions of a channel item and of the all-channels item.
    static int channelItem(int n) { return n - 1; }
    // Positions 0 to 15 are the channels and 16 is the separator, so the all-channels item comes
    // at 17. The MIDI menu is laid out differently and does not use this constant.
    static constexpr int AllItem = 17;
};

TEST_F(MixerCommands, PasteTakesOnlyFromItsOwnClipboard)
{
    const struct {
        const char* name;
        int copied;  // position chosen in the copy menu, -1 none
        int pasted;  // position chosen in the paste menu
        bool sends;
    } cases[] = {
        {"paste to a channel before any copy", -1, channelItem(5), false},
        {"paste to all before any copy", -1, AllItem, false},
        {"all copied, pasted to one channel", AllItem, channelItem(5), false},
        {"one copied, pasted to all channels", channelItem(2), AllItem, false},
        {"one copied, pasted to one", channelItem(2), channelItem(5), true},
        {"all copied, pasted to all", AllItem, AllItem, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboards belong to Mix_Module, not to the panel, so a copy made by one case would
        // still be there for the next and could let a paste send that should not.
        Mix_Module::COPY_MIXER.clear();
        Mix_Module::COPY_MIXER_CH.clear();
        setChannel(2, 300, -10, 20);
        if (c.copied >= 0)
            copy(c.copied);
        // Listening starts after the set-up and the copy, so that only what the paste sends is
        // counted.
        listen();
        paste(c.pasted);
        EXPECT_EQ(!midi.sent().isEmpty(), c.sends);
    }
}

TEST_F(MixerCommands, AChannelCopiedIsPastedOntoAnotherAndKept)
{
    setChannel(2, 300, -10, 110);
    copy(channelItem(3));
    // Channel 3 changes after the copy; the clipboard keeps what it had.
    setChannel(2, 5, 0, 0);
    // The item for channel 7 writes index 6. The values expected there are those from before the
    // change, which shows that the clipboard holds a copy of the record and not a reference to the
    // channel.
    paste(channelItem(7));
    EXPECT_EQ(Declaration_Module::CUR_Prg[6], 300);
    EXPECT_EQ(stored(6, 55), -10);
    EXPECT_EQ(stored(6, 86), 110);
    // The strip has to follow the stored value, or the fader would show a gain other than the one
    // pasted.
    EXPECT_EQ(panel->ChnV[6]->Par_Value[MixStrip::FaderSlot], -10);
    EXPECT_EQ(Declaration_Module::CUR_Prg[2], 5);
    EXPECT_EQ(stored(2, 55), 0);
    // A second paste from the same copy shows that pasting does not use up the clipboard; the size
    // check below confirms that one whole record is still there.
    paste(channelItem(9));
    EXPECT_EQ(stored(8, 86), 110);
    EXPECT_EQ(Mix_Module::COPY_MIXER_CH.size(), MixRecord::Size);
}

TEST_F(MixerCommands, MenusShowTheirItemsAndTheProgramNamesShownNow)
{
    // The captions are changed directly just before the menu opens, so the texts must be built at
    // that moment. An empty name leaves the item ending in its two spaces.
    panel->ChanBut[2]->nCaption = QStringLiteral("Grand Piano");
    panel->ChanBut[0]->nCaption.clear();
    const QStringList copyItems = choose(-1, [this] { panel->CommandMenuCopy(0, 0); });
    ASSERT_EQ(copyItems.size(), 18);
    EXPECT_EQ(copyItems[0], QStringLiteral("Copy Channel 1  "));
    EXPECT_EQ(copyItems[2], QStringLiteral("Copy Channel 3  Grand Piano"));
    EXPECT_EQ(copyItems.mid(16), (QStringList{"-", "Copy All Channels "}));

    // Only the start and the end of each menu are listed. The comparison takes as many entries
    // from either side as the row names, so menus of different lengths share one loop.
    const struct {
        const char* name;
        std::function<void(MixerNQ4Class&)> command;
        QStringList first, last;
    } menus[] = {
        {"paste", [](MixerNQ4Class& p) { p.CommandMenuPaste(0, 0); }, {"Paste to Channel 1", "Paste to Channel 2"},
         {"Paste to Channel 16", "-", "Paste to All Channels "}},
        {"initialise", [](MixerNQ4Class& p) { p.CommandMenuInit(0, 0); }, {"Initialize Channel 1"},
         {"Initialize Channel 16", "-", "Initialize All Channels "}},
        {"MIDI", [](MixerNQ4Class& p) { p.CommandMenuDump(0, 0); }, {"Receive All Channels", "-", "Send Channel 1"},
         {"Send Channel 16", "-", "Send All Channels "}},
        {"controls", [](MixerNQ4Class& p) { p.CommandMenuControls(0, 0); }, {"Channel 1"}, {"Channel 16"}},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.name);
        const QStringList shown = choose(-1, [&] { m.command(*panel); });
        EXPECT_EQ(shown.mid(0, m.first.size()), m.first);
        EXPECT_EQ(shown.mid(shown.size() - m.last.size()), m.last);
    }
}

// Each paste item is enabled only while its own clipboard holds a record.
TEST_F(MixerCommands, ThePasteMenuEnablesTheItemsOfTheClipboardsThatHoldARecord)
{
    const struct {
        const char* name;
        int copied;  // position chosen in the copy menu, -1 none
        bool channels, all;
    } cases[] = {
        {"nothing copied", -1, false, false},
        {"one channel copied", channelItem(2), true, false},
        {"all channels copied", AllItem, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mix_Module::COPY_MIXER.clear();
        Mix_Module::COPY_MIXER_CH.clear();
        // With -1 the copy menu is opened and dismissed, which must leave both clipboards empty.
        copy(c.copied);
        AnsweringMenu menu;
        panel->CommandMenuPaste(0, 0);
        ASSERT_EQ(menu.shown.size(), 18);
        // Entry 16 is the separator, so the loop stops before it and the all-channels item is
        // checked by itself at 17.
        for (int n = 0; n < 16; ++n)
            EXPECT_EQ(menu.shown[n].enabled, c.channels) << menu.shown[n].caption.toStdString();
        EXPECT_EQ(menu.shown[17].caption, QStringLiteral("Paste to All Channels "));
        EXPECT_EQ(menu.shown[17].enabled, c.all);
    }
}

TEST_F(MixerCommands, InitialisingSendsTheTwoSendsGainAndPanAsZero)
{
    // Every channel starts with a send of 50 and a gain of -20, so a zero found later can only
    // come from the initialise command, and an untouched channel can be told apart.
    for (int c = 0; c < 16; ++c) {
        panel->xMIX_Parameter(c, 86, 50, true);
        panel->xMIX_Parameter(c, 55, -20, true);
    }
    listen();
    choose(channelItem(3), [this] { panel->CommandMenuInit(0, 0); });
    const std::vector<Parameter> one = parameters(midi.sent());
    ASSERT_EQ(one.size(), 4u);
    // Ids 86, 87, 55 and 58 in this order; 86 and 55 by their known address.
    EXPECT_EQ(one[0], (Parameter{2, 1, 0, 5, 0, 2, 0}));
    EXPECT_EQ(one[2], (Parameter{2, 1, 0, 1, 0, 20, 0}));
    // The value has to be zero in all four messages, including those for ids 87 and 58, whose
    // addresses are not compared.
    for (const Parameter& p : one)
        EXPECT_EQ(p.value, 0);
    for (int id : {86, 87, 55, 58})
        EXPECT_EQ(stored(2, id), 0) << id;
    EXPECT_EQ(panel->ChnV[2]->Par_Value[MixStrip::FaderSlot], 0);
    EXPECT_EQ(stored(3, 55), -20) << "only the chosen channel";

    listen();
    choose(AllItem, [this] { panel->CommandMenuInit(0, 0); });
    const std::vector<Parameter> all = parameters(midi.sent());
    ASSERT_EQ(all.size(), 64u);
    // Sixteen channels with four parameters each make 64 messages, grouped by channel: messages 0
    // to 3 belong to index 0, and 60 to 63 to index 15.
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].channel, int(i / 4)) << i;
}

TEST_F(MixerCommands, ADismissedMenuOrASeparatorDoesNothing)
{
    // The gain of -10 serves as a marker: each round checks that it is still stored.
    setChannel(2, 300, -10, 20);
    // The MIDI menu has two separators, at 1 and 18, because the receive item stands before the
    // channels. The controls menu has none, so its row repeats the dismissal.
    const struct {
        const char* name;
        std::function<void(MixerNQ4Class&)> command;
        int separator;
    } commands[] = {
        {"copy", [](MixerNQ4Class& p) { p.CommandMenuCopy(0, 0); }, 16},
        {"paste", [](MixerNQ4Class& p) { p.CommandMenuPaste(0, 0); }, 16},
        {"initialise", [](MixerNQ4Class& p) { p.CommandMenuInit(0, 0); }, 16},
        {"MIDI", [](MixerNQ4Class& p) { p.CommandMenuDump(0, 0); }, 1},
        {"MIDI, before the all-channels send", [](MixerNQ4Class& p) { p.CommandMenuDump(0, 0); }, 18},
        {"controls", [](MixerNQ4Class& p) { p.CommandMenuControls(0, 0); }, -1},
    };
    for (const auto& c : commands) {
        for (int position : {-1, c.separator}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(position));
            listen();
            choose(position, [&] { c.command(*panel); });
            EXPECT_TRUE(midi.sent().isEmpty());
            EXPECT_TRUE(Mix_Module::COPY_MIXER.isEmpty());
            EXPECT_TRUE(Mix_Module::COPY_MIXER_CH.isEmpty());
            // Opening a window from the mixer sets this flag, so finding it false shows that the
            // controls command went no further than its menu.
            EXPECT_FALSE(Mix_Module::LoadON);
            EXPECT_FALSE(Mix_Module::Mix_Rec_ON);
            EXPECT_EQ(stored(2, 55), -10);
        }
    }
}

TEST_F(MixerCommands, ReceiveAllChannelsAsksForChannelZero)
{
    listen();
    choose(0, [this] { panel->CommandMenuDump(0, 0); });
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON);
    EXPECT_EQ(midi.sent().size(), 1);
}

// "Send Channel n" puts what strip n holds back into the keyboard as a paste
// of that channel's own copy would, and "Send All Channels " as a paste of
// all of them would; neither touches a clipboard.
TEST_F(MixerCommands, SendingAChannelSendsWhatAPasteOfItsOwnCopySends)
{
    // Gives each channel its own values, so that data taken from a wrong channel shows up: index 6
    // gets program 206, gain -24 and send 30. It also empties both clipboards.
    const auto setUp = [this] {
        for (int c = 0; c < 16; ++c)
            setChannel(c, 200 + c, -30 + c, 5 * c);
        Mix_Module::COPY_MIXER.clear();
        Mix_Module::COPY_MIXER_CH.clear();
    };
    // The MIDI menu's positions: the receive item and a separator first.
    const auto sendItem = [](int n) { return n + 1; };
    // Receive is at 0, separators are at 1 and 18, and the channels fill 2 to 17, which puts the
    // all-channels send at 19.
    constexpr int SendAllItem = 19;
    const struct {
        const char* name;
        int sent;                    // position in the MIDI menu
        int copied, pasted;          // positions in the copy and paste menus
    } cases[] = {
        {"channel 1", sendItem(1), channelItem(1), channelItem(1)},
        {"channel 7", sendItem(7), channelItem(7), channelItem(7)},
        {"channel 16", sendItem(16), channelItem(16), channelItem(16)},
        {"all channels", SendAllItem, AllItem, AllItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUp();
        copy(c.copied);
        listen();
        paste(c.pasted);
        const QList<QByteArray> pasted = midi.sent();

        // Restores the same starting values, so the two recordings can be compared message by
        // message. It also clears the clipboard filled by the copy, without which the checks for
        // empty clipboards below would fail.
        setUp();
        listen();
        choose(c.sent, [this] { panel->CommandMenuDump(0, 0); });
        EXPECT_EQ(midi.sent(), pasted);
        EXPECT_TRUE(programChangeSent(midi.sent()));
        EXPECT_TRUE(Mix_Module::COPY_MIXER.isEmpty());
        EXPECT_TRUE(Mix_Module::COPY_MIXER_CH.isEmpty());
    }
    // The program select comes first, then the strip's values: channel 7's
    // gain among them.
    setUp();
    listen();
    choose(sendItem(7), [this] { panel->CommandMenuDump(0, 0); });
    ASSERT_FALSE(midi.sent().isEmpty());
    // Looks at the first message alone, so a program select sent after the strip's values would
    // fail here.
    EXPECT_TRUE(programChangeSent(midi.sent().mid(0, 1)));
    const std::vector<Parameter> sent = parameters(midi.sent());
    EXPECT_NE(std::find(sent.begin(), sent.end(), Parameter{6, 1, 0, 1, 0, 20, -24}), sent.end()) << "the gain";
    // Sending must leave the channel as it was: index 6 still has program 200 + 6 and gain -30 +
    // 6.
    EXPECT_EQ(Declaration_Module::CUR_Prg[6], 206);
    EXPECT_EQ(stored(6, 55), -24);
}

TEST_F(MixerCommands, TheWindowsOpenedFromTheMixerLeaveItsNextActivationQuiet)
{
    const struct {
        const char* name;
        std::function<void(MixerNQ4Class&)> command;
        // Takes no panel, because each window is found through its own existing(), which is tested
        // for null before isVisible is called. The controls row also expects CUR_CHANNEL to be 4,
        // the index behind the menu's "Channel 5".
        std::function<bool()> shown;
    } cases[] = {
        {"effects", [](MixerNQ4Class& p) { p.CommandMenuEffect(); },
         [] { return Master_AFX::existing() && Master_AFX::existing()->isVisible(); }},
        {"EQ and compressor", [](MixerNQ4Class& p) { p.CommandMenuEQC(); },
         [] { return MasterEQCOMP::existing() && MasterEQCOMP::existing()->isVisible(); }},
        {"controls, channel 5", [](MixerNQ4Class& p) { choose(4, [&] { p.CommandMenuControls(0, 0); }); },
         [] { return SlidWin::existing() && SlidWin::existing()->isVisible() && Declaration_Module::CUR_CHANNEL == 4; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the flag set, so it is cleared here; otherwise the expectation
        // below would hold even if the command had not touched it.
        Mix_Module::LoadON = false;
        c.command(*panel);
        EXPECT_TRUE(Mix_Module::LoadON);
        EXPECT_TRUE(c.shown());
    }
}

} // namespace mixer_panel_test
