#pragma once

#include <QLatin1String>
#include <QString>

// A window opened from an entry is told the entry's kind as a short code
// ("Szone", "S463"); the codes compare without regard to case.
namespace KindCodes {

inline bool isKind(const QString& kind, const char* code)
{
    return kind.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

} // namespace KindCodes
