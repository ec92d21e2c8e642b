/*
 * Shows three kinds of master buffer, each in its own list pair, within one window. The three
 * hooks lead to ShowVOLP, ShowMIDI and ShowEDIT, which differ only in the pair and label they hand
 * to listSegment. The status line is shared, so it tells of the segment listed last.
 */
#include "tools/ui/DebMst.h"

#include "tools/DebMstView.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DeveloperControls.h"
#include "tools/ui/ListPair.h"

#include <QLabel>

namespace {

constexpr int MasterListsTop = 24;
constexpr QSize MasterListSize{100, 534};
constexpr QSize MasterScrollBarSize{16, 100};

ListPair* masterPair(QWidget& window, int firstLeft, int secondLeft, int scrollBarLeft)
{
    return new ListPair(window, {QPoint(firstLeft, MasterListsTop), QPoint(secondLeft, MasterListsTop)},
                        MasterListSize, QRect(QPoint(scrollBarLeft, MasterListsTop), MasterScrollBarSize));
}

} // namespace

DebMst::DebMst() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    DeveloperControls::ShapeWindow(*this, "DebMst", "Untitled", {831, 558});
    stat = DeveloperControls::label(this, "Untitled", {30, 0, 598, 20}, 14);
    // The pairs repeat at a step of 272: first lists at 7, 279 and 551, scroll bars at 251, 523
    // and 795.
    pairA = masterPair(*this, 7, 133, 251);
    pairB = masterPair(*this, 279, 405, 523);
    pairC = masterPair(*this, 551, 677, 795);

    bindOpenFlag(Debug_Module::DebMst_ON, OpenWhile::ShownUntilClosed);
    // The hooks are given by position and take the same argument, so a swapped order could still
    // compile and send buffers to the wrong pair.
    bindView(DebMstView::Slot, DebMstView::Hooks{
                                   [this](const QByteArray& buffer) { ShowVOLP(buffer); },
                                   [this](const QByteArray& buffer) { ShowMIDI(buffer); },
                                   [this](const QByteArray& buffer) { ShowEDIT(buffer); },
                               });
}

void DebMst::ShowShared() { instance().showInFront(); }

void DebMst::ShowVOLP(const QByteArray& buffer) { listSegment(*pairA, "Seg 3 (V): ", buffer); }
void DebMst::ShowMIDI(const QByteArray& buffer) { listSegment(*pairB, "Seg 0 (M): ", buffer); }
void DebMst::ShowEDIT(const QByteArray& buffer) { listSegment(*pairC, "Seg 2 (E): ", buffer); }

void DebMst::ShowBTB(const std::vector<int>& values) { pairB->ShowBT(*this, values); }

void DebMst::listSegment(ListPair& pair, const char* label, const QByteArray& buffer)
{
    // The buffer has to be listed first, as the marks compare the pair's last two buffers, this
    // one included.
    pair.List(buffer);
    stat->setText(QLatin1String(label) + pair.MarkEvery());
}
