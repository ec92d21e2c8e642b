#pragma once

#include <QByteArray>

#include <functional>

// The FX algorithm capture window (a developer tool) takes effect preset
// replies, data and refusals alike, in the receive engine's reply block form.
namespace GetFXAlg {

// Installed by the window; without it the replies are dropped.
inline std::function<void(const QByteArray& block)> Receiver;

inline void MidiExclRec(const QByteArray& block)
{
    if (Receiver)
        Receiver(block);
}

} // namespace GetFXAlg
