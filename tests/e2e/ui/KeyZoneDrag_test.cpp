// A key zone dragged in the key-zones window of the running editor reaches
// the keyboard's edit buffer: the window opens from the program common page
// on the zones the keyboard reports, and the keyboard takes one message for
// every key the end passes and ends at the key where it is dropped.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/Button_Class.h"
#include "program/ui/KeyZoneDrag.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"

namespace keyzone_drag_e2e_test {

using namespace e2e;

constexpr int Channel = 0;
// Where the layer record keeps its key zone.
constexpr int LowKeyAt = 2;
constexpr int HighKeyAt = 3;

class KeyZoneDrag : public EmulatedKeyboard {
protected:
    QByteArray& keyboardLayer(int layer) { return emulator.keyboard().block({2, 0, Channel, 1, layer}).data; }
    // The keyboard's program on the channel: layers spanning the zones.
    void keyboardProgram(const QList<std::pair<int, int>>& zones)
    {
        QByteArray common(133, '\0');
        common[35] = char(zones.size());
        emulator.keyboard().block({2, 0, Channel, 0, 0}).data = common;
        emulator.keyboard().setLayerCount(0, Channel, int(zones.size()));
        for (int i = 0; i < zones.size(); ++i) {
            QByteArray layer(318, '\0');
            for (int function : {163, 185, 229, 251})
                layer[function] = 60;
            layer[LowKeyAt] = char(zones[i].first);
            layer[HighKeyAt] = char(zones[i].second);
            keyboardLayer(i) = layer;
        }
    }
    // The layer parameter messages the keyboard took: each ends with
    // controller 119.
    int parameterMessagesTaken() const
    {
        int n = 0;
        for (const QByteArray& m : emulator.received)
            n += m.size() == 3 && quint8(m[0]) == (0xB0 | Channel) && quint8(m[1]) == 119;
        return n;
    }
};

TEST_F(KeyZoneDrag, ADraggedEndReachesTheKeyboardOnceForEveryKeyItPasses)
{
    keyboardProgram({{0, 120}, {36, 60}, {48, 72}});
    ASSERT_NO_FATAL_FAILURE(startEditor());
    ASSERT_EQ(Declaration_Module::CUR_CHANNEL, Channel);

    // The program menu's "Common" item, then the page's "K-Zones".
    App::Dispatch(QStringLiteral("PROGRAMEDITCommon"));
    ASSERT_TRUE(waitFor([] {
        const PrgCOMM* page = PrgCOMM::existing();
        return page && page->LSUM->L_Count == 2 && page->LSUM->LYR[2]->KeyR == 72;
    }));
    settle();
    emit PrgCOMM::existing()->ButC[PrgCOMM::KZonesButton]->Click();
    ASSERT_NE(KeyZones::existing(), nullptr);
    KeyZoneClass& editor = *KeyZones::existing()->KeyZ;
    ASSERT_EQ(editor.ChannelCount, 3);

    int before = parameterMessagesTaken();
    DragZoneEnd(editor, 2, true, {71, 70, 69, 68, 67});
    ASSERT_TRUE(waitFor([&] { return parameterMessagesTaken() >= before + 5; }));
    settle();
    EXPECT_EQ(parameterMessagesTaken(), before + 5);
    EXPECT_EQ(quint8(keyboardLayer(2)[HighKeyAt]), 67);
    EXPECT_EQ(quint8(keyboardLayer(2)[LowKeyAt]), 48);

    // The low end pushed into the high end stops there.
    before = parameterMessagesTaken();
    DragZoneEnd(editor, 1, false, {59, 60, 61, 64});
    ASSERT_TRUE(waitFor([&] { return parameterMessagesTaken() >= before + 2; }));
    settle();
    EXPECT_EQ(parameterMessagesTaken(), before + 2);
    EXPECT_EQ(quint8(keyboardLayer(1)[LowKeyAt]), 60);
    EXPECT_EQ(quint8(keyboardLayer(1)[HighKeyAt]), 60);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

} // namespace keyzone_drag_e2e_test
