/*
 * Keeps at most one window per name in a static map of guarded pointers. Closing deletes the
 * window and nulls its entry, so the next show under that name builds a new one.
 */
#include "app/ui/PlaceholderWindow.h"

#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QMap<QString, QPointer<PlaceholderWindow>>& windows()
{
    static QMap<QString, QPointer<PlaceholderWindow>> map;
    return map;
}
} // namespace

PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& title, int editFunctionCode)
    : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    if (editFunctionCode != 0)
        bindEditMenu(editFunctionCode);
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("%1 is not part of this version of RT9 Editor yet.").arg(title), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(420, 160);
}

PlaceholderWindow& PlaceholderWindow::show(const QString& name, const QString& title, int editFunctionCode)
{
    // Indexing adds a null entry for a new name. While the window lives, a later call's title and
    // code are ignored.
    QPointer<PlaceholderWindow>& window = windows()[name];
    if (!window)
        window = new PlaceholderWindow(name, title, editFunctionCode);
    // Qualified because the static show hides QWidget's own.
    window->QWidget::show();
    window->raise();
    window->activateWindow();
    return *window;
}

// An unknown name gives nullptr and adds no entry.
PlaceholderWindow* PlaceholderWindow::existing(const QString& name) { return windows().value(name).data(); }
