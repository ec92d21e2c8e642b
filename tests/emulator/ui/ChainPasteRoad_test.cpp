// A whole chain into the chain being edited, over the virtual back end to the
// keyboard emulator: the chain of one edit slot, as its chain window has
// received it, is put on the chain clipboard (or saved as a chain file) from
// the Edit (File) menu of its chain window, and
// pasted (or loaded) from the Edit (File) menu of another slot's chain
// window. The keyboard then holds it, boxes and all, in the slot the window
// edits, and in no other slot or stored chain.
#include "ChainWindowRoadFixture.h"
#include "ModalRuns.h"
#include "emulator/ObjectServer.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "device/SpoolClass.h"
#include "device/ui/CommandModule.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_Module.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chain_paste_road {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::sameBytes;
using emulator_testing::waitFor;

constexpr int Target = 4; // the insert chain of layer 5, edited by the test
constexpr int Source = 33; // the Aux 1 chain, whose chain is copied

using chain_window_road_fixture::boxBlock;

class ChainPasteRoad : public chain_window_road_fixture::ChainWindowRoadTest {
protected:
    ChainPasteRoad() : ChainWindowRoadTest(Target) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChainWindowRoadTest::SetUp());
        ASSERT_TRUE(folder.isValid());
        // The send queue's progress panel, as the editor has it.
        SpoolProgress::install();
        // The source slot: three boxes, a modulation row on box 3.
        KeyboardState::Block& base = k().block(sourcePart(0));
        base.name = QByteArray("Tape Echo").leftJustified(20, '\0');
        base.data[351] = char(3);
        base.data.replace(352, 6, hex("0005 0006 0009"));
        base.data.replace(50, 10, hex("0002 0004 0000 0040 0020"));
        for (int box = 0; box < 3; ++box)
            k().block(sourcePart(16 + box)).data = boxBlock(100 + box, 0xC0 + box);
        source = {k().block(sourcePart(0)).data, k().block(sourcePart(16)).data, k().block(sourcePart(17)).data,
                  k().block(sourcePart(18)).data};
        dialogs.onModal = [this](QObject* window) {
            if (qobject_cast<FXWin*>(window) && inWindow)
                inWindow();
            else
                emulator_testing::runUntilClosed(window);
        };
    }
    void TearDown() override
    {
        Copy_Module::Copy_FXChain = {};
        Copy_Module::Copy_FXChain_Count = 0;
        Write_Module::SendSpool.reset();
        SpoolProgress::uninstall();
        ChainWindowRoadTest::TearDown();
    }

    static wire::Address sourcePart(int part) { return {13, 0, 0, part, Source}; }

    // Opens the chain window of a slot and, once the rack shows the
    // keyboard's chain, runs `inside`; then closes the window.
    void inChainWindow(int slot, int boxes, const std::function<void()>& inside)
    {
        inWindow = [&, slot, boxes] {
            EXPECT_TRUE(waitFor([&] {
                const FXChainClass& chain = *Declaration_Module::NQ4Chain[slot];
                return chain.NoOfBoxes() == boxes && !chain.ChainBox[std::size_t(boxes) - 1].isEmpty();
            }));
            EXPECT_EQ(k().chainEditSlot, slot) << "the window edits the slot";
            inside();
            FXWin::instance().reject();
        };
        CommandModule::Edit_FXChains(504, slot);
        inWindow = nullptr;
        ASSERT_TRUE(waitFor([&] { return k().chainEditSlot == KeyboardState::NoChain; })) << "closing ends box editing";
    }
    // The entry of that tag in the menu under the window's button (0 File,
    // 1 Edit); true once the queue that sends the chain has ended with every
    // entry acknowledged.
    bool chooseAndSend(int button, int tag)
    {
        menu.code = tag;
        FXWin::instance().ButC[button]->Click();
        return waitFor([] { return Write_Module::SendSpool && !Write_Module::SendSpool->Running(); })
               && !Write_Module::SendSpool->Refused();
    }

    // The target slot holds the source's chain, the source keeps it, and no
    // stored chain was made.
    void expectTargetHoldsTheSourcesChain()
    {
        EXPECT_EQ(k().block(slotPart(0)).name, QByteArray("Tape Echo").leftJustified(20, '\0'));
        EXPECT_TRUE(sameBytes(k().block(slotPart(0)).data, source[0]));
        for (int box = 0; box < 3; ++box) {
            EXPECT_TRUE(sameBytes(k().block(slotPart(16 + box)).data, source[std::size_t(box) + 1])) << box;
            EXPECT_TRUE(sameBytes(k().block(sourcePart(16 + box)).data, source[std::size_t(box) + 1])) << box;
        }
        EXPECT_TRUE(sameBytes(k().block(sourcePart(0)).data, source[0]));
        EXPECT_FALSE(k().contains({13, 0, 32, 0, 0})) << "no stored chain 0";
        EXPECT_FALSE(emulator.objects().has(156, 0));
    }

    std::function<void()> inWindow;
    AnsweringMenu menu;
    QTemporaryDir folder;
    std::array<QByteArray, 4> source; // the source's chain block and boxes
};

TEST_F(ChainPasteRoad, AChainPastedInTheChainWindowGoesIntoTheSlotItEdits)
{
    // "Copy FX Chain" asks the keyboard for the chain and, once it has
    // answered, puts it on the clipboard and closes its progress panel.
    inChainWindow(Source, 3, [&] {
        menu.code = FX_menu_Module::CopyChain;
        FXWin::instance().ButC[1]->Click();
    });
    ASSERT_TRUE(Copy_Module::Copy_FXChain[0].startsWith("Tape Echo"));

    bool sent = false;
    inChainWindow(Target, 2, [&] { sent = chooseAndSend(1, FX_menu_Module::PasteChain); });
    EXPECT_TRUE(sent);
    expectTargetHoldsTheSourcesChain();
}

TEST_F(ChainPasteRoad, AChainFileLoadedInTheChainWindowGoesIntoTheSlotItEdits)
{
    dialogs.chosenPath = folder.filePath("Tape Echo.t_fx");
    // "Save FX Chain As..." writes the chain once the keyboard has answered.
    inChainWindow(Source, 3, [&] {
        menu.code = FX_menu_Module::SaveChain;
        FXWin::instance().ButC[0]->Click();
    });
    ASSERT_TRUE(waitFor([&] { return QFile::exists(dialogs.chosenPath); }));

    bool sent = false;
    inChainWindow(Target, 2, [&] { sent = chooseAndSend(0, FX_menu_Module::LoadChain); });
    EXPECT_TRUE(sent);
    EXPECT_EQ(dialogs.fileDialogs.size(), 2) << "the chain file was chosen in the save and the open dialog";
    expectTargetHoldsTheSourcesChain();
}

} // namespace chain_paste_road
