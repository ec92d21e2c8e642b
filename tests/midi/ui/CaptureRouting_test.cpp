// Played notes reach the key-range and velocity-range capture windows through
// the sorter while the window is active, and stop reaching a window once it
// has gone.
#include "app/ui/CaptureFixture.h"

#include "app/ui/NoteCatch.h"
#include "app/ui/VeloCatch.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Module.h"

#include <QLabel>
#include <QPointer>

#include <utility>

namespace {

using Range = std::pair<int, int>;

class CaptureRouting : public CaptureFixture {
protected:
    static void play(std::initializer_list<const char*> packets)
    {
        for (const char* packet : packets)
            NQ4_MIDI_Module::SysexFilter(QByteArray::fromHex(packet));
    }
};

TEST_F(CaptureRouting, PlayedKeysSetTheKeyRange)
{
    NoteCatch& window = NoteCatch::instance();
    window.ShowMe(QStringLiteral("Szone"), 0, 1, 0, 127);
    activate(window);
    ASSERT_EQ(Declaration_Module::NoteCatch_Win, 1);

    // Any channel, velocity 0 included; note offs are not keys.
    play({"953C40", "803000", "984800"});
    EXPECT_EQ(Range(window.ValueL, window.ValueH), Range(60, 72));
    EXPECT_EQ(Declaration_Module::VeloCatch_Win, 0);
}

TEST_F(CaptureRouting, PlayedVelocitiesSetTheVelocityRange)
{
    VeloCatch& window = VeloCatch::instance();
    window.ShowMe(QStringLiteral("Szone"), 0, 1, 1, 127);
    activate(window);
    ASSERT_EQ(Declaration_Module::VeloCatch_Win, 1);

    play({"903C28"});
    EXPECT_EQ(window.StatV->text(), QStringLiteral("Low 40"));
    play({"903C64"});
    EXPECT_EQ(window.StatV->text(), QStringLiteral("Hi 100"));
    EXPECT_EQ(Range(window.ValueL, window.ValueH), Range(40, 100));
}

TEST_F(CaptureRouting, AClosedWindowIsNoLongerFollowed)
{
    QPointer<NoteCatch> window = &NoteCatch::instance();
    window->ShowMe(QStringLiteral("Szone"), 0, 1, 0, 127);
    activate(*window);
    EXPECT_TRUE(MidiFollowers::NoteCatch.installed());
    window->close();
    flushDeletes();
    ASSERT_TRUE(window.isNull());
    EXPECT_FALSE(MidiFollowers::NoteCatch.installed());

    // Even with its flag left up, a note has nowhere to go.
    Declaration_Module::NoteCatch_Win = 1;
    play({"903C40"});
    Declaration_Module::NoteCatch_Win = 0;

    // The next window hooks itself in again.
    NoteCatch& fresh = NoteCatch::instance();
    fresh.ShowMe(QStringLiteral("Szone"), 0, 1, 0, 127);
    activate(fresh);
    play({"903C40", "904040"});
    EXPECT_EQ(Range(fresh.ValueL, fresh.ValueH), Range(60, 64));
}

} // namespace
