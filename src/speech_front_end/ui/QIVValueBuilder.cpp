#include "speech_front_end/ui/QIVValueBuilder.h"

#include "controls/ui/Cnt_POP.h"

#include <QSignalBlocker>

namespace QIVValueBuilder {

std::unique_ptr<Cnt_Combo> Make()
{
    auto builder = std::make_unique<Cnt_Combo>();
    builder->StandAlone = true;
    return builder;
}

QStringList Rows(const Cnt_Combo& builder)
{
    QStringList rows;
    rows.reserve(qsizetype(builder.Capt.size()));
    for (const QString& text : builder.Capt)
        rows << text;
    return rows;
}

bool Apply(Cnt_Combo& builder, int row)
{
    if (row < 0 || row >= builder.count())
        return false;
    {
        // The builder's own text handling would apply the row again, by the
        // first text that begins like it.
        const QSignalBlocker quiet(builder);
        builder.setCurrentIndex(row);
    }
    builder.ApplyRow(row);
    return true;
}

} // namespace QIVValueBuilder
