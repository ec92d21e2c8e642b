// After start-up a click on a program value box reaches its handler, and the
// choosers it opens are windows: the song chooser, the chain chooser and the
// algorithm bank window; the layer page's Insert Chain opens the chain
// chooser, whose pick is the layer's and reaches the keyboard.
#include "support/GridRows.h"
#include "support/ShellFixture.h"

#include "device/ControlRuns.h"
#include "model/FXChainFixture.h"

#include "algorithm/ui/AlgBankWindow.h"
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/SongSelect.h"
#include "controls/ui/QvsGridControl.h"
#include "device/Model_Module.h"
#include "device/NRPN_Module.h"
#include "effects/ui/FXSelectWindow.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramChoosers.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/LAYR.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ValueBoxChoosers : public ShellFixture {
protected:
    // A started editor talking to the virtual keyboard, whose store holds
    // two chains: 5 "Bright Room" and 7 under the name given.
    void startWithTwoChains(const char* seventh)
    {
        startUp();
        Model_Module::SetRT9();
        ASSERT_TRUE(midi.openOutput(QStringLiteral("RT9 Virtual In")));
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        for (auto& chain : store.FXXChain)
            chain.DATA.clear();
        using FXChainFixture::Chain;
        store.FXXChain[5].DATA = Chain("Bright Room").box(1, 7, {1}).noRows().image();
        store.FXXChain[7].DATA = Chain(seventh).box(3, 23, {4}).noRows().image();
    }
};

TEST_F(ValueBoxChoosers, StartUpConnectsTheValueBoxesToTheirChoosers)
{
    startUp();
    ASSERT_TRUE(FXSelect::Chooser.Slot.installed());
    ASSERT_TRUE(AlgBank::Chooser.Slot.installed());
    ASSERT_TRUE(KeyMSel::Chooser.Slot.installed());

    New_ProgramModule::QVSCOM[8].CEXE_Show_Menu(2, 0, 8, 0, 0, 0);
    EXPECT_TRUE(SongSelect::instance().isVisible());
    EXPECT_EQ(SongSelect::instance().windowTitle(), QStringLiteral("Select Song for Program"));

    New_ProgramModule::PRG_COM[2][84] = 37;
    New_ProgramModule::QVSCOM[84].Setup(84, 701, 0, 0, 8100, QStringLiteral("Insert FX"));
    New_ProgramModule::QVSCOM[84].CEXE_Show_Menu(2, 0, 84, 0, 0, 0);
    ASSERT_FALSE(dialogs.modalWindows.isEmpty());
    EXPECT_EQ(dialogs.modalWindows.last(), QStringLiteral("FXSelect"));
    FXSelectWindow* chooser = FXSelectWindow::existing();
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Program Chn: 3  Select FX Chain for Insert"));
    EXPECT_EQ(chooser->Cur_Obj, 37);
    New_ProgramModule::PRG_COM[2][84] = 0;

    AlgBank::ShowMe(4);
    EXPECT_EQ(dialogs.modalWindows.last(), QStringLiteral("AlgBank"));
    AlgBankWindow* bank = AlgBankWindow::existing();
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->windowTitle(), QStringLiteral("Algorithm Bank (Layer 5)"));
    delete bank;
}

// Program Edit's layer page, layer 2 of channel 3 with its own effects
// ("Layer FX Mode" 1) and chain 5 in its insert: a click on the Insert Chain
// value box opens the chain chooser for that layer on chain 5; the chain
// clicked there is stored in the layer and sent as the layer's parameter.
TEST_F(ValueBoxChoosers, TheLayerPagesInsertChainOpensTheChainChooserAndItsPickReachesTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoChains("Alpha Wash"));

    constexpr int Channel = 2;
    constexpr int Layer = 1;
    Declaration_Module::CUR_CHANNEL = Channel;
    Declaration_Module::CUR_LAYER = Layer;
    Program_Banks_Module::NQ4EDIT[Channel]->ProgramLayerNo = 3;
    auto& stored = New_ProgramModule::PRG_LAY[Channel][Layer];
    stored[280] = 1;
    stored[277] = 5;
    LAYR::showMe();
    LAYR& page = *LAYR::existing();
    QApplication::setActiveWindow(&page);
    page.DisplayLayer();
    const QvSVirPRGCont& insert = New_ProgramModule::QVSLAY[277];
    ASSERT_TRUE(insert.Visible);
    ASSERT_EQ(page.LRC_FX->Control(277), &insert);
    ASSERT_EQ(insert.ValueLabel, QStringLiteral("5  Bright Room"));
    midi.clearSent();
    NRPN_Module::Reset_NRPNs();

    // The value field lies at the right end of the entry, right of its caption.
    const QPoint valueField(insert.Left + insert.width - 20, insert.Top + insert.Height / 2);
    std::vector<std::string> listed;
    const bool ran = dialogs.runShown<FXSelectWindow>(
        [&] { QTest::mouseClick(page.LRC_FX, Qt::LeftButton, {}, valueField); },
        [&](FXSelectWindow& chooser) {
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Layer: 2  Select FX Chain for Insert"));
            EXPECT_EQ(chooser.Cur_Obj, 5);
            EXPECT_TRUE(midi.sent().isEmpty()) << "opening sends nothing";
            listed = GridRows(*chooser.FXGrid);
            if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
                page.grab().save(QDir(folder).filePath(QStringLiteral("LAYR_insert_chain.png")));
                chooser.grab().save(QDir(folder).filePath(QStringLiteral("FXSelect_layer_insert.png")));
            }
            // The second row: chain 7.
            QTest::mouseClick(chooser.FXGrid, Qt::LeftButton, {}, QPoint(50, 24 + 20 + 10));
        });
    ASSERT_TRUE(ran) << "the click opened no chain chooser";
    EXPECT_EQ(listed, (std::vector<std::string>{"5 Bright Room", "7 Alpha Wash"}));
    EXPECT_EQ(stored[277], 7);
    EXPECT_EQ(insert.ValueLabel, QStringLiteral("7  Alpha Wash")) << "the page shows the chain picked";
    EXPECT_EQ(New_ProgramModule::PRG_LAY[Channel][0][277], 0) << "the other layers keep theirs";
    EXPECT_EQ(ControlRuns::asControls(midi.sent()), ControlRuns::full(Channel, 2, Layer, 12, 0, 1, 7));
    stored = {};
}

} // namespace

// Layer 1, Insert Chain > "Dry" > OK; then layer 2, Insert Chain > "Dry" at
// the same point of the screen > OK. The chooser is one window, hidden
// between its openings: the first click of the second opening is a click of
// its own, whether it comes within the double-click time of the first
// opening's click (where it would close the chooser as a double click) or
// after it (where it would be swallowed as a late second click). Each layer
// takes "Dry", and the keyboard hears both.
TEST_F(ValueBoxChoosers, TheFirstClickOfANewOpeningOfTheChainChooserIsANewClick)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoChains("Dry"));

    constexpr int Channel = 0;
    Declaration_Module::CUR_CHANNEL = Channel;
    Program_Banks_Module::NQ4EDIT[Channel]->ProgramLayerNo = 2;
    auto& layers = New_ProgramModule::PRG_LAY[Channel];
    for (int layer : {0, 1}) {
        layers[std::size_t(layer)][280] = 1;
        layers[std::size_t(layer)][277] = 5;
    }
    LAYR::showMe();
    LAYR& page = *LAYR::existing();
    QApplication::setActiveWindow(&page);
    const QvSVirPRGCont& insert = New_ProgramModule::QVSLAY[277];
    const QPoint valueField(insert.Left + insert.width - 20, insert.Top + insert.Height / 2);
    // The second row, "Dry", at the same point in both openings.
    const QPoint dry(50, 24 + 20 + 10);

    // The grid's double-click time, in milliseconds that only go forward.
    qint64 now = 0;
    for (const qint64 gap : {100, 1500}) {
        SCOPED_TRACE(gap);
        now += 10000;
        for (int layer : {0, 1})
            layers[std::size_t(layer)][277] = 5;
        midi.clearSent();
        NRPN_Module::Reset_NRPNs();
        for (int layer : {0, 1}) {
            Declaration_Module::CUR_LAYER = layer;
            page.DisplayLayer();
            const bool ran = dialogs.runShown<FXSelectWindow>(
                [&] { QTest::mouseClick(page.LRC_FX, Qt::LeftButton, {}, valueField); },
                [&](FXSelectWindow& chooser) {
                    chooser.FXGrid->DoubleClicks.SetClock([&now] { return now; });
                    EXPECT_EQ(chooser.windowTitle(),
                              QStringLiteral("Layer: %1  Select FX Chain for Insert").arg(layer + 1));
                    QTest::mouseClick(chooser.FXGrid, Qt::LeftButton, {}, dry);
                    EXPECT_EQ(chooser.Cur_Obj, 7) << "layer " << layer + 1;
                    QTest::mouseClick(chooser.ExitC, Qt::LeftButton);
                    EXPECT_FALSE(chooser.isVisible()) << "OK closes the chooser";
                });
            ASSERT_TRUE(ran) << "no chooser for layer " << layer + 1;
            now += gap;
        }
        EXPECT_EQ(layers[0][277], 7);
        EXPECT_EQ(layers[1][277], 7) << "the second opening's first click took";
        for (int layer : {0, 1})
            EXPECT_EQ(ControlRuns::valuesSentTo(midi.sent(), 2, layer, 12, 0, 1), std::vector<int>{7})
                << "the insert chain of layer " << layer + 1 << " sent";
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    }
    layers = {};
    delete FXSelectWindow::existing();
}

// A chain the slot's entry does not take (outside the range it holds) is
// said to be not taken, and nothing is stored or sent; one it takes is
// stored and sent without a word.
TEST_F(ValueBoxChoosers, AChainTheSlotDoesNotTakeIsSaidToBeNotTaken)
{
    ASSERT_NO_FATAL_FAILURE(startWithTwoChains("Dry"));
    constexpr int Channel = 2;
    auto& stored = New_ProgramModule::PRG_COM[Channel][84];
    // An insert entry that holds chains up to 6 only.
    New_ProgramModule::QVSCOM[84].Setup(84, 701, 0, 0, 6, QStringLiteral("Insert FX"));
    const struct {
        const char* what;
        int row;
        int stored;
        QStringList told;
        bool sent;
    } rows[] = {
        {"chain 7 beyond the entry's range", 1, 0, {"FX chain 7 was not taken, so nothing was stored or sent."}, false},
        {"chain 5 within it", 0, 5, {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        stored = 0;
        midi.clearSent();
        dialogs.messages.clear();
        const bool ran = dialogs.runShown<FXSelectWindow>(
            [&] { New_ProgramModule::QVSCOM[84].CEXE_Show_Menu(Channel, 0, 84, 0, 0, 0); },
            [&](FXSelectWindow& chooser) {
                QTest::mouseClick(chooser.FXGrid, Qt::LeftButton, {}, QPoint(50, 24 + 20 * row.row + 10));
            });
        ASSERT_TRUE(ran);
        EXPECT_EQ(dialogs.messages, row.told);
        EXPECT_EQ(stored, row.stored);
        EXPECT_EQ(!midi.sent().isEmpty(), row.sent);
    }
    stored = 0;
    delete FXSelectWindow::existing();
}
