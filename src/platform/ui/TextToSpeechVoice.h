#pragma once

#include "platform/Speech.h"

#include <memory>

class QTextToSpeech;

// The platform's text-to-speech service (the offline flite engine where it is
// installed), created when the first text is spoken.
class TextToSpeechVoice : public Speech::Voice {
public:
    TextToSpeechVoice();
    ~TextToSpeechVoice() override;
    void say(const QString& text) override;

private:
    std::unique_ptr<QTextToSpeech> speech_;
};
