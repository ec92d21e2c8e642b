// The virtual parameter table dump window: its command opens it on the
// current channel's table, its flag follows it, each display replaces both
// texts and leaves the reference listing alone.
#include "TrafficWindowFixture.h"

#include "app/Declaration_Module.h"
#include "app/ui/App.h"
#include "program/VP_Module.h"
#include "tools/Debug_Module.h"
#include "tools/VPTDump.h"
#include "tools/ui/DebVPT.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace vpt_dump_window_test {

constexpr int Channel = 3;

class DebVPTTest : public TrafficWindowFixture {
protected:
    DebVPTTest()
    {
        Declaration_Module::NL = QStringLiteral("\n");
        Declaration_Module::CUR_CHANNEL = Channel;
        PVP_Class& list = VP_Module::INFOVP[Channel].PVP;
        list.Version_VP = 3;
        list.Item_Count_VP = 1;
        list.vp_control_id[0] = 8;
    }
    ~DebVPTTest() override
    {
        if (DebVPT* window = DebVPT::existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VP_Module::INFOVP[Channel] = VPTClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::NL.clear();
    }

    static DebVPT& open() { return openWindow<DebVPT>("DebugToolsDebugVPt"); }
};

TEST_F(DebVPTTest, TheCommandShowsTheCurrentChannelsTableAndTheFlagFollowsTheWindow)
{
    EXPECT_FALSE(Debug_Module::DebVPT_ON);
    DebVPT& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Debug_Module::DebVPT_ON);
    EXPECT_EQ(window.windowTitle(), "VPT deb ");
    EXPECT_EQ(window.size(), QSize(1178, 558));
    EXPECT_EQ(window.EI->toPlainText(), VPTDump::InfoText(VP_Module::INFOVP[Channel]));
    EXPECT_TRUE(window.EV->toPlainText().startsWith(QLatin1String("Version VPT 3\nItem Count VPT 1\n\n1\n")));
    EXPECT_EQ(window.EPrint->toPlainText().split(QLatin1Char('\n')),
              VPTDump::ReferenceListing().split(QLatin1Char('\r')));
    // The fields keep the heights of their layout.
    EXPECT_EQ(window.EI->geometry(), QRect(20, 55, 297, 363));
    EXPECT_EQ(window.EPrint->geometry(), QRect(650, 55, 429, 355));

    QPointer<DebVPT> alive(&window);
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window goes when it closes";
    EXPECT_FALSE(Debug_Module::DebVPT_ON);
}

TEST_F(DebVPTTest, EachDisplayReplacesBothTextsAndKeepsTheListingAsEdited)
{
    DebVPT& window = open();
    window.EPrint->setPlainText(QStringLiteral("my notes"));
    window.EI->setPlainText(QStringLiteral("typed over"));

    auto other = std::make_unique<VPTClass>();
    other->PVP.Version_IP = 5;
    other->PVP.Item_Count_IP = 1;
    other->ip_String[0] = QStringLiteral("Reso");
    for (int twice = 0; twice < 2; ++twice) {
        window.DisplayVP(*other);
        EXPECT_EQ(window.EI->toPlainText().toStdString(),
                  "Version INFO 5\nItem Count INFO 1\n\n1\nINFO Cnt_No     0\nINFO Cnt_Val     0\nReso\n\n\n");
        EXPECT_EQ(window.EV->toPlainText().toStdString(), "Version VPT 0\nItem Count VPT 0\n\n");
    }
    EXPECT_EQ(window.EPrint->toPlainText(), "my notes");
}

TEST_F(DebVPTTest, RendersTheWindow)
{
    PVP_Class& list = VP_Module::INFOVP[Channel].PVP;
    list.Version_IP = 1;
    list.Item_Count_IP = 2;
    VP_Module::INFOVP[Channel].ip_Cnt_No = {10, 20};
    VP_Module::INFOVP[Channel].ip_String[0] = QStringLiteral("Cutoff");
    VP_Module::INFOVP[Channel].ip_String[1] = QStringLiteral("Resonance");
    list.Item_Count_VP = 2;
    list.vp_subsystem = {1, 4};
    list.vp_control_id = {8, 9};
    list.vp_value = {64, 255};
    list.vp_MidiCC = {11, 255};
    render(open(), "vpt-dump.png");
}

} // namespace vpt_dump_window_test
