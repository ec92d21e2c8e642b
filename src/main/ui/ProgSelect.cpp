/*
 * Lets the user choose a program from a grid and hands the choice to a channel, a multi's zone or
 * the zone being edited. ShowMe records the target, and a selection in the grid or the search box
 * ends in SelectPRG, which applies it. The view buttons fill the grid through listPresent, which
 * yields to the event loop as it walks. Each walk therefore holds a run number and gives up once a
 * newer run has begun or the window is gone. view_ remembers what is listed, so that StoreChanged
 * can list it again.
 */
#include "main/ui/ProgSelect.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "controls/Global_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/QvsGridControl.h"
#include "device/DumpReq_Module.h"
#include "device/Master_Module.h"
#include "device/ui/CommandModule.h"
#include "library/ui/Prg_LIB.h"
#include "main/ProgSelectView.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/ProgramListCells.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/KMAIN_Module_Refresh.h"
#include "main/ui/WindowKeys.h"
#include "model/NQ4Class.h"
#include "multi/New_SetupModule.h"
#include "performance/Key_Piano_Module.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace {

const QColor WindowBack(0x32, 0x34, 0x38);
const QColor ViewCaption(0xE1, 0xE1, 0xE1);
const QColor HoverCaption(0xF4, 0xF4, 0xF4);
const QColor RestCaption(0xE5, 0xE5, 0xE5);
const QColor LibraryCaption(0xE9, 0xB4, 0x65);

// Used both to place the grid and in ResizeMe to work out its height; the two must agree.
constexpr int GridTop = 27;
// The highest number walked and also the row count of the full list.
constexpr int LastProgram = 2048;
// Where the framed view area lies; its buttons are placed relative to it.
constexpr int ViewLeft = 318;
constexpr int ViewTop = 27;

// Kind names match whatever their letter case, so "CMix" and "cmix" are the same target.
bool isKind(const QString& kind, const char* key) { return kind.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; }

QString programName(int number)
{
    const ObjProgramClass* program = Declaration_Module::StoredProgram(number);
    return program ? program->DisplayName() : QString();
}

// An entry can be stored and still not be OK; both are needed for a program to be listed.
bool present(int number)
{
    const ObjProgramClass* program = Declaration_Module::StoredProgram(number);
    return program && program->OK();
}

// The search lists every present program by name.
void addSearchEntry(int number, std::vector<int>& numbers, QStringList& names)
{
    // Numbers and names grow together or not at all, which keeps them in step. The caller starts
    // numbers with a 0, so names[i] belongs to numbers[i + 1].
    if (present(number)) {
        numbers.push_back(number);
        names.append(programName(number));
    }
}

Button_Class* viewButton(QWidget* parent, const char* name, const QString& caption, const QRect& place, int fontSize,
                         const QColor& colour = ViewCaption)
{
    auto* button = new Button_Class(parent);
    button->setObjectName(QLatin1String(name));
    button->Style = 101;
    button->TextColor = colour;
    button->FontSize = fontSize;
    // The place is given relative to the view frame: (60, 8) becomes (378, 35) in the window. The
    // button is a child of the window and not of the frame, hence the shift.
    button->setGeometry(place.translated(ViewLeft, ViewTop));
    button->setCaption(caption);
    return button;
}

// The canvas behind the view buttons: a rounded outline and its title.
class ViewFrame : public QWidget {
public:
    explicit ViewFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(0x4A, 0x4E, 0x60));
        g.setBrush(Qt::NoBrush);
        // The half-pixel offset puts the one-pixel line on pixel centres, so its straight edges
        // stay sharp under antialiasing.
        g.drawRoundedRect(QRectF(0.5, 0.5, width() - 2, height() - 2), 8, 8);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        g.setFont(font);
        g.setPen(QColor(0xCE, 0xCE, 0xCE));
        g.drawText(14, 21, QStringLiteral("View:"));
    }
};

} // namespace

ProgSelect::ProgSelect()
    : ChooserWindow(WindowBack, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("ProgSelect"));
    // Closing destroys the window. Code that yields or calls out and then touches members has to
    // check first that the window still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Program Select"));
    setFocusPolicy(Qt::StrongFocus);
    // The maximum width is less than the width asked for at creation; the
    // window system holds it to the maximum.
    setMinimumSize(320, 64);
    setMaximumSize(718, 32000);
    resize(738, 430);
    // Smaller than it opens, the window scrolls: its grid keeps its rows and
    // OK stays below them.
    bindScrolling();

    FrameView = new ViewFrame(this);
    FrameView->setObjectName(QStringLiteral("FrameView"));
    FrameView->setGeometry(ViewLeft, ViewTop, 396, 64);

    BLib = viewButton(this, "BLib", QStringLiteral("LIBRARIAN"), QRect(288, 8, 96, 20), 10, LibraryCaption);
    connect(BLib, &Button_Class::Click, this, &ProgSelect::BLib_Click);

    PRGSGrid = new QvsGridControl(this);
    PRGSGrid->setObjectName(QStringLiteral("PRGSGrid"));
    PRGSGrid->setGeometry(3, GridTop, 310, 390);
    PRGSGrid->RowHeight = 20;
    PRGSGrid->HeadHeight = 24;
    PRGSGrid->Initialize(40, 160, 100, 3);
    PRGSGrid->SetCustomColors(1, false);
    // The grid holds numbers only and asks for its texts through this function, so a repaint is
    // enough to show changed names.
    PRGSGrid->GetCaption = [this](int program, int column) { return PRGSGrid_GetCaption(program, column); };
    connect(PRGSGrid, &QvsGridControl::ValueChanged, this, [this](int program, int) {
        // A value of 0 or less stands for no program and must not be sent to a zone or channel.
        if (program > 0)
            SelectPRG(program);
    });
    connect(PRGSGrid, &QvsGridControl::DoubleClick, this, &QWidget::close);
    // Mode 0 with an empty list shows every number from 1 to LastProgram, present or not.
    PRGSGrid->ChangeMode(0, {}, LastProgram, QString());

    BBank3 = viewButton(this, "BBank3", QStringLiteral("All Programs"), QRect(14, 36, 96, 20), 10);
    connect(BBank3, &Button_Class::Click, this, &ProgSelect::BBank3_Click);
    BOrg[1] = viewButton(this, "BOrg1", QStringLiteral("A...Z"), QRect(136, 8, 70, 20), 11);
    BOrg[2] = viewButton(this, "BOrg2", QStringLiteral("Found"), QRect(116, 36, 68, 20), 11);

    SearC = new QComboBox(this);
    SearC->setObjectName(QStringLiteral("SearC"));
    SearC->setEditable(true);
    // Typed text only finds entries; it never becomes one.
    SearC->setInsertPolicy(QComboBox::NoInsert);
    SearC->setGeometry(QRect(190, 36, 200, 20).translated(ViewLeft, ViewTop));
    // Stays hidden until the Search button has filled it; fillSearchList shows it.
    SearC->hide();
    SearC->installEventFilter(this);
    // The line edit inside an editable combo box has the keyboard focus while the user types, so
    // watching the combo box alone would miss those keys.
    SearC->lineEdit()->installEventFilter(this);
    // Any change of the current index selects a program, including one made by code.
    // setSearchEntries therefore blocks the signal while it refills the box.
    connect(SearC, &QComboBox::currentIndexChanged, this, &ProgSelect::SearC_Change);

    BOrg[3] = viewButton(this, "BOrg3", QStringLiteral("Search"), QRect(212, 8, 70, 20), 11);
    for (int index = 1; index <= 3; ++index) {
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(BOrg[index], &Button_Class::Click, this, [this, index] { BOrg_Click(index); });
        BOrg[index]->installEventFilter(this);
    }

    SortList = new QTreeWidget(this);
    SortList->setObjectName(QStringLiteral("SortList"));
    SortList->setColumnCount(2);
    // Never shown: it only carries the rows from listPresent to FillList_Selected.
    SortList->hide();

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(3, 4, 310, 20);
    QFont font = Stat->font();
    font.setPixelSize(12);
    Stat->setFont(font);
    Stat->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));

    ButOK = new Button_Class(this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->Style = 0;
    ButOK->FontSize = 11;
    ButOK->setGeometry(640, 400, 60, 18);
    ButOK->setCaption(QStringLiteral("OK"));
    connect(ButOK, &Button_Class::OpenMe, ButOK, [this] { Global_Module::Set_But_RGB(*ButOK, 5); });
    connect(ButOK, &Button_Class::Click, this, &QWidget::close);

    wireCategoryPanel();

    BBuser = viewButton(this, "BBuser", QStringLiteral("USER"), QRect(60, 8, 70, 20), 10);
    connect(BBuser, &Button_Class::Click, this, &ProgSelect::Sel_User_Prg);

    // What the chooser lists follows the store while it is open.
    bindView(ProgSelectView::Slot, {.StoreChanged = [this] { StoreChanged(); }});

    if (MacModule::MACX)
        ResizeMe();
}

ProgSelect::~ProgSelect() = default;

void ProgSelect::wireCategoryPanel()
{
    FrameCats = new CategoryControl(this);
    FrameCats->setObjectName(QStringLiteral("FrameCats"));
    FrameCats->setGeometry(ViewLeft + 40, ViewTop + 76, CategoryControl::PanelWidth, CategoryControl::PanelHeight);
    FrameCats->OpenMe = &ProgSelect::FrameCats_OpenMe;
    // The panel's press lists the category's present programs in this
    // window's grid, under the category's name.
    connect(FrameCats, &CategoryControl::CategoryChosen, this, [this](int category) {
        // Recorded before the grid is filled, so that a store change arriving meanwhile lists this
        // category and not the view before it.
        view_ = {BankListViews::ListView::Source::Category, category, false};
        CommandModule::FillList_Category(category, *PRGSGrid);
    });
}

void ProgSelect::Install()
{
    // The zone program control's value chooser is this window, opened on the
    // control's zone with the program it holds.
    QvSVirPRGCont::setHandler(QvSVirPRGCont::HandlerKind::ShowMenu, ParameterFamily::ZoneProgramGroup,
                              [](QvSVirPRGCont& control, const QvSVirPRGCont::ParameterAction& action) {
                                  ShowMe(QStringLiteral("Szone"), action.index, control.mValue);
                              });
}

// One window serves all targets. The target is replaced even while the window is open, so later
// selections go to the newest caller. The grid keeps its current view and is only repainted.
void ProgSelect::ShowMe(const QString& kind, int number, int program)
{
    ProgSelect& window = instance();
    window.TypeX = kind;
    window.MyChan = number;
    window.mPN = program;
    window.show();
    window.raise();
    window.activateWindow();
    window.PRGSGrid->PaintMe();
}

// Applies program n to the target set by ShowMe, then shows it in the status line. With a kind
// that is neither of the two below, only the status line changes.
void ProgSelect::SelectPRG(int n)
{
    // Applying the program runs code outside this class, after which the window may no longer
    // exist; the test before the status text depends on this pointer.
    QPointer<ProgSelect> self(this);
    auto& zones = New_SetupModule::MLT_ZONE;
    // The control is taken only if the container reaches up to its index; otherwise the pointer is
    // null and the Szone branch does nothing.
    QvSVirPRGCont* zoneProgram = zones.size() > std::size_t(New_SetupModule::ProgramAssignId)
                                     ? &zones[New_SetupModule::ProgramAssignId]
                                     : nullptr;
    if (isKind(TypeX, "CMix")) {
        if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode) {
            Master_Module::COM_ChangeProgram(MyChan, n);
            DumpReq_Module::ASK_PROGRAM_COMM(0, MyChan);
        } else {
            // In a multi the strip stands for the zone of its number.
            New_SetupModule::AssignZoneProgram(MyChan, n);
        }
    } else if (isKind(TypeX, "Szone")) {
        // The zone being edited now, which may differ from the one the window
        // was opened for.
        if (zoneProgram)
            zoneProgram->PutValue(0, Declaration_Module::CUR_Zone, n);
    }
    if (!self)
        return;
    // The program number is padded to three digits with zeros, so 7 shows as 007.
    Stat->setText(QStringLiteral("ID#: ") + Program_Banks_Module::BankNameSM(DumpReq_Module::GET_BANK_N(n))
                  + QStringLiteral(":") + QStringLiteral("%1").arg(DumpReq_Module::GET_PROG_N(n), 3, 10, QChar(u'0'))
                  + QStringLiteral("  ") + programName(n));
}

QString ProgSelect::PRGSGrid_GetCaption(int program, int column) const
{
    switch (column) {
    case 0:
        return QString::number(program);
    case 1: return ProgramListCells::Listed(Declaration_Module::StoredProgram(program), program, column);
    case 2: {
        const ObjProgramClass* stored = Declaration_Module::StoredProgram(program);
        // A number with no valid program still gets text in this column: category 0's name, or an
        // empty string if there is none.
        if (stored && stored->OK())
            return ProgramListCells::Listed(stored, program, column);
        return Program_Banks_Module::CategoryPrg_M.value(0);
    }
    default:
        return QString();
    }
}

void ProgSelect::BBank3_Click()
{
    // Ends any walk still under way. Without it, that walk would finish later and replace the full
    // list with its own rows.
    newRun();
    PRGSGrid->ChangeMode(0, {}, LastProgram, QString());
}

void ProgSelect::BOrg_Click(int index)
{
    // Emptied for every button, the search included; listPresent fills it again.
    SortList->clear();
    if (index == 3) {
        fillSearchList();
        return;
    }
    if (index != 1 && index != 2)
        return;
    const bool byName = index == 1;
    // In the full list the rows are bare numbers, so the whole range is walked. view_ is set
    // before the walk because a store change during it lists again from view_.
    if (PRGSGrid->ModeX == 0) {
        view_ = {BankListViews::ListView::Source::Present, 0, byName};
        listPresent(1, LastProgram, byName);
        return;
    }
    // Only the order changes; the source stays, so a later store change still lists the same bank,
    // category or user range.
    view_.byName = byName;
    // A list (a bank, a category, the user bank, an earlier sort) keeps its
    // programs: the buttons order the present ones by name or by number.
    std::vector<int> numbers;
    for (int row = 0; row < PRGSGrid->Rows; ++row)
        numbers.push_back(PRGSGrid->ValueOfRow(row));
    // Ascending order is both the result for "Found" and the base for the sort by name. unique
    // removes only neighbours, so the sort has to come first: {9, 4, 9} becomes {4, 9}.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    listPresent(numbers, byName);
}

void ProgSelect::Sel_User_Prg()
{
    // Set before the walk for the same reason as in BOrg_Click.
    view_ = {BankListViews::ListView::Source::User, 0, false};
    SortList->clear();
    listPresent(Win_Manage_Module::FirstUserNumber, Global_Module::Bank_USER_Prg_end, false);
}

// Spells the range out, both ends included, and leaves the filtering to the other overload. A
// first above last gives an empty list.
void ProgSelect::listPresent(int first, int last, bool sorted)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    listPresent(numbers, sorted);
}

// Keeps the present programs of numbers, in the order given or by name, and loads them into the
// grid. The grid keeps its old rows until the walk is complete, so an abandoned walk leaves no
// partial list.
void ProgSelect::listPresent(const std::vector<int>& numbers, bool sorted)
{
    const int run = newRun();
    // Marks this run as a listing, which tells StoreChanged that a listing and not a search walk
    // is in progress.
    listingRun_ = run;
    QPointer<ProgSelect> self(this);
    std::vector<std::pair<int, QString>> rows;
    for (int n : numbers) {
        if (present(n))
            rows.emplace_back(n, programName(n));
        // Keeps the window responsive during a long walk. Clicks handled here can start another
        // run, change the store or close the window, so the test right after it must come before
        // any member is used.
        QCoreApplication::processEvents();
        if (!self || run != run_)
            return;
    }
    if (sorted) {
        // Letter case ignored; equal names keep ascending number.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return a.second.compare(b.second, Qt::CaseInsensitive) < 0;
        });
    }
    SortList->clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& [number, name] : rows)
        items.append(new QTreeWidgetItem(QStringList{QString::number(number), name}));
    SortList->addTopLevelItems(items);
    // Cleared only on completion. After an abandoned walk the old number may remain, but it no
    // longer equals run_, so StoreChanged does not take it for a live listing.
    listingRun_ = 0;
    CommandModule::FillList_Selected(*PRGSGrid, *SortList);
}

// Collects the present programs for the search box and then toggles the box. Taking a new run
// number also stops a listing under way, and a second click during the walk starts it over.
void ProgSelect::fillSearchList()
{
    const int run = newRun();
    QPointer<ProgSelect> self(this);
    // The leading 0 shifts the numbers by one against the box entries: entry 0 of the box is
    // numbers[1].
    std::vector<int> numbers{0};
    QStringList names;
    for (int n = 1; n <= LastProgram; ++n) {
        addSearchEntry(n, numbers, names);
        QCoreApplication::processEvents();
        if (!self || run != run_)
            return;
    }
    setSearchEntries(numbers, names, QString());
    // isHidden reflects the box's own flag, whatever the state of its parent, so each completed
    // walk flips it.
    SearC->setVisible(SearC->isHidden());
    // A hidden box can no longer take keys, so the focus returns to the window and its
    // keyPressEvent.
    if (SearC->isHidden())
        setFocus();
}

void ProgSelect::setSearchEntries(const std::vector<int>& numbers, const QStringList& names, const QString& typed)
{
    {
        // Clearing and adding entries moves the current index. Unblocked, that would reach
        // SearC_Change and select a program nobody chose.
        const QSignalBlocker quiet(SearC);
        SearC->clear();
        SearC->addItems(names);
        // Adding items to an empty box makes the first one current; -1 undoes this, and only then
        // is the typed text put in.
        SearC->setCurrentIndex(-1);
        SearC->setEditText(typed);
    }
    // Zeroing first removes numbers left from a longer earlier list. The copy stops at the size of
    // SC, so entries beyond it have no number, and the readers test the index against the same
    // size.
    std::fill(SC.begin(), SC.end(), 0);
    std::copy(numbers.begin(), numbers.begin() + std::min(numbers.size(), SC.size()), SC.begin());
}

void ProgSelect::StoreChanged()
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return;
    // A listing under way has read part of the store as it was: the view it
    // lists is listed now, from the store as it is, and the walk gives up
    // (a category's when the grid is loaded). The search entries' walk reads
    // each program as it goes and goes on. Nothing here yields.
    const bool listing = listingRun_ != 0 && listingRun_ == run_;
    // Moves run_ on, so the walk that yielded to this call finds its number outdated and returns
    // without loading its rows.
    if (listing)
        newRun();
    // The full list has the same rows whatever the store holds, so new captions suffice. Every
    // other case needs its rows worked out again.
    if (PRGSGrid->ModeX == 0 && !listing)
        PRGSGrid->PaintMe();
    else
        KMAIN_Module::Relist(*PRGSGrid, BankListViews::ProgramRows(*store, view_));
    if (SearC->isVisible()) {
        std::vector<int> numbers{0};
        QStringList names;
        // Unlike fillSearchList, this loop does not yield, so the entries all come from one state
        // of the store.
        for (int n = 1; n <= LastProgram; ++n)
            addSearchEntry(n, numbers, names);
        // What the user has typed stays, to choose among the new entries.
        setSearchEntries(numbers, names, SearC->currentText());
    }
}

void ProgSelect::SearC_Change(int index)
{
    // An index of -1 means no entry is current. Entry i has its number at SC[i + 1], so the bound
    // is tested on i + 1.
    if (index >= 0 && index + 1 < int(SC.size()))
        SelectPRG(SC[std::size_t(index) + 1]);
}

// Sends the current search entry to the current channel, without regard to the target set by
// ShowMe. The result is false for every key, and eventFilter does not use it.
bool ProgSelect::SearC_KeyDown(const QString& key)
{
    // An empty text, as from a key that produces no character, counts as code 0 and matches
    // nothing.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    const int index = SearC->currentIndex();
    if ((code == 13 || code == 3) && index >= 0 && index + 1 < int(SC.size()))
        CommandModule::Select_Program(Declaration_Module::CUR_CHANNEL, SC[std::size_t(index) + 1], false);
    return false;
}

void ProgSelect::BLib_Click() { Prg_LIB::instance().Show_Me(); }

void ProgSelect::ResizeMe()
{
    // Whole rows of 20 pixels under the 24-pixel header; the grid never
    // moves.
    const int h = ((content().height() - GridTop - 30) / 20) * 20 + 24;
    // A content height of 430 leaves 430 - 27 - 30 = 373 pixels; integer division by 20 gives 18
    // rows, so the grid becomes 18 * 20 + 24 = 384 high. The width is kept.
    PRGSGrid->ResizeMe(h, PRGSGrid->width());
}

bool ProgSelect::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == SearC || watched == SearC->lineEdit())) {
        SearC_KeyDown(Win_Manage_Module::KeyText(*static_cast<QKeyEvent*>(event)));
        // Returning false lets the key go on to the box, so typing and its own key handling still
        // work.
        return false;
    }
    for (int index = 1; index <= 3; ++index) {
        if (watched != BOrg[index])
            continue;
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            // Only the three BOrg buttons are watched for the pointer, so only they change colour
            // under it.
            BOrg[index]->TextColor = event->type() == QEvent::Enter ? HoverCaption : RestCaption;
            BOrg[index]->PicUP();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ProgSelect::keyPressEvent(QKeyEvent* event)
{
    const QString key = Win_Manage_Module::KeyText(*event);
    // Character 27 is Escape: it closes the window and is not passed on to the key player.
    if (key == QString(QChar(27))) {
        close();
    } else if (!key.isEmpty()) {
        // The default player is set on the first key that needs it; one assigned before that is
        // kept.
        if (!KeyPlayer)
            KeyPlayer = &Key_Piano_Module::PlayNoteON;
        KeyPlayer(key);
    }
    // Every key is reported as not handled.
    event->ignore();
}
