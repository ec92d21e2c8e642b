/*
 * Plays the keyboard's end of an object transfer: a request comes in as raw bytes and the answers
 * go back as complete messages. handleTimed picks a handler by the code byte, and the handler
 * checks length, then fields, then state, and refuses at the first check that fails. A write runs
 * prepare, data slices in order, then save; the pieces gather in pending_, and only a save moves
 * them to the store. User objects lie over factory objects, so lookups try user_ first. The
 * switches in faults alter or suppress answers along the way, and lostAnswers filters what is
 * left.
 */
#include "emulator/ObjectServer.h"

#include "midi/MIDI_codec_Module.h"

#include <utility>

namespace rt9emu {

namespace {

// Message positions, counted from F0.
constexpr int MarkerAt = 5;
// Behind a five-byte header the marker is byte 5, the code 6, a zero byte 7, the type 8 and 9, and
// the number 10 and 11. The fields from 12 on depend on the message.
constexpr int CodeAt = 6;
constexpr int TypeAt = 8;
constexpr int NumberAt = 10;
constexpr int OffsetAt = 12;     // read, data; the whole size in prepare and info
constexpr int LengthAt = 15;     // read, data
constexpr int PackedAt = 18;     // data
constexpr int PrepareNameAt = 15;
constexpr int SaveAsNameAt = 12;
constexpr int NameFieldSize = 18;  // the editor's name field
constexpr char Eox = char(0xF7);

// The cast matters where char is signed: F0 would otherwise come out negative and match no
// constant.
int byteAt(const QByteArray& m, int i) { return static_cast<unsigned char>(m.at(i)); }

// The kinds the keyboard keeps; any other type code is refused.
bool knownType(int type)
{
    // Asked on open and prepare only. Data and save need no such test, because their type must
    // equal the one a prepare has already passed.
    switch (type) {
    case 103: case 112: case 133: case 138: case 149: case 151: case 155:
    case 156: case 157: case 158: case 163: case 164: case 168:
        return true;
    default:
        return false;
    }
}

// A message long enough for its fields up to position last, and its F7. A
// shorter one is refused as carrying a bad size.
bool holds(const QByteArray& m, int last) { return m.size() >= last + 2; }

// The keyboard files a sent object under the name field as it came (the
// editor sends 18 bytes), filled with zero bytes to the image's 20.
QByteArray keyboardName(const QByteArray& field)
{
    // An 18-byte field gains two zero bytes here, so the data that follows starts at byte 20 of
    // the image.
    QByteArray name = field.left(ObjectServer::NameSize);
    name.append(ObjectServer::NameSize - name.size(), '\0');
    return name;
}

} // namespace

ObjectServer::ObjectServer(QByteArray header)
    : header_(std::move(header))
{
}

// ---- Framing ----

void ObjectServer::put2(QByteArray& out, int value)
{
    // Low seven bits first: 1025 is 8 * 128 + 1 and goes out as 01 08. Values above 16383 lose
    // their upper bits.
    out.append(char(value % 128));
    out.append(char((value / 128) % 128));
}

void ObjectServer::put3(QByteArray& out, int value)
{
    // Three groups reach up to 2097151; 2048 goes out as 00 10 00.
    out.append(char(value % 128));
    out.append(char((value / 128) % 128));
    out.append(char((value / 16384) % 128));
}

int ObjectServer::get2(const QByteArray& m, int position)
{
    // No bounds check here: the handlers call holds() for the last byte they need before they read
    // any field.
    return byteAt(m, position) + 128 * byteAt(m, position + 1);
}

int ObjectServer::get3(const QByteArray& m, int position)
{
    return byteAt(m, position) + 128 * byteAt(m, position + 1) + 16384 * byteAt(m, position + 2);
}

int ObjectServer::checksum(const QByteArray& packed)
{
    // Summed over the packed bytes, not the object's own, and kept below 16384 so that put2 can
    // carry it.
    int sum = 0;
    for (const char byte : packed)
        sum += static_cast<unsigned char>(byte);
    return sum % 16384;
}

bool ObjectServer::isObjectMessage(const QByteArray& message)
{
    // The size test stands first because the other tests read bytes 0 and 5 and the last one.
    if (message.size() < CodeAt + 2 || byteAt(message, 0) != 0xF0 || message.back() != Eox)
        return false;
    const int marker = byteAt(message, MarkerAt);
    return marker == 0x5A || marker == 0x5B;
}

QByteArray ObjectServer::frame(int code) const
{
    // Works on a copy of the header. The result ends just before the type field, so callers append
    // type and number next.
    QByteArray m = header_;
    m.append(char(0x5A));
    m.append(char(code));
    m.append(char(0));
    return m;
}

QByteArray ObjectServer::infoMessage(int type, int number, const QByteArray& image) const
{
    QByteArray m = frame(Info);
    put2(m, type);
    put2(m, number);
    // The length leaves out the 20 name bytes, so it is the total the editor can read. For an
    // algorithm it is the whole image.
    put3(m, int(dataOf(type, image).size()));
    m.append(char(0));
    QByteArray name = type == AlgorithmType ? QByteArray("Alg") : nameOf(type, image);
    name = name.left(NameSize);
    name.append(NameSize - name.size(), ' ');
    // The top bit is cleared because a byte of 80 or above inside the message would be taken for a
    // MIDI status byte, F7 among them.
    for (char& c : name)
        c = char(c & 0x7F);
    m.append(name);
    m.append(Eox);
    return m;
}

QByteArray ObjectServer::refuseMessage(int code, int type, int number)
{
    // Counted when built, so a refusal that a fault later holds back still counts.
    ++refusals_;
    // The code right after the zero byte; the object's type and number
    // follow, unless the keyboard sends the code alone.
    QByteArray m = frame(Refuse);
    m.append(char(code & 0x7F));
    if (!bareRefusals) {
        put2(m, type);
        put2(m, number);
    }
    m.append(Eox);
    return m;
}

QByteArray ObjectServer::ackMessage(int type, int number, int offset, int length) const
{
    QByteArray m = frame(Ack);
    put2(m, type);
    put2(m, number);
    put3(m, offset);
    put3(m, length);
    m.append(Eox);
    return m;
}

QByteArray ObjectServer::dataMessage(int type, int number, int offset, const QByteArray& slice)
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(slice);
    // Taken before the fault below, which spoils the sum alone and leaves the packed bytes right.
    // For 01 to 07 the packed bytes add up to 261, sent as 05 02.
    int sum = checksum(packed);
    if (faults.wrongChecksumNext) {
        faults.wrongChecksumNext = false;
        sum = (sum + 1) % 16384;
    }
    QByteArray m = frame(Data);
    put2(m, type);
    put2(m, number);
    put3(m, offset);
    put3(m, int(slice.size()));
    m.append(packed);
    put2(m, sum);
    m.append(Eox);
    return m;
}

// ---- The store ----

QByteArray ObjectServer::nameOf(int type, const QByteArray& image)
{
    return type == AlgorithmType ? QByteArray() : image.left(NameSize);
}

QByteArray ObjectServer::dataOf(int type, const QByteArray& image)
{
    return type == AlgorithmType ? image : image.mid(NameSize);
}

QByteArray ObjectServer::makeImage(int type, const QByteArray& name, const QByteArray& data)
{
    if (type == AlgorithmType)
        return data;
    QByteArray field = name.left(NameSize);
    field.append(NameSize - field.size(), '\0');
    return field + data;
}

bool ObjectServer::isFactoryNumber(int type, int number) const
{
    // A kind with no entry yields a last number of 0, so none of its numbers is a factory number.
    return number >= 1 && number <= factoryLast_.value(type, 0);
}

void ObjectServer::put(int type, int number, const QByteArray& image)
{
    if (isFactoryNumber(type, number))
        factory_.insert({type, number}, image);
    else
        user_.insert({type, number}, image);
}

const QByteArray* ObjectServer::find(int type, int number) const
{
    // The pointer returned leads into the hash, so it must not be kept across a change to the
    // store.
    const Key key{type, number};
    auto u = user_.constFind(key);
    if (u != user_.constEnd())
        return &u.value();
    auto f = factory_.constFind(key);
    return f != factory_.constEnd() ? &f.value() : nullptr;
}

QByteArray ObjectServer::get(int type, int number) const
{
    // An empty result can also mean an object stored empty; has() tells the two apart.
    const QByteArray* image = find(type, number);
    return image ? *image : QByteArray();
}

bool ObjectServer::has(int type, int number) const { return find(type, number) != nullptr; }

void ObjectServer::remove(int type, int number)
{
    // The factory object is touched only when there was no user object to remove, so one call
    // never takes both.
    if (!user_.remove({type, number}))
        factory_.remove({type, number});
}

void ObjectServer::clear()
{
    // Factory ranges, faults and counters stay as they were.
    factory_.clear();
    user_.clear();
    pending_ = Pending();
}

// ---- The exchanges ----

QList<QByteArray> ObjectServer::handle(const QByteArray& message)
{
    QList<QByteArray> answers;
    for (const LostAcknowledgements::Answer& answer : handleTimed(message))
        answers.append(answer.message);
    return answers;
}

QList<LostAcknowledgements::Answer> ObjectServer::handleTimed(const QByteArray& message)
{
    if (!isObjectMessage(message))
        return {};
    ++handled_;
    QList<QByteArray> answers;
    switch (byteAt(message, CodeAt)) {
    case Open: answers = onOpen(message); break;
    case Read: answers = onRead(message); break;
    case Prepare: answers = onPrepare(message); break;
    case Data: answers = onData(message); break;
    case Save: answers = onSave(message, false); break;
    case SaveAs: answers = onSave(message, true); break;
    case Delete: answers = onDelete(message); break;
    default: break;  // the keyboard's own codes, or unknown ones: no answer
    }
    // The handler has already run by now, so a save whose answer is withheld is stored all the
    // same.
    if (faults.silent)
        return {};
    // Stays armed when there was no answer to drop, and takes effect on the next message that has
    // one.
    if (faults.dropNextReply && !answers.isEmpty()) {
        faults.dropNextReply = false;
        return {};
    }
    // The object the message is about: what a lost or late answer is
    // chosen by, since a refusal may name nothing.
    const int number = holds(message, NumberAt + 1) ? get2(message, NumberAt) : 0;
    return lostAnswers.filter(answers, number);
}

QList<QByteArray> ObjectServer::onOpen(const QByteArray& m)
{
    if (!holds(m, NumberAt + 1))
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    if (!knownType(type))
        return {refuseMessage(BadTypeOrId, type, number)};
    // The kind was checked first, so an unknown type is refused with 3 and a known but empty
    // number with 4.
    const QByteArray* image = find(type, number);
    if (!image)
        return {refuseMessage(ObjectNotFound, type, number)};
    // Reached only for an object that is held; exchange hands over the code and disarms the fault
    // in one step.
    if (faults.refuseNextOpen != 0)
        return {refuseMessage(std::exchange(faults.refuseNextOpen, 0), type, number)};
    return {infoMessage(type, number, *image)};
}

QList<QByteArray> ObjectServer::onRead(const QByteArray& m)
{
    if (!holds(m, LengthAt + 2))
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    const int offset = get3(m, OffsetAt), length = get3(m, LengthAt);
    const QByteArray* image = find(type, number);
    if (!image)
        return {refuseMessage(ObjectNotFound, type, number)};
    if (faults.refuseNextRead != 0)
        return {refuseMessage(std::exchange(faults.refuseNextRead, 0), type, number)};
    const QByteArray data = dataOf(type, *image);
    // An offset equal to the size passes and gets an empty slice; one byte further is refused.
    if (offset > data.size())
        return {refuseMessage(SizeOrOffsetBad, type, number)};
    if (faults.stallSliceAt == offset) {
        faults.stallSliceAt = -1;
        return {};
    }
    // mid() clips at the end: 1024 bytes asked at 2048 of a 2500-byte object give 452, and the
    // reply's length field says 452.
    QByteArray slice = data.mid(offset, length);
    if (faults.wrongSizeNext && !slice.isEmpty()) {
        faults.wrongSizeNext = false;
        slice.chop(1);
    }
    return {dataMessage(type, number, offset, slice)};
}

QList<QByteArray> ObjectServer::onPrepare(const QByteArray& m)
{
    if (!holds(m, PrepareNameAt + NameFieldSize - 1))
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    if (!knownType(type))
        return {refuseMessage(BadTypeOrId, type, number)};
    // A new prepare discards an unfinished one. A prepare refused above leaves the earlier one in
    // place.
    pending_ = Pending();
    pending_.active = true;
    pending_.type = type;
    pending_.number = number;
    pending_.size = get3(m, OffsetAt);
    pending_.name = m.mid(PrepareNameAt, NameFieldSize);
    return {ackMessage(type, number, 0, 0)};
}

QList<QByteArray> ObjectServer::onData(const QByteArray& m)
{
    if (!holds(m, PackedAt + 1))  // fields and the checksum
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    const int offset = get3(m, OffsetAt), length = get3(m, LengthAt);
    if (!pending_.active || pending_.type != type || pending_.number != number)
        return {refuseMessage(ObjectNotPrepared, type, number)};
    // The last three bytes are the two checksum bytes and F7; everything from 18 up to there is
    // packed data.
    const int checksumAt = int(m.size()) - 3;
    const QByteArray packed = m.mid(PackedAt, checksumAt - PackedAt);
    if (get2(m, checksumAt) != checksum(packed))
        return {refuseMessage(BadChecksum, type, number)};
    const QByteArray bytes = MIDI_codec_Module::Data_Unpack(packed);
    // Slices must join without gap or overlap: after 200 bytes of 300 the next offset must be 200
    // and the length at most 100. Unpacking may yield more bytes than announced but not fewer. A
    // refused slice leaves pending_ unchanged, so it can be sent again.
    if (offset != pending_.data.size() || bytes.size() < length || offset + length > pending_.size)
        return {refuseMessage(SizeOrOffsetBad, type, number)};
    pending_.data.append(bytes.left(length));
    return {ackMessage(type, number, offset, length)};
}

QList<QByteArray> ObjectServer::onSave(const QByteArray& m, bool as)
{
    if (!holds(m, as ? SaveAsNameAt + NameFieldSize - 1 : NumberAt + 1))
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    // Leaves the prepared object in place, so the same save sent again succeeds.
    if (faults.refuseNextSave) {
        faults.refuseNextSave = false;
        return {refuseMessage(faults.refuseCode, type, number)};
    }
    if (faults.refuseSaveOfType != 0 && faults.refuseSaveOfType == type && faults.refuseSaveOfNumber == number) {
        faults.refuseSaveOfType = faults.refuseSaveOfNumber = 0;
        // Here the prepared object is lost too, so repeating the save alone is refused as not
        // prepared; the write must start over from prepare.
        pending_ = Pending();
        return {refuseMessage(faults.refuseCode, type, number)};
    }
    // Save stores the prepared object under its own number; save as may name
    // it anew and put it under another number of the same kind.
    if (!pending_.active || pending_.type != type || (!as && pending_.number != number))
        return {refuseMessage(ObjectNotPrepared, type, number)};
    // The collected data is kept, so the missing slices can still follow.
    if (pending_.data.size() != pending_.size)
        return {refuseMessage(SizeOrOffsetBad, type, number)};
    const QByteArray field = as ? m.mid(SaveAsNameAt, NameFieldSize) : pending_.name;
    const QByteArray image = makeImage(type, keyboardName(field), pending_.data);
    // Goes straight to user_ rather than through put(), which would overwrite the factory object
    // on a factory number instead of covering it.
    user_.insert({type, number}, image);
    pending_ = Pending();
    ++saves_;
    // Called once the object is stored and pending_ is cleared, so the listener sees the finished
    // state. An unset function must not be called.
    if (saved)
        saved(type, number, image);
    return {ackMessage(type, number, 0, 0)};
}

QList<QByteArray> ObjectServer::onDelete(const QByteArray& m)
{
    if (!holds(m, NumberAt + 1))
        return {refuseMessage(SizeOrOffsetBad, 0, 0)};
    const int type = get2(m, TypeAt), number = get2(m, NumberAt);
    // Comes before the removal, so a refused delete leaves the object where it was.
    if (faults.refuseNextDelete != 0) {
        const int code = std::exchange(faults.refuseNextDelete, 0);
        return {refuseMessage(code, type, number)};
    }
    // A factory object cannot be deleted: only the user object covering it goes.
    user_.remove({type, number});
    // What shows now decides the answer: a factory object is reported as info, while "not found"
    // is also the normal answer after a plain user object was deleted.
    const QByteArray* now = find(type, number);
    if (!now)
        return {refuseMessage(ObjectNotFound, type, number)};
    return {infoMessage(type, number, *now)};
}

} // namespace rt9emu
