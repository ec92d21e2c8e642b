#pragma once

#include <QString>

// Spoken feedback leaves the editor through this seam: the desktop voice is the
// platform's text-to-speech service, a test's voice records what was said.
namespace Speech {

class Voice {
public:
    virtual ~Voice() = default;
    // Speaks the text at once: what is being spoken stops, and what waits to
    // be spoken is dropped.
    virtual void say(const QString& text) = 0;
    // Speaks the text once what is being spoken, and what waits before it,
    // has been heard.
    virtual void sayAfter(const QString& text) = 0;
};

Voice& voice();
// Installs a voice (not owned); nullptr restores the silent one.
void setVoice(Voice* voice);

// Speaks the text as part of the answer to the user's latest key or click.
// The first text since that input cuts off whatever is still being said
// (the words of an earlier key); every later one waits for the words before
// it, so that a key answered in several texts, some of them only once the
// keyboard has answered what the key asked for, is heard whole.
void speak(const QString& text);
// Speaks the text at once, whatever answers which input: for words that
// replace ones the editor's own state has since made untrue (a row the user
// just heard named has gone), which must not be heard first.
void speakInstead(const QString& text);

} // namespace Speech
