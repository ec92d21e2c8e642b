#pragma once

#include <QByteArray>

// The off-line answerer of the requests that DataReq_Module builds.
namespace Off_Line_Module {

// Accepts any request, an empty one included, and answers nothing: no reply
// is made, nothing is sent and no state changes. Neither argument is used.
void Get_OFFLINE(bool flag, const QByteArray& message);

} // namespace Off_Line_Module
