/*
 * Lets the user pick a stored effect preset for one box of a chain, in a modal window around a
 * grid. ShowMe records the slot and box, fills the grid and runs the window; each change of row
 * goes straight through SelectObject to that target, so closing has nothing left to confirm. Views
 * come from ViewFor, which also names the view that follows. Filling a view can let events run and
 * the window can be deleted meanwhile, which is why weak pointers are checked after such calls.
 */
#include "effects/ui/FXSelectPstIDWindow.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/FXPresetFaces.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "device/NRPN_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "effects/FXPresetNamesModule.h"
#include "effects/FXSelectPstID.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace FXSelectPstID {

namespace {

const QColor Background(35, 35, 35);

// The button is also the context object of its own connection, so the connection ends with the
// button.
Button_Class* viewButton(QWidget* parent, const char* name, const QString& caption, const QRect& bounds)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->FontSize = 10;
    button->setCaption(caption);
    QObject::connect(button, &Button_Class::OpenMe, button, [button] { Global_Module::Set_But_RGB(*button, 95); });
    return button;
}

} // namespace

Window::Window() : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FXSelectPstID"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("FX Preset Select"));
    setFixedSize(433, 481);
    // The window itself must be able to hold the focus, because its event handler takes it on
    // activation and its key handler then receives the keys.
    setFocusPolicy(Qt::StrongFocus);
    // macOS paints the background itself; elsewhere the window's own colour.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Background);
    setPalette(palette);

    ButOK = new Button_Class(this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setGeometry(368, 434, 52, 18);
    ButOK->FontSize = 11;
    ButOK->TextColor = QColor(239, 239, 239);
    ButOK->setCaption(QStringLiteral("OK"));
    connect(ButOK, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ButOK, 5); });
    connect(ButOK, &Button_Class::Click, this, &QWidget::close);

    PFXGrid = new QvsGridControl(this);
    PFXGrid->setObjectName(QStringLiteral("PFXGrid"));
    PFXGrid->setGeometry(84, 27, 263, 441);
    PFXGrid->RowHeight = 20;
    PFXGrid->TextSize = 12;
    PFXGrid->HeadHeight = 24;
    PFXGrid->DisplayType = 1;
    PFXGrid->MultiSelect = false;
    PFXGrid->iTalk = QStringLiteral("Select Effect Preset");
    PFXGrid->ColorBack = QColor(0, 0, 34);
    PFXGrid->ColorSel = QColor(84, 112, 129);
    PFXGrid->ColorFore = QColor(128, 255, 255);
    PFXGrid->ColorGrid = QColor(79, 79, 79);
    PFXGrid->ColorFixBack = QColor(39, 41, 58);
    PFXGrid->ColorFixFore = QColor(64, 207, 219);
    PFXGrid->ColorHead = QColor(224, 218, 190);
    PFXGrid->ColorHeadFore = QColor(226, 226, 226);
    PFXGrid->ColorForeCatM = QColor(181, 181, 219);
    PFXGrid->ColorForeCatS = QColor(210, 210, 105);
    PFXGrid->ColorForeSel = QColor(0, 0, 0);
    PFXGrid->Initialize(40, 200, 0, 2);
    // Starts as the plain list by number, the same mode GridShowType uses for a view that is not
    // limited to stored presets.
    PFXGrid->ChangeMode(0, {}, LastPreset, QString());
    // Texts are looked up by preset number when the grid asks for them, so the grid needs no copy
    // of the names. Column 0 is the number, column 1 the name, and other columns stay empty.
    PFXGrid->GetCaption = [](int id, int column) {
        if (column == 0)
            return QString::number(id);
        return column == 1 ? FXPresetNamesModule::FXPresetName(id) : QString();
    };
    PFXGrid->GetPicUp = [this](int id, int) { return presetFace(id, false); };
    PFXGrid->GetPicDn = [this](int id, int) { return presetFace(id, true); };
    // The second argument is dropped: the preset number alone decides what is applied.
    connect(PFXGrid, &QvsGridControl::ValueChanged, this, [this](int id, int) { SelectObject(id); });
    connect(PFXGrid, &QvsGridControl::DoubleClick, this, &QWidget::close);

    ST = new QLabel(QStringLiteral("---"), this);
    ST->setObjectName(QStringLiteral("ST"));
    ST->setGeometry(84, 5, 263, 15);
    ST->setAlignment(Qt::AlignCenter);
    ST->setStyleSheet(QStringLiteral("color: white;"));
    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPointSize(11);
    ST->setFont(labelFont);

    ButFound = viewButton(this, "ButFound", QStringLiteral("All"), {8, 5, 64, 18});
    connect(ButFound, &Button_Class::Click, this, [this] { GridShowType(0); });
    ButAZ = viewButton(this, "ButAZ", QStringLiteral("A - Z"), {8, 27, 64, 18});
    connect(ButAZ, &Button_Class::Click, this, [this] { GridShowType(1); });
    // Above the content area, never seen, but Tab reaches it and Return
    // then shows the next view.
    ButF = viewButton(this, "ButF", QStringLiteral("Found"), {252, -59, 64, 18});
    // GridMode already names the following view, so each press moves one view on.
    connect(ButF, &Button_Class::Click, this, [this] { GridShowType(GridMode); });

    bindOpenFlag(Declaration_Module::FXSelectPstID_Win);
}

Window::~Window() = default;

void Window::ShowMe(int slot, int box)
{
    // A window that has closed but is not deleted yet is not used again:
    // each opening starts anew on the stored presets by number.
    if (Window* closed = existing(); closed && !closed->isVisible())
        delete closed;
    // Tested after the closed window is deleted and before instance() is called, which would make
    // a window and hide the difference. Only a fresh window needs its first fill; one that is
    // still visible keeps its view.
    const bool fresh = !existing();
    Window& window = instance();
    // SelectObject applies a pick to this slot and box, so both are set before the fill and the
    // modal run, in a reused window as well.
    window.LayerPlus = slot;
    window.Box_pos = box;
    QPointer<Window> alive = &window;
    if (fresh)
        window.GridShowType(0);
    // The fill can outlast the window, and running a deleted one would use freed memory.
    if (alive)
        alive->runModal();
}

void Window::GridShowType(int view)
{
    // A view number that ViewFor does not know changes neither the grid nor the button.
    const std::optional<View> shown = ViewFor(view);
    if (!shown)
        return;
    if (shown->storedOnly) {
        // The fill lets the event loop run between presets: a later view, or
        // the window's closing, makes it give up.
        QPointer<Window> alive = this;
        // The arguments are evaluated before the call, but the members below are touched after it,
        // so the weak pointer is tested once the fill returns. A fill that gave up leaves GridMode
        // and the caption alone, and the button still offers the same view.
        if (!CommandModule::FillList_Object(TransferType::FXPreset, *PFXGrid, shown->heading, shown->byName)
            || !alive)
            return;
    } else {
        PFXGrid->ChangeMode(0, {}, LastPreset, shown->heading);
    }
    // Caption and mode change together, so the button's text names the view its next press brings.
    ButF->setCaption(shown->nextCaption);
    GridMode = shown->nextMode;
    ButF->PicUP();
}

void Window::SelectObject(int id)
{
    // The qualified name reaches the namespace's function; the plain name would be this method.
    // When no label comes back, the previous text stays.
    if (const std::optional<QString> label = FXSelectPstID::SelectObject(LayerPlus, Box_pos, id))
        ST->setText(*label);
}

QPixmap Window::presetFace(int id, bool pressed) const
{
    // Starts transparent, so a number with no store, no preset or an invalid preset gives an empty
    // face of the full size instead of a null pixmap.
    QPixmap face(FXPresetNamesModule::FaceWidth, FXPresetNamesModule::FaceHeight);
    face.fill(Qt::transparent);
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjFXPresetClass* preset = store ? store->FX_Box.find(id) : nullptr;
    if (!preset || !preset->OK())
        return face;
    QPainter g(&face);
    const QString name = preset->DisplayName();
    if (pressed)
        FXPresetNamesModule::FXP_PicDn(g, name, preset->AlgType());
    else
        FXPresetNamesModule::FXP_PicUp(g, name, preset->AlgType());
    return face;
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Takes the focus from a child such as a button, so that keys arrive at the window's own
        // handler.
        setFocus();
        // The next parameter message sends its whole address.
        NRPN_Module::NRPN_1 = 0;
    }
    return ViewWindow<QDialog>::event(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // The QDialog handler is not called, so its own treatment of Esc and Return does not apply:
    // ChooserKey_Down has to deal with closing keys. Keys it does not take are marked as ignored.
    if (!Win_Manage_Module::ChooserKey_Down(this, Win_Manage_Module::KeyText(*event)))
        event->ignore();
}

} // namespace FXSelectPstID
