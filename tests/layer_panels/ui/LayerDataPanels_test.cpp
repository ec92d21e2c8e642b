// The panels of the layer page that are their hosted lists and little more:
// what each hosts and where, the layer effects mode's show and hide through
// the layer window, the amp envelope controls' labels, the bar, and a knob
// drag that reaches the keyboard.
#include "layer_panels/ui/LayerPanelFixture.h"

#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "device/NRPN_Module.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/LAYR.h"

#include <QTest>

#include <functional>
#include <numeric>

namespace layer_data_panels_test {

class LayerDataPanels : public LayerPanelFixture {
protected:
    void TearDown() override
    {
        if (LAYR* window = LAYR::existing())
            window->close();
        Declaration_Module::DW6_MODE = {};
        Declaration_Module::ALG_Win = 0;
        LayerPanelFixture::TearDown();
    }
    static int pixelsOf(const QImage& image, const QRect& r, QRgb colour)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
};

std::vector<int> run(int first, int last)
{
    std::vector<int> ids(std::size_t(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

TEST_F(LayerDataPanels, HostTheirListsInTheirSlots)
{
    struct Row {
        std::function<LayerPanelCanvas&()> open;
        const char* name;
        const char* caption;
        QRect place;
        std::vector<int> ids;
    };
    const Row rows[] = {
        {opener<LRC_KeyMap>(), "LRC_Key", "KEYMAP", {4, 113, 500, 206}, {6, 0, 1, 2, 7, 8, 9, 3, 4, 5}},
        {opener<LRC_LayerCom>(), "LRC_Com", "LAYER", {508, 113, 500, 206}, run(12, 27)},
        {opener<LRC_OutPutCon>(), "LRC_Out", "OUTPUT", {4, 323, 500, 206},
         {302, 79, 80, 83, 84, 85, 320, 323, 325, 326, 275}},
        {opener<LRC_FXcon>(), "LRC_FX", "LAYER FX", {508, 323, 500, 206},
         {277, 278, 279, 280, 281, 282, 283, 290, 291, 292, 293}},
        {opener<LRC_ENV1P>(), "LRC_ENV1P", "AMP ENVELOPE", {4, 533, 1004, 206}, run(28, 43)},
        {opener<LRC_ENVCNTcon>(), "LRC_ECNT", "AMP ENVELOPE CONTROLS", {4, 743, 1004, 370}, run(124, 143)},
        {opener<LRC_ENV2P>(), "LRC_ENV2P", "ENVELOPE 2", {4, 1117, 1004, 206}, run(44, 59)},
        {opener<LRC_ENV3P>(), "LRC_ENV3P", "ENVELOPE 3", {4, 1327, 1004, 206}, run(60, 75)},
        {opener<LRC_LFO1P>(), "LRC_LFO1", "LFO 1", {4, 1671, 500, 130}, run(96, 100)},
        {opener<LRC_ALGPCon>(), "LRC_ALGP", "ALGORITHM", {4, 2079, 1004, 130}, {300, 301}},
        // The bar keeps the place its window gives it.
        {opener<LRC_BARcon>(), "LRC_BAR", "", {0, 0, 1004, 103}, {10, 11}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LayerPanelCanvas& panel = row.open();
        EXPECT_EQ(panel.objectName(), row.name);
        EXPECT_EQ(panel.Caption, row.caption);
        EXPECT_EQ(panel.geometry(), row.place);
        EXPECT_EQ(panel.CntP(), row.ids);
        EXPECT_EQ(panel.CntPCount(), int(row.ids.size()) - 1);
        EXPECT_EQ(panel.Pic.size(), row.place.size());
        EXPECT_EQ(panel.Textsize, 12);
    }
}

// The caption is drawn after the glass, so it never shows in an entry's
// backdrop; the bar has none.
TEST_F(LayerDataPanels, CaptionsAreDrawnOverTheSkinAfterTheGlass)
{
    DrawnEntries faces;
    const QRgb caption = Global_Module::GetGrpCaptionColor().rgb();
    // "Opaque" (21) moved under LAYER's caption.
    layerEntry(21).Left = 20;
    layerEntry(21).Top = 8;
    LRC_LayerCom& layer = open<LRC_LayerCom>();
    const QRect captionBox(26, 10, 60, 12);
    EXPECT_GT(pixelsOf(layer.Pic, captionBox, caption), 20);
    const QImage backdrop = layer.Entry(21)->ImageX(Channel, Layer).toImage();
    EXPECT_EQ(pixelsOf(backdrop, captionBox.translated(-20, -8).intersected(backdrop.rect()), caption), 0);

    LRC_BARcon& bar = open<LRC_BARcon>();
    QPixmap skin(1004, 103);
    Graphics_Module::PunchGroupSkin(skin);
    EXPECT_EQ(bar.Pic.convertToFormat(QImage::Format_RGB32), skin.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(LayerDataPanels, EnvelopeControlsNameTheirRowsAndColumnsAndSeparateTheRows)
{
    LRC_ENVCNTcon& controls = open<LRC_ENVCNTcon>();
    const QImage& pic = controls.Pic;
    const std::pair<const char*, QRect> labels[] = {
        {"ATTACK", {160, 55, 50, 10}},   {"DECAY", {160, 140, 45, 10}},   {"RELEASE", {160, 225, 55, 10}},
        {"IMPACT", {160, 310, 50, 10}},  {"Adjust", {285, 10, 40, 10}},   {"Key Track", {364, 10, 60, 10}},
        {"Vel Track", {455, 10, 60, 10}}, {"Source", {578, 10, 45, 10}}, {"Depth", {694, 10, 40, 10}},
    };
    for (const auto& [text, box] : labels)
        EXPECT_GT(pixelsOf(pic, box, 0xD4D4D4), 4) << text;
    for (int y : {29, 114, 199, 284}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(pixelsOf(pic, QRect(260, y, 501, 1), 0xC0C0C0), 501);
        EXPECT_NE(pic.pixel(259, y) & 0xFFFFFF, 0xC0C0C0u);
        EXPECT_NE(pic.pixel(761, y) & 0xFFFFFF, 0xC0C0C0u);
        EXPECT_EQ(pixelsOf(pic, QRect(260, y + 1, 501, 1), 0xC0C0C0), 0);
    }
}

TEST_F(LayerDataPanels, TheBarsVelocityBoxesTakeItsPresses)
{
    LRC_BARcon& bar = open<LRC_BARcon>();
    EXPECT_EQ(place(10), QRect(880, 5, 73, 32));
    EXPECT_EQ(place(11), QRect(880, 42, 73, 32));
    EXPECT_EQ(bar.FindControl(881, 6), 10);
    EXPECT_EQ(bar.FindControl(881, 43), 11);
    EXPECT_FALSE(bar.Event_MouseDown(500, 50));
    EXPECT_EQ(bar.Cur_Cnt, -1);
}

TEST_F(LayerDataPanels, TheBarStaysOnTopWhenThePageScrolls)
{
    LAYR& window = LAYR::instance();
    for (int row : {5, 11, 0}) {
        window.ArrControls(row);
        EXPECT_EQ(window.LRC_BAR->pos(), QPoint(4, 6)) << row;
    }
    EXPECT_EQ(window.LRC_Key->y(), 113);
}

// The mode of the layer's effects (280) decides which entries LAYER FX and
// OUTPUT show; a mode the keyboard does not know leaves them as they were.
TEST_F(LayerDataPanels, TheLayerFxModeShowsAndHidesThroughTheWindow)
{
    DrawnEntries faces;
    LAYR& window = LAYR::instance();
    window.show();
    window.LRC_Out->grab();
    const std::vector<int> own = {277, 278, 279, 282, 283, 290, 291, 292, 293};
    const std::vector<int> output = {275, 323, 325, 326};
    auto visible = [](int id) { return layerEntry(id).Visible; };
    auto expectShown = [&](bool from, bool rest) {
        EXPECT_EQ(visible(281), from);
        for (int id : own)
            EXPECT_EQ(visible(id), rest) << id;
        for (int id : output)
            EXPECT_EQ(visible(id), rest) << id;
        EXPECT_TRUE(visible(280));
    };
    const struct {
        int mode;
        bool from;
        bool rest;
    } steps[] = {{0, false, false}, {1, false, true}, {7, false, true}, {2, true, false}, {-1, true, false}, {1, false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mode);
        storedL(280) = step.mode;
        window.Par_SetValueL(280);
        expectShown(step.from, step.rest);
    }
    // OUTPUT drew "Out Gain" (323) at once when the mode showed it.
    const QRect gain = place(323);
    EXPECT_EQ(window.LRC_Out->Surface().copy(gain).convertToFormat(QImage::Format_RGB32),
              window.LRC_Out->Entry(323)->ImageX(Channel, Layer).toImage().convertToFormat(QImage::Format_RGB32));
    storedL(280) = 0;
    window.Par_SetValueL(280);
    window.LRC_Out->grab();
    EXPECT_EQ(window.LRC_Out->Surface().copy(gain).convertToFormat(QImage::Format_RGB32),
              window.LRC_Out->Pic.copy(gain).convertToFormat(QImage::Format_RGB32));
}

// A knob turned by the pointer on LFO 1 sends the layer parameter message:
// page 2 on controller 110, the layer on 111, segment 5 (the LFOs), LFO 0 and
// parameter 1 ("Min Rate") on 112 to 114, and the value plus 8192 in two
// seven-bit halves on 118 and 119, all on the program's channel.
TEST_F(LayerDataPanels, AKnobDragOnLfo1SendsTheLayerParameterMessage)
{
    LRC_LFO1P& lfo = open<LRC_LFO1P>();
    storedL(96) = 20;
    NRPN_Module::NRPN_1 = 0;
    backend.clearSent();
    const QPoint knob = place(96).center();
    QTest::mousePress(&lfo, Qt::LeftButton, {}, knob);
    QTest::mouseMove(&lfo, knob - QPoint(0, 6));
    QTest::mouseRelease(&lfo, Qt::LeftButton, {}, knob - QPoint(0, 6));
    const int value = storedL(96);
    ASSERT_NE(value, 20);
    const int wire = value + 8192;
    const quint8 status = 0xB0 + Channel;
    QList<QByteArray> expected;
    for (const auto& [controller, v] : std::initializer_list<std::pair<int, int>>{
             {110, 2}, {111, Layer}, {112, 5}, {113, 0}, {114, 1}, {118, wire / 128}, {119, wire % 128}})
    {
        QByteArray message(3, '\0');
        message[0] = char(status);
        message[1] = char(controller);
        message[2] = char(v);
        expected << message;
    }
    EXPECT_EQ(backend.sent(), expected);
}

} // namespace layer_data_panels_test
