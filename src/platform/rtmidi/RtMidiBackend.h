#pragma once

#include "platform/MidiBackend.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RtMidiIn;
class RtMidiOut;

// How long a JACK output's closed port is given before the output goes:
// many JACK periods, also when the machine is busy. RtMidi's JACK output
// frees its send buffer in its destructor while a cycle of JACK's process
// thread that began before the port closed can still be reading it (seen as
// a crash in that thread on a loaded machine); a cycle that begins after the
// close finds no port and stops. The other services have no such thread,
// and nothing is waited for.
inline constexpr std::chrono::milliseconds JackOutputRelease{100};
// Before a JACK client of this process is closed, the one closed just before
// is given this long to settle: closing a client while the library still
// deals with the close of another client of the same process brings down
// one of the library's threads now and then (a few milliseconds were enough
// where it was seen; this leaves room for a busy machine).
inline constexpr std::chrono::milliseconds JackCloseSettle{20};
// Waits JackCloseSettle after a JACK client was closed; nothing for the other
// services.
void SettleAfterClose(bool jack);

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

    QString openOutputName() const override { return outputOpen_ ? outputName_ : QString(); }
    QString openInstrumentInputName() const override;
    QString openControllerInputName() const override;

    bool send(const QByteArray& message) override;

private:
    struct Input;

    bool createClients(int api);
    bool openInput(Input& input, const QString& name);
    void closeInput(Input& input);
    // Closes the output's port when it is open and notes when.
    void releaseOutputPort();
    void deliver(Input* input, quint64 session, const QByteArray& message);
    static void received(double deltaTime, std::vector<unsigned char>* message, void* userData);

    // Errors RtMidi reported so far; a call that adds one has failed. RtMidi
    // reports them through a callback, so that none is thrown past us.
    std::atomic<int> errors_{0};

    std::unique_ptr<RtMidiOut> output_;
    std::unique_ptr<Input> instrument_;
    std::unique_ptr<Input> controller_;
    bool outputOpen_ = false;
    QString outputName_;
    // When the output's port was last closed; none while it never was open.
    // The output itself goes JackOutputRelease after (on JACK).
    std::optional<std::chrono::steady_clock::time_point> outputReleasedAt_;
    QString serviceName_;
    QString failure_;
};
