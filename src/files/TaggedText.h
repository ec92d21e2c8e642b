#pragma once

#include <QByteArray>

// The tagged text container of the device data files: each object's image
// stands between an opening and a closing tag, each followed by the object's
// number in four digits. Positions are 1-based byte positions.
namespace TaggedText {

// The data between the first opening tag and the first closing tag that
// begins at byte 15 or later; empty when not found.
QByteArray Extract(const QByteArray& open, const QByteArray& close, const QByteArray& text);

// Four zero-filled digits.
QByteArray Number4(int number);

// One record: open tag + number + image + close tag + number.
QByteArray Record(const QByteArray& open, const QByteArray& close, int number, const QByteArray& image);

} // namespace TaggedText
