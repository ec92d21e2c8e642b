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

// Speaks at once (interrupting), unless speech is off, the text is empty, or
// it was the last text spoken.
void SpeakNow(const QString& text);
// Speaks 10 ms later; of several calls before then only the last text is said.
void Talk(const QString& text);
// Makes the first minus sign after the first character audible.
QString Filter_Talk(const QString& text);

} // namespace Speech_Module
