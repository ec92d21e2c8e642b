// What the speech seam makes of the user's keys, clicks, wheel turns and
// drags: the first text after one cuts off whatever is still being said, the
// texts after it wait for it, also those that come once the key has been let
// go (the keyboard's answer to what the key asked for). One key counts once,
// however many events it reaches the application as.
#include "support/ScriptedSeams.h"

#include "platform/Speech.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

// The event loop comes round (a key held down repeats without a release).
struct NextRound {};
using Step = std::variant<QEvent::Type, const char*, NextRound>;

TEST(SpeechSeam, AKeysTextsWaitForEachOtherAndTheNextKeyCutsIn)
{
    using E = QEvent;
    const struct {
        const char* name;
        std::vector<Step> steps;
        QStringList cut;
    } rows[] = {
        {"one key, its answer in three texts, the last after the release",
         {E::KeyPress, "Zone 2", "Entry Volume 100", E::KeyRelease, NextRound{}, "Program Assign 1 Organ"},
         {}},
        {"the next key cuts in on the key before",
         {E::KeyPress, "Select Channel", E::KeyRelease, E::KeyPress, "Channel 2", "1Organ"},
         {"Select Channel"}},
        {"a key handed on to the parents that leave it counts once",
         {E::ShortcutOverride, E::KeyPress, "1027Test Prog 1027", E::KeyPress, E::KeyPress, "Test Prog 1027"},
         {}},
        {"a menu shortcut: the shortcut check, the shortcut, then the key's release",
         {E::ShortcutOverride, E::Shortcut, "1025Test Prog 1025", E::KeyRelease, "Select Channel"},
         {}},
        {"a key held down repeats without a release: each repeat is a key",
         {E::KeyPress, "Level 0 dB", NextRound{}, E::KeyPress, "Level 1 dB"},
         {"Level 0 dB"}},
        {"a click answered on its release",
         {E::MouseButtonPress, E::MouseButtonRelease, "Delete Program: 1030?", "Cancel"},
         {}},
        {"a double click is a click of its own",
         {E::MouseButtonPress, "Zone 1", E::MouseButtonRelease, E::MouseButtonDblClick, "Edit Zone"},
         {"Zone 1"}},
        {"each turn of the wheel",
         {E::Wheel, "Cutoff 51", NextRound{}, E::Wheel, "Cutoff 52"},
         {"Cutoff 51"}},
        {"a drag: each step of it cuts in on the value before",
         {E::MouseButtonPress, "Cutoff 50", E::MouseMove, "Cutoff 51", E::MouseMove, E::MouseMove, "Cutoff 52",
          E::MouseButtonRelease, "Cutoff 52 held"},
         {"Cutoff 50", "Cutoff 51"}},
        {"the pointer passing over, no button held",
         {E::KeyPress, "Zone 2", E::KeyRelease, E::MouseMove, "Entry Volume 100"},
         {}},
        {"a key that says nothing: the first text after it still cuts in",
         {E::KeyPress, "Exit Pan", E::KeyRelease, E::KeyPress, E::KeyRelease, NextRound{}, "Entry Pan 64", "Zone 3"},
         {"Exit Pan"}},
    };
    QObject target;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingVoice voice;
        QStringList said;
        for (const Step& step : row.steps) {
            if (const auto* type = std::get_if<QEvent::Type>(&step)) {
                QEvent event(*type);
                QCoreApplication::sendEvent(&target, &event);
            } else if (const auto* text = std::get_if<const char*>(&step)) {
                Speech::speak(QLatin1String(*text));
                said << QLatin1String(*text);
            } else {
                QCoreApplication::processEvents();
            }
        }
        EXPECT_EQ(voice.said, said);
        EXPECT_EQ(voice.cut, row.cut);
        // Whatever the row ended on, the next row begins with a key.
        for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::MouseButtonRelease}) {
            QEvent release(type);
            QCoreApplication::sendEvent(&target, &release);
        }
    }
}

} // namespace
