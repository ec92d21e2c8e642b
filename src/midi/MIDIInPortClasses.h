#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

// The handlers of the two input ports. The back end delivers what arrives at
// a port as a packet list; RtMidi makes each list one complete message.

// The instrument input: every packet goes to the received-message sorter,
// which keeps or ignores it by its first byte.
class MIDIInPortInClass : public QObject {
public:
    using QObject::QObject;

    void Event_Read(const QList<QByteArray>& packets);
};

// The controller keyboard's input: its messages are passed through to the
// output, so that a second keyboard plays and controls the one being edited.
// System-exclusive messages go through whole, and only while
// MIDI_Module::MC_SysexOn allows it.
class MIDIInPortKbdClass : public QObject {
public:
    using QObject::QObject;

    void Event_Read(const QList<QByteArray>& packets);
    // Collects system-exclusive pieces and sends each message once it is
    // complete.
    void SysFilt(const QByteArray& piece);

    // The system-exclusive message being assembled (empty while none is) and
    // the last complete one passed through.
    QByteArray VMIDIMes;
    QByteArray MinmV;
};
