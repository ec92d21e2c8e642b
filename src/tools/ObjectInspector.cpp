/*
 * Formats stretches of a byte block as hexadecimal or plain text rows, compares such rows, and
 * searches a buffer for a key cut from another. The rows clip their range before formatting, so an
 * offset outside the block gives an empty row. No state is kept between calls.
 */
#include "tools/ObjectInspector.h"

namespace ObjectInspector {

namespace {

// Offsets read past the end count as the end.
QByteArray inspectedBytes(const QByteArray& block, int first, int count)
{
    // A negative offset is refused as well; mid would otherwise shorten the count and read from
    // the start of the block.
    if (first < 0 || first >= block.size())
        return QByteArray();
    return block.mid(first, count);
}

// The first 20 bytes of a hexadecimal row.
constexpr int AgreementChars = 80;

constexpr int LeadingKeyBytes = 50;
constexpr int InnerKeyFrom = 9;
constexpr int InnerKeyBytes = 15;

} // namespace

QString HexText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() * 4);
    // Each byte takes exactly four characters, 0x0A giving "0A  ", and AgreementChars relies on
    // that width.
    for (const char byte : bytes)
        text += QStringLiteral("%1  ").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString HexRow(const QByteArray& block, int first) { return HexText(inspectedBytes(block, first, HexRowBytes)); }

QString RawRow(const QByteArray& block, int first)
{
    QString text;
    for (const char byte : inspectedBytes(block, first, RawRowBytes)) {
        const auto value = static_cast<unsigned char>(byte);
        text += value >= 0x20 && value < 0x7F ? QChar(value) : QLatin1Char('.');
    }
    return text;
}

QByteArray LeadingKey(const QByteArray& comparison) { return comparison.left(LeadingKeyBytes); }

// Covers offsets 9 to 23. A buffer of nine bytes or fewer gives an empty key, which Find reports
// as not found.
QByteArray InnerKey(const QByteArray& comparison) { return comparison.mid(InnerKeyFrom, InnerKeyBytes); }

int Find(const QByteArray& buffer, const QByteArray& key)
{
    // indexOf would report an empty key at offset 0, so it is ruled out first.
    return key.isEmpty() ? -1 : int(buffer.indexOf(key));
}

QString FoundText(int offset) { return QStringLiteral("Found ") + QString::number(offset); }

QString AgreementText(const QString& upper, const QString& lower, bool whole)
{
    // Rows shorter than 80 characters are compared whole by left, so a difference in length counts
    // as disagreement, while two empty rows agree.
    const bool agree = whole ? upper == lower : upper.left(AgreementChars) == lower.left(AgreementChars);
    return agree ? QStringLiteral("OK") : QString();
}

QString NoAnswerText(int type, int number)
{
    return QStringLiteral("The keyboard did not answer the open of object %1, type %2.").arg(number).arg(type);
}

} // namespace ObjectInspector
