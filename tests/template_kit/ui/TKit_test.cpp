// The "Template Design Kit" window: opened by its command and only hidden on
// close, its menu bar and what each item does, the surface and the panel
// laid out on resize and on hiding the panel, the scroll bar, and a template
// saved and loaded back through the File menu.
#include "template_kit/ui/TKit.h"

#include "app/ui/App.h"
#include "controls/ui/Visual_Par_Module.h"
#include "support/ScriptedSeams.h"
#include "template_kit/KitFixture.h"
#include "template_kit/ui/MenuBarKit.h"
#include "template_kit/ui/ParameterKIT.h"
#include "template_kit/ui/TKitCon.h"
#include "template_kit/ui/TKitProp.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kit_fixture::Control;
using kit_fixture::Row;

class KitWindow : public ::testing::Test {
protected:
    KitWindow()
    {
        Visual_Par_Module::LoadLEDs();
        EXPECT_TRUE(App::RunHandler(QStringLiteral("DebugTemplateKit")));
        QCoreApplication::processEvents();
    }
    ~KitWindow() override { delete TKit::existing(); }

    TKit& window() { return *TKit::existing(); }
    TKitCon& surface() { return *window().KitC; }
    // The area the children sit in, below the window's own menu bar.
    QWidget& content() { return *surface().parentWidget(); }
    void resizeContent(int width, int height)
    {
        const int bar = window().height() - content().height();
        window().resize(width, height + bar);
        QCoreApplication::processEvents();
    }
    static void run(const char* item) { EXPECT_TRUE(MenuBarKit::shared().Run(QLatin1String(item))) << item; }
    static QString caption(const char* item) { return TKit::MenuItem(item)->text(); }
    static KitControl carried(const ParameterKIT& kit)
    {
        KitControl settings;
        CarryControlSettings(kit.Settings, settings);
        return settings;
    }
    ParameterKIT& at(int k) { return *surface().ParK()[std::size_t(k)]; }
};

TEST_F(KitWindow, TheCommandOpensOneWindowThatClosingOnlyHides)
{
    TKit* first = TKit::existing();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Template Design Kit"));
    EXPECT_EQ(content().size(), QSize(1021, 549));
    EXPECT_EQ(surface().geometry(), QRect(0, 0, 1021, 416));
    EXPECT_EQ(window().TKitP->geometry(), QRect(0, 416, 1021, 133));
    EXPECT_EQ(window().ScrollB->geometry(), QRect(-47, 74, 16, 355));

    // The close box hides the window; what was placed and the panel's state
    // are there on the next opening, in the same window.
    run("EditAddControl");
    run("ViewHidePanel");
    window().close();
    QCoreApplication::processEvents();
    ASSERT_EQ(TKit::existing(), first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(App::RunHandler(QStringLiteral("DebugTemplateKit")));
    EXPECT_EQ(TKit::existing(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(surface().CntCount(), 2);
    EXPECT_FALSE(window().TKitP->isVisible());
    EXPECT_EQ(caption("ViewHidePanel"), QStringLiteral("Show Property Panel"));
}

TEST_F(KitWindow, TheMenusCarryTheirItemsAndOnlyThreeShortcuts)
{
    QStringList items;
    for (const char* name : {"FileMenu", "FileLoadproject", "FileSaveProject", "UntitledSeparator0", "FileNewProject",
                             "UntitledSeparator", "FileQuit", "EditMenu", "EditAddControl", "EditPaste", "ViewMenu",
                             "ViewHidePanel"}) {
        QAction* item = TKit::MenuItem(name);
        ASSERT_NE(item, nullptr) << name;
        items << (item->isSeparator() ? QStringLiteral("-") : item->text() + '|' + item->shortcut().toString());
    }
    EXPECT_EQ(items, (QStringList{"&File|", "Load project|", "Save Project|", "-", "New Project|", "-", "Exit|Ctrl+Q",
                                  "&Edit|", "Add Control|Ctrl+A", "Paste|Ctrl+V", "View|", "Hide Property Panel|"}));
}

TEST_F(KitWindow, TheShortcutsAndItemsWorkTheSurfaceAndExitOnlyHides)
{
    // The items as the user reaches them: their shortcuts in the active
    // window, and the item without one chosen from its menu.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(surface().CntCount(), 2);
    EXPECT_EQ(at(1).pos(), TKitCon::GridCell(1));

    // Nothing copied: the paste is handled and adds nothing.
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(surface().CntCount(), 2);
    at(1).Settings.Caption = "Cutoff";
    surface().CopyControl(1);
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(surface().CntCount(), 3);
    EXPECT_EQ(at(2).Settings.Caption, QByteArray("Cutoff"));

    TKit::MenuItem("FileNewProject")->trigger();
    EXPECT_EQ(surface().CntCount(), 1);

    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_NE(TKit::existing(), nullptr);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(surface().CntCount(), 1);
}

TEST_F(KitWindow, HidingThePanelAndResizingGiveTheSurfaceTheRoomLeft)
{
    run("ViewHidePanel");
    EXPECT_EQ(caption("ViewHidePanel"), QStringLiteral("Show Property Panel"));
    EXPECT_FALSE(window().TKitP->isVisible());
    EXPECT_EQ(surface().height(), 549);

    // Hidden, the panel waits at the lower edge; a wider window keeps the
    // surface at its own width.
    resizeContent(1200, 600);
    EXPECT_EQ(surface().geometry(), QRect(0, 0, 1021, 600));
    EXPECT_EQ(window().TKitP->geometry(), QRect(0, 600, 1200, 133));

    // A panel dragged sideways keeps its left edge.
    window().TKitP->move(30, 0);
    run("ViewHidePanel");
    EXPECT_EQ(caption("ViewHidePanel"), QStringLiteral("Hide Property Panel"));
    EXPECT_TRUE(window().TKitP->isVisible());
    EXPECT_EQ(surface().geometry(), QRect(0, 0, 1021, 467));
    EXPECT_EQ(window().TKitP->geometry(), QRect(30, 467, 1200, 133));

    // Smaller than it opens, the window scrolls and the surface keeps the
    // room it has at the window's own size, the panel below it.
    resizeContent(200, 100);
    EXPECT_EQ(surface().height(), 416);
    EXPECT_EQ(window().TKitP->y(), 416);
}

TEST_F(KitWindow, TheScrollBarLiftsTheSurfaceUntilTheNextLayout)
{
    window().ScrollB->setValue(37);
    EXPECT_EQ(surface().y(), -370);
    EXPECT_EQ(surface().height(), 416);
    resizeContent(1021, 500);
    EXPECT_EQ(surface().y(), 0);
    EXPECT_EQ(window().ScrollB->value(), 37);
}

TEST_F(KitWindow, ATemplateSavedFromTheFileMenuLoadsBack)
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    run("EditAddControl");
    at(1).Settings = Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)});
    at(1).Init();
    dialogs.chosenPath = folder.filePath("panel");
    run("FileSaveProject");
    ASSERT_TRUE(QFile::exists(folder.filePath("panel.q4t")));
    EXPECT_EQ(dialogs.messages, QStringList{"RT9 Template saved!\n" + folder.filePath("panel.q4t")});
    dialogs.messages.clear();

    run("FileNewProject");
    ASSERT_EQ(surface().CntCount(), 1);
    dialogs.chosenPath = folder.filePath("panel.q4t");
    run("FileLoadproject");
    ASSERT_EQ(surface().CntCount(), 2);
    EXPECT_EQ(carried(at(1)), Control("Res", 0, 127, 4, {Row(41, 0, 0, 127)}));

    // A cancelled dialog is handled too and changes nothing.
    dialogs.chosenPath.clear();
    run("FileLoadproject");
    run("FileSaveProject");
    EXPECT_EQ(surface().CntCount(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A knob, a vertical slider, an LED and a panel placed in the window, the
// property panel showing the knob's two bindings, for looking at.
TEST_F(KitWindow, APlacedWindowRendersToTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    for (int k = 1; k < 4; ++k)
        run("EditAddControl");
    const KitControl controls[] = {Control("Cutoff", 0, 100, 3, {Row(76, 0, 0, 127), Row(76, 1, 127, 0)}),
                                   Control("Attack", 0, 127, 4), Control("Mute", 0, 1, 1),
                                   Control("Layer", 0, 31, 0)};
    const int values[] = {64, 30, 1, 3};
    for (int k = 0; k < 4; ++k) {
        CarryControlSettings(controls[k], at(k).Settings);
        at(k).Init();
        at(k).SetValue(values[k]);
    }
    surface().SetControl(3);
    at(3).resize(100, 40);
    at(3).Init();
    window().TKitP->ShowMe(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window().grab().save(folder + QStringLiteral("/kit_window.png")));
}

} // namespace
