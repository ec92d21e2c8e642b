/*
 * Routes menu commands to handlers looked up by lower-cased item name. Building a menu wires its
 * items to Run, and Bind swaps the tables Run reads, so the items stay in place while windows come
 * and go.
 */
#include "app/ui/NamedMenuBar.h"

#include "app/ui/MenuBars.h"
#include "app/ui/WindowMenuBar.h"

#include <QAction>
#include <QMenu>

NamedMenuBar::NamedMenuBar(const QString& name) : QMenuBar(nullptr) { setObjectName(name); }

void NamedMenuBar::Park(NamedMenuBar& bar) { WindowMenuBar::Park(bar); }

void NamedMenuBar::buildMenu(const char* name, const char* caption, std::initializer_list<ItemSpec> items)
{
    const MenuBarMenu menu{name, caption};
    std::vector<MenuBarItem> rows;
    for (const ItemSpec& item : items)
        rows.push_back({item.name, name, item.caption, item.shortcut});
    FillItemBar(*this, {&menu, 1}, rows, [this](const QString& itemName, int index) { Run(itemName, index); });
}

void NamedMenuBar::Bind(QObject* owner, const std::vector<Binding>& bindings, const std::vector<IndexedBinding>& indexed)
{
    owner_ = owner;
    // Both tables are emptied first, so a name the new owner leaves out runs nothing; a name
    // listed twice keeps its later handler.
    handlers_.clear();
    indexed_.clear();
    for (const auto& [name, handler] : bindings)
        handlers_.insert(QString::fromLatin1(name).toLower(), handler);
    for (const auto& [name, handler] : indexed)
        indexed_.insert(QString::fromLatin1(name).toLower(), handler);
}

bool NamedMenuBar::Run(const QString& name, int index)
{
    // The tables still hold a destroyed owner's handlers; the QPointer, null by then, stops them
    // from running.
    if (!owner_)
        return false;
    // Copies: the handler may close its window, which binds nothing more,
    // or open a new one, which binds afresh.
    if (index >= 0) {
        // With an index only this table is searched: a plain handler of the same name is no
        // fallback.
        const auto handler = indexed_.constFind(name.toLower());
        if (handler == indexed_.constEnd())
            return false;
        const IndexedHandler run = *handler;
        return run(index);
    }
    const auto handler = handlers_.constFind(name.toLower());
    if (handler == handlers_.constEnd())
        return false;
    const Handler run = *handler;
    return run();
}

QAction* NamedMenuBar::Item(const QString& name) { return FindMenuItem(this, name); }
