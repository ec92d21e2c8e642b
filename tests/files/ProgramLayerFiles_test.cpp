// Program and layer files: the kind a program is saved as, the records
// written, and a layer file going into any layer of a channel's edit buffer.
#include "files/SingleFileFixture.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"

#include "files/FileKinds.h"
#include "midi/MIDI_codec_Module.h"
#include "model/ObjProgramClass.h"
#include "program/ProgramViews.h"
#include "device/DeviceWire.h"

namespace F = NQ4_File_Module;

namespace {

using device_wire::Header;

// Builds a layer record of 318 bytes. The replacement is as long as the 8 bytes it covers, so the
// size stays 318, and the fill byte lets a test tell one layer from another.
QByteArray layerRecord(char fill)
{
    QByteArray record(318, fill);
    record.replace(0, 8, QByteArray("LayerX\0\0", 8));
    return record;
}

// Scripted dialogs that note whether the layer window's request hold was set
// while the open dialog was up.
class HoldWatchingDialogs : public ScriptedDialogs {
public:
    QString openFile(const QString& caption, const QString& filter) override
    {
        // The flag is noted before the base class answers, so the list gets an entry for a
        // cancelled dialog too.
        heldDuringDialog << LAYRView::HoldRequest;
        filters << filter;
        return ScriptedDialogs::openFile(caption, filter);
    }
    QString saveFile(const QString& caption, const QString& proposedName, const QString& filter) override
    {
        filters << filter;
        return ScriptedDialogs::saveFile(caption, proposedName, filter);
    }
    QList<bool> heldDuringDialog;
    QStringList filters;
};

class ProgramLayerFiles : public SingleFileTest {
protected:
    QString filterOf(int kind) const { return FileKinds::byCode(kind)->filter(); }
    HoldWatchingDialogs watching; // installed after the fixture's, so it answers
};

TEST_F(ProgramLayerFiles, EditedProgramIsSavedUnder0000AsAnOrganModeFileOnlyInOrganMode)
{
    NQ4ProgClass& program = edited(0);
    program.Set_Layer(0, layerRecord('\x02'));
    watching.chosenPath = path("prog"); // typed bare: each kind adds its own extension
    for (const bool organ : {false, true}) {
        program.DW6on = organ;
        // Filters are cleared on each pass, so the check below sees this save's dialog alone. The
        // proposed names are left to gather, which is why two are expected after the loop.
        watching.filters.clear();
        ASSERT_TRUE(F::Save_Single_Program(program, 0, 0, true, QStringLiteral("My Prog")));
        EXPECT_EQ(watching.filters, QStringList{filterOf(organ ? 6 : 13)});
        const QString written = path(organ ? "prog.tdw6" : "prog.t_pr");
        EXPECT_EQ(read(written), program.Format_PRG(0));
        EXPECT_TRUE(read(written).startsWith("Prog*Dat*>0000"));
    }
    EXPECT_EQ(watching.proposedNames, (QStringList{"My Prog", "My Prog"}));
}

TEST_F(ProgramLayerFiles, StoredProgramIsSavedUnderItsOwnNumberEvenWhenEmpty)
{
    ASSERT_TRUE(F::Save_Single_Program_ROM(37, false, path("empty.prg")));
    // The number is padded to four digits, and with no image the inner opening and closing tags
    // stand side by side.
    EXPECT_EQ(read(path("empty.prg")), "Prog*Dat*>0037Prog_Dat*><Prog_Dat*<Prog*Dat*0037");

    QByteArray organImage(200, '\x01');
    organImage[157] = 120;
    store().ProgramsToWrite()[38].DATA = organImage;
    watching.chosenPath = path("organ.tdw6");
    ASSERT_TRUE(F::Save_Single_Program_ROM(38, true, QString()));
    // One filter after two saves: the first save, which was given a path, asked no dialog.
    EXPECT_EQ(watching.filters, QStringList{filterOf(6)});
    EXPECT_EQ(read(watching.chosenPath), store().Program[38].Format_PRG(38));
    EXPECT_FALSE(F::Save_Single_Program_ROM(99999, false, path("none.prg")));
}

TEST_F(ProgramLayerFiles, LayerSavedFromLayer5LoadsIntoLayer2AndGoesToTheEditBuffer)
{
    // Source and target differ on purpose, layer 5 of edit buffer 0 against layer 2 of edit buffer
    // 3, so a load that followed the number in the file would fail the checks below.
    edited(0).Set_Layer(5, layerRecord('\x11'));
    watching.chosenPath = path("five.t_lr");
    ASSERT_TRUE(F::Save_Single_Layer(edited(0), 5, true, QStringLiteral("LayerX")));
    EXPECT_EQ(watching.filters, QStringList{filterOf(11)});
    const QByteArray text = read(watching.chosenPath);
    EXPECT_TRUE(text.startsWith("Layer*Dat>005"));
    EXPECT_TRUE(text.endsWith("<Layer*Dat005"));
    const QByteArray packed = edited(0).PackLayer(5);
    EXPECT_EQ(text, "Layer*Dat>005" + packed + "<Layer*Dat005");
    // Index -1 takes the first layer section and 5 the section of that number; here both are the
    // same one. The result is still packed, with the tags and the three digits removed.
    EXPECT_EQ(F::U_Format_NQ4_Layer(text, -1), packed);
    EXPECT_EQ(F::U_Format_NQ4_Layer(text, 5), packed);
    EXPECT_EQ(watching.messages, QStringList{"RT9 Program Layer saved!\n" + watching.chosenPath});
    // Drops the message of the save, so that the check after the load shows that a successful load
    // reports nothing.
    watching.messages.clear();

    F::LoadTo_Single_Layer_Edit(3, 2, false, watching.chosenPath);
    EXPECT_TRUE(watching.messages.isEmpty());
    // The edit buffer holds the unpacked record, while the file and the message to the device
    // carry it packed.
    const QByteArray record = MIDI_codec_Module::Data_Unpack(packed);
    EXPECT_EQ(edited(3).LAY_X[2].MLbL, record);
    ASSERT_EQ(backend.sent().size(), 1);
    // The seven bytes after the header carry 03 and 02 for edit buffer 3 and layer 2. The 5 from
    // the file's tag is not among them.
    EXPECT_EQ(backend.sent()[0], Header + QByteArray::fromHex("02000003010201") + MIDI_codec_Module::Data_Pack(record));

    // The emulated keyboard takes the bytes just sent and must end up with the same record, which
    // checks the message by its effect as well as its spelling. Whatever it sends back is dropped.
    rt9emu::Emulator keyboard;
    keyboard.send = [](const QByteArray&) {};
    keyboard.receive(backend.sent()[0]);
    EXPECT_EQ(keyboard.keyboard().block({2, 0, 3, 1, 2}).data, record);
}

TEST_F(ProgramLayerFiles, LayerSectionByIndexOrTheFirstOneInAProgramRecord)
{
    NQ4ProgClass& program = edited(0);
    QByteArray common(133, '\0');
    common[35] = 2; // two layers
    program.CopyFrom_Common(QByteArray(20, 'N'), common);
    // The two layers get different fill bytes, so taking the wrong one would show.
    program.Set_Layer(0, layerRecord('\x21'));
    program.Set_Layer(1, layerRecord('\x22'));
    const QByteArray record = program.Format_PRG(0);
    const QByteArray first = F::U_Format_NQ4_Layer(record, -1);
    EXPECT_EQ(first, program.PackLayer(0));
    // A number the record does not hold gives an empty result; it does not fall back to the first
    // layer as -1 does.
    EXPECT_TRUE(F::U_Format_NQ4_Layer(record, 7).isEmpty());
}

TEST_F(ProgramLayerFiles, LayerFilesWithoutOneWholeLayerAreRefusedAndSendNothing)
{
    // A layer without a record saves as its tags alone.
    watching.chosenPath = path("empty.t_lr");
    // Saving an empty layer succeeds, yet the file it leaves is the first one refused below, since
    // it holds no record to load.
    ASSERT_TRUE(F::Save_Single_Layer(edited(0), 4, true, QString()));
    EXPECT_EQ(read(watching.chosenPath), "Layer*Dat>004<Layer*Dat004");

    const QByteArray whole = MIDI_codec_Module::Data_Pack(layerRecord('\x05'));
    QByteArray highByte = whole;
    // Packed data keeps its bytes below 80 hex. Changing one byte leaves the length right, so this
    // case can be refused for the byte's value alone.
    highByte[40] = char(0x90);
    const auto file = [](const QByteArray& data) { return "Layer*Dat>000" + data + "<Layer*Dat000"; };
    // The rows one byte short and one byte long are packed and tagged properly, so nothing but the
    // unpacked length, 317 or 319 in place of 318, gives them away.
    const std::pair<const char*, QByteArray> cases[] = {
        {"saved empty layer", read(watching.chosenPath)},
        {"empty file", QByteArray()},
        {"no layer section", QByteArray(400, 'a')},
        {"100 packed bytes", file(whole.left(100) + '\xf7')},
        {"one record byte short", file(MIDI_codec_Module::Data_Pack(layerRecord('\x05').left(317)))},
        {"one record byte long", file(MIDI_codec_Module::Data_Pack(layerRecord('\x05') + 'x'))},
        {"byte above 7F", file(highByte)},
        {"cut file", file(whole).left(200)},
        {"binary", QByteArray("\xf0\x00\xff\xf7", 4).repeated(120)},
    };
    for (const auto& [name, text] : cases) {
        // Messages are cleared for each case, but the sent list and the layer are not: something
        // let through by one case would fail the later ones too.
        watching.messages.clear();
        write(path("bad.lay"), text);
        F::LoadTo_Single_Layer_Edit(3, 2, false, path("bad.lay"));
        EXPECT_EQ(watching.messages, QStringList{F::LayerFileRefused}) << name;
        EXPECT_TRUE(backend.sent().isEmpty()) << name;
        EXPECT_TRUE(edited(3).LAY_X[2].MLbL.isEmpty()) << name;
    }
}

TEST_F(ProgramLayerFiles, LayerWindowHoldsItsRequestOnlyWhileTheOpenDialogIsUp)
{
    write(path("one.t_lr"), "Layer*Dat>000" + MIDI_codec_Module::Data_Pack(layerRecord('\x05')) + "<Layer*Dat000");
    watching.chosenPath = path("one.t_lr");
    F::LoadTo_Single_Layer_Edit(3, 2, true, QString());
    // The same load is run before and after this is set, so the hold noted in the dialog can be
    // put down to the window's state.
    Declaration_Module::LAYR_Win = 1;
    F::LoadTo_Single_Layer_Edit(3, 2, true, QString());
    watching.chosenPath.clear(); // cancelled
    F::LoadTo_Single_Layer_Edit(3, 2, true, QString());
    // One entry for each dialog: before LAYR_Win was set, with it set, and with it set but
    // cancelled.
    EXPECT_EQ(watching.heldDuringDialog, (QList<bool>{false, true, true}));
    // The last dialog was cancelled, so this shows that the hold is released on that way out as
    // well.
    EXPECT_FALSE(LAYRView::HoldRequest);
    // The two loads that got a path sent one message each, and the cancelled one sent none.
    EXPECT_EQ(backend.sent().size(), 2);
}

} // namespace
