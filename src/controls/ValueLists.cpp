#include "controls/ValueLists.h"

#include "app/Declaration_Module.h"
#include "controls/ParControlRow.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4ProgClass.h"
#include "texts/FX_Fun_Module.h"
#include "texts/NQ4_Labels_Module.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

void ValueList::ClearRows()
{
    Capt.clear();
    ValInx.clear();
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
        if (text.isNull())
            return true;
        if (!list.AddRow(text, int(v)))
            break;
    }
    return true;
}

bool MakeFXC(ValueList& list)
{
    for (long long v = list.MinX; v <= list.MaxX; ++v) {
        if (!list.AddRow(FX_Fun_Module::Let_FXCOM_VALUELAB(0, int(v)), int(v)))
            break;
    }
    return true;
}

void AddKeyMaps(ValueList& list)
{
    const auto& keyMaps = store().KeyMap;
    // By name first, then by number and name: a typed name and a typed number
    // each find the key map.
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k <= 999; ++k) {
            const ObjKeyMapClass& keyMap = keyMaps[std::size_t(k)];
            if (!keyMap.OK())
                continue;
            const QString name = QString::fromLatin1(keyMap.Name());
            list.AddRow(pass == 0 ? name : QString::number(k) + QStringLiteral("  ") + name, k);
        }
    }
}

void AddAlternativeInputs(ValueList& list)
{
    list.AddRow(QStringLiteral("NONE"), 127);
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    if (!program)
        throw std::invalid_argument("no edited program on the current channel");
    // The layer being edited cannot feed itself.
    for (int i = 0; i < program->ProgramLayerNo; ++i) {
        if (i != Declaration_Module::CUR_LAYER)
            list.AddRow(QString::number(i + 1), i);
    }
}

bool AddAsrOrPercentRows(ValueList& list, int layerParameter)
{
    const auto inAny = [layerParameter](std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [first, last] : ranges) {
            if (layerParameter >= first && layerParameter <= last)
                return true;
        }
        return false;
    };
    if (inAny({{28, 34}, {44, 50}, {60, 66}, {88, 90}, {93, 95}})) {
        list.AddRange([](int v) { return NQ4_Labels_Module::PEPASR(v); });
        return true;
    }
    if (inAny({{35, 40}, {51, 57}, {67, 73}, {144, 144}})) {
        list.AddRange([](int v) { return NQ4_Labels_Module::PEPPERCENT(v); });
        return true;
    }
    return false;
}

} // namespace ValueLists
