#include "algorithm/AlgWindows.h"

#include "app/Declaration_Module.h"

namespace AlgWindows {

void RepaintGrids()
{
    using namespace Declaration_Module;
    BankWindow.run(&AlgBankHooks::RepaintBankGrid);
    EditWindow.run(&AlgWinHooks::RepaintGrid);
}

} // namespace AlgWindows
