// The speaking front end's rename by keys on the built editor, with the
// desktop's speech service speaking into the sound server's sink that plays
// nowhere: Menus > Program Menu > Rename opens the name field, which is
// heard, and Escape leaves it with the front end taking the keys back (the
// X server here runs no window manager, which would otherwise choose where
// the keys go).
#include "desktop/ui/DesktopRoad.h"

namespace {

using namespace desktop_road;

class SpokenRenameRoad : public DesktopRoad {};

} // namespace

TEST_F(SpokenRenameRoad, TheNameFieldIsHeardAndEscapeGivesTheFrontEndTheKeysBack)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    key("ctrl+t");
    ASSERT_TRUE(waitUntil([] { return speechService() != 0; })) << "the editor did not start the speech service";
    listen();
    key("F5");
    // Alt highlights the menu bar; four steps right reach Menus, Down opens
    // it and Return takes its first item, Program Menu.
    for (const char* name : {"alt", "Right", "Right", "Right", "Right", "Down", "Return"})
        key(name);
    ASSERT_TRUE(waitUntil([&] { return focusedWindow() == QLatin1String("Menu"); })) << "no spoken menu";
    const QString menu = focusedWindowId();
    key("Down");
    key("Down");

    // Rename: the field is heard as it opens.
    qsizetype from = afterSilence();
    ASSERT_GE(from, 0) << "the speech never went quiet";
    key("Return");
    ASSERT_TRUE(waitUntil([&] {
        const QString focus = focusedWindowId();
        return focus != menu && focus != frontEnd;
    })) << "no name field";
    EXPECT_TRUE(waitUntil([&] { return heardSamples(from) > Rate / 2; })) << "the name field said nothing";

    // Escape: heard, and the keys go to the front end again.
    from = afterSilence();
    ASSERT_GE(from, 0) << "the speech never went quiet";
    key("Escape");
    EXPECT_TRUE(waitUntil([&] { return focusedWindowId() == frontEnd; }))
        << "the keys went to " << focusedWindow().toStdString();
    EXPECT_TRUE(waitUntil([&] { return heardSamples(from) > Rate / 2; })) << "Escape said nothing";
    from = afterSilence();
    key("Down");
    EXPECT_TRUE(waitUntil([&] { return heardSamples(from) > 0; })) << "the front end did not answer the next key";

    editor.terminate();
    ASSERT_TRUE(editor.waitForFinished(BoundMs)) << "the editor did not end";
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 0) << editor.readAll().toStdString();
}
