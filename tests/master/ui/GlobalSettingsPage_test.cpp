// The global settings page: which entry a point falls on, the wheel, the
// tempo display and the two ways of redrawing one entry.
#include "master/ui/GlobalSettingsFixture.h"

#include "main/Win_Manage_Module.h"
#include "texts/NQ4_Labels_Master.h"

#include <QImage>

namespace global_settings {

namespace {

using GlobalSettingsPage = GlobalSettingsFixture;

// Read from the table at the time of the call, so it needs the table that SetUp builds.
QRect place(int id)
{
    const QvSVirPRGCont& c = New_MasterModule::MSTPAR[std::size_t(id)];
    return {c.Left, c.Top, c.width, c.Height};
}

// Whether two pictures of the page differ only inside the area.
bool differsOnlyWithin(const QImage& before, const QImage& after, const QRect& area)
{
    // Equal pictures count as a failure, so a redraw that painted nothing cannot pass.
    if (before == after)
        return false;
    QImage a = before, b = after;
    for (QImage* image : {&a, &b}) {
        QPainter p(image);
        // Source mode overwrites the pixels with transparency. In the default mode a transparent
        // fill would leave them as they are, and the area would still take part in the comparison.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, Qt::transparent);
    }
    return a == b;
}

TEST_F(GlobalSettingsPage, HostsTheTableEntriesInOrder)
{
    CMN_MST_rt9& page = *open().CMN_MST;
    // Comparing the lists checks the order as well as the ids.
    EXPECT_EQ(page.CntP(), New_MasterModule::GlobalSettingsIds());
    EXPECT_EQ(page.CntPCount(), 22);
    EXPECT_EQ(page.Pic.size(), QSize(780, 464));
}

TEST_F(GlobalSettingsPage, APointStrictlyInsideAVisibleEntryFindsIt)
{
    CMN_MST_rt9& page = *open().CMN_MST;
    // "Velocity Map" lies at 25, 58, 190 by 24.
    const struct {
        // The box spans 25 to 25 + 190 = 215 across and 58 to 58 + 24 = 82 down. Those four edges
        // themselves miss; the outermost points that hit are 26 and 214, 59 and 81.
        int x, y;
        int id;
    } cases[] = {
        {100, 70, 8},   {26, 70, 8},    {214, 70, 8},   {100, 59, 8},  {100, 81, 8},
        {25, 70, -1},   {215, 70, -1},  {100, 58, -1},  {100, 82, -1},
        // Between two rows, on the background, and over "Key" beside
        // "Intonation".
        {100, 84, -1},  {600, 400, -1}, {220, 100, 14}, {100, 100, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page.FindControl(c.x, c.y), c.id) << c.x << "," << c.y;

    // The rectangle stays in the table, so the flag alone turns the hit at 100, 70 into a miss.
    New_MasterModule::MSTPAR[8].Visible = false;
    EXPECT_EQ(page.FindControl(100, 70), -1) << "a hidden entry is never hit";
    New_MasterModule::MSTPAR[8].Visible = true;

    // A press between two rows catches nothing.
    EXPECT_FALSE(page.Event_MouseDown(100, 84));
    EXPECT_EQ(page.Cur_Cnt, -1);
}

TEST_F(GlobalSettingsPage, TheWheelOverThePowerOffTimeIsTakenAndChangesNothing)
{
    // Written before the window opens, since opening brings the master's values into the entries;
    // the key then has a known value to step from.
    master().write_Master(14, 5);
    CMN_MST_rt9& page = *open().CMN_MST;
    // Pref_Control is global and the fixture does not restore it, so its first element is saved
    // here and put back at the end. With 1 in it, a wheel turn of 120 moves the key by exactly
    // one.
    const int wheelStep = Win_Manage_Module::Pref_Control[0];
    Win_Manage_Module::Pref_Control[0] = 1;
    const QPoint powerOff = place(106).center();
    const int before = New_MasterModule::MSTPAR[106].mValue;
    EXPECT_TRUE(page.Event_MouseWheel(powerOff.x(), powerOff.y(), 0, 120));
    EXPECT_EQ(New_MasterModule::MSTPAR[106].mValue, before);
    // 3 is what the fixture's fill() stored for the power-off time.
    EXPECT_EQ(master().read_Master(106), 3);

    EXPECT_FALSE(page.Event_MouseWheel(600, 400, 0, 120)) << "over the background";

    // Over another entry the entry steps (and reports the wheel as not
    // taken, as every entry does).
    const QPoint key = place(14).center();
    const int key0 = New_MasterModule::MSTPAR[14].mValue;
    // The result is false here just as over the background, so only mValue tells a step from a
    // miss.
    EXPECT_FALSE(page.Event_MouseWheel(key.x(), key.y(), 0, 120));
    EXPECT_EQ(New_MasterModule::MSTPAR[14].mValue, key0 + 1);
    Win_Manage_Module::Pref_Control[0] = wheelStep;
}

TEST_F(GlobalSettingsPage, TheTempoShowsBeatsAndTwoDecimals)
{
    // The hundredths are padded to two digits: without the zero, 120 and 5 would read "120.5", the
    // same tempo as 120 and 50.
    const struct {
        int beats, hundredths;
        const char* text;
    } cases[] = {
        {120, 5, "120.05"}, {120, 50, "120.50"}, {120, 0, "120.00"},
        {120, 10, "120.10"}, {120, 9, "120.09"}, {20, 99, "20.99"}, {320, 0, "320.00"},
    };
    for (const auto& c : cases) {
        // Written by id and read back through the named getters, so the test also fails if the two
        // disagree about where the tempo is stored.
        master().write_Master(New_MasterModule::TempoBeatsId, c.beats);
        master().write_Master(New_MasterModule::TempoHundredthsId, c.hundredths);
        EXPECT_EQ(NQ4_Labels_Module::TempoText(master().r_MASTER_TEMPO_bpm(), master().r_MASTER_TEMPO_Fraction()),
                  QLatin1String(c.text))
            << c.beats << " and " << c.hundredths;
    }
}

TEST_F(GlobalSettingsPage, ARedrawShowsOneEntryAndTheMainRedrawOfATempoEntryTheTempoToo)
{
    CMN_MST_rt9& page = *open().CMN_MST;
    // Each change writes only to the master, so the picture can change only through the redraw
    // that follows. The values differ from those already shown, such as 50 against -12 for the
    // tune, because an unchanged picture would fail. For MAIN on a tempo entry the area is the
    // rectangle enclosing both the entry and the tempo display; the last case uses MT and allows
    // the entry alone, so a repainted display would fail it.
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void(CMN_MST_rt9&)> redraw;
        QRect area;
    } cases[] = {
        {"Tune by MT", [] { master().write_Master(4, 50); }, [](CMN_MST_rt9& p) { p.Par_SetValue_MT(4); }, place(4)},
        {"Local Channel by MAIN", [] { master().write_Master(60, 3); },
         [](CMN_MST_rt9& p) { p.Par_SetValue_MAIN(60); }, place(60)},
        {"the tempo's beats by MAIN", [] { master().write_Master(New_MasterModule::TempoBeatsId, 99); },
         [](CMN_MST_rt9& p) { p.Par_SetValue_MAIN(New_MasterModule::TempoBeatsId); },
         place(New_MasterModule::TempoBeatsId).united(CMN_MST_rt9::TempoBox)},
        {"the tempo's hundredths by MAIN", [] { master().write_Master(New_MasterModule::TempoHundredthsId, 77); },
         [](CMN_MST_rt9& p) { p.Par_SetValue_MAIN(New_MasterModule::TempoHundredthsId); },
         place(New_MasterModule::TempoHundredthsId).united(CMN_MST_rt9::TempoBox)},
        {"the tempo's beats by MT leave the display", [] { master().write_Master(New_MasterModule::TempoBeatsId, 140); },
         [](CMN_MST_rt9& p) { p.Par_SetValue_MT(New_MasterModule::TempoBeatsId); },
         place(New_MasterModule::TempoBeatsId)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, because all of them draw on the same page and earlier changes
        // stay visible.
        const QImage before = page.Surface();
        c.change();
        c.redraw(page);
        EXPECT_TRUE(differsOnlyWithin(before, page.Surface(), c.area));
    }
}

TEST_F(GlobalSettingsPage, EntriesThePageDoesNotShowDrawNothing)
{
    CMN_MST_rt9& page = *open().CMN_MST;
    const QImage before = page.Surface();
    // Both redraws must accept an id that the page does not host and leave the surface as it was,
    // even after the master was written.
    for (const int id : {86, 104, 81, 205}) {
        master().write_Master(id, 1);
        page.Par_SetValue_MT(id);
        page.Par_SetValue_MAIN(id);
    }
    EXPECT_EQ(page.Surface(), before);
}

} // namespace

} // namespace global_settings
