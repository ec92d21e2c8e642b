#pragma once

#include <QString>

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
// A box that waits for an answer: its text at once, and the text waiting for
// delayed speech dropped, so that nothing cuts the box's words off.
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

} // namespace Speech_Module
