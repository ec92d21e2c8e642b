#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// What the receive and transmit range dialogs say, one way for both: the
// dialog as it opens, the kind it moves and a number of objects.
namespace RangeWords {

// The title, then each range field with the label that names it ("Receive
// Programs: From 1025 To 2048").
QString Opening(const QLabel& title, const QLineEdit& from, const QLineEdit& to);
// A kind's label as it is said: without its colon ("Programs" for
// "Programs:", "Multi" as it stands).
QString Kind(const QString& label);
// "1 object", "3 objects".
QString Objects(int count);

} // namespace RangeWords
