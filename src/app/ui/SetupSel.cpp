/*
 * Fills a fixed-size list with numbers whose names are looked up in the object store as they are
 * drawn, so a store change needs only a repaint. A changed grid value goes to SelectMulti, which
 * branches on the kind ShowMe stored last; ShowMe therefore sets the kind before the window
 * appears. Closing deletes the window, and the next request through the opener builds a new one.
 */
#include "app/ui/SetupSel.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/SetupSelView.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "main/KMAIN_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "master/New_MasterModule.h"
#include "model/NQ4Class.h"

#include <QKeyEvent>
#include <QPainter>

SetupSel::SetupSel() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SetupSel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Select Setup"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(341, 411);

    SpGrid = new QvsGridControl(this);
    SpGrid->setObjectName(QStringLiteral("SpGrid"));
    ChooserParts::SetUpObjectList(*SpGrid, QRect(5, 0, 227, 404), 170, 2);
    SpGrid->ChangeMode(0, {}, 2560, QString());
    SpGrid->GetCaption = [this](int value, int column) { return caption(value, column); };
    connect(SpGrid, &QvsGridControl::ValueChanged, this, [this](int value, int) { SelectMulti(value); });

    ButOK = ChooserParts::LookButton(this, QStringLiteral("ButOK"), QRect(261, 373, 52, 20), QStringLiteral("OK"), 5);
    connect(ButOK, &Button_Class::Click, this, &QWidget::close);

    bindOpenFlag(Declaration_Module::SetupSel_Win);
    // Every number is listed, each named from the store as it is drawn.
    bindView(SetupSelView::Slot, {.StoreChanged = [this] { SpGrid->PaintMe(); }});
    setWindowTitle(QStringLiteral("Select Multi"));
}

SetupSel::~SetupSel() = default;

void SetupSel::ShowMe(const QString& kind)
{
    TypeX = kind;
    show();
    raise();
    activateWindow();
}

void SetupSel::Install()
{
    // The window is made on first use.
    static const char opener = 0;
    // Only the address of opener is handed over; static storage keeps it valid after Install
    // returns.
    SetupSelView::Opener.Slot.install(&opener,
                                      {[](const SetupSelView::Request& r) { instance().ShowMe(r.kind); }});
}

void SetupSel::SelectMulti(int number)
{
    // A negative number stands for no multi, so nothing is written or sent.
    if (number < 0)
        return;
    if (TypeX.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) {
        // Without a table entry the pick has no effect; the return still keeps this kind from
        // switching the keyboard.
        if (QvSVirPRGCont* multi = New_MasterModule::Entry(New_MasterModule::MasterMultiId))
            multi->PutValue(0, 0, number);
        return;
    }
    // The mode is settled before the change of multi, and both requests follow it with the same
    // number.
    if (Win_Manage_Module::NQ4_Mode != Win_Manage_Module::MultiMode)
        KMAIN_Module::Tarvo_SelectMode(0);
    Master_Module::COM_ChangeSetup(number);
    DumpReq_Module::ASK_SETUP_BASE(number);
    DumpReq_Module::ASK_SUMMARY_SETUP(number);
}

QString SetupSel::caption(int value, int column) const
{
    if (column == 0)
        return QString::number(value);
    const auto* store = Declaration_Module::NQ4OBJ.get();
    // A number past the end of the store gets a blank name: with 100 multis held, row 100 shows
    // just its number.
    if (column == 1 && store && value >= 0 && value < int(store->Multi.size()))
        return store->Multi[value].DisplayName();
    return QString();
}

bool SetupSel::event(QEvent* event)
{
    // Focus goes to the window itself on activation, so that keys arrive in keyPressEvent below.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QWidget>::event(event);
}

void SetupSel::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    Win_Manage_Module::ChooserKey_Down(this, Win_Manage_Module::KeyText(*event));
}

void SetupSel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(50, 52, 56));
}
