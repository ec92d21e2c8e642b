// Replies about stored objects while no reception runs: the main window's
// view of the selected program, the program info window's three-reply walk,
// and the stored effects chain walk, box by box.
#include "DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/Model_Module.h"
#include "main/KMAINView.h"
#include "main/Program_Banks_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "program/ProgramInfoWindow.h"
#include "support/StandInHooks.h"
#include "library/ProgPropView.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace device_wire;

// A data reply about stored object number (source 32).
QByteArray stored(int type, int number, int part, const QByteArray& data)
{
    return dumpReply(type, number, 32, part, 0, 1, data);
}

QByteArray storedRequest(int type, int number, int part) { return dumpRequest(type, number, 32, part, 0); }

QByteArray headedBlock(const QByteArray& block)
{
    // Four header bytes, the last being the block's length, are packed together with the block:
    // hex 0a0b goes in as 00 00 00 02 0a 0b. The info window tests expect the block back without
    // that header.
    return MIDI_codec_Module::Data_Pack(bytes({0, 0, 0, int(block.size())}) + block);
}

QByteArray storedCommonData(const QByteArray& name)
{
    // The name must not exceed 20 bytes. It travels unpacked in a zero-filled field, and only the
    // 133-byte common block behind it is packed, so a longer name would push that block out of
    // place.
    QByteArray field = name;
    field.append(20 - field.size(), '\0');
    return field + MIDI_codec_Module::Data_Pack(QByteArray(133, '\0'));
}

// A stored program image: name, version stamp, common block (categories at
// image bytes 30 and 31, layer count at 60, organ marker at 157).
QByteArray storedProgramImage(const QByteArray& name, int main, int sub, int layers, bool organ)
{
    // The common block starts at byte 25 and is 133 bytes long, so the organ marker at 157 is its
    // last byte (25 + 132). The name overwrites bytes in place and leaves the size at 249.
    QByteArray image(249, '\0');
    image.replace(0, name.size(), name);
    image[30] = char(main);
    image[31] = char(sub);
    image[60] = char(layers);
    image[157] = char(organ ? 120 : 0);
    return image;
}

// A stored chain image whose chain block starts at byte 20, box count behind.
QByteArray chainImage(int boxes)
{
    QByteArray image(400, '\0');
    image[20] = 20;
    // The count lands at byte 369, which the 400-byte image still covers.
    image[20 + 349] = char(boxes);
    return image;
}

// Records what the effects chain and multi handlers are given.
class RecordingEngine : public FIFOClass {
public:
    QStringList calls;
    // Only the numbers are recorded, in call order. The payload is left out because the chain
    // tests check which box was handed on, not its contents.
    void Receive_ROM_FX_Chain_Cur(int number, const QByteArray&) override
    {
        calls << QStringLiteral("chain %1").arg(number);
    }
    void Receive_ROM_FX_ChainBox_Cur(int number, int box, const QByteArray&) override
    {
        calls << QStringLiteral("box %1 %2").arg(number).arg(box);
    }
    void Receive_ROM_SetupSumary(int number, const QByteArray& payload) override
    {
        calls << QStringLiteral("multi summary %1 %2").arg(number).arg(QString::fromLatin1(payload.toHex()));
    }
};

// Installs a recording engine as the global FIFO and hooks the main window's drawing calls, so
// that a reply's effects can be read from three places: engine().calls, shown and backend.sent().
class StoredProgramReceptions : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base set-up returns only from that function. This wrapper
        // stops here as well, before anything is built on a keyboard output that did not open.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        // Program 1 is selected on every channel, so a reply about another number counts as not
        // selected until a test changes CUR_Prg.
        Declaration_Module::CUR_Prg.fill(1);
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<RecordingEngine>();
        Program_Banks_Module::CategoryPrg_M = {"Piano", "Organ"};
        // The lists differ in length on purpose: sub-category 2 exists under Organ but not under
        // Piano, so a sub-category has to be checked against its own main category.
        Program_Banks_Module::CategoryPrg_S = {{"Grand", "Upright"}, {"Drawbar", "Pipe", "Combo"}};

        // The hooks append to one list, so a test checks the order of the window's updates as well
        // as their text.
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RepaintProgramGrid, [this] { shown << "grid"; });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SetProgramCaptions, [this](const QStringList& captions, int main, int sub) {
            shown << QStringLiteral("lcd %1 %2: ").arg(main).arg(sub) + captions.join('|');
        });
        setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::SetChannelCaption, [this](int channel, const QString& caption) {
            shown << QStringLiteral("button %1: ").arg(channel) + caption;
        });
    }
    // The properties window's follower, as the open window holds it.
    void openProperties()
    {
        setStandInHook(ProgPropView::Follow, this, &ProgPropView::FollowHooks::ShowProgram,
                       [this](const ObjProgramClass&, int number) { shown << QStringLiteral("properties %1").arg(number); });
    }
    void TearDown() override
    {
        Declaration_Module::NQ4OBJ.reset();
        Declaration_Module::CUR_Prg.fill(0);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::VinfoP_Win = 0;
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        ProgramInfoWindow::PRGp.reset();
        // The hooks capture this fixture, so they have to go before it is destroyed; otherwise a
        // later repaint would call into a dead object.
        KMAINView::Slot.remove(this);
        ProgPropView::Follow.remove(this);
        KeyboardOutput::TearDown();
    }

    // The cast holds only because SetUp put a RecordingEngine into FIFO; a test that replaces FIFO
    // must not use this.
    RecordingEngine& engine() { return static_cast<RecordingEngine&>(*NQ4_MIDI_Declarations_Module::FIFO); }
    // A reply to a request of the editor's.
    void receive(const QByteArray& message)
    {
        // The reply is registered as asked for before it is delivered, since an unasked chain
        // reply starts no walk. To play an unasked message, call engine().Receive directly.
        device_wire::askedFor(message);
        engine().Receive(message);
    }
    // The number indexes the store's array, so it has to lie within 0 to 5120. Numbers beyond that
    // are tested through the message alone.
    ObjProgramClass& program(int number) { return Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)]; }

    QStringList shown;
};

// The grid is repainted for any program's reply, while captions and properties follow only when
// the number equals the selected program of the current channel. Channels count from 0 but are
// shown from 1: channel 11 gives "12:".
TEST_F(StoredProgramReceptions, CommonReplyRefreshesTheMainWindowForTheSelectedProgram)
{
    program(5).DATA = storedProgramImage("Church", 1, 1, 1, true);
    program(300).DATA = storedProgramImage("Felt", 0, 1, 5, false);
    const struct {
        const char* name;
        int channel, selected, number;
        bool propertiesOpen;
        QStringList shown;
    } cases[] = {
        {"not the selected program", 0, 1, 5, true, {"grid"}},
        {"organ program on channel 1", 0, 5, 5, false,
         {"grid", "lcd 1 1: 5   Church|Organ|Pipe|-DW6-", "button 0: 01:  5   Church     -DW6-"}},
        {"layered program on channel 12 with properties open", 11, 300, 300, true,
         {"grid", "lcd 0 1: 300   Felt|Piano|Upright|Layers: 5", "properties 300", "button 11: 12:  300   Felt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        Declaration_Module::CUR_CHANNEL = c.channel;
        Declaration_Module::CUR_Prg[std::size_t(c.channel)] = c.selected;
        // Without this the follower opened by the first case would stay for the second and add a
        // "properties 5" entry.
        ProgPropView::Follow.remove(this);
        if (c.propertiesOpen)
            openProperties();
        // The name in the reply differs from the stored one, which shows that the captions are
        // built from the store's image and not from the message.
        receive(stored(2, c.number, 0, storedCommonData("ignored")));
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(backend.sent().isEmpty());
    }
}

TEST_F(StoredProgramReceptions, NumberOrCategoryOutsideTheListsOnlyRepaintsTheGrid)
{
    // The number matches the selection here, so only the category check can hold the captions
    // back: first main 2 of two lists, then sub 2 of Piano's two entries.
    Declaration_Module::CUR_Prg[0] = 7;
    program(7).DATA = storedProgramImage("Bad main", 2, 0, 1, false);
    receive(stored(2, 7, 0, storedCommonData("x")));
    program(7).DATA = storedProgramImage("Bad sub", 0, 2, 1, false);
    receive(stored(2, 7, 0, storedCommonData("x")));
    EXPECT_EQ(shown, (QStringList{"grid", "grid"}));

    // Beyond the store's program array (0 to 5120).
    shown.clear();
    Declaration_Module::CUR_Prg[0] = 6000;
    receive(stored(2, 6000, 0, storedCommonData("x")));
    EXPECT_EQ(shown, QStringList{"grid"});
}

// Each reply triggers the next request: part 0 asks for part 4, part 4 asks for part 5, and part 5
// ends the walk.
TEST_F(StoredProgramReceptions, InfoWindowReadsAStoredProgramInThreeReplies)
{
    Declaration_Module::VinfoP_Win = 1;
    receive(stored(2, 300, 0, storedCommonData("Felt")));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedRequest(2, 300, 4)});
    // The first reply creates this object; a fatal check is needed because the lines below
    // dereference it.
    ASSERT_TRUE(ProgramInfoWindow::PRGp);
    EXPECT_EQ(ProgramInfoWindow::PRGp->pName.left(4), QByteArray("Felt"));

    backend.clearSent();
    receive(stored(2, 300, 4, headedBlock(hex("0a0b"))));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedRequest(2, 300, 5)});
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_I, hex("0a0b"));

    backend.clearSent();
    receive(stored(2, 300, 5, headedBlock(hex("01020304"))));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_VPS, hex("01020304"));
    // The single repaint comes from part 0; parts 4 and 5 touch only the info window's data.
    EXPECT_EQ(shown, QStringList{"grid"});
}

TEST_F(StoredProgramReceptions, WithTheInfoWindowClosedInformationRepliesAreDropped)
{
    ProgramInfoWindow::PRGp = std::make_unique<NQ4ProgClass>();
    // A marker value: if a reply were taken despite the closed window, 99 would be overwritten.
    ProgramInfoWindow::PRGp->DAT_I = hex("99");
    receive(stored(2, 300, 0, storedCommonData("Felt")));
    receive(stored(2, 300, 4, headedBlock(hex("0a0b"))));
    receive(stored(2, 300, 5, headedBlock(hex("0c"))));
    receive(stored(2, 300, 3, hex("02f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_I, hex("99"));
    EXPECT_EQ(shown, QStringList{"grid"});
}

TEST_F(StoredProgramReceptions, StoredChainIsWalkedBoxByBoxAsTheStoreCountsThem)
{
    Declaration_Module::NQ4OBJ->FXXChain[40].DATA = chainImage(3);
    receive(stored(13, 40, 0, hex("01f7")));
    // ZoneNo is the part number less 16. The chain itself is part 0 and gives -16, and box 0 is
    // part 16 and gives 0.
    EXPECT_EQ(engine().ZoneNo, -16);
    QList<QByteArray> asked{storedRequest(13, 40, 16)};
    for (int box = 0; box < 3; ++box) {
        receive(stored(13, 40, 16 + box, hex("01f7")));
        EXPECT_EQ(engine().ZoneNo, box);
        // Box n asks for part 17 + n while another box remains. With three boxes the requests are
        // parts 16, 17 and 18, and box 2 asks for nothing.
        if (box < 2)
            asked << storedRequest(13, 40, 17 + box);
    }
    EXPECT_EQ(backend.sent(), asked);
    EXPECT_EQ(engine().calls, (QStringList{"chain 40", "box 40 0", "box 40 1", "box 40 2"}));

    // A chain the keyboard sends unasked starts no walk.
    backend.clearSent();
    DumpReq_Module::ForgetRequests();
    engine().Receive(stored(13, 40, 0, hex("01f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(StoredProgramReceptions, ChainWalkNeverAsksPastBoxFifteen)
{
    // A chain image claiming 20 boxes, and a part (32) that names no box.
    Declaration_Module::NQ4OBJ->FXXChain[41].DATA = chainImage(20);
    // Part 30 is box 14, so the next request is part 31, box 15. That is the last one, although
    // the image claims 20 boxes.
    receive(stored(13, 41, 16 + 14, hex("01f7")));
    EXPECT_EQ(backend.sent(), QList<QByteArray>{storedRequest(13, 41, 31)});
    backend.clearSent();
    receive(stored(13, 41, 31, hex("01f7")));
    receive(stored(13, 41, 32, hex("01f7")));
    receive(stored(13, 41, 5, hex("01f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_EQ(engine().calls, (QStringList{"box 41 14", "box 41 15"}));

    // A chain number beyond the store: the box is handed on, nothing asked.
    receive(stored(13, 16000, 16, hex("01f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(StoredProgramReceptions, NumberZeroNamesNoStoredObjectSoNothingIsAsked)
{
    // Asking number 0 would read an edit buffer instead of a stored object.
    Declaration_Module::VinfoP_Win = 1;
    // The image claims three boxes, so the missing request is due to number 0 and not to an empty
    // chain.
    Declaration_Module::NQ4OBJ->FXXChain[0].DATA = chainImage(3);
    receive(stored(2, 0, 0, storedCommonData("Zero")));
    receive(stored(2, 0, 4, headedBlock(hex("0a"))));
    receive(stored(13, 0, 0, hex("01f7")));
    receive(stored(13, 0, 16, hex("01f7")));
    EXPECT_TRUE(backend.sent().isEmpty());
    // Number 0 stops only the follow-up requests; the data received is still kept.
    EXPECT_EQ(ProgramInfoWindow::PRGp->DAT_I, hex("0a"));
}

TEST_F(StoredProgramReceptions, MultiSummaryGoesToTheMultiHandlerOtherStoredRepliesNowhere)
{
    // Of these four replies only type 11 with part 3 reaches a handler, and its payload arrives
    // whole, including the closing f7.
    receive(stored(11, 77, 3, hex("0102f7")));
    receive(stored(11, 77, 0, hex("0102f7")));
    receive(stored(5, 77, 0, hex("0102f7")));
    receive(stored(2, 77, 6, hex("0102f7")));
    EXPECT_EQ(engine().calls, QStringList{"multi summary 77 0102f7"});
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(StoredProgramReceptions, ProgramInfoOfKindsThreeAndFiveAsksTheOrganBlock)
{
    for (int kind : {0, 3, 5, 205}) {
        SCOPED_TRACE(kind);
        backend.clearSent();
        engine().RecType = kind;
        // A marker value: asking for the organ block, part 2, sets LrNo back to 0, while the other
        // kinds leave the 9 alone.
        engine().LrNo = 9;
        engine().ReceiveROM_ProgInfo({}, 260, 2, 4, 0, 1);
        const bool asks = kind == 3 || kind == 5;
        EXPECT_EQ(backend.sent(), asks ? QList<QByteArray>{storedRequest(2, 260, 2)} : QList<QByteArray>{});
        EXPECT_EQ(engine().LrNo, asks ? 0 : 9);
    }
}

} // namespace
