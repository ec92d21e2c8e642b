// The layer summary strip of the program common page: its rows stacked and
// scrolled by whole rows, the scroll bar's need, what a row's click,
// contextual click and LEDs do, and its LEDs following a solo or a mute made
// in the other windows.
#include "program/ui/DrawnEntries.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/LscrollClass.h"
#include "program/Layer_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LEDClass.h"
#include "program/PrgCOMMView.h"
#include "program/ui/LAYR.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <optional>

namespace {

class LayerSummaryStrip : public ProgramWindowFixture {
protected:
    void SetUp() override { Declaration_Module::CUR_CHANNEL = 2; }
    void TearDown() override
    {
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::WinCopyLayer_Win = 0;
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
        PrgCOMMView::NoDump = false;
    }

    // The tops of the rows shown, row 0 first.
    static QList<int> tops(const LayerSumCon& strip)
    {
        QList<int> found;
        for (const ButtonLayerClass* row : strip.LYR)
            if (!row->isHidden())
                found << row->y();
        return found;
    }
    static QList<int> stacked(int count)
    {
        QList<int> t;
        for (int i = 0; i < count; ++i)
            t << 40 * i;
        return t;
    }
    // A press in the middle of a row's face, right of its LEDs, and on each
    // of its LEDs.
    static QPoint face() { return {400, 17}; }
    static constexpr QPoint MuteLed{24, 24};
    static constexpr QPoint SoloLed{49, 24};
    // The keyboard's solo (22h) or mute (21h) command of a layer of
    // channel 2.
    static QByteArray command(int code, int layer, int state)
    {
        QByteArray m = QByteArray::fromHex("f07d0a0200");
        for (int b : {code, 2, layer, state, 0xF7})
            m.append(char(b));
        return m;
    }
    LayerSumCon& hosted(int layers);

    LayerSumCon strip;
};

TEST_F(LayerSummaryStrip, ShowsOneRowPerLayerAndTheScrollBarOnlyWhenTheyDoNotFit)
{
    const struct {
        const char* name;
        int lastLayer;
        int height;
        bool bar;
        int max;
    } cases[] = {
        {"one layer, however low the strip", 0, 10, false, 0},
        {"32 layers in the design height", 31, 324, true, 24},
        {"a height of 40 x the last index", 12, 480, false, 0},
        {"one pixel less", 12, 479, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        strip.resize(955, c.height);
        strip.ScrollMe->Max = 100;
        strip.Set_BLayers(c.lastLayer);
        EXPECT_EQ(strip.L_Count, c.lastLayer);
        EXPECT_EQ(tops(strip), stacked(c.lastLayer + 1));
        EXPECT_EQ(!strip.ScrollMe->isHidden(), c.bar);
        if (c.bar)
            EXPECT_EQ(strip.ScrollMe->Max, c.max);
        for (const ButtonLayerClass* row : strip.LYR)
            if (!row->isHidden())
                EXPECT_EQ(row->geometry().left(), 30);
    }
}

TEST_F(LayerSummaryStrip, ScrollsByWholeRowsAndNeverPastTheLastRow)
{
    strip.Set_BLayers(31);
    strip.ScrollMe->SetPosition(24);
    QList<int> expected(24, -1000);
    for (int i = 0; i < 8; ++i)
        expected << 40 * i;
    EXPECT_EQ(tops(strip), expected) << "rows 24 to 31 in view";

    strip.ScrollMe->SetPosition(0);
    EXPECT_EQ(tops(strip), stacked(32));

    // A strip no higher than one row gives positions past the last row.
    strip.resize(955, 40);
    strip.ScrollON();
    ASSERT_GE(strip.ScrollMe->Max, 32);
    strip.ScrollMe->SetPosition(32);
    QList<int> last(31, -1000);
    last << 0;
    EXPECT_EQ(tops(strip), last) << "the last row at the top, every row placed";

    // Fewer layers while scrolled: stacked from the top again, the bar's
    // position kept.
    strip.resize(955, 324);
    strip.Set_BLayers(3);
    EXPECT_EQ(tops(strip), stacked(4));
    EXPECT_EQ(strip.ScrollMe->Value, 32);
}

TEST_F(LayerSummaryStrip, ARowClickOpensTheLayerEditorOnThatLayer)
{
    edited(2).ProgramLayerNo = 4;
    strip.Set_BLayers(3);
    strip.show();
    QTest::mouseClick(strip.LYR[2], Qt::LeftButton, {}, face());
    EXPECT_EQ(Declaration_Module::CUR_LAYER, 2);
    ASSERT_NE(LAYR::existing(), nullptr);
    EXPECT_FALSE(LAYR::existing()->isHidden());
}

TEST_F(LayerSummaryStrip, AContextualClickOpensTheLayersMenuAtThePressedPoint)
{
    strip.Set_BLayers(3);
    strip.move(-4, 159);
    strip.show();
    QStringList shown;
    QPoint at;
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>& entries, int x, int y) {
        for (const auto& e : entries)
            shown << e.text;
        at = {x, y};
        return -1;
    });
    QTest::mouseClick(strip.LYR[2], Qt::RightButton, {}, QPoint(120, 9));
    PopUpMenu::setPresenter(nullptr);
    EXPECT_EQ(shown, (QStringList{"Copy Layer 3", "Paste Layer ", "Paste-add Layer ", "-", "Paste Layer From...",
                                  "Import Layer", "Add New Layer", "Duplicate Layer 3", "-", "Remove Layer 3", "-",
                                  "Initialize Layer 3"}));
    EXPECT_EQ(at, strip.LYR[2]->mapToGlobal(QPoint(120, 9)));
}

// The strip as the program common page hosts it, showing a program of
// `layers` layers on the current channel.
LayerSumCon& LayerSummaryStrip::hosted(int layers)
{
    NQ4ProgClass& program = edited(2);
    program.ProgramLayerNo = layers;
    for (int i = 0; i < layers; ++i)
        program.LAY_X[std::size_t(i)].SETLayer(2, i, foldableLayerRecord());
    PrgCOMMView::NoDump = true;
    PrgCOMM::showMe();
    program.Display_Common(2);
    return *PrgCOMM::existing()->LSUM;
}

TEST_F(LayerSummaryStrip, MuteAndSoloGoToTheKeyboardAndOneLayerIsSoloed)
{
    LayerSumCon& page = hosted(4);
    backend.clearSent();

    QTest::mouseClick(page.LYR[1], Qt::LeftButton, {}, MuteLed);
    QTest::mouseClick(page.LYR[1], Qt::LeftButton, {}, MuteLed);
    QTest::mouseClick(page.LYR[2], Qt::LeftButton, {}, SoloLed);
    QTest::mouseClick(page.LYR[3], Qt::LeftButton, {}, SoloLed);
    EXPECT_EQ(sysex(), (QList<QByteArray>{command(0x21, 1, 2), command(0x21, 1, 1), command(0x22, 2, 1),
                                           command(0x22, 3, 1)}));
    EXPECT_EQ(page.LYR[1]->Mute, 0);
    EXPECT_FALSE(Layer_Module::MuteL_ON[2][1]);
    EXPECT_EQ(page.LYR[2]->Solo, 0) << "solo moved on to layer 4";
    EXPECT_EQ(page.LYR[3]->Solo, 1);
    EXPECT_FALSE(Layer_Module::SoloL_ON[2][2]);
    EXPECT_TRUE(Layer_Module::SoloL_ON[2][3]);

    // While the layer copy dialog is open the rows do nothing.
    backend.clearSent();
    Declaration_Module::WinCopyLayer_Win = 1;
    ScriptedMenu menu(-1);
    QTest::mouseClick(page.LYR[1], Qt::LeftButton, {}, MuteLed);
    QTest::mouseClick(page.LYR[1], Qt::RightButton, {}, face());
    QTest::mouseClick(page.LYR[1], Qt::LeftButton, {}, face());
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(LAYR::existing(), nullptr);
}

// A solo or a mute made in any window that solos and mutes lights the
// strip's LEDs as it reaches the keyboard, and the page opened afterwards, or
// showing another channel's program, shows that channel's flags.
TEST_F(LayerSummaryStrip, FollowsASoloAndAMuteMadeInEveryOtherWindow)
{
    // Each window's solo and mute LEDs of a layer, the window open on the
    // current channel's program of four layers.
    struct Window {
        const char* name;
        std::function<void()> open;
        std::function<LEDClass*(int layer)> solo;
        std::function<LEDClass*(int layer)> mute;
    };
    const auto layerWindow = [](int layer) {
        // The layer window solos and mutes the layer it shows.
        Declaration_Module::CUR_LAYER = layer;
        return LAYR::existing();
    };
    const Window windows[] = {
        {"layer mixer", [] { LayMix::showMe(3); }, [](int l) { return LayMix::existing()->SoloL[std::size_t(l)]; },
         [](int l) { return LayMix::existing()->MuteL[std::size_t(l)]; }},
        {"layer window",
         [] {
             // Opened on layer 2, whose solo is dark.
             Declaration_Module::CUR_LAYER = 2;
             LAYR::showMe();
         },
         [&](int l) { return layerWindow(l)->SoloL; },
         [&](int l) { return layerWindow(l)->MuteL; }},
        {"layer array",
         [] {
             LRMAKE::instance().ShowSelf(3);
             LRMAKE::existing()->ButC[LRMAKE::ControlButton]->Click();
             LRARR::existing()->setPage(LRARR::KeyMapPage);
         },
         [](int l) { return LRARR::existing()->SoloL[std::size_t(l)]; },
         [](int l) { return LRARR::existing()->MuteL[std::size_t(l)]; }},
    };
    const auto lit = [](const LayerSumCon& strip) {
        QString leds;
        for (int i = 0; i < 4; ++i)
            leds += QStringLiteral("%1%2 ").arg(strip.LYR[std::size_t(i)]->Solo ? 'S' : '-').arg(
                strip.LYR[std::size_t(i)]->Mute ? 'M' : '-');
        return leds.trimmed();
    };
    // Where a picture is asked for, the rows are drawn with their pictures.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    const bool gallery = !folder.isEmpty();
    std::optional<DrawnEntries> drawn;
    if (gallery)
        drawn.emplace();
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        LayerSumCon& strip = hosted(4);
        QTest::mouseClick(strip.LYR[0], Qt::LeftButton, {}, SoloLed);
        w.open();
        backend.clearSent();

        QTest::mouseClick(w.solo(2), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(w.mute(1), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(lit(strip), "-- -M S- --");
        if (gallery)
            PrgCOMM::existing()->grab().save(QDir(folder).filePath(
                QStringLiteral("strip_after_%1.png").arg(QString::fromLatin1(w.name).replace(' ', '_'))));
        QTest::mouseClick(w.mute(1), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(lit(strip), "-- -- S- --");
        EXPECT_EQ(sysex(),
                  (QList<QByteArray>{command(0x22, 2, 1), command(0x21, 1, 2), command(0x21, 1, 1)}));

        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        Layer_Module::SoloL_ON = {};
        Layer_Module::MuteL_ON = {};
    }

    // Opened after a mute, the page shows it; another channel's program
    // shows that channel's flags.
    Layer_Module::MuteLayer(2, 3, 2);
    Layer_Module::SoloLayer(5, 1, 1);
    LayerSumCon& strip = hosted(4);
    EXPECT_EQ(lit(strip), "-- -- -- -M");
    Declaration_Module::CUR_CHANNEL = 5;
    edited(5).ProgramLayerNo = 4;
    edited(5).Display_Common(5);
    EXPECT_EQ(lit(strip), "-- S- -- --");
}

} // namespace
