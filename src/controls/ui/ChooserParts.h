#pragma once

#include <QString>

class Button_Class;
class QRect;
class QvsGridControl;
class QWidget;

// What the object choosers build alike.
namespace ChooserParts {

// A push button with a caption of size 11 (unless given) that takes the
// editor's button look of its function code when it opens
// (Global_Module::Set_But_RGB).
Button_Class* LookButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                         int functionCode, int fontSize = 11);

// The list of stored objects, number and name, 20-pixel rows under a
// 24-pixel heading, in the grid's colour scheme (the chooser colours unless
// given); the caller answers its cells.
void SetUpObjectList(QvsGridControl& grid, const QRect& place, int nameWidth = 165, int scheme = 8);

} // namespace ChooserParts
