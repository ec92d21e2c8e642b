/*
 * Lets the user pick a stored multi in a list and paste one of its zones into the edited multi. A
 * list choice reaches GridAction, which records the number in FromPN and labels the zone buttons;
 * a zone button reaches ButL_Click, which builds the paste block from FromPN, pastes it and fills
 * the summary strip. The strip also needs ZoneM, which arrives separately through the
 * SetupView::CopyZone binding after ShowMe has set getback. Stored multis are looked up by number
 * at each use, so the window holds no pointer into the store.
 */
#include "multi/ui/WinCopyZone.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/Speech_Module.h"
#include "app/ui/CopyWindowParts.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LayButtonClass.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/ZoneSumClass.h"
#include "library/Paste_Module_Zone.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "multi/SetupView.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int MultiKind = 155;
constexpr int AllMultiCount = 2048;

// The tops of the 16 zone buttons: about 22 pixels apart, with a little more
// after every fourth.
constexpr std::array<int, ZoneCopy::ZoneButtons> ButtonTops
    = {48, 70, 92, 115, 140, 163, 186, 209, 234, 257, 280, 303, 328, 351, 374, 397};

// Null both while no store is loaded and when find has nothing for the number, so callers test one
// pointer for both cases.
const ObjMultiClass* storedMulti(int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store ? store->Multi.find(number) : nullptr;
}

} // namespace

WinCopyZone::WinCopyZone()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WinCopyZone"));
    // Closing destroys the window, so FromPN, ZoneM, GridMode and filled_ start from their
    // defaults in the next one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Paste Zone From..."));
    setFixedSize(472, 458);

    SpGrid = new QvsGridControl(this);
    SpGrid->setObjectName(QStringLiteral("SpGrid"));
    CopyWindowParts::SetUpList(*SpGrid, {14, 46, 227, 400}, 170, 2, 2);
    SpGrid->GetCaption = [this](int number, int column) { return caption(number, column); };
    // Said as the list gets the focus, so a user who cannot see the window
    // knows what the list is for.
    SpGrid->iTalk = QStringLiteral("Select Setup Zones");
    connect(SpGrid, &QvsGridControl::ValueChanged, this, [this](int number, int) { GridAction(number); });

    ButF = CopyWindowParts::PushButton(this, "ButF", QStringLiteral("Found"), {14, 24, 60, 18}, 10);
    ButF->setFocusPolicy(Qt::NoFocus);
    connect(ButF, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ButF, 92); });
    connect(ButF, &Button_Class::Click, this, &WinCopyZone::ButF_Click);

    // The button index is also the zone index: the click handler captures i by value and hands it
    // to PasteBlock as the zone to take.
    for (int i = 0; i < ZoneCopy::ZoneButtons; ++i) {
        LayButtonClass* button = CopyWindowParts::PartButton(this, QStringLiteral("ButL%1").arg(i),
                                                             {255, ButtonTops[std::size_t(i)], 203, 20});
        button->FondOffset = 3;
        button->iTalk = QStringLiteral("Zone");
        connect(button, &LayButtonClass::Click, this, [this, i] { ButL_Click(i); });
        ButL[std::size_t(i)] = button;
    }

    ZoneS = new ZoneSumClass(this);
    ZoneS->setObjectName(QStringLiteral("ZoneS"));
    ZoneS->setGeometry(123, 4, ZoneSumClass::StripWidth, ZoneSumClass::StripHeight);
    ZoneS->hide();

    ExitC = CopyWindowParts::PushButton(this, "ExitC", QStringLiteral("OK"), {406, 428, 52, 18}, 11);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &WinCopyZone::ExitC_Click);

    bindOpenFlag(Declaration_Module::WinCopyZone_Win);
    // Registered for the window's lifetime, but zoneShown keeps a section only while getback is
    // set.
    bindView(SetupView::CopyZone, {.ZoneArrived = [this](const QByteArray& section) { zoneShown(section); }});
}

WinCopyZone::~WinCopyZone() = default;

// Calling this on a window that is already open renews the wait for ZoneM but leaves the list, the
// chosen multi and the view as they are, because filled_ lets the list be filled once per window.
void WinCopyZone::ShowMe(int zone)
{
    ToL = zone;
    setWindowTitle(QStringLiteral("Paste Zone From..."));
    getback = true;
    show();
    raise();
    activateWindow();
    setFocus();
    // Comes after the window's own setFocus, so the list is what ends up with the keyboard focus.
    SpGrid->setFocus();
    if (!filled_) {
        filled_ = true;
        GridShowType(GridMode);
    }
}

// Takes the first section after ShowMe and ignores later ones until ShowMe sets getback again.
// ZoneM therefore stays the same while the user moves to other zones or pastes several times.
void WinCopyZone::zoneShown(const QByteArray& section)
{
    if (getback)
        ZoneM = section;
    getback = false;
}

// GridMode holds the view that the next press of ButF will show, not the one on display. It moves
// on to mode->next only when ShowView reports success, so after a failed fill the button tries the
// same view again. An unknown view number changes nothing.
void WinCopyZone::GridShowType(int view)
{
    const std::optional<ZoneCopy::ListMode> mode = ZoneCopy::ListModeFor(view);
    if (!mode)
        return;
    if (CopyWindowParts::ShowView(*SpGrid, *ButF, *mode, MultiKind, AllMultiCount))
        GridMode = mode->next;
}

// A number below 1 is no choice and leaves the earlier source and its buttons alone. Any other
// number becomes FromPN even when nothing usable is stored there; the zone buttons are then
// hidden, so there is no zone to press.
void WinCopyZone::GridAction(int number)
{
    if (number < 1)
        return;
    FromPN = number;
    // Index -1 matches no button, so a zone pressed for the previous multi does not stay marked
    // for the new one.
    CopyWindowParts::PressOnly(ButL, -1);
    const ObjMultiClass* multi = storedMulti(number);
    if (!multi || !multi->OK()) {
        for (LayButtonClass* button : ButL)
            button->hide();
        return;
    }
    Speech_Module::Talk(QStringLiteral("Multi ") + QString::number(number) + QStringLiteral("  ")
                        + multi->DisplayName());
    // Offered zones fill the buttons from the top: with 3 offered, buttons 0 to 2 get captions and
    // show, while 3 to 15 are hidden, including those left over from a multi with more zones.
    const int offered = ZoneCopy::OfferedZones(*multi);
    for (int j = 0; j < ZoneCopy::ZoneButtons; ++j) {
        LayButtonClass* button = ButL[std::size_t(j)];
        if (j < offered) {
            button->setCaption(ZoneCopy::ZoneCaption(j, multi->FUN_Zone_Program(j)));
            button->PicUp();
            button->show();
        } else {
            button->hide();
        }
    }
}

// Looks the multi up again from FromPN, since the store may have changed after the list choice. If
// the multi is gone or PasteBlock gives an empty block, nothing is pasted and the strip keeps what
// it showed.
void WinCopyZone::ButL_Click(int index)
{
    if (FromPN == 0) {
        Dialogs::message(QStringLiteral("Select Multi."));
        return;
    }
    CopyWindowParts::PressOnly(ButL, index);
    const ObjMultiClass* multi = storedMulti(FromPN);
    const QByteArray block = multi ? ZoneCopy::PasteBlock(*multi, index) : QByteArray();
    if (block.isEmpty())
        return;
    // Into the zone current now: the user may have chosen another zone in the
    // editor since the window opened.
    Paste_Module_Zone::Paste_Zone_Fun_One(Declaration_Module::CUR_Zone, 1, block);
    // Built from the block just pasted together with ZoneM, so the strip needs no answer from the
    // keyboard to show the result.
    ZoneS->SetZone(ZoneCopy::SummaryValues(block, index, ZoneM));
    ZoneS->show();
}

bool WinCopyZone::Event_KeyDown(const QString& key)
{
    return CopyWindowParts::KeyDown(key, [this] { close(); }, [this] { close(); });
}

// Asked by the list for the text of a cell: the number itself in column 0, the multi's name in
// column 1. A number without a stored multi still gets its number, with an empty name.
QString WinCopyZone::caption(int number, int column) const
{
    switch (column) {
    case 0:
        return QString::number(number);
    case 1: {
        const ObjMultiClass* multi = storedMulti(number);
        return multi ? multi->DisplayName() : QString();
    }
    default:
        return QString();
    }
}

void WinCopyZone::keyPressEvent(QKeyEvent* event)
{
    CopyWindowParts::KeyPress(this, event, [this](const QString& key) { return Event_KeyDown(key); });
}

void WinCopyZone::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(68, 71, 77));
}
