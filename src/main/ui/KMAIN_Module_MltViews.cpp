#include "main/ui/KMAIN_Module_MltViews.h"

#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "main/BankListViews.h"
#include "main/SearchViews.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "main/ui/QIVSearchCombo.h"

#include <QPointer>

#include <algorithm>

namespace KMAIN_Module {

namespace {

constexpr int FirstUserMulti = 1025;
constexpr int RangeView = 0;
// Counts view changes, so that a walk still yielding can tell that a later
// view took the list over and drop its work.
int g_viewChanges = 0;

// Fills the multi grid, through the browser's sort buffer, with the present
// multis first to last in number order (column 0 the number, column 1 the
// name), sorted by name when byName. The walk yields to the event loop after
// every number; it is dropped, leaving buffer and grid as they were, when the
// browser or the store goes away or another view is chosen meanwhile.
void showPresent(int first, int last, bool byName)
{
    BankCont* bank = KMAIN::Browser();
    if (!bank || !bank->SortList_mlt || !bank->SpGrid)
        return;
    const int view = g_viewChanges;
    CommandModule::FillList_Object(TransferType::Multi, first, last, *bank->SpGrid, *bank->SortList_mlt, QString(),
                                   byName, [view] { return view == g_viewChanges; });
}

void showAllNumbers(QvsGridControl& grid) { grid.ChangeMode(RangeView, {0}, BankCont::LastBankNumber, QString()); }

void prepareSearch(const QString& mode)
{
    QPointer<BankCont> bank = KMAIN::Browser();
    if (!bank || !bank->SpGrid || !bank->SearchBox_mlt)
        return;
    // A search names its multi by row: multi n is row n - 1 only in the range
    // view, which keeps its selection and scroll position.
    if (bank->SpGrid->ModeX != RangeView)
        showAllNumbers(*bank->SpGrid);
    const int view = g_viewChanges;
    QPointer<QIVSearchCombo> box = bank->SearchBox_mlt;
    box->PREPARESEARCH(-1, mode);
    if (box && view == g_viewChanges)
        box->SetFocus();
}

} // namespace

void BOrgClick_mlt(int view)
{
    ++g_viewChanges;
    if (BankCont* bank = KMAIN::Browser(); bank && bank->SearchBox_mlt)
        bank->SearchBox_mlt->CancelPreparation();
    Show_Search_Box_mlt(false);

    switch (view) {
    case 0:
        if (BankCont* bank = KMAIN::Browser(); bank && bank->SpGrid)
            showAllNumbers(*bank->SpGrid);
        break;
    case 1:
    case 2:
        BankListViews::MultiView = {BankListViews::ListView::Source::Present, 0, view == 1};
        showPresent(1, BankCont::LastBankNumber, view == 1);
        break;
    case 3:
        prepareSearch(SearchViews::SetupName);
        break;
    case 4:
        prepareSearch(SearchViews::SetupNumber);
        break;
    case 5:
        Org_User_Mlt();
        break;
    default:
        break;
    }
}

void Org_User_Mlt()
{
    ++g_viewChanges;
    BankListViews::MultiView = {BankListViews::ListView::Source::User, 0, false};
    const int last = std::min(Global_Module::Bank_USER_Mlt_end, BankCont::LastBankNumber);
    showPresent(FirstUserMulti, last, false);
}

void Show_Search_Box_mlt(bool show)
{
    if (BankCont* bank = KMAIN::Browser(); bank && bank->SearchBox_mlt)
        bank->SearchBox_mlt->setVisible(show);
}

} // namespace KMAIN_Module
