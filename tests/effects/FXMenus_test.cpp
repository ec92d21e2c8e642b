// The FX chain window's menus as data (the box pop-up menu and the chain Edit
// and File menus, their entries and disabled states), the box insertion and
// removal as they reach the keyboard, and the chain clipboard's copy and
// paste.
#include "../device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/M_BAR_PN.h"
#include "device/ObjectModule.h"
#include "device/Opcode_Module.h"
#include "device/SpoolClass.h"
#include "effects/EffectTables.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FX_menu_Module.h"
#include "library/Copy_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXChainClass.h"

#include <gtest/gtest.h>

namespace fx_menus_test {

using namespace device_wire;
using Menu_Module::MenuItem;

// Checks the FX window's menus and runs their commands against a recorded keyboard connection. The
// menu tests flatten item lists into text, so order, codes, captions and enabled states are
// compared at once. The command tests look at the sent bytes, the awaited acknowledgement and the
// send spool. A chain copy is first recorded in M_BAR_PN and carried out by Actions, which fills
// Copy_FXChain; the paste reads that store into the current chain and spools it.
constexpr int Slot = 33;

// A menu as one line per entry: the tag, then the text; a disabled entry's
// tag stands in brackets.
QStringList shown(const QList<MenuItem>& items)
{
    QStringList lines;
    for (const MenuItem& item : items) {
        // A disabled item with code 4 and the caption "Paste FX Box " becomes "[4] Paste FX Box ",
        // and a separator reads "0 -".
        const QString tag = item.enabled ? QString::number(item.code) : QStringLiteral("[%1]").arg(item.code);
        lines << tag + QLatin1Char(' ') + item.caption;
    }
    return lines;
}

// A chain base text: the name, then the packed block with `boxes` boxes.
QByteArray baseText(const QByteArray& name, int boxes)
{
    QByteArray block(384, '\0');
    block[351] = char(boxes);
    // An id takes two bytes from 352, high byte first: box 0 gets id 1 and box 1 gets id 2.
    for (int box = 0; box < boxes; ++box)
        block[353 + 2 * box] = char(box + 1);
    return nameField(name) + MIDI_codec_Module::Data_Pack(block);
}

class FXMenus : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        // Slots 0 to 33 exist afterwards, which also covers slot 5, where the last test pastes.
        effect_tables::HoldChains(Slot);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::Cur_Chain = Slot;
        Declaration_Module::CUR_CHANNEL = 6;
    }
    void TearDown() override
    {
        // The clipboards are global and outlive the fixture, so a box or chain left in them would
        // enable paste entries in a later test.
        FX_menu_Module::Copy_FXBox.reset();
        Copy_Module::Copy_FXChain = {};
        Copy_Module::Copy_FXChain_Count = 0;
        Write_Module::SendSpool.reset();
        // An acknowledgement still awaited would otherwise carry over into the next test.
        Opcode_Module::Clear_ACK();
        Declaration_Module::NQ4Chain.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }

    FXChainClass& chain() { return *Declaration_Module::NQ4Chain[Slot]; }
    // Changes the count byte alone. The menu cases need no box ids, since the box's text comes
    // from the caption they pass in.
    void holdBoxes(int n) { chain().DAT_C[351] = char(n); }
};

TEST_F(FXMenus, TheBoxMenuOffersWhatTheChainCanTake)
{
    auto copied = std::make_shared<FXBoxObjClass>();
    // The padding is there to be trimmed: the paste entry is expected to read "Big Room" without
    // it.
    copied->NameX[0] = QStringLiteral("  Big Room   ");
    struct Case {
        const char* what;
        int boxes;
        // Zero-based, while the menu counts from one, so box 2 is shown as FX 3.
        int box;
        bool clipboard;
        QStringList expected;
    };
    const QString caption = QStringLiteral("12  Plate");
    // The cases stand on both sides of the limits. At 16 boxes the two insert entries and their
    // separator are gone, at 15 they are still there. A single box cannot be removed, the first
    // cannot move up and the last cannot move down.
    const Case cases[] = {
        {"box 3 of 5, nothing copied", 5, 2, false,
         {"3 Copy FX 3: 12  Plate", "[4] Paste FX Box ", "35 Paste FX Box from other FX Chains", "0 -",
          "1 Insert FX Box before...", "5 Insert FX Box after...", "0 -", "2 Remove FX 3: 12  Plate", "0 -",
          "40 Move Up", "41 Move Down"}},
        {"the last of 16 boxes, a box copied", 16, 15, true,
         {"3 Copy FX 16: 12  Plate", "4 Paste FX Box Big Room", "35 Paste FX Box from other FX Chains", "0 -",
          "2 Remove FX 16: 12  Plate", "0 -", "40 Move Up", "[41] Move Down"}},
        {"the only box", 1, 0, false,
         {"3 Copy FX 1: 12  Plate", "[4] Paste FX Box ", "35 Paste FX Box from other FX Chains", "0 -",
          "1 Insert FX Box before...", "5 Insert FX Box after...", "0 -", "[2] Remove FX 1: 12  Plate", "0 -",
          "[40] Move Up", "[41] Move Down"}},
        {"the first of 15 boxes", 15, 0, false,
         {"3 Copy FX 1: 12  Plate", "[4] Paste FX Box ", "35 Paste FX Box from other FX Chains", "0 -",
          "1 Insert FX Box before...", "5 Insert FX Box after...", "0 -", "2 Remove FX 1: 12  Plate", "0 -",
          "[40] Move Up", "41 Move Down"}},
        {"the last of 15 boxes", 15, 14, false,
         {"3 Copy FX 15: 12  Plate", "[4] Paste FX Box ", "35 Paste FX Box from other FX Chains", "0 -",
          "1 Insert FX Box before...", "5 Insert FX Box after...", "0 -", "2 Remove FX 15: 12  Plate", "0 -",
          "40 Move Up", "[41] Move Down"}},
    };
    for (const Case& c : cases) {
        holdBoxes(c.boxes);
        // Set for every case, null included, so that the box copied for the second case does not
        // reach the third.
        FX_menu_Module::Copy_FXBox = c.clipboard ? copied : nullptr;
        EXPECT_EQ(shown(FX_menu_Module::BoxItems(caption, c.box)), c.expected) << c.what;
    }
}

TEST_F(FXMenus, TheChainMenusEnableThePasteOnlyAfterACopy)
{
    const QStringList file{"1 Save FX Chain As...", "2 Load FX Chain "};
    EXPECT_EQ(shown(FX_menu_Module::ChainFileItems()), file);
    EXPECT_EQ(shown(FX_menu_Module::ChainEditItems()),
              (QStringList{"1 Copy FX Chain", "[2] Paste FX Chain ", "0 -", "3 Import FX Box"}));

    chain().SetChain(baseText("Tower", 2), Slot);
    Copy_Module::Copy_FXChain_Fun(Slot, 0, true);
    EXPECT_EQ(shown(FX_menu_Module::ChainEditItems()),
              (QStringList{"1 Copy FX Chain", "2 Paste FX Chain ", "0 -", "3 Import FX Box"}));
}

TEST_F(FXMenus, InsertionAndRemovalAreCommandsToTheEditSlot)
{
    FX_menu_Module::InsertFX(15);
    // After the command 0x23 come channel 6, slot 0x21 (33) and position 0x0f (15).
    EXPECT_EQ(backend.sent(), QList<QByteArray>{Header + hex("2306210ff7")});
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, Opcode_Module::AckChainAfterBoxInsert)
        << "the chain is asked for once the keyboard acknowledges";

    backend.clearSent();
    // Without this the opcode set by the first insertion would remain, and the check for 0 below
    // could not show that a refused insertion awaits nothing.
    Opcode_Module::Clear_ACK();
    FX_menu_Module::InsertFX(16);
    EXPECT_TRUE(backend.sent().isEmpty()) << "no seventeenth box";
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);

    FX_menu_Module::RemoveFX(4);
    // Removal asks for the chain at once, whereas insertion leaves that request to the
    // acknowledgement.
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{Header + hex("24062104f7"), dumpRequest(13, 0, 6, 0, Slot)}));
}

TEST_F(FXMenus, CopyFXChainLeavesOneEntryThatThePasteSendsToTheEditBuffer)
{
    // An earlier copy filled three entries.
    Copy_Module::Copy_FXChain_Count = 3;
    Copy_Module::Copy_FXChain[1] = "older";
    chain().SetChain(baseText("Tower", 2), Slot);
    // The base counts two boxes, so both texts have to survive the copy and the paste.
    chain().ChainBox[0] = "box one";
    chain().ChainBox[1] = "box two";

    FX_menu_Module::HandlerChainEdit(FX_menu_Module::CopyChain, Slot);
    // The panel reads the chain from the keyboard first, then copies it.
    EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeCopyFXChain);
    EXPECT_EQ(M_BAR_PN::Last.second, 502);
    EXPECT_EQ(M_BAR_PN::Last.a, Slot);
    EXPECT_EQ(M_BAR_PN::Last.number, Slot);
    // Carries out the recorded request. The count of 1 shows that the copy replaced the three
    // older entries instead of adding to them.
    M_BAR_PN::Actions();
    EXPECT_EQ(Copy_Module::Copy_FXChain_Count, 1);
    EXPECT_EQ(Copy_Module::Copy_FXChain[0], QByteArray("Tower").leftJustified(20, ' ') + chain().Format_FXC(0));

    // The paste reads the copy into another slot's chain and sends it.
    ObjectModule::Cur_Chain = 5;
    backend.clearSent();
    FX_menu_Module::HandlerChainEdit(FX_menu_Module::PasteChain, 5);
    const FXChainClass& pasted = *Declaration_Module::NQ4Chain[5];
    EXPECT_EQ(pasted.ChainName(), "Tower");
    EXPECT_EQ(pasted.ChainBox[1], "box two");
    ASSERT_TRUE(Write_Module::SendSpool);
    // Both boxes are queued ahead of the base that lists them.
    EXPECT_EQ(Write_Module::SendSpool->ItemDesc,
              (QStringList{"0000 Tower FX Box 1", "0000 Tower FX Box 2", "0000 Tower FX Base"}));
    ASSERT_FALSE(backend.sent().isEmpty());
    // Under number 0, as a chain file is loaded into the edit buffer: the
    // slot's number would overwrite the stored chain 5.
    EXPECT_EQ(backend.sent()[0].mid(5, 7), hex("0d000020100003"));

    // With the spool emptied first, one found afterwards could only come from the calls below.
    Write_Module::SendSpool.reset();
    Copy_Module::Copy_FXChain = {};
    FX_menu_Module::HandlerChainEdit(FX_menu_Module::PasteChain, 5);
    EXPECT_FALSE(Write_Module::SendSpool) << "nothing copied, nothing sent";
    FX_menu_Module::HandlerChainEdit(FX_menu_Module::ImportBox, 5);
    EXPECT_FALSE(Write_Module::SendSpool);
}

} // namespace fx_menus_test
