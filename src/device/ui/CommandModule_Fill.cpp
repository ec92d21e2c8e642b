#include "device/ui/CommandModule.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/StoreSettle.h"
#include "library/LibraryKinds.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace CommandModule {

namespace {

// A row of a hidden sort list: column 0 an object number, column 1 its name.
// Sorted on the name column it orders by name with letter case ignored and
// equal names by number, so the order never depends on where the rows stood
// before the sort.
class NumberedRow : public QTreeWidgetItem {
public:
    NumberedRow(int number, const QString& name) : number_(number)
    {
        setText(0, QString::number(number));
        setText(1, name);
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto* row = dynamic_cast<const NumberedRow*>(&other);
        if (!row)
            return QTreeWidgetItem::operator<(other);
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 1) {
            const int order = text(1).compare(row->text(1), Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        return number_ < row->number_;
    }

private:
    int number_;
};

// Row numbers as the grid takes them: entry 0 is a placeholder, entries 1 to
// count the rows in order.
using NumberList = std::vector<int>;

int clampToInt(long long value)
{
    return int(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

NumberList numberRun(long long first, long long last)
{
    NumberList values{0};
    for (long long n = first; n <= last; ++n)
        values.push_back(clampToInt(n));
    return values;
}

void load(QvsGridControl& grid, const NumberList& values, const QString& heading)
{
    grid.ChangeMode(1, values, int(values.size()) - 1, heading);
}

// The highest number scanned for a kind of stored object; 0 for a kind that
// is never listed (algorithms and FX algorithms among them).
int lastNumberOfKind(int kind) { return LibraryKinds::BankEnd(kind); }

// A list box cell read as a number: leading blanks skipped, then an optional
// sign, digits and decimals, rounded; text that starts with no number reads 0.
int cellNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+'))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    if (end < t.size() && t[end] == u'.') {
        ++end;
        while (end < t.size() && t[end].isDigit())
            ++end;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    return clampToInt(std::llround(std::clamp(value, -1e15, 1e15)));
}

// Watches a yielding fill: it is abandoned when its grid (or list box) went
// away, the store went away, or another row set was loaded into the grid.
class FillWatch {
public:
    explicit FillWatch(QvsGridControl& grid, QTreeWidget* listBox = nullptr)
        : grid_(&grid), listBox_(listBox), needsList_(listBox != nullptr), loads_(grid.LoadCount())
    {
    }

    // Lets the event loop run once; the store to go on with, or null when the
    // fill is abandoned.
    const NQ4Class* yield()
    {
        QCoreApplication::processEvents();
        return live() ? Declaration_Module::NQ4OBJ.get() : nullptr;
    }
    bool live() const
    {
        return grid_ && (!needsList_ || listBox_) && grid_->LoadCount() == loads_ && Declaration_Module::NQ4OBJ;
    }
    QvsGridControl& grid() const { return *grid_; }
    QTreeWidget& listBox() const { return *listBox_; }

private:
    QPointer<QvsGridControl> grid_;
    QPointer<QTreeWidget> listBox_;
    bool needsList_;
    int loads_;
};

} // namespace

void FillList_Bank(int bank, QvsGridControl& grid)
{
    long long start = static_cast<long long>(bank) * 128 + 1;
    if (start == 4097)
        start = 4096;
    if (start == 4225) {
        load(grid, numberRun(951, 958), QStringLiteral("GM Drum Kits"));
        return;
    }
    load(grid, numberRun(start, start + 127), Program_Banks_Module::BankNameLG(bank));
}

void FillList_RomOrUser(int user, QvsGridControl& grid)
{
    if (user == 0)
        load(grid, numberRun(1, 1024), Program_Banks_Module::BankNameLGx(0));
    else
        load(grid, numberRun(1025, Global_Module::Bank_USER_Prg_end), Program_Banks_Module::BankNameLGx(user));
}

bool FillList_Category(int category, QvsGridControl& grid)
{
    if (!Declaration_Module::NQ4OBJ)
        return false;
    FillWatch watch(grid);
    NumberList values{0};
    for (int n = 1; n <= 2048; ++n) {
        // The store may be replaced while we yield; look it up each time.
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        const ObjProgramClass* program = store->Program.find(n);
        if (program && program->OK() && program->CatM() == category)
            values.push_back(n);
        if (!watch.yield())
            return false;
    }
    const QStringList& names = Program_Banks_Module::CategoryPrg_M;
    load(watch.grid(), values, category >= 0 && category < names.size() ? names[category] : QString());
    return true;
}

void FillList_Selected(QvsGridControl& grid, const QTreeWidget& listBox)
{
    // Read in one pass: the list box is the caller's and may change as soon as
    // the event loop runs.
    NumberList values{0};
    for (int i = 0; i < listBox.topLevelItemCount(); ++i)
        values.push_back(cellNumber(listBox.topLevelItem(i)->text(0)));
    load(grid, values, QString());
}

bool FillList_Object(int kind, QvsGridControl& grid, QTreeWidget& listBox, const QString& heading, bool sorted)
{
    return FillList_Object(kind, 1, lastNumberOfKind(kind), grid, listBox, heading, sorted, {});
}

bool FillList_Object(int kind, int first, int last, QvsGridControl& grid, QTreeWidget& listBox,
                     const QString& heading, bool sorted, const std::function<bool()>& stillWanted)
{
    if (!Declaration_Module::NQ4OBJ)
        return false;
    FillWatch watch(grid, &listBox);

    // Scan first, touching neither the list box nor the grid: a fill that is
    // abandoned while it yields leaves both as they were.
    std::vector<NumberedRow*> rows;
    const auto dropRows = [&rows] {
        qDeleteAll(rows);
        rows.clear();
    };
    last = std::min(last, lastNumberOfKind(kind));
    for (int n = first; n <= last; ++n) {
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        const StoredObject* object = store->Entry(kind, n);
        // A number the keyboard said holds nothing is not offered; one it has
        // not spoken for is named "(not read)" beside the copy's name.
        if (object && object->OK() && StoreSettle::ListingOf(kind, n) != StoreSettle::Listing::KeyboardHoldsNone)
            rows.push_back(new NumberedRow(n, StoreSettle::ListedName(kind, n, object->DisplayName())));
        if (!watch.yield() || (stillWanted && !stillWanted())) {
            dropRows();
            return false;
        }
    }

    // Fill, sort and read back in one step, so that a list box lent to more
    // than one picker never mixes two fills.
    QTreeWidget& list = watch.listBox();
    list.setSortingEnabled(false);
    list.clear();
    if (list.columnCount() < 2)
        list.setColumnCount(2);
    QList<QTreeWidgetItem*> items(rows.begin(), rows.end());
    rows.clear();
    list.addTopLevelItems(items);
    if (sorted)
        list.sortItems(1, Qt::AscendingOrder);

    NumberList values{0};
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        values.push_back(cellNumber(list.topLevelItem(i)->text(0)));
    load(watch.grid(), values, heading);
    return true;
}

bool FillList_Object(int kind, QvsGridControl& grid, const QString& heading, bool sorted)
{
    QTreeWidget scratch;
    return FillList_Object(kind, grid, scratch, heading, sorted);
}

} // namespace CommandModule
