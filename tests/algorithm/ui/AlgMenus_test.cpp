// The algorithm menus: the bank saved and loaded through the file dialogs
// (a cancelled dialog changes nothing), the receive and send dialogs set up
// for algorithms, and the clipboard's copy and two pastes on the wire.
#include "AlgEditFixture.h"

#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Menu_Module.h"
#include "algorithm/ui/Alg_Menu_Module_Pop.h"
#include "app/Declaration_Module_Objects.h"
#include "device/FIFOClass.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"
#include "files/FileKinds.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "program/ModToVP_module.h"
#include "support/ScriptedSeams.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace alg_menus_test {

using namespace device_wire;
using namespace alg_edit_fixture;
using Alg_Menu_Module::EditCode;

// Channel, source layer and target layer all differ, so a message that mixed them up would not
// match the expected bytes.
constexpr int Channel = 5;
constexpr int From = 1;
constexpr int To = 6;

QByteArray chain() { return fourBlocks(); }

QStringList captions(const QList<Menu_Module::MenuItem>& items)
{
    QStringList out;
    for (const auto& item : items)
        out << item.caption;
    return out;
}

// Runs the menus against the algorithm fixture with an empty clipboard. Copy_Alg is global and
// outlives a test, so it is cleared on both sides: no test starts with another's copy, and none
// leaves one behind.
class AlgMenus : public AlgEditFixture<Channel, From> {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base set-up only returns from that function; the wrapper makes
        // this one stop too instead of carrying on with half a fixture.
        ASSERT_NO_FATAL_FAILURE(AlgEditFixture::SetUp());
        Copy_Module::Copy_Alg.clear();
    }
    void TearDown() override
    {
        Copy_Module::Copy_Alg.clear();
        AlgEditFixture::TearDown();
    }
    // Gives each of the layer's 60 slots a value of its own, counting on from first through the
    // blocks. From 10, block 1 slot 3 gets 10 + 15 + 3 = 28 and the last slot gets 69, so a slot
    // copied to the wrong place shows up.
    static void setSources(int layer, int first)
    {
        for (int block = 0; block < 4; ++block)
            for (int slot = 0; slot < 15; ++slot)
                ModToVP_module::ModBox(Channel, block)[std::size_t(layer)][std::size_t(slot)] = first + 15 * block + slot;
    }
    static const ModToVP_module::BlockSlots& sources(int block) { return ModToVP_module::ModBox(Channel, block); }
    // Opens a menu with its answer already prepared and keeps the captions it offered. The answer
    // must exist before the menu is called and lasts for this one call. A negative code leaves the
    // answer at its default, for tests that only want the captions.
    void choose(int code, void (*menu)(int, int, int, int), int layer)
    {
        AnsweringMenu answer;
        if (code >= 0)
            answer.code = code;
        menu(Channel, layer, 10, 10);
        shown = captions(answer.shown);
    }

    QStringList shown;
};

TEST_F(AlgMenus, TheFileMenuSavesAndLoadsTheBankAndACancelChangesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bank") + FileKinds::byCode(FileKinds::AlgBank)->Extensions);
    Declaration_Module::NQ4OBJ->Alg[7].DATA = chain();

    // No path has been set yet, and an empty chosenPath plays the cancelled dialog. The count
    // further down shows that the dialog was opened all the same.
    choose(Alg_Menu_Module::SaveBank, Alg_Menu_Module::PopAlgFile, 0);
    EXPECT_EQ(shown, (QStringList{"Save Algorithm Bank As...", "Load Algorithm Bank"}));
    EXPECT_FALSE(QFile::exists(path)) << "cancelled: nothing written";
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);

    dialogs.chosenPath = path;
    choose(Alg_Menu_Module::SaveBank, Alg_Menu_Module::PopAlgFile, 0);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Only algorithm 7 was stored, and the file holds a single entry, 0007, so empty algorithms
    // are left out. The record is written unpacked, unlike the clipboard's copy.
    EXPECT_EQ(saved.readAll(), "Alg**Bank>Alg**Data>0007" + chain() + "<Alg**Data0007<Alg**Bank");
    saved.close();

    // The store gets a different record after saving. Otherwise neither the cancelled load nor the
    // real one could be told from a load that did nothing.
    Declaration_Module::NQ4OBJ->Alg[7].DATA = oneBlock();
    dialogs.chosenPath.clear();
    choose(Alg_Menu_Module::LoadBank, Alg_Menu_Module::PopAlgFile, 0);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Alg[7].DATA, oneBlock()) << "cancelled: the store is as it was";
    dialogs.chosenPath = path;
    choose(Alg_Menu_Module::LoadBank, Alg_Menu_Module::PopAlgFile, 0);
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Alg[7].DATA, chain());
    EXPECT_TRUE(backend.sent().isEmpty());
}

TEST_F(AlgMenus, BothReceiveEntriesOpenTheSameAlgorithmDialog)
{
    QStringList seen;
    // Each dialog is reduced to one string: its name, its label texts and each field as name=text,
    // joined by bars. Comparing two such strings compares the wording and the preset ranges at
    // once.
    dialogs.onModal = [&](QObject* modal) {
        QStringList texts{modal->objectName()};
        for (const QLabel* label : modal->findChildren<QLabel*>(QStringLiteral("StatT")))
            texts << label->text();
        for (const QLineEdit* field : modal->findChildren<QLineEdit*>())
            texts << field->objectName() + '=' + field->text();
        seen << texts.join('|');
    };
    choose(Alg_Menu_Module::ReceiveFactoryBank, Alg_Menu_Module::PopAlgMidi, 0);
    EXPECT_EQ(shown, (QStringList{"Receive Algorithm Factory Bank", "Receive Algorithm User Bank",
                                  "Send Algorithm Bank"}));
    choose(Alg_Menu_Module::ReceiveUserBank, Alg_Menu_Module::PopAlgMidi, 0);
    choose(Alg_Menu_Module::SendBank, Alg_Menu_Module::PopAlgMidi, 0);
    // Fatal, because the lines below index into the list and would read past its end if a dialog
    // had not opened.
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(seen[0].startsWith("M_REC|Receive Algs:")) << seen[0].toStdString();
    EXPECT_TRUE(seen[0].contains("E_From=1") && seen[0].contains("E_To=2560")) << seen[0].toStdString();
    EXPECT_TRUE(seen[2].startsWith("M_TRN|Transmit Algs:")) << seen[2].toStdString();
}

TEST_F(AlgMenus, TheEditMenuEnablesPasteOnlyOnceSomethingWasCopied)
{
    receive(From, chain());
    choose(EditCode::Paste, Alg_Menu_Module::PopAlgEdit, From);
    EXPECT_EQ(shown, (QStringList{"Copy Algorithm", "Paste Algorithm", "Paste Algorithm with MOD settings"}));
    EXPECT_TRUE(Copy_Module::Copy_Alg.isEmpty()) << "the disabled paste does nothing";
    EXPECT_TRUE(backend.sent().isEmpty());
    choose(EditCode::Copy, Alg_Menu_Module::PopAlgEdit, From);
    choose(-1, Alg_Menu_Module::PopAlgEdit, From);
    EXPECT_EQ(shown, (QStringList{"Copy Algorithm", "Paste Algorithm", "Paste Algorithm with MOD settings"}));
}

TEST_F(AlgMenus, CopyTakesTheAlgorithmWithItsSixtyControlSources)
{
    receive(From, chain());
    setSources(From, 10);
    choose(EditCode::Copy, Alg_Menu_Module::PopAlgEdit, From);
    QByteArray sixty;
    // One byte per source, block after block: 10 to 69, the order in which setSources numbered
    // them.
    for (int i = 0; i < 60; ++i)
        sixty.append(char(10 + i));
    // The clipboard holds the algorithm packed as it goes over the wire, under the number 0000,
    // followed by the sources in a section of their own.
    EXPECT_EQ(Copy_Module::Copy_Alg, "Alg**Data>0000" + MIDI_codec_Module::Data_Pack(chain()) + "<Alg**Data0000AlgFnData>"
                                         + sixty + "<AlgFnData");
    EXPECT_TRUE(backend.sent().isEmpty()) << "a copy sends nothing";

    // A second copy replaces the first.
    receive(To, oneBlock());
    choose(EditCode::Copy, Alg_Menu_Module::PopAlgEdit, To);
    EXPECT_TRUE(Copy_Module::Copy_Alg.contains(MIDI_codec_Module::Data_Pack(oneBlock())));
}

TEST_F(AlgMenus, PasteGivesTheAlgorithmAndPasteWithModsAlsoTheSourcesAndTheLayer)
{
    receive(From, chain());
    setSources(From, 10);
    choose(EditCode::Copy, Alg_Menu_Module::PopAlgEdit, From);
    // The target starts with another algorithm and, below, with sources from 90 up, so whatever
    // the paste brings over can be told from what was there.
    receive(To, oneBlock());
    // The layer holds a record, from which its sources were read.
    Program_Banks_Module::NQ4EDIT[Channel]->Set_Layer(To, QByteArray(318, '\0'));
    setSources(To, 90);
    const QByteArray algorithmToLayer
        = Header + bytes({5, 0, 0, Channel, 1, To, 1}) + MIDI_codec_Module::Data_Pack(chain());

    // Forgets messages sent during the preparation, so the exact comparison below covers the paste
    // alone.
    backend.clearSent();
    choose(EditCode::Paste, Alg_Menu_Module::PopAlgEdit, To);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{algorithmToLayer});
    EXPECT_EQ(sources(0)[To][0], 90) << "the layer keeps its own sources";
    // The chain has no joined positions and is pattern 0; the single block received before it has
    // all three join bytes set and would be pattern 7.
    EXPECT_EQ(Alg_Fun_Module::AlgCnt->AlgTypeNo, 0) << "the pasted algorithm is shown";

    backend.clearSent();
    receive(To, oneBlock());
    choose(EditCode::PasteWithMods, Alg_Menu_Module::PopAlgEdit, To);
    // The order matters: the algorithm goes out first and the layer record after it. The size is
    // asserted because both entries are read next.
    ASSERT_EQ(backend.sent().size(), 2);
    EXPECT_EQ(backend.sent()[0], algorithmToLayer);
    const QByteArray layerSend = backend.sent()[1];
    // Only the start of the layer message is compared; the sources it was built from are checked
    // slot by slot below.
    EXPECT_TRUE(layerSend.startsWith(Header + bytes({2, 0, 0, Channel, 1, To, 5}))) << layerSend.toHex().toStdString();
    // The slots the layer record holds: 11 and 12 have no byte of their own
    // and the function slot 14 is read back through the function catalogue.
    for (int block = 0; block < 4; ++block)
        for (int slot : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
            EXPECT_EQ(sources(block)[To][std::size_t(slot)], sources(block)[From][std::size_t(slot)]) << block << slot;
}

} // namespace alg_menus_test
