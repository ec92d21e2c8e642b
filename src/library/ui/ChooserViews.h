#pragma once

#include <QString>

#include <functional>

class Button_Class;
class QvsGridControl;

namespace ChooserViews {

// A view of an object chooser's list of one kind, as its view button cycles
// through them: 0 the stored objects by number under "Found:" (the button
// then reads "A...Z" and gridMode becomes 1), 1 or 99 the same by name under
// "Sorted A...Z:" ("All", 2), 2 every number from 1 to count under
// allHeading ("Found", 0); any other view lists nothing anew. The button is
// drawn released afterwards. False when a fill was given up because the
// chooser or the store went meanwhile: then nothing of the chooser may be
// touched.
bool Show(int view, int kind, QvsGridControl& grid, Button_Class& button, int& gridMode, int count,
          const QString& allHeading);

// After objects of the list's kind arrived: the view the list shows built
// again from the store, and chosen (a number, or -1 for none) selected again
// where it is still listed. Found and A...Z list what the store held when
// they were built; the All view reads its texts at paint time and is only
// painted. gridMode is the view the view button shows next (as Show leaves
// it); show(view) builds view 0 or 1 as Show does. False when the list went
// meanwhile or the fill was given up: then nothing of its window may be
// touched.
bool ShowAgain(QvsGridControl& grid, int gridMode, int chosen, const std::function<bool(int view)>& show);

// ShowAgain for a chooser whose list Show fills, keeping the row selected.
bool ShowAgain(int kind, QvsGridControl& grid, Button_Class& button, int& gridMode, int count,
               const QString& allHeading);

// The object menu of a chooser's list (ObjectSelect_Module::PopSubObjEdit)
// for number of kind at x, y inside grid. True when the menu pasted the
// clipboard into number, which it has stored and sent already: the grid is
// then painted again for the caller to pick number anew. False for any
// other answer, and when the chooser went meanwhile.
bool PopObjectMenu(QvsGridControl& grid, int kind, int number, int x, int y);

} // namespace ChooserViews
