// Messages about received data open one at a time: one that comes while
// another is open, or waits for the main window at start-up, is dropped;
// other messages are not held back by them.
#include "support/ScriptedSeams.h"

#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

// A message window stays open while the one it names arrives, as a modal
// window's own event loop lets the next reply in.
class NestedMessages : public ScriptedDialogs {
public:
    void message(const QString& text) override
    {
        ScriptedDialogs::message(text);
        if (text == QStringLiteral("first report")) {
            Dialogs::receptionMessage(QStringLiteral("report while open"));
            Dialogs::message(QStringLiteral("plain while open"));
        }
    }
};

TEST(ReceptionMessages, OneAtATimeWhetherOpenOrHeld)
{
    NestedMessages dialogs;
    Dialogs::holdMessages();
    Dialogs::message(QStringLiteral("held"));
    Dialogs::receptionMessage(QStringLiteral("held report"));
    Dialogs::receptionMessage(QStringLiteral("second held report"));
    Dialogs::message(QStringLiteral("held after"));
    Dialogs::releaseMessages();
    EXPECT_EQ(dialogs.messages, (QStringList{"held", "held report", "held after"}));

    dialogs.messages.clear();
    Dialogs::receptionMessage(QStringLiteral("first report"));
    Dialogs::receptionMessage(QStringLiteral("after it closed"));
    EXPECT_EQ(dialogs.messages, (QStringList{"first report", "plain while open", "after it closed"}));
}

} // namespace
