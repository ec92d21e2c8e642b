/*
 * Shows the virtual parameters of one program as a grid with button bars below it, in an
 * application-modal window. The table and the operations on it lie in ProgramInfoWindow; the
 * window draws the value cells, passes on clicks and drags, and repaints. Install registers the
 * ways in: ShowMeObj loads a program and shows the window, while the dump hooks refresh the grid
 * only if a window exists. Panes for renaming, adding and modulation edits open over the window
 * and hide the bars meanwhile. Closing clears the shared pointer, so the next instance() call
 * makes a new window.
 */
#include "program/ui/VinfoP.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvSVirPRGContFace.h"
#include "controls/ui/RenameContainer.h"
#include "controls/ui/VptGridControl.h"
#include "device/DumpReq_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "program/New_ProgramModule.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "program/ui/ModEditCont.h"
#include "program/ui/VPaddCont.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace PIW = ProgramInfoWindow;

namespace {

constexpr QRgb CaptionColour = 0xDFDFDF;
constexpr QRgb CellText = 0xEAEAEA;
constexpr QRgb SubSystemText = 0x818181;
constexpr QRgb SelectedBack = 0x404040;
constexpr QRgb GridLines = 0x727272;
constexpr QRgb NoValueBox = 0x141618;

constexpr int GridLeft = 10;
constexpr int GridTop = 23;
constexpr int GridWidth = 860;
constexpr int BarHeight = 40;
// The grid ends this far above the window's bottom edge.
constexpr int BelowGrid = 50;
constexpr int RowHeight = 36;
constexpr int TextSize = 12;
// The slider column; its cells are the value controls' pictures.
constexpr int SliderColumn = PIW::Value;
// The value text's baseline in a slider cell, with and without a value.
constexpr int ValueBaseline = 30;
constexpr int NoneBaseline = 20;
// The rename panel's card width.
constexpr int RenameCardWidth = 500;
constexpr int ModEditDim = 64;
const QString PanelKind = QStringLiteral("VirDesc");

// The values index ButF and are what ButF_Click receives, so the two must stay in step with this
// order.
enum Buttons { Write, Remove, Down, Up, Add, EditMods };

// The index picks the place in Cap, so the table can be listed from left to right: caption 3 at x
// 413 comes before caption 2 at x 503.
struct CaptionPlace {
    int index, left, width;
    const char* text;
};
// There is no caption 4: "Assigned to" heads columns 4 and 5.
constexpr CaptionPlace CaptionPlaces[] = {{0, 10, 94, "Unique ID#"},
                                          {1, 136, 214, "Virtual Parameter"},
                                          {3, 413, 77, "Sub System"},
                                          {2, 503, 134, "Assigned to"},
                                          {5, 649, 186, "Entry Value"}};

// A button with shown false is still made and connected, so its ButF entry is a valid pointer;
// ButF_Click has no case for it.
struct FunctionButtonPlace {
    int index, left, width;
    const char* text;
    bool shown;
};
// Places within the function bar; "Remove", "Down" and "Up" are never shown.
constexpr FunctionButtonPlace FunctionButtons[] = {{Add, 50, 69, "Add", true},
                                           {EditMods, 130, 69, "Edit Mods", true},
                                           {Down, 210, 69, "Down", false},
                                           {Up, 290, 69, "Up", false},
                                           {Remove, 370, 69, "Remove", false}};
constexpr int FunctionBarWidth = 466;
constexpr int DoneBarWidth = 201;
constexpr int ButtonTop = 10;

// The bar becomes the parent: the place counts from the bar's corner, and hiding the bar hides the
// button with it.
Button_Class* makeButton(QWidget* bar, const QString& caption, QRect place, int look)
{
    auto* button = new Button_Class(bar);
    button->FontSize = 10;
    button->Bold = false;
    button->setCaption(caption);
    button->setGeometry(place);
    Global_Module::Set_But_RGB(*button, look);
    return button;
}

} // namespace

VinfoP::VinfoP() : ViewWindow<QDialog>(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("VinfoP"));
    setWindowTitle(QStringLiteral("0."));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    // At the smallest width the right bar starts at 780 - 201 = 579, clear of the function bar's
    // end at 466. At the smallest height the grid still has 360 - 23 - 50 = 287 pixels.
    setMinimumSize(780, 360);
    // Sizing before CreateControls works because Qt holds back the resize event of a hidden window
    // until it is shown. By then the widgets that ResizeMe moves exist.
    resize(882, 580);
    CreateControls();
    bindOpenFlag(Declaration_Module::VinfoP_Win);
}

VinfoP::~VinfoP() = default;

// Makes the window on the first call and again once closeEvent has cleared shown_. Code that must
// not open a window asks existing() instead.
VinfoP& VinfoP::instance()
{
    if (!shown_)
        shown_ = new VinfoP;
    return *shown_;
}

VinfoP* VinfoP::existing() { return shown_.data(); }

// The ShowMeObj hook may create the window. The other three look for an existing one first, so a
// late reply or a close request does not bring one up.
void VinfoP::Install()
{
    static const char opener = 0;
    PIW::Hooks hooks;
    hooks.ShowMeObj = [](int number, const ObjProgramClass& program) { instance().ShowMeObj(number, program); };
    hooks.Close = [] {
        if (VinfoP* window = existing())
            window->close();
    };
    hooks.Display_IP_FromDump = [] {
        if (VinfoP* window = existing())
            window->Display_IP_FromDump();
    };
    hooks.Display_VP_FromDump = [] {
        if (VinfoP* window = existing())
            window->Display_VP_FromDump();
    };
    PIW::Slot.install(&opener, std::move(hooks));
}

void VinfoP::CreateControls()
{
    for (const CaptionPlace& c : CaptionPlaces) {
        auto* label = new QLabel(QString::fromLatin1(c.text), this);
        label->setObjectName(QStringLiteral("Cap"));
        label->setGeometry(c.left, 3, c.width, 18);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(TextSize);
        label->setFont(font);
        // The colour is padded to six hex digits, since a value with a small red part would
        // otherwise come out too short for a style sheet colour.
        label->setStyleSheet(
            QStringLiteral("color: #%1; background: transparent;").arg(CaptionColour, 6, 16, QLatin1Char('0')));
        Cap[std::size_t(c.index)] = label;
    }

    IPT = new VptGridControl(this);
    IPT->setObjectName(QStringLiteral("IPT"));
    IPT->setGeometry(GridLeft, GridTop, GridWidth, 397);
    // The grid takes no focus, so key presses stay with the window's own handler.
    IPT->setFocusPolicy(Qt::NoFocus);
    IPT->GetCaption = [](int row, int column) { return PIW::Caption(row, column); };
    IPT->GetPicture = [this](QPainter& g, int column, int row) { IPT_GetPicture(g, column, row); };
    connect(IPT, &VptGridControl::PopCell, this, [this](int row, int column, int) { IPT_PopCell(row, column); });
    // Press and release go straight to the table code; the drag passes through the window, which
    // has to redraw the cell.
    connect(IPT, &VptGridControl::Mouse_Down, this, [](int row, int, int x, int y) { PIW::SliderPress(row, x, y); });
    connect(IPT, &VptGridControl::Mouse_Drag, this, &VinfoP::IPT_Mouse_Drag);
    connect(IPT, &VptGridControl::Mouse_Up, this, [](int row, int, int x, int y) { PIW::SliderRelease(row, x, y); });

    FBar = new QWidget(this);
    FBar->setObjectName(QStringLiteral("FBar"));
    FBar->setGeometry(0, 447, FunctionBarWidth, BarHeight);
    for (const FunctionButtonPlace& b : FunctionButtons) {
        Button_Class* button = makeButton(FBar, QString::fromLatin1(b.text), QRect(b.left, ButtonTop, b.width, 20), 3);
        button->setObjectName(QStringLiteral("ButF"));
        button->setVisible(b.shown);
        // The index is copied into the handler, because the loop's entry is out of scope when a
        // click arrives.
        connect(button, &Button_Class::Click, this, [this, index = b.index] { ButF_Click(index); });
        ButF[std::size_t(b.index)] = button;
    }
    DBar = new QWidget(this);
    DBar->setObjectName(QStringLiteral("DBar"));
    DBar->setGeometry(634, 447, DoneBarWidth, BarHeight);
    ButF[Write] = makeButton(DBar, QStringLiteral("Write"), QRect(45, ButtonTop, 52, 20), 3);
    ButF[Write]->setObjectName(QStringLiteral("ButF"));
    connect(ButF[Write], &Button_Class::Click, this, [this] { ButF_Click(Write); });
    ExitC = makeButton(DBar, QStringLiteral("OK"), QRect(107, ButtonTop, 52, 20), 5);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    connect(ExitC, &Button_Class::Click, this, &VinfoP::ExitC_Click);

    RenameCon = new RenameContainer(this);
    // The rename panel leaves the grid in view and hides just the bars; the two panes made after
    // it hide the grid as well.
    connect(RenameCon, &RenameContainer::OnShow, this, [this] { setBarsVisible(false); });
    connect(RenameCon, &RenameContainer::OnHide, this, [this] { setBarsVisible(true); });
    connect(RenameCon, &RenameContainer::RenameObj, this, [this](const QString& kind, int, const QString& text) {
        if (PIW::RenameObj(kind, text))
            IPT->RePaint();
    });
    VPadd = new VPaddCont(this);
    connect(VPadd, &VPaddCont::OnShow, this, [this] { setGridAndBarsVisible(false); });
    connect(VPadd, &VPaddCont::OnHide, this, [this] { setGridAndBarsVisible(true); });
    connect(VPadd, &VPaddCont::AddVP, this, [](const QString& text, int controller) { PIW::AddVP(text, controller); });
    ModEdit = new ModEditCont(this);
    connect(ModEdit, &ModEditCont::OnShow, this, [this] { setGridAndBarsVisible(false); });
    connect(ModEdit, &ModEditCont::OnHide, this, [this] { setGridAndBarsVisible(true); });

    // Comes after the grid has been made, since it works on IPT.
    IPT_Open();
}

void VinfoP::IPT_Open()
{
    VptGridControl& g = *IPT;
    g.RowHeight = RowHeight;
    g.TextSize = TextSize;
    g.ColorGrid = QColor::fromRgb(GridLines);
    // The widths add up to 835 of the grid's 860 pixels. Columns 0, 7 and 8 are 0 wide and take no
    // room.
    g.Initialize({0, 40, 340, 85, 120, 50, 200, 0, 0}, 9);
    for (int c = 0; c < 9; ++c) {
        const auto i = std::size_t(c);
        g.Color_Back[i] = QColor::fromRgb(0x000000);
        g.Color_Fore[i] = QColor::fromRgb(CellText);
        g.Color_BackSel[i] = QColor::fromRgb(SelectedBack);
        g.Color_ForeSel[i] = QColor::fromRgb(CellText);
        g.ColCentred[i] = true;
        g.ColType[i] = 0;
    }
    // These exceptions must follow the loop, which gives all nine columns the same settings and
    // would overwrite them.
    g.Color_Back[PIW::RowNumber] = QColor::fromRgb(SelectedBack);
    g.Color_BackGrd = QColor::fromRgb(0x000000);
    g.ColCentred[PIW::Description] = false;
    g.ColCentred[PIW::Assigned] = false;
    g.ColType[SliderColumn] = 1;
    g.Color_Fore[PIW::SubSystem] = QColor::fromRgb(SubSystemText);
    g.Color_ForeSel[PIW::SubSystem] = QColor::fromRgb(SubSystemText);
    // The grid's chosen row and the table code's Cur_R are reset together so that they agree.
    g.SetRow(0);
    PIW::Cur_R = 0;
}

// Draws one value cell on the device the grid supplies and takes the size from it. A row without a
// slider gets a plain box, a slider row holding NoValue gets the box and "NONE", and any other
// gets its control's picture with the value as text.
void VinfoP::IPT_GetPicture(QPainter& g, int column, int row)
{
    const QPaintDevice* device = g.device();
    const int w = device->width();
    const int h = device->height();
    if (!PIW::SliderRow(row)) {
        g.fillRect(1, 1, w - 1, h - 1, QColor::fromRgb(NoValueBox));
        return;
    }
    // The row is the offset into the value controls: row 5 uses the common entry FirstValueControl
    // + 5.
    QvSVirPRGCont& control = *New_ProgramModule::CommonEntry(VPTClass::FirstValueControl + row);
    const bool none = control.mValue == PIW::NoValue;
    if (none) {
        g.fillRect(1, 1, w - 2, h - 2, QColor::fromRgb(NoValueBox));
    } else {
        // The cell picture is shared by the column's rows: nothing of the
        // row drawn before may show through the control's picture.
        g.fillRect(0, 0, w, h, QColor::fromRgb(NoValueBox));
        QvSVirPRGContFace face(control);
        // The negative x pushes the first SliderPictureLeft pixels of the control's picture out of
        // the cell.
        g.drawPixmap(-PIW::SliderPictureLeft, 0, face.ImageX(Declaration_Module::CUR_CHANNEL, 0));
        // Set only while IPT_Mouse_Drag redraws a single cell, which then gets its border in the
        // grid line colour here.
        if (framed_) {
            g.setPen(QColor::fromRgb(GridLines));
            g.setBrush(Qt::NoBrush);
            g.drawRect(0, 0, w, h);
        }
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(IPT->TextSize);
    g.setFont(font);
    g.setPen(IPT->Color_Fore[std::size_t(column)]);
    const QString text = none ? QStringLiteral("NONE") : PIW::Table().Get_vpValue(row);
    // Centres the text in the column: 40 pixels of text in a column of 200 start at (200 - 40) / 2
    // = 80.
    const int x = (IPT->ColWidth[std::size_t(column)] - g.fontMetrics().horizontalAdvance(text)) / 2;
    g.drawText(x, none ? NoneBaseline : ValueBaseline, text);
}

void VinfoP::IPT_PopCell(int row, int column)
{
    VPTClass& table = PIW::Table();
    if (table.PVP.Item_Count_IP == 0)
        return;
    // InfoOnlyEntry answers with an index, so 0 counts as found and a negative value means there
    // is none.
    if (column == PIW::Description && (table.ItemExists_IP(row) || table.InfoOnlyEntry(row) >= 0)) {
        // Recorded before the panel opens, because ResizeMe reads Cur_R to show the panel again
        // for the same row.
        PIW::Cur_R = row;
        RenameCon->ShowMe(PanelKind, table.Description_Info(row), 0, 0, width(), height(),
                          table.Description_Row_Info(row), RenameCardWidth);
    } else if (column == PIW::Controller) {
        // The place comes from the pointer in screen coordinates. The grid is painted again only
        // if ChooseController returns true.
        const QPoint at = QCursor::pos();
        if (PIW::ChooseController(row, at.x(), at.y()))
            IPT->RePaint();
    }
}

void VinfoP::IPT_Mouse_Drag(int row, int column, int x, int y)
{
    if (!PIW::SliderRow(row) || column != SliderColumn)
        return;
    PIW::SliderDrag(row, x, y);
    // Only the dragged cell is drawn again, straight onto the grid.
    framed_ = true;
    // The cell's y counts from the first row in view: with IndexTop 4 and a row height of 36, row
    // 6 is drawn at (6 - 4) * 36 = 72.
    IPT->DrawCell(column, row, false, (row - IPT->IndexTop) * IPT->RowHeight);
    // Lowered at once, since ordinary painting of the grid runs through the same picture callback
    // and must not pick up the border.
    framed_ = false;
}

// Neither argument is used; the current channel's program number decides. If that is 0, or the
// store is absent or lacks the number, the window is shown with the title and table it already
// has.
void VinfoP::ShowMePrg(int, const NQ4ProgClass*)
{
    using namespace Declaration_Module;
    const int number = CUR_Prg[std::size_t(CUR_CHANNEL)];
    const ObjProgramClass* stored = number != 0 && NQ4OBJ ? NQ4OBJ->Program.find(number) : nullptr;
    if (stored)
        ShowMeObj(number, *stored);
    else
        show();
}

void VinfoP::ShowMeObj(int number, const ObjProgramClass& program)
{
    // A copy: the store may change while the window is open.
    const ObjProgramClass shown = program;
    // Load also supplies the window title. The grid's row count is not set in this function;
    // Display_VP_FromDump does that.
    setWindowTitle(PIW::Load(number, shown));
    // Modal without a nested event loop: replies and timers keep running
    // through the application's own loop.
    setResult(0);
    show();
}

// Both replies end in the same refresh, because the grid draws from one table.
void VinfoP::Display_IP_FromDump() { Display_VP_FromDump(); }

void VinfoP::Display_VP_FromDump()
{
    // The row count is set before the repaint, so that the grid is drawn with the table's present
    // length.
    IPT->Rows = PIW::Table().ShownRows();
    IPT->RePaint();
}

void VinfoP::ButF_Click(int index)
{
    switch (index) {
    case Write:
        PIW::Function_Write();
        break;
    case Add:
        VPadd->ShowMe(PanelKind, 0, 0, width(), height());
        break;
    case EditMods:
        ModEdit->ShowMe(PanelKind, 0, 0, width(), height(), ModEditDim);
        break;
    default:
        break;
    }
}

// Runs on each resize and each show. At 882 x 580 the bars go to y 580 - 40 = 540, the right one
// to x 882 - 201 = 681, and the grid becomes 580 - 23 - 50 = 507 high.
void VinfoP::ResizeMe()
{
    const int W = width();
    const int H = height();
    FBar->move(0, H - BarHeight);
    DBar->move(W - DBar->width(), H - BarHeight);
    IPT->resize(IPT->width(), H - GridTop - BelowGrid);
    // An open pane was laid out for the former size; calling ShowMe again fits it to the new one.
    // VPaddCont keeps its typed description then, as it is not hidden.
    if (ModEdit->isVisible())
        ModEdit->ShowMe(PanelKind, 0, 0, W, H, ModEditDim);
    if (VPadd->isVisible())
        VPadd->ShowMe(PanelKind, 0, 0, W, H);
    if (RenameCon->isVisible()) {
        const VPTClass& table = PIW::Table();
        RenameCon->ShowMe(PanelKind, table.Description_Info(PIW::Cur_R), 0, 0, W, H,
                          table.Description_Row_Info(PIW::Cur_R), RenameCardWidth);
    }
}

void VinfoP::setBarsVisible(bool visible)
{
    FBar->setVisible(visible);
    DBar->setVisible(visible);
}

void VinfoP::setGridAndBarsVisible(bool visible)
{
    setBarsVisible(visible);
    IPT->setVisible(visible);
}

void VinfoP::keyPressEvent(QKeyEvent* event)
{
    // Keys typed into the rename panel never play notes or close the window.
    if (RenameCon->isVisible()) {
        event->accept();
        return;
    }
    using namespace Declaration_Module;
    // A key the shared routine does not take is marked ignored. The base class handler is not
    // called, so QDialog's own treatment of Escape and Enter does not apply.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->ignore();
}

void VinfoP::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, width(), height());
}

void VinfoP::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QDialog>::resizeEvent(event);
    ResizeMe();
}

void VinfoP::showEvent(QShowEvent* event)
{
    ViewWindow<QDialog>::showEvent(event);
    // With MACX off, Qt fills the window with this near-black before paintEvent draws the
    // background.
    if (!MacModule::MACX) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(3, 4, 5));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    ResizeMe();
}

void VinfoP::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close, and the test below reads its
    // answer. After a refusal shown_ stays, and instance() keeps returning this window. Comparing
    // with this leaves a newer window's pointer alone.
    ViewWindow<QDialog>::closeEvent(event);
    // The next reference opens a new window, even before this one is gone.
    if (event->isAccepted() && shown_ == this)
        shown_ = nullptr;
}

bool VinfoP::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        using namespace Declaration_Module;
        // Asked on each activation, not just the first, for the channel and layer current at that
        // moment.
        DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
    }
    return ViewWindow<QDialog>::event(event);
}
