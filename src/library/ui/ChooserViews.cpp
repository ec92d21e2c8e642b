/*
 * Fills a chooser's grid with one of its views and later rebuilds that view with the chosen row
 * kept. Show does the filling and leaves in gridMode the view the button offers next; ShowAgain
 * reads that value backwards to learn what is on screen, and its second form supplies Show as the
 * filler. The grid may go while a fill or the object menu runs, so a false result means its window
 * must be left alone.
 */
#include "library/ui/ChooserViews.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "library/ObjectSelect_Module.h"

#include <QPointer>

namespace ChooserViews {

bool Show(int view, int kind, QvsGridControl& grid, Button_Class& button, int& gridMode, int count,
          const QString& allHeading)
{
    switch (view) {
    case 0:
        if (!CommandModule::FillList_Object(kind, grid, QStringLiteral("Found:"), false))
            return false;
        button.setCaption(QStringLiteral("A...Z"));
        gridMode = 1;
        break;
    case 1:
    case 99:
        if (!CommandModule::FillList_Object(kind, grid, QStringLiteral("Sorted A...Z:"), true))
            return false;
        button.setCaption(QStringLiteral("All"));
        gridMode = 2;
        break;
    case 2:
        button.setCaption(QStringLiteral("Found"));
        grid.ChangeMode(0, {}, count, allHeading);
        gridMode = 0;
        break;
    default:
        break;
    }
    button.PicUP();
    return true;
}

bool ShowAgain(QvsGridControl& grid, int gridMode, int chosen, const std::function<bool(int view)>& show)
{
    // gridMode names the next view, so 1 means Found is shown and 2 means A...Z; 0, the All view,
    // gives -1 and needs only a repaint.
    const int shown = gridMode == 1 ? 0 : gridMode == 2 ? 1 : -1;
    if (shown < 0) {
        grid.PaintMe();
        return true;
    }
    const QPointer<QvsGridControl> alive(&grid);
    if (!show(shown) || !alive)
        return false;
    grid.SetValue(chosen, true);
    return true;
}

bool ShowAgain(int kind, QvsGridControl& grid, Button_Class& button, int& gridMode, int count,
               const QString& allHeading)
{
    // The selected number is read here, before Show refills the grid.
    return ShowAgain(grid, gridMode, grid.GetValue(), [&](int view) {
        return Show(view, kind, grid, button, gridMode, count, allHeading);
    });
}

bool PopObjectMenu(QvsGridControl& grid, int kind, int number, int x, int y)
{
    const QPointer<QvsGridControl> alive(&grid);
    const QPoint at = grid.mapToGlobal(QPoint(x, y));
    constexpr int Pasted = 2;
    // Sending the pasted object again would only repeat the same transfer.
    if (ObjectSelect_Module::PopSubObjEdit(kind, number, at.x(), at.y()) != Pasted || !alive)
        return false;
    grid.PaintMe();
    return true;
}

} // namespace ChooserViews
