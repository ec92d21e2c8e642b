#pragma once

#include "program/ColStrClass.h"

#include <QString>
#include <QStringList>

#include <optional>

// The favourites organiser ("LFAVORG") works on a copy of the layer mixer's
// favourites: its rows are reordered and removed there, and only "OK" gives
// the copy back to the mixer. These are its rules; the window shows FAVOR
// row for row.
namespace GEN_StrLayer_Module {

struct FavoritesOrganizer {
    // The organiser's buttons, by their index.
    enum Button { Up = 0, Down = 1, Remove = 2, OK = 3, Cancel = 4 };

    // The working copy: row i of the window shows item i.
    ColStrClass FAVOR;
    // The kind of list organised: "LF", the layer mixer's favourites.
    QString Typex;

    // Drops the working copy and takes a fresh one of the list.
    void Fill(const QString& kind, const ColStrClass& list);
    // The text of every row, as the favourites menu shows the favourite.
    QStringList RowTexts() const;
    // Carries out "Up", "Down" or "Remove" on the selected row (-1 for none):
    // the row to select afterwards (-1 for none), or nothing when the button
    // does nothing (no row selected, the first row up, the last row down).
    std::optional<int> Move(Button button, int selected);
    // "OK": the mixer's favourites become a copy of the working one.
    void GiveBack() const;
};

} // namespace GEN_StrLayer_Module
