#pragma once

#include <QByteArray>

class MultiClass;

// The off-line answerer of the requests that DataReq_Module builds, and the
// zone strip refresh from a multi image the editor already holds.
namespace Off_Line_Module {

// Accepts any request, an empty one included, and answers nothing: no reply
// is made, nothing is sent and no state changes. Neither argument is used.
void Get_OFFLINE(bool flag, const QByteArray& message);

// Shows the multi's zones (at most 16) in the main window's zone strip: the
// strip shows summaries 0 to zone count - 1 and each of those takes its
// zone's summary values. A multi without zones hides every summary.
void SetV_SetupSum(const MultiClass& multi);

} // namespace Off_Line_Module
