#pragma once

#include "app/ViewSlot.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace PrgCOMMView {
struct LayerSummary;
}

// What follows the edited programs and the edited multi beside their editors'
// own views: the speaking front end's navigation tree, which holds its hooks
// for as long as it exists. The objects, the receive engine and the editors'
// modules announce here and know nothing of who listens, so none of them
// reaches into the front end.
namespace EditFollowers {

struct Hooks {
    // The program of a channel (0 to 15) is named so now: number and name,
    // as the channel's button reads after its channel number.
    std::function<void(int channel, const QString& caption)> ChannelProgramNamed;
    // The layer summary of the current channel's program has come: the
    // layers' names (entry i for layer i), the index of the last layer and
    // each layer's summary as the program common page's strips show it.
    std::function<void(const QStringList& names, int last, const QList<PrgCOMMView::LayerSummary>& layers)>
        LayerSummaryArrived;
    // The zone summary of the edited multi has come: each zone's program as
    // the zone strip names it (entry z for zone z) and the index of the last
    // zone.
    std::function<void(const QStringList& names, int last)> ZoneSummaryArrived;
    // A zone (0-based) of the edited multi has come from the keyboard and is
    // the current zone: its values are in.
    std::function<void(int zone)> ZoneArrived;
    // The edited multi's zone (0-based) was given the program (its number;
    // above 2048 one outside the program banks).
    std::function<void(int zone, int program)> ZoneProgramAssigned;
};

inline ViewSlot<Hooks> NavigationTree;

} // namespace EditFollowers
