#include "platform/Speech.h"

namespace {

class Silent final : public Speech::Voice {
public:
    void say(const QString&) override {}
};

Silent g_silent;
Speech::Voice* g_voice = &g_silent;

} // namespace

namespace Speech {

Voice& voice() { return *g_voice; }

void setVoice(Voice* voice) { g_voice = voice ? voice : &g_silent; }

} // namespace Speech
