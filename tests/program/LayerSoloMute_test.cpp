// Solo and mute of layers: the flags each operation leaves on every channel
// and the command that reaches the keyboard, byte for byte.
#include "program/Layer_Module.h"

#include "app/Declaration_Module.h"
#include "device/Model_Module.h"
#include "midi/MIDI_Module.h"
#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Layer_Module;

// The layers whose flag is set, by channel, for every channel that has one:
// "solo 1:3 2:1 | mute 0:0,31".
std::string flagsText()
{
    auto list = [](const auto& flags) {
        std::string text;
        for (std::size_t c = 0; c < flags.size(); ++c) {
            std::string layers;
            for (std::size_t l = 0; l < flags[c].size(); ++l)
                if (flags[c][l])
                    layers += (layers.empty() ? "" : ",") + std::to_string(l);
            if (!layers.empty())
                text += " " + std::to_string(c) + ":" + layers;
        }
        return text;
    };
    return "solo" + list(SoloL_ON) + " | mute" + list(MuteL_ON);
}

std::string hexOf(const QList<QByteArray>& messages)
{
    std::string text;
    for (const QByteArray& m : messages)
        text += (text.empty() ? "" : " / ") + m.toHex(' ').toStdString();
    return text;
}

class LayerSoloMute : public ::testing::Test {
protected:
    void SetUp() override
    {
        Model_Module::SetRT9();
        ASSERT_TRUE(backend.openOutput(QStringLiteral("RT9 Virtual In")));
        MIDI_Module::setBackend(&backend);
        clearFlags();
    }
    void TearDown() override
    {
        MIDI_Module::setBackend(nullptr);
        Declaration_Module::GONOT = false;
        clearFlags();
    }
    static void clearFlags()
    {
        SoloL_ON = {};
        MuteL_ON = {};
    }

    VirtualMidiBackend backend;
};

TEST_F(LayerSoloMute, FlagsOfTheChannelAndTheCommandOnTheWire)
{
    // Every case starts from: layer 3 of channel 1 soloed and muted, layer 1
    // of channel 2 soloed, layers 0 and 31 of channel 0 muted.
    const std::string start = "solo 1:3 2:1 | mute 0:0,31 1:3";
    const struct {
        const char* name;
        bool filling; // Declaration_Module::GONOT
        std::function<void()> act;
        std::string flags;
        const char* sent; // hex, empty: nothing is sent
    } cases[] = {
        {"solo layer 3 of channel 2 clears layer 1", false, [] { SoloLayer(2, 3, 1); },
         "solo 1:3 2:3 | mute 0:0,31 1:3", "f0 7d 0a 02 00 22 02 03 01 f7"},
        {"solo off leaves no layer of the channel soloed", false, [] { SoloLayer(2, 5, 0); },
         "solo 1:3 | mute 0:0,31 1:3", "f0 7d 0a 02 00 22 02 05 00 f7"},
        {"solo while controls are being filled", true, [] { SoloLayer(15, 0, 1); },
         "solo 1:3 2:1 15:0 | mute 0:0,31 1:3", "f0 7d 0a 02 00 22 0f 00 01 f7"},
        {"mute layer 5 of channel 0", false, [] { MuteLayer(0, 5, 2); },
         "solo 1:3 2:1 | mute 0:0,5,31 1:3", "f0 7d 0a 02 00 21 00 05 02 f7"},
        {"unmute layer 31 of channel 0", false, [] { MuteLayer(0, 31, 1); },
         "solo 1:3 2:1 | mute 0:0 1:3", "f0 7d 0a 02 00 21 00 1f 01 f7"},
        {"kind 0 unmutes every layer of the channel", false, [] { MuteLayer(0, 7, 0); },
         "solo 1:3 2:1 | mute 1:3", "f0 7d 0a 02 00 21 00 07 00 f7"},
        {"mute while controls are being filled", true, [] { MuteLayer(1, 4, 2); },
         "solo 1:3 2:1 | mute 0:0,31 1:3,4", "f0 7d 0a 02 00 21 01 04 02 f7"},
        {"another kind changes no flag and goes out", false, [] { MuteLayer(0, 0, 3); }, start,
         "f0 7d 0a 02 00 21 00 00 03 f7"},
        {"solo on channel 16", false, [] { SoloLayer(16, 3, 1); }, start, ""},
        {"solo on channel -1", false, [] { SoloLayer(-1, 3, 1); }, start, ""},
        {"solo of layer 32", false, [] { SoloLayer(2, 32, 1); }, start, ""},
        {"solo of layer -1", false, [] { SoloLayer(2, -1, 1); }, start, ""},
        {"solo state 128", false, [] { SoloLayer(2, 3, 128); }, start, ""},
        {"mute on channel 16", false, [] { MuteLayer(16, 0, 0); }, start, ""},
        {"mute of layer 32", false, [] { MuteLayer(0, 32, 2); }, start, ""},
        {"mute kind -1", false, [] { MuteLayer(0, 5, -1); }, start, ""},
        {"mute kind 130", false, [] { MuteLayer(0, 5, 130); }, start, ""},
        {"solo command alone for channel 20", false, [] { COM_SoloLayer(20, 0, 1); }, start, ""},
        {"mute command alone for layer 40", false, [] { COM_MuteLayer(0, 40, 2); }, start, ""},
    };
    for (const auto& c : cases) {
        clearFlags();
        SoloL_ON[1][3] = SoloL_ON[2][1] = true;
        MuteL_ON[0][0] = MuteL_ON[0][31] = MuteL_ON[1][3] = true;
        ASSERT_EQ(flagsText(), start);
        backend.clearSent();
        Declaration_Module::GONOT = c.filling;

        c.act();

        EXPECT_EQ(flagsText(), c.flags) << c.name;
        EXPECT_EQ(hexOf(backend.sent()), c.sent) << c.name;
    }
}

} // namespace
