/*
 * Fills and searches the rows of a value chooser, each a text paired with the value it stands for.
 * The builders append through AddRow and don't clear first, so a list being reused needs ClearRows
 * before them. Rows are then found by typed text or by value.
 */
#include "controls/ValueLists.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ParControlRow.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "texts/FX_Fun_Module.h"

#include <algorithm>
#include <stdexcept>

void ValueList::ClearRows()
{
    Capt.clear();
    ValInx.clear();
    // Count is the index of the last row, not the number of rows: -1 when empty, 2 with three
    // rows.
    Count = -1;
}

bool ValueList::AddRow(const QString& text, int value)
{
    if (Rows() >= MaxRows)
        return false;
    Capt.push_back(text);
    ValInx.push_back(value);
    Count = Rows() - 1;
    return true;
}

// The first row that starts with the text wins, so typing "1" picks "10" if it stands before "1".
// A typed ".5" is looked up as "0.5".
int ValueList::MatchRow(const QString& typed) const
{
    QString text = typed.trimmed();
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    if (text.isEmpty())
        return -1;
    const int last = std::min(Count, Rows() - 1);
    for (int row = 0; row <= last; ++row) {
        if (Capt[std::size_t(row)].startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

// Searches from the end, so among rows sharing a value the last one is returned.
int ValueList::LastRowOf(int value) const
{
    for (int row = std::min(Count, Rows() - 1); row >= 0; --row) {
        if (ValInx[std::size_t(row)] == value)
            return row;
    }
    return -1;
}

namespace ValueLists {

namespace {
NQ4Class& store()
{
    if (!Declaration_Module::NQ4OBJ)
        throw std::invalid_argument("the object store does not exist");
    return *Declaration_Module::NQ4OBJ;
}
} // namespace

bool MakePrgNo(ValueList& list)
{
    const NQ4Class& objects = store();
    // Unused numbers are skipped, so a row's index is not its program number; ValInx holds that.
    for (int number = 1; number <= 2048; ++number) {
        const ObjProgramClass* program = objects.Program.find(number);
        if (program && program->OK())
            list.AddRow(QString::number(number) + QLatin1Char(' ') + program->DisplayName(), number);
    }
    return true;
}

bool MakeMAFX(ValueList& list, const ParControlRowFormat* row, int index)
{
    list.IndexX = index;
    if (!row)
        throw std::invalid_argument("no effect parameter row");
    list.MinX = row->Min;
    list.MaxX = row->Max;
    // The texts the row itself shows, so the list offers what the row reads.
    for (long long v = list.MinX; v <= list.MaxX; ++v) {
        const QString text = row->ValueText(index, int(v));
        // A null text ends the list and keeps the rows so far; an empty but non-null text still
        // makes a row.
        if (text.isNull())
            return true;
        if (!list.AddRow(text, int(v)))
            break;
    }
    return true;
}

bool MakeFXC(ValueList& list)
{
    // MinX and MaxX must be set beforehand; if MinX is the greater, no row is added.
    for (long long v = list.MinX; v <= list.MaxX; ++v) {
        if (!list.AddRow(FX_Fun_Module::Let_FXCOM_VALUELAB(0, int(v)), int(v)))
            break;
    }
    return true;
}

} // namespace ValueLists
