#include "mixer/MixButtons.h"

namespace MixButtons {

namespace {

constexpr int kTwoWordWidth = 52;
// A first word this long or longer makes the top line on its own.
constexpr int kLongFirstWord = 6;

int wholePixels(const TextWidth& width, const QString& text) { return int(width(text)); }

// The top line is the first `count` characters of the name, the rest the
// bottom line.
NameLines cutAfter(const QString& name, qsizetype count) { return {name.left(count), name.mid(count)}; }

// The cut before the first capital from the third character on; a name
// without one stays whole.
NameLines cutAtCapital(const QString& name)
{
    for (qsizetype i = 2; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            return cutAfter(name, i);
    }
    return {name, {}};
}

// Steps shared by both splits once the name is known not to fit whole:
// blanks are found in `blanks`, cuts made in `name`.
NameLines cutAtBlanks(const QString& name, const QString& blanks, const TextWidth& width)
{
    const qsizetype first = blanks.indexOf(u' ') + 1;
    if (first >= kLongFirstWord)
        return cutAfter(name, first);
    const qsizetype second = blanks.indexOf(u' ', first) + 1;
    if (second == 0)
        return cutAfter(name, first);
    if (wholePixels(width, name.left(second)) <= kTwoWordWidth)
        return cutAfter(name, second);
    return {name, {}};
}

} // namespace

NameLines FilterText(const QString& name, const TextWidth& width)
{
    if (wholePixels(width, name) <= kLineWidth)
        return {name, {}};
    if (!name.contains(u' '))
        return cutAtCapital(name);
    return cutAtBlanks(name, name, width);
}

NameLines FilterText1(const QString& name, const QString& trimmed, const TextWidth& width)
{
    constexpr qsizetype kShortName = 9;
    if (name.size() <= kShortName)
        return {name, {}};
    if (!trimmed.contains(u' ')) {
        if (wholePixels(width, name) > kTwoWordWidth)
            return cutAtCapital(name);
        return {name, {}};
    }
    return cutAtBlanks(name, trimmed, width);
}

int CaptionLeft(int width, double captionWidth)
{
    // The fraction is dropped towards zero, on either side of the edge.
    return int((width - captionWidth) / 2.0);
}

} // namespace MixButtons
