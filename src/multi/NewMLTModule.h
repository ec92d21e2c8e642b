#pragma once

#include <QByteArray>

// The multi transfer run by the multi progress window.
namespace NewMLTModule {

// True while a multi transfer with its progress window runs: multi replies
// then go to the transfer's handler instead of the edit-buffer handler.
inline bool RecMLT_ON = false;

} // namespace NewMLTModule
