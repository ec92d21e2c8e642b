#include "controls/ui/Global_Module_Widgets.h"

#include "controls/ui/Button_Class.h"

namespace Global_Module {

void Set_But_RGB(Button_Class& button, int functionCode)
{
    button.Style = functionCode == 10 ? 101 : 100;
    button.TextColor = QColor(255, 255, 255);
    button.resize(button.width(), 20);
}

} // namespace Global_Module
