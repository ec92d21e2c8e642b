#pragma once

#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;

// The librarian window's own menu bar, apart from the application's: File,
// Bank, Librarian, MIDI, Options and Help, with 27 commands and 11
// separators. One bar serves the whole program run: it is built on the first
// request and every librarian window carries that same bar, so the captions,
// visible and enabled states the window last gave its items are still there
// when the next window opens.
//
// Each command runs the handler that the window bound under the item's name,
// names compared without regard to letter case; an item with no bound
// handler, a separator or a menu title runs nothing.
class MenuBank : public QMenuBar {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;
    using Binding = std::pair<const char*, Handler>;

    // The shared bar, built on first request.
    static MenuBank& shared();

    // Replaces the bindings by those of owner, a window just constructed;
    // they run only while owner exists.
    void Bind(QObject* owner, const std::vector<Binding>& bindings);
    // Runs the handler bound under the name; false when none is bound or
    // its owner is gone, else the handler's answer.
    bool Run(const QString& name);

    // The bar's item of that name (a command, separator or menu title), or
    // nullptr.
    QAction* Item(const QString& name);

private:
    MenuBank();

    // The menus in the order they stand in the bar.
    void Untitled0();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();

    struct ItemSpec {
        const char* name;
        const char* caption; // "-": a separator
        const char* shortcut;
    };
    void buildMenu(const char* name, const char* caption, std::initializer_list<ItemSpec> items);

    QPointer<QObject> owner_;
    QHash<QString, Handler> handlers_; // by the bound name in lower case
};
