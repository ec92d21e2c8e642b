#pragma once

#include <QString>

#include <functional>
#include <optional>

// The one way spoken feedback goes out: the on/off switch, immediate and
// slightly delayed speech, and no immediate repeat of the same text.
namespace Speech_Module {

inline bool SpeechON = false;
// The text waiting for delayed speech.
inline QString SpeakText;
// The text spoken last.
inline QString Texttospeech;

// Speaks at once, unless speech is off, the text is empty, or it was the last
// text spoken. The first text that answers a key cuts off what is still being
// said; the key's later texts wait for its earlier ones (Speech::speak).
void SpeakNow(const QString& text);
// Speaks 10 ms later; of several calls before then only the last text is said.
void Talk(const QString& text);
// The delay timer's action: says the text waiting, or, while a hold lasts,
// leaves it for the hold's end.
void SpokenWhenDue();
// Makes the first minus sign after the first character audible.
QString Filter_Talk(const QString& text);

// For answers that must always be heard (the speaking front end answers every
// key, also where the words are those heard just before: the same mode key
// twice, a Tab that stays where it is), which the rule against repeats would
// leave the key sounding dead.
//
// The text waiting for delayed speech is heard even when it repeats the text
// spoken last. Nothing else changes: a text that differs from the last one is
// heard anyway, and what was spoken last is remembered as before.
void HearPendingAgain();
// Whether text was handed to delayed speech and waits to be said: a later
// text would take its place unheard.
bool Pending(const QString& text);
// Talk, heard even when it repeats the text spoken last.
void TalkAgain(const QString& text);
// A box that waits for an answer: its text at once, cutting off what is
// still being said and dropping what waits to be said (words queued before
// it would hold its question back, and a key may answer it first), and the
// text waiting for delayed speech dropped, so that nothing cuts the box's
// words off. Heard even when it repeats the text spoken last.
void SpeakNowAlone(const QString& text);
// SpeakNow, heard even when it repeats the text spoken last: the answer a
// key gives at once where the same words may have been heard just before (a
// button pressed right after the focus key that named it, Return on the row
// just found).
void SpeakNowAgain(const QString& text);
// Speaks at once, cutting off what is being said and dropping what waits to
// be said (a text handed to delayed speech is still heard after it): for
// words that replace what the user was told is there and no longer is.
void SpeakInstead(const QString& text);

// While the activation of the editor's windows settles (the window system
// may hand it to several windows in turn within a few milliseconds: the
// window being left is given it back as Alt+Tab lets go, and a start flips
// between the main window and the speaking front end), the delayed speech
// waits. `settled` runs once `ms` have passed since the latest hold, or at
// once on Settle(): it says which window is active, and then what was handed
// to delayed speech is heard. A hold while one runs replaces its `settled`.
void HoldUntilSettled(int ms, std::function<void()> settled);
bool Settling();
// Ends the hold now: `settled`, then the delayed speech that waited.
void Settle();
// Ends the hold without `settled` (its owner goes): what waited is said as
// delayed speech is.
void DropHold();
// What waits for delayed speech, if anything, and how many texts were handed
// to it in this run: a caller can put back what waited before texts that
// turned out to belong to a window only passed through.
std::optional<QString> Waiting();
int TalkCount();
void PutBackWaiting(const std::optional<QString>& waiting);

} // namespace Speech_Module
