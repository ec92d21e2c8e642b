/*
 * Turns a control's stored bindings into rows of text for editing and writes edited rows back.
 * FieldsOf and RowsOf read the control out; SetParControl and SetParArray store cells into it,
 * keeping number cells as typed. Row r of the list stands for binding r of the control, so a
 * deletion has to take the same position out of both. Layers are 1-based in the rows and 0-based
 * in the bindings. AddParam and TypedIndex change only the row list, and the control learns of it
 * at the next SetParArray.
 */
#include "template_kit/KitParamRows.h"

#include "app/MacModule.h"
#include "program/GEN_StrLayer_Module.h"

#include <algorithm>

namespace {

KitValue KitValueOfCell(const QString& text) { return KitValue::FromText(text.toLatin1()); }

QString KitTextOrDefault(const KitValue& value, const char* empty)
{
    return value.text().isEmpty() ? QString::fromLatin1(empty) : QString::fromLatin1(value.text());
}

// Fills the row's number, name and range from catalogue entry n.
void KitFillFromCatalogue(KitParamRow& row, int n)
{
    // No range check here: callers must pass n from 0 to CatalogueLast. The row's layer and active
    // state stay as they were.
    const auto at = std::size_t(n);
    row.Index = QString::number(n);
    row.Parameter = GEN_StrLayer_Module::LR_Label[at];
    row.Min = QString::number(GEN_StrLayer_Module::LR_Min[at]);
    row.Max = QString::number(GEN_StrLayer_Module::LR_Max[at]);
}

} // namespace

namespace KitParamRows {

// ApplyChoice takes the chosen code: NoneChosen deletes the row, a catalogue number fills it.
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
        // Checked before the label lookup; an id outside the catalogue still shows its number,
        // with an empty name.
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
    // Index -1 keeps the new row from being sent until a parameter is chosen.
    list.push_back({QString::number(list.size() + 1), QStringLiteral("-1"), QString(), QStringLiteral("1"),
                    QStringLiteral("0"), QStringLiteral("100"), true});
}

void SetParArray(KitControl& control, const std::vector<KitParamRow>& list, int r)
{
    if (r < 0 || r >= int(list.size()))
        return;
    // The count follows the whole list, whichever row is stored: 3 rows give 3, 450 give 401. Rows
    // past the last binding are then dropped.
    control.PCount = std::min(int(list.size()), KitControl::MaxRows);
    if (r >= KitControl::MaxRows)
        return;
    const KitParamRow& cells = list[std::size_t(r)];
    KitBinding& row = control.rows[std::size_t(r)];
    row.PInx = KitValueOfCell(cells.Index);
    // Layer "1" is stored as 0; a cell reading 0 becomes -1, which sendable() refuses.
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
    // Counts from the clamped value, so a PCount of 500 becomes 400, and the check above keeps it
    // from going below 0.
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
        // A row added but not yet stored lies past the control's count, so only the list loses it.
        // True tells the caller that a row went.
        list.erase(list.begin() + r);
        RemoveParArray(control, r);
        return true;
    }
    if (chosen < 0 || chosen > GEN_StrLayer_Module::CatalogueLast)
        return false;
    KitFillFromCatalogue(list[std::size_t(r)], chosen);
    SetParArray(control, list, r);
    return false;
}

KitPanelFields FieldsOf(const KitControl& control)
{
    KitPanelFields fields;
    fields.Caption = QString::fromLatin1(control.Caption);
    fields.Min = KitTextOrDefault(control.Min, "0");
    fields.Max = KitTextOrDefault(control.Max, "100");
    fields.Left = QString::number(control.Left);
    fields.Top = QString::number(control.Top);
    fields.Width = QString::number(control.Width);
    fields.Height = QString::number(control.Height);
    fields.Type = control.CntType.toInt();
    fields.rows = RowsOf(control);
    return fields;
}

void TypedIndex(KitParamRow& row)
{
    const int n = MacModule::LeadingNumber(row.Index);
    // A number whose catalogue label is empty is treated like one out of range.
    if (n >= 0 && n <= GEN_StrLayer_Module::CatalogueLast && !GEN_StrLayer_Module::LR_Label[std::size_t(n)].isEmpty()) {
        KitFillFromCatalogue(row, n);
        return;
    }
    row.Index = QStringLiteral("-1");
    row.Parameter.clear();
    row.Min = QStringLiteral("0");
    row.Max = QStringLiteral("100");
}

QStringList LayerEntries()
{
    QStringList entries;
    // Runs from "Layer 1" to "Layer 32", so an entry's position is the stored layer.
    for (int layer = 1; layer <= LastKitLayer + 1; ++layer)
        entries << QStringLiteral("Layer %1").arg(layer);
    return entries;
}

} // namespace KitParamRows
