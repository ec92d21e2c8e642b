/*
 * Builds the list, buttons, optional step-pattern editor and library panel from a Form, and runs
 * the window modally. Event_Open fills the list, run shows the window, and a pick from the list,
 * the object menu or the shared view's hooks goes to the derived class's SelectObject. That class
 * may use PutIntoArpeggiator to pass the number on. The window is deleted when it closes, so code
 * that calls out and then needs a member first checks that the window still exists.
 */
#include "patterns/ui/PatternChooser.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "library/ui/ChooserViews.h"
#include "library/ui/LibControl.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "patterns/ui/PattShiftPanel.h"

#include <QKeyEvent>

namespace {

const QColor PatternChooserBack(50, 52, 56);
constexpr int Numbers = 2560;

} // namespace

PatternChooser::PatternChooser(const Form& form)
    : ChooserWindow(PatternChooserBack, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinMaxButtonsHint),
      form_(form)
{
    setObjectName(form.name);
    // Closing destroys the window, so a pointer to it or to its controls must not be kept past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(form.minimum);
    setMaximumSize(2000, 2000);
    resize(form.size);
    // Narrower than it opens, the chooser scrolls to its pattern pane; lower,
    // its list shortens down to the window's smallest height.
    bindScrolling(QSize(form.size.width(), form.minimum.height()));

    SnGrid = new QvsGridControl(this);
    SnGrid->setObjectName(QStringLiteral("SnGrid"));
    SnGrid->Rows = Numbers;
    ChooserParts::SetUpObjectList(*SnGrid, QRect(0, 22, 193, form.listHeight), 130, 9);
    SnGrid->GetCaption = [this](int n, int column) { return GetCaption(n, column); };
    ChooserParts::PickFromList(*SnGrid, *this, [this](int n) { SelectObject(n); });
    connect(SnGrid, &QvsGridControl::Pop, this, [this](int, int, int x, int y) { SnGrid_Pop(x, y); });

    ExitC = ChooserParts::OkButton(*this, form.ok);
    ButSelNone = ChooserParts::LookButton(this, QStringLiteral("ButSelNone"), QRect(form.selectNone, QSize(95, 18)),
                                          QStringLiteral("SELECT NONE "), 95);
    ExitC->Bold = ButSelNone->Bold = form.boldButtons;
    connect(ButSelNone, &Button_Class::Click, this, [this] {
        // Applying the number may end the window, so close is called only if it is still there.
        const QPointer<PatternChooser> self(this);
        SelectObject(0);
        if (self)
            close();
    });
    ButF = ChooserParts::ViewButton(*this, [this] { GridShowType(GridMode); });

    // With an empty rectangle no editor is made and PSC stays null, so shared code has to test it
    // before use.
    if (!form.editor.isEmpty()) {
        PSC = new PattShiftPanel(this);
        PSC->setGeometry(form.editor);
        PSC->setVisible(form.editorShown);
        PSC->KeyDown = [this](const QKeyEvent& key) { return keyDown(key); };
    }

    // Above every control but the toggle, which stays usable over it.
    LibC = new LibControl(this);
    LibC->setGeometry(QRect(form.library, QSize(600, 465)));
    LibC->hide();
    ButLib = ChooserParts::LookButton(this, QStringLiteral("ButLib"), QRect(10, 2, 70, 18),
                                      QStringLiteral("MANAGER"), 93, 10);
    connect(ButLib, &Button_Class::Click, this, [this] { ShowLib(LibC->isHidden()); });
}

ObjectChooserView::Hooks PatternChooser::hooks()
{
    return {[this] {
                // View 99 lists A...Z, the same as view 1.
                GridShowType(99);
                LibC->RepaintBankSide();
            },
            [this](int n) { SelectObject(n); },
            [this] {
                const QPointer<PatternChooser> self(this);
                // The window is checked after the listing, because LibC would be gone with it.
                if (ChooserViews::ShowAgain(form_.kind, *SnGrid, *ButF, GridMode, Numbers, form_.allHeading) && self)
                    LibC->RepaintBankSide();
            }};
}

bool PatternChooser::Event_Open()
{
    const QPointer<PatternChooser> self(this);
    // GridMode is 0 in a new window, so the first listing is the "Found:" view.
    GridShowType(GridMode);
    if (!self)
        return false;
    if (MacModule::MACX)
        ResizeMe();
    return true;
}

void PatternChooser::run(int mode, const QString& title)
{
    DomX = mode;
    setWindowTitle(title);
    LibC->MeColor = PatternChooserBack;
    SnGrid->PaintMe();
    runModal();
}

bool PatternChooser::PutIntoArpeggiator(int id, int n)
{
    ArpEdit* editor = Declaration_Module::ArpEdit_ON ? ArpEdit::existing() : nullptr;
    // Having nowhere to put the number still counts as true, since the result tells whether this
    // window survived, not whether a value was set. The size test keeps id within ARP_PAR.
    if (!editor || !editor->ArpX || id >= int(editor->ArpX->ARP_PAR.size()))
        return true;
    // PutValue runs the arpeggiator's own code, during which this window can go; the guarded
    // pointer then turns null.
    const QPointer<PatternChooser> self(this);
    editor->ArpX->ARP_PAR[std::size_t(id)].PutValue(0, Declaration_Module::CUR_Zone, n);
    return !self.isNull();
}

void PatternChooser::GridShowType(int view)
{
    ChooserViews::Show(view, form_.kind, *SnGrid, *ButF, GridMode, Numbers, form_.allHeading);
}

void PatternChooser::ShowLib(bool show)
{
    // An editor the form keeps hidden is left out, as closing the panel would otherwise bring it
    // into view.
    if (PSC && form_.editorShown)
        PSC->setVisible(!show);
    ButF->setVisible(!show);
    ButSelNone->setVisible(!show);
    ExitC->setVisible(!show);
    SnGrid->setVisible(!show);
    // ResizeMe is handed over as a callback so that the layout can be redone for the size the
    // panel needs.
    LibC->ToggleOver(*this, form_.kind, *ButLib, show, [this] { ResizeMe(); });
}

// Measures the content area, not the window, because the window may be narrower and scroll. In an
// area 843 by 428, "OK" goes to 783, 388, and "SELECT NONE " sits level with it or at 358, as the
// form asks.
void PatternChooser::ResizeMe()
{
    const QSize area = content().size();
    SnGrid->ResizeMe(area.height() - SnGrid->y(), SnGrid->width());
    ExitC->move(area.width() - 60, area.height() - 40);
    ButSelNone->move(ButSelNone->x(), ExitC->y() - (form_.selectNoneAboveOk ? 30 : 0));
    if (!LibC->isHidden())
        LibC->FitTo(content());
}

// Column 0 is the number itself. Column 1 is the stored object's name, empty when there is no
// store or no object under that number.
QString PatternChooser::GetCaption(int n, int column) const
{
    if (column == 0)
        return QString::number(n);
    const auto& store = Declaration_Module::NQ4OBJ;
    const StoredObject* object = store && column == 1 ? store->Entry(form_.kind, n) : nullptr;
    return object ? object->DisplayName() : QString();
}

void PatternChooser::SnGrid_Pop(int x, int y)
{
    // When the menu reports true, Cur_Obj is applied just like a row picked from the list.
    if (ChooserViews::PopObjectMenu(*SnGrid, form_.kind, Cur_Obj, x, y))
        SelectObject(Cur_Obj);
}

bool PatternChooser::keyDown(const QKeyEvent& event) { return Win_Manage_Module::Win_Key_Down(this, 0, 0, event); }
