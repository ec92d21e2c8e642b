/*
 * Runs the modal window that copies a box out of a stored chain. ShowMe fixes the destination and
 * prepares it through FXBoxImport; a choice in the grid then reaches GridAction, which keeps the
 * chain number in FromPN and shows one button per box. A click on such a button reaches ButAction,
 * which sends the box using FromPN, the button's index and BoxNo. ShowMe deletes the window after
 * the modal run, so no choice carries over to the next opening.
 */
#include "effects/ui/WinCopyFXBox.h"

#include "app/Declaration_Module.h"
#include "app/ui/CopyWindowParts.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "effects/ui/FxbButtonClass.h"
#include "main/ui/WindowKeys.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QPointer>

namespace {

// The box buttons in four groups of four: 22 pixels apart within a group,
// 25 between groups.
constexpr std::array<int, FXBoxImport::MaxBoxes> ButtonTops = {16,  38,  60,  82,  107, 129, 151, 173,
                                                               198, 220, 242, 264, 289, 311, 333, 355};
constexpr int GridScheme = 7;

// Both exit buttons only close the parent, whatever their caption; neither sends a box nor takes
// one back. The function number goes to Set_But_RGB each time the button emits OpenMe.
Button_Class* exitButton(QWidget* parent, const char* name, const QString& caption, QRect geometry, int function)
{
    Button_Class* button = CopyWindowParts::PushButton(parent, name, caption, geometry, 10);
    button->TextColor = QColor(239, 239, 239);
    button->RC = button->GC = button->BC = 35;
    button->Style = 0;
    QObject::connect(button, &Button_Class::OpenMe, button,
                     [button, function] { Global_Module::Set_But_RGB(*button, function); });
    QObject::connect(button, &Button_Class::Click, parent, &QWidget::close);
    return button;
}

} // namespace

WinCopyFXBox::WinCopyFXBox() : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("WinCopyFXBox"));
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(442, 442);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, QColor(68, 71, 77));
    setPalette(look);

    FXGrid = new QvsGridControl(this);
    FXGrid->setObjectName(QStringLiteral("FXGrid"));
    FXGrid->setGeometry(9, 14, 209, 424);
    FXGrid->setFocusPolicy(Qt::StrongFocus);
    FXGrid->Rows = FXBoxImport::ListedChains;
    FXGrid->RowHeight = 20;
    FXGrid->TextSize = 12;
    FXGrid->HeadHeight = 24;
    FXGrid->DisplayType = 2;
    FXGrid->Initialize(40, 144, 0, 2);
    FXGrid->SetCustomColors(GridScheme, false);
    FXGrid->GetCaption = [](int number, int column) { return FXBoxImport::GridCaption(number, column); };
    // Number 0 stands for no chain: it is ignored, and FromPN and the buttons stay as they were.
    connect(FXGrid, &QvsGridControl::ValueChanged, this, [this](int number, int) {
        if (number != 0)
            GridAction(number);
    });

    for (int i = 0; i < FXBoxImport::MaxBoxes; ++i) {
        auto* button = new FxbButtonClass(this);
        button->setObjectName(QStringLiteral("ButL%1").arg(i));
        button->setGeometry(238, ButtonTops[std::size_t(i)], 185, 20);
        button->TextColor = QColor(255, 255, 255);
        button->FontSize = 10;
        button->NotCentered = false;
        button->RC = 11;
        button->GC = 24;
        button->BC = 38;
        // A click on a box button leaves the keyboard focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCaption(QStringLiteral("-"));
        button->hide();
        // Captured by value, i stays the button's own index after the loop has moved on.
        connect(button, &FxbButtonClass::Click, this, [this, i] { ButAction(i); });
        ButL[std::size_t(i)] = button;
    }

    ExitC = exitButton(this, "ExitC", QStringLiteral("OK"), {334, 396, 52, 18}, 5);
    ExitC1 = exitButton(this, "ExitC1", QStringLiteral("Cancel"), {275, 396, 52, 18}, 91);

    bindOpenFlag(Declaration_Module::WinCopyFXBox_Win, OpenWhile::Created);
}

WinCopyFXBox::~WinCopyFXBox() = default;

void WinCopyFXBox::ShowMe(int mode, int slot, int box, int)
{
    CC = slot;
    Typex = mode;
    BoxNo = FXBoxImport::Destination(mode, box);
    // An empty title leaves "-" in the title bar and the Cancel button visible.
    if (const QString title = FXBoxImport::Title(mode); !title.isEmpty()) {
        setWindowTitle(title);
        // A box sent stays sent: OK, the close box or Esc end the window.
        ExitC1->hide();
    }
    // Needs the BoxNo worked out above, so Destination has to be called first.
    FXBoxImport::Prepare(mode, CC, BoxNo);
    activateWindow();
    FXGrid->setFocus();
    // Turns null if the window is deleted during the modal run, and deleting null does nothing.
    // After the delete no member may be touched.
    const QPointer<WinCopyFXBox> self(this);
    runModal();
    // Gone once closed: the next opening starts with no chain chosen.
    delete self.data();
}

void WinCopyFXBox::GridAction(int n)
{
    FromPN = n;
    // Hides all buttons first: after a chain of nine boxes, one of five would otherwise leave
    // buttons 5 to 8 showing the old chain.
    for (FxbButtonClass* button : ButL)
        button->hide();
    const QList<FXBoxImport::BoxFace> faces = FXBoxImport::BoxFaces(n);
    for (int i = 0; i < int(faces.size()); ++i) {
        FxbButtonClass* button = ButL[std::size_t(i)];
        button->setTypeCaption(faces[i].type);
        button->setCaption(faces[i].caption);
        // Draws the face with the texts just stored, so it must follow both setters.
        button->PicUp();
        // Releases a button left latched by a choice in the chain shown before.
        button->SetValue(false);
        button->show();
    }
}

void WinCopyFXBox::ButAction(int index)
{
    if (FromPN == 0) {
        Dialogs::message(QStringLiteral("Select FX Chain!"));
        return;
    }
    CopyWindowParts::PressOnly(ButL, index);
    // The index counts from 0: the third button of chain 12 sends index 2. BoxNo stays the same,
    // so a further click goes to the same destination.
    FXBoxImport::SendBox(FromPN, index, BoxNo);
}

// On activation the window takes the focus itself, so that keys arrive in keyPressEvent.
bool WinCopyFXBox::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QDialog>::event(event);
}

// QDialog's own key handling is not called, so Esc and Enter do only what Win_Key_Down makes of
// them.
void WinCopyFXBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    Win_Manage_Module::Win_Key_Down(this, 0, 0, *event);
}
