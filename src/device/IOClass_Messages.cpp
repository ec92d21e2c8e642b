#include "device/IOClass.h"

#include "app/MacModule.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_codec_Module.h"

#include <algorithm>

namespace {

// Each group is masked to 7 bits, so no value can put a status byte into
// the message; callers keep values in range.
void groups2(QByteArray& message, int value)
{
    const auto v = static_cast<unsigned>(value);
    message.append(char(v & 0x7F));
    message.append(char((v >> 7) & 0x7F));
}

void groups3(QByteArray& message, int value)
{
    const auto v = static_cast<unsigned>(value);
    message.append(char(v & 0x7F));
    message.append(char((v >> 7) & 0x7F));
    message.append(char((v >> 14) & 0x7F));
}

QByteArray start(int code)
{
    QByteArray message = MIDI_Module::SYSEX_HEADER();
    message.append(char(0x5A));
    message.append(char(code));
    message.append(char(0));
    return message;
}

QByteArray start(int code, int type, int number)
{
    QByteArray message = start(code);
    groups2(message, type);
    groups2(message, number);
    return message;
}

QByteArray finish(QByteArray message)
{
    message.append(char(0xF7));
    return message;
}

// The first 16 bytes of the name, zero-filled to 18; a byte outside ASCII
// travels as a space, since the keyboard cannot read one of 80 hex or above.
QByteArray nameField(const QByteArray& name)
{
    QByteArray field = MacModule::FixName(name);
    for (char& byte : field) {
        if (static_cast<unsigned char>(byte) > 0x7F)
            byte = ' ';
    }
    return field;
}

// A block holds message position p at index p - 1.
int at(const QByteArray& block, int position) { return static_cast<unsigned char>(block[position - 1]); }
int field2(const QByteArray& block, int position) { return at(block, position) + 128 * at(block, position + 1); }
int field3(const QByteArray& block, int position)
{
    return at(block, position) + 128 * at(block, position + 1) + 16384 * at(block, position + 2);
}
// The block holds message position p when its size exceeds p - 1; the last
// byte (the F7) is never a field.
bool holds(const QByteArray& block, int lastPosition) { return block.size() - 1 > lastPosition - 1; }

} // namespace

namespace {

// Each refusal code: the protocol's name for it, why the keyboard refused in
// words, and the same in a few words for a status line.
struct RefusalWords {
    int code;
    const char* name;
    const char* reason;
    const char* brief;
};
constexpr RefusalWords Refusals[] = {
    {IOClass::NackBadChecksum, "Nack_bad_checksum", "its data arrived damaged", "damaged data"},
    {IOClass::NackBadTypeOrId, "Nack_bad_type_or_id", "the keyboard takes no such object under that number",
     "no such number"},
    {IOClass::NackObjectNotFound, "Nack_object_not_found", "the keyboard has no such object", "no such object"},
    {IOClass::NackObjectNotPrepared, "Nack_object_not_prepared", "the keyboard was not ready for its data",
     "keyboard not ready"},
    {IOClass::NackSizeOrOffsetBad, "Nack_size_or_offset_bad", "its size did not fit what the keyboard expected",
     "wrong size"},
    {IOClass::NackNoMemToProcess, "Nack_no_mem_to_process", "the keyboard's memory is full", "memory full"},
    {IOClass::NackObjectBeingEdited, "Nack_object_being_edited", "it is being edited on the keyboard",
     "being edited"},
    {IOClass::NackMismatchedTypeId, "Nack_mismatched_type_id", "its data named another object", "wrong object"},
    {IOClass::NotLaidOutWhole, "", "its data is not laid out whole", "not whole"},
};

const RefusalWords* wordsFor(int code)
{
    for (const RefusalWords& words : Refusals)
        if (words.code == code)
            return &words;
    return nullptr;
}

} // namespace

QString IOClass::RefusalName(int code)
{
    const RefusalWords* words = wordsFor(code);
    return words ? QLatin1String(words->name) : QString();
}

QString IOClass::RefusalReason(int code)
{
    const RefusalWords* words = wordsFor(code);
    return words ? QLatin1String(words->reason) : QStringLiteral("the keyboard refused it");
}

QString IOClass::RefusalBrief(int code)
{
    const RefusalWords* words = wordsFor(code);
    return words ? QLatin1String(words->brief) : QStringLiteral("refused");
}

namespace {

// How a stored object of a type is named to the user, one and several.
struct KindWords {
    int type;
    const char* one;
    const char* several;
};
constexpr KindWords LabelKinds[] = {
    {TransferType::Program, "Program", "Programs"},
    {TransferType::Multi, "Multi", "Multis"},
    {TransferType::FXChain, "FX Chain", "FX Chains"},
    {TransferType::FXPreset, "FX Preset", "FX Presets"},
    {TransferType::FXAlgorithm, "FX Algorithm", "FX Algorithms"},
    {TransferType::Algorithm, "Algorithm", "Algorithms"},
    {TransferType::Song, "Song", "Songs"},
    {TransferType::IntonationTable, "Intonation Table", "Intonation Tables"},
    {TransferType::ShiftPattern, "Shift Pattern", "Shift Patterns"},
    {TransferType::VelocityPattern, "Velocity Pattern", "Velocity Patterns"},
    {TransferType::ArpPreset, "Arp Preset", "Arp Presets"},
    {TransferType::KeyMap, "Key Map", "Key Maps"},
    {TransferType::SampleSetting, "Sample", "Samples"},
};
constexpr KindWords AnyLabelKind{0, "Object", "Objects"};

const KindWords& kindWords(int type)
{
    for (const KindWords& words : LabelKinds)
        if (words.type == type)
            return words;
    return AnyLabelKind;
}

} // namespace

QString IOClass::ObjectLabel(int type, int number)
{
    return QLatin1String(kindWords(type).one) + QLatin1Char(' ') + QString::number(number);
}

QString IOClass::ObjectsLabel(int type, int first, int last)
{
    return QLatin1String(kindWords(type).several) + QLatin1Char(' ') + QString::number(first)
        + QStringLiteral(" to ") + QString::number(last);
}

QString IOClass::CountLabel(int type, int count)
{
    return QString::number(count) + QLatin1Char(' ')
        + QLatin1String(count == 1 ? kindWords(type).one : kindWords(type).several);
}

bool IOClass::KeyboardHasNone() const
{
    return Action_Type == ActionOne && !Kept_Refusals.isEmpty() && Kept_Refusals.constLast().second == NackObjectNotFound;
}

namespace {

// The numbers a reception could not read with their refusal codes, in the
// order the numbers were asked for; data that stayed bad reads as damaged
// data, the reason a refused checksum gives.
QList<QPair<int, int>> notReadEntries(const QList<QPair<int, int>>& refusals, const QList<int>& failed)
{
    QList<QPair<int, int>> notRead = refusals;
    for (const int number : failed)
        notRead.append({number, IOClass::NackBadChecksum});
    std::stable_sort(notRead.begin(), notRead.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return notRead;
}

} // namespace

QString IOClass::NotReadReason() const
{
    const QList<QPair<int, int>> notRead = notReadEntries(Kept_Refusals, Failed_IDs);
    return notRead.isEmpty() ? QString() : RefusalReason(notRead.constFirst().second);
}

QString IOClass::NotReadName() const
{
    const QList<QPair<int, int>> notRead = notReadEntries(Kept_Refusals, Failed_IDs);
    // An algorithm is announced as "Alg" whatever it holds: it has no name.
    if (notRead.isEmpty() || !Announced.contains(notRead.constFirst().first) || Ob_Type == TransferType::Algorithm)
        return QString();
    return NameOf(notRead.constFirst().first).trimmed();
}

QString IOClass::NotReadTextOf(const QString& object, int code)
{
    return object + QStringLiteral(" could not be read from the keyboard (") + RefusalReason(code)
        + QStringLiteral("); the editor's copy is kept as it was.");
}

QString IOClass::NotReadText() const
{
    const QList<QPair<int, int>> notRead = notReadEntries(Kept_Refusals, Failed_IDs);
    if (notRead.isEmpty())
        return QString();
    const auto why = [](const QPair<int, int>& entry) {
        return QStringLiteral(" (") + RefusalReason(entry.second) + QLatin1Char(')');
    };
    const auto item = [this, &why](const QPair<int, int>& entry) { return ObjectLabel(Ob_Type, entry.first) + why(entry); };
    if (notRead.size() == 1)
        return NotReadTextOf(ObjectLabel(Ob_Type, notRead.constFirst().first), notRead.constFirst().second);
    QString text = QStringLiteral("%1 objects could not be read from the keyboard; the editor's copies are kept as "
                                  "they were:")
                       .arg(notRead.size());
    for (const auto& entry : notRead)
        text += QLatin1Char('\n') + item(entry);
    return text;
}

QString IOClass::CancelledText() const
{
    if (!Receive_ON)
        return QString();
    QString text;
    if (cur_ID < Range_Hi)
        text = QStringLiteral("The reception was cancelled: ") + ObjectsLabel(Ob_Type, cur_ID, Range_Hi)
            + QStringLiteral(" were not read; the editor's copies are kept as they were.");
    else if (cur_ID == Range_Hi)
        text = QStringLiteral("The reception was cancelled: ") + ObjectLabel(Ob_Type, cur_ID)
            + QStringLiteral(" was not read; the editor's copy is kept as it was.");
    const QString before = NotReadText();
    if (!before.isEmpty())
        text = text.isEmpty() ? before : text + QStringLiteral("\n\n") + before;
    return text;
}

std::optional<IOClass::Message> IOClass::ParseBlock(const QByteArray& block)
{
    // Marker at position 5, code at 6, position 7 not read.
    if (!holds(block, 7))
        return std::nullopt;
    const int marker = at(block, 5);
    if (marker != 0x5A && marker != 0x5B)
        return std::nullopt;
    Message m;
    m.code = at(block, 6);
    switch (m.code) {
    case CodeRefuse:
        if (holds(block, 8))
            m.refusal = at(block, 8);
        // The object refused follows the code, when the refusal names one.
        if (holds(block, 12)) {
            m.type = field2(block, 9);
            m.number = field2(block, 11);
        }
        return m;
    case CodeInfo:
        if (!holds(block, 14))
            return std::nullopt;
        m.type = field2(block, 8);
        m.number = field2(block, 10);
        m.length = field3(block, 12);
        // Name at 16 to 35, as much of it as came before the F7.
        if (holds(block, 16))
            m.name = block.mid(16 - 1, qMin<qsizetype>(NameBytes::Field, block.size() - 1 - (16 - 1)));
        return m;
    case CodeData:
        // Fields, then at least the two checksum bytes before the F7.
        if (block.size() < 20)
            return std::nullopt;
        m.type = field2(block, 8);
        m.number = field2(block, 10);
        m.offset = field3(block, 12);
        m.length = field3(block, 15);
        m.packed = block.mid(18 - 1, block.size() - 3 - (18 - 1));
        m.checksum = static_cast<unsigned char>(block[block.size() - 3]) + 128 * static_cast<unsigned char>(block[block.size() - 2]);
        return m;
    case CodeRead:
    case CodeAcknowledge:
        // An acknowledgement may come without the echoed fields.
        if (holds(block, 17)) {
            m.type = field2(block, 8);
            m.number = field2(block, 10);
            m.offset = field3(block, 12);
            m.length = field3(block, 15);
        } else if (m.code == CodeRead) {
            return std::nullopt;
        }
        return m;
    case CodeOpen:
    case CodeSave:
    case CodeDelete:
        if (!holds(block, 11))
            return std::nullopt;
        m.type = field2(block, 8);
        m.number = field2(block, 10);
        return m;
    case CodePrepare:
        if (!holds(block, 32))
            return std::nullopt;
        m.type = field2(block, 8);
        m.number = field2(block, 10);
        m.length = field3(block, 12);
        m.name = block.mid(15 - 1, 18);
        return m;
    case CodeSaveAs:
        if (!holds(block, 29))
            return std::nullopt;
        m.type = field2(block, 8);
        m.number = field2(block, 10);
        m.name = block.mid(12 - 1, 18);
        return m;
    default:
        return m;
    }
}

std::optional<IOClass::Message> IOClass::ParseMessage(const QByteArray& message)
{
    if (message.size() < 2 || static_cast<unsigned char>(message.front()) != 0xF0
        || static_cast<unsigned char>(message.back()) != 0xF7)
        return std::nullopt;
    return ParseBlock(message.mid(1));
}

QByteArray IOClass::ReadMessage(int type, int number, int offset, int length)
{
    QByteArray message = start(CodeRead, type, number);
    groups3(message, offset);
    groups3(message, length);
    return finish(message);
}

QByteArray IOClass::DataMessage(const QByteArray& slice, int offset, int type, int number)
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(slice);
    QByteArray message = start(CodeData, type, number);
    groups3(message, offset);
    groups3(message, int(slice.size()));
    message.append(packed);
    groups2(message, MakeCheckSum(packed));
    return finish(message);
}

QByteArray IOClass::PrepareMessage(int type, int number, int size, const QByteArray& name)
{
    QByteArray message = start(CodePrepare, type, number);
    groups3(message, size);
    message.append(nameField(type == TransferType::Algorithm ? QByteArray("Alg") : name));
    return finish(message);
}

QByteArray IOClass::SaveMessage(int type, int number) { return finish(start(CodeSave, type, number)); }

QByteArray IOClass::SaveAsMessage(int type, int number, const QByteArray& name)
{
    return finish(start(CodeSaveAs, type, number) + nameField(name));
}

QByteArray IOClass::DeleteMessage(int type, int number) { return finish(start(CodeDelete, type, number)); }

QByteArray IOClass::InfoMessage(int type, int number, int length, const QByteArray& name)
{
    QByteArray message = start(CodeInfo, type, number);
    groups3(message, length);
    message.append(char(0));
    QByteArray raw = name.left(NameBytes::Field);
    raw.append(NameBytes::Field - raw.size(), ' ');
    for (char& byte : raw)
        byte = char(byte & 0x7F);
    return finish(message + raw);
}

QByteArray IOClass::AcknowledgeMessage(int type, int number, int offset, int length)
{
    QByteArray message = start(CodeAcknowledge, type, number);
    groups3(message, offset);
    groups3(message, length);
    return finish(message);
}

QByteArray IOClass::RefuseMessage(int code)
{
    QByteArray message = start(CodeRefuse);
    message.append(char(code & 0x7F));
    return finish(message);
}

int IOClass::MakeCheckSum(const QByteArray& packed)
{
    int sum = 0;
    for (const char byte : packed)
        sum = (sum + static_cast<unsigned char>(byte)) % 16384;
    return sum;
}
