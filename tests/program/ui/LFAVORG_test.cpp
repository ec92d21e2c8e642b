// The favourites organiser: opened from the mixer's favourites menu on a
// copy of its favourites, rows moved and removed with the selection
// following, Browse applying each selected favourite to the mixer at once,
// and only "OK" giving the copy back.
#include "ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/LayMixFavorites.h"
#include "program/ui/LFAVORG.h"
#include "program/ui/LayMix.h"
#include "support/ListRows.h"
#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"
#include "support/TopLevelWindows.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace lfavorg_test {

namespace Gen = GEN_StrLayer_Module;
using Rows = std::array<int, 5>;

constexpr int Channel = 3;
// The numbers are layer parameters, one for each mixer row from the first to the fifth. F1 holds
// the rows the mixer falls back to when it has no row set, and F2 starts with 76, Level.
const Rows F1{2, 3, 4, 5, 7};
const Rows F2{76, 2, 3, 4, 5};
// Numbers a byte cannot hold keep their decimal form.
const Rows F3{277, 300, 323, 10, 13};

// Opens the organiser the way a user does, through the mixer, so each test has three lists to tell
// apart: the preferences file, the mixer's list in LayMixFav and the organiser's own copy.
class Organizer : public ProgramWindowFixture {
protected:
    Organizer()
    {
        // An empty PARAMLAY makes the mixer take its default rows on opening, so what Browse
        // applies can be told from the start state. Two filled layers give the mixer something to
        // show.
        Declaration_Module::CUR_CHANNEL = Channel;
        Gen::PARAMLAY = {};
        NQ4ProgClass& p = edited(Channel);
        p.ProgramLayerNo = 2;
        for (int i = 0; i < 2; ++i)
            p.LAY_X[std::size_t(i)].SETLayer(Channel, i, foldableLayerRecord());
    }
    ~Organizer() override
    {
        // The windows go first, because a closing mixer still writes its favourites to the file,
        // and only then is the list released. The folders member is destroyed after this body, so
        // that write still lands in the temporary folder.
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::LFAVORG_Win = 0;
        Gen::PARAMLAY = {};
        Gen::CloseFavorites();
    }

    // The mixer open with the favourites in its file, and the organiser
    // opened from its favourites menu.
    LFAVORG& organizer(const QList<Rows>& favorites)
    {
        // The file holds one encoded favourite per line, each ended by a line feed, the last one
        // too.
        QByteArray file;
        for (const Rows& rows : favorites)
            file += Gen::MakeFavorite(rows) + '\n';
        // The file has to be in place before the mixer opens and loads it. A mixer that is already
        // open is used as it is.
        folders.writePref(QStringLiteral("vnq4lfav.ini"), file);
        if (!LayMix::existing())
            LayMix::showMe(1);
        organize();
        return *LFAVORG::existing();
    }
    static void organize()
    {
        // Answers the next menu with entry 2, the one that opens the organiser. The menu's answer
        // must be set before the click, as the menu runs inside it.
        AnsweringMenu menu;
        menu.code = 2;
        emit LayMix::existing()->ButC[3]->Click();
    }
    static int selected(const LFAVORG& o)
    {
        // Gives -1 when no row is selected, the same value the tables below use for that.
        const QList<QListWidgetItem*> chosen = o.ListF->selectedItems();
        return chosen.isEmpty() ? -1 : o.ListF->row(chosen.first());
    }
    static QStringList texts(const QList<Rows>& favorites)
    {
        QStringList t;
        for (const Rows& rows : favorites)
            t << Gen::FavoriteText(Gen::MakeFavorite(rows));
        return t;
    }
    static QList<QByteArray> mixerList()
    {
        QList<QByteArray> items;
        // Before the favourites are loaded, or after they are released, there is no list object,
        // which counts as empty here.
        if (Gen::LayMixFav.LFav)
            for (int i = 0; i < Gen::LayMixFav.LFav->Count(); ++i)
                items << Gen::LayMixFav.LFav->A(i);
        return items;
    }
    static QList<QByteArray> favs(const QList<Rows>& favorites)
    {
        QList<QByteArray> items;
        for (const Rows& rows : favorites)
            items << Gen::MakeFavorite(rows);
        return items;
    }

    TempFolders folders;
};

TEST_F(Organizer, OpensFromTheFavouritesMenuOnACopyOfTheMixersList)
{
    LFAVORG& o = organizer({F1, F2, F3});
    EXPECT_EQ(Declaration_Module::LFAVORG_Win, 1);
    EXPECT_EQ(o.objectName(), QStringLiteral("LFAVORG"));
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Organize Favorites"));
    EXPECT_EQ(o.size(), QSize(473, 377));
    EXPECT_EQ(o.minimumSize(), QSize(250, 250));
    EXPECT_EQ(o.Organizer.Typex, QStringLiteral("LF"));
    EXPECT_EQ(ListRows(*o.ListF), texts({F1, F2, F3}));
    EXPECT_EQ(ListRows(*o.ListF)[0], QStringLiteral("XPose | KeyTrack | Vel Track | Alt Method | Timbre Shift"));
    EXPECT_EQ(selected(o), -1);
    EXPECT_TRUE(o.CheckB->isChecked());
    EXPECT_EQ(o.CheckB->text(), QStringLiteral("Browse"));
    EXPECT_EQ(o.CheckB->geometry(), QRect(383, 14, 100, 20));
    EXPECT_EQ(o.ListF->geometry(), QRect(6, 7, 365, 363));
    // In the order of PushB, which is not the order on screen: OK is index 3 but stands below
    // Cancel, index 4. The other tests click by these indexes.
    const std::pair<const char*, QRect> buttons[] = {{"Up", {383, 81, 80, 20}},   {"Down", {383, 111, 80, 20}},
                                                     {"Remove", {383, 154, 80, 20}}, {"OK", {383, 337, 80, 20}},
                                                     {"Cancel", {383, 307, 80, 20}}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(o.PushB[std::size_t(i)]->text(), QLatin1String(buttons[i].first));
        EXPECT_EQ(o.PushB[std::size_t(i)]->geometry(), buttons[i].second);
    }
    EXPECT_TRUE(o.PushB[3]->isDefault());
}

TEST_F(Organizer, MovesAndRemovesRowsWithTheSelectionFollowingAndBrowsesEachSelection)
{
    LFAVORG& o = organizer({F1, F2, F3});
    const Rows before = Gen::PARAMLAY;
    struct Step {
        const char* name;
        int select; // -2: leave the selection as it is
        int button;
        QList<Rows> order;
        int selected;
        Rows mixer;
    };
    // Each step works on the order and selection the previous one left. Selecting row 1 applies F2
    // and Up moves it to row 0, still selected. Removing F2 from the middle later selects F3 in
    // its place, and Browse applies F3 at once. With the list empty there is nothing to select, so
    // the mixer keeps F3.
    const Step steps[] = {
        {"second up", 1, 0, {F2, F1, F3}, 0, F2},
        {"first up does nothing", -2, 0, {F2, F1, F3}, 0, F2},
        {"down again", -2, 1, {F1, F2, F3}, 1, F2},
        {"last down does nothing", 2, 1, {F1, F2, F3}, 2, F3},
        {"nothing selected", -1, 1, {F1, F2, F3}, -1, F3},
        {"remove the middle: the next takes its place", 1, 2, {F1, F3}, 1, F3},
        {"remove the first", 0, 2, {F3}, 0, F3},
        {"remove the last", -2, 2, {}, -1, F3},
        {"nothing left", -1, 2, {}, -1, F3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.select == -1)
            o.ListF->clearSelection();
        else if (s.select >= 0)
            o.ListF->setCurrentRow(s.select);
        QTest::mouseClick(o.PushB[std::size_t(s.button)], Qt::LeftButton);
        EXPECT_EQ(ListRows(*o.ListF), texts(s.order));
        EXPECT_EQ(selected(o), s.selected);
        EXPECT_EQ(Gen::PARAMLAY, s.mixer);
    }
    // Makes sure the mixer did not already show F3 before the steps, in which case the last checks
    // would prove nothing.
    EXPECT_NE(before, F3);
    EXPECT_EQ(mixerList(), favs({F1, F2, F3})) << "the mixer's list waits for OK";
    QTest::mouseClick(o.PushB[3], Qt::LeftButton);
    EXPECT_EQ(Declaration_Module::LFAVORG_Win, 0);
    EXPECT_EQ(mixerList(), QList<QByteArray>{}) << "OK gives back the empty list";
}

TEST_F(Organizer, OnlyOKGivesTheCopyBack)
{
    struct Case {
        const char* name;
        bool browse;
        int button; // 3 OK, 4 Cancel, -1 Escape
        QList<Rows> list;
        Rows mixer;
    };
    // F2 is selected and moved up in each case, so the copy becomes F2, F1, F3. Without Browse the
    // mixer stays at 2, 3, 4, 5, 7, the default it chose for the empty PARAMLAY.
    const Case cases[] = {
        {"OK", true, 3, {F2, F1, F3}, F2},
        {"Cancel keeps what Browse applied", true, 4, {F1, F2, F3}, F2},
        {"Escape cancels", true, -1, {F1, F2, F3}, F2},
        {"without Browse a selection applies nothing", false, 3, {F2, F1, F3}, {2, 3, 4, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the mixer opens. Otherwise the mixer would keep the rows applied in the
        // previous case.
        Gen::PARAMLAY = {};
        LFAVORG& o = organizer({F1, F2, F3});
        o.CheckB->setChecked(c.browse);
        o.ListF->setCurrentRow(1);
        QTest::mouseClick(o.PushB[0], Qt::LeftButton);
        // Added meanwhile through the mixer: not in the organiser's copy.
        Gen::LayMixFav.LFav->Add(Gen::MakeFavorite({7, 7, 7, 7, 7}));
        if (c.button < 0)
            QTest::keyClick(&o, Qt::Key_Escape);
        else
            QTest::mouseClick(o.PushB[std::size_t(c.button)], Qt::LeftButton);
        EXPECT_EQ(Declaration_Module::LFAVORG_Win, 0);
        QList<QByteArray> expected = favs(c.list);
        // OK replaces the mixer's whole list, so the favourite added meanwhile is lost with it.
        // Cancel and Escape leave that list alone, and the addition stays at its end.
        if (c.button != 3)
            expected << Gen::MakeFavorite({7, 7, 7, 7, 7});
        EXPECT_EQ(mixerList(), expected);
        EXPECT_EQ(Gen::PARAMLAY, c.mixer);
        // The mixer has to be gone, not just closed, before the next case. Otherwise organizer()
        // would find it and not load the newly written file.
        LayMix::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Organizer, OrganizeAgainFillsItAnewAndTheMixerClosingOnlyHidesIt)
{
    LFAVORG& o = organizer({F1, F2, F3});
    o.ListF->setCurrentRow(0);
    QTest::mouseClick(o.PushB[2], Qt::LeftButton);
    // The same window is used again, so its list has to be refilled from the mixer's. F1, removed
    // above but not confirmed, comes back.
    organize();
    EXPECT_EQ(LFAVORG::existing(), &o);
    EXPECT_EQ(ListRows(*o.ListF), texts({F1, F2, F3})) << "the edit not confirmed is gone";

    // The mixer closing writes its list and hides the organiser, which stays
    // open.
    LayMix::existing()->close();
    EXPECT_TRUE(o.isHidden());
    EXPECT_EQ(Declaration_Module::LFAVORG_Win, 1);
    EXPECT_EQ(folders.readPref(QStringLiteral("vnq4lfav.ini")),
              Gen::MakeFavorite(F1) + '\n' + Gen::MakeFavorite(F2) + '\n' + Gen::MakeFavorite(F3) + '\n');
    // Destroys the closed mixer, so the next call opens a new one that loads the file holding only
    // F3. The organiser itself survives and is shown again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LFAVORG& again = organizer({F3});
    EXPECT_FALSE(again.isHidden());
    EXPECT_EQ(ListRows(*again.ListF), texts({F3}));
}

TEST_F(Organizer, ResizingKeepsTheButtonsAtTheRightEdge)
{
    LFAVORG& o = organizer({F1});
    o.resize(250, 250);
    // The window is 223 narrower than when it opened, so the list shrinks from 365 to 142 and the
    // controls beside it move from 383 to 160.
    EXPECT_EQ(o.ListF->geometry(), QRect(6, 7, 142, 235));
    for (QWidget* control : {static_cast<QWidget*>(o.CheckB), static_cast<QWidget*>(o.PushB[0]),
                             static_cast<QWidget*>(o.PushB[1]), static_cast<QWidget*>(o.PushB[2])})
        EXPECT_EQ(control->x(), 160);
    EXPECT_EQ(o.PushB[0]->y(), 81) << "Up, Down, Remove and Browse keep their tops";
    EXPECT_EQ(o.CheckB->y(), 14);
    // OK and Cancel also follow the bottom edge. The window is 127 lower, which takes OK from 337
    // to 210 and Cancel from 307 to 180.
    EXPECT_EQ(o.PushB[3]->geometry(), QRect(160, 210, 80, 20));
    EXPECT_EQ(o.PushB[4]->geometry(), QRect(160, 180, 80, 20));
}

} // namespace lfavorg_test
