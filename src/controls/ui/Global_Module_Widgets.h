#pragma once

class Button_Class;

// The parts of Global_Module that act on widgets.
namespace Global_Module {

// Gives a drawn push button the editor's button look: the bluish rubber
// variant (101) for function code 10, the plain one (100) for every other
// code; white caption; 20 pixels high. The button redraws on its next paint.
void Set_But_RGB(Button_Class& button, int functionCode);

} // namespace Global_Module
