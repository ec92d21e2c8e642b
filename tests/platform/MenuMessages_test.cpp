// A message shown while a pop-up menu is up would close the menu unchosen:
// messages that come while a menu is up (a keyboard's refusal of the select
// the same click sent) wait, in order, until the last menu has gone, and the
// menu's choice stands. Start-up's holding and a quit the system asked for
// keep their own rules.
#include "support/ScriptedSeams.h"

#include "app/PopUpMenu.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QList<PopUpMenu::Entry> Entries{{QStringLiteral("Copy"), 1}, {QStringLiteral("Paste"), 2}};

// Shows the menu with a presenter that runs `whileUp` and then chooses
// Paste; returns the chosen tag.
int showWhile(const std::function<void()>& whileUp)
{
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>&, int, int) {
        whileUp();
        return 1;
    });
    const int chosen = PopUpMenu::show(Entries, 10, 20);
    PopUpMenu::setPresenter(nullptr);
    return chosen;
}

TEST(MenuMessages, WhatComesWhileAMenuIsUpIsToldOnceItHasGone)
{
    ScriptedDialogs dialogs;
    QStringList toldWhileUp;
    const int chosen = showWhile([&] {
        Dialogs::message(QStringLiteral("The keyboard refused multi 1025."));
        Dialogs::receptionMessage(QStringLiteral("A report of what came."));
        Dialogs::message(QStringLiteral("A second message."));
        toldWhileUp = dialogs.messages;
    });
    EXPECT_EQ(chosen, 1) << "the menu's choice stands";
    EXPECT_TRUE(toldWhileUp.isEmpty());
    EXPECT_EQ(dialogs.messages, (QStringList{"The keyboard refused multi 1025.", "A report of what came.",
                                             "A second message."}));

    // A menu opened from within a menu: only the last one to go lets them out.
    dialogs.messages.clear();
    showWhile([&] {
        showWhile([] { Dialogs::message(QStringLiteral("inner")); });
        toldWhileUp = dialogs.messages;
    });
    EXPECT_TRUE(toldWhileUp.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{"inner"});

    // With no menu up a message shows at once.
    dialogs.messages.clear();
    Dialogs::message(QStringLiteral("at once"));
    EXPECT_EQ(dialogs.messages, QStringList{"at once"});
}

TEST(MenuMessages, StartUpsHoldingOutlastsAMenuAndAMenuOutlastsItsRelease)
{
    ScriptedDialogs dialogs;
    Dialogs::holdMessages();
    showWhile([] { Dialogs::message(QStringLiteral("during a menu at start-up")); });
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "start-up still holds";
    QStringList toldWhileUp;
    showWhile([&] {
        Dialogs::releaseMessages();
        toldWhileUp = dialogs.messages;
    });
    EXPECT_TRUE(toldWhileUp.isEmpty()) << "start-up's release under a menu";
    EXPECT_EQ(dialogs.messages, QStringList{"during a menu at start-up"});
}

TEST(MenuMessages, AQuitTheSystemAskedForHoldsNothingForAMenu)
{
    ScriptedDialogs dialogs;
    testing::internal::CaptureStderr();
    std::string whileUp;
    showWhile([&] {
        Dialogs::beginSystemQuit();
        Dialogs::message(QStringLiteral("during the quit"));
        whileUp = testing::internal::GetCapturedStderr();
    });
    Dialogs::resetSystemQuit();
    EXPECT_EQ(whileUp, "during the quit\n");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
