#pragma once

#include "controls/ui/LatchingButton.h"
#include "program/LayerCopy.h"

#include <QRect>
#include <QString>

#include <functional>

class Button_Class;
class LayButtonClass;
class QKeyEvent;
class QvsGridControl;
class QWidget;

// What the windows that copy a part of a stored object over the edited one
// (a layer of a program, a zone of a multi) share: their buttons, their
// list of stored objects in three views, the row of part buttons of which one
// is pressed, and their keys.
namespace CopyWindowParts {

// A push button: named, placed and captioned.
Button_Class* PushButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, int fontSize);

// One part button: hidden, its caption left-aligned in white on the part
// colour, taking the focus.
LayButtonClass* PartButton(QWidget* parent, const QString& name, QRect geometry);

// The object list: list paint mode, 20-pixel rows under a 24-pixel heading,
// the given column widths and colour scheme.
void SetUpList(QvsGridControl& grid, QRect geometry, int nameWidth, int columns, int scheme);

// Fills the list in the view: every number 1 to allCount, or the stored
// objects of kind that hold data (by number or by name). The fill yields to
// the event loop; false when the window or the list went away meanwhile or
// a later fill took the list over. Afterwards the view button names the
// view its next press shows and is drawn raised.
bool ShowView(QvsGridControl& grid, Button_Class& viewButton, const LayerCopy::ListMode& view, int kind, int allCount);

// Presses button `index` of a row of latching buttons and releases every
// other pressed one; -1 releases them all.
template <typename Buttons>
void PressOnly(const Buttons& buttons, int index)
{
    int j = 0;
    for (LatchingButton* button : buttons) {
        if (j == index)
            button->SetValue(true);
        else if (button->mValue)
            button->SetValue(false);
        ++j;
    }
}

// The windows' keys: Return and Enter do nothing and Escape runs `escape`
// (both reported as not handled); any other key goes to the shared key
// handling of editor windows, which may close the window.
bool KeyDown(const QString& key, const std::function<void()>& escape, const std::function<void()>& close);
// A key pressed in the window itself: Return, Enter and Escape go to its own
// handler, any other key to the shared handling.
void KeyPress(QWidget* window, QKeyEvent* event, const std::function<bool(const QString&)>& ownKeys);

} // namespace CopyWindowParts
