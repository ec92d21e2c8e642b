#include "files/TaggedText.h"

#include "device/ProtocolNumbers.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace TaggedText {

namespace {

// A record's number: four digits behind each of its outer tags.
constexpr qsizetype NumberDigits = 4;

const TagKind AllKinds[] = {
    {TransferType::Program, "Prog*Bank>", "<Prog*Bank", "Prog*Dat*>", "<Prog*Dat*", 2048},
    {TransferType::Multi, "Set**Bank>", "<Set**Bank", "Set**Dat*>", "<Set**Dat*", 2048},
    {TransferType::FXChain, "FX***Bank>", "<FX***Bank", "FX***Data>", "<FX***Data", 8100},
    {TransferType::Song, "Song*Bank>", "<Song*Bank", "Song*Dat*>", "<Song*Dat*", 2560},
    {TransferType::SampleSetting, "Samp*Bank>", "<Samp*Bank", "Samp*Dat*>", "<Samp*Dat*", 5120},
    {TransferType::KeyMap, "KeyM*Bank>", "<KeyM*Bank", "KeyM*Dat*>", "<KeyM*Dat*", 5120},
    {TransferType::Algorithm, "Alg**Bank>", "<Alg**Bank", "Alg**Data>", "<Alg**Data", 2560},
    {TransferType::VelocityPattern, "PatV*Bank>", "<PatV*Bank", "PatV*Dat*>", "<PatV*Dat*", 2560},
    {TransferType::ShiftPattern, "PatS*Bank>", "<PatS*Bank", "PatS*Dat*>", "<PatS*Dat*", 2560},
    {TransferType::ArpPreset, "Arp *Bank>", "<Arp *Bank", "Arp *Dat*>", "<Arp *Dat*", 2560},
    {TransferType::IntonationTable, "IntT*Bank>", "<IntT*Bank", "IntT*Dat*>", "<IntT*Dat*", 2560},
    // The preset bank tags say "FXpr" where its record tags say "FXps".
    {TransferType::FXPreset, "FXpr*Bank>", "<FXpr*Bank", "FXps*Dat*>", "<FXps*Dat*", 8100},
};

} // namespace

std::span<const TagKind> Kinds() { return AllKinds; }

const TagKind* KindOf(int type)
{
    const auto* kind = std::find_if(std::begin(AllKinds), std::end(AllKinds),
                                    [type](const TagKind& k) { return k.type == type; });
    return kind == std::end(AllKinds) ? nullptr : kind;
}

namespace {

// The data between an opening tag at openAt and a closing tag at closeAt
// (0-based, -1 for none); nothing when they enclose no data at all, which
// an empty result alone cannot tell from data of no bytes.
std::optional<QByteArray> between(const QByteArray& open, const QByteArray& close, const QByteArray& text,
                                  qsizetype openAt, qsizetype closeAt)
{
    if (open.isEmpty() || close.isEmpty() || openAt < 0 || closeAt < 0 || openAt >= closeAt)
        return std::nullopt;
    if (open == QByteArray(1, char(0xF0)) && close == QByteArray(1, char(0xF7)))
        return text.mid(openAt, closeAt - openAt + 1);
    // A closing tag that begins inside the opening one (overlapping
    // caller-chosen tags) leaves no bytes between them.
    const qsizetype length = closeAt - openAt - open.size();
    if (length < 0)
        return std::nullopt;
    return text.mid(openAt + open.size(), length);
}

// The data between the first opening tag from byte openFrom and the first
// closing tag from byte closeFrom (both 1-based).
QByteArray Cut(const QByteArray& open, const QByteArray& close, const QByteArray& text, qsizetype openFrom,
               qsizetype closeFrom, qsizetype* found)
{
    if (open.isEmpty() || close.isEmpty())
        return QByteArray();
    const qsizetype b = text.indexOf(close, std::max<qsizetype>(closeFrom, 1) - 1);
    std::optional<QByteArray> result
        = between(open, close, text, text.indexOf(open, std::max<qsizetype>(openFrom, 1) - 1), b);
    if (!result)
        return QByteArray();
    if (found)
        *found = b + 1;
    return *std::move(result);
}

} // namespace

QByteArray ExtractAt(const QByteArray& open, const QByteArray& close, const QByteArray& text, qsizetype openAt,
                     qsizetype closeAt)
{
    return between(open, close, text, openAt, closeAt).value_or(QByteArray());
}

QByteArray ExtractFrom(const QByteArray& open, const QByteArray& close, const QByteArray& text, qsizetype from,
                       qsizetype* found)
{
    from = std::max<qsizetype>(from, 0);
    return Cut(open, close, text, from, from + CloseSearchOffset + 1, found);
}

QByteArray ExtractClosingFrom(const QByteArray& open, const QByteArray& close, const QByteArray& text,
                              qsizetype closeFrom)
{
    return Cut(open, close, text, 1, closeFrom, nullptr);
}

QByteArray Extract(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    return ExtractFrom(open, close, text, 0, nullptr);
}

int NumberAfter(const QByteArray& text, const QByteArray& tag, int count, bool* found)
{
    const qsizetype at = tag.isEmpty() ? -1 : text.indexOf(tag);
    if (found)
        *found = at >= 0;
    if (at < 0)
        return 0;
    int number = 0;
    for (qsizetype i = at + tag.size(); i < text.size() && i < at + tag.size() + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
    }
    return number;
}

int Number4At(const QByteArray& text, qsizetype at)
{
    if (at < 0 || at + NumberDigits > text.size())
        return -1;
    int number = 0;
    for (qsizetype i = at; i < at + NumberDigits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

QByteArray Number4(int number)
{
    // A bank writes thousands of records: the usual numbers are spelt
    // without the general conversion.
    if (number < 0 || number > 9999)
        return QByteArray::number(number).rightJustified(NumberDigits, '0').right(NumberDigits);
    QByteArray digits(NumberDigits, '0');
    for (qsizetype i = NumberDigits - 1; i >= 0 && number > 0; --i, number /= 10)
        digits[i] = char('0' + number % 10);
    return digits;
}

namespace {

// A record's number as its four digits, without the general conversion for
// the usual numbers: a bank writes thousands of records.
struct Digits {
    explicit Digits(int number)
    {
        if (number < 0 || number > 9999) {
            other = Number4(number);
            return;
        }
        for (std::size_t i = NumberDigits; i-- > 0; number /= 10)
            spelt[i] = char('0' + number % 10);
    }
    QByteArrayView view() const { return other.isEmpty() ? QByteArrayView(spelt.data(), NumberDigits) : other; }

    std::array<char, NumberDigits> spelt{};
    QByteArray other;
};

void appendRecord(QByteArray& text, QByteArrayView open, QByteArrayView close, int number,
                  std::initializer_list<QByteArrayView> body)
{
    const Digits digits(number);
    qsizetype size = text.size() + open.size() + close.size() + 2 * digits.view().size();
    for (const QByteArrayView part : body)
        size += part.size();
    // Grown as a bank grows, geometrically: appending record by record stays
    // linear even for the 8100 records of an FX chain bank.
    if (size > text.capacity())
        text.reserve(std::max(size, 2 * text.capacity()));
    text.append(open).append(digits.view());
    for (const QByteArrayView part : body)
        text.append(part);
    text.append(close).append(digits.view());
}

} // namespace

QByteArray Record(const QByteArray& open, const QByteArray& close, int number, const QByteArray& image)
{
    QByteArray record;
    appendRecord(record, open, close, number, {image});
    return record;
}

QByteArray InnerRecord(const InnerTags& tags, int number, const QByteArray& image)
{
    QByteArray record;
    AppendInnerRecord(record, tags, number, image);
    return record;
}

void AppendInnerRecord(QByteArray& text, const InnerTags& tags, int number, const QByteArray& image)
{
    appendRecord(text, tags.outerOpen, tags.outerClose, number, {tags.open, image, tags.close});
}

std::optional<QByteArray> InnerImage(const QByteArray& text, const InnerTags& tags)
{
    const qsizetype open = text.indexOf(tags.open);
    if (open < 0)
        return std::nullopt;
    const qsizetype start = open + tags.open.size();
    const qsizetype from = std::max(start, CloseSearchOffset);
    qsizetype close = -1;
    if (text.endsWith(tags.close) && text.size() - tags.close.size() >= from)
        close = text.size() - tags.close.size();
    // In a whole record the outer opening tag and the number stand right in
    // front of the inner opening tag, and the same number ends the record.
    const qsizetype numberAt = open - NumberDigits;
    const qsizetype outerAt = numberAt - tags.outerOpen.size();
    const QByteArray ending = tags.close + tags.outerClose;
    if (close < 0 && outerAt >= 0 && text.mid(outerAt, tags.outerOpen.size()) == tags.outerOpen)
        close = text.indexOf(ending + text.mid(numberAt, NumberDigits), from);
    if (close < 0)
        close = text.indexOf(ending, from);
    if (close < 0)
        close = text.indexOf(tags.close, from);
    if (close < start)
        return std::nullopt;
    return text.mid(start, close - start);
}

} // namespace TaggedText
