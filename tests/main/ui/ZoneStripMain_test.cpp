// The zone strip as the main window holds it in its multi view: a multi's
// zones with their programs' names, drawn where a user sees them; written
// out when RT9_CONTROL_GALLERY names a folder.
#include "support/ShellFixture.h"

#include "device/MultiImageFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/ZoneSummaryClass.h"
#include "device/Off_Line_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "multi/ZoneArrayCont.h"
#include "multi/ui/ZoneArrayContView.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace multi_image;

// Both tests change state that outlives them, the shared zone array and the static category list,
// so the destructor puts it back for whichever test runs next. Its body runs before the members
// and the base fixture are destroyed, so the saved list is still valid there.
class ZoneStripInMainWindow : public ShellFixture {
protected:
    ~ZoneStripInMainWindow() override
    {
        ZoneArrayCont::ZoneArr().ArrZones(-1);
        Program_Banks_Module::CategoryPrg_M = savedCategories_;
    }

    // The main window, 1009 x 700, with its browser in the multi view.
    KMAIN& openMultiView()
    {
        // The order matters: showMe must come before existing(), whose result is dereferenced
        // without a check, and the browser is arranged and laid out only once the window has its
        // final size.
        midi.openOutput("RT9 Virtual In");
        KMAIN::showMe();
        KMAIN& main = *KMAIN::existing();
        main.resize(1009, 700);
        main.BankCnt->Arrange_Me(1);
        main.BankCnt->ResizeMe();
        return main;
    }

    // Initialised as the fixture is constructed, so it holds the list from before a test body can
    // replace it.
    const QStringList savedCategories_ = Program_Banks_Module::CategoryPrg_M;
};

TEST_F(ZoneStripInMainWindow, AFiveZoneMultiShowsItsZonesByName)
{
    startUp();
    if (!Declaration_Module::NQ4OBJ)
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
    // Filled in only when empty. Ten entries cover the categories used below, the highest being 7.
    if (Program_Banks_Module::CategoryPrg_M.isEmpty())
        Program_Banks_Module::CategoryPrg_M = {"Piano", "E.Piano", "Organ", "Strings", "Brass",
                                               "Synth Lead", "Synth Pad", "Bass", "Guitar", "Other"};
    NQ4Class& store = *Declaration_Module::NQ4OBJ;
    const struct {
        int number;
        const char* name;
        int category;
    } programs[] = {{1, "Grand Piano", 0}, {7, "Warm Strings", 3}, {12, "Slap Bass", 7},
                    {300, "Brass Section", 4}, {1025, "Glass Pad", 6}};
    for (const auto& p : programs) {
        // The data handed over starts after the 20-byte name, which goes separately, padded with
        // spaces to its full width. An image offset therefore drops by 20: byte 30 is index 10
        // here.
        QByteArray data(200, '\0');
        data[30 - 20] = char(p.category); // main category, image byte 30
        store.ProgramsToWrite()[std::size_t(p.number)].PUT(data, QByteArray(p.name).leftJustified(20, ' '));
    }

    KMAIN& main = openMultiView();
    BankCont& browser = *main.BankCnt;

    // The zones name the five programs stored above, since the strip's names are checked against
    // the store. The first two share channel 1 and split the keys between 47 and 48.
    MultiClass multi;
    multi.DATA = multiImage("Split Stage", {{.program = 12, .low = 0, .high = 47, .channel = 1},
                                             {.program = 1, .low = 48, .high = 127, .channel = 1},
                                             {.program = 7, .low = 36, .high = 96, .channel = 2},
                                             {.program = 300, .low = 60, .high = 84, .channel = 3},
                                             {.program = 1025, .low = 0, .high = 127, .channel = 16}});
    Off_Line_Module::SetV_SetupSum(multi);
    // Lets events already queued by the change run before the strip is examined.
    QCoreApplication::processEvents();

    ZoneArrayContView& strip = *browser.ZoneArr;
    ASSERT_TRUE(strip.isVisible());
    for (int i = 0; i < ZoneArrayCont::Summaries; ++i) {
        const ZoneSummaryClass& summary = *strip.ZoneSum[std::size_t(i)];
        EXPECT_EQ(summary.isVisible(), i < 5) << i;
        // Hidden rows are laid out too: row 4 starts at 120 and ends at 144, leaving 6 pixels
        // before row 5.
        EXPECT_EQ(summary.geometry(), QRect(0, 30 * i, 700, 24)) << i;
    }
    EXPECT_EQ(strip.ZoneSum[0]->mProgName, store.Program[12].DisplayName());
    EXPECT_EQ(strip.ZoneSum[4]->mProgName, store.Program[1025].DisplayName());
    EXPECT_EQ(strip.ZoneSum[4]->mChan, "Chn: 16");
    EXPECT_FALSE(strip.ScrollMe->isVisible()) << "five zones fit";

    // Both pictures are drawn on every run, so painting is exercised even when no folder is named
    // and nothing is saved.
    const QImage shot = main.grab().toImage();
    const QImage zones = strip.grab().toImage();
    EXPECT_EQ(zones.size(), strip.size());
    if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/main_window_zone_strip.png")));
        EXPECT_TRUE(zones.save(folder + QStringLiteral("/zone_strip.png")));
    }
}

TEST_F(ZoneStripInMainWindow, OnlyANewHeightReturnsTheScrolledStripToItsTop)
{
    startUp();
    KMAIN& main = openMultiView();
    BankCont& browser = *main.BankCnt;
    // Sixteen rows of 30 pixels need more height than the strip has, so the scroll bar shows. Zone
    // 3, for example, yields {0, 3, 0, 127, 4}.
    ZoneArrayCont::ZoneArr().ShowZones(16, [](int zone) { return QList<int>{0, zone, 0, 127, zone + 1}; });
    ZoneArrayContView& strip = *browser.ZoneArr;
    ASSERT_TRUE(strip.ScrollMe->isVisible());
    const int height = strip.height();

    // A click near the bar's lower end moves it from 0 to 4. The value counts rows, so row 4 then
    // stands at the top.
    QTest::mouseClick(strip.ScrollMe, Qt::LeftButton, {}, QPoint(8, strip.ScrollMe->height() - 30));
    ASSERT_EQ(strip.ScrollMe->Value, 4);
    ASSERT_EQ(strip.ZoneSum[4]->y(), 0);

    main.resize(1100, 700);
    EXPECT_EQ(strip.height(), height);
    EXPECT_EQ(strip.ScrollMe->Value, 4) << "a wider window keeps the rows where they are";
    EXPECT_EQ(strip.ZoneSum[4]->y(), 0);

    // Only the height differs from the previous size. Back at value 0, row 4 returns to 4 x 30 =
    // 120.
    main.resize(1100, 620);
    EXPECT_NE(strip.height(), height);
    EXPECT_EQ(strip.ScrollMe->Value, 0);
    EXPECT_EQ(strip.ZoneSum[4]->y(), 120);
}

} // namespace
