#pragma once

#include "platform/MidiBackend.h"

#include <QList>

// In-process MIDI back end: the tests' ports and the keyboard emulator's link.
// What the editor sends is recorded and announced; what a peer delivers
// arrives as if it came from a port.
class VirtualMidiBackend : public MidiBackend {
    Q_OBJECT
public:
    explicit VirtualMidiBackend(QObject* parent = nullptr);

    bool isAvailable() const override { return available_; }
    QStringList sourceNames() const override { return sources_; }
    QStringList destinationNames() const override { return destinations_; }
    bool openOutput(const QString& name) override;
    bool openInstrumentInput(const QString& name) override;
    bool openControllerInput(const QString& name) override;
    void closeOutput() override { output_ = {}; }
    void closeInstrumentInput() override { instrumentInput_ = {}; }
    void closeControllerInput() override { controllerInput_ = {}; }
    void closeAll() override;
    bool send(const QByteArray& message) override;

    void setAvailable(bool available) { available_ = available; }
    // The lists as they stand now. An open port whose name is no longer
    // listed has gone, and its connection with it: what is sent to it, or
    // would come from it, goes nowhere, even once a port of that name is
    // listed again, until it is opened again (it keeps its name meanwhile,
    // as a real one does).
    void setPorts(const QStringList& sources, const QStringList& destinations);
    // The peer's ports went and came back under the same names between two
    // looks at the lists (a keyboard restarted): the lists read as before,
    // but every open connection is cut, as by setPorts.
    void renewPorts();

    QString openOutputName() const override { return output_.name; }
    QString openInstrumentInputName() const override { return instrumentInput_.name; }
    QString openControllerInputName() const override { return controllerInput_.name; }

    // Everything sent since the last clearSent(), one entry per message.
    const QList<QByteArray>& sent() const { return sent_; }
    void clearSent() { sent_.clear(); }

    // A peer hands a packet to the editor as the instrument input would.
    void deliverFromInstrument(const QByteArray& packet);
    void deliverFromController(const QByteArray& packet);

signals:
    // Each message the editor sends, for a peer that answers.
    void messageSent(const QByteArray& message);

private:
    bool available_ = true;
    QStringList sources_;
    QStringList destinations_;
    // An open port: its name, and whether its connection was cut.
    struct Open {
        QString name;
        bool cut = false;
        bool carries() const { return !name.isEmpty() && !cut; }
    };
    Open output_;
    Open instrumentInput_;
    Open controllerInput_;
    QList<QByteArray> sent_;
};
