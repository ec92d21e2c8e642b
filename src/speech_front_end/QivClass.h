#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// The speaking front end's navigation tree.
class QivClass {
public:
    // The multi page's zone rows: "Zone ", j + 1, a blank and names(j) for
    // zones 0 to last; a non-empty text replaces the page's first row.
    void ADD_ZONES(const QString& text, const QStringList& names, int last)
    {
        if (!text.isEmpty())
            SetupHeading = text;
        ++ZoneSummaries;
        SetupZoneRows.clear();
        for (int j = 0; j <= last && j < names.size(); ++j)
            SetupZoneRows.append(QStringLiteral("Zone %1 %2").arg(j + 1).arg(names[j]));
    }
    // The "Edit Program" column's layer rows (row 4 onward): "Layer ", i + 1,
    // a blank and names(i) for layers 0 to last; a non-empty text replaces
    // the column's first row, an empty one leaves the column's own.
    void ADD_LAYERS(const QString& text, const QStringList& names, int last)
    {
        EditProgramHeading = text;
        EditProgramLayers.clear();
        for (int i = 0; i <= last && i < names.size(); ++i)
            EditProgramLayers.append(QStringLiteral("Layer %1 %2").arg(i + 1).arg(names[i]));
    }
    void SetControlFocus() {}

    QString SetupHeading;
    QStringList SetupZoneRows;
    // How many zone summaries have filled the rows: a watch over a request
    // tells from it whether the answer came.
    int ZoneSummaries = 0;
    QString EditProgramHeading;
    // The caption of each channel's program in the channel list.
    std::array<QString, 16> ChanName;
    QStringList EditProgramLayers;
};

namespace QIVS_Module {
inline std::unique_ptr<QivClass> QIVC;
}
