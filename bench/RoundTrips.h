#pragma once

#include "device/IOClass.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_Module.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

// One round trip on the road to the keyboard, alone: an open of program
// `number`, which the keyboard holds nothing under, from the send to its
// refusal, averaged over `times`. `answers` counts the keyboard's answers as
// they arrive.
inline double RefusedOpenMs(const int& answers, int number, int times = 20)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < times; ++i) {
        const int before = answers;
        MIDI_Module::Send_sysex(IOClass::OpenMessage(TransferType::Program, number));
        while (answers == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return double(clock.nsecsElapsed()) / 1e6 / times;
}
