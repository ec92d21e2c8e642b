#pragma once

#include "platform/Speech.h"

#include <QStringList>

#include <memory>

class QTextToSpeech;

// The platform's text-to-speech service (the offline flite engine where it is
// installed), created when the first text is spoken. The service speaks one
// text at a time and stops the one in progress for a new one, so the texts
// that are to wait are kept here and handed over one by one as the service
// finishes each.
class TextToSpeechVoice : public Speech::Voice {
public:
    TextToSpeechVoice();
    ~TextToSpeechVoice() override;
    void say(const QString& text) override;
    void sayAfter(const QString& text) override;

private:
    QTextToSpeech& service();
    void start(const QString& text);
    void stateChanged(int state);

    std::unique_ptr<QTextToSpeech> speech_;
    QStringList waiting_;
    // A text handed to the service and not yet heard out.
    bool speaking_ = false;
    // The service has started on it: only then does its being ready again
    // mean the text has been heard (the stop before a new text reports ready
    // too, after the new text has been handed over).
    bool started_ = false;
};
