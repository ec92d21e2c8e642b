#include "files/TaggedText.h"

namespace TaggedText {

QByteArray Extract(const QByteArray& open, const QByteArray& close, const QByteArray& text)
{
    const qsizetype a = text.indexOf(open) + 1;
    const qsizetype b = text.indexOf(close, 14) + 1;
    if (a < 1 || b < 1 || a >= b)
        return QByteArray();
    if (open == QByteArray(1, char(0xF0)) && close == QByteArray(1, char(0xF7)))
        return text.mid(a - 1, b - a + 1);
    const qsizetype length = b - a - open.size();
    if (length < 0)
        return QByteArray();
    return text.mid(a - 1 + open.size(), length);
}
QByteArray Number4(int number) { return QByteArray::number(number).rightJustified(4, '0').right(4); }

QByteArray Record(const QByteArray& open, const QByteArray& close, int number, const QByteArray& image)
{
    return open + Number4(number) + image + close + Number4(number);
}

} // namespace TaggedText
