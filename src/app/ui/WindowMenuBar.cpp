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

// What the application's bar says of an item, the window bar says too; the
// Edit items of a window with a function set of its own keep their enabling.
void mirror(const QAction& from, QAction& to, bool ownEnabling)
{
    to.setText(from.text());
    to.setVisible(from.isVisible());
    if (from.isCheckable())
        to.setChecked(from.isChecked());
    if (!ownEnabling)
        to.setEnabled(from.isEnabled());
}

int barHeight(const QWidget& window)
{
    const auto* bar = window.findChild<QMenuBar*>(QLatin1String(BarName), Qt::FindDirectChildrenOnly);
    return bar ? bar->height() : 0;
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
    bar->setParent(&window);
    bar->setObjectName(QLatin1String(BarName));
    // The bar looks as the main window's does, not as the window's own dark
    // palette and fonts would make it.
    QPalette palette = QApplication::palette(bar);
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar->setPalette(palette);
    QFont font = QApplication::font(bar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(font);
    bar->setAutoFillBackground(true);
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
        SetEditItems(bar, Win_Manage_Module::EditMenuTexts(editCode));
        servingBars().push_back({bar, editCode});
    }

    auto* content = new QWidget(&window);
    content->setObjectName(QLatin1String(ContentName));
    const QSize size = window.size();
    const int top = bar->sizeHint().height();
    const QObjectList children = window.children();
    for (QObject* child : children)
        Adopt(window, *content, child);
    bar->setGeometry(0, 0, size.width(), top);
    content->setGeometry(0, top, size.width(), size.height());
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

void Adopt(QWidget& window, QWidget& content, QObject* child)
{
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || widget->parent() != &window || widget == &content ||
        widget->objectName() == QLatin1String(BarName))
        return;
    const QRect place = widget->geometry();
    const bool shown = widget->isVisible();
    widget->setParent(&content);
    widget->setGeometry(place);
    if (shown)
        widget->show();
}

void Fit(QWidget& window, QWidget& content)
{
    const int top = barHeight(window);
    if (auto* bar = window.findChild<QMenuBar*>(QLatin1String(BarName), Qt::FindDirectChildrenOnly))
        bar->resize(window.width(), top);
    content.setGeometry(0, top, window.width(), std::max(0, window.height() - top));
}

void ShiftPainter(QPainter* painter, const QWidget& content) { painter->translate(content.pos()); }

void SetEditTexts(int code, const Win_Manage_Module::EditTexts& texts)
{
    auto& bars = servingBars();
    std::erase_if(bars, [](const ServingBar& serving) { return !serving.bar; });
    for (const ServingBar& serving : bars) {
        if (serving.editCode == code)
            SetEditItems(serving.bar, texts);
    }
}

} // namespace WindowMenuBar
