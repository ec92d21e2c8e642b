#pragma once

#include "device/AnswerWatch.h"

#include <QString>

namespace QIVS_Module {

// Told, spoken and shown, when the keyboard leaves a zone-summary request
// unanswered. A summary that comes later still fills the rows, so the
// message promises nothing of them.
inline const QString ZoneSummaryLost = AnswerWatch::FetchUnansweredText(QStringLiteral("the zone summary"));
// Told likewise when no layer summary of the current channel's program
// answers its request (none came, or only one of another program).
inline const QString LayerSummaryLost =
    AnswerWatch::FetchUnansweredText(QStringLiteral("the layer summary of this program"));

// Asks the keyboard for the edited multi's zone summary, which refills the
// navigation tree's zone rows when it comes. Nothing waits for it: when no
// summary has reached the tree within the receive engine's time limit, the
// user is told once (a later request takes over the watch of an earlier
// one), and the rows keep what they held. Without a tree nothing is
// watched.
void ASK_ZoneSummary();
// The same once the front end's zone menu has added a zone or removed one,
// zone (0-based) being the new zone or the one now in the removed zone's
// place: the summary that answers lists the zones as the keyboard now holds
// them, and the tree then goes to that zone's row, so that the user hears
// where the change left them and can go on from there.
void ASK_ZoneSummaryChoosing(int zone);
// The same for the layer summary of the current channel's program, which
// refills the tree's layer rows.
void ASK_LayerSummary();

} // namespace QIVS_Module
