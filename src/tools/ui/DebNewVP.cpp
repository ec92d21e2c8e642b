#include "tools/ui/DebNewVP.h"

#include "files/DataFileLoader.h"
#include "program/VP_Module.h"
#include "tools/VPScan.h"
#include "tools/ui/DeveloperControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

namespace {

constexpr int ScanTextSize = 14;

} // namespace

DebNewVP::DebNewVP() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeResizableWindow(*this, "DebNewVP", "Untitled", {818, 544});
    bindScrolling();

    LIST = new QTreeWidget(this);
    LIST->setGeometry(0, 0, 638, 347);
    LIST->setColumnCount(1);
    LIST->setHeaderHidden(true);
    LIST->setRootIsDecorated(false);
    LIST->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LIST->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DeveloperControls::SetTextSize(LIST, ScanTextSize);

    Timer1 = new QTimer(this);
    Timer1->setInterval(StepMilliseconds);
    BevelButton1 = DeveloperControls::button(this, "Start", {709, 85, 60, 22});

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });

    bindView(VPScan::Window, VPScan::Hooks{
        [this](const QList<QStringList>& rows) { showRows(rows); },
        [this](const QString& title) { setWindowTitle(title); },
    });
}

DebNewVP::~DebNewVP() = default;

void DebNewVP::ShowShared()
{
    DebNewVP& window = instance();
    window.showInFront();
}

void DebNewVP::BevelButton1_Action()
{
    Timer1->setSingleShot(false);
    Timer1->start();
}

void DebNewVP::Timer1_Action()
{
    if (!VPScan::Step())
        Timer1->stop();
    rideOnModal();
}

void DebNewVP::rideOnModal()
{
    // The info window a step shows runs modally over the editor, which
    // would turn away every click on this window, its close box included,
    // for as long as the scan runs. A window that rides on the modal one is
    // not blocked by it; it leaves this window when it goes.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == this || !isVisible())
        return;
    modal->winId();
    winId();
    windowHandle()->setTransientParent(modal->windowHandle());
}

void DebNewVP::showRows(const QList<QStringList>& rows)
{
    // The six columns of the scan, and the entry's value after them.
    const std::vector<int> widths = DataFileLoader::ColumnWidths(QLatin1String(PVP_Class::DebugColumnWidths));
    LIST->clear();
    LIST->setColumnCount(int(widths.size()) + 1);
    for (std::size_t c = 0; c < widths.size(); ++c)
        LIST->setColumnWidth(int(c), widths[c]);
    QList<QTreeWidgetItem*> items;
    for (const QStringList& row : rows)
        items << new QTreeWidgetItem(row);
    LIST->addTopLevelItems(items);
}

void DebNewVP::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // The list fills the window; "Start" stays above it.
    if (event->oldSize().isValid())
        LIST->setGeometry(0, 0, content().width(), content().height());
}

void DebNewVP::closeEvent(QCloseEvent* event)
{
    // No step runs between the closing and the window's end.
    Timer1->stop();
    ViewWindow<QWidget>::closeEvent(event);
}
