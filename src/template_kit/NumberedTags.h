#pragma once

#include <QByteArray>

#include <array>

// Where the first tag of each number stands in a text: a tag followed by a
// number of three digits (000 to 999), found in one pass, so that looking up
// every control's or row's block costs no further pass over the text. The
// same as searching for the tag and the number each time: a huge or
// hand-edited template is read in time proportional to its length.
class NumberedTags {
public:
    static constexpr int LastNumber = 999;

    // Only tags that begin at the 0-based position from or later count.
    NumberedTags(const QByteArray& text, const QByteArray& tag, qsizetype from);
    // The 0-based position of the first tag followed by number; -1 when
    // there is none or the number has other than three digits.
    qsizetype First(int number) const;
    // The bytes between the first opening tag of number and the first
    // closing tag of number, when the opening one comes first.
    static QByteArray Between(const QByteArray& text, const NumberedTags& open, const NumberedTags& close, int number);

private:
    std::array<qsizetype, LastNumber + 1> first_;
    qsizetype tagLength_;
};
