/*
 * Runs a modal list of arpeggiator presets in which a picked row takes effect at once.
 * ShowArpSelect puts the caller's control into APR_PST before the modal loop starts, and
 * SelectObject then writes the picked number into that control for the current zone and has the
 * stored preset display itself. The list and the manager panel LibC share the window, and ShowLib
 * swaps one for the other. Closing deletes the window, so SelectObject, Event_Open and one view
 * hook watch it through a QPointer across calls that could close it.
 */
#include "library/ui/ArpSelect.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "patterns/ui/PattShiftPanel.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "library/ArpSelectView.h"
#include "library/ui/ChooserViews.h"
#include "library/ui/LibControl.h"
#include "main/ui/WindowKeys.h"
#include "midi/MidiFollowers.h"
#include "model/NQ4Class.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

const QColor WindowBack(50, 52, 56);
constexpr int Presets = 2560;
const QString AllHeading = QStringLiteral("All Presets:");

// Null when there is no object store or it holds nothing under n; callers must test for both
// through this one result.
const ObjArpClass* storedPreset(int n)
{
    const auto& store = Declaration_Module::NQ4OBJ;
    return store ? store->Arp_Obj.find(n) : nullptr;
}

} // namespace

ArpSelect::ArpSelect()
    : ChooserWindow(WindowBack, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("ArpSelect"));
    bindOpenFlag(Declaration_Module::ArpSelect_win);
    bindView(ArpSelectView::Slot, {[this] {
                                                GridShowType(99);
                                                LibC->RepaintBankSide();
                                            }, [this](int n) { SelectObject(n); },
                                            [this] {
                                                // The guard is tested after ShowAgain has returned,
                                                // so the order of the two conditions matters: LibC
                                                // is a member and may be read only while the window
                                                // still exists.
                                                const QPointer<ArpSelect> self(this);
                                                if (ChooserViews::ShowAgain(TransferType::ArpPreset, *ARPGrid, *ButF,
                                                                            GridMode, Presets, AllHeading)
                                                    && self)
                                                    LibC->RepaintBankSide();
                                            }});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arp Preset Select"));
    setSizeGripEnabled(false);
    // The view lambda reads GridMode when it is called, not now, so it refills the list in
    // whatever view is current by then.
    const ChooserParts::ArpChooser parts = ChooserParts::BuildArpChooser(
        *this, QStringLiteral("ARPGrid"), [this](int n) { SelectObject(n); }, [this] { GridShowType(GridMode); });
    ARPGrid = parts.list;
    ExitC = parts.ok;
    ButF = parts.view;
    ARPGrid->GetCaption = [this](int n, int column) { return GetCaption(n, column); };
    connect(ARPGrid, &QvsGridControl::Pop, this, [this](int, int, int x, int y) { ARPGrid_Pop(x, y); });

    PSC = new PattShiftPanel(this);
    PSC->setGeometry(390, 2, 1039, 390);
    PSC->hide();
    PSC->KeyDown = [this](const QKeyEvent& key) { return keyDown(key); };
    // A played note reaches the hidden pattern only while it accepts keys,
    // which in this window it never does.
    bindView(MidiFollowers::ArpSelectPattern, MidiFollowers::Hooks{[this](int key) {
                 if (PSC->Model.AcceptArpKey)
                     PSC->Model.SetByKey(key);
             }});

    // Above every control but the toggle, which stays usable over it.
    LibC = new LibControl(this);
    // Parked left of the window: x -612 plus width 600 ends at -12, so nothing of it would show
    // even before it is hidden.
    LibC->setGeometry(-612, 2, 600, 465);
    LibC->hide();
    ButLib = ChooserParts::LookButton(this, QStringLiteral("ButLib"), QRect(10, 2, 70, 18),
                                      QStringLiteral("MANAGER"), 93);
    ButLib->FontSize = 10;
    // isHidden is true while the panel is hidden, so a click passes true to open the manager and
    // false to bring the list back.
    connect(ButLib, &Button_Class::Click, this, [this] { ShowLib(LibC->isHidden()); });
}

ArpSelect& ArpSelect::instance() { return openedInstance(); }

void ArpSelect::Event_Open()
{
    QPointer<ArpSelect> self(this);
    GridShowType(GridMode);
    if (!self)
        return;
    if (MacModule::MACX)
        ResizeMe();
    PSC->hide();
}

void ArpSelect::ShowArpSelect(int, QvSVirPRGCont& control)
{
    // A null result means there is no new window to run, and returning here keeps a second modal
    // loop from starting.
    ArpSelect* fresh = ForRequest<ArpSelect>([&control](ArpSelect& window) { window.APR_PST = &control; });
    if (!fresh)
        return;
    fresh->LibC->MeColor = WindowBack;
    fresh->ARPGrid->PaintMe();
    fresh->runModal();
}

void ArpSelect::CloseOpen()
{
    if (ArpSelect* window = existing(); window && Declaration_Module::ArpSelect_win)
        window->close();
}

void ArpSelect::SelectObject(int n)
{
    // Recorded before the control is called, since no member may be touched after that call until
    // the guard has been checked.
    Cur_Obj = n;
    QPointer<ArpSelect> self(this);
    if (APR_PST)
        APR_PST->PutValue(0, Declaration_Module::CUR_Zone, n);
    if (!self)
        return;
    // A number without a stored preset has still gone to the control; only the display is left as
    // it was.
    if (const ObjArpClass* preset = storedPreset(n))
        preset->DisplayPreset();
}

void ArpSelect::GridShowType(int view)
{
    ChooserViews::Show(view, TransferType::ArpPreset, *ARPGrid, *ButF, GridMode, Presets, AllHeading);
}

void ArpSelect::ShowLib(bool show)
{
    ButF->setVisible(!show);
    ExitC->setVisible(!show);
    ARPGrid->setVisible(!show);
    LibC->ToggleOver(*this, TransferType::ArpPreset, *ButLib, show, [this] { ResizeMe(); });
}

void ArpSelect::ResizeMe()
{
    // The list takes the height from its own top edge to the window's bottom and keeps its width.
    // The OK button stays 60 from the right and 40 from the bottom, so a window 500 high puts it
    // at y 460.
    ARPGrid->ResizeMe(height() - ARPGrid->y(), ARPGrid->width());
    ExitC->move(width() - 60, height() - 40);
    if (!LibC->isHidden())
        LibC->FitTo(*this);
}

QString ArpSelect::GetCaption(int n, int column) const
{
    // The number needs no stored preset, so an empty place still shows its number while its other
    // columns stay blank.
    if (column == 0)
        return QString::number(n);
    const ObjArpClass* preset = storedPreset(n);
    if (!preset)
        return QString();
    if (column == 1)
        return preset->DisplayName();
    if (column == 2)
        return preset->getMode();
    return QString();
}

void ArpSelect::ARPGrid_Pop(int x, int y)
{
    // Cur_Obj is selected again when the menu reports true, which sends the number through the
    // control once more and refreshes the display.
    if (ChooserViews::PopObjectMenu(*ARPGrid, TransferType::ArpPreset, Cur_Obj, x, y))
        SelectObject(Cur_Obj);
}

bool ArpSelect::keyDown(const QKeyEvent& event) { return Win_Manage_Module::Win_Key_Down(this, 0, 0, event); }
