/*
 * Builds the buttons and lists of chooser windows and connects them to the window and to the
 * caller's callbacks. BuildArpChooser puts a whole window together from PickFromList, OkButton and
 * ViewButton, which in turn rely on LookButton. The buttons are children of the window, so the
 * returned pointers do not own them.
 */
#include "controls/ui/ChooserParts.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"

namespace ChooserParts {

Button_Class* LookButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                         int functionCode, int fontSize)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->FontSize = fontSize;
    // Needs the geometry set first, because the caption's estimated left end comes from the width:
    // "OK" on a button 52 wide gives (52 - 11) / 2, truncated to 20.
    button->setCaption(caption);
    // The colours are set at the first show, not here. OpenMe is raised only once, so this
    // connection has to exist before the button is shown.
    QObject::connect(button, &Button_Class::OpenMe, button,
                     [button, functionCode] { Global_Module::Set_But_RGB(*button, functionCode); });
    return button;
}

void SetUpObjectList(QvsGridControl& grid, const QRect& place, int nameWidth, int scheme)
{
    grid.setGeometry(place);
    grid.RowHeight = 20;
    grid.TextSize = 12;
    grid.HeadHeight = 24;
    grid.DisplayType = 2;
    grid.Initialize(40, nameWidth, 0, 2);
    grid.SetCustomColors(scheme, false);
}

void PickFromList(QvsGridControl& list, QWidget& window, std::function<void(int number)> pick)
{
    // -1 is no row under the press (an empty list).
    QObject::connect(&list, &QvsGridControl::ValueChanged, &window, [pick = std::move(pick)](int n, int) {
        if (n >= 0)
            pick(n);
    });
    // The window is the context of both connections, so they end when it is destroyed.
    QObject::connect(&list, &QvsGridControl::DoubleClick, &window, &QWidget::close);
}

Button_Class* OkButton(QWidget& window, const QPoint& place)
{
    Button_Class* ok = LookButton(&window, QStringLiteral("ExitC"), QRect(place, QSize(52, 18)), QStringLiteral("OK"), 5);
    QObject::connect(ok, &Button_Class::Click, &window, &QWidget::close);
    return ok;
}

Button_Class* ViewButton(QWidget& window, std::function<void()> nextView)
{
    Button_Class* view
        = LookButton(&window, QStringLiteral("ButF"), QRect(131, 2, 62, 18), QStringLiteral("Found"), 92, 10);
    QObject::connect(view, &Button_Class::Click, &window, std::move(nextView));
    return view;
}

ArpChooser BuildArpChooser(QWidget& window, const QString& listName, std::function<void(int number)> pick,
                           std::function<void()> nextView)
{
    window.setFocusPolicy(Qt::StrongFocus);
    window.setMinimumSize(360, 428);
    window.setMaximumSize(2000, 2000);
    window.resize(360, 472);

    auto* list = new QvsGridControl(&window);
    list->setObjectName(listName);
    // The view button covers rows 2 to 19, so the list starts just below it at 22. The list ends
    // at x 290, which leaves room for the OK button from 300 to 352 in a window 360 wide.
    list->setGeometry(0, 22, 290, 440);
    list->Rows = 2560;
    list->RowHeight = 20;
    list->TextSize = 12;
    list->HeadHeight = 24;
    list->DisplayType = 2;
    list->Initialize(40, 124, 100, 3);
    list->SetCustomColors(9, false);
    list->ColorForeCatM = QColor(193, 97, 0);
    PickFromList(*list, window, std::move(pick));
    Button_Class* ok = OkButton(window, QPoint(300, 434));
    Button_Class* view = ViewButton(window, std::move(nextView));
    return {list, ok, view};
}

} // namespace ChooserParts
