#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The contextual menu seam: the menu is built here as plain entries and shown
// by the desktop (or by a test, which picks an entry).
namespace PopUpMenu {

struct Entry {
    QString text;   // "-" for a separator
    int tag = 0;    // 0 for a separator; otherwise the entry's index + 1
    bool enabled = true;   // a disabled entry is shown greyed and cannot be chosen
};

// Entries from a list of texts: "-" gives a separator, an empty text ends the
// list, any other text an item tagged with its index + 1.
QList<Entry> entriesFrom(const QStringList& items);

// Shows the entries at (x, y); returns the chosen entry's tag - 1, or -1 when
// nothing (or an untagged or disabled entry) was chosen.
int show(const QList<Entry>& entries, int x, int y);

// The function that shows a menu and returns the chosen entry's position in
// the list, or -1. The desktop installs one at start-up; tests install theirs.
using Presenter = std::function<int(const QList<Entry>&, int x, int y)>;
void setPresenter(Presenter presenter);

} // namespace PopUpMenu
