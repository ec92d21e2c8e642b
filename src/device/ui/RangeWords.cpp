/*
 * Only builds the strings; the caller decides whether to speak them or show them.
 */
#include "device/ui/RangeWords.h"

#include "app/ui/SpokenFocus.h"

#include <QLabel>
#include <QLineEdit>

namespace RangeWords {

QString Opening(const QLabel& title, const QLineEdit& from, const QLineEdit& to)
{
    return title.text() + QLatin1Char(' ') + SpokenFocus::SpokenPlace(from) + QLatin1Char(' ')
        + SpokenFocus::SpokenPlace(to);
}

QString Range(const QString& label, int first, int last)
{
    QString kind = label;
    // At most one colon goes, and only from the end, so "Multi" passes through unchanged.
    if (kind.endsWith(QLatin1Char(':')))
        kind.chop(1);
    return QStringLiteral("%1 %2 to %3").arg(kind).arg(first).arg(last);
}

QString Objects(int count)
{
    // Only exactly 1 takes the singular, so zero reads "0 objects".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("object") : QStringLiteral("objects"));
}

} // namespace RangeWords
