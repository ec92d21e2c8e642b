#pragma once

#include <QByteArray>

// The receive engine: takes every complete system-exclusive message. A new
// instance starts with no reception in progress.
class FIFOClass {
public:
    void Receive(const QByteArray& message);

    // The last message handed over, kept for the developer windows.
    QByteArray LastMessage;
};
