#include "arpeggiator/ui/ArpLibWindow.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/Arp_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "library/ui/ChooserViews.h"
#include "model/NQ4Class.h"

#include <QPointer>

namespace {

const QColor ArpLibBack(50, 52, 56);
// The All view lists every number a stored object may have, further than
// the programs go; the rows past the last program stay empty.
constexpr int AllRows = 2560;
// The owner of the opener installed at start-up.
constexpr char OpenerOwner = 0;

} // namespace

ArpLibWindow::ArpLibWindow()
    : ChooserWindow(ArpLibBack, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("ArpLib"));
    bindOpenFlag(Arp_Module::ArpLib_on, OpenWhile::Created);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arp"));
    const ChooserParts::ArpChooser parts = ChooserParts::BuildArpChooser(
        *this, QStringLiteral("ABGrid"), [this](int n) { SelectObject(n); }, [this] { GridShowType(GridMode); });
    ABGrid = parts.list;
    ExitC = parts.ok;
    ButF = parts.view;
    ABGrid->GetCaption = [](int n, int column) {
        return ArpLib::CellText(Declaration_Module::NQ4OBJ.get(), n, column);
    };
    // A contextual click picks its row as every press does, and offers
    // nothing more: the stored-object menus have no entries for programs,
    // and nothing here may act on another kind.

    // Shown, and pressing it does nothing: the program library has a window
    // of its own.
    ButLib = ChooserParts::LookButton(this, QStringLiteral("ButLib"), QRect(10, 2, 70, 18),
                                      QStringLiteral("MANAGER"), 93);
    ButLib->FontSize = 10;
}

ArpLibWindow& ArpLibWindow::instance() { return openedInstance(); }

void ArpLibWindow::Install()
{
    ArpLib::Opener.Slot.install(&OpenerOwner, {[](const ArpLib::Request&) { ShowMe(); }});
}

void ArpLibWindow::ShowMe()
{
    // The first listing yields to the event loop, where a quit may end the
    // window before it shows.
    const QPointer<ArpLibWindow> window(&instance());
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void ArpLibWindow::CloseOpen()
{
    if (ArpLibWindow* window = existing(); window && Arp_Module::ArpLib_on)
        window->close();
}

void ArpLibWindow::Event_Open()
{
    QPointer<ArpLibWindow> self(this);
    GridShowType(GridMode);
    if (self && MacModule::MACX)
        ResizeMe();
}

void ArpLibWindow::SelectObject(int n)
{
    MBn = n / 128;
    MPr = n % 128;
    Cur_Obj = n;
    ArpLib::SelectObject(n);
}

void ArpLibWindow::GridShowType(int view)
{
    ChooserViews::Show(view, TransferType::Program, *ABGrid, *ButF, GridMode, AllRows,
                       QStringLiteral("All Presets:"));
}

void ArpLibWindow::ResizeMe()
{
    ABGrid->ResizeMe(height() - ABGrid->y(), ABGrid->width());
    ExitC->move(width() - 60, height() - 40);
}
