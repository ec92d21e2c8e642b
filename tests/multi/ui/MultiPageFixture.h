#pragma once

// The multi editor opened on one of its drawn pages over an edited multi of
// plain zones, the keyboard on the virtual back end, and a "Mode" menu
// answered as a test says.
#include "multi/MultiEditFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "multi/ui/MultiPageFrame.h"
#include "multi/ui/SetupWin.h"
#include "program/New_ProgramModule.h"

#include <QImage>

class MultiPageFixture : public MultiEditFixture {
protected:
    explicit MultiPageFixture(int zones) : MultiEditFixture(zones) {}

    void SetUp() override
    {
        // Installed first: the tables' controls get their faces when the
        // tables are built, as at start-up.
        ParameterControlDrawing::Install();
        ASSERT_NO_FATAL_FAILURE(MultiEditFixture::SetUp());
    }
    void TearDown() override
    {
        delete SetupWin::existing();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::CUR_Zone = 0;
        New_ProgramModule::QVSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        QvSVirPRGCont::Painter = nullptr;
        MultiEditFixture::TearDown();
    }

    // The editor open on a page, drawn once, nothing sent yet.
    MultiPageFrame& openPage(int page)
    {
        SetupWin::showMe();
        SetupWin& window = *SetupWin::existing();
        window.DisplayCon(page);
        auto* container = dynamic_cast<MultiPageCon*>(window.Page(page));
        EXPECT_NE(container, nullptr);
        (void)container->Frame->grab();
        keyboard.clearSent();
        return *container->Frame;
    }

    // The menu answers with the entry whose text is given; none when empty.
    void choose(const QString& text) { menu.path = text.isEmpty() ? QStringList{} : QStringList{text}; }

    // Whether the page shows nothing but its background over the area.
    static bool showsOnlyBackground(const MultiPageFrame& frame, const QRect& area)
    {
        const QRect shown = area & frame.rect();
        QImage background(shown.size(), QImage::Format_ARGB32_Premultiplied);
        background.fill(Global_Module::GetColor_EDIT());
        return frame.Surface().copy(shown) == background;
    }

    AnsweringMenu menu;
};
