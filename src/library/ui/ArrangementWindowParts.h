#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class Button_Class;
class QLabel;
class QWidget;
class QAbstractItemView;

// What the two arrangement windows ("Multi Loader", "Program Loader") are
// made of alike: their frame, their row of function buttons and the label
// over their list.
namespace ArrangementWindowParts {

constexpr int Width = 903;
constexpr int Height = 379;
constexpr int ButtonWidth = 65;
constexpr int ButtonHeight = 18;
constexpr int ButtonTop = 4;

// Titled, 903 x 379 (at least 64 x 64), on the dark blue ground, and gone
// once closed.
void Frame(QWidget& window, const QString& name, const QString& title);
// A 65 x 18 drawn button at (left, 4): caption in size 10, light grey, on
// the given face.
Button_Class* FunctionButton(QWidget* parent, const QString& name, const QString& caption, int left,
                             const QColor& face = QColor(35, 35, 35));
// The label over the list, 12-pixel light grey text: the list's name, which
// the list says with the row it is on as Tab reaches it.
QLabel* ListLabel(QWidget* parent, const QString& text, const QRect& place, QAbstractItemView& list);

} // namespace ArrangementWindowParts
