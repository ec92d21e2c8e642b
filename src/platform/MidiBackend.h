#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>

// The one interface through which the MIDI transport reaches ports: lists of
// sources and destinations by display name, the instrument output, the
// instrument input and the controller-keyboard input opened by name, one
// message per send, and each received packet delivered on the GUI thread.
class MidiBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MidiBackend() override = default;

    // False when the back end's client could not be created; nothing else may
    // then be asked of it.
    virtual bool isAvailable() const = 0;

    virtual QStringList sourceNames() const = 0;
    virtual QStringList destinationNames() const = 0;

    // Each open replaces the port of its kind; of equal names the last one in
    // the list is taken. False when no port has that name (the port open
    // before stays as it was) or when it cannot be opened.
    virtual bool openOutput(const QString& name) = 0;
    virtual bool openInstrumentInput(const QString& name) = 0;
    virtual bool openControllerInput(const QString& name) = 0;
    virtual void closeOutput() = 0;
    virtual void closeInstrumentInput() = 0;
    virtual void closeControllerInput() = 0;
    virtual void closeAll() = 0;
    // The listed name of the port open for each kind; empty while none is.
    // A port that has gone from the lists since it was opened keeps its
    // name here until it is closed.
    virtual QString openOutputName() const = 0;
    virtual QString openInstrumentInputName() const = 0;
    virtual QString openControllerInputName() const = 0;

    // Sends one complete message (a channel message or a whole system-exclusive
    // message) to the instrument output.
    virtual bool send(const QByteArray& message) = 0;

signals:
    // One packet from the instrument input, in arrival order.
    void instrumentPacket(const QByteArray& packet);
    // One packet from the controller keyboard.
    void controllerPacket(const QByteArray& packet);
};
