#pragma once

#include <QString>

// The six search views: the navigation tree offers them as items, the search
// combo is prepared with one of them and lists its rows accordingly.
namespace SearchViews {

inline const QString ProgramName = QStringLiteral("By Program Name Search");
inline const QString ProgramNumber = QStringLiteral("By Program Number");
inline const QString ProgramBank = QStringLiteral("By Program Bank");
inline const QString Category = QStringLiteral("By Category");
inline const QString SetupName = QStringLiteral("By Setup Name Search");
inline const QString SetupNumber = QStringLiteral("By Setup Number");

// View texts compare with letter case ignored, as every text the front end
// takes from a list.
inline bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

inline bool IsProgramView(const QString& view)
{
    return Same(view, ProgramName) || Same(view, ProgramNumber) || Same(view, ProgramBank) || Same(view, Category);
}
inline bool IsSetupView(const QString& view) { return Same(view, SetupName) || Same(view, SetupNumber); }

} // namespace SearchViews
