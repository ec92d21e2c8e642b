#include "tools/ui/Debug_SR.h"

#include "app/MacModule.h"
#include "main/ui/WindowKeys.h"
#include "midi/MIDI_Module.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DeveloperControls.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

namespace {

// The room the byte editor takes above the lists: its layout places it
// above the window's top, out of reach.
constexpr int EditorRoom = 68;
constexpr int ListsTop = EditorRoom + 34;
// Room left under the lists.
constexpr int ListsBottomMargin = 20;

using DeveloperControls::button;
using DeveloperControls::label;

QTreeWidgetItem* rowItem(const QStringList& columns)
{
    auto* item = new QTreeWidgetItem(columns);
    item->setSizeHint(0, QSize(0, Debug_SR::RowHeight));
    return item;
}

// The bytes a description reads.
QByteArrayView describedPart(const QByteArray& message)
{
    return QByteArrayView(message).first(qMin(message.size(), qsizetype(TrafficLog::DescribedBytes)));
}

} // namespace

Debug_SR::Debug_SR() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("Debug_SR"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Debug"));
    resize(930, EditorRoom + 442);
    setMinimumSize(565, EditorRoom + 427);
    // Narrower than it opens, the window scrolls to its right-hand lists;
    // lower, its lists shorten down to the window's smallest height.
    bindScrolling(QSize(930, EditorRoom + 427));

    BevelButton3 = button(this, "Clear", {14, EditorRoom + 6, 60, 22});
    ListSysex = new QTreeWidget(this);
    ListSysex->setGeometry(14, ListsTop, 502, 244);
    ListSysex->setColumnCount(3);
    ListSysex->setHeaderHidden(true);
    ListSysex->setColumnWidth(0, 70);
    ListSysex->setColumnWidth(1, 300);
    ListSysex->setRootIsDecorated(false);
    ListSysex->setUniformRowHeights(true);
    // Long hex lines are cut, not elided: their own "..." marks a long message.
    ListSysex->setTextElideMode(Qt::ElideNone);
    ListSysex->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only received messages bring the end of the list into view.
    ListSysex->setAutoScroll(false);
    ListSysex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListSysex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    BevelButton2 = button(this, "Clear", {528, EditorRoom + 6, 60, 22});
    ListNRPN = new QTreeWidget(this);
    ListNRPN->setGeometry(528, ListsTop, 382, 244);
    ListNRPN->setHeaderLabels({QStringLiteral("Chn."), QStringLiteral("Dom:"), QStringLiteral("Lr:"),
                               QStringLiteral("Sr:"), QStringLiteral("Ins:"), QStringLiteral("Pd:"),
                               QStringLiteral("Ms:"), QStringLiteral("Ls:  ")});
    ListNRPN->setColumnWidth(0, 40);
    // The seven values side by side within the list's width.
    for (int c = 1; c < ListNRPN->columnCount(); ++c)
        ListNRPN->setColumnWidth(c, 45);
    ListNRPN->setRootIsDecorated(false);
    ListNRPN->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListNRPN->header()->setDefaultAlignment(Qt::AlignCenter);
    ListNRPN->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListNRPN->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The byte editor and Send sit in a strip above the Clear buttons and the
    // lists, all of them at the places of the layout moved down by the strip.
    StaticText2 = label(this, "Byte No.", {438, EditorRoom - 62, 62, 11}, 11);
    STNo = label(this, "0", {438, EditorRoom - 47, 45, 20});
    QFont bold = STNo->font();
    bold.setBold(true);
    STNo->setFont(bold);
    STNo->setAlignment(Qt::AlignCenter);
    StaticText3 = label(this, "Value", {512, EditorRoom - 62, 62, 11}, 11);
    EditV = new QLineEdit(this);
    EditV->setGeometry(506, EditorRoom - 48, 44, 22);
    EditV->setToolTip(QStringLiteral("Type decimal value and press 'Enter'"));
    EditV->installEventFilter(this);
    ListSysex->installEventFilter(this);
    ListNRPN->installEventFilter(this);
    StatV = label(this, "0", {562, EditorRoom - 42, 27, 11}, 10);
    SB = new QScrollBar(Qt::Horizontal, this);
    SB->setGeometry(592, EditorRoom - 55, 177, 13);
    SB->setRange(1, 100);
    SB->setSingleStep(1);
    SB->setPageStep(1);
    SB->setTracking(true);
    SliderV = new QSlider(Qt::Horizontal, this);
    SliderV->setGeometry(592, EditorRoom - 39, 175, 23);
    SliderV->setRange(0, 127);
    SliderV->setSingleStep(1);
    SliderV->setPageStep(1);
    SliderV->setTracking(true);
    BevelButton6 = button(this, "Send", {323, EditorRoom - 62, 60, 22});

    connect(BevelButton3, &QPushButton::clicked, this, [this] { ClearSyxList(); });
    connect(BevelButton2, &QPushButton::clicked, ListNRPN, &QTreeWidget::clear);
    connect(ListSysex, &QTreeWidget::itemSelectionChanged, this, [this] { ListSysex_Change(); });
    connect(SliderV, &QSlider::valueChanged, this, [this](int value) { SliderV_ValueChanged(value); });
    connect(BevelButton6, &QPushButton::clicked, this, [this] { BevelButton6_Action(); });

    bindOpenFlag(Debug_Module::Debug_Win, OpenWhile::ShownUntilClosed);
    bindView(TrafficLog::Monitor, TrafficLog::Hooks{
        [this](const QByteArray& m) { RecSysex(m); },
        [this](const QByteArray& m) { TrnSysex(m); },
        [this](const TrafficLog::ParameterRow& row) { PrintNRPN(row); },
        [this](int s, int d1, int d2) { RecCC(s, d1, d2); },
        [this](int s, int d1, int d2) { SendCC(s, d1, d2); },
    });
}

Debug_SR::~Debug_SR() = default;

void Debug_SR::ShowShared()
{
    Debug_SR& window = instance();
    window.showInFront();
}

void Debug_SR::showEvent(QShowEvent* event)
{
    ViewWindow<QWidget>::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void Debug_SR::Event_Open() { ResizeMe(); }

void Debug_SR::resizeEvent(QResizeEvent* event)
{
    ViewWindow<QWidget>::resizeEvent(event);
    ResizeMe();
}

void Debug_SR::ResizeMe()
{
    const int h = content().height() - (ListsTop + ListsBottomMargin);
    ListSysex->resize(ListSysex->width(), h);
    ListNRPN->resize(ListNRPN->width(), h);
    visibleRows_ = h / RowHeight;
}

void Debug_SR::RecSysex(const QByteArray& message)
{
    addSysexRow(QStringLiteral("REC (%1)").arg(message.size()), message, getRecDesc(describedPart(message)), true);
}

void Debug_SR::TrnSysex(const QByteArray& message)
{
    addSysexRow(QStringLiteral("TrN (%1)").arg(message.size()), message, getTrnDesc(describedPart(message)), false);
}

void Debug_SR::addSysexRow(const QString& direction, const QByteArray& message, const QString& description,
                           bool received)
{
    const QString hex = TrafficLog::HexLine(message);
    makeRoom();
    if (received && visibleRows_ < ListSysex->topLevelItemCount())
        ListSysex->scrollToBottom();
    ListSysex->addTopLevelItem(rowItem({direction, hex, description}));
    store_.append(message);
    // Selecting the row last lets the byte editor see its message.
    ListSysex->setCurrentItem(ListSysex->topLevelItem(ListSysex->topLevelItemCount() - 1));
}

void Debug_SR::RecCC(int status, int data1, int data2)
{
    if (TrafficLog::LogsReceivedStatus(status))
        addChannelRow("RECV: ", status, data1, data2);
}

void Debug_SR::SendCC(int status, int data1, int data2)
{
    if (TrafficLog::LogsSentStatus(status))
        addChannelRow("SENT: ", status, data1, data2);
}

void Debug_SR::addChannelRow(const char* direction, int status, int data1, int data2)
{
    makeRoom();
    ListSysex->addTopLevelItem(
        rowItem({QLatin1String(direction), TrafficLog::ChannelRowText(status, data1, data2), QString()}));
    store_.append(QByteArray());
}

void Debug_SR::makeRoom()
{
    // Channel messages come by the thousand (seven for every parameter
    // message): they count as system-exclusive rows do, or the list grows
    // for as long as the window is open.
    if (ListSysex->topLevelItemCount() > TrafficLog::MaxSysexRows)
        ClearSyxList();
}

void Debug_SR::PrintNRPN(const TrafficLog::ParameterRow& row)
{
    QStringList columns;
    for (int value : row)
        columns << QString::number(value);
    QTreeWidgetItem* item = rowItem(columns);
    for (int c = 0; c < columns.size(); ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
    ListNRPN->addTopLevelItem(item);
}

void Debug_SR::ClearSyxList()
{
    // The kept messages go first: clearing the list changes the selection,
    // whose handler then finds no row.
    store_.clear();
    ListSysex->clear();
}

QByteArray Debug_SR::SyxStore(int row) const { return store_.value(row); }

int Debug_SR::selectedMessageRow() const
{
    const QList<QTreeWidgetItem*> selected = ListSysex->selectedItems();
    if (selected.isEmpty())
        return -1;
    const int row = ListSysex->indexOfTopLevelItem(selected.first());
    return row >= 0 && row < store_.size() && !store_.at(row).isEmpty() ? row : -1;
}

void Debug_SR::ListSysex_Change()
{
    const int row = selectedMessageRow();
    if (row < 0)
        return;
    // The last byte a patch may reach is the one before F7, as the first is
    // the one after F0: a resent message keeps both of its ends.
    SB->setMaximum(qMax(SB->minimum(), int(store_.at(row).size()) - 2));
}

void Debug_SR::SliderV_ValueChanged(int value)
{
    const int row = selectedMessageRow();
    if (row < 0)
        return;
    QByteArray& message = store_[row];
    const int offset = SB->value();
    if (offset > message.size() - 2)
        return;
    MacModule::MidStr(message, offset + 1, 1, QByteArray(1, char(value)));
    EditV->setText(QString::number(value, 16).toUpper());
    StatV->setText(QString::number(value));
}

bool Debug_SR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditV && event->type() == QEvent::KeyPress)
        EditV_KeyDown(static_cast<QKeyEvent*>(event)->key());
    // A focused list would take a letter to search its rows: the letter
    // plays, as it does over every chooser, and the arrows stay the list's.
    if ((watched == ListSysex || watched == ListNRPN) && event->type() == QEvent::KeyPress
        && playsKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // The key always goes on to the field.
    return ViewWindow<QWidget>::eventFilter(watched, event);
}

void Debug_SR::keyPressEvent(QKeyEvent* event)
{
    if (!playsKey(*event))
        ViewWindow<QWidget>::keyPressEvent(event);
}

bool Debug_SR::playsKey(const QKeyEvent& event)
{
    // Tab moves the focus and shortcuts are the focused control's.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    return Win_Manage_Module::ChooserKey_Down(this, Win_Manage_Module::KeyText(event));
}

void Debug_SR::EditV_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (selectedMessageRow() < 0)
        return;
    // Decimal, although the slider writes the field in hex; 127 stays out
    // although the slider reaches it.
    const int value = MacModule::LeadingNumber(EditV->text());
    if (value >= 0 && value <= 126)
        SliderV->setValue(value);
}

void Debug_SR::BevelButton6_Action()
{
    const int row = selectedMessageRow();
    if (row < 0)
        return;
    // A copy: the send is logged as a new row, which may empty the list.
    const QByteArray message = store_.at(row);
    MIDI_Module::Send_sysex(message);
}
