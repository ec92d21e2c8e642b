#include "multi/ui/SetupWin.h"

void SetupWin::ShowMenu(int)
{
    // The menus come with their own change.
}
