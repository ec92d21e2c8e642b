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
    int tag = 0;    // 0 for a separator or a group; otherwise what show() gives back, plus 1
    bool enabled = true;   // a disabled entry is shown greyed and cannot be chosen
    // A group's entries: the group opens them as a submenu and is never chosen
    // itself.
    QList<Entry> submenu{};
    bool checked = false;  // shown with a check mark
};

// Entries from a list of texts: "-" gives a separator, an empty text ends the
// list, any other text an item tagged with its index + 1.
QList<Entry> entriesFrom(const QStringList& items);

// Shows the entries at (x, y); returns the chosen entry's tag - 1, or -1 when
// nothing (or an untagged, disabled or group entry) was chosen.
int show(const QList<Entry>& entries, int x, int y);

// The presenter answers with a position in the menu as shown, counted in
// order through the whole tree: a group, then each entry of its submenu, then
// the entry after the group. In a menu without groups that is the index.
const Entry* entryAt(const QList<Entry>& entries, int position);
// The position of the first choosable entry tagged `tag`; -1 when none is.
int positionOf(const QList<Entry>& entries, int tag);

// The function that shows a menu and returns the chosen entry's position (as
// above), or -1. The desktop installs one at start-up; tests install theirs.
using Presenter = std::function<int(const QList<Entry>&, int x, int y)>;
void setPresenter(Presenter presenter);

} // namespace PopUpMenu
