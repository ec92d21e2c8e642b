#include "algorithm/AlgWindows.h"

#include "app/Declaration_Module.h"

namespace AlgWindows {

void RepaintGrids()
{
    using namespace Declaration_Module;
    if (ALGBank_Win > 0)
        BankWindow.run(&AlgBankHooks::RepaintBankGrid);
    if (ALG_Win > 0)
        EditWindow.run(&AlgWinHooks::RepaintGrid);
}

} // namespace AlgWindows
