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
    button->setCaption(caption);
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

} // namespace ChooserParts
