#include "app/ui/NamedMenuBar.h"

#include "app/ui/MenuBars.h"
#include "app/ui/WindowMenuBar.h"

#include <QAction>
#include <QMenu>

NamedMenuBar::NamedMenuBar(const QString& name) : QMenuBar(nullptr) { setObjectName(name); }

void NamedMenuBar::Park(NamedMenuBar& bar) { WindowMenuBar::Park(bar); }

void NamedMenuBar::buildMenu(const char* name, const char* caption, std::initializer_list<ItemSpec> items)
{
    QMenu* menu = addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    for (const ItemSpec& item : items) {
        const QString itemName = QLatin1String(item.name);
        QAction* action = nullptr;
        if (qstrcmp(item.caption, "-") == 0) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromLatin1(item.caption));
            action->setShortcut(MenuShortcut(item.shortcut));
            // No item of these bars moves into the application menu on macOS.
            action->setMenuRole(QAction::NoRole);
            connect(action, &QAction::triggered, this, [this, itemName] { Run(itemName); });
        }
        action->setObjectName(itemName);
    }
}

void NamedMenuBar::Bind(QObject* owner, const std::vector<Binding>& bindings, const std::vector<IndexedBinding>& indexed)
{
    owner_ = owner;
    handlers_.clear();
    indexed_.clear();
    for (const auto& [name, handler] : bindings)
        handlers_.insert(QString::fromLatin1(name).toLower(), handler);
    for (const auto& [name, handler] : indexed)
        indexed_.insert(QString::fromLatin1(name).toLower(), handler);
}

bool NamedMenuBar::Run(const QString& name, int index)
{
    if (!owner_)
        return false;
    // Copies: the handler may close its window, which binds nothing more,
    // or open a new one, which binds afresh.
    if (index >= 0) {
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
