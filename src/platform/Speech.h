#pragma once

#include <QString>

// Spoken feedback leaves the editor through this seam: the desktop voice is the
// platform's text-to-speech service, a test's voice records what was said.
namespace Speech {

class Voice {
public:
    virtual ~Voice() = default;
    // Speaks the text, interrupting whatever is being spoken.
    virtual void say(const QString& text) = 0;
};

Voice& voice();
// Installs a voice (not owned); nullptr restores the silent one.
void setVoice(Voice* voice);

} // namespace Speech
