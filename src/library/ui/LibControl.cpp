/*
 * Shows two banks of one object kind side by side and writes single objects from the left one into
 * the right. The left grid reads LIBOBJ, which bank files are loaded into, the right one the
 * shared NQ4OBJ. Each side keeps a GridMode, the view its button offers next, and a selection
 * number that follows the grid's ValueChanged and that the write and the menus use. InitializeLib
 * has to run before a load or a write does anything, since it creates LIBOBJ and fixes the kind.
 * The write and the Edit menu can outlast the panel, so both check for it afterwards.
 */
#include "library/ui/LibControl.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "files/HLQ_FileM_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "library/LibraryKinds.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/ChooserViews.h"
#include "library/ui/ObjectTransferMenu.h"
#include "library/ui/Prg_LIB.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace {

QvsGridControl* makeGrid(QWidget* parent, const char* name, const QRect& place)
{
    auto* grid = new QvsGridControl(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(place);
    // Until a view is chosen a grid numbers 2560 rows under no heading.
    grid->Rows = 2560;
    // ResizeMe counts in rows of 20 under a heading of 24, so these two heights and its arithmetic
    // have to change together.
    grid->RowHeight = 20;
    grid->HeadHeight = 24;
    grid->TextSize = 12;
    grid->DisplayType = 2;
    grid->MultiSelect = false;
    grid->Initialize(40, 165, 44, 2);
    grid->SetCustomColors(8, false);
    return grid;
}

Button_Class* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->TextColor = QColor(255, 255, 255);
    button->FontSize = 10;
    button->RC = 96;
    button->GC = 96;
    button->BC = 96;
    button->setCaption(caption);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

} // namespace

LibControl::LibControl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
    resize(600, 465);
    BnGrid = makeGrid(this, "BnGrid", QRect(342, 64, 230, 384));
    ObGrid = makeGrid(this, "ObGrid", QRect(20, 64, 230, 384));
    // The buffer's view button sits above the panel's edge, out of reach:
    // the buffer shows the All view each load gives it.
    ButFL = makeButton(this, "ButFL", QStringLiteral("Found"), QRect(121, -29, 60, 18));
    ButFB = makeButton(this, "ButFB", QStringLiteral("Found"), QRect(512, 45, 60, 18));
    ButLoad = makeButton(this, "ButLoad", QStringLiteral("Load"), QRect(20, 45, 54, 18));
    ButEDIT = makeButton(this, "ButEDIT", QStringLiteral("Edit"), QRect(396, 45, 54, 18));
    ButMIDI = makeButton(this, "ButMIDI", QStringLiteral("MIDI"), QRect(450, 45, 54, 18));
    ButSAVE = makeButton(this, "ButSAVE", QStringLiteral("Save"), QRect(342, 45, 54, 18));
    ButWriteTo = makeButton(this, "ButWriteTo", QStringLiteral("->->->"), QRect(263, 80, 66, 18));
    ButWriteTo->setToolTip(QStringLiteral("Send to Bank"));
    ButWriteTo->Image = Prg_LIB::Arrowright_Lib();
    ButWriteTo->HasPicture = true;
    // The button's Enter and Leave events reach the panel through this filter, which fills and
    // clears the status line.
    ButWriteTo->installEventFilter(this);
    Stat = makeLabel(this, "Stat", QStringLiteral("-"), QRect(187, 1, 382, 14), QColor(218, 188, 84));
    oLab = makeLabel(this, "oLab", QStringLiteral("Buffer Bank"), QRect(21, 23, 230, 19), QColor(235, 235, 235));
    bLab = makeLabel(this, "bLab", QStringLiteral("-"), QRect(343, 23, 230, 19), QColor(226, 226, 226));

    // The grids hold no texts of their own from here: they ask for each cell through these
    // callbacks, so a repaint picks up what the stores hold by then.
    BnGrid->GetCaption = [this](int value, int column) { return GetCaption_BN(value, column); };
    ObGrid->GetCaption = [this](int value, int column) { return GetCaption_LB(value, column); };
    connect(BnGrid, &QvsGridControl::ValueChanged, this, [this](int value, int) { Cur_obj_Bn = value; });
    connect(ObGrid, &QvsGridControl::ValueChanged, this, [this](int value, int) { Cur_obj_Lb = value; });
    // The stored mode is both the view to show now and what showView replaces with the following
    // one, so repeated clicks go 0, 1, 2 and back to 0.
    connect(ButFL, &Button_Class::Click, this, [this] { GridShowType_LB(GridMode_LB); });
    connect(ButFB, &Button_Class::Click, this, [this] { GridShowType_BN(GridMode_BN); });
    connect(ButLoad, &Button_Class::Click, this, [this] { LoadTo_Library(true, QString()); });
    connect(ButEDIT, &Button_Class::Click, this, &LibControl::ButEDIT_Click);
    connect(ButMIDI, &Button_Class::Click, this, &LibControl::ButMIDI_Click);
    connect(ButSAVE, &Button_Class::Click, this, &LibControl::ButSAVE_Click);
    connect(ButWriteTo, &Button_Class::Click, this, [this] {
        // LIBOBJ is null until InitializeLib has run, and Send_Obj takes the store by reference.
        if (LIBOBJ)
            Send_Obj(*LIBOBJ, Cur_obj_Lb, Cur_obj_Bn);
    });
}

LibControl::~LibControl() = default;

void LibControl::InitializeLib(int kind)
{
    if (Loaded)
        return;
    LIBOBJ = std::make_unique<NQ4Class>();
    TypeObj = kind;
    Loaded = true;
    // TypeObj is set even when the kind is not found; only the file kind and the caption then keep
    // their empty defaults.
    if (const LibraryKinds::Kind* found = LibraryKinds::Find(kind)) {
        TypeOfFile = found->fileKind;
        TypeName = QString::fromLatin1(found->name);
    }
    bLab->setText(QStringLiteral("Tarvo ") + TypeName + QStringLiteral(" Bank"));
}

void LibControl::ShowOver(QWidget& window, int kind)
{
    setGeometry(0, 0, width(), window.height());
    // The window is widened before the panel takes its width. With the panel 600 wide, a window of
    // 500 grows to 600, while one of 800 stays and the panel is stretched to 800.
    if (window.width() < width())
        window.resize(width(), window.height());
    resize(window.width(), height());
    InitializeLib(kind);
    ResizeMe();
    show();
}

void LibControl::RepaintBankSide()
{
    if (!isVisible())
        return;
    // Both values are taken before the rebuild: chosen is handed over to be selected again, and a
    // load count that differs afterwards tells that the list was built anew and its selection has
    // to be checked.
    const int chosen = Cur_obj_Bn;
    const int loads = BnGrid->LoadCount();
    ChooserViews::ShowAgain(*BnGrid, GridMode_BN, chosen, [this](int view) {
        showView(*BnGrid, *ButFB, GridMode_BN, Declaration_Module::NQ4OBJ.get(), view);
        return true;
    });
    // A view built anew keeps the object chosen only where it is still listed.
    if (BnGrid->LoadCount() != loads)
        Cur_obj_Bn = chosen > 0 && BnGrid->GetValue() == chosen ? chosen : 0;
}

void LibControl::ToggleOver(QWidget& window, int kind, Button_Class& toggle, bool show,
                            const std::function<void()>& refit)
{
    if (show) {
        ShowOver(window, kind);
        MarkToggle(toggle, true);
        // The panel now covers the whole window, and the toggle would lie beneath it with no way
        // to press Close.
        toggle.raise();
    } else {
        MarkToggle(toggle, false);
        // The window's own controls are laid out while the panel still covers them, and are
        // uncovered only when they stand in place.
        refit();
        hide();
    }
}

void LibControl::FitTo(const QWidget& window)
{
    setGeometry(0, y(), window.width(), window.height());
    ResizeMe();
}

void LibControl::MarkToggle(Button_Class& toggle, bool shown)
{
    toggle.TextColor = shown ? QColor(255, 255, 255) : QColor(238, 198, 138);
    toggle.setCaption(shown ? QStringLiteral("Close") : QStringLiteral("MANAGER"));
}

void LibControl::ResizeMe()
{
    // Integer division drops a part row. At the initial height of 465 with the grids at 64: 465 -
    // 64 - 30 = 371, cut to 360 for 18 rows, plus 24 for the heading gives 384. ObGrid's top
    // serves for both grids, which are created at the same height.
    const int height = (this->height() - ObGrid->y() - 30) / 20 * 20 + 24;
    for (QvsGridControl* grid : {ObGrid, BnGrid}) {
        grid->resize(grid->width(), height);
        grid->PaintMe();
    }
}

bool LibControl::LoadTo_Library(bool ask, const QString& path)
{
    if (!LIBOBJ)
        return false;
    const bool dialog = ask || path.isEmpty();
    if (!NQ4_File_Module::LoadTo_Bank_Obj(TypeOfFile, *LIBOBJ, ask, path)) {
        // A cancelled dialog chose no file, and a file that could not be read
        // or a damaged bank has been told already; a file without the kind's
        // bank (an empty one included) would otherwise pass unnoticed.
        const bool chosen = !dialog || !HLQ_FileM_Module::FILEMANFileName.isEmpty();
        const bool told = HLQ_FileM_Module::FILEMANRead == HLQ_FileM_Module::FileRead::Unreadable;
        const TaggedText::TagKind* tags = TaggedText::KindOf(TypeObj);
        // The message appears only when the data lacks the kind's opening bank tag. A kind without
        // known tags fails silently here.
        if (chosen && !told && tags && !HLQ_FileM_Module::FILEMANData.contains(tags->bankOpen))
            Dialogs::message(QStringLiteral("This file holds no bank of ") + TypeName.trimmed() + QLatin1Char('.'));
        return false;
    }
    // A load starts at the All view whatever was shown before, and this call also clears the
    // buffer's selection number.
    GridShowType_LB(2);
    return true;
}

void LibControl::showFound(QvsGridControl& grid, const NQ4Class* store, bool sorted, const QString& heading)
{
    // The vector's first entry is not counted as a row: three entries give a count of 2. A missing
    // store therefore yields the single entry 0 and a count of 0, an empty list under its heading.
    const std::vector<int> rows = store ? LibraryKinds::FoundRows(*store, TypeObj, sorted) : std::vector<int>{0};
    grid.ChangeMode(1, rows, int(rows.size()) - 1, heading);
}

// next is the side's GridMode, passed by reference so that the button's next click asks for the
// following view. An unknown view leaves rows, caption and next alone, yet the button is still
// drawn released.
void LibControl::showView(QvsGridControl& grid, Button_Class& button, int& next, const NQ4Class* store, int view)
{
    switch (view) {
    case 0:
        showFound(grid, store, false, TypeName + QStringLiteral(" - Found:"));
        button.setCaption(QStringLiteral("A...Z"));
        next = 1;
        break;
    case 1:
    case 99:
        button.setCaption(QStringLiteral("All"));
        showFound(grid, store, true, TypeName + QStringLiteral(" - Sorted A...Z:"));
        next = 2;
        break;
    case 2:
        button.setCaption(QStringLiteral("Found"));
        // The All view gets no row list, only the last number of the kind's bank as its count. The
        // store is not consulted, since the texts come through GetCaption when the cells are
        // drawn.
        grid.ChangeMode(0, {}, LibraryKinds::BankEnd(TypeObj), TypeName + QStringLiteral(" - All:"));
        next = 0;
        break;
    default:
        break;
    }
    button.PicUP();
}

void LibControl::GridShowType_BN(int view)
{
    showView(*BnGrid, *ButFB, GridMode_BN, Declaration_Module::NQ4OBJ.get(), view);
    // Cleared here and not in showView, so that RepaintBankSide can rebuild the same view and
    // decide for itself whether the chosen object stays.
    Cur_obj_Bn = 0;
}

void LibControl::GridShowType_LB(int view)
{
    showView(*ObGrid, *ButFL, GridMode_LB, LIBOBJ.get(), view);
    // The grid shows no selection after a view change (a load included):
    // keeping the number would write an object of the new list the user
    // never picked.
    Cur_obj_Lb = 0;
}

QString LibControl::GetCaption_BN(int value, int column) const
{
    // The store is looked up on each call, not remembered, so the cells follow whatever NQ4OBJ
    // holds at that moment.
    return LibraryKinds::CellText(Declaration_Module::NQ4OBJ.get(), TypeObj, value, column);
}

QString LibControl::GetCaption_LB(int value, int column) const
{
    return LibraryKinds::CellText(LIBOBJ.get(), TypeObj, value, column);
}

void LibControl::Send_Obj(NQ4Class& store, int source, int destination)
{
    // Both selection numbers are 0 until a row is picked, so pressing the button with either side
    // unselected ends here.
    if (source < 1 || destination < 1)
        return;
    // The write waits on the keyboard in modal windows, and a quit may end
    // the panel's window meanwhile.
    const QPointer<LibControl> alive(this);
    // Copied because the member cannot be read once the panel is gone. The data file is still
    // saved from this copy in that case, as the keyboard has already taken the object.
    const int type = TypeObj;
    const bool stored = LibraryKinds::WriteTo(store, type, source, destination);
    if (alive)
        BnGrid->PaintMe();
    // Only what the keyboard took goes into the data file: a refused,
    // declined or empty write leaves the file as it was.
    if (stored)
        NQ4_File_Module::FILE_OBJ_SAVE(type);
}

void LibControl::ButEDIT_Click()
{
    // The button's lower left corner in screen coordinates, so the menu opens right beneath it.
    const QPoint corner = ButEDIT->mapToGlobal(QPoint(0, ButEDIT->height()));
    // A paste asks the keyboard first and sends through modal windows, and
    // a quit may end the panel's window meanwhile.
    const QPointer<LibControl> alive(this);
    ObjectSelect_Module::PopSubObjEdit(TypeObj, Cur_obj_Bn, corner.x(), corner.y());
    // alive has to be tested first, as Cur_obj_Bn is itself a member of the panel. With no object
    // selected there is no row to draw again.
    if (alive && Cur_obj_Bn >= 1)
        BnGrid->PaintMe();
}

void LibControl::ButMIDI_Click()
{
    const QPoint corner = ButMIDI->mapToGlobal(QPoint(0, ButMIDI->height()));
    ObjectSelect_Module::PopSubObjMIDI(TypeObj, Cur_obj_Bn, corner.x(), corner.y());
}

// Unlike the load, this names no store: only the file kind goes along, and the buffer in LIBOBJ
// plays no part.
void LibControl::ButSAVE_Click() { NQ4_File_Module::Save_Bank_Obj(TypeOfFile, true, QString()); }

void LibControl::ButWriteTo_MouseEnter()
{
    // Composed once as the pointer enters, from both numbers and both side labels; a selection
    // changed later shows in the text at the next entry.
    Stat->setText(LibraryKinds::WriteToText(LIBOBJ.get(), Declaration_Module::NQ4OBJ.get(), TypeObj, Cur_obj_Lb,
                                            Cur_obj_Bn, oLab->text(), bLab->text()));
}

void LibControl::ButWriteTo_MouseExit() { Stat->clear(); }

void LibControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), MeColor);
    p.setPen(QColor(143, 143, 143));
    p.setBrush(Qt::NoBrush);
    for (const QvsGridControl* grid : {ObGrid, BnGrid}) {
        const QRect g = grid->geometry();
        // The frame stands 8 pixels outside the grid left, right and below, and 40 above it to
        // take in the button row at 45. For ObGrid at (20, 64), 230 x 384, that is (12, 24), 246 x
        // 432. It is worked out from the grid's geometry at each paint and so follows ResizeMe.
        p.drawRoundedRect(QRect(g.left() - 8, g.top() - 40, g.width() + 16, g.height() + 48), 5, 5);
    }
}

// Presses and wheel turns on the background stay in the panel.
void LibControl::mousePressEvent(QMouseEvent* event) { event->accept(); }
void LibControl::wheelEvent(QWheelEvent* event) { event->accept(); }

bool LibControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ButWriteTo) {
        if (event->type() == QEvent::Enter)
            ButWriteTo_MouseEnter();
        else if (event->type() == QEvent::Leave)
            ButWriteTo_MouseExit();
    }
    // The button's events are only watched: the base filter lets them pass, so the button still
    // receives its own Enter and Leave.
    return QWidget::eventFilter(watched, event);
}
