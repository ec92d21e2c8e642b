#include "multi/SetupRows.h"

#include "controls/ParameterFamily.h"

namespace SetupRows {

void Create(std::vector<QvSVirPRGCont>& table, int first, int last, int size)
{
    if (int(table.size()) < size)
        table.resize(std::size_t(size));
    for (int id = first; id <= last && id < int(table.size()); ++id)
        table[std::size_t(id)] = QvSVirPRGCont();
}

void SetUpAddressed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows)
{
    for (const SetupRow& r : rows) {
        QvSVirPRGCont& c = table.at(std::size_t(r.id));
        c.SetCont(r.id, QString::fromLatin1(r.caption), r.min, r.max, ParameterFamily::Multi, r.group, r.segment,
                  r.instance, r.parameter, r.format);
        c.nValue = -999;
    }
}

void SetUpComputed(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows)
{
    for (const SetupRow& r : rows) {
        QvSVirPRGCont& c = table.at(std::size_t(r.id));
        const SetupPlace& p = r.place;
        c.InitBounds(p.left, p.top, p.width, p.height, p.visible, p.backStyle);
        c.InitParams(r.id, QString::fromLatin1(r.caption), ParameterFamily::Multi, r.min, r.max, 0, 5555, 0, r.format,
                     r.group, 1111);
        c.nValue = -999;
        c.InitApear(p.look.cntType, p.look.valueLabWidth, p.look.align, p.look.hasBevel, p.look.hasCaption,
                    p.look.sliderSize);
    }
}

void Place(std::vector<QvSVirPRGCont>& table, std::span<const SetupRow> rows, int dx, int dy)
{
    for (const SetupRow& r : rows) {
        QvSVirPRGCont& c = table.at(std::size_t(r.id));
        const SetupPlace& p = r.place;
        c.InitBounds(p.left + dx, p.top + dy, p.width, p.height, p.visible, p.backStyle);
        c.InitApear(p.look.cntType, p.look.valueLabWidth, p.look.align, p.look.hasBevel, p.look.hasCaption,
                    p.look.sliderSize);
    }
}

} // namespace SetupRows
