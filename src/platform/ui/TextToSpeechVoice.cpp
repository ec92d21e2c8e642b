#include "platform/ui/TextToSpeechVoice.h"

#include <QTextToSpeech>

TextToSpeechVoice::TextToSpeechVoice() = default;
TextToSpeechVoice::~TextToSpeechVoice() = default;

void TextToSpeechVoice::say(const QString& text)
{
    if (!speech_) {
        const QStringList engines = QTextToSpeech::availableEngines();
        speech_ = engines.contains(QStringLiteral("flite"))
                      ? std::make_unique<QTextToSpeech>(QStringLiteral("flite"))
                      : std::make_unique<QTextToSpeech>();
    }
    speech_->stop();
    speech_->say(text);
}
