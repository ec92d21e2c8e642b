// The layer summary strip of the program common page: its rows stacked and
// scrolled by whole rows, the scroll bar's need, and what a row's click,
// contextual click and LEDs do.
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/LscrollClass.h"
#include "program/Layer_Module.h"
#include "program/ui/LAYR.h"
#include "program/ui/LayerSumCon.h"

#include <QTest>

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
    // A press in the middle of a row's face, right of its LEDs.
    static QPoint face() { return {400, 17}; }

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

TEST_F(LayerSummaryStrip, MuteAndSoloGoToTheKeyboardAndOneLayerIsSoloed)
{
    strip.Set_BLayers(3);
    strip.show();
    const QPoint muteLed(24, 24);
    const QPoint soloLed(49, 24);
    const QByteArray header = QByteArray::fromHex("f07d0a0200");
    const auto message = [&](int command, int layer, int state) {
        QByteArray m = header;
        for (int b : {command, 2, layer, state, 0xF7})
            m.append(char(b));
        return m;
    };

    QTest::mouseClick(strip.LYR[1], Qt::LeftButton, {}, muteLed);
    QTest::mouseClick(strip.LYR[1], Qt::LeftButton, {}, muteLed);
    QTest::mouseClick(strip.LYR[2], Qt::LeftButton, {}, soloLed);
    QTest::mouseClick(strip.LYR[3], Qt::LeftButton, {}, soloLed);
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{message(0x21, 1, 2), message(0x21, 1, 1), message(0x22, 2, 1),
                                                 message(0x22, 3, 1)}));
    EXPECT_EQ(strip.LYR[1]->Mute, 0);
    EXPECT_FALSE(Layer_Module::MuteL_ON[2][1]);
    EXPECT_EQ(strip.LYR[2]->Solo, 0) << "solo moved on to layer 4";
    EXPECT_EQ(strip.LYR[3]->Solo, 1);
    EXPECT_FALSE(Layer_Module::SoloL_ON[2][2]);
    EXPECT_TRUE(Layer_Module::SoloL_ON[2][3]);

    // While the layer copy dialog is open the rows do nothing.
    backend.clearSent();
    Declaration_Module::WinCopyLayer_Win = 1;
    ScriptedMenu menu(-1);
    QTest::mouseClick(strip.LYR[1], Qt::LeftButton, {}, muteLed);
    QTest::mouseClick(strip.LYR[1], Qt::RightButton, {}, face());
    QTest::mouseClick(strip.LYR[1], Qt::LeftButton, {}, face());
    EXPECT_TRUE(backend.sent().isEmpty());
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_EQ(LAYR::existing(), nullptr);
}

} // namespace
