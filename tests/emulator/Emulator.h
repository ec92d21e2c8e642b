#pragma once

#include "emulator/AlgorithmInfo.h"
#include "emulator/LostAcknowledgements.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

class VirtualMidiBackend;

namespace rt9emu {

class KeyboardState;
class MultiImage;
class ObjectServer;
namespace wire {
struct Address;
}
namespace images {
struct Program;
}

// The keyboard models the editor tells apart by their identity replies.
enum class Model {
    RT9,
    Tarvo,
    TarvoSE,
    OlderTarvo,
    NQ4LE,
    RT7,
    NQ4K,
    RT8,
    Sevra,
    NQ4,
    VNex,
};

// Misbehaviour on demand. Each "Next" fault applies to the next reply the
// emulator would send and then clears itself.
struct Faults {
    bool dropNextReply = false;     // the next reply is never sent
    int replyDelayMs = 0;           // every reply waits this long (too late)
    // With replyDelayMs, the keyboard works through what it is asked one
    // message at a time, as a busy keyboard does: a message's answers leave
    // replyDelayMs after the answers to the message before it, or after the
    // message itself when the keyboard had nothing left to answer (on the
    // real clock).
    bool inTurn = false;
    bool refuseNextStore = false;   // the next send, store or delete is refused (code 8)
    // Every store into the keyboard's memory is refused, as a keyboard whose
    // memory is protected does: a store under a name and a block sent into a
    // stored object (code 8), and an object's save (the object server's
    // refusal code). Edit buffers and deletes are taken as ever.
    bool refuseStores = false;
    bool loseNextStore = false;     // the next store is lost on its way: neither taken nor answered
    int loseDeletesOf = 0;          // every delete of this number, in either form, is lost on its way
    int loseBlocksOf = 0;           // every block sent into stored object of this number is lost on its way
    int wrongSizeNext = 0;          // the next data reply's block is this many bytes longer (negative: shorter)
    bool stallNextSlice = false;    // object transfer: the next slice read is never answered
    // The keyboard holds no multi of this number (0: it holds every one): its
    // select changes nothing and, as every request for it, is refused as an
    // address it has no block for (code 3).
    int missingMulti = 0;
};

// The keyboard's side of the device protocol, in process.
class Emulator : public QObject {
    Q_OBJECT
public:
    explicit Emulator(Model model = Model::RT9, QObject* parent = nullptr);
    ~Emulator() override;

    // Answers each message the backend's editor sends, queued, by deliverFromInstrument.
    void attach(VirtualMidiBackend& backend);
    // One whole message from the editor; the answers go out through `send`
    // (queued, after replyDelayMs).
    void receive(const QByteArray& message);
    std::function<void(const QByteArray&)> send;   // set by attach, or by the standalone program
    // Each answer, once the keyboard has it, with how late it leaves beside
    // replyDelayMs: by default it leaves after that long on the real clock.
    // A test clock takes the answers over, to let each arrive through
    // deliver() when its own clock says.
    std::function<void(const QByteArray& message, int lateMs)> schedule;
    // An answer leaves for the editor now.
    void deliver(const QByteArray& message);

    Faults faults;
    // Acknowledgements lost or sent late on demand, by the kind of message
    // they answer.
    LostAcknowledgements lostAcknowledgements;

    Model model() const { return model_; }
    // Another model from here on: its identity reply and its message header.
    void setModel(Model model);
    // The four version characters of the identity reply.
    QByteArray version = QByteArrayLiteral("1.02");

    // The effect algorithm tables that effect preset requests from an edit
    // buffer read.
    AlgorithmInfo algorithmInfo = AlgorithmInfo::small();

    KeyboardState& keyboard();      // edit buffers per channel, master blocks, stored dump-side blocks
    // Stored objects served through the object-transfer protocol. Multis and
    // effects chains are one store with the dump side: what a dump store or
    // send writes the object transfer reads, and what it saves the dump
    // requests read. Programs likewise: a program stored from a channel's
    // edit buffer by a dump store is served as object 138, and a program
    // saved through the object transfer is the stored program the dump
    // requests read and the dump delete removes. An algorithm saved through
    // the object transfer is the stored algorithm the dump side reads, and
    // one the algorithm save command stores is the object the transfer
    // reads. An arpeggiator preset
    // stored by its dump store (type 6, the name alone) is served as object
    // 168: the name, then the arpeggiator block of the program on the
    // current channel.
    ObjectServer& objects();

    // Gives the keyboard a stored program, held alike by the dump side (its
    // blocks under the number, the tables behind their length header) and
    // by the object server (its image as object 138). A number outside the
    // factory range is a user program, which a delete removes.
    void putProgram(int number, const QByteArray& name, const images::Program& program);

    // Gives the keyboard a multi: number 0 the edit buffer, any other a
    // stored multi, held alike by the dump side and by the object server
    // (its image as object 155).
    void putMulti(int number, const MultiImage& multi);

    // Gives the keyboard under number a stored object of the type whose bytes
    // come over the wire whole but are not laid out as the kind's are, built
    // from the kind's tables: a program counting one layer more than it
    // holds, a multi one zone more, an FX chain one box more, an algorithm
    // whose first input is code 200 (the record's codes run 0 to 10). Each
    // is named "Not Whole" and the number, is held alike by the dump side,
    // and is what a keyboard with damaged memory may send. False, nothing
    // held, for any other type.
    bool putNotWhole(int type, int number);

    // A message the keyboard sends of its own accord (a dump after a front-panel edit).
    void sendUnsolicited(const QByteArray& message);
    // The data reply the keyboard would give for the address, sent unasked.
    void sendUnsolicitedDump(const wire::Address& address);

    // A command message (controller 115 and its eight companions) as taken.
    struct CommandMessage {
        int channel = 0;
        int command = 0;
        int field111 = 0;
        int field112 = 0;
        int value1 = 0;
        int value2 = 0;
        int value3 = 0;
        bool operator==(const CommandMessage&) const = default;
    };
    QList<CommandMessage> commandMessages;

    QList<QByteArray> received;     // every message taken, for tests
    QList<QByteArray> replied;      // every message actually sent back, for tests

signals:
    // Each answer as it leaves, after the faults have been applied.
    void replySent(const QByteArray& message);

private:
    struct ChannelInput {
        int page = 0;
        int field111 = 0;
        int field112 = 0;
        int field113 = 0;
        int parameter = 0;
        int high = 0;
        bool inCommand = false;
        CommandMessage command;
        std::array<int, 3> commandHigh{};
    };

    QList<QByteArray> answer(const QByteArray& message);
    QList<QByteArray> answerDump(const QByteArray& message);
    QList<QByteArray> answerCommand(const QByteArray& message);
    void takeController(int channel, int controller, int value);
    void reply(const QList<QByteArray>& answers);
    void reply(const QList<LostAcknowledgements::Answer>& answers);
    // The dump side's blocks of a stored program.
    void putDumpProgram(int number, const QByteArray& name, const images::Program& program);

    Model model_;
    QByteArray header_;
    std::array<ChannelInput, 16> inputs_{};
    std::unique_ptr<KeyboardState> keyboard_;
    std::unique_ptr<ObjectServer> objects_;
    // The object server's late answers to the message being answered.
    QList<LostAcknowledgements::Answer> objectLateness_;
    // When the keyboard that answers in turn is done with what it was asked
    // so far, on its own clock.
    QElapsedTimer turnClock_;
    qint64 busyUntil_ = 0;
};

} // namespace rt9emu
