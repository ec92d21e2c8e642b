/*
 * Plays piano keys that change a setting and checks the small status window that reports the
 * change. PlayNoteON changes the setting, the strip is created or updated with the new text, and
 * its Timer1 closes it after one second without a further status. The strip is looked up through
 * StatWin::existing(), which gives null once it has closed, so the tests use that to see it come
 * and go.
 */
#include "midi/ui/PianoFixture.h"

#include "midi/ui/StatWin.h"
#include "performance/Key_Piano_Module.h"
#include "performance/ui/VPiano.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace {

class StatusStrip : public PianoFixture {
protected:
    StatusStrip() { StatWin::Install(); }
    // Delivers pending deleteLater() requests at once, since a test body does not return to an
    // event loop that would do it.
    static void gone() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(StatusStrip, ShowsEachChangedPianoSettingAndRestartsItsSecond)
{
    struct Row {
        const char* key;
        int pianoOpen;
        const char* text; // nullptr: the strip does not show
        QByteArray sent;
    };
    // The order of the rows matters, as each starts from the setting the last one left: the pedal
    // goes on, off and on again, the velocity goes from 100 to 105 and back, and the octave goes
    // up and then down. The sent bytes are controller 0x40, the sustain pedal, with 0x7f for on
    // and 0x00 for off.
    const Row rows[] = {
        {"'", 0, "Sustain ON", QByteArray::fromHex("b0407f")},
        {"'", 0, "Sustain OFF", QByteArray::fromHex("b04000")},
        {"'", 1, nullptr, QByteArray::fromHex("b0407f")},
        {"i", 0, "Note Velocity: 105", {}},
        {"u", 0, "Note Velocity: 100", {}},
        {"p", 0, "Octave 4", {}},
        {"o", 0, "Octave 3", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.text ? row.text : " with the piano window open"));
        // With the old strip gone, a strip found after the key press must come from this row.
        // Deleting null is harmless when there is none.
        delete StatWin::existing();
        midi.clearSent();
        // The piano window shown takes the pedal on its own button.
        if (row.pianoOpen)
            VPiano::showMe();
        else if (VPiano::existing())
            VPiano::existing()->hide();
        Key_Piano_Module::PlayNoteON(row.key);
        EXPECT_EQ(midi.sent(), row.sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({row.sent}));
        StatWin* strip = StatWin::existing();
        // This has to be fatal, because the lines below use the strip's members.
        ASSERT_EQ(strip != nullptr, row.text != nullptr);
        if (!strip)
            continue;
        EXPECT_EQ(strip->Stat->text(), row.text);
        EXPECT_TRUE(strip->isVisible());
        EXPECT_TRUE(strip->Timer1.isActive());
        EXPECT_EQ(strip->Timer1.interval(), 1000);
    }

    // A further status restarts the count; the count closes the strip.
    StatWin& strip = *StatWin::existing();
    // A stopped timer can become active again just through the new status, so the check below
    // proves the restart.
    strip.Timer1.stop();
    Key_Piano_Module::PlayNoteON("p");
    EXPECT_TRUE(strip.Timer1.isActive());
    EXPECT_EQ(strip.Stat->text(), "Octave 4");
    QTest::qWaitFor([] { return StatWin::existing() == nullptr; }, 5000);
    EXPECT_EQ(StatWin::existing(), nullptr);
}

TEST_F(StatusStrip, IsABorderlessStripThatPlaysNoteKeysAndClosesOnEscape)
{
    Key_Piano_Module::PlayNoteON("p");
    StatWin& strip = *StatWin::existing();
    EXPECT_EQ(strip.size(), QSize(275, 20));
    EXPECT_TRUE(strip.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(strip.windowTitle().isEmpty());
    EXPECT_EQ(strip.palette().color(QPalette::Window), QColor(51, 51, 51));
    EXPECT_EQ(strip.Stat->geometry(), QRect(15, 1, 240, 20));
    EXPECT_TRUE(strip.Stat->font().bold());
    // A picture of the strip is saved just when this variable names a folder; otherwise the step
    // is skipped.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(strip.grab().save(folder + QStringLiteral("/status_strip.png")));
    }

    // A note key plays and leaves the strip and its count alone.
    strip.Timer1.stop();
    midi.clearSent();
    QTest::keyClick(&strip, 'c');
    // "p" raised the base from 60 to 72, and 'c' lies four semitones above it: 76, or 0x4c.
    EXPECT_EQ(midi.sent(), QList<QByteArray>({QByteArray::fromHex("904c64")}));
    EXPECT_EQ(strip.Stat->text(), "Octave 4");
    EXPECT_FALSE(strip.Timer1.isActive());

    QTest::keyClick(&strip, Qt::Key_Escape);
    gone();
    EXPECT_EQ(StatWin::existing(), nullptr);
}

} // namespace
