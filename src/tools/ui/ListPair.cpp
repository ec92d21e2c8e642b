#include "tools/ui/ListPair.h"

#include "controls/ui/DrawingHelpers.h"
#include "tools/ui/DeveloperControls.h"

#include <QEvent>
#include <QFontInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace {

// The widest row of a buffer below 100000 bytes, the room an item's text
// leaves on either side, and a text size below which nothing is readable.
constexpr const char* WidestRow = "00000 =  255";
constexpr int WidestRowMargin = 8;
constexpr int SmallestRowTextSize = 8;

} // namespace

ListPair::ListPair(QWidget& parent, std::array<QPoint, 2> lists, QSize listSize, QRect scrollBar) : QObject(&parent)
{
    for (std::size_t k = 0; k < ListB.size(); ++k)
        ListB[k] = MakeList(parent, QRect(lists[k], listSize));
    ScrollBar1 = DeveloperControls::scrollBar(&parent, Qt::Vertical, scrollBar, 0, 100, 0);
    // The lists follow when the thumb is let go, not while it is dragged.
    ScrollBar1->setTracking(false);
    ScrollBar1->installEventFilter(this);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1_ValueChanged(); });
}

QListWidget* ListPair::MakeList(QWidget& parent, QRect place)
{
    auto* list = new QListWidget(&parent);
    list->setGeometry(place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    // The system font, made smaller where the widest row of a buffer would
    // not fit beside the scroll bar: a value cut to "..." tells nothing.
    const int room = place.width() - 2 * list->frameWidth()
                     - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) - WidestRowMargin;
    const QFont font = list->font();
    list->setFont(DrawingHelpers::FittedPixelFont(font, QLatin1String(WidestRow), room, QFontInfo(font).pixelSize(),
                                                  SmallestRowTextSize));
    return list;
}

void ListPair::Fill(QListWidget& list, const QByteArray& buffer)
{
    list.clear();
    list.addItems(BufferListing::Lines(buffer));
}

void ListPair::List(const QByteArray& buffer)
{
    const int filled = buffers_.Keep(buffer);
    Fill(*ListB[std::size_t(filled)], *buffers_.Kept(filled));
}

std::optional<int> ListPair::MarkFirst()
{
    const QList<int> differences = buffers_.Differences();
    if (differences.isEmpty())
        return std::nullopt;
    Select(differences.first());
    return differences.first();
}

QString ListPair::MarkEvery(qsizetype limit)
{
    const QList<int> differences = buffers_.Differences(limit);
    if (!differences.isEmpty())
        Select(differences.last());
    return BufferListing::EveryIndex(differences);
}

void ListPair::Select(int row)
{
    for (QListWidget* list : ListB) {
        if (row >= 0 && row < list->count()) {
            list->setCurrentRow(row);
            list->scrollToItem(list->item(row));
        } else {
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
}

void ListPair::ShowBT(QWidget& window, const std::vector<int>& values)
{
    List(BufferListing::LowBytes(values));
    window.show();
    window.raise();
    window.setWindowTitle(QString());
    if (const std::optional<int> first = MarkFirst())
        window.setWindowTitle(QString::number(*first));
}

bool ListPair::ScrollBar1_MouseDown(int, int)
{
    ScrollBar1->setMaximum(ListB[0]->count());
    return false;
}

void ListPair::ScrollBar1_ValueChanged() { Select(ScrollBar1->value()); }

bool ListPair::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBar1 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        return ScrollBar1_MouseDown(at.x(), at.y());
    }
    return QObject::eventFilter(watched, event);
}
