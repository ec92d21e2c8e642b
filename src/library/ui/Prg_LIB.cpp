/*
 * Builds and runs the window that shows a bank grid, a library grid and a column of categories
 * between them. Construction goes in a fixed order: Layout() sets up the frame, CreateControls()
 * makes and wires the widgets, and Event_Open() fills them with data. Labels, buttons and grids
 * pass their events to methods of the window through callbacks or signals. Mouse positions are
 * converted to the content area's coordinates before use, because the window may carry its own
 * menu bar above it.
 */
#include "library/ui/Prg_LIB.h"

#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/PopUpMenu.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/RenameContainer.h"
#include "library/LibrarianView.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A category's name or count label: a drop target of the grids' drags that
// hands its events, with its index, to the window.
class CategoryLabel : public QLabel {
public:
    CategoryLabel(QWidget* parent, int index) : QLabel(parent), Index(index) { setAcceptDrops(true); }

    const int Index;
    // Handlers are optional and an unset one is skipped. Name labels set all but none of the
    // window's hover calls are given to count labels, which get only MouseDown and DropObject.
    std::function<void()> MouseEnter, MouseExit, DragExit;
    std::function<bool()> DragEnter, MouseDown;
    std::function<void(const QMimeData&)> DropObject;

protected:
    void enterEvent(QEnterEvent*) override
    {
        if (MouseEnter)
            MouseEnter();
    }
    void leaveEvent(QEvent*) override
    {
        if (MouseExit)
            MouseExit();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A press the handler does not take is ignored, and Qt then offers it to the parent
        // widget.
        if (MouseDown && MouseDown())
            event->accept();
        else
            event->ignore();
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Leaving without accepting refuses the drag, so Qt sends this label no drop for it. Only
        // drags carrying the grids' own MIME type get through.
        if (!event->mimeData()->hasFormat(QvsGridControl::DragMimeType()))
            return;
        if (DragEnter)
            DragEnter();
        event->acceptProposedAction();
    }
    void dragLeaveEvent(QDragLeaveEvent*) override
    {
        if (DragExit)
            DragExit();
    }
    void dropEvent(QDropEvent* event) override
    {
        if (DropObject)
            DropObject(*event->mimeData());
        event->acceptProposedAction();
    }
};

QLabel* categoryLabel(Prg_LIB& window, QWidget* area, int index, bool count)
{
    auto* label = new CategoryLabel(area, index);
    label->setObjectName(QStringLiteral("%1_%2").arg(count ? "CatNu" : "CatN").arg(index));
    // Rows stand 20 pixels apart and are 15 high: index 3 covers y 106 to 121. Name and count of
    // one category share the same top, which Window_MouseDrag() later reads back from the count
    // label.
    const int top = 46 + 20 * index;
    label->setGeometry(count ? 512 : 405, top, count ? 40 : 100, 15);
    QFont font(QStringLiteral("System"));
    font.setPixelSize(count ? 11 : 13);
    font.setBold(!count && index == 0);
    label->setFont(font);
    label->setStyleSheet(count ? QStringLiteral("color: #C0C0C0;") : QStringLiteral("color: #E2E2E2;"));
    label->setAlignment(count ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(QStringLiteral("-"));
    if (count) {
        // The lambdas hold the window by reference. The label is a child inside that window and
        // goes with it, so the reference stays valid as long as the label does.
        label->MouseDown = [&window, index] { return window.CatNu_MouseDown(index); };
        label->DropObject = [&window, index](const QMimeData& item) { window.CatNu_DropObject(index, item); };
    } else {
        label->MouseEnter = [&window, index] { window.CatN_MouseEnter(index); };
        label->MouseExit = [&window, index] { window.CatN_MouseExit(index); };
        label->DragEnter = [&window, index] { return window.CatN_DragEnter(index); };
        label->DragExit = [&window, index] { window.CatN_DragExit(index); };
        label->MouseDown = [&window, index] { return window.CatN_MouseDown(index); };
        label->DropObject = [&window, index](const QMimeData& item) { window.CatN_DropObject(index, item); };
    }
    return label;
}

// Button sets of the window: A the normal look with no focus ring, B the
// rubber look with one.
Button_Class* button(QWidget* area, const QString& name, const QRect& place, const QString& caption,
                     const char* tip, bool setB)
{
    auto* b = new Button_Class(area);
    b->setObjectName(name);
    b->setGeometry(place);
    b->Style = setB ? 100 : 0;
    b->FontSize = 10;
    b->Bold = false;
    b->TextColor = QColor(0xFF, 0xFF, 0xFF);
    b->RC = b->GC = b->BC = 96;
    // Clicking a button leaves the keyboard focus where it is, so the window's key handling is not
    // cut off by a button press.
    b->setFocusPolicy(Qt::NoFocus);
    if (tip)
        b->setToolTip(QLatin1String(tip));
    b->setCaption(caption);
    return b;
}

QvsGridControl* grid(QWidget* area, const char* name, const QRect& place, int rows)
{
    auto* g = new QvsGridControl(area);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(place);
    // Unlike the buttons, a grid takes the focus by click and by Tab.
    g->setFocusPolicy(Qt::StrongFocus);
    g->DisplayType = 2;
    g->Cols = 3;
    g->RowHeight = 20;
    g->HeadHeight = 24;
    g->TextSize = 12;
    g->ColDef = 0;
    g->MultiSelect = true;
    g->Rows = rows;
    g->ColorBack = QColor(QRgb(0x0F0F0F));
    g->ColorFore = QColor(QRgb(0x78D8F8));
    g->ColorSel = QColor(QRgb(0x313846));
    g->ColorForeSel = QColor(QRgb(0x000000));
    g->ColorGrid = QColor(QRgb(0x4F4F4F));
    g->ColorFixBack = QColor(QRgb(0x27293A));
    g->ColorFixFore = QColor(QRgb(0x40CFDB));
    g->ColorHead = QColor(QRgb(0xE0DABE));
    g->ColorHeadFore = QColor(QRgb(0xD1D1D1));
    g->ColorForeCatM = QColor(QRgb(0xA5A5D3));
    g->ColorForeCatS = QColor(QRgb(0xD2D2D2));
    g->setAcceptDrops(true);
    return g;
}

} // namespace

Prg_LIB::Prg_LIB() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Prg_LIB"));
    setAttribute(Qt::WA_DeleteOnClose);
    bindOpenFlag(Lib_Prg_Module::Win_Lib, OpenWhile::ShownUntilClosed);
    // The hooks are bound before any control exists, and they read members such as PRGGrid only
    // when called. Nothing may call them until CreateControls() has run.
    LibrarianView::Hooks hooks;
    hooks.ShowLibrary = [this] {
        Libra_DispNumsInCat();
        Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
    };
    hooks.ShowAdded = [this](int category) { Libra_ShowAdded(category); };
    hooks.RepaintBank = [this] { PRGGrid->PaintMe(); };
    bindView(LibrarianView::Slot, hooks);
    Layout();
    CreateControls();
    // No smaller than the size that shows every control whole: the library
    // grid's right edge and the last category row, each with the bank grid's
    // margin beyond it.
    setMinimumSize(LIBGrid->x() + LIBGrid->width() + PRGGrid->x(),
                   CatN[Categories - 1]->y() + CatN[Categories - 1]->height() + PRGGrid->x());
    Event_Open();
}

Prg_LIB::~Prg_LIB() = default;

void Prg_LIB::Layout()
{
    InstallMenuBar();
    setWindowTitle(QStringLiteral("Program Manager"));
    resize(Width, Height);
    // Only a first bound. The constructor replaces it once the controls are placed; the width then
    // comes to 601 + 280 + 6 = 887, still under the maximum of 1000.
    setMinimumSize(200, 100);
    setMaximumSize(1000, 3200);
}

void Prg_LIB::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void Prg_LIB::_CreateControls0()
{
    QWidget* area = &content();
    for (int i = 0; i < Categories; ++i) {
        CatN[i] = categoryLabel(*this, area, i, false);
        CatNu[i] = categoryLabel(*this, area, i, true);
    }
    // The position in this table is also the index passed to Libbut_Click(), so reordering the
    // rows changes what each button does.
    const struct {
        int left;
        const char* caption;
        const char* tip;
    } files[] = {{599, "New", nullptr}, {665, "Load", "Load Librarian file"}, {729, "Save", "Save Librarian"}};
    for (int i = 0; i < 3; ++i) {
        Libbut[i] = button(area, QStringLiteral("Libbut_%1").arg(i), QRect(files[i].left, 3, 60, 20),
                           QLatin1String(files[i].caption), files[i].tip, true);
        connect(Libbut[i], &Button_Class::Click, this, [this, i] { Libbut_Click(i); });
    }
    const QString arrows = QStringLiteral("->->->");
    MoveToCatBut = button(area, QStringLiteral("MoveToCatBut"), QRect(552, 48, 30, 14), arrows,
                          "Move selected Programs to another Category", false);
    MoveToLibBut = button(area, QStringLiteral("MoveToLibBut"), QRect(332, 74, 38, 95), arrows,
                          "Add Selected Programs to Library", false);
    MoveToBankBut = button(area, QStringLiteral("MoveToBankBut"), QRect(332, 186, 38, 95), arrows,
                           "Write selected programs to banks", false);
    connect(MoveToCatBut, &Button_Class::OpenMe, this, [this] { MoveToCatBut_OpenMe(); });
    connect(MoveToCatBut, &Button_Class::Click, this, [this] { MoveToCatBut_Click(); });
    connect(MoveToLibBut, &Button_Class::OpenMe, this, [this] { MoveToLibBut_OpenMe(); });
    connect(MoveToLibBut, &Button_Class::Click, this, [this] { MoveToLibBut_Click(); });
    connect(MoveToBankBut, &Button_Class::OpenMe, this, [this] { MoveToBankBut_OpenMe(); });
    connect(MoveToBankBut, &Button_Class::Click, this, [this] { MoveToBankBut_Click(); });

    PRGGrid = grid(area, "PRGGrid", QRect(6, 32, 310, 519), 2560);
    // Captions and drag types are fetched through callbacks because the grid needs a value back;
    // clicks, popups and value changes arrive as signals.
    PRGGrid->GetCaption = [this](int row, int column) { return PRGGrid_GetCaption(row, column); };
    PRGGrid->GetDragType = [this] { return PRGGrid_GetDragType(); };
    PRGGrid->DropObject = [this](const QMimeData& item) { PRGGrid_DropObject(item); };
    connect(PRGGrid, &QvsGridControl::ValueChanged, this, [this](int row, int column) { PRGGrid_ValueChanged(row, column); });
    connect(PRGGrid, &QvsGridControl::Pop, this,
            [this](int row, int column, int x, int y) { PRGGrid_Pop(row, column, x, y); });
    connect(PRGGrid, &QvsGridControl::PopHeader, this, [this](int row) { PRGGrid_PopHeader(row); });
    connect(PRGGrid, &QvsGridControl::DoubleClick, this, [this] { PRGGrid_DoubleClick(); });

    // Starts with no rows, while the bank grid has its 2560 from the beginning.
    LIBGrid = grid(area, "LIBGrid", QRect(601, 32, 280, 519), 0);
    LIBGrid->GetCaption = [this](int row, int column) { return LIBGrid_GetCaption(row, column); };
    LIBGrid->GetDragType = [this] { return LIBGrid_GetDragType(); };
    LIBGrid->DropObject = [this](const QMimeData& item) { LIBGrid_DropObject(item); };
    connect(LIBGrid, &QvsGridControl::ValueChanged, this, [this](int row, int column) { LIBGrid_ValueChanged(row, column); });
    connect(LIBGrid, &QvsGridControl::Pop, this,
            [this](int row, int column, int x, int y) { LIBGrid_Pop(row, column, x, y); });
    connect(LIBGrid, &QvsGridControl::DoubleClick, this, [this] { LIBGrid_DoubleClick(); });
    // Both grids exist and are fully wired before either open routine runs.
    PRGGrid_Open();
    LIBGrid_Open();
}

void Prg_LIB::_CreateControls1()
{
    QWidget* area = &content();
    AddCur = button(area, QStringLiteral("AddCur"), QRect(413, 3, 120, 20), QStringLiteral("Add Current Program"),
                    nullptr, true);
    connect(AddCur, &Button_Class::Click, this, [this] { AddCur_Click(); });
    PushEditBut = button(area, QStringLiteral("PushEditBut"), QRect(341, 3, 60, 20), QStringLiteral("Edit"), nullptr, true);
    connect(PushEditBut, &Button_Class::Click, this, [this] { PushEditBut_Click(); });
    ButBankF = button(area, QStringLiteral("ButBankF"), QRect(6, 5, 120, 20), QStringLiteral("Bank A"), nullptr, true);
    connect(ButBankF, &Button_Class::Click, this, [this] { ButBankF_Click(); });

    CatArr = new QLabel(area);
    CatArr->setObjectName(QStringLiteral("CatArr"));
    CatArr->setGeometry(389, 49, 12, 11);
    CatArr_Open();

    RenameCon = new RenameContainer(area);
    RenameCon->setObjectName(QStringLiteral("RenameCon"));
    // With a size of 285 x 46 this ends at x -21 and y -26, so the control starts out entirely
    // outside the visible area.
    RenameCon->setGeometry(-306, -72, 285, 46);
    connect(RenameCon, &RenameContainer::RenameObj, this,
            [this](const QString& kind, int number, const QString& name) { RenameCon_RenameObj(kind, number, name); });
}

void Prg_LIB::Event_Open()
{
    // The window draws its own background, but for macOS, where painting
    // draws it.
    if (!MacModule::MACX) {
        QPalette ground = palette();
        ground.setColor(QPalette::Window, QColor(3, 4, 5));
        setPalette(ground);
        setAutoFillBackground(true);
    }
    // Comes first so that PATCH points into the store before the bank is displayed.
    INIT_Initialize();
    Bank_DisplayAllx(LibCur_objBank);
    for (int i = 0; i < Categories; ++i)
        CatN[i]->setText(Program_Banks_Module::CategoryPrg_M.value(i));
    // Read before the window counts as open: the reader refreshes no window,
    // and the counts below show what it read.
    if (!Lib_Prg_Module::LIB_PRG_On)
        Lib_Prg_Module::Load_Default_Library();
    Libra_DispNumsInCat();
    Libra_DisplayCat(Lib_Prg_Module::Cur_LPrgCat);
    if (MacModule::MACX)
        ResizeMe();
    UpdateMenus();
}

void Prg_LIB::Show_Me()
{
    // The bank is refreshed before the window appears, so it does not come up with old contents.
    // raise() and activateWindow() also bring forward a window that was already open.
    Bank_DisplayAllx(LibCur_objBank);
    show();
    raise();
    activateWindow();
}

void Prg_LIB::Initialize()
{
    // Takes the store's addresses afresh before showing, in case the store object has been
    // replaced since the window was built.
    INIT_Initialize();
    Show_Me();
}

void Prg_LIB::INIT_Initialize()
{
    // Replaces the title Layout() set.
    setWindowTitle(QStringLiteral("RT9 Programs") + QStringLiteral(" Manager"));
    INIT_SetPatches();
}

void Prg_LIB::INIT_SetPatches()
{
    // Cleared first, so without a store every slot stays null and no pointer to an earlier store
    // survives. The pointers are borrowed: the store owns the programs.
    PATCH.fill(nullptr);
    NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    // Runs through 2560 inclusive, which makes 2561 slots with slot 0 among them.
    for (int i = 0; i <= 2560; ++i)
        PATCH[i] = &store->Program[i];
}

void Prg_LIB::ResizeMe() { ResizeGrids(); }

void Prg_LIB::ResizeGrids()
{
    // Heights in the controls' own coordinates: the window's own menu bar,
    // where it carries one, is not part of them.
    const int height = content().height();
    // Leaves 5 pixels below the grid: a content height of 556 gives 556 - 32 - 5 = 519, the height
    // the grids are created with.
    PRGGrid->ResizeMe(height - PRGGrid->y() - 5, PRGGrid->width());
    LIBGrid->ResizeMe(height - PRGGrid->y() - 5, PRGGrid->width());
}

int Prg_LIB::UpperLimit() const { return LibCur_objBank * 1024 + 1024; }

bool Prg_LIB::Window_MouseDown(int x, int y)
{
    const int left = MoveToCatBut->x();
    // Only presses in the button's own column count, with both edges excluded: at x 552 and width
    // 30 that is 553 to 581. Within the column the press is taken even if it hits no category row.
    if (!(left < x && x < left + MoveToCatBut->width()))
        return false;
    Window_MouseDrag(x, y);
    return true;
}

void Prg_LIB::Window_MouseDrag(int, int y)
{
    // Finds the category whose count label lies at height y, moves the button beside it and
    // records it in Cur_MoveTo. For index 2 the top is 86, so y 87 to 101 match. In the gaps
    // between rows, and above or below them, the last target stays. The x position is not looked
    // at, so a drag may stray sideways.
    for (int i = 0; i < Categories; ++i) {
        const int top = CatNu[i]->y();
        if (top < y && y < top + 16) {
            MoveToCatBut->move(MoveToCatBut->x(), top);
            Cur_MoveTo = i;
            return;
        }
    }
}

QString Prg_LIB::DragKind(const QMimeData& item)
{
    const QString type = QvsGridControl::DragMimeType();
    // A drag without the grids' format gives an empty kind, so callers can compare the result
    // without testing the format first.
    return item.hasFormat(type) ? QString::fromUtf8(item.data(type)) : QString();
}

int Prg_LIB::LibPopMenu(const QStringList& captions, const QList<int>& codes, int x, int y)
{
    QList<PopUpMenu::Entry> entries;
    // Stops at the shorter of the two lists. An empty caption ends the menu, a single space leaves
    // out just that entry, and "-" adds a separator. Captions "Copy", " ", "-", "Paste", "" with
    // codes 1, 2, 3, 4, 5 give Copy with 2, a separator with 0 and Paste with 5.
    for (int i = 0; i < captions.size() && i < codes.size(); ++i) {
        const QString& caption = captions[i];
        if (caption.isEmpty())
            break;
        if (caption == QLatin1String(" "))
            continue;
        if (caption == QLatin1String("-"))
            entries.append({caption, 0});
        else
            entries.append({caption, codes[i] + 1});
    }
    const int chosen = PopUpMenu::show(entries, x, y);
    // Folds every result of 0 or below into -1, so callers have one value to test for no choice.
    return chosen > 0 ? chosen : -1;
}

bool Prg_LIB::event(QEvent* event)
{
    // The window holds the keyboard focus itself, so that its keys reach the
    // shared key handler.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QWidget>::event(event);
}

void Prg_LIB::closeEvent(QCloseEvent* event)
{
    // Never refused, not even when the editor quits.
    event->accept();
}

void Prg_LIB::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    // Resize events can arrive before the grids are made, as Layout() sizes the window ahead of
    // CreateControls().
    if (PRGGrid)
        ResizeMe();
}

void Prg_LIB::paintEvent(QPaintEvent*)
{
    if (!MacModule::MACX)
        return;
    QPainter painter(this);
    Global_Module::PaintBackground_MAIN(painter, width(), height());
}

namespace {

// A point of the window in the controls' coordinates, below the window's own
// menu bar where it carries one.
QPoint inControls(QWidget& window, QWidget& content, const QPoint& at)
{
    // The two are the same widget when no menu bar is carried, and the point is already right.
    // Otherwise the content's offset is taken off: with a bar 22 pixels high, y 122 becomes 100.
    // mapFrom() needs the window to be an ancestor of the content.
    return &content == &window ? at : content.mapFrom(&window, at);
}

} // namespace

void Prg_LIB::mousePressEvent(QMouseEvent* event)
{
    // Unconverted, the point would be compared with button and label positions that are measured
    // from the content's corner, and the hit row would be off by the bar's height.
    const QPoint at = inControls(*this, content(), event->position().toPoint());
    if (Window_MouseDown(at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}

void Prg_LIB::mouseMoveEvent(QMouseEvent* event)
{
    // Moves count only while the left button is held; plain hovering must not shift the target
    // category.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = inControls(*this, content(), event->position().toPoint());
    Window_MouseDrag(at.x(), at.y());
}

void Prg_LIB::keyPressEvent(QKeyEvent* event)
{
    // The shared handler's result decides: a key it did not use is ignored, which leaves it to
    // Qt's normal handling.
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}
