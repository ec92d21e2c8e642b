/*
 * Indexes a text in one pass per tag and then answers lookups by number from a table. Between
 * combines an opening and a closing index, which must both come from the text passed to it,
 * because they hold positions and not bytes.
 */
#include "template_kit/NumberedTags.h"

namespace {

constexpr qsizetype Digits = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

NumberedTags::NumberedTags(const QByteArray& text, const QByteArray& tag, qsizetype from) : tagLength_(tag.size())
{
    first_.fill(-1);
    if (tag.isEmpty())
        return;
    // Resuming one byte further on, not after the tag, also finds tags that overlap.
    for (qsizetype at = text.indexOf(tag, from); at >= 0; at = text.indexOf(tag, at + 1)) {
        const qsizetype digits = at + tag.size();
        // Later hits lie further right, so none of them could have three digits left either.
        if (digits + Digits > text.size())
            break;
        if (!isDigit(text[digits]) || !isDigit(text[digits + 1]) || !isDigit(text[digits + 2]))
            continue;
        const int number = (text[digits] - '0') * 100 + (text[digits + 1] - '0') * 10 + (text[digits + 2] - '0');
        if (first_[std::size_t(number)] < 0)
            first_[std::size_t(number)] = at;
    }
}

qsizetype NumberedTags::First(int number) const
{
    return number < 0 || number > LastNumber ? -1 : first_[std::size_t(number)];
}

QByteArray NumberedTags::Between(const QByteArray& text, const NumberedTags& open, const NumberedTags& close,
                                 int number)
{
    const qsizetype p = open.First(number);
    const qsizetype q = close.First(number);
    if (p < 0 || q < 0 || p >= q)
        return QByteArray();
    // A closing tag that begins inside the opening one leaves nothing between.
    const qsizetype start = p + open.tagLength_ + Digits;
    return q < start ? QByteArray() : text.mid(start, q - start);
}
