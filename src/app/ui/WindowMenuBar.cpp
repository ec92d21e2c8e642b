#include "app/ui/WindowMenuBar.h"

#include "app/MacModule.h"
#include "app/ui/App.h"
#include "app/ui/MenuBars.h"
#include "main/Win_Manage_Module.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace WindowMenuBar {

namespace {

struct ServingBar {
    QPointer<QMenuBar> bar;
    int editCode;
};

std::vector<ServingBar>& servingBars()
{
    static std::vector<ServingBar> bars;
    return bars;
}

const char* const ContentName = "WindowContent";
const char* const BarName = "WindowMenuBar";
// On a bar: its commands are held. On an item: whether it is enabled once the
// hold ends.
const char* const HeldProperty = "commandsHeld";
const char* const EnabledProperty = "enabledAfterHold";

// The bar an item is in, through its menus and submenus.
const QMenuBar* barOf(const QAction& item)
{
    for (const QObject* up = item.parent(); up; up = up->parent()) {
        if (const auto* bar = qobject_cast<const QMenuBar*>(up))
            return bar;
    }
    return nullptr;
}

// The items a hold makes inert: every command but File > Exit; the menus and
// submenus still open, so that the user sees what waits.
bool heldByHold(const QAction& item)
{
    return !item.objectName().isEmpty() && !item.isSeparator() && !item.menu()
        && item.objectName() != QLatin1String("FileExit");
}

bool heldNow(const QAction& item)
{
    const QMenuBar* bar = barOf(item);
    return bar && bar->property(HeldProperty).toBool() && heldByHold(item);
}

// Enables or disables an item as the bar's rules say; an item of a held bar
// keeps the state for the end of the hold.
void setEnabling(QAction& item, bool enabled)
{
    item.setProperty(EnabledProperty, enabled);
    item.setEnabled(enabled && !heldNow(item));
}

// What the application's bar says of an item, the window bar says too; the
// Edit items of a window with a function set of its own keep their enabling
// and what they do for that window (their tool tips).
void mirror(const QAction& from, QAction& to, bool ownEnabling)
{
    to.setText(from.text());
    to.setVisible(from.isVisible());
    if (from.isCheckable())
        to.setChecked(from.isChecked());
    if (!ownEnabling) {
        setEnabling(to, from.isEnabled());
        to.setToolTip(from.toolTip());
    }
}

// The bar a window carries: the one menu bar among its direct children.
QMenuBar* carriedBar(const QWidget& window)
{
    return window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's own Edit items as the texts of the window they serve say.
void setEditItems(QMenuBar& bar, const Win_Manage_Module::EditTexts& texts)
{
    SetEditItems(&bar, texts);
    // Enabled or not as the texts say; a held bar keeps that for later.
    for (QAction* item : bar.findChildren<QAction*>()) {
        if (IsEditItem(item->objectName()))
            setEnabling(*item, item->isEnabled());
    }
}

// The area a window's children sit in.
class ContentArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override { return !PassKeyOn(*event) && QWidget::event(event); }
};

// Makes a child widget as its show does (QWidget::create is for the widget
// itself to call).
struct WidgetMaker : QWidget {
    static void Make(QWidget& widget) { (widget.*&WidgetMaker::create)(0, true, true); }
};

int barHeight(const QWidget& window)
{
    const QMenuBar* bar = carriedBar(window);
    return bar ? bar->height() : 0;
}

// The window takes the bar above a content area that takes its children at
// the places the window gave them, and grows by the bar's height.
QWidget* carry(QWidget& window, QMenuBar& bar)
{
    bar.setParent(&window);
    // The bar looks as the main window's does, not as the window's own dark
    // palette and fonts would make it.
    QPalette palette = QApplication::palette(&bar);
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar.setPalette(palette);
    QFont font = QApplication::font(&bar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar.setFont(font);
    bar.setAutoFillBackground(true);
    bar.show();

    const QSize size = window.size();
    const int top = bar.sizeHint().height();
    QWidget* content = MakeContent(window, top);
    bar.setGeometry(0, 0, size.width(), top);
    const QSize min = window.minimumSize();
    const QSize max = window.maximumSize();
    if (min == max) {
        window.setFixedSize(size.width(), size.height() + top);
    } else {
        if (min.height() > 0)
            window.setMinimumHeight(min.height() + top);
        if (max.height() < QWIDGETSIZE_MAX)
            window.setMaximumHeight(std::min(max.height() + top, QWIDGETSIZE_MAX));
        window.resize(size.width(), size.height() + top);
    }
    return content;
}

// Holds the bars that outlive the windows carrying them while no window
// does: a window of its own that is never shown, so that on macOS a parked
// bar is never taken for the application's bar.
QWidget& keeper()
{
    static QPointer<QWidget> keeper;
    if (!keeper) {
        keeper = new QWidget;
        keeper->setObjectName(QStringLiteral("ParkedMenuBars"));
        keeper->winId();
    }
    return *keeper;
}

} // namespace

QWidget* Attach(QWidget& window, int editCode)
{
    QMenuBar* app = App::menuBar();
    if (MacModule::MACX || !app)
        return nullptr;
    QMenuBar* bar = BuildMenuBar([editCode](const QString& name) {
        // The window's own Edit items act on the window, whichever window
        // the Edit menu served last.
        if (editCode >= 0 && IsEditItem(name) && Win_Manage_Module::FRMcur != editCode)
            App::FRM_FunctionSet(editCode);
        App::Dispatch(name);
    });
    bar->setObjectName(QLatin1String(BarName));
    for (QAction* item : bar->findChildren<QAction*>()) {
        const QString name = item->objectName();
        QAction* source = name.isEmpty() ? nullptr : FindMenuItem(app, name);
        if (!source)
            continue;
        const bool ownEnabling = editCode >= 0 && IsEditItem(name);
        mirror(*source, *item, ownEnabling);
        QObject::connect(source, &QAction::changed, item,
                         [source, item, ownEnabling] { mirror(*source, *item, ownEnabling); });
    }
    if (editCode >= 0) {
        setEditItems(*bar, Win_Manage_Module::EditMenuTexts(editCode));
        servingBars().push_back({bar, editCode});
    }

    return carry(window, *bar);
}

QWidget* AttachOwn(QWidget& window, QMenuBar& bar)
{
    if (MacModule::MACX) {
        // The system shows a bar that belongs to a window while that window
        // is active.
        bar.setParent(&window);
        return nullptr;
    }
    return carry(window, bar);
}

void Park(QMenuBar& bar)
{
    bar.hide();
    bar.setParent(&keeper());
}

void Release(QWidget& window, QMenuBar& bar)
{
    // A later window may have taken the bar already.
    if (bar.parentWidget() == &window)
        Park(bar);
}

QWidget* MakeContent(QWidget& window, int top)
{
    auto* content = new ContentArea(&window);
    content->setObjectName(QLatin1String(ContentName));
    const QObjectList children = window.children();
    for (QObject* child : children)
        Adopt(window, *content, child);
    content->setGeometry(0, top, window.width(), window.height());
    return content;
}

int BarHeight(const QWidget& window) { return barHeight(window); }

bool PassKeyOn(QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    event.ignore();
    return true;
}

void Adopt(QWidget& window, QWidget& content, QObject* child)
{
    auto* widget = qobject_cast<QWidget*>(child);
    // What holds the content (a scroll area) stays the window's own.
    if (!widget || widget->isWindow() || widget->parent() != &window || widget == &content ||
        widget->isAncestorOf(&content) || qobject_cast<QMenuBar*>(widget))
        return;
    const QRect place = widget->geometry();
    const bool shown = widget->isVisible();
    const bool created = widget->testAttribute(Qt::WA_WState_Created);
    widget->setParent(&content);
    widget->setGeometry(place);
    // A child is polished, and so adopted, in the middle of its first show,
    // after it was made; the new parent unmakes it, and a child left unmade
    // would stay shown through a later hide.
    if (created && content.testAttribute(Qt::WA_WState_Created))
        WidgetMaker::Make(*widget);
    if (shown)
        widget->show();
}

void Fit(QWidget& window, QWidget& content)
{
    const int top = barHeight(window);
    if (QMenuBar* bar = carriedBar(window))
        bar->resize(window.width(), top);
    // Content that scrolls is fitted by its scroll area.
    if (content.parentWidget() == &window)
        content.setGeometry(0, top, window.width(), std::max(0, window.height() - top));
}

void ShiftPainter(QPainter* painter, const QWidget& content)
{
    painter->translate(content.mapTo(content.window(), QPoint(0, 0)));
}

void SetEditTexts(int code, const Win_Manage_Module::EditTexts& texts)
{
    auto& bars = servingBars();
    std::erase_if(bars, [](const ServingBar& serving) { return !serving.bar; });
    for (const ServingBar& serving : bars) {
        if (serving.editCode == code)
            setEditItems(*serving.bar, texts);
    }
}

void HoldCommands(QWidget& window, bool held)
{
    QMenuBar* bar = carriedBar(window);
    if (!bar || bar->property(HeldProperty).toBool() == held)
        return;
    const QList<QAction*> items = bar->findChildren<QAction*>();
    if (held) {
        for (QAction* item : items) {
            if (heldByHold(*item))
                item->setProperty(EnabledProperty, item->isEnabled());
        }
    }
    bar->setProperty(HeldProperty, held);
    for (QAction* item : items) {
        if (heldByHold(*item))
            item->setEnabled(!held && item->property(EnabledProperty).toBool());
    }
}

} // namespace WindowMenuBar
