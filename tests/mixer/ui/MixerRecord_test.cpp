// The mixer panel's channel record and mixer text: what a channel and the
// whole mixer render to, how a record is applied back (to the strip alone or
// stored and sent), and what a damaged text or a failed save leaves.
#include "mixer/ui/MixerPanelFixture.h"

#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/Master_Module.h"
#include "files/HLQ_FileM_Module.h"
#include "main/Win_Manage_Module.h"
#include "mixer/MixRecord.h"
#include "mixer/ui/MixComp.h"
#include "model/MultiClass.h"
#include "multi/New_SetupModule.h"

#include <QFileInfo>

namespace mixer_panel_test {

namespace {

// The ids a record applies, in the order it applies them.
constexpr int kRecordIds[] = {176, 177, 100, 84, 83, 96, 86, 95, 186, 108, 87, 107, 187, 58, 55};

} // namespace

// Gives the cases below one way to put a channel into a known state and one way to read its strip
// back. They set up a source channel with receive, turn it into bytes with ChannelGet, PackMixer
// or MixRecord::Render, apply those bytes with ChannelSet or LoadMix, and then compare three
// places that can differ: the strip, PRG_COM and the sent messages. Calling listen just before the
// step under test keeps the setup's traffic out of that comparison.
class MixerRecord : public MixerPanel {
protected:
    // Channel values shown on the strip and stored, as a received channel
    // leaves them.
    void receive(int channel, int program, const std::vector<std::pair<int, int>>& values)
    {
        Declaration_Module::CUR_Prg[std::size_t(channel)] = program;
        for (const auto& [id, value] : values) {
            // The value is stored directly and shown with send off, so nothing goes out and no
            // send level is cleared. With send on, a list such as {86, 110}, {176, 1} would lose
            // its 110, because a new send type sets its level to 0.
            New_ProgramModule::PRG_COM[std::size_t(channel)][std::size_t(id)] = value;
            panel->xMIX_Parameter(channel, id, value, false);
        }
    }
    std::array<int, MixStrip::Slots> shown(int channel) const
    {
        std::array<int, MixStrip::Slots> values{};
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = panel->ChnV[std::size_t(channel)]->Par_Value[k];
        return values;
    }
};

TEST_F(MixerRecord, TheMixerTextHoldsEveryChannelInItsEncodings)
{
    receive(2, 1100, {{55, -96}, {58, 64}, {84, 8100}, {86, 110}, {87, 120}, {176, 1}, {177, 2}});
    Declaration_Module::DW6_MODE[2] = true;
    EXPECT_EQ(panel->ChnV[2]->Par_Value[4], 100) << "the strip shows at most 100 %";

    const QByteArray text = panel->PackMixer(0);
    // 15 bytes of opening tag, 16 records of 100 bytes and 15 bytes of closing tag make 1630.
    // Record i therefore starts at 15 + 100 * i, which puts channel index 2 at 215.
    ASSERT_EQ(text.size(), 1630);
    EXPECT_TRUE(text.startsWith("<NQ4MixerCh0000"));
    EXPECT_TRUE(text.endsWith(">NQ4MixerCh0000"));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(text.mid(15 + 100 * i, 5), "<Chn_") << i;
        EXPECT_EQ(text[15 + 100 * i + 5], char(i)) << i;
    }
    const QByteArray record = text.mid(215, 100);
    EXPECT_EQ(record, panel->ChannelGet(2));
    const struct {
        int offset, byte;
    } bytes[] = {{6, 4}, {7, 76}, {8, 1}, {9, 1}, {10, 2}, {12, 31}, {13, 164}, {17, 110}, {22, 120}, {25, 64}, {26, 160}};
    // Two-byte numbers have the high byte first: 4 * 256 + 76 is program 1100, and 31 * 256 + 164
    // is the 8100 of id 84. The gain of -96 is kept in one byte as 256 - 96 = 160. Byte 17 is 110,
    // not the strip's 100, so the level comes from the stored value.
    for (const auto& b : bytes)
        EXPECT_EQ(quint8(record[b.offset]), b.byte) << b.offset;
}

TEST_F(MixerRecord, ARecordIsAppliedInItsOrderStoredAndSent)
{
    receive(3, 300, {{55, -12}, {58, -20}, {84, 17}, {86, 110}, {87, 40}, {96, 5}, {100, 1}, {186, 1}, {176, 1}});
    const QByteArray record = panel->ChannelGet(3);

    // The same edits made one by one in the record's order on a channel
    // like it: the parameter messages the record must give.
    listen();
    Master_Module::COM_ChangeProgram(6, 300);
    // The order matters: 176 and 177 come before 86 and 87, since setting a send type clears its
    // level. Applied the other way round, the levels would end at 0.
    for (int id : kRecordIds)
        New_ProgramModule::CommonEntry(id)->PutValue(6, 0, stored(3, id));
    std::vector<Parameter> expected = parameters(midi.sent());
    // The reference run used channel 6 so that channel 5 is still untouched when the record is
    // applied to it. Only the channel number has to be changed before the two lists can be
    // compared.
    for (Parameter& p : expected)
        p.channel = 5;
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(expected.empty());

    // Starting afresh makes the second run spell out whole addresses just as the first did;
    // otherwise the lists could differ in form alone.
    listen();
    panel->ChannelSet(5, record, true);
    const QList<QByteArray> applied = midi.sent();
    ASSERT_FALSE(applied.isEmpty());
    EXPECT_TRUE(programChangeSent(applied.mid(0, 1))) << "the program selection first";
    EXPECT_EQ(parameters(applied), expected);
    EXPECT_EQ(Declaration_Module::CUR_Prg[5], 300);
    // The strip caps id 86 at 100, so equal strips cannot show that 110 survived; the stored value
    // is checked separately for that.
    EXPECT_EQ(shown(5), shown(3));
    EXPECT_EQ(stored(5, 86), 110) << "the send level beyond the strip's 100 %";
    EXPECT_EQ(stored(5, 55), -12);
}

TEST_F(MixerRecord, WithoutSendOnlyTheStripAndTheSelectionChange)
{
    receive(3, 300, {{55, -12}, {58, -20}, {86, 70}});
    Declaration_Module::DW6_MODE[3] = true;
    const QByteArray record = panel->ChannelGet(3);
    // A copy of the whole row, so a write to any id of channel 7 is noticed, not just to the three
    // ids set above.
    const auto before = New_ProgramModule::PRG_COM[7];
    listen();
    panel->ChannelSet(7, record, false);
    EXPECT_EQ(shown(7), shown(3));
    EXPECT_TRUE(Declaration_Module::DW6_MODE[7]);
    EXPECT_EQ(Declaration_Module::CUR_Prg[7], 300);
    EXPECT_EQ(New_ProgramModule::PRG_COM[7], before);
    EXPECT_TRUE(parameters(midi.sent()).empty());
    EXPECT_TRUE(programChangeSent(midi.sent()));

    // The same channel's own record changes nothing it shows.
    const auto shownBefore = shown(3);
    panel->ChannelSet(3, record, false);
    EXPECT_EQ(shown(3), shownBefore);
}

TEST_F(MixerRecord, AProgramNoProgramHasIsNotSelectedAndItsValuesOnlyShown)
{
    // These lie outside 1 to 2048, and 65535 is the most two bytes hold. Program 0 leaves the
    // values on the strip only, while the other two merely skip the selection: with send on, -30
    // is still stored.
    for (int program : {0, 2049, 65535}) {
        SCOPED_TRACE(program);
        MixRecord::Channel channel;
        channel.program = program;
        channel.values[MixStrip::FaderSlot] = -30;
        const int before = Declaration_Module::CUR_Prg[4];
        listen();
        panel->ChannelSet(4, MixRecord::Render(channel), true);
        EXPECT_FALSE(programChangeSent(midi.sent())) << midi.sent().value(0).toHex().toStdString();
        EXPECT_EQ(Declaration_Module::CUR_Prg[4], before);
        EXPECT_EQ(panel->ChnV[4]->Par_Value[MixStrip::FaderSlot], -30);
        // Beyond 2048 the values go as the record's send flag says.
        EXPECT_EQ(stored(4, 55), program == 0 ? 0 : -30);
        // Without this, the -30 stored for 2049 would still be there for 65535 and its check would
        // pass even if nothing had been stored.
        New_ProgramModule::PRG_COM[4][55] = 0;
    }
}

TEST_F(MixerRecord, InAMultiARecordsProgramGoesOnlyToZonesTheMultiHas)
{
    Program_Banks_Module::NQ4SET->DATA = multi_image::multiImage("Multi", std::vector<multi_image::ZoneSpec>(2));
    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::MultiMode;
    for (int c = 0; c < 16; ++c)
        receive(c, 200 + c, {});
    const QByteArray text = panel->PackMixer(0);
    listen();
    panel->LoadMix(text, 0);
    std::vector<int> zones;
    for (const Parameter& p : parameters(midi.sent()))
        if (p.page == 5 && p.c114 == 14)
            zones.push_back(p.c111);
    // The comparison covers order and repeats too: each of the multi's two zones gets its program
    // once, and channel indexes 2 to 15 add nothing.
    EXPECT_EQ(zones, (std::vector<int>{0, 1}));
    EXPECT_FALSE(programChangeSent(midi.sent()));
}

TEST_F(MixerRecord, ADamagedTextAppliesOnlyWholeRecordsAndSaysWhatWasNot)
{
    for (int c = 0; c < 16; ++c)
        receive(c, 100 + c, {{55, -c}});
    const QByteArray text = panel->PackMixer(0);
    // The first cut keeps 342 bytes: the tag, three whole records and 27 bytes of the fourth. The
    // repeated tag makes 1680 bytes, more than a real mixer, so length is not what rules it out.
    // In the last case the closing tag is as long as the opening one, so the records stand at
    // their usual offsets and only the start is wrong.
    const struct {
        const char* name;
        QByteArray text;
        int applied;
        const char* message;
    } cases[] = {
        {"cut inside channel 4", text.left(15 + 3 * 100 + 27), 3,
         "The mixer is cut short: channels 4 to 16 were not applied."},
        {"cut before channel 1", text.left(20), 0,
         "The mixer is cut short before its first channel; no channel was changed."},
        {"another kind's file", QByteArray("<NQ4Program>").repeated(140), 0,
         "This is not a mixer: no mixer channels were found, and no channel was changed."},
        {"the closing tag only", text.mid(1615) + text.mid(15, 1600), 0,
         "This is not a mixer: no mixer channels were found, and no channel was changed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int ch = 0; ch < 16; ++ch) {
            // Program 7 and gain 5 occur in no record, which hold 100 to 115 and 0 to -15, so an
            // untouched channel cannot be mistaken for an applied one.
            Declaration_Module::CUR_Prg[std::size_t(ch)] = 7;
            panel->xMIX_Parameter(ch, 55, 5, true);
        }
        dialogs.messages.clear();
        panel->LoadMix(c.text, 0);
        for (int ch = 0; ch < 16; ++ch) {
            const bool applied = ch < c.applied;
            EXPECT_EQ(Declaration_Module::CUR_Prg[std::size_t(ch)], applied ? 100 + ch : 7) << ch;
            EXPECT_EQ(stored(ch, 55), applied ? -ch : 5) << ch;
            EXPECT_EQ(panel->ChnV[std::size_t(ch)]->Par_Value[MixStrip::FaderSlot], applied ? -ch : 5) << ch;
        }
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(MixerRecord, TheMixerFileIsSavedThroughTheDialogAndAFailedWriteKeepsTheOldFile)
{
    receive(0, 42, {{55, -3}});
    // The name has no extension; the save adds ".tmix", as the checks below expect.
    const QString path = folders.appDir() + QStringLiteral("Song");
    dialogs.chosenPath = path;
    panel->CommandMenuSave();
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs.fileDialogs[0].startsWith(QStringLiteral("Save RT9 Mixer Library As... | ")));
    EXPECT_EQ(FileBytes::read(path + QStringLiteral(".tmix")), panel->PackMixer(0));
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Mixer Library saved!\n" + path + ".tmix"});
    dialogs.messages.clear();

#ifdef Q_OS_UNIX
    // A write that fails half-way (the file-size limit binds root too) keeps
    // the old file whole, and says so.
    const QByteArray old = FileBytes::read(path + QStringLiteral(".tmix"));
    // The new contents must differ from the saved ones, or an overwritten file would look like a
    // kept one.
    receive(0, 43, {{55, -4}});
    bool written = true;
    // 1000 bytes is less than the 1630 of the text, so the write starts but cannot finish. The
    // flag begins as true, so only the save's own result can turn it false.
    ASSERT_TRUE(underFileSizeLimit(1000, [&] { written = Mix_Module::Save_Single_Mixer(panel->PackMixer(0), true, QString()); }));
    EXPECT_FALSE(written);
    EXPECT_EQ(QFileInfo(path + QStringLiteral(".tmix")).size(), old.size());
    EXPECT_EQ(FileBytes::read(path + QStringLiteral(".tmix")), old);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The RT9 Mixer Library could not be written to \"%1\": the "
                                                           "write ended short (the disk may be full). A file that was "
                                                           "there is kept as it was.")
                                                .arg(path + QStringLiteral(".tmix"))});
    // Puts channel 1 back to what the file holds, because the loaded text is compared with a newly
    // packed one below.
    receive(0, 42, {{55, -3}});
#endif

    // Loaded back by path, the text is the file's.
    HLQ_FileM_Module::FILEMANData.clear();
    EXPECT_TRUE(Mix_Module::LoadTo_Single_Mixer(false, path + QStringLiteral(".tmix")));
    EXPECT_EQ(HLQ_FileM_Module::FILEMANData, panel->PackMixer(0));
    dialogs.chosenPath = folders.appDir() + QStringLiteral("missing.tmix");
    dialogs.messages.clear();
    EXPECT_FALSE(Mix_Module::LoadTo_Single_Mixer(true, QString()));
    // The part after the separator is taken from the dialog's own text, so only the title is
    // really checked.
    EXPECT_EQ(dialogs.fileDialogs.last(), QStringLiteral("Load RT9 Mixer Library | ")
                                              + dialogs.fileDialogs.last().section(QStringLiteral(" | "), 1));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace mixer_panel_test
