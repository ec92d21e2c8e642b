// The keyboard's side of the object-transfer protocol: it holds the stored
// objects (factory and user numbers alike) and answers the editor's open,
// read, prepare, data, save, save-as and delete messages the way the keyboard
// does. Its framing is written here from the message tables, not borrowed from
// the editor's builders, so a mistake there cannot hide behind the same code.
#pragma once

#include "emulator/LostObjectAnswers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>

#include <functional>

namespace rt9emu {

class ObjectServer {
public:
    // Message codes (the byte after the 5A marker).
    enum Code : int {
        Read = 0x00, Data = 0x01, Ack = 0x02, Refuse = 0x03, Info = 0x05,
        Prepare = 0x06, Delete = 0x07, Open = 0x20, Save = 0x21, SaveAs = 0x22,
    };
    // Refusal codes the keyboard answers with.
    enum RefuseCode : int {
        BadChecksum = 2, BadTypeOrId = 3, ObjectNotFound = 4, ObjectNotPrepared = 6,
        SizeOrOffsetBad = 7, NoMemToProcess = 8, ObjectBeingEdited = 9, MismatchedTypeId = 10,
    };
    static constexpr int NameSize = 20;      // name at the head of a stored image, and in an info
    static constexpr int AlgorithmType = 149; // algorithms are stored without a name

    // header: the five bytes before 5A (F0 7D 0A 02 00 for the RT9).
    explicit ObjectServer(QByteArray header = QByteArray("\xF0\x7D\x0A\x02\x00", 5));

    const QByteArray& header() const { return header_; }
    void setHeader(const QByteArray& header) { header_ = header; }

    // One object-transfer message from the editor (F0..F7, 5A at position 5);
    // the keyboard's answers in order (may be empty). Anything else: no answer.
    QList<QByteArray> handle(const QByteArray& message);
    // The same, each answer with how much later than the others it leaves
    // (lostAnswers).
    QList<LostAcknowledgements::Answer> handleTimed(const QByteArray& message);
    // True when message is an object-transfer message (5A or 5B at position 5).
    static bool isObjectMessage(const QByteArray& message);

    // The stored objects by type and number, as the keyboard holds them: for
    // every kind but algorithms a 20-byte name followed by the data; an
    // algorithm is its data alone. A number within a kind's factory (ROM)
    // range holds a factory object that a user object may cover; put() on
    // such a number sets the factory object, elsewhere the user object.
    void put(int type, int number, const QByteArray& image);
    QByteArray get(int type, int number) const;   // empty when nothing is held
    bool has(int type, int number) const;
    // Removes the user object, so a factory object under it shows again; on a
    // number holding only a factory object, removes that one.
    void remove(int type, int number);

    // The factory range of a kind: numbers 1 to last (programs: 1 to 1024;
    // other kinds have none unless set).
    void setFactoryLast(int type, int last) { factoryLast_[type] = last; }
    bool isFactoryNumber(int type, int number) const;
    // A user object the editor wrote (or put() outside the factory range).
    bool hasUser(int type, int number) const { return user_.contains({type, number}); }
    void clear();

    // The name (20 bytes) and the data (without the name) of a stored image.
    static QByteArray nameOf(int type, const QByteArray& image);
    static QByteArray dataOf(int type, const QByteArray& image);
    // A stored image from a name (filled with zero bytes, as the keyboard
    // keeps names, or cut to 20 bytes) and data; an algorithm takes no name.
    static QByteArray makeImage(int type, const QByteArray& name, const QByteArray& data);

    // How the keyboard frames a refusal: its code, then the type and number
    // of the object refused; with bareRefusals the code alone, which the
    // protocol allows (F0 7D 0A 02 00 5A 03 00 04 F7).
    bool bareRefusals = false;

    // Faults on demand. The one-shot ones reset themselves once used.
    struct Faults {
        int stallSliceAt = -1;          // drop the data reply of the read at this offset, once
        bool refuseNextSave = false;    // refuse the next save (or save as) ...
        int refuseCode = ObjectNotPrepared; // ... with this code
        int refuseSaveOfType = 0;       // refuse the save of this type and number,
        int refuseSaveOfNumber = 0;     // once, with refuseCode (0: none)
        int refuseNextDelete = 0;       // refuse the next delete with this code (0: none)
        int refuseNextOpen = 0;         // refuse the next open of an object held with this code (0: none)
        int refuseNextRead = 0;         // refuse the next read of an object held with this code (0: none)
        bool wrongChecksumNext = false; // next data reply carries a checksum off by one
        bool wrongSizeNext = false;     // next data reply is one byte short of what was asked
        bool dropNextReply = false;     // the next message gets no answer at all
        bool silent = false;            // no message gets an answer, until cleared
    };
    Faults faults;
    // Single answers to opens and reads lost or sent late on demand.
    LostObjectAnswers lostAnswers;

    // Told of every object a save or save-as stored, with its stored image,
    // so that the keyboard's other views of its memory can follow.
    std::function<void(int type, int number, const QByteArray& image)> saved;

    // What the server saw, for tests.
    int messagesHandled() const { return handled_; }
    int savesStored() const { return saves_; }
    int refusalsSent() const { return refusals_; }

    // Framing helpers (public so tests can hand-make vectors with them or check
    // them against hand-made bytes).
    static void put2(QByteArray& out, int value);
    static void put3(QByteArray& out, int value);
    static int get2(const QByteArray& message, int position);
    static int get3(const QByteArray& message, int position);
    static int checksum(const QByteArray& packed);

private:
    using Key = QPair<int, int>;
    struct Pending {
        bool active = false;
        int type = 0;
        int number = 0;
        int size = 0;
        QByteArray name;   // 20 bytes
        QByteArray data;   // collected so far
    };

    QByteArray frame(int code) const;
    QByteArray infoMessage(int type, int number, const QByteArray& image) const;
    QByteArray refuseMessage(int code, int type, int number);
    QByteArray ackMessage(int type, int number, int offset, int length) const;
    QByteArray dataMessage(int type, int number, int offset, const QByteArray& slice);
    const QByteArray* find(int type, int number) const;

    QList<QByteArray> onOpen(const QByteArray& m);
    QList<QByteArray> onRead(const QByteArray& m);
    QList<QByteArray> onPrepare(const QByteArray& m);
    QList<QByteArray> onData(const QByteArray& m);
    QList<QByteArray> onSave(const QByteArray& m, bool as);
    QList<QByteArray> onDelete(const QByteArray& m);

    QByteArray header_;
    QHash<Key, QByteArray> factory_;
    QHash<Key, QByteArray> user_;
    QHash<int, int> factoryLast_{{138, 1024}};
    Pending pending_;
    int handled_ = 0;
    int saves_ = 0;
    int refusals_ = 0;
};

} // namespace rt9emu
