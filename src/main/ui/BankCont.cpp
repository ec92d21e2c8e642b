/*
 * Builds and runs the browser pane, which shows either the program list or the multi list with the
 * display, buttons and panels that go with it. The constructor creates every control once, and
 * Arrange_Me later switches between the two views by hiding, showing and moving them, so no
 * control is made or destroyed on a change of mode. Open does the one-time work at the first
 * showing, and eventFilter serves both the hover handlers and the search boxes' fit on their
 * panes. Painting draws the background, the display frame and, where no control is in its way, the
 * model picture.
 */
#include "main/ui/BankCont.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/QvsGridControl.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont_Pictures.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/FrameViewPrgControl.h"
#include "main/ui/FrameViewStpControl.h"
#include "main/ui/KMAIN_Module_Grids.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "main/ui/QIVSearchCombo.h"
#include "model/ObjMultiClass.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/ZoneArrayContView.h"

#include <algorithm>
#include <QBitmap>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTreeWidget>

namespace {

// The picture hangs on the bottom right corner: in a pane of 1200 by 800 its top left is at 800,
// 610. Painting and the test for free room both take the place from here, so they cannot disagree.
QPoint modelPictureAt(int width, int height) { return {width - 400, height - 190}; }

// The specs are written as bare positional lists in CreateControls, so a field added or moved here
// shifts the meaning of each of those lists. The height is not part of it: makeButton gives 20 to
// all of them.
struct ButtonSpec {
    const char* name;
    int left, top, width;
    const char* caption;
    const char* help;
    int functionType;
    bool bold;
    bool takesFocus;
};

// The button belongs to its parent, as Qt deletes a widget's children with it; the pointer handed
// back is only for use, not for deleting.
Button_Class* makeButton(QWidget* parent, const ButtonSpec& spec)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(spec.name));
    button->setGeometry(spec.left, spec.top, spec.width, 20);
    button->TextColor = QColor(0xFF, 0xFF, 0xFF);
    button->FontSize = 10;
    button->NotCentered = false;
    button->mValue = false;
    button->HasPicture = false;
    button->Style = 100;
    button->Bold = spec.bold;
    button->FunctionType = spec.functionType;
    // A button that takes no focus leaves the keys where they were when it is clicked, for
    // instance on the grid; one with StrongFocus can be reached by Tab as well as by a click.
    button->setFocusPolicy(spec.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    if (spec.help)
        button->setToolTip(QLatin1String(spec.help));
    button->setCaption(QLatin1String(spec.caption));
    return button;
}

// Both displays get the same top and size, which PaintMe relies on: it measures the frame from
// LCD_prg even while LCD_mlt is the one shown. A display with a size of its own would no longer
// sit centred in the frame.
LCDClass* makeDisplay(QWidget* parent, const char* name, int catType, int left, bool visible)
{
    auto* lcd = new LCDClass(parent);
    lcd->setObjectName(QLatin1String(name));
    lcd->setGeometry(left, 34, 150, 82);
    lcd->style = 1;
    lcd->Cat_Type = catType;
    lcd->setVisible(visible);
    return lcd;
}

struct GridColours {
    QRgb fore, headFore, foreCatM;
};

// The two grids differ only in place, rows, columns and the three colours passed in; the rest of
// the look is set here for both. No cell text is given: the caller has to set GetCaption.
QvsGridControl* makeGrid(QWidget* parent, const char* name, const QRect& place, int rows, int columns,
                         const GridColours& own)
{
    auto* grid = new QvsGridControl(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(place);
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->Rows = rows;
    grid->Cols = columns;
    grid->RowHeight = 20;
    grid->TextSize = 12;
    grid->HeadHeight = 24;
    grid->DisplayType = 2;
    grid->ColDef = 0;
    grid->Heading.clear();
    grid->MultiSelect = false;
    grid->iTalk.clear();
    // The colours are written without an alpha byte. QColor made from a QRgb ignores alpha and is
    // opaque, so 0x0F0F0F is a solid dark grey and not a transparent one.
    grid->ColorBack = QColor(QRgb(0x0F0F0F));
    grid->ColorSel = QColor(QRgb(0x313846));
    grid->ColorFore = QColor(QRgb(own.fore));
    grid->ColorForeSel = QColor(QRgb(0x000000));
    grid->ColorGrid = QColor(QRgb(0x4F4F4F));
    grid->ColorFixBack = QColor(QRgb(0x27293A));
    grid->ColorFixFore = QColor(QRgb(0x40CFDB));
    grid->ColorHead = QColor(QRgb(0xE0DABE));
    grid->ColorHeadFore = QColor(QRgb(own.headFore));
    grid->ColorForeCatM = QColor(QRgb(own.foreCatM));
    grid->ColorForeCatS = QColor(QRgb(0xD2D2D2));
    return grid;
}

QTreeWidget* makeSortList(QWidget* parent, const char* name, const QRect& place)
{
    // Rows of (number, name) from which the list views fill the grids in
    // sorted order; never shown.
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    // Sorting by the tree itself stays off, so rows keep the order in which they are put in.
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = list->font();
    font.setPixelSize(12);
    list->setFont(font);
    list->hide();
    return list;
}

// The box is a child of the pane, so its position is counted from the pane's left edge and it is
// hidden and moved along with the pane. The pane also needs this object's event filter, or the box
// would not follow its width.
QIVSearchCombo* makeSearchBox(QWidget* pane, const char* name, int leftOnPane)
{
    auto* box = new QIVSearchCombo(pane);
    box->setObjectName(QLatin1String(name));
    // The box completes what is typed by itself.
    box->setGeometry(leftOnPane, 0, 191, 20);
    box->setEditText(QString());
    box->hide();
    // The pane narrows itself when it opens; the box moves left (and at worst
    // narrows) so that it, with its drop-down button, stays whole on it.
    box->setProperty("leftOnPane", leftOnPane);
    return box;
}

} // namespace

// The controls are made before Layout sets the size, because a resize ends in ResizeMe, which
// reads SETCHANNEL and hands this object to the grid sizing.
BankCont::BankCont(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BankCnt"));
    CreateControls();
    Layout();
}

// Siblings made later lie above earlier ones, so the order here is also the stacking order:
// SETCHANNEL, for example, comes after PRGGrid and covers it where they overlap. The places given
// are starting values; Event_Open and Arrange_Me move many of them.
void BankCont::CreateControls()
{
    const auto button = [this](const ButtonSpec& spec) { return makeButton(this, spec); };

    FrameView_mlt = new FrameViewStpControl(this);
    FrameView_mlt->setObjectName(QStringLiteral("FrameView_mlt"));
    FrameView_mlt->setGeometry(467, 190, 406, 74);

    LCD_prg = makeDisplay(this, "LCD_prg", 0, 134, true);
    connect(LCD_prg, &LCDClass::Click, this, &BankCont::LCD_prg_Click);

    ButMLT = button({"ButMLT", 330, 64, 72, "MULTI", "Multi Mode", 0, false, false});
    connect(ButMLT, &Button_Class::Click, this, &BankCont::ButMLT_Click);
    connect(ButMLT, &Button_Class::OpenMe, this, &BankCont::ButMLT_OpenMe);
    watchHover(ButMLT, [this] { ButMLT_MouseEnter(); }, [this] { ButMLT_MouseExit(); });

    ButPRG = button({"ButPRG", 330, 33, 72, "PROGRAM", "Program Mode", 0, false, false});
    connect(ButPRG, &Button_Class::Click, this, &BankCont::ButPRG_Click);
    connect(ButPRG, &Button_Class::OpenMe, this, &BankCont::ButPRG_OpenMe);
    watchHover(ButPRG, [this] { ButPRG_MouseEnter(); }, [this] { ButPRG_MouseExit(); });

    ButGLB = button({"ButGLB", 420, 33, 72, "GLOBAL", "Master and MIDI settings", 0, false, false});
    connect(ButGLB, &Button_Class::Click, this, &BankCont::ButGLB_Click);
    connect(ButGLB, &Button_Class::OpenMe, this, &BankCont::ButGLB_OpenMe);
    watchHover(ButGLB, [this] { ButGLB_MouseEnter(); }, [this] { ButGLB_MouseExit(); });

    ButFX = button({"ButFX", 510, 33, 72, "EFFECT", nullptr, 0, false, false});
    connect(ButFX, &Button_Class::Click, this, &BankCont::ButFX_Click);
    connect(ButFX, &Button_Class::OpenMe, this, &BankCont::ButFX_OpenMe);
    watchHover(ButFX, [this] { ButFX_MouseEnter(); }, [this] { ButFX_MouseExit(); });

    // Starts hidden at 160; Arrange_Me moves it to 134, the place of LCD_prg, when it is shown.
    LCD_mlt = makeDisplay(this, "LCD_mlt", 1, 160, false);
    connect(LCD_mlt, &LCDClass::Click, this, &BankCont::LCD_mlt_Click);

    PRGGrid = makeGrid(this, "PRGGrid", {16, GridTop, 310, 424}, 2560, 3, {0x78D8F8, 0xD1D1D1, 0xA5A5D3});
    // The grid asks for each text by row value and column through this callback, so what it shows
    // is worked out here on demand and no copy of the 2560 rows of texts has to be kept in step.
    PRGGrid->GetCaption = [this](int value, int column) { return PRGGrid_GetCaption(value, column); };
    connect(PRGGrid, &QvsGridControl::Pop, this, &BankCont::PRGGrid_Pop);
    connect(PRGGrid, &QvsGridControl::ValueChanged, this, &BankCont::PRGGrid_ValueChanged);
    connect(PRGGrid, &QvsGridControl::DoubleClick, this, &BankCont::PRGGrid_DoubleClick);
    connect(PRGGrid, &QvsGridControl::PopHeader, this, &BankCont::PRGGrid_PopHeader);
    // Only an enter handler is given; eventFilter passes over the empty exit handler.
    watchHover(PRGGrid, [this] { PRGGrid_MouseEnter(); });

    mButWRITE = button({"mButWRITE", 602, 170, 88, "WRITE", "Save/Write Current Program", 4, false, false});
    connect(mButWRITE, &Button_Class::Click, this, &BankCont::mButWRITE_Click);
    connect(mButWRITE, &Button_Class::OpenMe, this, &BankCont::mButWRITE_OpenMe);

    mButFILE = button({"mButFILE", 410, 170, 88, "FILE", nullptr, 2, false, true});
    connect(mButFILE, &Button_Class::Click, this, &BankCont::mButFILE_Click);
    connect(mButFILE, &Button_Class::OpenMe, this, &BankCont::mButFILE_OpenMe);

    mButMIDI = button({"mButMIDI", 506, 170, 88, "MIDI", nullptr, 3, false, true});
    connect(mButMIDI, &Button_Class::Click, this, &BankCont::mButMIDI_Click);
    connect(mButMIDI, &Button_Class::OpenMe, this, &BankCont::mButMIDI_OpenMe);

    SpGrid = makeGrid(this, "SpGrid", {160, GridTop, 227, 404}, LastBankNumber, 2, {0xFAAA05, 0xE2E2E2, 0xDCC7B4});
    SpGrid->GetCaption = [this](int value, int column) { return SpGrid_GetCaption(value, column); };
    connect(SpGrid, &QvsGridControl::ValueChanged, this, &BankCont::SpGrid_ValueChanged);
    connect(SpGrid, &QvsGridControl::Pop, this, &BankCont::SpGrid_Pop);
    connect(SpGrid, &QvsGridControl::DoubleClick, this, &BankCont::SpGrid_DoubleClick);
    watchHover(SpGrid, [this] { SpGrid_MouseEnter(); });

    FrameCats = new CategoryControl(this);
    FrameCats->setObjectName(QStringLiteral("FrameCats"));
    FrameCats->setGeometry(410, 280, 400, 179);

    FrameView_prg = new FrameViewPrgControl(this);
    FrameView_prg->setObjectName(QStringLiteral("FrameView_prg"));
    FrameView_prg->setGeometry(410, 190, 400, 77);

    // The search boxes ride on their panes, along the panes' top edges.
    SearchBox_mlt = makeSearchBox(FrameView_mlt, "SearchBox_mlt", 626 - 467);
    connect(SearchBox_mlt, &QIVSearchCombo::CHANGED, this, &BankCont::SearchBox_mlt_CHANGED);
    // Lets eventFilter see the pane's resizes and refit the search box on it.
    FrameView_mlt->installEventFilter(this);

    SortList_mlt = makeSortList(this, "SortList_mlt", {714, 8, 197, 17});
    SortList_prg = makeSortList(this, "SortList_prg", {934, -52, 158, 18});

    SearchBox_prg = makeSearchBox(FrameView_prg, "SearchBox_prg", 558 - 410);
    connect(SearchBox_prg, &QIVSearchCombo::CHANGED, this, &BankCont::SearchBox_prg_CHANGED);
    FrameView_prg->installEventFilter(this);

    // Parked outside the visible area and hidden until it is needed; ResizeMe gives it the pane's
    // size only while it is visible.
    SETCHANNEL = new ChannelCon(this);
    SETCHANNEL->setObjectName(QStringLiteral("SETCHANNEL"));
    SETCHANNEL->setGeometry(-2000, -29, 66, 15);
    SETCHANNEL->hide();

    ButMix = button({"ButMix", 510, 64, 72, "MIXER", nullptr, 0, false, false});
    connect(ButMix, &Button_Class::Click, this, &BankCont::ButMix_Click);
    connect(ButMix, &Button_Class::OpenMe, this, &BankCont::ButMix_OpenMe);
    watchHover(ButMix, [this] { ButMix_MouseEnter(); }, [this] { ButMix_MouseExit(); });

    ButINFO = button({"ButINFO", 16, 95, 72, "PARAMS", nullptr, 0, false, false});
    connect(ButINFO, &Button_Class::Click, this, &BankCont::ButINFO_Click);
    connect(ButINFO, &Button_Class::OpenMe, this, &BankCont::ButINFO_OpenMe);
    watchHover(ButINFO, [this] { ButINFO_MouseEnter(); }, [this] { ButINFO_MouseExit(); });

    ButCHN = button({"ButCHN", 16, 34, 72, "CHANNEL", "Select Program Channel", 0, false, true});
    connect(ButCHN, &Button_Class::Click, this, &BankCont::ButCHN_Click);
    connect(ButCHN, &Button_Class::OpenMe, this, &BankCont::ButCHN_OpenMe);

    ButEDIT = button({"ButEDIT", 16, 64, 72, "EDIT", "Edit Current Program", 1, true, true});
    connect(ButEDIT, &Button_Class::Click, this, &BankCont::ButEDIT_Click);
    connect(ButEDIT, &Button_Class::OpenMe, this, &BankCont::ButEDIT_OpenMe);

    ZoneArr = new ZoneArrayContView(this);
    ZoneArr->setObjectName(QStringLiteral("ZoneArr"));
    ZoneArr->setGeometry(ZoneLeft, 279, ZoneWidth, 481);
    ZoneArr->hide();

    mButLIB = button({"mButLIB", 698, 170, 88, "LIBRARIAN", "Open Program Librarian", 4, false, false});
    connect(mButLIB, &Button_Class::Click, this, &BankCont::mButLIB_Click);
    connect(mButLIB, &Button_Class::OpenMe, this, &BankCont::mButLIB_OpenMe);

    // The displays' labels exist from the start, so that what program
    // selection writes into them shows at once.
    LCD_prg_Open();
    LCD_mlt_Open();
}

void BankCont::Layout()
{
    resize(InitialWidth, InitialHeight);
    setEnabled(true);
    // The framework erases the background; PaintMe draws over all of it.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(3, 4, 5));
    setPalette(palette);
}

// Open walks this list to send OpenMe to hidden buttons. A new button has to be added here too, or
// it misses that signal when it is hidden at the first showing.
QList<Button_Class*> BankCont::Buttons() const
{
    return {ButMLT, ButPRG, ButGLB, ButFX, mButWRITE, mButFILE, mButMIDI, ButMix, ButINFO, ButCHN, ButEDIT, mButLIB};
}

// Qt reports enter and leave as events of the control itself, so this object watches the control
// and keeps the two handlers beside its pointer. Only the first record of a control is served, so
// a second call for the same control would have no effect.
void BankCont::watchHover(QWidget* control, std::function<void()> enter, std::function<void()> exit)
{
    hovers_.append({control, std::move(enter), std::move(exit)});
    control->installEventFilter(this);
}

bool BankCont::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        for (QIVSearchCombo* box : {SearchBox_prg, SearchBox_mlt}) {
            if (box && box->parentWidget() == watched) {
                const int paneWidth = box->parentWidget()->width();
                // The box wants 191 pixels and 2 free at the right. With leftOnPane at 148, a pane
                // of 400 leaves it at 148; a pane of 300 moves it to 107, still 191 wide; a pane
                // of 150 puts it at 0 and cuts it to 148.
                const int left = std::max(0, std::min(box->property("leftOnPane").toInt(), paneWidth - 191 - 2));
                box->setGeometry(left, 0, std::min(191, paneWidth - left - 2), 20);
            }
        }
    }
    if (type == QEvent::Enter || type == QEvent::Leave) {
        for (const Hover& hover : std::as_const(hovers_)) {
            if (hover.control != watched)
                continue;
            const auto& handler = type == QEvent::Enter ? hover.enter : hover.exit;
            // The grids have no exit handler, and calling an empty std::function throws.
            if (handler)
                handler();
            break;
        }
    }
    // The event is only observed: the base class lets it go on to the control, which still does
    // its own enter, leave and resize work.
    return QWidget::eventFilter(watched, event);
}

void BankCont::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Inside a window, the window opens the browser once its own children are
    // all shown (see Open).
    if (isWindow())
        Open();
}

// Runs its work once, however often the pane is hidden and shown again. The flag is set before the
// work starts, so a call that comes back here from one of the handlers returns at once.
void BankCont::Open()
{
    if (opened_)
        return;
    opened_ = true;
    PRGGrid_Open();
    SpGrid_Open();
    // A button hidden by the first arrangement is not shown yet, so it would
    // not raise OpenMe; its look is set now like the others'.
    for (Button_Class* b : Buttons()) {
        if (b->isHidden())
            emit b->OpenMe();
    }
    Event_Open();
}

// Gives the lower button row its final height on the pane and its width of 72. Arrange_Me places
// these buttons 80 apart, which leaves gaps of 8; at the 88 they are created with, neighbours
// would overlap.
void BankCont::Event_Open()
{
    for (Button_Class* b : {mButFILE, mButMIDI, mButWRITE, mButLIB})
        b->move(b->x(), 160);
    for (Button_Class* b : {mButFILE, mButMIDI, mButWRITE, mButLIB})
        b->resize(72, b->height());
}

// Mode 1 lays out the multi view and mode 0 the program view; any other value changes nothing.
// Each branch has to undo what the other did, so a control hidden or moved away in one needs its
// show and its place in the other.
void BankCont::Arrange_Me(int mode)
{
    // Changes only the horizontal place. The vertical one survives the trips off screen, so a
    // control comes back at its old height without it being given again.
    const auto left = [](QWidget* w, int x) { w->move(x, w->y()); };
    if (mode == 1) {
        LCD_prg->hide();
        left(LCD_prg, -1000);
        LCD_mlt->show();
        left(LCD_mlt, 134);
        ButCHN->hide();
        ButINFO->hide();
        PRGGrid->hide();
        left(PRGGrid, -2000);
        left(SpGrid, 16);
        SpGrid->show();
        mButMIDI->hide();
        left(mButMIDI, -200);
        // With MIDI and LIBRARIAN gone, FILE and WRITE close up and stand side by side at 400 and
        // 480.
        left(mButFILE, 400);
        left(mButWRITE, 480);
        left(mButLIB, -200);
        mButLIB->hide();
        FrameCats->hide();
        left(FrameCats, OffScreen);
        FrameView_prg->hide();
        left(FrameView_prg, OffScreen);
        FrameView_mlt->move(398, 196);
        ZoneArr->move(ZoneArr->x(), ZoneTop);
        FrameView_mlt->show();
        left(ZoneArr, ZoneLeft);
        ZoneArr->show();
    } else if (mode == 0) {
        LCD_mlt->hide();
        left(LCD_mlt, -1010);
        left(LCD_prg, 134);
        LCD_prg->show();
        ButCHN->show();
        ButINFO->show();
        SpGrid->hide();
        left(SpGrid, -1016);
        PRGGrid->show();
        left(PRGGrid, 16);
        FrameView_mlt->hide();
        left(FrameView_mlt, OffScreen);
        // The four buttons land at 400, 480, 560 and 640, in the order of the list. This also
        // brings WRITE back from 480, where the multi view puts it.
        int x = 400;
        for (Button_Class* b : {mButFILE, mButMIDI, mButWRITE, mButLIB}) {
            left(b, x);
            x += 80;
        }
        mButMIDI->show();
        mButLIB->show();
        left(FrameView_prg, 398);
        left(FrameCats, 398);
        FrameView_prg->move(FrameView_prg->x(), 196);
        FrameCats->move(FrameCats->x(), 306);
        FrameCats->show();
        FrameView_prg->show();
        ZoneArr->hide();
        left(ZoneArr, -2256);
    }
}

void BankCont::ResizeMe()
{
    KMAIN_Module::ResizeGrids_mlt(*this);
    KMAIN_Module::ResizeGrids_prg(*this);
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode && SETCHANNEL->isVisible()) {
        // The two calls each keep the other dimension, so together they give SETCHANNEL the full
        // size of the pane. While it is hidden, or in the other mode, its size is left alone.
        SETCHANNEL->resize(SETCHANNEL->width(), height());
        SETCHANNEL->resize(width(), SETCHANNEL->height());
    }
}

void BankCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

// Paints from back to front: background, metal strip, bars, display frame, glass, logo and
// picture. Each step draws over the one before, so moving a step changes what is covered; the
// glass, for one, has to follow the strip and the frame it shines on.
void BankCont::PaintMe(QPainter& g)
{
    const int w = width();
    const int h = height();
    Global_Module::PaintBackground_MAIN(g, w, h);

    const QPixmap& brushed = BankContPictures::BlackBrushedAluminum();
    // Below 1030 the strip is drawn at its own size and the pane's edge cuts it off; from 1030 on
    // it is stretched sideways to the pane's width, with the height kept at 116.
    if (w < 1030)
        g.drawPixmap(0, 17, brushed);
    else
        g.drawPixmap(QRect(0, 17, w, 116), brushed, QRect(0, 0, 1030, 116));

    // The bars are laid side by side every 360 pixels until the width is covered: a pane of 1000
    // gets them at 0, 360 and 720.
    for (int x = 0; x <= w; x += 360) {
        g.drawPixmap(x, 0, BankContPictures::AlumBar_t());
        g.drawPixmap(x, 132, BankContPictures::AlumBar_b());
    }

    // The display frame lies behind whichever display is shown: both share
    // LCD_prg's top and size.
    const QRect frame(104, LCD_prg->y() - 10, LCD_prg->width() + 60, LCD_prg->height() + 20);
    g.fillRect(frame, Qt::black);
    Global_Module::SetGlass_1(g, frame.x(), frame.y(), frame.width(), frame.height(), 60);
    Global_Module::SetGlass_1(g, 0, 0, w < 1000 ? 1000 : w, 140, 100);

    g.drawPixmap(610, 37, BankContPictures::zaltlogoM());
    if (ModelPictureFits())
        g.drawPixmap(modelPictureAt(w, h), BankContPictures::RT9_Piano_and_Logo());
}

// Tests the picture's painted shape, not its rectangle, against the visible controls, so a control
// may reach into a transparent margin. The shape is worked out at the first call and kept; each
// call only shifts it to the present corner.
bool BankCont::ModelPictureFits() const
{
    // What the picture paints: its transparent margins cover nothing.
    static const QRegion painted(QBitmap::fromImage(BankContPictures::RT9_Piano_and_Logo().toImage().createAlphaMask()));
    const QRegion placed = painted.translated(modelPictureAt(width(), height()));
    // Direct children are enough, as a child widget is clipped to its parent and cannot stick out
    // of it. Their geometry is in this pane's coordinates, the same as the shifted shape. Hidden
    // controls do not count, wherever they stand.
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && placed.intersects(control->geometry()))
            return false;
    }
    return true;
}

void BankCont::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintMe(painter);
}

// A press on the pane's own surface closes whichever search box is open. The position plays no
// part, and the result is false in every case.
bool BankCont::Event_MouseDown(int, int)
{
    if (SearchBox_prg->isVisible())
        SearchBox_prg->hide();
    if (SearchBox_mlt->isVisible())
        KMAIN_Module::Show_Search_Box_mlt(false);
    return false;
}

// Qt brings a press here when it falls on the bare pane or when the child under it did not accept
// it; a press that a child keeps leaves the search boxes open.
void BankCont::mousePressEvent(QMouseEvent* event)
{
    Event_MouseDown(int(event->position().x()), int(event->position().y()));
    QWidget::mousePressEvent(event);
}
