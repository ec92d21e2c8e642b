/*
 * Builds four debug windows from one base class and a constant layout row for each. A derived
 * constructor only picks its row, its open flag and its view slot; the base constructor does the
 * rest. A buffer sent through the slot arrives in ShowMB, which has the list pair show it and then
 * writes the differences the pair reports to the status line.
 */
#include "tools/ui/BufferListWindows.h"

#include "app/Miscellaneous.h"
#include "tools/BufferListing.h"
#include "tools/Debug_Module.h"
#include "tools/ui/DeveloperControls.h"
#include "tools/ui/ListPair.h"

#include <QLabel>

namespace {

// The top of 24 plus the list height of 534 gives the window height of 558, so the lists end at
// the bottom edge; change the three together.
constexpr int BufferListsTop = 24;
constexpr QSize BufferListSize{100, 534};
constexpr QSize BufferScrollBarSize{16, 100};
constexpr int BufferWindowHeight = 558;
constexpr int StatusTextSize = 14;

// A window keeps a reference to its row, not a copy, so a row must outlive its window, as these do
// at namespace scope.
const BufferListWindow::Member OrganBlockMember{"DebDW6", "Dw6 deb ", 386, 139, {258, 0}, 232, true, false};
const BufferListWindow::Member CommonBlockMember{"DebPcomm", "===", 619, 133, {251, 24}, 598, false, false};
const BufferListWindow::Member ChainBlockMember{"DebFX", "Zone deb ", 666, 139, {258, 24}, 547, false, false};
// Its status line is wider than the window, and cut off at its edge.
const BufferListWindow::Member ExtraBlockMember{"DebEXTRA", "Extra Data", 326, 139, {258, 24}, 547, false, true};

} // namespace

BufferListWindow::BufferListWindow(const Member& member, bool& openFlag, ViewSlot<BufferListView::Hooks>& slot)
    : ViewWindow<QWidget>(nullptr, Qt::Window), member_(member)
{
    DeveloperControls::ShapeWindow(*this, member.name, member.title, {member.width, BufferWindowHeight});
    pair = new ListPair(*this, {QPoint(7, BufferListsTop), QPoint(member.secondListLeft, BufferListsTop)}, BufferListSize,
                        QRect(member.scrollBar, BufferScrollBarSize));
    stat = DeveloperControls::label(this, "Untitled", {7, 0, member.statusWidth, 20}, StatusTextSize);

    bindOpenFlag(openFlag, OpenWhile::ShownUntilClosed);
    // Bound after the controls exist, because ShowMB uses pair and stat as soon as a buffer
    // arrives.
    bindView(slot, BufferListView::Hooks{[this](const QByteArray& buffer) { ShowMB(buffer); }});
}

void BufferListWindow::ShowMB(const QByteArray& buffer)
{
    if (member_.titlesListing)
        setWindowTitle(BufferListing::ExtraTitle(buffer.size(), Miscellaneous::Ticks()));
    pair->List(buffer);
    if (member_.firstMarkOnly) {
        // The test is for presence, not value: index 0 is written as "0", and without an index the
        // line is emptied so that an earlier mark does not linger.
        const std::optional<int> first = pair->MarkFirst();
        stat->setText(first ? QString::number(*first) : QString());
    } else {
        stat->setText(pair->MarkEvery());
    }
}

void BufferListWindow::ShowBT(const std::vector<int>& values) { pair->ShowBT(*this, values); }

DebDW6::DebDW6() : BufferListWindow(OrganBlockMember, Debug_Module::DebDw6_ON, BufferListView::DebDW6) {}
void DebDW6::ShowShared() { instance().showInFront(); }

DebPcomm::DebPcomm() : BufferListWindow(CommonBlockMember, Debug_Module::DebPcomm_ON, BufferListView::DebPcomm) {}
void DebPcomm::ShowShared() { instance().showInFront(); }

DebFX::DebFX() : BufferListWindow(ChainBlockMember, Debug_Module::DebFX_ON, BufferListView::DebFX) {}
void DebFX::ShowShared() { instance().showInFront(); }

DebEXTRA::DebEXTRA() : BufferListWindow(ExtraBlockMember, Debug_Module::DebExtra_ON, BufferListView::DebEXTRA) {}
void DebEXTRA::ShowShared() { instance().showInFront(); }
