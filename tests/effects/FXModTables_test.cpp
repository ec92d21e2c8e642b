// The effect editor's tables: where each modulation row, LFO, ASR, FUNCTION
// and box parameter control sits, and what an edit of one writes into the
// edited chain and sends to the keyboard.
#include "device/ControlRuns.h"
#include "device/DeviceWire.h"
#include "effects/EffectTables.h"
#include "model/FXCatalogueFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/NRPN_Module.h"
#include "device/ObjectModule.h"
#include "effects/FXVPClass.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Tables.h"
#include "effects/New_FXModule_Values.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"
#include "model/FX_Alg_Class.h"
#include "multi/New_SetupModule.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace fx_mod_tables_test {

using namespace device_wire;
using namespace ControlRuns;
using namespace New_FXModule;

// Drives the effect editor's control tables and follows an edit through to the keyboard. A
// control's PutValue writes a value store (QVS_FXM for modulation rows, QVS_FXF for LFO, ASR and
// FUNCTION, QVS_FXR for boxes). Modulation edits then change the chain block, send a parameter
// message and request the chain again. Box edits wait for a timer and go out as a whole box. The
// fixture builds the catalogue, the tables and a chain in that order, and UpdateMeFM copies the
// chain into the stores.
constexpr int Channel = 2;
constexpr int Layer = 1;
constexpr int Slot = 4;
// The fixture catalogue's "Velvet Hall": parameters from value slot 2 on,
// parameter 2 "Hall Size" 8 to 200, parameter 4 "Decay Time" -500 to 500.
constexpr int Hall = 7;

QByteArray chainRequest() { return dumpRequest(13, 0, Channel, 0, Slot); }

// A chain block of three boxes, every row empty but row 5, which modulates
// parameter 1 of box 1 from source 114.
QByteArray chainBlock()
{
    // Rows start at 50 with ten bytes each, so thirty rows end at 349, just before the box count
    // at 351.
    QByteArray block(384, '\0');
    for (int k = 0; k < 30; ++k)
        block.replace(50 + 10 * k, 10, QByteArray(10, char(0xFF)));
    // Row 5 starts at 50 + 10 * 5. Its words are box 1, parameter 1, adjust 10, source 0x72 (114)
    // and depth 0x1e (30).
    block.replace(100, 10, hex("00010001000a0072001e"));
    block[351] = char(3);
    // Boxes 0 and 1 both have id 7, the hall; box 2 has id 0x17 and gets no box data in the
    // fixture.
    block.replace(352, 6, hex("000700070017"));
    block[5] = char(40); // LFO 1 Min Rate
    block[13] = char(0xFE); // LFO 2 Min Rate, "1/8 nt"
    block[33] = char(7); // ASR 2 Release
    block[44] = char(12); // FUNCTION 3 Input a
    return block;
}

// A box block of Velvet Hall: its twelve values from value slot 2 on.
QByteArray hallBox()
{
    // Ten leading bytes with the id in byte 3, twelve two-byte values and one closing byte make 35
    // bytes. Value slot n lies at 6 + 2 * n, so slot 2 is at byte 10.
    QByteArray block = bytes({0, 0, 0, Hall, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 12; ++i)
        block += bytes({0, 10 + i});
    return block + bytes({0});
}

// An edit-buffer send of the chain in Slot: type 13, part, opcode 1.
QByteArray chainSend(int part, const QByteArray& data) { return Header + bytes({13, 0, 0, 0, part, Slot, 1}) + data; }

// When a test starts, the stores already mirror the chain in Slot, and boxes 0 and 1 carry hall
// data.
class FXModTables : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        // The catalogue has to exist before the chain is read into the tables, because parameter
        // names and ranges come from it.
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        effect_tables::HoldChains(Slot);
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = Layer;
        Initialize_QVSFX();
        chain().SetChain(nameField("Hall Chain") + MIDI_codec_Module::Data_Pack(chainBlock()), Slot);
        for (int box = 0; box < 2; ++box)
            chain().SetChainBox(MIDI_codec_Module::Data_Pack(hallBox()), box);
        // Fills the stores from the chain loaded above; run earlier, it would find an empty chain
        // object.
        FXMOD::UpdateMeFM();
        // Forgets the last address sent, so the first parameter message of a test goes out in full
        // and not as the short tail form.
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
    }
    void TearDown() override
    {
        // A box edit may still be waiting for its timer. It is sent while the chain and the
        // catalogue still exist, since the lines below remove both.
        SendPendingBox();
        FXALGModule::FX_Alg_Obj.reset();
        effect_tables::ClearEffectStores();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        // The transfer flags and the window flag are global too; left set, they would change how
        // the next test's sends behave.
        RecFX::FlagX = 0;
        New_FXModule::RecFX_ON = false;
        Declaration_Module::FXMODWin_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        KeyboardOutput::TearDown();
    }

    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }
    // The table is flat, thirty controls per column: 0 box, 1 parameter, 2 adjust, 3 source, 4
    // depth. Row 5's source is therefore entry 5 + 30 * 3 = 95, and the same index applies in
    // QVS_FXM.
    QvSVirPRGCont& row(int r, int column) { return QVSFXM.at(std::size_t(r + 30 * column)); }

    // The parameter messages sent, then whether the chain was asked for last.
    Controls controlsSent() const
    {
        // Takes off one closing chain request, so that the parameter messages can be compared
        // alone; chainAskedLast checks the request itself.
        QList<QByteArray> sent = backend.sent();
        if (!sent.isEmpty() && sent.last() == chainRequest())
            sent.removeLast();
        return asControls(sent);
    }
    bool chainAskedLast() const { return !backend.sent().isEmpty() && backend.sent().last() == chainRequest(); }
};

TEST_F(FXModTables, EveryControlSitsWhereItsIdSays)
{
    struct Case {
        const char* name;
        QvSVirPRGCont* control;
        int xIndex, family, group, param;
    };
    // A modulation control's param is 501 plus its column, and its xIndex is the row, not the
    // table index. In the other two tables xIndex equals the table index.
    const Case cases[] = {
        {"row 0 box", &row(0, 0), 0, 703, 7, 501},
        {"row 29 box", &row(29, 0), 29, 703, 7, 501},
        {"row 0 parameter", &row(0, 1), 0, 703, 7, 502},
        {"row 13 adjust", &row(13, 2), 13, 703, 7, 503},
        {"row 29 source", &row(29, 3), 29, 703, 7, 504},
        {"row 29 depth", &row(29, 4), 29, 703, 7, 505},
        {"LFO 1 Rate Control", &QVSFXF.at(4), 4, 703, 5, 98},
        {"LFO 1 Shape", &QVSFXF.at(8), 8, 703, 5, 99},
        {"LFO 2 Min Rate", &QVSFXF.at(13), 13, 703, 5, 96},
        {"ASR 1 Trigger", &QVSFXF.at(20), 20, 703, 5, 86},
        {"ASR 1 Release", &QVSFXF.at(25), 25, 703, 5, 90},
        {"ASR 2 Release", &QVSFXF.at(33), 33, 703, 5, 95},
        {"FUNCTION 1 Input a", &QVSFXF.at(112), 112, 703, 3, 0},
        {"FUNCTION 4 Function", &QVSFXF.at(123), 123, 703, 3, 0},
        {"box 0 parameter 0", &QVSFXR[0].at(0), 0, 705, 1, 0},
        {"box 15 parameter 70", &QVSFXR[15].at(70), 70, 705, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((std::array{c.control->xIndex, c.control->DomainType, c.control->Group, c.control->Param}),
                  (std::array{c.xIndex, c.family, c.group, c.param}))
            << c.name;
    }
    // Five columns of thirty rows fill the entries 0 to 149; the table has one entry more.
    EXPECT_EQ(QVSFXM.size(), 151u);
    EXPECT_EQ(QVSFXF.size(), 151u);
    const QvSVirPRGCont& last = QVSFXR[15][70];
    EXPECT_EQ((std::array{last.BoxNo, last.width, last.Height, last.BackStyle}), (std::array{15, 80, 78, 2}));
    EXPECT_FALSE(last.Visible) << "a box shows its controls itself";
    EXPECT_EQ(QVSFXF[9].DomainType, 0) << "ids between the settings hold no control";
}

TEST_F(FXModTables, TheChainFillsTheStoresAndTheRowsReadFromThem)
{
    // The five entries of row 5, one per column, hold the words of the row in chainBlock.
    EXPECT_EQ((std::array{QVS_FXM[5], QVS_FXM[35], QVS_FXM[65], QVS_FXM[95], QVS_FXM[125]}),
              (std::array{1, 1, 10, 114, 30}));
    // The byte 0xFE is read as signed and gives -2. LFO and ASR entries have the same number as
    // their block offset, but FUNCTION entries do not: entry 114 comes from byte 44.
    EXPECT_EQ((std::array{QVS_FXF[5], QVS_FXF[13], QVS_FXF[33], QVS_FXF[114]}), (std::array{40, -2, 7, 12}))
        << "FUNCTION 3's input a sits at 35 + 4 * 2 + 1";
    // Row 5 names box 1 and so picks up that box's effect id; the empty row 0 has box -1 and id 0.
    EXPECT_EQ((std::array{MOD_BoxNum[5], MOD_BoxFXID[5], MOD_BoxNum[0], MOD_BoxFXID[0]}),
              (std::array{1, Hall, -1, 0}));
    // Row 5's adjust reads as the parameter it modulates, "Out Gain".
    EXPECT_EQ((std::array{row(5, 2).Min, row(5, 2).Max, row(5, 4).Min, row(5, 4).Max}),
              (std::array{-79, 24, -79, 24}));

    // Writes the store behind the control's back, so the new text can only come from reading the
    // store again.
    QVS_FXM[95] = 40;
    EXPECT_EQ(row(5, 3).ValueText(0, 0), "FX LFO 2") << "the text reloads from the store";
    EXPECT_EQ(row(5, 1).ValueText(0, 0), "Out Gain");
    EXPECT_EQ(row(0, 0).ValueText(0, 0), "NONE");
}

TEST_F(FXModTables, ModulationEditsGoToTheChainOffsetAndAskForTheChainAgain)
{
    struct Case {
        const char* name;
        QvSVirPRGCont* control;
        int value;
        int offset;
        QByteArray image; // the chain block's bytes at offset afterwards
        Controls sent;
    };
    // A row's word lies at 50 + 10 * row + 2 * column: row 29's source is 50 + 290 + 6 = 346.
    // FUNCTION n starts at 35 + 4 * (n - 1) with function, input a, input b, so FUNCTION 3's input
    // b is byte 45. The box number is sent one higher than stored: 3 goes out as 4, and -1, no
    // box, as 0.
    const Case cases[] = {
        {"row 0 box", &row(0, 0), 3, 50, hex("0003"), full(Channel, 8, Layer, 3, 0, 0, 4)},
        {"row 5 box cleared", &row(5, 0), -1, 100, hex("ffff"), full(Channel, 8, Layer, 3, 5, 0, 0)},
        {"row 29 source", &row(29, 3), 114, 346, hex("0072"), full(Channel, 8, Layer, 3, 29, 3, 114)},
        {"row 7 depth", &row(7, 4), -5, 128, hex("fffb"), full(Channel, 8, Layer, 3, 7, 4, -5)},
        {"row 7 adjust", &row(7, 2), 200, 124, hex("00c8"), full(Channel, 8, Layer, 3, 7, 2, 200)},
        {"LFO 1 Min Rate", &QVSFXF.at(5), 20, 5, hex("14"), full(Channel, 8, Layer, 0, 0, 0, 20)},
        {"LFO 2 Shape", &QVSFXF.at(16), 9, 16, hex("09"), full(Channel, 8, Layer, 0, 1, 3, 9)},
        {"ASR 1 Trigger", &QVSFXF.at(20), 1, 20, hex("01"), full(Channel, 8, Layer, 1, 0, 0, 1)},
        {"ASR 2 Release", &QVSFXF.at(33), 100, 33, hex("64"), full(Channel, 8, Layer, 1, 1, 4, 100)},
        {"FUNCTION 1 Function", &QVSFXF.at(120), 5, 35, hex("05"), full(Channel, 8, Layer, 2, 0, 0, 5)},
        {"FUNCTION 3 Input b", &QVSFXF.at(118), 33, 45, hex("21"), full(Channel, 8, Layer, 2, 2, 2, 33)},
        {"FUNCTION 4 Input a", &QVSFXF.at(115), 2, 48, hex("02"), full(Channel, 8, Layer, 2, 3, 1, 2)},
    };
    for (const Case& c : cases) {
        // Resets the address for every case; otherwise a case sharing part of the previous address
        // could go out shortened and not match the full form.
        NRPN_Module::Reset_NRPNs();
        backend.clearSent();
        c.control->PutValue(0, 0, c.value);
        EXPECT_EQ(controlsSent(), c.sent) << c.name;
        EXPECT_TRUE(chainAskedLast()) << c.name;
        EXPECT_EQ(chain().DAT_C.mid(c.offset, c.image.size()).toHex(), c.image.toHex())
            << c.name << ": a row keeps the box index, not the number sent";
    }
    EXPECT_EQ((std::array{QVS_FXM[0], QVS_FXM[5], QVS_FXM[119], QVS_FXF[5], QVS_FXF[118]}),
              (std::array{3, -1, 114, 20, 33}));
    EXPECT_EQ((std::array{MOD_BoxNum[0], MOD_BoxNum[5]}), (std::array{3, -1})) << "the box choice names the row's box";
}

TEST_F(FXModTables, ANewTargetParameterResetsAdjustAndDepthToItsLowestValue)
{
    row(5, 1).PutValue(0, 0, 2); // "Hall Size", 8 to 200
    // The parameter goes out in full, then adjust (column 2) and depth (column 4) as tails, both
    // with 8, the lowest value of "Hall Size".
    EXPECT_EQ(controlsSent(), full(Channel, 8, Layer, 3, 5, 1, 2) + tail(Channel, 2, 8) + tail(Channel, 4, 8));
    EXPECT_TRUE(chainAskedLast());
    EXPECT_EQ((std::array{QVS_FXM[65], QVS_FXM[125], row(5, 2).Max, row(5, 4).Max}), (std::array{8, 8, 200, 200}));
    // Box 1 and source 0x72 stay; parameter, adjust and depth are now 2, 8 and 8.
    EXPECT_EQ(chain().DAT_C.mid(100, 10).toHex(), "00010002000800720008");

    // A row without a box has no parameter range to take.
    NRPN_Module::Reset_NRPNs();
    backend.clearSent();
    // Entry 60 is the adjust of row 0, whose box is -1.
    const int adjustBefore = QVS_FXM[60];
    MOD_ChangeParamA(0);
    MOD_ChangeParamD(0);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(QVS_FXM[60], adjustBefore);
}

TEST_F(FXModTables, ABoxEditWaitsForItsTimerAndSendsTheWholeBox)
{
    // The rack sets a box's controls up from the catalogue.
    for (int box = 0; box < 2; ++box)
        for (int index = 0; index < 13; ++index)
            QVSFXR[std::size_t(box)][std::size_t(index)].InitializeFX(Hall, index);
    // Control index 4 belongs to value slot 6, because the values start at slot 2.
    QvSVirPRGCont& control = QVSFXR[1][4]; // "Decay Time", value slot 6
    control.PutValue(0, 0, -5);
    EXPECT_EQ(QVS_FXR[1][4], -5);
    EXPECT_TRUE(backend.sent().isEmpty()) << "nothing while the control may still move";
    ASSERT_TRUE(BoxSendPending());

    // A second edit before the timer fires replaces the first, so the box is sent once, with -6
    // and never with -5.
    control.PutValue(0, 0, -6);
    QByteArray expected = hallBox();
    // Slot 6 lies at byte 6 + 2 * 6 = 18, and -6 is fffa as a two-byte word.
    expected.replace(6 + 2 * 6, 2, hex("fffa"));
    SendPendingBox();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainSend(17, MIDI_codec_Module::Data_Pack(expected))})
        << "one send of the box as it rests";
    EXPECT_EQ(chain().DAT_X[1], expected);
    EXPECT_FALSE(BoxSendPending());

    // Another box's edit first sends the one still waiting.
    backend.clearSent();
    QVSFXR[1][0].PutValue(0, 0, 50);
    // Box 0's edit stays pending after this; the one message seen is box 1's, part 17.
    QVSFXR[0][0].PutValue(0, 0, 60);
    ASSERT_EQ(backend.sent().size(), 1);
    EXPECT_EQ(backend.sent()[0].mid(Header.size(), 7), bytes({13, 0, 0, 0, 17, Slot, 1}));
}

TEST_F(FXModTables, ABoxEditOutsideItsBlockIsStoredButNotSent)
{
    // These two controls are not set up from the catalogue here, so they are given a range that
    // admits the value 3.
    for (int index = 11; index <= 12; ++index)
        QVSFXR[1][std::size_t(index)].SetMinMax(0, 10);
    QVSFXR[1][11].PutValue(0, 0, 3); // the block holds values 0 to 11 ...
    SendPendingBox();
    EXPECT_EQ(backend.sent().size(), 1);
    backend.clearSent();
    // Value 11 fills bytes 32 and 33 of the 35-byte block. Value 12 would need 34 and 35, one byte
    // past the end, so the store alone takes it.
    QVSFXR[1][12].PutValue(0, 0, 3); // ... and no value 12
    SendPendingBox();
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(QVS_FXR[1][12], 3);
}

TEST_F(FXModTables, TheRowMenusOfferSourcesBoxesAndParameters)
{
    struct Case {
        const char* name;
        QvSVirPRGCont* control;
        QStringList path;
        std::optional<int> code;
        int stored; // QVS_FXM entry afterwards
        QString firstShown;
    };
    // The order matters: row 2 starts without a box, and the second case gives it box 1, whose
    // hall parameters the third then offers. Box codes count from one, with 0 for none, so code 2
    // stores 1 and code 0 stores -1.
    const Case cases[] = {
        {"source", &row(2, 3), {"LFO", "FX LFO 2"}, std::nullopt, 40, "OFF"},
        {"box", &row(2, 0), {}, 2, 1, "NONE"},
        {"parameter of box 2", &row(2, 1), {"Hall Size"}, std::nullopt, 2, "Wet/Dry"},
        {"box none", &row(5, 0), {}, 0, -1, "NONE"},
    };
    for (const Case& c : cases) {
        AnsweringMenu menu;
        menu.path = c.path;
        menu.code = c.code;
        c.control->Show_Menu(0, 0, 10, 10);
        // Param minus 501 gives back the column, so this is the same index that row() uses.
        EXPECT_EQ(QVS_FXM[std::size_t(c.control->xIndex + 30 * (c.control->Param - 501))], c.stored) << c.name;
        ASSERT_FALSE(menu.shown.isEmpty()) << c.name;
        EXPECT_EQ(menu.shown.first().caption, c.firstShown) << c.name;
    }

    // A menu closed without a choice changes nothing and sends nothing.
    for (QvSVirPRGCont* control : {&row(3, 0), &row(3, 3), &row(5, 1)}) {
        backend.clearSent();
        const int before = QVS_FXM[std::size_t(control->xIndex + 30 * (control->Param - 501))];
        // Without a path or a code the scripted menu answers as if it had been closed.
        AnsweringMenu menu;
        control->Show_Menu(0, 0, 10, 10);
        EXPECT_EQ(QVS_FXM[std::size_t(control->xIndex + 30 * (control->Param - 501))], before);
        EXPECT_TRUE(backend.sent().isEmpty());
    }
}

TEST_F(FXModTables, TheModulationInfoGoesBackByteForByte)
{
    // The information is received packed, held, then packed again for sending, so equal wire bytes
    // prove the round trip.
    const QByteArray block = pattern(90, 3);
    const QByteArray wire = MIDI_codec_Module::Data_Pack(block);
    chain().Set_FVP(wire);
    FXMOD::UpdateMeVP(chain().DAT_FVP);

    // The flag moves from SendModInfo to ModInfoSent with the send.
    RecFX::FlagX = RecFX::SendModInfo;
    FXMOD::Send_INFOFX(Slot);
    EXPECT_EQ(RecFX::FlagX, RecFX::ModInfoSent);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainSend(4, wire)});

    // Nothing received: nothing to send, and the transfer ends.
    FXMOD::INFOFX() = FXVPClass();
    New_FXModule::RecFX_ON = true;
    backend.clearSent();
    FXMOD::Send_INFOFX(Slot);
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_FALSE(New_FXModule::RecFX_ON);
}

TEST_F(FXModTables, WithTheWindowOpenTheInfoGoesOutOnceTheChainIsBack)
{
    const QByteArray wire = MIDI_codec_Module::Data_Pack(pattern(40, 5));
    chain().Set_FVP(wire);
    FXMOD::UpdateMeVP(chain().DAT_FVP);
    Declaration_Module::FXMODWin_Win = 1;
    NQ4_MIDI_Declarations_Module::Reset_FIFO();

    // With the window open this sends no information yet: it sets the flag and requests the chain,
    // and the reply fed in below triggers the send.
    FXMOD::INFOFX().PrepareToSend(0, 0);
    EXPECT_EQ(RecFX::FlagX, RecFX::SendModInfo);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainRequest()});

    backend.clearSent();
    const QByteArray base = nameField("Hall Chain") + MIDI_codec_Module::Data_Pack(chainBlock());
    // The local copy keeps the engine alive through Receive even if the global pointer is reset or
    // replaced meanwhile.
    const std::shared_ptr<FIFOClass> engine = NQ4_MIDI_Declarations_Module::FIFO;
    engine->Receive(dumpReply(13, 0, Channel, 0, Slot, 1, base));
    // More messages may follow, but the information has to be the first.
    ASSERT_GE(backend.sent().size(), 1);
    EXPECT_EQ(backend.sent()[0], chainSend(4, wire));
    EXPECT_EQ(RecFX::FlagX, RecFX::ModInfoSent) << "its acknowledgement ends the transfer";
    EXPECT_EQ(MOD_BoxNum[5], 1) << "the rows brought up to date";
}

TEST_F(FXModTables, StartUpBuildsTheTablesAndTheirChangePath)
{
    // SetUp has already built the tables and their handler. Both are removed here, so that what
    // the checks find can only come from the start-up call.
    QVSFXM.clear();
    QVSFXF.clear();
    QvSVirPRGCont::setChangeHandler(ParameterFamily::EffectsModulation, nullptr);
    New_SetupModule::Initialize_QVSSTP();
    ASSERT_EQ(QVSFXM.size(), 151u);
    ASSERT_EQ(QVSFXF.size(), 151u);
    // The message and the chain request show that the change handler is back, not just the tables.
    // Entry 12 is addressed as LFO index 1, parameter 2.
    QVSFXF[12].PutValue(0, 0, 1);
    EXPECT_EQ(controlsSent(), full(Channel, 8, Layer, 0, 1, 2, 1));
    EXPECT_TRUE(chainAskedLast());
}

} // namespace fx_mod_tables_test
