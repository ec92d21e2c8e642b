#pragma once

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAction;

// A window's own menu bar, apart from the application's, whose items are
// known by name: each command runs the handler that the window bound under
// the item's name, names compared without regard to letter case; an item
// with no bound handler, a separator or a menu title runs nothing. One bar
// serves the whole program run, so what a window last gave its items is
// still there when the next window opens.
class NamedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;
    using Binding = std::pair<const char*, Handler>;

    // A handler of items of one name told apart by an index.
    using IndexedHandler = std::function<bool(int index)>;
    using IndexedBinding = std::pair<const char*, IndexedHandler>;

    // Replaces the bindings by those of owner, a window just constructed;
    // they run only while owner exists.
    void Bind(QObject* owner, const std::vector<Binding>& bindings, const std::vector<IndexedBinding>& indexed = {});
    // Runs the handler bound under the name (for an index of 0 or more, the
    // indexed handler); false when none is bound or its owner is gone, else
    // the handler's answer.
    bool Run(const QString& name, int index = -1);

    // The bar's item of that name (a command, separator or menu title), or
    // nullptr.
    QAction* Item(const QString& name);

protected:
    explicit NamedMenuBar(const QString& name);

    struct ItemSpec {
        const char* name;
        const char* caption; // "-": a separator
        const char* shortcut;
    };
    void buildMenu(const char* name, const char* caption, std::initializer_list<ItemSpec> items);

    // Keeps the bar parked with the window bars' keeper while no window
    // carries it, so it is never taken for the application's bar and
    // outlives every window.
    static void Park(NamedMenuBar& bar);

private:
    QPointer<QObject> owner_;
    QHash<QString, Handler> handlers_; // by the bound name in lower case
    QHash<QString, IndexedHandler> indexed_;
};
