// The template kit in the started editor against the keyboard: the kit
// window opened by its command, a knob and a slider placed, the knob bound in
// the property panel to one layer parameter on two layers (one of them
// reversed), the template saved, cleared and loaded back, and the knob turned
// with the mouse: the keyboard's edit buffer of both layers takes the scaled
// values. A file that cannot be loaded leaves the surface, its bindings and
// the file as they were, and a hand-edited binding out of range sends nothing.
#include "e2e/ui/EmulatedKeyboard.h"

#include "app/Declaration_Module.h"
#include "controls/ControlPreferences.h"
#include "device/CommandModule.h"
#include "files/NQ4_File_Module.h"
#include "support/FileBytes.h"
#include "support/ScriptedSeams.h"
#include "template_kit/KitFixture.h"
#include "template_kit/ui/KitPanelInput.h"
#include "template_kit/TemplateFile.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKit.h"
#include "template_kit/ui/TKitCon.h"
#include "template_kit/ui/TKitProp.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace template_kit_road_test {

using namespace e2e;
using kit_fixture::Row;

constexpr int Channel = 4;
constexpr int Layers = 2;
// Level: -96 to 24 on the keyboard, one signed byte of the layer record.
constexpr int LevelId = 76;
constexpr int LevelAt = 208;
constexpr int HeldLevel = -50;
// The knob turned from straight left over the top to straight right: 81 of
// 0 to 100, which is 97 of Level's 120 steps from either end.
constexpr int TurnedTo = 81;
constexpr int LevelForward = -96 + 97;
constexpr int LevelReversed = 24 - 97;

class TemplateKitRoad : public EmulatedKeyboard {
protected:
    TemplateKitRoad()
    {
        ControlPreferences::Pref_Control[ControlPreferences::KnobModePref] = ControlPreferences::CircularKnob;
    }

    // The keyboard's program on the channel: two layers at HeldLevel, which
    // the editor has received.
    void keyboardProgram()
    {
        QByteArray common(133, '\0');
        common[35] = char(Layers);
        keyboardCommon(Channel) = common;
        emulator.keyboard().setLayerCount(0, Channel, Layers);
        for (int i = 0; i < Layers; ++i) {
            QByteArray record(318, '\0');
            record[LevelAt] = char(HeldLevel);
            keyboardLayer(Channel, i) = record;
        }
        ASSERT_NO_FATAL_FAILURE(fetchProgram(Channel, Layers));
    }
    int keyboardLevel(int layer) { return qint8(keyboardLayer(Channel, layer)[LevelAt]); }

    TKit& window() { return *TKit::existing(); }
    TKitCon& surface() { return *window().KitC; }
    TKitProp& panel() { return *window().TKitP; }
    ParameterKIT& at(int k) { return *surface().ParK()[std::size_t(k)]; }
    static void run(const char* item) { ASSERT_TRUE(MenuBarKit::shared().Run(QLatin1String(item))) << item; }

    void clickCell(int row, int column) { kit_panel_input::clickCell(panel(), row, column); }
    void typeIntoCell(int row, int column, const QString& text)
    {
        kit_panel_input::typeIntoCell(panel(), row, column, text);
    }
    // The editor started, the keyboard's program received and the kit window opened.
    void openKit()
    {
        ASSERT_NO_FATAL_FAILURE(startEditor());
        CommandModule::Select_ProgramChannel(Channel);
        ASSERT_NO_FATAL_FAILURE(keyboardProgram());
        chooseDeveloperItem("DebugTemplateKit");
        ASSERT_NE(TKit::existing(), nullptr);
        ASSERT_TRUE(window().isVisible());
    }
    // The knob turned with the mouse, straight left, up, straight right.
    void turn(ParameterKIT& knob)
    {
        QTest::mousePress(&knob, Qt::LeftButton, {}, {0, 29});
        for (QPoint to : {QPoint(0, 29), QPoint(29, 0), QPoint(58, 29)})
            QTest::mouseMove(&knob, to);
        QTest::mouseRelease(&knob, Qt::LeftButton, {}, {58, 29});
        ASSERT_EQ(knob.mValue, TurnedTo);
    }
    // The template as the File menu saves it under that name, which the
    // save says.
    QByteArray saved(const QString& name)
    {
        dialogs.chosenPath = folder.filePath(name);
        run("FileSaveProject");
        const QString file = folder.filePath(name.endsWith(QLatin1String(".q4t")) ? name : name + ".q4t");
        EXPECT_EQ(dialogs.messages.value(dialogs.messages.size() - 1), "RT9 Template saved!\n" + file);
        dialogs.messages.removeAll("RT9 Template saved!\n" + file);
        return FileBytes::read(file);
    }
    // What the placed controls hold, as the template file writes them.
    QByteArray shownTemplate()
    {
        std::vector<KitControl> placed;
        for (int k = 0; k < surface().CntCount(); ++k)
            placed.push_back(at(k).Placed());
        return TemplateFile::Kit_CollectAll(placed);
    }

    QTemporaryDir folder;
};

TEST_F(TemplateKitRoad, AKnobBoundInThePanelSavedAndLoadedBackTurnsBothLayers)
{
    ASSERT_NO_FATAL_FAILURE(openKit());

    // A knob and a slider placed; a press on the knob shows it in the panel.
    QTest::mouseClick(panel().PushA, Qt::LeftButton);
    QTest::mouseClick(panel().PushA, Qt::LeftButton);
    ASSERT_EQ(surface().CntCount(), 3);
    panel().TypeT->setCurrentIndex(int(KitKind::SliderV));
    EXPECT_EQ(at(2).kind(), int(KitKind::SliderV));
    QTest::mouseClick(&at(1), Qt::LeftButton, {}, {0, 29});
    ASSERT_EQ(panel().PIndex, 1);
    panel().CaptionT->selectAll();
    QTest::keyClicks(panel().CaptionT, QStringLiteral("Level"));

    // Level on layer 1, then on layer 2 with its range typed the other way round.
    AnsweringMenu menu;
    for (int row = 0; row < 2; ++row) {
        QTest::mouseClick(panel().PushAdd, Qt::LeftButton);
        menu.path = QStringList{"AMP", "Level"};
        clickCell(row, TKitProp::ColParameter);
    }
    menu.path = QStringList{"Layer 2"};
    clickCell(1, TKitProp::ColLayer);
    ASSERT_NO_FATAL_FAILURE(typeIntoCell(1, TKitProp::ColMin, QStringLiteral("24")));
    ASSERT_NO_FATAL_FAILURE(typeIntoCell(1, TKitProp::ColMax, QStringLiteral("-96")));
    const KitControl bound = at(1).Settings;
    ASSERT_EQ(bound.PCount.toInt(), 2);
    EXPECT_EQ(bound.rows[0], (KitBinding{LevelId, 0, -96, 24, 1}));
    EXPECT_EQ(bound.rows[1], (KitBinding{LevelId, 1, 24, -96, 1}));

    const QByteArray written = saved("level");
    ASSERT_FALSE(written.isEmpty()) << "nothing saved as level.q4t";
    EXPECT_EQ(written, shownTemplate());
    run("FileNewProject");
    ASSERT_EQ(surface().CntCount(), 1);
    dialogs.chosenPath = folder.filePath("level.q4t");
    run("FileLoadproject");
    ASSERT_EQ(surface().CntCount(), 3);
    EXPECT_EQ(at(1).Settings.Caption, QByteArray("Level"));
    EXPECT_EQ(at(1).Settings.rows[1], bound.rows[1]);
    EXPECT_EQ(at(2).kind(), int(KitKind::SliderV));
    EXPECT_EQ(saved("again.q4t"), written);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // The panel shows the loaded template at once, without a click: its
    // chooser lists the three controls, and the control it showed before a
    // load is shown again with the rows that bind it.
    EXPECT_EQ(panel().TypePar->count(), 3);
    QTest::mouseClick(&at(1), Qt::LeftButton, {}, {0, 29});
    panel().CaptionT->selectAll();
    QTest::keyClicks(panel().CaptionT, QStringLiteral("Other"));
    QTest::mouseClick(panel().PushAdd, Qt::LeftButton);
    ASSERT_EQ(panel().ListP->rowCount(), 3);
    run("FileLoadproject");
    EXPECT_EQ(panel().TypePar->currentIndex(), 1);
    EXPECT_EQ(panel().CaptionT->text(), QStringLiteral("Level"));
    ASSERT_EQ(panel().ListP->rowCount(), 2);
    EXPECT_EQ(panel().ListP->item(1, TKitProp::ColLayer)->text(), QStringLiteral("2"));
    EXPECT_EQ(panel().ListP->item(1, TKitProp::ColMin)->text(), QStringLiteral("24"));

    ASSERT_NO_FATAL_FAILURE(turn(at(1)));
    ASSERT_TRUE(waitFor([&] { return keyboardLevel(0) == LevelForward && keyboardLevel(1) == LevelReversed; }))
        << "the keyboard holds " << keyboardLevel(0) << " and " << keyboardLevel(1);
}

TEST_F(TemplateKitRoad, AFileThatCannotBeLoadedLeavesTheSurfaceAndItsBindings)
{
    ASSERT_NO_FATAL_FAILURE(openKit());
    run("EditAddControl");
    at(1).Settings = kit_fixture::Control("Level", 0, 100, 3, {Row(LevelId, 0, -96, 24), Row(LevelId, 1, 24, -96)});
    at(1).Init();
    const QByteArray good = saved("good.q4t");
    ASSERT_FALSE(good.isEmpty());

    QByteArray rows402 = good;
    rows402.replace("<ParCount2ParCount>", "<ParCount402ParCount>");
    ASSERT_NE(rows402, good);
    // The editor's all-data text, as its own save writes it.
    const QByteArray otherKind = NQ4_File_Module::Save_ALL_NQ4(QStringLiteral("all"));
    ASSERT_GT(otherKind.size(), 10);
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", good.left(good.size() / 2)},
        {"empty", QByteArray("")},
        {"binary", QByteArray("\x00\xff\x80<Control\x01\r\n", 13) + QByteArray(300, '\xf7')},
        {"another kind's data file", otherKind},
        {"a row count of 402", rows402},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QStringLiteral("bad.q4t"));
        ASSERT_TRUE(FileBytes::write(path, bytes));
        dialogs.messages.clear();
        dialogs.chosenPath = path;
        run("FileLoadproject");
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(surface().CntCount(), 2);
        EXPECT_EQ(shownTemplate(), good);
        EXPECT_EQ(FileBytes::read(path), bytes);
    }
    EXPECT_EQ(saved("after.q4t"), good);
    ASSERT_NO_FATAL_FAILURE(turn(at(1)));
    ASSERT_TRUE(waitFor([&] { return keyboardLevel(0) == LevelForward && keyboardLevel(1) == LevelReversed; }))
        << "the keyboard holds " << keyboardLevel(0) << " and " << keyboardLevel(1);
}

// A knob of 0 to 100 bound to "Min Delay" (0 to 255) of layer 1 from 0 to
// 127 and of layer 2 from 127 to 0: turned to its far end, the keyboard's
// layer records hold each binding's far end, 127 and 0, not one step short.
TEST_F(TemplateKitRoad, AKnobAtItsFarEndTakesEachBindingToItsFarEnd)
{
    constexpr int MinDelayId = 15;
    // Where the keyboard keeps "Min Delay" in a layer record.
    constexpr int MinDelayAt = 11;
    ASSERT_NO_FATAL_FAILURE(openKit());
    for (int layer = 0; layer < Layers; ++layer)
        keyboardLayer(Channel, layer)[MinDelayAt] = char(50);
    at(0).Settings = kit_fixture::Control("Delay", 0, 100, 3, {Row(MinDelayId, 0, 0, 127), Row(MinDelayId, 1, 127, 0)});
    at(0).Init();
    const auto held = [&](int layer) { return int(uchar(keyboardLayer(Channel, layer)[MinDelayAt])); };

    // From straight left over the top and round to the dead zone's right
    // side, where the knob stands at 100.
    ParameterKIT& knob = at(0);
    QTest::mousePress(&knob, Qt::LeftButton, {}, {0, 29});
    for (QPoint to : {QPoint(0, 29), QPoint(29, 0), QPoint(58, 29), QPoint(31, 58)})
        QTest::mouseMove(&knob, to);
    QTest::mouseRelease(&knob, Qt::LeftButton, {}, {31, 58});
    ASSERT_EQ(knob.mValue, 100);
    EXPECT_TRUE(waitFor([&] { return held(0) == 127 && held(1) == 0; }))
        << "the keyboard holds " << held(0) << " and " << held(1);
}

TEST_F(TemplateKitRoad, AHandEditedBindingOutOfRangeSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(openKit());
    // A parameter past the layer table on layer 1 and Level on a layer past
    // the last, beside a good binding of layer 2: the file loads whole, the
    // good binding goes out and nothing else reaches the keyboard's layers.
    at(0).Settings = kit_fixture::Control("Level", 0, 100, 3,
                                          {Row(1001, 0, -96, 24), Row(LevelId, 32, 24, -96), Row(LevelId, 1, 24, -96)});
    at(0).Init();
    const QByteArray edited = saved("edited.q4t");
    run("FileNewProject");
    dialogs.chosenPath = folder.filePath("edited.q4t");
    run("FileLoadproject");
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    ASSERT_EQ(at(0).Settings.PCount.toInt(), 3);

    const QByteArray layer0 = keyboardLayer(Channel, 0);
    ASSERT_NO_FATAL_FAILURE(turn(at(0)));
    ASSERT_TRUE(waitFor([&] { return keyboardLevel(1) == LevelReversed; }));
    settle();
    EXPECT_EQ(keyboardLayer(Channel, 0), layer0) << "a binding out of range reached layer 1";
    EXPECT_EQ(saved("kept.q4t"), edited) << "the bindings are kept as they came";
}

} // namespace template_kit_road_test
