/*
 * Speaks one text at a time and drives its queue from the engine's state changes: a Ready that
 * follows a Speaking ends the current text and hands over the next. An interrupting text empties
 * the queue first, while a polite one joins it or starts at once when nothing is being spoken.
 */
#include "platform/ui/TextToSpeechVoice.h"

#include <QTextToSpeech>

TextToSpeechVoice::TextToSpeechVoice() = default;
TextToSpeechVoice::~TextToSpeechVoice() = default;

QTextToSpeech& TextToSpeechVoice::service()
{
    if (!speech_) {
        const QStringList engines = QTextToSpeech::availableEngines();
        speech_ = engines.contains(QStringLiteral("flite"))
                      ? std::make_unique<QTextToSpeech>(QStringLiteral("flite"))
                      : std::make_unique<QTextToSpeech>();
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) { stateChanged(int(state)); });
    }
    return *speech_;
}

void TextToSpeechVoice::say(const QString& text)
{
    // Emptied before the stop: a Ready reported for the text cut off would otherwise start the
    // next waiting one.
    waiting_.clear();
    service().stop();
    start(text);
}

void TextToSpeechVoice::sayAfter(const QString& text)
{
    if (speaking_)
        waiting_.append(text);
    else
        start(text);
}

void TextToSpeechVoice::start(const QString& text)
{
    // Both flags are set before the hand-over, so a state reported during the call is not
    // overwritten afterwards.
    speaking_ = true;
    started_ = false;
    service().say(text);
}

void TextToSpeechVoice::stateChanged(int state)
{
    switch (QTextToSpeech::State(state)) {
    case QTextToSpeech::Speaking:
        started_ = true;
        break;
    case QTextToSpeech::Ready:
        if (!started_)
            break;
        speaking_ = false;
        started_ = false;
        if (!waiting_.isEmpty())
            start(waiting_.takeFirst());
        break;
    case QTextToSpeech::Error:
        // Nothing more will be heard of what was handed over or waits.
        speaking_ = false;
        started_ = false;
        waiting_.clear();
        break;
    default:
        break;
    }
}
