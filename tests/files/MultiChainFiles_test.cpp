// Multi bank and multi files, and FX chain files: the check before a chain is
// saved, the chain file's record, and its load straight to the keyboard.
#include "files/SingleFileFixture.h"

#include "device/MultiImageFixture.h"

#include "emulator/Emulator.h"
#include "emulator/KeyboardState.h"

#include "controls/Global_Module.h"
#include "files/Check_Obj_Module.h"
#include "files/NQ4_File_Module_Clip.h"
#include "files/TaggedText.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainClass.h"
#include "device/DeviceWire.h"
#include "support/StandInHooks.h"
#include "library/WriteDialogs.h"
#include "main/KMAINView.h"

#include <QDir>

namespace F = NQ4_File_Module;

namespace {

using device_wire::Header;

// A whole multi named for fill; its zone plays program fill.
QByteArray multiImage(char fill) { return multi_image::multiImage(QByteArray("Multi ") + fill, {{.program = fill}}); }

// A chain of boxes boxes, each box present unless listed in missing.
FXChainClass chainOf(int boxes, QList<int> missing = {})
{
    // The base is a 20-character name followed by this block, packed. Byte 351 states how many
    // boxes the chain has, and the checks are tested against that count, so it can disagree with
    // the boxes really filled in.
    QByteArray block(360, '\0');
    block[351] = char(boxes);
    FXChainClass chain;
    chain.SetChain(QByteArray("Chain One").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(block), 0);
    // At most sixteen boxes are filled whatever the count says: chainOf(17) states 17 but fills
    // boxes 0 to 15. Box n holds 100 bytes of value n + 1, so a box put in another's place shows.
    for (int box = 0; box < std::min(boxes, 16); ++box) {
        if (!missing.contains(box))
            chain.SetChainBox(MIDI_codec_Module::Data_Pack(QByteArray(100, char(box + 1))), box);
    }
    return chain;
}

class MultiChainFiles : public SingleFileTest {};

// One bank file mixes records that must load with records that must be left out, and the multis
// stored beforehand show which numbers the load touched.
TEST_F(MultiChainFiles, MultiBankLoadTakesWholeRecordsOnlyAndNeverEmptiesAMulti)
{
    store().MultisToWrite()[5].DATA = multiImage('5');
    store().MultisToWrite()[7].DATA = multiImage('7');
    // The closing tag is added only where the file is written, so the same text serves for the
    // whole file and for the one cut short further down.
    QByteArray bank = "Set**Bank>";
    // A multi without data still gives a record, here for number 5. It must neither empty the
    // stored multi 5 nor be named among the unreadable records.
    ObjMultiClass empty, a, b, c;
    a.DATA = multiImage('a');
    b.DATA = multiImage('b');
    c.DATA = multiImage('c');
    ObjMultiClass cut, counted;
    // One image loses its last 30 bytes; the other states two zones and holds one. Both stand
    // between whole records, so the load must also go on past them to reach 2048.
    cut.DATA = multiImage('d').chopped(30);
    counted.DATA = multi_image::multiImage("Counted", {{.program = 1030}}, false, 2);
    // The record for 7 has all its tags in place around an image of five bytes, so only the image
    // itself can give it away. Numbers 2048 and 2049 stand on either side of the last multi.
    bank += empty.Format_STP(5) + TaggedText::Record("Set**Dat*>", "<Set**Dat*", 7, "Set*-Dat*>short<Set*-Dat*")
            + a.Format_STP(1025) + cut.Format_STP(1026) + counted.Format_STP(1027) + b.Format_STP(2048)
            + c.Format_STP(2049);
    // 1026 holds another multi before the load, while 1027 is empty: a record left out must keep
    // what was there in both cases.
    store().MultisToWrite()[1026].DATA = multiImage('6');
    write(path("multis"), bank + "<Set**Bank");
    F::LoadTo_Bank_Setup(false, path("multis"), false);
    EXPECT_EQ(store().Multi[1025].DATA, a.DATA);
    EXPECT_EQ(store().Multi[2048].DATA, b.DATA);
    EXPECT_TRUE(store().Multi[2049].DATA.isEmpty());
    EXPECT_EQ(store().Multi[5].DATA, multiImage('5'));
    EXPECT_EQ(store().Multi[7].DATA, multiImage('7'));
    // A multi cut short with its tags kept, and one counting a zone it does
    // not hold, are not laid out whole: left out, and named, as are the short
    // record and the one beyond the multis.
    EXPECT_EQ(store().Multi[1026].DATA, multiImage('6'));
    EXPECT_TRUE(store().Multi[1027].DATA.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("These records of the file \"%1\" could not be read and were "
                                                           "left out:\nMulti 0007\nMulti 1026\nMulti 1027\nMulti 2049")
                                                .arg(path("multis"))});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    dialogs.messages.clear();

    // A file cut before its bank's closing tag changes nothing at all, and
    // is called damaged, not a file without a multi bank.
    write(path("cut"), (bank + "<Set**Bank").left(bank.size() - 30));
    // The cut file still holds the record of 1025 whole, so this other image shows whether any
    // record was taken before the missing end was noticed.
    store().MultisToWrite()[1025].DATA = multiImage('x');
    F::LoadTo_Bank_Setup(false, path("cut"), true);
    EXPECT_EQ(store().Multi[1025].DATA, multiImage('x'));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("The file \"%1\" is damaged. Nothing was loaded from it.")
                                                .arg(QDir::toNativeSeparators(path("cut")))});
    // The last argument was true for this load, which in the next test brings the offer to
    // transmit; a refused file must not get that far.
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// Each load changes multi 1025: the multi list and an open multi write
// dialog's row show what the file put there before the offer to transmit.
TEST_F(MultiChainFiles, MultiBankLoadWithRefreshRepaintsAndOpensTheTransmitDialogOnlyOnYes)
{
    // Any list other than the multis adds 100, so a total of 3 after three loads proves one
    // repaint of the multis each and none of another list.
    int repaints = 0;
    setStandInHook(KMAINView::Slot, this, &KMAINView::Hooks::RefreshBankList, [&](KMAINView::BankList list) {
        repaints += list == KMAINView::BankList::Multis ? 1 : 100;
    });
    QStringList rows;
    // The row is read from the store at the moment of the call, so a call made before the record
    // was stored would give a row without the multi's name.
    setStandInHook(WriteSTPView::Slot, this, &WriteSTPView::Hooks::ShowStored, [&](int number) {
        rows << QString::number(number) + QLatin1Char(' ') + store().Multi[number].DisplayName();
    });
    ObjMultiClass fromFile;
    fromFile.DATA = multiImage('a');
    write(path("multis"), "Set**Bank>" + fromFile.Format_STP(1025) + "<Set**Bank");
    dialogs.chosenPath = path("multis");
    const std::pair<int, QList<int>> answers[] = {{Dialogs::Cancel, {}}, {Dialogs::No, {}}, {Dialogs::Yes, {8}}};
    for (const auto& [answer, expected] : answers) {
        // Emptied before each load, so that the row seen in this round cannot come from the multi
        // an earlier round stored.
        store().MultisToWrite()[1025].DATA.clear();
        transmitted.clear();
        dialogs.asked.clear();
        dialogs.answers = {answer};
        F::LoadTo_Bank_Setup(true, QString(), true);
        EXPECT_EQ(dialogs.asked, QStringList{"Transmit Multi Data?\nThis may replace existing Multis."});
        EXPECT_EQ(transmitted, expected) << answer;
    }
    EXPECT_EQ(repaints, 3);
    EXPECT_EQ(rows, QStringList(3, QStringLiteral("1025 Multi a")));
    // Both hooks hold references to the locals repaints and rows, so they must be gone before the
    // test returns.
    KMAINView::Slot.remove(this);
    WriteSTPView::Slot.remove(this);
}

TEST_F(MultiChainFiles, StoredMultiIsSavedUnderItsNumberOnlyWhenItHoldsData)
{
    store().MultisToWrite()[1025].DATA = multiImage('m');
    dialogs.chosenPath = path("m.t_mt");
    ASSERT_TRUE(F::Save_Single_Setup_ROM(1025, true, QStringLiteral("Multi")));
    EXPECT_EQ(read(dialogs.chosenPath), "Set**Dat*>1025Set*-Dat*>" + multiImage('m') + "<Set*-Dat*<Set**Dat*1025");
    EXPECT_FALSE(F::Save_Single_Setup_ROM(1026, true, QString()));
    EXPECT_FALSE(F::Save_Single_Setup_ROM(999999, false, path("x")));
    // Just one name was proposed: the empty multi 1026 is refused before the file dialog, though
    // its call asks for one as the first does.
    EXPECT_EQ(dialogs.proposedNames, QStringList{"Multi"});
}

TEST_F(MultiChainFiles, ChainCheckNamesWhatIsMissing)
{
    const std::pair<const char*, QString> missingBase{"FXChain data missing - Receive object again.", {}};
    // The boxes stay in place and only the base is emptied, which must read the same as having no
    // chain at all.
    FXChainClass noBase = chainOf(3);
    noBase.Chain.clear();
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(nullptr), missingBase.first);
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&noBase), missingBase.first);
    // Boxes 1 and 2 are missing counted from 0; the check names the first of them alone, counted
    // from 1, hence No. 2.
    const FXChainClass secondMissing = chainOf(3, {1, 2});
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&secondMissing), "FXChain Box No. 2 - Receive object again.");
    const FXChainClass tooMany = chainOf(17);
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&tooMany), missingBase.first);
    // Both ends of the allowed count pass: a chain of no boxes needs none, and sixteen is the
    // most.
    const FXChainClass none = chainOf(0), full = chainOf(16);
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&none), QString());
    EXPECT_EQ(Check_Obj_Module::Check_FXChain(&full), QString());
}

TEST_F(MultiChainFiles, IncompleteChainIsNeverWritten)
{
    // A path stands ready to be chosen, so the missing file at the end comes from the refusal and
    // not from a cancelled dialog.
    dialogs.chosenPath = path("c.t_fx");
    EXPECT_FALSE(F::Save_Single_FXChain(chainOf(3, {1}), 0, 0, true, QString()));
    EXPECT_EQ(dialogs.messages, QStringList{"FXChain Box No. 2 - Receive object again."});
    EXPECT_FALSE(QFile::exists(dialogs.chosenPath));
}

TEST_F(MultiChainFiles, SavedChainCarriesItsBoxesInOrderAndLoadsToTheEditBuffer)
{
    const FXChainClass chain = chainOf(16);
    dialogs.chosenPath = path("c.t_fx");
    ASSERT_TRUE(F::Save_Single_FXChain(chain, 0, 0, true, QStringLiteral("Chain One")));
    const QByteArray text = read(dialogs.chosenPath);
    EXPECT_TRUE(text.startsWith("FX***Data>0000FXCh*Data>" + chain.Chain + "<FXCh*Data"));
    EXPECT_TRUE(text.endsWith("<FXBX*Data15<FX***Data0000"));
    // Each box must be found after the one before it, starting from the end of the base. A box not
    // found gives -1, which fails the comparison too.
    qsizetype at = text.indexOf("<FXCh*Data");
    for (int box = 0; box < 16; ++box) {
        const QByteArray digits = QByteArray::number(box).rightJustified(2, '0');
        const qsizetype next = text.indexOf("FXBX*Data>" + digits + chain.ChainBox[std::size_t(box)] + "<FXBX*Data" + digits);
        EXPECT_GT(next, at) << box;
        at = next;
    }

    F::LoadTo_Single_FXChain_Edit(3, false, dialogs.chosenPath);
    // The loop below uses the queue at once, so without one the test has to stop here.
    ASSERT_TRUE(Write_Module::SendSpool);
    // Sixteen boxes then the base; the queue sends one and waits for each
    // acknowledgement.
    QList<QByteArray> sent = backend.sent();
    // The bound of 17 ends the loop even if the queue never stops running. The sent list is
    // fetched again after each acknowledgement, as that is what lets the next message out.
    for (int i = 0; i < 17 && Write_Module::SendSpool->Running(); ++i) {
        Write_Module::SendSpool->Acknowledge();
        sent = backend.sent();
    }
    ASSERT_EQ(sent.size(), 17);
    // In the message 0d is 13 and 10 is 16, matching the keys looked up below: the base at 0, box
    // n at 16 + n.
    EXPECT_EQ(sent[0], Header + QByteArray::fromHex("0d0000201000" "03") + chain.ChainBox[0]);
    EXPECT_EQ(sent[16], Header + QByteArray::fromHex("0d0000200000" "01") + chain.Chain);

    // The keyboard edits the chain of slot 5, as while the chain window is
    // open on it: that slot is the edit buffer the chain goes into.
    rt9emu::Emulator keyboard;
    keyboard.send = [](const QByteArray&) {};
    keyboard.receive(Header + QByteArray::fromHex("120305f7"));
    for (const QByteArray& message : sent)
        keyboard.receive(message);
    EXPECT_EQ(keyboard.keyboard().block({13, 0, 0, 0, 5}).name, chain.Chain.left(20));
    EXPECT_EQ(keyboard.keyboard().block({13, 0, 0, 0, 5}).data, chain.DAT_C);
    // The last box, 15, sits at 16 + 15 = 31 and comes back unpacked, as the 100 bytes of value 16
    // that chainOf gave it.
    EXPECT_EQ(keyboard.keyboard().block({13, 0, 0, 16 + 15, 5}).data, QByteArray(100, char(16)));
    EXPECT_FALSE(keyboard.keyboard().contains({13, 0, 32, 0, 0})) << "no stored chain 0";
}

TEST_F(MultiChainFiles, ChainFilesWithoutAWholeChainAreRefusedAndSendNothing)
{
    const QByteArray good = chainOf(2).Format_FXC(0);
    QByteArray highBox = good;
    // The tag takes 10 bytes and the box number 2, so offset 14 is the third byte of box 1's
    // packed data. Length and tags stay right; only the byte's high bit is wrong.
    highBox[good.indexOf("FXBX*Data>01") + 14] = char(0x81);
    FXChainClass many = chainOf(17);
    // Sixteen whole boxes with their tags closed follow a base that states 17, so the count is the
    // one thing wrong with this file.
    QByteArray tooMany = "FX***Data>0000FXCh*Data>" + many.Chain + "<FXCh*Data";
    for (int box = 0; box < 16; ++box)
        tooMany += "FXBX*Data>" + QByteArray::number(box).rightJustified(2, '0') + many.ChainBox[std::size_t(box)]
            + "<FXBX*Data" + QByteArray::number(box).rightJustified(2, '0');
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty file", QByteArray()},
        {"no chain section", "FX***Data>0000FXBX*Data>00" + chainOf(1).ChainBox[0] + "<FXBX*Data00<FX***Data0000"},
        {"box missing", chainOf(3, {2}).Format_FXC(0)},
        {"box count above 16", tooMany + "<FX***Data0000"},
        {"byte above 7F in a box", highBox},
        {"cut file", good.left(good.size() / 2)},
        {"binary", QByteArray("\xff\xf0\x00", 3).repeated(200)},
    };
    for (const auto& [name, text] : cases) {
        dialogs.messages.clear();
        write(path("bad.fxc"), text);
        F::LoadTo_Single_FXChain_Edit(3, false, path("bad.fxc"));
        EXPECT_EQ(dialogs.messages, QStringList{F::ChainFileRefused}) << name;
        // The sent list is not cleared between cases, so a message sent by one case also fails
        // those after it.
        EXPECT_TRUE(backend.sent().isEmpty()) << name;
        // A load that is refused may leave no queue at all, so the pointer is tested first. A
        // message still waiting in a queue would not show in the sent list.
        EXPECT_FALSE(Write_Module::SendSpool && Write_Module::SendSpool->Count() > 0) << name;
    }
}

} // namespace
