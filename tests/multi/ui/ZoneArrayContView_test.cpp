// The main window's zone strip as a user works it: the scroll bar moves the
// summaries by rows, a resize brings them back to the top, and a click on a
// summary opens the multi editor on that zone and asks the keyboard for it.
#include "device/DeviceWire.h"

#include "app/Declaration_Module.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "device/ClockWin.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/ZoneArrayContView.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;

// The clock, the zone array, the current zone and the editor window are static or shared and
// outlive each test, so SetUp and TearDown both put them into a known state. Only the strip
// belongs to the fixture.
class ZoneStripView : public KeyboardOutput {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp would only leave that function; the wrapper makes this
        // one return too, before it builds on a keyboard that is not there.
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
        Declaration_Module::CUR_Zone = 0;
        clock = &ClockWin::instance();
        // With its timers stopped, the shared clock cannot tick between a user's action and the
        // check that follows it.
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        // Drops a zone request left pending by an earlier test.
        clock->A_CSZ_Action();
        strip = std::make_unique<ZoneArrayContView>();
        strip->resize(ZoneArrayCont::DesignWidth, 300);
        strip->show();
        // Sixteen zones, zone i on channel i + 1.
        ZoneArrayCont::ZoneArr().ShowZones(16, [](int zone) { return QList<int>{0, zone, 0, 127, zone + 1}; });
        // Comes last, so that backend.sent() holds only what the test itself causes.
        backend.clearSent();
    }
    void TearDown() override
    {
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        strip.reset();
        ZoneArrayCont::ZoneArr().ArrZones(-1);
        // existing() may be null here, as after a test that opens no editor; deleting null does
        // nothing.
        delete SetupWin::existing();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::Setup_Win = 0;
        Declaration_Module::CUR_Zone = 0;
        KeyboardOutput::TearDown();
    }

    // Positions are relative to the summary's parent and include hidden summaries, so the list has
    // one entry for each summary at any scroll position.
    std::vector<int> tops() const
    {
        std::vector<int> y;
        for (const ZoneSummaryClass* zone : strip->ZoneSum)
            y.push_back(zone->y());
        return y;
    }
    // Rows lie 30 pixels apart and scrolling up makes the offset negative: rowsFrom(-120) starts
    // -120, -90, -60, -30, 0, which puts summary 4 at the top.
    static std::vector<int> rowsFrom(int offset)
    {
        std::vector<int> y;
        for (int i = 0; i < ZoneArrayCont::Summaries; ++i)
            y.push_back(30 * i + offset);
        return y;
    }
    // isVisibleTo tells whether a summary is hidden, not whether it lies inside the strip. Rows
    // that have moved above the top edge therefore still count.
    int shownCount() const
    {
        int n = 0;
        for (const ZoneSummaryClass* zone : strip->ZoneSum)
            n += zone->isVisibleTo(strip.get()) ? 1 : 0;
        return n;
    }
    // An angle delta of -120 is one notch of a common wheel. sendEvent delivers it before
    // returning, so the caller can check the result at once.
    void wheelTowardsUser(QWidget* target)
    {
        QWheelEvent wheel(QPointF(8, 100), target->mapToGlobal(QPointF(8, 100)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    ClockWin* clock = nullptr;
    std::unique_ptr<ZoneArrayContView> strip;
};

TEST_F(ZoneStripView, TheBarScrollsByRowsAndAResizeReturnsToTheTop)
{
    LscrollClass& bar = *strip->ScrollMe;
    ASSERT_TRUE(bar.isVisibleTo(strip.get()));
    // The bar ends 16 pixels above the strip's bottom: 300 - 16 = 284, and 310 - 16 = 294 after
    // the later resize.
    EXPECT_EQ(bar.geometry(), QRect(703, 0, 16, 284));
    EXPECT_EQ(tops(), rowsFrom(0));
    EXPECT_EQ(shownCount(), 11);
    EXPECT_EQ(strip->ZoneSum[0]->size(), QSize(700, 24));

    // A click on the track below the thumb moves four rows.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 200));
    EXPECT_EQ(bar.Value, 4);
    EXPECT_EQ(tops(), rowsFrom(-120));
    // The eleven from before plus the four newly reached; the four above the top edge are not
    // hidden.
    EXPECT_EQ(shownCount(), 15) << "the rows scrolled into the strip show";
    // The picture is written only when the variable names a folder; an ordinary run leaves no
    // file.
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(strip->grab().toImage().save(folder + QStringLiteral("/zone_strip_scrolled.png")));
    }

    // A wheel step towards the user moves one more.
    wheelTowardsUser(&bar);
    EXPECT_EQ(bar.Value, 5);
    EXPECT_EQ(tops(), rowsFrom(-150));
    EXPECT_EQ(strip->ZoneSum[5]->y(), 0);

    // The bar stops at its eighth row.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(8, 280));
    // From row 5 another step of four would give 9, so this also shows the limit being applied.
    EXPECT_EQ(bar.Value, 8);
    EXPECT_EQ(tops(), rowsFrom(-240));
    EXPECT_TRUE(strip->ZoneSum[15]->isVisibleTo(strip.get()));

    // Ten more pixels make no room for all rows, so the bar stays and only its position is reset.
    strip->resize(ZoneArrayCont::DesignWidth, 310);
    EXPECT_EQ(bar.Value, 0);
    EXPECT_EQ(tops(), rowsFrom(0));
    EXPECT_EQ(shownCount(), 11);
    EXPECT_EQ(bar.height(), 294);

    // Every zone fits: no bar.
    strip->resize(ZoneArrayCont::DesignWidth, 480);
    // Sixteen rows of 30 pixels need exactly 480.
    EXPECT_FALSE(bar.isVisibleTo(strip.get()));
    EXPECT_EQ(shownCount(), 16);
}

TEST_F(ZoneStripView, ClickingASummaryOpensTheEditorOnItsZone)
{
    const QByteArray askZone5 = Header + hex("0b0000000205 00f7");
    // Summary 5 lies at y 150 in the first pass and at y 30 in the second, so the zone has to
    // follow the summary clicked and not its place on the strip.
    for (const bool scrolled : {false, true}) {
        SCOPED_TRACE(scrolled ? "scrolled" : "at the top");
        if (scrolled)
            QTest::mouseClick(strip->ScrollMe, Qt::LeftButton, {}, QPoint(8, 200));
        ZoneSummaryClass& summary = *strip->ZoneSum[5];
        ASSERT_TRUE(summary.isVisibleTo(strip.get()));
        QTest::mouseClick(&summary, Qt::LeftButton, {}, QPoint(100, 10));
        ASSERT_NE(SetupWin::existing(), nullptr);
        EXPECT_TRUE(SetupWin::existing()->isVisible());
        EXPECT_EQ(Declaration_Module::Setup_Win, 1);
        EXPECT_EQ(Declaration_Module::CUR_Zone, 5);
        // Looks for the request among everything sent, so other messages going out with the click
        // do no harm.
        EXPECT_TRUE(backend.sent().contains(askZone5)) << "the zone is asked from the keyboard";

        // Window, zone and sent bytes are all put back, or the second pass could succeed on what
        // the first one left.
        delete SetupWin::existing();
        Declaration_Module::CUR_Zone = 0;
        for (QTimer* timer : clock->findChildren<QTimer*>())
            timer->stop();
        clock->A_CSZ_Action();
        // Follows A_CSZ_Action so that anything the action sends is dropped as well.
        backend.clearSent();
    }

    // A contextual click opens nothing.
    QTest::mouseClick(strip->ZoneSum[5], Qt::RightButton, {}, QPoint(100, 10));
    // The loop deleted its last window, so one found here could only come from the right click.
    EXPECT_EQ(SetupWin::existing(), nullptr);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 0);
}

} // namespace
