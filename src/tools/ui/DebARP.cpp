/*
 * Shows arpeggiator buffers in three lists: a pair whose last two buffers are compared, and a
 * separate list to its left. The view slot leads to ShowMB, which feeds the pair; ShowMB_2 fills
 * the separate list and has the pair's marks worked out again. Both end by writing the marks to
 * the one status line.
 */
#include "tools/ui/DebARP.h"

#include "tools/DebARPView.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DeveloperControls.h"
#include "tools/ui/ListPair.h"

#include <QLabel>
#include <QListWidget>

namespace {

// The status line takes 0 to 16 and the captions 16 to 31, so the lists start just below them.
constexpr int ArpListsTop = 32;
constexpr QSize ArpListSize{100, 515};
constexpr int ArpTextSize = 12;

} // namespace

DebARP::DebARP() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeWindow(*this, "DebARP", "Arp deb", {415, 558});
    // Wider than the window, cut off at its edge.
    stat = DeveloperControls::label(this, "Untitled", {7, 0, 547, 16}, ArpTextSize);
    stat1 = DeveloperControls::label(this, "From ROM", {27, 16, 67, 15}, ArpTextSize);
    stat11 = DeveloperControls::label(this, "From Edit Buffer", {145, 16, 226, 15}, ArpTextSize);
    ListB[2] = ListPair::MakeList(*this, QRect(QPoint(7, ArpListsTop), ArpListSize));
    // The scroll bar lies over the right edge of the second list.
    pair = new ListPair(*this, {QPoint(139, ArpListsTop), QPoint(271, ArpListsTop)}, ArpListSize,
                        {352, ArpListsTop, 16, 100});
    // These point to the pair's own lists, so what the pair lists shows up through ListB as well.
    ListB[0] = pair->ListB[0];
    ListB[1] = pair->ListB[1];

    bindOpenFlag(Debug_Module::DebArp_ON, OpenWhile::ShownUntilClosed);
    bindView(DebARPView::Slot,
             DebARPView::Hooks{[this](const QByteArray& buffer, const QString& text) { ShowMB(buffer, text); }});
}

void DebARP::ShowShared() { instance().showInFront(); }

void DebARP::ShowMB(const QByteArray& buffer, const QString& text)
{
    // Stands there only while the rows are added.
    stat->setText(text + QString::number(buffer.size()));
    pair->List(buffer);
    stat->setText(pair->MarkEvery());
}

void DebARP::ShowBT(const std::vector<int>& values) { pair->ShowBT(*this, values); }

void DebARP::ShowMB_2(const QByteArray& buffer)
{
    setWindowTitle(QStringLiteral("Debug Arp %1").arg(buffer.size()));
    ListPair::Fill(*ListB[2], buffer);
    // The pair keeps its rows; only its marks are redone, now bounded by the length of the buffer
    // just listed.
    stat->setText(pair->MarkEvery(buffer.size()));
}
