#pragma once

#include "platform/MidiBackend.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

// Closes an output before it is destroyed and gives JACK's process thread
// time to finish the cycle it may be in: RtMidi's JACK output frees its send
// buffer in its destructor while a cycle that began before the port closed
// can still be reading it (seen as a crash in that thread on a loaded
// machine). A cycle that begins after the close finds no port and stops.
void ReleaseOutput(RtMidiOut& output);

// The operating system's MIDI ports through RtMidi: the ALSA sequencer on
// Linux (JACK when no sequencer client can be made), CoreMIDI on macOS and the
// multimedia MIDI services on Windows.
//
// One output and two inputs (the instrument and the controller keyboard), each
// its own client of the MIDI service. What RtMidi receives arrives on its own
// thread; every message is handed to the GUI thread as a queued call and
// announced there, one packet per message, so nothing else ever runs on
// RtMidi's thread.
class RtMidiBackend : public MidiBackend {
    Q_OBJECT
public:
    // Automatic: the platform's own service. Jack: only a JACK server (the
    // real-port tests, which run one of their own).
    enum class Service { Automatic, Jack };

    // Client names: each RtMidi object is a client of its own, and JACK
    // renames a second client that asks for a name already taken.
    static constexpr const char* OutputClientName = "RT9 Editor Out";
    static constexpr const char* InstrumentClientName = "RT9 Editor In";
    static constexpr const char* ControllerClientName = "RT9 Editor Keyboard";
    static constexpr const char* OutputPortName = "outport";
    static constexpr const char* InputPortName = "inport";

    explicit RtMidiBackend(Service service = Service::Automatic, QObject* parent = nullptr);
    ~RtMidiBackend() override;

    bool isAvailable() const override { return bool(output_); }
    // RtMidi's name of the service in use ("alsa", "jack", "core", "winmm"),
    // empty when none could be opened; and why the last one failed.
    QString serviceName() const { return serviceName_; }
    QString failure() const { return failure_; }

    QStringList sourceNames() const override;
    QStringList destinationNames() const override;

    bool openOutput(const QString& name) override;
    bool openInstrumentInput(const QString& name) override;
    bool openControllerInput(const QString& name) override;
    void closeOutput() override;
    void closeInstrumentInput() override;
    void closeControllerInput() override;
    void closeAll() override;

    bool send(const QByteArray& message) override;

private:
    struct Input;

    bool createClients(int api);
    bool openInput(Input& input, const QString& name);
    void closeInput(Input& input);
    void deliver(Input* input, quint64 session, const QByteArray& message);
    static void received(double deltaTime, std::vector<unsigned char>* message, void* userData);

    // Errors RtMidi reported so far; a call that adds one has failed. RtMidi
    // reports them through a callback, so that none is thrown past us.
    std::atomic<int> errors_{0};

    std::unique_ptr<RtMidiOut> output_;
    std::unique_ptr<Input> instrument_;
    std::unique_ptr<Input> controller_;
    bool outputOpen_ = false;
    QString serviceName_;
    QString failure_;
};
