#include "multi/ui/ZoneArrayContView.h"

#include "controls/ui/ZoneSummaryClass.h"
#include "midi/MidiFollowers.h"
#include "multi/ZoneArrayCont.h"

#include <QScrollBar>

ZoneArrayContView::ZoneArrayContView(QWidget* parent)
    : QWidget(parent)
    , state_(ZoneArrayCont::ZoneArr())
{
    setObjectName(QStringLiteral("ZoneArr"));
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        auto* zone = new ZoneSummaryClass(this);
        zone->setObjectName(QStringLiteral("ZoneSum%1").arg(i));
        zone->Index = i;
        zone->setGeometry(0, i * ZoneSummaryClass::StripHeight, ZoneSummaryClass::StripWidth,
                          ZoneSummaryClass::StripHeight);
        Zones[std::size_t(i)] = zone;
    }
    Scroll = new QScrollBar(Qt::Vertical, this);
    Scroll->setObjectName(QStringLiteral("ZoneScroll"));
    // Dark like the browser's grids beside it; the platform's light default
    // would be the one bright thing on the multi page.
    Scroll->setStyleSheet(QStringLiteral("QScrollBar:vertical { background: #0F0F0F; width: 16px; }"
                                         "QScrollBar::handle:vertical { background: #4F4F4F; min-height: 20px; border-radius: 3px; }"
                                         "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"));
    resize(ZoneSummaryClass::StripWidth + ScrollWidth, ZoneArrayCont::Summaries * ZoneSummaryClass::StripHeight);
    state_.Changed = [this] { Refresh(); };
    // Received notes light the keys of every zone on their channel.
    MidiFollowers::ZoneStripNotes.install(
        this, {[this](int channel, int note) {
                   for (ZoneSummaryClass* zone : Zones)
                       if (zone->Chan == channel)
                           zone->SetKeyNoteSm(note);
               },
               [this] {
                   for (ZoneSummaryClass* zone : Zones)
                       zone->ResetKeys();
               }});
}

ZoneArrayContView::~ZoneArrayContView()
{
    state_.Changed = nullptr;
    MidiFollowers::ZoneStripNotes.remove(this);
}

void ZoneArrayContView::Refresh()
{
    Scroll->setGeometry(ZoneSummaryClass::StripWidth, 0, ScrollWidth, height());
    int fitting = 0;
    for (ZoneSummaryClass* zone : Zones)
        if (zone->y() < height())
            ++fitting;
    state_.Fitting = fitting;
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        ZoneSummaryState& summary = state_.ZoneSum[std::size_t(i)];
        summary.Visible = i <= state_.Highest && i < fitting;
        ZoneSummaryClass* zone = Zones[std::size_t(i)];
        if (summary.Visible)
            zone->SetZone(summary);
        zone->setVisible(summary.Visible);
    }
}

void ZoneArrayContView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Refresh();
}
