/*
 * Draws the shared zone strip state as widgets and passes the user's input back to it. The state
 * lives in ZoneArrayCont and calls Changed when contents differ, which redraws and places, or
 * Placed when only the arrangement differs. Resizes and scroll bar moves go the other way, into
 * the state, which decides positions and visibility. Received notes bypass the state and light
 * keys on the summaries directly.
 */
#include "multi/ui/ZoneArrayContView.h"

#include "app/ui/ViewWindow.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "device/ui/CommandModule.h"
#include "midi/MidiFollowers.h"
#include "multi/ZoneArrayCont.h"

// The children are built before the callbacks are set, because Refresh and Place use all 16
// summaries and the bar without null checks.
ZoneArrayContView::ZoneArrayContView(QWidget* parent)
    : QWidget(parent)
    , state_(ZoneArrayCont::ZoneArr())
{
    setObjectName(QStringLiteral("ZoneArr"));
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        auto* zone = new ZoneSummaryClass(this);
        zone->setObjectName(QStringLiteral("ZoneSum%1").arg(i));
        zone->Index = i;
        zone->setGeometry(0, ZoneArrayCont::Pitch * i, ZoneArrayCont::SummaryWidth, ZoneArrayCont::SummaryHeight);
        zone->hide();
        connect(zone, &ZoneSummaryClass::Click, this, [this, i] { ZoneSum_Click(i); });
        ZoneSum[std::size_t(i)] = zone;
    }
    ScrollMe = new LscrollClass(this);
    ScrollMe->setObjectName(QStringLiteral("ScrollMe"));
    ScrollMe->setGeometry(ZoneArrayCont::ScrollLeft, 0, ZoneArrayCont::ScrollWidth, state_.ScrollHeight);
    ScrollMe->Max = ZoneArrayCont::ScrollMax;
    ScrollMe->Orient = 0;
    ScrollMe->LargeChange = ZoneArrayCont::ScrollLargeChange;
    ScrollMe->hide();
    connect(ScrollMe, &LscrollClass::Changed, this, &ZoneArrayContView::ScrollMe_Changed);
    resize(ZoneArrayCont::DesignWidth, ZoneArrayCont::DesignHeight);
    // Set before Event_Resized below, so that a change the state reports while arranging itself
    // already reaches this view.
    state_.Changed = [this] { Refresh(); };
    state_.Placed = [this] { Place(); };
    // The strip's state outlives a view: a new one shows what is arranged.
    Event_Resized();
    Refresh();
    // Received notes light the keys of every zone on their channel.
    ViewBindings::bindPanelView(
        *this, MidiFollowers::ZoneStripNotes,
        MidiFollowers::NoteIndicator{[this](int channel, int note) {
                   for (ZoneSummaryClass* zone : ZoneSum)
                       if (zone->Chan == channel)
                           zone->SetKeyNoteSm(note);
               },
               [this] {
                   for (ZoneSummaryClass* zone : ZoneSum)
                       zone->ResetKeys();
               }});
}

// The state outlives the view and its callbacks capture this, so they are cleared here; otherwise
// the next change to the strip would call into a destroyed widget. The note follower is removed
// for the same reason.
ZoneArrayContView::~ZoneArrayContView()
{
    state_.Changed = nullptr;
    state_.Placed = nullptr;
    MidiFollowers::ZoneStripNotes.remove(this);
}

void ZoneArrayContView::Event_Resized()
{
    state_.Event_Resized(height());
}

void ZoneArrayContView::Refresh()
{
    // Hidden summaries are drawn too, so that a resize or a scroll that
    // shows one shows its zone.
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        const ZoneSummaryState& summary = state_.ZoneSum[std::size_t(i)];
        // A summary without values is skipped and keeps its last drawing; whether it shows is
        // decided by Visible in Place.
        if (!summary.Values.isEmpty())
            ZoneSum[std::size_t(i)]->SetZone(summary);
    }
    Place();
}

// Copies the arrangement from the state and decides nothing itself, so it can be called
// repeatedly. Contents are not redrawn here, which keeps scrolling cheaper than a full Refresh.
void ZoneArrayContView::Place()
{
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        ZoneSummaryClass* zone = ZoneSum[std::size_t(i)];
        zone->move(0, state_.SummaryTop(i));
        zone->setVisible(state_.ZoneSum[std::size_t(i)].Visible);
    }
    ScrollMe->resize(ScrollMe->width(), state_.ScrollHeight);
    ScrollMe->setVisible(state_.ScrollVisible);
    // The bar is repainted only when its value differs. After a drag the bar usually holds the new
    // value already, and this test then saves a second paint.
    if (ScrollMe->Value != state_.ScrollValue) {
        // Set without raising Changed: the strip is already where the row
        // puts it.
        ScrollMe->Value = state_.ScrollValue;
        ScrollMe->Paint_Me();
    }
}

void ZoneArrayContView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Event_Resized();
}

// The multi editor is asked for first and the zone second, so the zone choice is made with the
// editor already called up.
void ZoneArrayContView::ZoneSum_Click(int zone)
{
    CommandModule::Edit_Setup(true);
    CommandModule::Edit_Zone(zone);
}

// Hands the bar's value to the state instead of moving summaries here; the new positions come back
// through Placed.
void ZoneArrayContView::ScrollMe_Changed()
{
    state_.ScrollMe_Changed(ScrollMe->Value);
}
