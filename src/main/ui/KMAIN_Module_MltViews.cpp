#include "main/ui/KMAIN_Module_MltViews.h"

#include "app/Declaration_Module.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "device/ui/NumberedRow.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "model/NQ4Class.h"
#include "speech_front_end/ui/QIVSearchCombo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace KMAIN_Module {

namespace {

constexpr int FirstUserMulti = 1025;
constexpr int RangeView = 0;

// Counts view changes, so that a walk still yielding can tell that a later
// view took the list over and drop its work.
int g_viewChanges = 0;

BankCont* browser()
{
    KMAIN* main = KMAIN::existing();
    return main ? main->BankCnt : nullptr;
}

// Fills the browser's sort buffer with the present multis first to last in
// number order (column 0 the number, column 1 the name), sorted by name when
// byName. The walk yields to the event loop after every number; it is dropped,
// leaving buffer and grid as they were, when the browser or the store goes
// away or another view is chosen meanwhile. Returns the browser to go on
// with, or null when dropped.
BankCont* fillSortBuffer(int first, int last, bool byName)
{
    QPointer<BankCont> bank = browser();
    if (!bank || !bank->SortList_mlt || !bank->SpGrid)
        return nullptr;
    const int view = g_viewChanges;

    // Collected first and put in the buffer in one step, so that a dropped
    // walk never leaves a half-filled buffer.
    std::vector<NumberedRow*> rows;
    const auto drop = [&rows] {
        for (NumberedRow* row : rows)
            delete row;
        return nullptr;
    };
    for (int n = first; n <= last; ++n) {
        if (const NQ4Class* store = Declaration_Module::NQ4OBJ.get()) {
            const ObjMultiClass* multi = store->Multi.find(n);
            if (multi && multi->OK())
                rows.push_back(new NumberedRow(n, multi->DisplayName()));
        }
        QCoreApplication::processEvents();
        if (!bank || !bank->SortList_mlt || !bank->SpGrid || !Declaration_Module::NQ4OBJ || view != g_viewChanges)
            return drop();
    }

    QTreeWidget& buffer = *bank->SortList_mlt;
    buffer.setSortingEnabled(false);
    buffer.clear();
    if (buffer.columnCount() < 2)
        buffer.setColumnCount(2);
    buffer.addTopLevelItems(QList<QTreeWidgetItem*>(rows.begin(), rows.end()));
    if (byName)
        buffer.sortItems(1, Qt::AscendingOrder);
    return bank;
}

void showAllNumbers(QvsGridControl& grid) { grid.ChangeMode(RangeView, {0}, BankCont::LastBankNumber, QString()); }

void prepareSearch(const QString& mode)
{
    QPointer<BankCont> bank = browser();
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
    if (BankCont* bank = browser(); bank && bank->SearchBox_mlt)
        bank->SearchBox_mlt->CancelPreparation();
    Show_Search_Box_mlt(false);

    switch (view) {
    case 0:
        if (BankCont* bank = browser(); bank && bank->SpGrid)
            showAllNumbers(*bank->SpGrid);
        break;
    case 1:
    case 2:
        if (BankCont* bank = fillSortBuffer(1, BankCont::LastBankNumber, view == 1))
            CommandModule::FillList_Selected(*bank->SpGrid, *bank->SortList_mlt);
        break;
    case 3:
        prepareSearch(QStringLiteral("By Setup Name Search"));
        break;
    case 4:
        prepareSearch(QStringLiteral("By Setup Number"));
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
    const int last = std::min(Global_Module::Bank_USER_Mlt_end, BankCont::LastBankNumber);
    if (BankCont* bank = fillSortBuffer(FirstUserMulti, last, false))
        CommandModule::FillList_Selected(*bank->SpGrid, *bank->SortList_mlt);
}

void Show_Search_Box_mlt(bool show)
{
    if (BankCont* bank = browser(); bank && bank->SearchBox_mlt)
        bank->SearchBox_mlt->setVisible(show);
}

} // namespace KMAIN_Module
