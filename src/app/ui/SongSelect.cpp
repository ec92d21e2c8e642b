/*
 * Lists songs in a grid and writes the picked number into the parameter that the opening kind
 * selects. ShowMe stores kind, channel and zone; a grid value change then runs SelectObject, which
 * turns them into a table entry and position, writes the number and refreshes the status label.
 * The grid's pop-up menu works on the last song picked and may select it again. The window deletes
 * itself on close, so code that calls out and then touches members checks a QPointer first.
 */
#include "app/ui/SongSelect.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/KindCodes.h"
#include "app/MacModule.h"
#include "app/SongSelectView.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/QvsGridControl.h"
#include "device/Master_Module.h"
#include "device/ProtocolNumbers.h"
#include "library/ObjectSelect_Module.h"
#include "library/ui/ChooserViews.h"
#include "library/ui/LibControl.h"
#include "master/New_MasterModule.h"
#include "multi/New_SetupModule.h"
#include "program/New_ProgramModule.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace {

const QColor SongWindowBack(50, 52, 56);
constexpr int Songs = 2560;
const QString AllHeading = QStringLiteral("All Songs:");

// The parameter-table entry that a kind writes, and the (channel, index) it
// writes at, or nullptr for a kind outside the table.
struct Target {
    QvSVirPRGCont* control = nullptr;
    int channel = 0;
    int index = 0;
};

// Guards the upper end only, so id must not be negative. A table of 260 entries gives nullptr for
// id 260, its last index being 259. The pointer aims into the vector and holds only until the
// table is resized.
QvSVirPRGCont* songEntry(std::vector<QvSVirPRGCont>& table, int id)
{
    return id < int(table.size()) ? &table[id] : nullptr;
}

using KindCodes::isKind;

} // namespace

SongSelect::SongSelect()
    : ChooserWindow(SongWindowBack, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("SongSelect"));
    bindOpenFlag(Declaration_Module::SongSelect_Win);
    // While open, a song deleted anywhere re-lists the songs by name.
    bindView(SongSelectView::Slot, {[this] {
                                         GridShowType(99);
                                         LibC->RepaintBankSide();
                                     },
                                     [this] {
                                         const QPointer<SongSelect> self(this);
                                         // The window may be gone once ShowAgain returns, so self
                                         // is tested before LibC is touched.
                                         if (ChooserViews::ShowAgain(TransferType::Song, *SnGrid, *ButF, GridMode,
                                                                     Songs, AllHeading)
                                             && self)
                                             LibC->RepaintBankSide();
                                     }});
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Song Select"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(440, 464);
    setMaximumSize(600, 32000);
    resize(440, 464);

    SnGrid = new QvsGridControl(this);
    SnGrid->setObjectName(QStringLiteral("SnGrid"));
    ChooserParts::SetUpObjectList(*SnGrid, QRect(0, 22, 230, 424));
    SnGrid->Rows = 2560;
    SnGrid->GetCaption = [this](int value, int column) { return caption(value, column); };
    // Each change of value is written at once; negative values are dropped here. The double click
    // below only closes the window.
    connect(SnGrid, &QvsGridControl::ValueChanged, this, [this](int value, int) {
        if (value >= 0)
            SelectObject(value);
    });
    connect(SnGrid, &QvsGridControl::DoubleClick, this, &QWidget::close);
    connect(SnGrid, &QvsGridControl::Pop, this, &SongSelect::SnGrid_Pop);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(234, 22, 243, 16);
    QFont font = Stat->font();
    font.setPixelSize(12);
    Stat->setFont(font);
    Stat->setStyleSheet(QStringLiteral("color: rgb(0, 255, 255); background: transparent;"));

    LibC = new LibControl(this);
    // Parked outside the window as well as hidden: 600 wide from x -614, its right edge lies left
    // of 0.
    LibC->setGeometry(-614, 22, 600, 465);
    LibC->hide();

    using ChooserParts::LookButton;
    ButF = LookButton(this, QStringLiteral("ButF"), QRect(168, 2, 62, 20), QString(), 92);
    connect(ButF, &Button_Class::Click, this, [this] { GridShowType(GridMode); });
    ButLib = LookButton(this, QStringLiteral("ButLib"), QRect(10, 2, 70, 20), QStringLiteral("MANAGER"), 95);
    // The button is a toggle: a hidden panel is shown, a shown one hidden.
    connect(ButLib, &Button_Class::Click, this, [this] { ShowLib(LibC->isHidden()); });
    ExitC = LookButton(this, QStringLiteral("ExitC"), QRect(376, 428, 52, 20), QStringLiteral("OK"), 5);
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);
    // The library button stays usable while the panel covers the window.
    ButLib->raise();
}

// Replaces the inherited instance() so that the first use also runs Event_Open, which fills the
// list.
SongSelect& SongSelect::instance() { return openedInstance(); }

void SongSelect::Event_Open()
{
    // Filling the list can end with the window closed and deleted, hence the check before the
    // layout.
    QPointer<SongSelect> self(this);
    GridShowType(GridMode);
    if (!self)
        return;
    if (MacModule::MACX)
        ResizeMe();
}

void SongSelect::ShowMe(const QString& kind, int channel, int zone, int, int)
{
    TypeX = kind;
    MyChannel = channel;
    C_Layer = zone;
    // Zones count from 0 but are shown from 1, so zone 0 reads "Zone 1". A kind that matches none
    // of these leaves the title as it was.
    if (isKind(kind, "SSSR"))
        setWindowTitle(QStringLiteral("Select Song for Riff (Zone ") + QString::number(zone + 1) + QStringLiteral(" )"));
    else if (isKind(kind, "PRGR"))
        setWindowTitle(QStringLiteral("Select Song for Program"));
    else if (isKind(kind, "MSTS"))
        setWindowTitle(QStringLiteral("Select Song for Master Default Sequence"));
    LibC->MeColor = SongWindowBack;
    show();
    raise();
    activateWindow();
    SnGrid->PaintMe();
}

void SongSelect::SelectObject(int n)
{
    // Remembered even when no parameter is written, because the pop-up menu acts on this number.
    Cur_Obj = n;
    Target target;
    // The kind decides which coordinate matters: the zone goes in as index, the program's channel
    // as channel, and the master entry uses 0 for both. Picking song 15 for a program on channel 2
    // ends in PutValue(2, 0, 15).
    if (isKind(TypeX, "SSSR"))
        target = {songEntry(New_SetupModule::MLT_RIFF, 260), 0, C_Layer};
    else if (isKind(TypeX, "PRGR"))
        target = {songEntry(New_ProgramModule::QVSCOM, 8), MyChannel, 0};
    else if (isKind(TypeX, "MSTS"))
        target = {songEntry(New_MasterModule::MSTPAR, New_MasterModule::DefaultSequenceId), 0, 0};
    QPointer<SongSelect> self(this);
    if (target.control)
        target.control->PutValue(target.channel, target.index, n);
    // The write may lead to the window being deleted; the label is then no longer there to update.
    if (!self)
        return;
    const auto* store = Declaration_Module::NQ4OBJ.get();
    // The label changes only for a song the store holds; otherwise it keeps its previous text.
    if (n >= 0 && n <= 2560 && store && n < int(store->Song.size())) {
        const ObjSongClass& song = store->Song[n];
        // An empty song has no name bytes to take off: its size is 0.
        const int size = std::max<qsizetype>(0, song.DATA.size() - 20);
        // The size shown leaves out 20 bytes of the data: 120 bytes read as 100.
        Stat->setText(song.DisplayName() + QStringLiteral("     ( size:") + QString::number(size)
                      + QStringLiteral(" )"));
    }
}

void SongSelect::GridShowType(int view)
{
    ChooserViews::Show(view, TransferType::Song, *SnGrid, *ButF, GridMode, Songs, AllHeading);
}

void SongSelect::ShowLib(bool show)
{
    // The list and its buttons give way to the manager panel and return when it is hidden; ButLib
    // stays, as it is the way back.
    ButF->setVisible(!show);
    ExitC->setVisible(!show);
    SnGrid->setVisible(!show);
    LibC->ToggleOver(*this, TransferType::Song, *ButLib, show, [this] { ResizeMe(); });
}

void SongSelect::ResizeMe()
{
    // The grid takes the height below its top edge and keeps its width: in a window 464 high, a
    // grid at y 22 gets 442. OK follows the lower right corner, at (380, 424) for 440 by 464.
    SnGrid->ResizeMe(height() - SnGrid->y(), SnGrid->width());
    ExitC->move(width() - 60, height() - 40);
    // isHidden() tells whether the panel itself was hidden, so a panel switched on is fitted even
    // while the window is not yet on screen.
    if (!LibC->isHidden())
        LibC->FitTo(*this);
}

QString SongSelect::caption(int value, int column) const
{
    if (column == 0)
        return QString::number(value);
    const auto* store = Declaration_Module::NQ4OBJ.get();
    // The grid lists numbers whether or not the store has them; one without a song gets an empty
    // name.
    if (column == 1 && store && value >= 0 && value < int(store->Song.size()))
        return store->Song[value].DisplayName();
    return QString();
}

void SongSelect::SnGrid_Pop(int, int, int x, int y)
{
    // The window can be closed while the menu is open, so self is tested before the result is
    // used.
    QPointer<SongSelect> self(this);
    // The click arrives in grid coordinates, while the menu is placed on the screen.
    const QPoint at = SnGrid->mapToGlobal(QPoint(x, y));
    const int result = ObjectSelect_Module::PopSubObjEdit(TransferType::Song, Cur_Obj, at.x(), at.y());
    // The menu's paste has stored and sent the song already.
    if (!self || result != 2)
        return;
    SnGrid->PaintMe();
    // Selecting the same number again writes the parameter once more and brings the label up to
    // date with the song's new name and size.
    SelectObject(Cur_Obj);
}
