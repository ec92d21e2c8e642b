// The layer editor left on a layer that the channel's program, chosen since,
// does not have: in a started editor against the keyboard emulator, the
// editor is opened on Layer 5 of a five-layer program, a one-layer program is
// chosen in the program list, and Mode > PROGRAM EDIT > Layer opens the
// editor again (the window left open, or closed), or a click brings the
// window left open to the front. It comes up on the program's layer, asks
// the keyboard for that one, and shows it whole.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/StoredImages.h"

#include "app/Declaration_Module.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/BankCont.h"
#include "program/ui/LAYR.h"
#include "support/GridRows.h"

#include <QTest>

#include <optional>

namespace layer_editor_layers {

using namespace e2e;
namespace images = rt9emu::images;

// A stored program whose layers are named "Layer n of " and the count.
images::Program namedLayers(int layers)
{
    return images::storedProgram(layers, [layers](int i) {
        QByteArray layer(318, '\0');
        const QByteArray name = "Layer " + QByteArray::number(i + 1) + " of " + QByteArray::number(layers);
        return layer.replace(290, name.size(), name);
    });
}

class LayerEditorLayers : public EmulatedKeyboard {
protected:
    void TearDown() override { endProcess(); }
    // How the user comes back to the editor: Mode > PROGRAM EDIT > Layer with
    // the window left open or closed, or a click on the window left open.
    enum class Back { MenuOverOpenWindow, MenuAfterClose, ClickOnOpenWindow };
    void backAfterChoosing(Back back);

    // The program chosen on the current channel by a click on its row of the
    // program list, which lists the user programs.
    void choose(int program)
    {
        QvsGridControl* grid = KMAIN::Browser()->PRGGrid;
        const std::optional<QPoint> at = RowPoint(*grid, program);
        ASSERT_TRUE(at) << program << " is not listed";
        QTest::mouseClick(grid, Qt::LeftButton, {}, *at);
        settle();
        ASSERT_EQ(Declaration_Module::CUR_Prg[std::size_t(Declaration_Module::CUR_CHANNEL)], program);
    }
    // The editor's requests of the channel's layers since `from`: their
    // layer indexes, in order.
    QList<int> layersAskedFor(int from) const
    {
        QList<int> layers;
        const QByteArray asked = emulator_testing::Header + QByteArray::fromHex("020000")
            + char(Declaration_Module::CUR_CHANNEL) + char(1);
        for (int i = from; i < emulator.received.size(); ++i)
            if (emulator.received[i].startsWith(asked) && emulator.received[i].size() == asked.size() + 3)
                layers << int(emulator.received[i][asked.size()]);
        return layers;
    }
};

// The editor on Layer 5 of 1025's five, 1026 (one layer) chosen, the
// editor brought back.
void LayerEditorLayers::backAfterChoosing(Back back)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    for (const int number : {1025, 1026})
        keyboardHoldsProgram(number, "Program " + QByteArray::number(number), namedLayers(number == 1025 ? 5 : 1));
    KMAIN_Module::Org_User_Prg();
    ASSERT_NO_FATAL_FAILURE(choose(1025));
    CommandModule::Edit_Layer(Declaration_Module::CUR_CHANNEL, 4, true);
    ASSERT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->LCD->Caption[0] == "05   Layer 5 of 5"; }));
    settle();
    if (back == Back::MenuAfterClose) {
        LAYR::existing()->close();
        settle();
    }

    ASSERT_NO_FATAL_FAILURE(choose(1026));
    const int from = int(emulator.received.size());
    if (back != Back::ClickOnOpenWindow) {
        runCommand("PROGRAMEDITLayer");
        // The command itself goes to a layer the program has, whether or not
        // the window system activates the window it shows.
        EXPECT_EQ(Declaration_Module::CUR_LAYER, 0);
    }
    ASSERT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->isVisible(); }));
    // The activation the window system gives the window it raised.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(LAYR::existing(), &activation);
    ASSERT_TRUE(waitFor([] { return LAYR::existing()->LCD->Caption[0] == "01   Layer 1 of 1"; }))
        << LAYR::existing()->LCD->Caption[0].toStdString();
    settle();
    LAYR& window = *LAYR::existing();
    EXPECT_EQ(window.windowTitle().toStdString(), "Layer 1");
    EXPECT_EQ(window.SwLayer->mValue, 0);
    EXPECT_EQ(window.SwLayer->ValueLabel.toStdString(), "Layer 1");
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 0);
    EXPECT_EQ(layersAskedFor(from), QList<int>(layersAskedFor(from).size(), 0)) << "only layer index 0 is asked for";
    EXPECT_FALSE(layersAskedFor(from).isEmpty());
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty())
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/layer-editor-back-%1.png").arg(int(back))));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(LayerEditorLayers, LeftOpenOnALayerTheNewProgramLacksTheModeMenuShowsOneItHas)
{
    backAfterChoosing(Back::MenuOverOpenWindow);
}

TEST_F(LayerEditorLayers, ClosedOnALayerTheNewProgramLacksTheModeMenuOpensItOnOneItHas)
{
    backAfterChoosing(Back::MenuAfterClose);
}

TEST_F(LayerEditorLayers, LeftOpenOnALayerTheNewProgramLacksAClickOnItShowsOneItHas)
{
    backAfterChoosing(Back::ClickOnOpenWindow);
}

} // namespace layer_editor_layers
