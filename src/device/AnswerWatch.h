#pragma once

#include <QString>

#include <functional>

// A request sent outside a reception window (a delete, a summary) whose
// answer nothing waits for: when, after the receive engine's time limit,
// unanswered still says so, the user is told once, spoken and shown. Nothing
// is watched without a running application.
namespace AnswerWatch {

void TellIfUnanswered(std::function<bool()> unanswered, const QString& told);

} // namespace AnswerWatch
