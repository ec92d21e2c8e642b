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
    void closeOutput() override { output_.clear(); }
    void closeInstrumentInput() override { instrumentInput_.clear(); }
    void closeControllerInput() override { controllerInput_.clear(); }
    void closeAll() override;
    bool send(const QByteArray& message) override;

    void setAvailable(bool available) { available_ = available; }
    void setPorts(const QStringList& sources, const QStringList& destinations);

    QString openOutputName() const override { return output_; }
    QString openInstrumentInputName() const override { return instrumentInput_; }
    QString openControllerInputName() const override { return controllerInput_; }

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
    QString output_;
    QString instrumentInput_;
    QString controllerInput_;
    QList<QByteArray> sent_;
};
