#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// What the receive and transmit range dialogs say, one way for both: the
// dialog as it opens, the range it moves and a number of objects.
namespace RangeWords {

// The title, then each range field with the label that names it ("Receive
// Programs: From 1025 To 2048").
QString Opening(const QLabel& title, const QLineEdit& from, const QLineEdit& to);
// A range of a kind as it is said, the kind's label without its colon
// ("Programs 1025 to 1030" for "Programs:", "Multi 1 to 4" for "Multi").
QString Range(const QString& label, int first, int last);
// "1 object", "3 objects".
QString Objects(int count);

} // namespace RangeWords
