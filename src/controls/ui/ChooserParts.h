#pragma once

#include <QString>

#include <functional>

class Button_Class;
class QPoint;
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

// Each press on a row of the list goes to pick (a press below the last row
// picks nothing); a double click closes the window, its first click having
// picked already.
void PickFromList(QvsGridControl& list, QWidget& window, std::function<void(int number)> pick);
// "OK" at place, 52 by 18, closing the window.
Button_Class* OkButton(QWidget& window, const QPoint& place);
// The view button "Found" at (131, 2), 62 by 18, caption size 10, calling
// nextView: it names the view its next press shows.
Button_Class* ViewButton(QWidget& window, std::function<void()> nextView);

// What the two arpeggiator choosers (presets, programs) build alike: the
// window 360 by 472 (from 360 by 428 up to 2000 by 2000) taking the focus;
// the list at (0, 22), 290 by 440, of number, name and arpeggiator type in
// columns 40, 124 and 100 wide, 20-pixel rows under a 24-pixel heading,
// 2560 rows, grid colour set 9 with the type in orange, each row pressed
// going to pick, a double click closing the window (its first click has
// picked already); "OK" that closes the window, and the view button "Found"
// that calls nextView. The caller answers the list's cells.
struct ArpChooser {
    QvsGridControl* list;
    Button_Class* ok;
    Button_Class* view;
};
ArpChooser BuildArpChooser(QWidget& window, const QString& listName, std::function<void(int number)> pick,
                           std::function<void()> nextView);

} // namespace ChooserParts
