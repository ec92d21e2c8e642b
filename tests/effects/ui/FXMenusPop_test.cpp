// The FX chain window's menus as the user opens them: the box menu under a
// unit's "Edit" button and the chain menus under the window's "File" and
// "Edit" buttons, each running the chosen entry against the keyboard.
#include "ChainWindowFixture.h"

#include "controls/ui/Button_Class.h"
#include "device/M_BAR_PN.h"
#include "effects/ui/WinCopyFXBox.h"
#include "midi/MIDI_codec_Module.h"
#include "support/MenuCaptions.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

namespace fx_menus_pop_test {

using namespace device_wire;
using namespace chain_window_fixture;

// A four-box chain is loaded into the window, and each test then sets the code the scripted menu
// will answer with and clicks a real button. The click runs the menu and the chosen entry before
// it returns, so the checks follow directly. They compare the bytes sent, the pending transfer
// step in RecFX and the FXCHANGED flag. The last two are static, so values left by one click stay
// visible to the next check unless they are reset.
constexpr int Channel = 2;

// The name goes in front unpacked; only the 384-byte block passes through Data_Pack. The 0xFF
// marks run from offset 50 to 340 in steps of 10, so none of them overwrites the box count at 351.
QByteArray chainText(int boxes)
{
    QByteArray block(384, '\0');
    block[351] = char(boxes);
    for (int row = 0; row < 30; ++row)
        block[50 + 10 * row] = char(0xFF);
    return nameField("Tower Hall") + MIDI_codec_Module::Data_Pack(block);
}

QByteArray chainRequest() { return dumpRequest(13, 0, Channel, 0, Slot); }

class FXMenusPop : public ChainWindowTest {
protected:
    FXMenusPop() : ChainWindowTest(Channel) {}
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function; the wrapper stops here too,
        // before chain() and window() are used.
        ASSERT_NO_FATAL_FAILURE(ChainWindowTest::SetUp());
        // The text and OrganizeChain must be given the same count: the tests below address units 0
        // to 3.
        chain().SetChain(chainText(4), Slot);
        window().OrganizeChain(4);
        // The tests compare the whole list of sent messages, so anything sent during setup has to
        // be dropped.
        backend.clearSent();
    }

    ScriptedDialogs dialogs;
    AnsweringMenu menu;
};

TEST_F(FXMenusPop, TheUnitsEditButtonOpensTheBoxMenuBelowItselfAndRunsTheChoice)
{
    struct Case {
        const char* what;
        int box;
        int tag;
        QList<QByteArray> sent;
        // -1 stands for a click that must leave FlagX untouched.
        int step;            // the FX transfer step started; 0 for none
        int a, b;
        bool changed;
    };
    // Boxes count from 0 here and from 1 in the texts. An exchange holds the lower index first:
    // Move Up on index 2 gives 1 and 2, Move Down on index 0 gives 0 and 1. An insert sends the
    // position the new box takes: before index 1 sends 1, after index 3 sends 4.
    const Case cases[] = {
        {"Move Up on box 3 exchanges boxes 2 and 3", 2, FX_menu_Module::MoveUp, {chainRequest()}, RecFX::ExchangeBoxes, 1, 2, true},
        {"Move Down on box 1", 0, FX_menu_Module::MoveDown, {chainRequest()}, RecFX::ExchangeBoxes, 0, 1, true},
        {"Insert before box 2", 1, FX_menu_Module::InsertBefore,
         {command({0x23, Channel, Slot, 1}), chainRequest()}, 0, 0, 0, true},
        {"Insert after the last box", 3, FX_menu_Module::InsertAfter,
         {command({0x23, Channel, Slot, 4}), chainRequest()}, 0, 0, 0, true},
        {"Remove box 4", 3, FX_menu_Module::RemoveBox,
         {command({0x24, Channel, Slot, 3}), chainRequest(), chainRequest()}, 0, 0, 0, true},
        {"Copy box 2 reads it first", 1, FX_menu_Module::CopyBox, {dumpRequest(13, 0, Channel, 17, Slot)},
         RecFX::CopyBox, 1, 0, false},
        {"the menu closed without a choice", 1, -1, {}, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        FX_Module::FXCHANGED = false;
        // Planting -1 tells "never touched" apart from the 0 that the insert and remove cases
        // expect.
        RecFX::FlagX = -1;
        backend.clearSent();
        if (c.tag < 0)
            menu.code.reset();
        else
            menu.code = c.tag;
        unit(c.box).ButC[1]->Click();
        EXPECT_EQ(menu.at, unit(c.box).ButC[1]->mapToGlobal(QPoint(0, 18))) << c.what;
        // The unit's first line: preset 0 and its (empty) name.
        EXPECT_EQ(captions(menu.shown).value(0), QStringLiteral("Copy FX %1: 0  ").arg(c.box + 1)) << c.what;
        EXPECT_EQ(backend.sent(), c.sent) << c.what;
        EXPECT_EQ(RecFX::FlagX, c.step) << c.what;
        // Without a started step the exchange fields may still hold an earlier case's values, so
        // they are not compared.
        if (c.step > 0) {
            EXPECT_EQ(RecFX::Exchange_A, c.a) << c.what;
            EXPECT_EQ(RecFX::Exchange_B, c.b) << c.what;
        }
        EXPECT_EQ(FX_Module::FXCHANGED, c.changed) << c.what;
        RecFX::Close();
    }
}

TEST_F(FXMenusPop, PasteFromOtherChainsRunsTheImportWindowThenReadsTheBoxBack)
{
    QString title;
    int destination = -1;
    // The importer is gone once Click() returns, so its values are copied out while it is up. A
    // failed ASSERT leaves only this lambda; the unset title and the -1 then fail the checks
    // below.
    dialogs.onModal = [&](QObject* shown) {
        auto* importer = qobject_cast<WinCopyFXBox*>(shown);
        ASSERT_NE(importer, nullptr);
        title = importer->windowTitle();
        destination = importer->BoxNo;
    };
    menu.code = FX_menu_Module::PasteFromChains;
    unit(2).ButC[1]->Click();
    EXPECT_EQ(dialogs.modalWindows, QStringList{"WinCopyFXBox"});
    EXPECT_EQ(title, "PasteFX Box From...");
    EXPECT_EQ(destination, 2);
    EXPECT_EQ(WinCopyFXBox::existing(), nullptr) << "gone once closed";
    // Nothing is sent before a box is chosen; afterwards box 3 is read back.
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainRequest()});
    EXPECT_EQ(RecFX::FlagX, RecFX::RequestBox);
    EXPECT_EQ(RecFX::Exchange_A, 2);
    EXPECT_FALSE(FX_Module::FXCHANGED);
}

TEST_F(FXMenusPop, PastingTheCopiedBoxWritesItThroughTheTransferWindow)
{
    // The test keeps its own handle on the shared box, which lets it read the target index that
    // the paste writes into ToBX_A.
    auto copied = std::make_shared<FXBoxObjClass>();
    copied->NameX[0] = QStringLiteral("Glass Hall");
    copied->DATAX[0] = bytes({0, 1, 0, 7, 0, 0});
    FX_menu_Module::Copy_FXBox = copied;
    menu.code = FX_menu_Module::PasteBox;
    unit(1).ButC[1]->Click();
    EXPECT_TRUE(captions(menu.shown).contains("Paste FX Box Glass Hall"));
    EXPECT_EQ(RecFX::FlagX, RecFX::SendBox);
    EXPECT_EQ(copied->ToBX_A, 1);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainRequest()}) << "the chain first, then the box";
    EXPECT_TRUE(FX_Module::FXCHANGED);
}

TEST_F(FXMenusPop, TheFileAndEditButtonsOpenTheChainMenusBelowThemselves)
{
    ASSERT_TRUE(window().ButC.count(0) && window().ButC.count(1));
    EXPECT_EQ(window().ButC[0]->Caption(), "File");
    EXPECT_EQ(window().ButC[1]->Caption(), "Edit");

    menu.code.reset();
    window().ButC[1]->Click();
    EXPECT_EQ(captions(menu.shown), (QStringList{"Copy FX Chain", "Paste FX Chain ", "-", "Import FX Box"}));
    EXPECT_EQ(menu.at, window().ButC[1]->mapToGlobal(QPoint(0, window().ButC[1]->height())));

    // Save reads the chain from the keyboard first, without blocking.
    menu.code = FX_menu_Module::SaveChain;
    window().ButC[0]->Click();
    EXPECT_EQ(captions(menu.shown), (QStringList{"Save FX Chain As...", "Load FX Chain "}));
    // The receiver still exists after the click has returned, which shows that Save did not wait
    // for the chain.
    ASSERT_NE(M_REC_SM::existing(), nullptr);
    EXPECT_EQ(M_REC_SM::existing()->FunctionX, "saveas");
    EXPECT_EQ(M_REC_SM::existing()->RecType, 502);
    EXPECT_EQ(backend.sent(), QList<QByteArray>{chainRequest()});
    M_REC_SM::existing()->CloseMe();

    // Load asks for a chain file; a cancelled dialog sends nothing.
    backend.clearSent();
    menu.code = FX_menu_Module::LoadChain;
    window().ButC[0]->Click();
    EXPECT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_TRUE(backend.sent().isEmpty());

    // Copy runs the progress panel on the edited chain.
    const int requests = M_BAR_PN::Requests;
    menu.code = FX_menu_Module::CopyChain;
    window().ButC[1]->Click();
    // Requests is a running static count, so only its growth is compared.
    EXPECT_EQ(M_BAR_PN::Requests, requests + 1);
    EXPECT_EQ(M_BAR_PN::Last.code, M_BAR_PN::CodeCopyFXChain);
}

} // namespace fx_menus_pop_test
