#pragma once

// The program tables in their organ-mode layout on a shown host window, for
// tests of the organ editor's panels: a panel is made, placed and opened as
// the window does, and what reaches the keyboard is read from the virtual
// back end as whole parameter messages.
#include "program/ui/ProgramWindowFixture.h"

#include "controls/ui/DrawnControlTesting.h"
#include "organ/OrganParameterRuns.h"
#include "program/ui/DrawnEntries.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "device/NRPN_Module.h"
#include "main/Win_Manage_Module.h"
#include "organ/DW6SlowSend.h"
#include "organ/ui/OrganPanels.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/New_ProgramModule_Menus.h"

#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>


namespace organ_panel_fixture {

using OrganParameterRuns::messages;
using namespace New_ProgramModule;

constexpr int Channel = 5;
constexpr int Layer = 1;

inline void press(QWidget& panel, QPoint at) { QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, at); }
inline void release(QWidget& panel, QPoint at) { QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, at); }

inline void drag(QWidget& panel, QPoint at)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), panel.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
}

// One wheel notch towards the user; whether anything took it.
inline bool wheel(QWidget& panel, QPoint at)
{
    QWheelEvent event(QPointF(at), panel.mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&panel, &event);
    return event.isAccepted();
}

using DrawnControlTesting::holds;

// The middle of a knob's turning part, in panel coordinates.
inline QPoint knobCentre(const QvSVirPRGCont& knob) { return {knob.Left + knob.KnLeft + 25, knob.Top + 25}; }

class OrganPanelFixture : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        using namespace Declaration_Module;
        CUR_CHANNEL = Channel;
        CUR_LAYER = Layer;
        edited(Channel).DW6on = true;
        edited(Channel).DAT_K = QByteArray(92, '\0');
        drawn.emplace();
        Initialize_QVSDW6();
        standardLayout = std::exchange(Initialize_QVSLAY_STD_OK, false);
        organLayout = std::exchange(Initialize_QVSLAY_DW6_OK, false);
        Initialize_QVSLAY_DW6();
        KB_BoundsModule::MakeKBbounds();
        InstallChangeHandlers();
        InstallMenuHandlers();
        // One value a wheel notch; knobs turn by dragging up and down.
        Win_Manage_Module::Pref_Control.fill(0);
        Win_Manage_Module::Pref_Control[0] = 1;
        host.resize(1034, 740);
    }
    void TearDown() override
    {
        sender.Cancel();
        removeChangeHandlers();
        Initialize_QVSLAY_STD_OK = standardLayout;
        Initialize_QVSLAY_DW6_OK = organLayout;
        Win_Manage_Module::Pref_Control.fill(0);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        drawn.reset();
    }

    // A panel made, placed at its first page's top and opened as the window
    // does, on a shown host.
    template <typename Panel>
    Panel& open(int top = 62)
    {
        auto* panel = new Panel(&host);
        panel->move(0, top);
        panel->Event_Open();
        panel->show();
        host.show();
        EXPECT_TRUE(DrawnControlTesting::showExposed(host));
        clear();
        return *panel;
    }
    // Forgets what was sent, and the address the sender keeps, so that every
    // message after it carries its whole address.
    void clear()
    {
        backend.clearSent();
        NRPN_Module::Reset_NRPNs();
    }

    static QvSVirPRGCont& organ(int id) { return QVSDW6[std::size_t(id)]; }
    static int& storedK(int id) { return PRG_DW6[Channel][std::size_t(id)]; }
    std::vector<std::string> sent() const { return messages(backend.sent()); }
    // What the keyboard gets for a direct send of an organ value.
    std::string directly(int id, int value)
    {
        clear();
        organ(id).CEXE_ValueChanging(Channel, 0, id, value);
        const std::vector<std::string> run = sent();
        clear();
        return run.empty() ? "nothing" : run.back();
    }

    std::optional<DrawnEntries> drawn;
    bool standardLayout = false;
    bool organLayout = false;
    QWidget host;
    DW6SlowSend& sender = DW6SlowSend::Shared();
};

struct Hit {
    const char* what;
    int x, y, id;
};

inline void expectHits(const OrganPanel& panel, std::initializer_list<Hit> hits)
{
    for (const Hit& h : hits)
        EXPECT_EQ(panel.FindControl(h.x, h.y), h.id) << h.what << " (" << h.x << ", " << h.y << ")";
}

} // namespace organ_panel_fixture
