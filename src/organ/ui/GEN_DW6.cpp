/*
 * Runs the dialog that breeds child programs from two stored parents. Picking a parent, a send
 * method, a function type or an exclusion group stores the choice and then calls MakeKids, which
 * hands the two parent copies to the breeding module and refills the children list from its rows.
 * Selecting a child or a top offspring passes its row number back to that module, but only while
 * AutoSend is on. Exclusion flags and top offspring are held outside the window, so opening it
 * shows them again. List rows must stay in the order of the module's data, since row numbers are
 * the only link between them.
 */
#include "organ/ui/GEN_DW6.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/CanvasControl.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/ParameterANY.h"
#include "controls/ui/Pictures.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "organ/GEN_DW6Layer_Module.h"
#include "platform/Dialogs.h"
#include "program/New_ProgramModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace GEN_DW6_window {

using namespace GEN_DW6Layer_Module;

// Both parents start as copies of this stored program.
constexpr int StartingParent = 897;
// Index in New_ProgramModule::QVSCOM of the entry that the "Out Gain" knob shows and edits;
// outGain() checks it against the table's size.
constexpr int OutGainEntry = 55;
// Content height that tells the folded window from the unfolded one in MoreC_Click. The button
// toggles only as long as Height is below this value and TallHeight is not.
constexpr int MoreBelow = 290;
// The "E" column with the check boxes. Ticks here arrive through itemChanged, while clicks in the
// other columns are handled through itemClicked.
constexpr int ExclusionColumn = 1;
const QColor WindowBack(16, 17, 37);
const QColor LabelText(215, 215, 215);

// The lines between a list's cells: the children lists dot them both ways,
// the exclusion grid draws thin solid lines between its columns.
enum class CellLines { DottedBothWays, SolidBetweenColumns };

// A list's cells on their own background; a selected row keeps the
// selection's colour under black text.
class CellColours : public QStyledItemDelegate {
public:
    // The three text colours go by column. A rowHeight of 0 keeps the height the style works out.
    CellColours(QObject* parent, QColor back, std::array<QColor, 3> fore, int rowHeight, CellLines lines)
        : QStyledItemDelegate(parent), back_(back), fore_(fore), rowHeight_(rowHeight), lines_(lines)
    {
    }

    // Fills the cell and draws its lines first, then lets the base class put the text on top.
    // Selection and focus are taken out of the option handed on, or the base class would draw its
    // own highlight and focus frame over this background.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight) : back_);
        drawLines(*painter, option);
        QStyleOptionViewItem look(option);
        look.state.setFlag(QStyle::State_Selected, false);
        look.state.setFlag(QStyle::State_HasFocus, false);
        // Columns past the third share the last colour: column 5 would use fore_[2].
        const QColor text = selected ? QColor(Qt::black) : fore_[std::size_t(std::clamp(index.column(), 0, 2))];
        look.palette.setColor(QPalette::Text, text);
        look.palette.setColor(QPalette::WindowText, text);
        QStyledItemDelegate::paint(painter, look, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The exclusion grid passes 0 and keeps the natural height; the child lists pass 18.
        if (rowHeight_ > 0)
            size.setHeight(rowHeight_);
        return size;
    }

private:
    void drawLines(QPainter& painter, const QStyleOptionViewItem& option) const
    {
        const QWidget* view = option.widget;
        // An option may come without a widget; the application's style then supplies the line
        // colour.
        const QStyle* style = view ? view->style() : QApplication::style();
        const QColor colour = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, view)));
        const QRect r = option.rect;
        // The same painter goes on to draw the cell's text, so the pen set here must not stay
        // behind.
        painter.save();
        // Width 0 makes a cosmetic pen, one pixel wide whatever the painter's scale.
        painter.setPen(QPen(colour, 0, lines_ == CellLines::DottedBothWays ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(r.topRight(), r.bottomRight());
        if (lines_ == CellLines::DottedBothWays)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.restore();
    }

    QColor back_;
    std::array<QColor, 3> fore_;
    int rowHeight_;
    CellLines lines_;
};

// The canvas the breeding draws its progress on.
class StripCanvas : public QWidget {
public:
    StripCanvas(QWidget* parent, const QImage& image) : QWidget(parent), image_(image) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.drawImage(0, 0, image_);
    }

private:
    // A reference to the window's strip_, not a copy: drawing into that image and calling update()
    // is enough to show the change.
    const QImage& image_;
};

struct ButtonLook {
    QColor text;
    int rc, gc, bc;
};
const ButtonLook ExitLook{QColor(239, 239, 239), 35, 35, 35};
const ButtonLook WriteLook{QColor(239, 239, 239), 35, 35, 50};
const ButtonLook MoveLook{QColor(221, 221, 221), 35, 35, 35};
const ButtonLook SettingLook{QColor(255, 255, 255), 40, 40, 40};

// Makes a flat list with fixed columns that the user can neither resize nor click to sort. Widths
// are still set from code with setWidths.
QTreeWidget* makeList(QWidget* parent, const char* name, const QRect& place, int columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(place);
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    // Row numbers serve as indexes into Grid and into the bred children, so a sorted list would
    // make a click act on another entry.
    list->setSortingEnabled(false);
    list->setDragEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->header()->setSectionsClickable(false);
    return list;
}

// The list's own colour below its last row, so that a short list shows one
// background.
void setBackground(QTreeWidget& list, const QColor& colour)
{
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, colour);
    list.setPalette(palette);
}

// Widths apply from column 0 onwards; a column without a width in the list keeps the one it has.
void setWidths(QTreeWidget& list, std::initializer_list<int> widths)
{
    int column = 0;
    for (int width : widths)
        list.setColumnWidth(column++, width);
}

const NQ4Class* store() { return Declaration_Module::NQ4OBJ.get(); }

// Gives null both when there is no store and when the number is not in it, so callers test the
// result before use. The program stays owned by the store.
const ObjProgramClass* storedProgram(int number)
{
    const NQ4Class* objects = store();
    return objects ? objects->Program.find(number) : nullptr;
}

// The result is never null: a number that is not stored gives a default-built program. MakeKids
// relies on this when it dereferences PRA and PRB. Being a copy, a parent does not follow later
// changes to the stored program.
std::unique_ptr<NQ4ProgClass> copyOfStored(int number)
{
    auto program = std::make_unique<NQ4ProgClass>();
    if (const ObjProgramClass* stored = storedProgram(number))
        program->CopyFrom_Obj(*stored);
    return program;
}

// Null while the table holds fewer than 56 entries. Callers ask again each time instead of keeping
// the pointer, which would not survive the table being resized.
QvSVirPRGCont* outGain()
{
    auto& table = New_ProgramModule::QVSCOM;
    return OutGainEntry < int(table.size()) ? &table[OutGainEntry] : nullptr;
}

} // namespace GEN_DW6_window

using namespace GEN_DW6_window;

GEN_DW6::GEN_DW6()
    : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("GEN_DW6"));
    // Closing destroys the window, so whatever must survive until the next opening has to be kept
    // outside it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("DW6 Sound Generator"));
    setFixedSize(Width, Height);
    setFocusPolicy(Qt::StrongFocus);
    bindOpenFlag(Declaration_Module::GEN_DW6_Win);
    bindMenuBar();
    // Same size as the pbAR canvas, so the image is drawn pixel for pixel; where it is transparent
    // the window's background shows through.
    strip_ = QImage(525, 6, QImage::Format_ARGB32_Premultiplied);
    strip_.fill(Qt::transparent);
    // The order matters: Event_Open fills the grids and presses buttons that CreateControls has to
    // have made.
    CreateControls();
    installHooks();
    Event_Open();
}

GEN_DW6::~GEN_DW6() = default;

void GEN_DW6::ShowMe()
{
    GEN_DW6& window = instance();
    window.show();
    window.runModal();
}

// Creates the controls at fixed places and connects their signals. The local functions below hold
// what controls of one kind share, so a change in one of them reaches every control made through
// it.
void GEN_DW6::CreateControls()
{
    const auto button = [this](const char* name, const QString& caption, const QRect& place, const ButtonLook& look,
                               int fontSize = 11) {
        auto* b = new Button_Class(this);
        b->setObjectName(QLatin1String(name));
        b->TextColor = look.text;
        b->RC = look.rc;
        b->GC = look.gc;
        b->BC = look.bc;
        b->FontSize = fontSize;
        // A click on a button leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(place);
        b->setCaption(caption);
        return b;
    };
    const auto label = [this](const char* name, const QString& text, const QRect& place) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        QFont font = l->font();
        font.setPixelSize(11);
        l->setFont(font);
        l->setStyleSheet(QStringLiteral("color: rgb(215, 215, 215); background: transparent;"));
        return l;
    };
    const auto grid = [this](int index, int left) {
        auto* g = new QvsGridControl(this);
        g->setObjectName(QStringLiteral("PRKGrid"));
        g->setGeometry(left, 19, 260, 124);
        g->Rows = 2560;
        g->RowHeight = 20;
        g->Cols = 2;
        g->TextSize = 12;
        g->HeadHeight = 24;
        g->DisplayType = 2;
        g->ColorBack = QColor(15, 15, 15);
        g->ColorSel = QColor(62, 103, 115);
        g->ColorFore = QColor(128, 255, 255);
        g->ColorGrid = QColor(79, 79, 79);
        g->ColorFixBack = QColor(39, 41, 58);
        g->ColorFixFore = QColor(64, 207, 219);
        g->ColorHead = QColor(224, 218, 190);
        g->ColorHeadFore = QColor(226, 226, 226);
        g->ColorForeCatM = QColor(165, 165, 211);
        g->ColorForeCatS = QColor(210, 210, 210);
        g->ColorForeSel = QColor(0, 0, 0);
        g->setFocusPolicy(Qt::StrongFocus);
        // The grid's own opening: three columns and colour set 1.
        g->Initialize(40, 140, 100, 3);
        g->SetCustomColors(1, false);
        // Captions are looked up in the store whenever the grid asks, so the grid holds no names
        // of its own. A number without a stored program shows the number, an empty name and the
        // name of category 0; a category outside the name list shows as empty text.
        g->GetCaption = [](int program, int column) -> QString {
            const ObjProgramClass* stored = storedProgram(program);
            switch (column) {
            case 0: return QString::number(program);
            case 1: return stored ? QString::fromLatin1(stored->Name()) : QString();
            case 2: {
                const int category = stored ? stored->CatM() : 0;
                const QStringList& names = Program_Banks_Module::CategoryPrg_M;
                return category >= 0 && category < names.size() ? names[category] : QString();
            }
            default: return QString();
            }
        };
        // The captured index tells the handler which parent the grid stands for: 0 sets PRA, 1
        // sets PRB.
        connect(g, &QvsGridControl::ValueChanged, this,
                [this, index](int program, int) { PRKGrid_ValueChanged(index, program); });
        PRKGrid[std::size_t(index)] = g;
    };
    // k is both the button's place in its row and the value its handler receives. "Mix" is FeM[1],
    // so a click calls FeM_Click(1), which stores 1 in G_Function. Moving a button to another
    // index therefore changes what it selects.
    const auto setting = [&](auto& row, int k, const char* name, const char* caption, int left, int top,
                             void (GEN_DW6::*click)(int), int width = 54) {
        Button_Class* b = button(name, QString::fromLatin1(caption), QRect(left, top, width, 18), SettingLook);
        connect(b, &Button_Class::Click, this, [this, click, k] { (this->*click)(k); });
        row[std::size_t(k)] = b;
    };

    grid(0, 14);
    // Never on view: it only carries the numbers and names that GetProgDW6 collects over to the
    // two parent grids.
    SortList = makeList(this, "SortList", QRect(460, -52, 158, 18), 2);
    SortList->hide();
    grid(1, 279);
    ExitO = button("ExitO", QStringLiteral("OK"), QRect(936, 250, 52, 18), ExitLook);
    connect(ExitO, &Button_Class::OpenMe, ExitO, [this] { Global_Module::Set_But_RGB(*ExitO, 5); });
    connect(ExitO, &Button_Class::Click, this, &QWidget::close);
    ExitC = button("ExitC", QStringLiteral("Cancel"), QRect(884, 250, 52, 18), ExitLook);
    // Both "OK" and "Cancel" just close the window. Choices take effect as they are made, so
    // closing neither commits nor takes back anything.
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);
    setting(SeM, 0, "SeM", "Sysex", 116, 161, &GEN_DW6::SeM_Click);
    setting(SeM, 1, "SeM", "WPX", 170, 161, &GEN_DW6::SeM_Click);
    // Hidden but still created, because pressOnly and Event_Open go through the SeM array and need
    // a button at each index.
    SeM[1]->hide();
    setting(FeM, 0, "FeM", "Morph", 116, 184, &GEN_DW6::FeM_Click);
    setting(FeM, 1, "FeM", "Mix", 170, 184, &GEN_DW6::FeM_Click);
    setting(FeM, 2, "FeM", "Mutate", 224, 184, &GEN_DW6::FeM_Click);

    PPGrid = makeList(this, "PPGrid", QRect(177, 262, 225, 177), 3);
    PPGrid->setHeaderLabels({QStringLiteral("No."), QStringLiteral("E"), QStringLiteral("Parameter")});
    setWidths(*PPGrid, {30, 16, 170});
    PPGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PPGrid->setItemDelegate(new CellColours(PPGrid, QColor(0, 0, 64), {Qt::white, Qt::white, Qt::white}, 0,
                                              CellLines::SolidBetweenColumns));
    setBackground(*PPGrid, QColor(0, 0, 64));
    PPGrid->hide();
    // Qt emits itemChanged for changes made by code as well as by the user; settingBoxes_ lets
    // only the user's ticks through.
    connect(PPGrid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!settingBoxes_)
            PPGrid_CellAction(PPGrid->indexOfTopLevelItem(item), column);
    });
    connect(PPGrid, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        PPGrid_CellClick(PPGrid->indexOfTopLevelItem(item), column);
    });

    QFont listFont(QStringLiteral("Arial"));
    listFont.setPixelSize(12);
    const auto childList = [&](const char* name, int left, std::array<QColor, 3> colours) {
        QTreeWidget* list = makeList(this, name, QRect(left, 19, 198, 218), 2);
        list->setHeaderHidden(true);
        list->setFont(listFont);
        // Holds because the delegate gives each row the same height of 18; the view then measures
        // just one row.
        list->setUniformRowHeights(true);
        // Several children can be selected, and MoveB_Click takes all of them at once.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setItemDelegate(new CellColours(list, Qt::black, colours, 18, CellLines::DottedBothWays));
        setBackground(*list, Qt::black);
        return list;
    };
    Kids = childList("Kids", 549, {QColor(181, 139, 15), QColor(10, 210, 245), QColor(10, 210, 245)});
    setWidths(*Kids, {30, 180});
    connect(Kids, &QTreeWidget::itemSelectionChanged, this, &GEN_DW6::Kids_Change);

    StatiEX = label("StatiEX", QStringLiteral("Exclude DW6 Parameters:"), QRect(14, 262, 151, 20));
    StatiEX->hide();
    setting(EeM, Drawbars, "EeM", "Drawbars", 14, 314, &GEN_DW6::EeM_Click, 126);
    setting(EeM, DW6EQ, "EeM", "DW6 EQ", 14, 337, &GEN_DW6::EeM_Click, 126);
    setting(EeM, Percussion, "EeM", "Percussion", 14, 360, &GEN_DW6::EeM_Click, 126);
    setting(FeM, 3, "FeM", "Random ", 278, 184, &GEN_DW6::FeM_Click);
    setting(EeM, KeyClick, "EeM", "Key Click", 14, 383, &GEN_DW6::EeM_Click, 126);
    setting(DeM, 0, "DeM", "DW6", 116, 207, &GEN_DW6::DeM_Click);
    setting(DeM, 1, "DeM", "MIN", 170, 207, &GEN_DW6::DeM_Click);
    setting(DeM, 2, "DeM", "MAX", 224, 207, &GEN_DW6::DeM_Click);
    MoreC = button("MoreC", QStringLiteral("More"), QRect(474, 250, 52, 18), ExitLook);
    connect(MoreC, &Button_Class::Click, this, &GEN_DW6::MoreC_Click);
    setting(EeM, SelectAll, "EeM", "Select All", 14, 291, &GEN_DW6::EeM_Click, 126);
    setting(EeM, GEN_DW6Layer_Module::Miscellaneous, "EeM", "Miscelaneous", 14, 406, &GEN_DW6::EeM_Click, 126);

    ParCOM = new ParameterANY(this);
    ParCOM->setObjectName(QStringLiteral("ParCOM"));
    ParCOM->setGeometry(400, 155, 60, 80);
    ParCOM->CntType = ParameterLAY::Knob;
    ParCOM->caption = QStringLiteral("Out Gain");
    // The holder gives the value its text; the control only draws it.
    ParCOM->Domain = -1;
    ParCOM->Align = 1;
    ParCOM->SliderSize = 140;
    ParCOM->HasBevel = true;
    ParCOM->ValueLabWidth = 46;
    ParCOM->SliderColor = QColor(20, 20, 22);
    ParCOM->setFocusPolicy(Qt::NoFocus);
    // The text comes from the table entry, not from the knob's own value, so the entry has to be
    // updated before the knob.
    ParCOM->GetCaption = [] {
        const QvSVirPRGCont* entry = outGain();
        return entry ? entry->ValueLabel : QString();
    };
    ParCOM->SetMinMax(-96, 24);
    ParCOM->Init();
    connect(ParCOM, &PanelParameterControl::ValueChanged, this, &GEN_DW6::ParCOM_ValueChanged);

    WriteB = button("WriteB", QStringLiteral("Write"), QRect(791, 250, 48, 18), WriteLook);
    WriteB->setToolTip(QStringLiteral("Write Current DW6 to the NQ4"));
    connect(WriteB, &Button_Class::Click, this, &GEN_DW6::WriteB_Click);

    TopK = childList("TopK", 791, {QColor(10, 210, 245), QColor(237, 189, 44), QColor(237, 189, 44)});
    setWidths(*TopK, {45, 170});
    connect(TopK, &QTreeWidget::itemSelectionChanged, this, &GEN_DW6::TopK_Change);
    // Mouse presses inside a list go to its viewport, so a filter on the list itself would not see
    // them.
    TopK->viewport()->installEventFilter(this);
    // Offspring gathered before this opening are listed again, numbered from 1 in the order the
    // names come.
    for (const QByteArray& name : TopOffspringNames())
        addTopRow(QString::fromLatin1(name));

    MoveB = button("MoveB", QStringLiteral(">>>"), QRect(753, 39, 32, 17), MoveLook, 10);
    MoveB->setToolTip(QStringLiteral("Move to  Top Ofspring"));
    connect(MoveB, &Button_Class::Click, this, &GEN_DW6::MoveB_Click);

    const std::array<const char*, 4> captions{"Mommy:", "Daddy:", "The Kids:", "Top Offspring:"};
    const std::array<QRect, 4> places{QRect(14, 0, 85, 18), QRect(282, 0, 85, 18), QRect(552, 0, 96, 18),
                                      QRect(794, 0, 95, 18)};
    for (std::size_t i = 0; i < Stext.size(); ++i) {
        Stext[i] = label("Stext", QString::fromLatin1(captions[i]), places[i]);
        // A QLabel has no click signal, so presses are caught by the filter; eventFilter acts only
        // on the last label, "Top Offspring:".
        Stext[i]->installEventFilter(this);
    }

    pbAR = new StripCanvas(this, strip_);
    pbAR->setObjectName(QStringLiteral("pbAR"));
    pbAR->setGeometry(14, 144, 525, 6);

    CheckAS = new QCheckBox(QStringLiteral("Untitled"), this);
    CheckAS->setObjectName(QStringLiteral("CheckAS"));
    CheckAS->setGeometry(566, 253, 14, 13);
    // Ticked before the signal is connected, so CheckAS_Action does not run here; Event_Open sets
    // AutoSend to match.
    CheckAS->setChecked(true);
    connect(CheckAS, &QCheckBox::toggled, this, &GEN_DW6::CheckAS_Action);
}

// Gives the breeding code two functions for showing its progress without knowing this class. Both
// capture this and may be called only while the window exists.
void GEN_DW6::installHooks()
{
    GEN_DW6View::Hooks hooks;
    hooks.GenBar = [this](int k) { drawGenBar(k); };
    hooks.EraseGenBar = [this] { eraseGenBar(); };
    bindView(GEN_DW6View::Slot, std::move(hooks));
}

void GEN_DW6::Event_Open()
{
    AutoSend = true;
    // Must come before the exclusion grid is filled below, which takes its texts from DW6_Label.
    LoadDW6Labels();
    PRB = copyOfStored(StartingParent);
    PRA = copyOfStored(StartingParent);
    GetProgDW6();
    // The clamp keeps the index inside the button row: a G_SendType of 5 would press SeM[1]. It
    // affects only the button shown, not the setting itself.
    SeM[std::size_t(std::clamp(G_SendType, 0, 1))]->SetValue(true);
    FeM[std::size_t(std::clamp(G_Function, 0, 3))]->SetValue(true);
    DeM[std::size_t(std::clamp(G_Destin, 0, 2))]->SetValue(true);

    PPGrid->clear();
    // Filling the items raises itemChanged too, and PPGrid_CellAction is meant for the user's
    // ticks only.
    settingBoxes_ = true;
    for (const GridLine& line : Grid) {
        auto* item = new QTreeWidgetItem(PPGrid);
        // Padded to three digits, so row 7 reads "007".
        item->setText(0, QStringLiteral("%1").arg(line.row, 3, 10, QLatin1Char('0')));
        item->setText(2, DW6_Label[std::size_t(line.row)]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flags outlast the window and still keep their rows out of
        // breeding: a box shows the flag it stands for, so a group button,
        // which rewrites every flag from the boxes, keeps what it does not
        // reach.
        item->setCheckState(ExclusionColumn, DW6_Excl[std::size_t(line.row)] ? Qt::Checked : Qt::Unchecked);
    }
    settingBoxes_ = false;
}

// Collects the stored programs numbered 1 to 2048 that are OK and have DW6 on, then fills both
// parent grids from that one list, so both offer the same choice.
void GEN_DW6::GetProgDW6()
{
    SortList->clear();
    for (int n = 1; n <= 2048; ++n) {
        const ObjProgramClass* stored = storedProgram(n);
        if (stored && stored->OK() && stored->DW6on())
            new QTreeWidgetItem(SortList, {QString::number(n), QString::fromLatin1(stored->Name())});
    }
    for (QvsGridControl* grid : PRKGrid)
        CommandModule::FillList_Selected(*grid, *SortList);
}

void GEN_DW6::MakeKids()
{
    // The qualified name is needed, since the plain one would find this method instead. With any
    // result other than Bred the children already listed stay as they are.
    if (GEN_DW6Layer_Module::MakeKids(*PRA, *PRB) != MakeKidsResult::Bred)
        return;
    // Clearing the list changes its selection; unblocked, that would run Kids_Change while the
    // rows are being replaced.
    const QSignalBlocker quiet(Kids);
    Kids->clear();
    for (const QStringList& row : KidRows())
        new QTreeWidgetItem(Kids, row);
}

bool GEN_DW6::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return ViewWindow<QDialog>::event(event);
}

// Reads the gain again at each activation, so the knob catches up with a value changed while
// another window was in front.
void GEN_DW6::Event_Activate()
{
    setFocus();
    if (const QvSVirPRGCont* entry = outGain())
        ParCOM->SetValue(entry->mValue);
}

// Opens the top offspring menu in two ways: a contextual click in the list opens it at the
// pointer, and a press on the caption opens it just below the label. The event is passed on
// afterwards in either case.
bool GEN_DW6::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (watched == TopK->viewport() && CanvasControl::IsContextualClick(*press)) {
            const QPoint at = press->globalPosition().toPoint();
            TopMenu(at.x(), at.y());
        } else if (watched == Stext[3]) {
            const QPoint under = Stext[3]->mapToGlobal(QPoint(0, Stext[3]->height()));
            TopMenu(under.x(), under.y());
        }
    }
    return ViewWindow<QDialog>::eventFilter(watched, event);
}

void GEN_DW6::keyPressEvent(QKeyEvent* event)
{
    // The program's shared window keys come first; only a key they do not take reaches the
    // dialog's own handling, such as Escape.
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        ViewWindow<QDialog>::keyPressEvent(event);
}

void GEN_DW6::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), WindowBack);
    const QRect topBox(791, 2, 98, 15);
    g.fillRect(topBox, Qt::black);
    g.setPen(QColor(115, 115, 115));
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so shrinking
    // by 1 keeps it inside the filled box, columns 791 to 888.
    g.drawRect(topBox.adjusted(0, 0, -1, -1));
    g.drawPixmap(873, 8, Pictures::SmallArr());
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(21, 21, 21));
    g.setPen(QColor(233, 233, 233));
    // The half-pixel position puts the one-pixel antialiased outline exactly on whole pixels, so
    // its straight sides stay sharp.
    g.drawRoundedRect(QRectF(14.5, 151.5, 524, 85), 8, 8);
    g.setRenderHint(QPainter::Antialiasing, false);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(LabelText);
    g.drawText(26, 175, QStringLiteral("Send method:"));
    g.drawText(26, 198, QStringLiteral("Function Type:"));
    g.drawText(26, 221, QStringLiteral("Destination:"));
    // The check box is only 14 pixels wide and has no room for text, so its caption is painted
    // beside it and follows its position.
    g.drawText(CheckAS->x() + 20, CheckAS->y() + 11, QStringLiteral("Auto Send"));
}

void GEN_DW6::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QDialog>::resizeEvent(event);
    // Keeps these buttons 30 pixels above the bottom edge when the window folds or unfolds. A
    // content height of 280 puts them at y = 250, where CreateControls places them.
    for (QWidget* bottom : {static_cast<QWidget*>(WriteB), static_cast<QWidget*>(ExitC), static_cast<QWidget*>(ExitO)})
        bottom->move(bottom->x(), content().height() - 30);
}

// ---- Parents and settings ----------------------------------------------------

void GEN_DW6::PRKGrid_ValueChanged(int index, int program)
{
    // Minus 1 stands for no program: parents, selected program and children all stay unchanged.
    if (program == -1)
        return;
    (index == 0 ? PRA : PRB) = copyOfStored(program);
    CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, program, true);
    MakeKids();
}

// Makes a row of buttons act as a radio group: releases any other pressed button and presses k,
// even if it was pressed already. k must lie in 0 to N - 1, and the row must have no empty place.
template <std::size_t N>
void GEN_DW6::pressOnly(std::array<Button_Class*, N>& row, int k)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (int(i) != k && row[i]->mValue)
            row[i]->SetValue(false);
    }
    row[std::size_t(k)]->SetValue(true);
}

void GEN_DW6::SeM_Click(int k)
{
    pressOnly(SeM, k);
    // Stored before MakeKids, so that the new children are bred with the new setting.
    G_SendType = k;
    MakeKids();
}

void GEN_DW6::FeM_Click(int k)
{
    // The message is called for before the button changes and before any child is bred with this
    // function.
    if (k == Random)
        Dialogs::message(QStringLiteral("Please lower the speaker volume before using the DW6 Morpher."));
    pressOnly(FeM, k);
    G_Function = k;
    MakeKids();
}

void GEN_DW6::DeM_Click(int k)
{
    if (k == ToMaximum)
        Dialogs::message(QStringLiteral("Please lower the speaker volume before using the DW6 Morpher!"));
    pressOnly(DeM, k);
    // Takes effect at the next breeding.
    G_Destin = k;
}

// Changes a box without running PPGrid_CellAction, so the caller has to update the flag itself. It
// leaves settingBoxes_ false, so it must not be called from within another stretch that relies on
// the guard. A line without an item is ignored.
void GEN_DW6::setBox(int line, bool ticked)
{
    if (QTreeWidgetItem* item = PPGrid->topLevelItem(line)) {
        settingBoxes_ = true;
        item->setCheckState(ExclusionColumn, ticked ? Qt::Checked : Qt::Unchecked);
        settingBoxes_ = false;
    }
}

// A line without an item counts as not ticked.
bool GEN_DW6::boxTicked(int line) const
{
    const QTreeWidgetItem* item = PPGrid->topLevelItem(line);
    return item && item->checkState(ExclusionColumn) == Qt::Checked;
}

// Each group button toggles on its own, unlike the radio rows above, and gives its new state to
// every box of its group, both end lines included.
void GEN_DW6::EeM_Click(int k)
{
    Button_Class* pressed = EeM[std::size_t(k)];
    pressed->SetValue(!pressed->mValue);
    const LineRange lines = GroupLines(k);
    for (int line = lines.first; line <= lines.last; ++line)
        setBox(line, pressed->mValue);
    // Collected from the boxes because setBox leaves the flags alone; the boxes are the only place
    // that knows the new ticks. All lines are passed, not just those of the group.
    std::array<bool, GridLines> boxes{};
    for (int line = 0; line < GridLines; ++line)
        boxes[std::size_t(line)] = boxTicked(line);
    SetExclusions(boxes);
    MakeKids();
}

void GEN_DW6::PPGrid_CellAction(int line, int column)
{
    // The line is -1 when the item is not a top-level one, and the signal also comes for columns
    // that hold text.
    if (line < 0 || line >= GridLines || column != ExclusionColumn)
        return;
    // line is a position in the list, while the flags are indexed by the parameter row that Grid
    // gives for it. The new flag counts from the next breeding; none is started here.
    DW6_Excl[std::size_t(Grid[std::size_t(line)].row)] = boxTicked(line);
}

void GEN_DW6::PPGrid_CellClick(int line, int column)
{
    // A click on the box itself is left to itemChanged; handling it here as well would flip the
    // flag twice.
    if (line < 0 || line >= GridLines || column == ExclusionColumn)
        return;
    bool& excluded = DW6_Excl[std::size_t(Grid[std::size_t(line)].row)];
    excluded = !excluded;
    setBox(line, excluded);
    MakeKids();
}

void GEN_DW6::MoreC_Click()
{
    // The window's own height is the only record of whether it is folded. The EeM buttons need no
    // showing or hiding, as they start at y = 291, beyond the folded window's edge.
    const bool more = content().height() < MoreBelow;
    setFixedContentSize(Width, more ? TallHeight : Height);
    StatiEX->setVisible(more);
    PPGrid->setVisible(more);
    MoreC->setCaption(more ? QStringLiteral("Hide") : QStringLiteral("More"));
    MoreC->PicUP();
}

void GEN_DW6::ParCOM_ValueChanged(int value)
{
    if (QvSVirPRGCont* entry = outGain())
        entry->PutValue(Declaration_Module::CUR_CHANNEL, 0, value);
    // Comes after PutValue, because the knob takes its text from the entry.
    ParCOM->SetValue(value);
    const int kid = ListIndex(*Kids);
    // The gain is also kept for the chosen child; with no child selected only the entry changes.
    if (kid >= 0)
        SetKidOutGain(kid, value);
}

// ---- Children and top offspring ----------------------------------------------

int GEN_DW6::ListIndex(const QTreeWidget& list)
{
    // The current item wins while it is selected; otherwise the first selected row counts, and -1
    // means none. With rows 2 and 5 selected and 5 current the result is 5; after a Ctrl-click
    // deselects row 5, it is 2.
    if (QTreeWidgetItem* current = list.currentItem(); current && current->isSelected())
        return list.indexOfTopLevelItem(current);
    const QList<int> rows = SelectedRows(list);
    return rows.isEmpty() ? -1 : rows.first();
}

// Rows come in list order, whatever order they were clicked in, so children are handed to the top
// offspring in that order too.
QList<int> GEN_DW6::SelectedRows(const QTreeWidget& list)
{
    QList<int> rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        if (list.topLevelItem(row)->isSelected())
            rows.append(row);
    }
    return rows;
}

void GEN_DW6::Kids_Change()
{
    const int index = ListIndex(*Kids);
    // With Auto Send off, selecting a child only marks it, for instance for MoveB_Click.
    if (index < 0 || !AutoSend)
        return;
    SelectTheKid(index);
}

void GEN_DW6::SelectTheKid(int index) { GEN_DW6Layer_Module::SelectTheKid(index); }

void GEN_DW6::TopK_Change()
{
    const int index = ListIndex(*TopK);
    if (index < 0 || !AutoSend)
        return;
    SelectTopOffspring(index);
}

void GEN_DW6::addTopRow(const QString& name)
{
    // The count is taken before the new row joins the list: with three rows present the new one is
    // number 4.
    new QTreeWidgetItem(TopK, {QString::number(TopK->topLevelItemCount() + 1), name});
}

void GEN_DW6::MoveB_Click()
{
    // Without a selected child there is nothing to move. Otherwise the whole selection goes, not
    // just the row ListIndex names, and the children stay in their own list.
    if (Kids->topLevelItemCount() == 0 || ListIndex(*Kids) == -1)
        return;
    // The store and the list grow together in one go: nothing runs in
    // between that could clear one of them.
    for (const QByteArray& name : MoveToTopOffspring(SelectedRows(*Kids)))
        addTopRow(QString::fromLatin1(name));
}

// x and y are screen coordinates. Any choice other than the two handled here changes nothing.
void GEN_DW6::TopMenu(int x, int y)
{
    const int choice = Declaration_Module::Pop_Up_Menu(TopMenuItems(), x, y);
    if (choice == ClearTop) {
        // Keeps TopK_Change from running for rows that are about to disappear from the store.
        const QSignalBlocker quiet(TopK);
        TopK->clear();
        ClearTopOffspring();
    } else if (choice == AddToLibrary) {
        const int category = Program_Banks_Module::PopProgramCatMain(x, y);
        // A negative category means none was picked; 0 is a valid one.
        if (category >= 0)
            AddTopOffspringToLibrary(category);
    }
}

void GEN_DW6::WriteB_Click() { Win_Manage_Module::Write_Program(); }

// Ticking the box does not send the child already selected; it counts from the next change of
// selection.
void GEN_DW6::CheckAS_Action() { AutoSend = CheckAS->isChecked(); }

// ---- The progress strip ------------------------------------------------------

void GEN_DW6::drawGenBar(int k)
{
    // Paints over what the strip already holds, so the segments of successive steps add up until
    // eraseGenBar clears them.
    QPainter g(&strip_);
    for (const BarSegment& s : GenBarSegments(k))
        g.fillRect(s.left, s.top, s.width, s.height, QColor(s.red, s.green, s.blue));
    // update() only asks for a repaint; the canvas copies the image when the paint event arrives.
    pbAR->update();
}

void GEN_DW6::eraseGenBar()
{
    // fill() replaces the pixels instead of blending, so a transparent colour really erases the
    // bar.
    strip_.fill(Qt::transparent);
    pbAR->update();
}
