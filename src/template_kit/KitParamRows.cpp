#include "template_kit/KitParamRows.h"

#include "app/MacModule.h"
#include "program/GEN_StrLayer_Module.h"

#include <algorithm>

namespace {

KitValue KitValueOfCell(const QString& text) { return KitValue::FromText(text.toLatin1()); }

} // namespace

namespace KitParamRows {

QList<Menu_Module::MenuItem> LayParMenu()
{
    // The groups are the layer parameter menu's own; the kit offers them
    // whole because a template is not tied to the program edited now.
    QList<Menu_Module::MenuItem> items{{QStringLiteral("    NONE "), NoneChosen}};
    items += GEN_StrLayer_Module::LayParItems(false);
    return items;
}

int PopLayParInx(int x, int y) { return Menu_Module::ShowItems(LayParMenu(), x, y, NothingChosen); }

std::vector<KitParamRow> RowsOf(const KitControl& control)
{
    std::vector<KitParamRow> list;
    for (int i = 0; i < control.rowsInUse(); ++i) {
        const KitBinding& row = control.rows[std::size_t(i)];
        const int id = row.PInx.toInt();
        const bool named = id >= 0 && id <= GEN_StrLayer_Module::CatalogueLast;
        list.push_back({QString::number(i + 1), QString::fromLatin1(row.PInx.text()),
                        named ? GEN_StrLayer_Module::LR_Label[std::size_t(id)] : QString(),
                        QString::number(row.PLayer.toInt() + 1), QString::fromLatin1(row.PMin.text()),
                        QString::fromLatin1(row.PMax.text()), row.active()});
    }
    return list;
}

void AddParam(std::vector<KitParamRow>& list)
{
    list.push_back({QString::number(list.size() + 1), QStringLiteral("-1"), QString(), QStringLiteral("1"),
                    QStringLiteral("0"), QStringLiteral("100"), true});
}

void SetParArray(KitControl& control, const std::vector<KitParamRow>& list, int r)
{
    if (r < 0 || r >= int(list.size()))
        return;
    control.PCount = std::min(int(list.size()), KitControl::MaxRows);
    if (r >= KitControl::MaxRows)
        return;
    const KitParamRow& cells = list[std::size_t(r)];
    KitBinding& row = control.rows[std::size_t(r)];
    row.PInx = KitValueOfCell(cells.Index);
    row.PLayer = MacModule::LeadingNumber(cells.Layer) - 1;
    row.PMin = KitValueOfCell(cells.Min);
    row.PMax = KitValueOfCell(cells.Max);
    row.PAct = cells.Active ? 1 : 0;
}

void RemoveParArray(KitControl& control, int r)
{
    if (r < 0 || r >= control.rowsInUse())
        return;
    // Every later element moves down, in use or not; the last keeps its value.
    std::copy(control.rows.begin() + r + 1, control.rows.end(), control.rows.begin() + r);
    control.PCount = control.rowsInUse() - 1;
}

void SetParControl(KitControl& control, const KitPanelFields& fields)
{
    control.Caption = fields.Caption.toLatin1();
    control.Min = KitValueOfCell(fields.Min);
    control.Max = KitValueOfCell(fields.Max);
    control.Left = MacModule::LeadingNumber(fields.Left);
    control.Top = MacModule::LeadingNumber(fields.Top);
    control.Width = MacModule::LeadingNumber(fields.Width);
    control.Height = MacModule::LeadingNumber(fields.Height);
    control.CntType = fields.Type;
    for (int r = 0; r < int(fields.rows.size()); ++r)
        SetParArray(control, fields.rows, r);
}

bool ApplyChoice(KitControl& control, std::vector<KitParamRow>& list, int r, int chosen)
{
    if (r < 0 || r >= int(list.size()) || chosen == NothingChosen)
        return false;
    if (chosen == NoneChosen) {
        list.erase(list.begin() + r);
        RemoveParArray(control, r);
        return true;
    }
    if (chosen < 0 || chosen > GEN_StrLayer_Module::CatalogueLast)
        return false;
    KitParamRow& row = list[std::size_t(r)];
    const auto n = std::size_t(chosen);
    row.Index = QString::number(chosen);
    row.Parameter = GEN_StrLayer_Module::LR_Label[n];
    row.Min = QString::number(GEN_StrLayer_Module::LR_Min[n]);
    row.Max = QString::number(GEN_StrLayer_Module::LR_Max[n]);
    SetParArray(control, list, r);
    return false;
}

} // namespace KitParamRows
