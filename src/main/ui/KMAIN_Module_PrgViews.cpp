#include "main/ui/KMAIN_Module_PrgViews.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/StoreSettle.h"
#include "device/Write_Module.h"
#include "device/ui/CommandModule.h"
#include "main/BankListViews.h"
#include "main/Program_Banks_Module.h"
#include "main/SearchViews.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace KMAIN_Module {

namespace {

constexpr int LastProgram = 2048;
constexpr int FirstUserProgram = 1025;
constexpr int ProgramsPerBank = 128;
constexpr int LastBank = 15;

struct Row {
    int number;
    QString name;
};

// Counts the view changes, so that a walk still yielding can tell that a
// later view took over the grid.
int viewChanges = 0;

// Hides the search box; a search list it is still preparing is dropped, so
// the box does not show up over the view that took its place.
void hideSearchBox(BankCont& bank)
{
    if (bank.SearchBox_prg) {
        bank.SearchBox_prg->CancelPreparation();
        bank.SearchBox_prg->hide();
    }
}

// Hides the search box and empties the sort list; every view change through
// the view buttons starts here.
void startViewChange(BankCont& bank)
{
    hideSearchBox(bank);
    if (bank.SortList_prg)
        bank.SortList_prg->clear();
}

// Yielding is safe only once the browser's window is on screen: the grid's
// open step runs the first view while the window is still being shown, and
// events handled in the middle of that (a deferred delete among them) can
// pull objects out from under it.
bool mayYield(const QWidget& widget)
{
    const QWindow* window = widget.window()->windowHandle();
    return window && window->isVisible();
}

// The present programs among numbers, in their order, with their names. The
// walk yields to the event loop after each number (where that is safe). It
// gives up (false) when the grid or the store went away, the store was
// replaced, another view started, or something else loaded the grid
// meanwhile: the rows gathered so far are then dropped and nothing is
// touched.
bool presentPrograms(const std::vector<int>& numbers, std::vector<Row>& rows)
{
    BankCont* bank = KMAIN::Browser();
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!bank || !bank->PRGGrid || !store)
        return false;
    const QPointer<QvsGridControl> grid(bank->PRGGrid);
    const int loads = grid->LoadCount();
    const int view = viewChanges;
    const bool yields = mayYield(*bank);
    for (int n : numbers) {
        const ObjProgramClass* program = store->Program.find(n);
        // The grid's captions mark a number not read; one the keyboard said
        // holds nothing is not shown.
        if (program && program->OK()
            && StoreSettle::ListingOf(TransferType::Program, n) != StoreSettle::Listing::KeyboardHoldsNone)
            rows.push_back({n, program->DisplayName()});
        if (yields)
            QCoreApplication::processEvents();
        if (!grid || grid->LoadCount() != loads || viewChanges != view || Declaration_Module::NQ4OBJ.get() != store)
            return false;
    }
    return true;
}

std::vector<int> numberRun(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// Puts rows into the sort list in their order and fills the grid from it.
void fillFromSortList(const std::vector<Row>& rows)
{
    BankCont* bank = KMAIN::Browser();
    if (!bank || !bank->PRGGrid || !bank->SortList_prg)
        return;
    QTreeWidget& list = *bank->SortList_prg;
    list.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const Row& row : rows)
        items.append(new QTreeWidgetItem(QStringList{QString::number(row.number), row.name}));
    list.addTopLevelItems(items);
    CommandModule::FillList_Selected(*bank->PRGGrid, list);
}

// A whole view: the present programs among numbers, sorted by name or kept in
// number order, into the grid through the sort list.
void showPresent(const std::vector<int>& numbers, bool byName)
{
    std::vector<Row> rows;
    if (!presentPrograms(numbers, rows))
        return;
    if (byName) {
        // Names compare with letter case ignored; equal names keep number order.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    }
    fillFromSortList(rows);
}

void allPrograms(QvsGridControl& grid) { grid.ChangeMode(0, {0}, LastProgram, QString()); }

} // namespace

BankCont* HideProgramSearchBox()
{
    BankCont* bank = KMAIN::Browser();
    if (bank)
        hideSearchBox(*bank);
    return bank;
}

void BOrgClick_prg(int view)
{
    BankCont* bank = KMAIN::Browser();
    if (!bank || !bank->PRGGrid)
        return;
    ++viewChanges;
    startViewChange(*bank);
    QvsGridControl& grid = *bank->PRGGrid;

    using BankListViews::ProgramView;
    using Source = BankListViews::ListView::Source;
    switch (view) {
    case 1: { // "A...Z": what the grid lists, or every number in range mode
        std::vector<int> numbers;
        if (grid.ModeX == 0) {
            numbers = numberRun(1, LastProgram);
            ProgramView = {Source::Present, 0, true};
        } else {
            for (int r = 0; r < grid.getRows(); ++r)
                numbers.push_back(grid.ValueOfRow(r));
            ProgramView.byName = true;
        }
        showPresent(numbers, true);
        break;
    }
    case 2: // "Found"
        ProgramView = {Source::Present, 0, false};
        showPresent(numberRun(1, LastProgram), false);
        break;
    case 3:
    case 4: {
        if (grid.ModeX != 0)
            allPrograms(grid);
        QIVSearchCombo* box = bank->SearchBox_prg;
        if (!box)
            return;
        const QPointer<QIVSearchCombo> guard(box);
        box->PREPARESEARCH(-1, view == 3 ? SearchViews::ProgramName : SearchViews::ProgramNumber);
        if (guard && guard->isVisible())
            guard->SetFocus();
        break;
    }
    default:
        break;
    }
}

void Org_User_Prg()
{
    BankCont* bank = KMAIN::Browser();
    if (!bank || !bank->PRGGrid)
        return;
    ++viewChanges;
    startViewChange(*bank);
    BankListViews::ProgramView = {BankListViews::ListView::Source::User, 0, false};
    showPresent(numberRun(FirstUserProgram, std::min(Global_Module::Bank_USER_Prg_end, LastProgram)), false);
}

void BBankClick_prg(int bank)
{
    BankCont* browserPane = KMAIN::Browser();
    // Only the sixteen program banks hold programs; any other number would
    // select a number the keyboard has no program under.
    if (!browserPane || !browserPane->PRGGrid || bank < 0 || bank > LastBank)
        return;
    ++viewChanges;
    hideSearchBox(*browserPane);
    QvsGridControl& grid = *browserPane->PRGGrid;
    BankListViews::ProgramView = {BankListViews::ListView::Source::Bank, bank, false};
    CommandModule::FillList_Bank(bank, grid);

    using namespace Declaration_Module;
    const int channel = CUR_CHANNEL;
    if (channel >= 0 && channel < int(CUR_Prg.size()) && CUR_Prg[std::size_t(channel)] == 0)
        CUR_Prg[std::size_t(channel)] = 1;
    const int first = bank * ProgramsPerBank + 1;
    grid.SetValue(first, false);
    CommandModule::Select_Program(channel, first, false);
}

void BCatClick_prg(int category)
{
    BankCont* bank = HideProgramSearchBox();
    if (!bank || !bank->PRGGrid)
        return;
    ++viewChanges;
    BankListViews::ProgramView = {BankListViews::ListView::Source::Category, category, false};
    CommandModule::FillList_Category(category, *bank->PRGGrid);
}

void PRGGridPop_prg(int program, int column, int x, int y)
{
    if (program <= 0)
        return;
    switch (column) {
    case 0:
    case 1:
        Menu_Module::PopUpPrgInBank(program, x, y);
        break;
    case 2:
    case 3:
    case 4: {
        const int category = Program_Banks_Module::PopProgramCatMain(x, y);
        if (category != -1)
            Write_Module::Change_ProgCatMRom(program, category);
        break;
    }
    default:
        break;
    }
}

} // namespace KMAIN_Module
