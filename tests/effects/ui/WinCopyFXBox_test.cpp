// The box import window: its three modes (what is inserted on the keyboard
// before it shows), the list of stored chains, the box buttons of the chosen
// chain, and a click that sends that box into the destination position.
#include "../../device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "effects/EffectTables.h"
#include "effects/ui/FxbButtonClass.h"
#include "effects/ui/WinCopyFXBox.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/FXCatalogueFixture.h"
#include "model/FXChainClass.h"
#include "model/FXChainFixture.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

namespace win_copy_fx_box_test {

using namespace device_wire;

constexpr int Channel = 2;
constexpr int Slot = 35;

class WinCopyFXBoxTest : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        for (const auto& [number, name] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "Velvet Small"}, {2, "Glass Hall"}, {3, "Stairwell"}})
            store.FX_Box[std::size_t(number)].DATA = nameField(name) + QByteArray(8, '\0');
        store.FXXChain[7].DATA = FXChainFixture::Chain("Hall Verb")
                                     .box(1, 7, {1, 2})
                                     .box(2, 23, {5, 6})
                                     .box(3, 150, {9})
                                     .image();
        store.FXXChain[2560].DATA = FXChainFixture::Chain("Last One").box(2, 7, {}).image();
        effect_tables::HoldChains(Slot);
        QByteArray block(384, '\0');
        block[351] = char(4);
        Declaration_Module::NQ4Chain[Slot]->SetChain(nameField("Edited") + MIDI_codec_Module::Data_Pack(block), Slot);
        NQ4_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::CUR_CHANNEL = Channel;
        ObjectModule::Cur_Chain = Slot;
        backend.clearSent();
    }
    void TearDown() override
    {
        delete WinCopyFXBox::existing();
        Declaration_Module::NQ4Chain.clear();
        Declaration_Module::NQ4OBJ.reset();
        FXALGModule::FX_Alg_Obj.reset();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        ObjectModule::Cur_Chain = 0;
        KeyboardOutput::TearDown();
    }

    // Opens the window and runs `whileOpen` on it while it is up.
    void run(int mode, int box, const std::function<void(WinCopyFXBox&)>& whileOpen = {})
    {
        dialogs.onModal = [&whileOpen](QObject* shown) {
            if (whileOpen)
                whileOpen(*qobject_cast<WinCopyFXBox*>(shown));
        };
        WinCopyFXBox::instance().ShowMe(mode, Slot, box, 0);
    }

    static QStringList shownButtons(const WinCopyFXBox& window)
    {
        QStringList shown;
        for (const FxbButtonClass* button : window.ButL)
            if (!button->isHidden())
                shown << button->Caption() + QLatin1Char('|') + button->TypeCaption();
        return shown;
    }

    ScriptedDialogs dialogs;
};

TEST_F(WinCopyFXBoxTest, EachModeHasItsTitleAndInsertsWhereItSays)
{
    struct Case {
        const char* what;
        int mode;
        int box;
        QString title;
        bool cancelHidden;
        int destination;
        QList<QByteArray> sent;
    };
    const Case cases[] = {
        {"paste into box 3", 35, 2, "PasteFX Box From...", true, 2, {}},
        {"import at box 3", 33, 2, "Import FX Box From...", true, 2, {Header + bytes({0x23, Channel, Slot, 2}) + F7}},
        {"import after box 4", 34, 3, "Import FX Box From...", true, 4, {Header + bytes({0x23, Channel, Slot, 4}) + F7}},
        {"import after box 16", 34, 15, "Import FX Box From...", true, 16, {}},
        {"another mode", 0, 5, "-", false, 5, {}},
    };
    for (const Case& c : cases) {
        backend.clearSent();
        QString title;
        bool cancelHidden = false;
        int flag = 0;
        int destination = -1;
        QList<QByteArray> sentBeforeShowing;
        run(c.mode, c.box, [&](WinCopyFXBox& window) {
            title = window.windowTitle();
            cancelHidden = window.ExitC1->isHidden();
            flag = Declaration_Module::WinCopyFXBox_Win;
            destination = window.BoxNo;
            sentBeforeShowing = backend.sent();
            EXPECT_TRUE(shownButtons(window).isEmpty()) << c.what << ": no chain chosen yet";
        });
        EXPECT_EQ(title, c.title) << c.what;
        EXPECT_EQ(cancelHidden, c.cancelHidden) << c.what;
        EXPECT_EQ(destination, c.destination) << c.what;
        EXPECT_EQ(sentBeforeShowing, c.sent) << c.what;
        EXPECT_EQ(flag, 1) << c.what;
        EXPECT_EQ(Declaration_Module::WinCopyFXBox_Win, 0) << c.what;
        EXPECT_EQ(WinCopyFXBox::existing(), nullptr) << c.what << ": every opening starts afresh";
    }
}

TEST_F(WinCopyFXBoxTest, TheListNamesTheStoredChainsAndAChosenChainShowsItsBoxes)
{
    run(WinCopyFXBox::Paste, 2, [this](WinCopyFXBox& window) {
        const QvsGridControl& grid = *window.FXGrid;
        EXPECT_EQ(grid.getRows(), 2560);
        EXPECT_EQ(grid.GetCaption(grid.ValueOfRow(0), 0), "1");
        EXPECT_EQ(grid.GetCaption(grid.ValueOfRow(2559), 0), "2560");
        EXPECT_EQ(grid.GetCaption(7, 1), "Hall Verb");
        EXPECT_EQ(grid.GetCaption(2560, 1), "Last One");
        EXPECT_EQ(grid.GetCaption(12, 1), "") << "the keyboard holds no chain 12";
        EXPECT_EQ(grid.GetCaption(7, 2), "");

        // Chosen as a click on its row chooses it.
        emit window.FXGrid->ValueChanged(7, 1);
        EXPECT_EQ(window.FromPN, 7);
        EXPECT_EQ(shownButtons(window),
                  (QStringList{"Velvet Small|RVRB", "Glass Hall|CRVB", "Stairwell|CDLY"}));
        window.GridAction(12);
        EXPECT_TRUE(shownButtons(window).isEmpty()) << "a chain without an image shows no box";
        window.GridAction(2560);
        EXPECT_EQ(shownButtons(window), QStringList{"Glass Hall|RVRB"});
        EXPECT_TRUE(backend.sent().isEmpty()) << "choosing a chain sends nothing";

        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << "Esc closes the window";
    });
}

TEST_F(WinCopyFXBoxTest, ABoxButtonSendsItsBoxToTheDestinationAndStaysPressedAlone)
{
    run(WinCopyFXBox::Paste, 2, [this](WinCopyFXBox& window) {
        emit window.ButL[0]->Click();
        EXPECT_EQ(dialogs.messages, QStringList{"Select FX Chain!"});
        EXPECT_TRUE(backend.sent().isEmpty());

        window.GridAction(7);
        emit window.ButL[0]->Click();
        backend.clearSent();
        emit window.ButL[1]->Click();
        EXPECT_FALSE(window.ButL[0]->mValue);
        EXPECT_TRUE(window.ButL[1]->mValue);

        // Box 2 of chain 7 (preset 2, algorithm 23, values 5 and 6) as box 3
        // of the edited slot, then the slot's base naming preset 2 there.
        ASSERT_EQ(backend.sent().size(), 2);
        const QByteArray box = bytes({0, 0, 0, 23, 0, 2, 0, 5, 0, 6});
        EXPECT_EQ(backend.sent()[0], Header + bytes({0x0d, 0, 0, 0, 18, Slot, 1}) + MIDI_codec_Module::Data_Pack(box));
        EXPECT_EQ(backend.sent()[1].mid(5, 7), bytes({0x0d, 0, 0, 0, 0, Slot, 1}));
        const FXChainClass& edited = *Declaration_Module::NQ4Chain[Slot];
        EXPECT_EQ(edited.DAT_X[2], box) << "the edited chain holds the box sent";

        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            // Shown as the desktop shows it, so the drawn buttons have faces.
            window.show();
            window.FXGrid->SetValue(7, true);
            window.GridAction(7);
            emit window.ButL[1]->Click();
            EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/fx-box-import.png")));
        }
    });
}

} // namespace win_copy_fx_box_test
