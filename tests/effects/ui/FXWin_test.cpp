// The FX chain window: what opening and closing it tells the keyboard, the
// rack of box units laid out and scrolled, the units showing their boxes and
// asking for them, and the on/off switch.
#include "ChainWindowFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "device/ui/CommandModule.h"
#include "effects/ui/FXChainPanel.h"
#include "effects/ui/FXMODWin.h"
#include "midi/MIDI_codec_Module.h"
#include "platform/Dialogs.h"
#include "support/ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

using namespace device_wire;
using namespace chain_window_fixture;

constexpr int Channel = 3;

// The chain block of a chain of n boxes holding presets 1, 2, 3, ...
QByteArray chainBlock(int boxes)
{
    // The box count sits at byte 351 and the presets follow from 352, two bytes to a box with the
    // high byte first. Only the low byte is written, so box 2 puts 3 into byte 357 and leaves 356
    // at zero.
    QByteArray block(384, '\0');
    block[351] = char(boxes);
    for (int box = 0; box < boxes; ++box)
        block[353 + 2 * box] = char(box + 1);
    // Thirty modulation rows of ten bytes start at byte 50. The last one covers bytes 340 to 349,
    // so marking the rows cannot touch the box count at 351.
    for (int row = 0; row < 30; ++row)
        block[50 + 10 * row] = char(0xFF);
    return block;
}

QByteArray chainText(int boxes) { return nameField("Tower Hall") + MIDI_codec_Module::Data_Pack(chainBlock(boxes)); }

// A box block of an algorithm: preset, algorithm, value count, values.
QByteArray boxText(int algorithm)
{
    // Algorithm and value count are two bytes each, high byte first: algorithm 600 becomes 2 and
    // 88. The 40 zero bytes that follow are more than the 24 that twelve two-byte values take up.
    QByteArray block = bytes({0, 1, algorithm / 256, algorithm % 256, 0, 12});
    block.append(40, '\0');
    return MIDI_codec_Module::Data_Pack(block);
}

// A box is asked for as 16 plus its index, in the place where a request for the whole chain has 0,
// so box 2 is asked for as 18.
QByteArray boxRequest(int box) { return dumpRequest(13, 0, Channel, 16 + box, Slot); }

// Tests work on a window that stays open after its scripted modal run has returned. They hand in
// chain and box blocks as the keyboard would send them, then read the sent commands and the state
// of the units.
class ChainWindow : public ChainWindowTest {
protected:
    ChainWindow() : ChainWindowTest(Channel) {}
    void SetUp() override
    {
        // A fatal failure inside the base set-up returns from that function alone. The macro stops
        // this one as well, so nothing below runs on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(ChainWindowTest::SetUp());
        // These are the presets that chainBlock puts into boxes 0 to 2, so the captions of the
        // first three units have known names to show.
        for (const auto& [number, name] : std::initializer_list<std::pair<int, const char*>>{
                 {1, "Velvet Small"}, {2, "Glass Hall"}, {3, "Stairwell"}})
            Declaration_Module::NQ4OBJ->FX_Box[std::size_t(number)].DATA = nameField(name) + QByteArray(8, '\0');
        // The real openers, but for the write dialog.
        FXWindows::OpenerHooks openers = FXWindows::Openers.current();
        // Each call is kept as one line of number, kind, layer and name, which lets a test compare
        // whole calls as text and see that none was made.
        openers.ShowWriteFX = [this](int number, int kind, int layer, const QString& name) {
            writes << QStringLiteral("%1 %2 %3 %4").arg(number).arg(kind).arg(layer).arg(name);
        };
        // The change above was made to a local copy of the openers, so it has no effect until this
        // call.
        FXWindows::Openers.install(this, openers);
    }

    // Opens the window as the chain chooser's edit button does and leaves
    // it open; what the modal run saw is kept.
    void open()
    {
        // This has to be set before Edit_FXChains, because the modal run takes place inside that
        // call and the two values are read during it.
        dialogs.onModal = [this](QObject*) {
            openWhileRunning = Declaration_Module::FXWin_Win;
            timerWhileRunning = window().TimerReq->isActive();
        };
        CommandModule::Edit_FXChains(503, 0);
    }
    // The window as it shows a two-box chain.
    QImage shownWithTwoBoxes()
    {
        open();
        chain().SetChain(chainText(2), Slot);
        window().show();
        // This is an EXPECT because an ASSERT returns without a value and cannot be used in a
        // function that returns an image.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
        return window().grab().toImage();
    }
    // Where each unit is: visible in the rack, and its top.
    std::vector<FXWindows::UnitPlace> places()
    {
        // isHidden reads the unit's own flag, so it gives the right answer even when the window is
        // not on screen. isVisible would then be false for every unit.
        std::vector<FXWindows::UnitPlace> out;
        for (int box = 0; box < 16; ++box)
            out.push_back({!unit(box).isHidden(), unit(box).y()});
        return out;
    }

    ScriptedDialogs dialogs;
    QStringList writes;
    // Starting at -1, a value the open flag is not expected to take, makes the check for 1 fail if
    // the modal hook is never called.
    int openWhileRunning = -1;
    bool timerWhileRunning = false;
};

TEST_F(ChainWindow, OpeningSendsEnterRunsModallyAndClosingSendsLeave)
{
    // A leftover change flag is planted so that opening has to clear it. If it stayed set, the
    // close further down would also ask whether to save.
    FX_Module::FXCHANGED = true;
    open();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{command({0x12, Channel, Slot})});
    EXPECT_EQ(dialogs.modalWindows, QStringList{"FXWin"});
    EXPECT_EQ(openWhileRunning, 1);
    EXPECT_TRUE(timerWhileRunning) << "the request timer runs while the window is open";
    EXPECT_FALSE(FX_Module::FXCHANGED) << "a chain just opened has no changes";

    backend.clearSent();
    window().reject();
    EXPECT_EQ(backend.sent(), QList<QByteArray>{command({0x13, Channel, Slot})});
    EXPECT_EQ(Declaration_Module::FXWin_Win, 0);
    EXPECT_TRUE(dialogs.asked.isEmpty()) << "nothing changed, nothing asked";

    backend.clearSent();
    window().close();
    EXPECT_TRUE(backend.sent().isEmpty()) << "leave goes once";
}

TEST_F(ChainWindow, ClosingAChangedChainAsksToSaveIt)
{
    struct Case {
        int answer;
        QStringList writes;
    };
    // The expected text follows the order used by the ShowWriteFX hook in SetUp: number 0, kind
    // 13, layer 0, then the name from chainText. Answering No must leave the list empty.
    const Case cases[] = {{Dialogs::Yes, {"0 13 0 Tower Hall"}}, {Dialogs::No, {}}};
    chain().SetChain(chainText(1), Slot);
    for (const Case& c : cases) {
        writes.clear();
        dialogs.asked.clear();
        dialogs.answers = {c.answer};
        open();
        // The flag must be set after open(), since opening a chain clears it and the question
        // would then not be asked.
        FX_Module::FXCHANGED = true;
        backend.clearSent();
        window().reject();
        EXPECT_EQ(dialogs.asked, QStringList{"Save FX Chain? "}) << c.answer;
        EXPECT_EQ(writes, c.writes) << c.answer;
        // The leave command is expected after either answer, so the answer decides only about the
        // write dialog.
        EXPECT_EQ(backend.sent(), QList<QByteArray>{command({0x13, Channel, Slot})}) << c.answer;
    }
    writes.clear();
    window().ButC[7]->Click();
    EXPECT_EQ(writes, QStringList{"0 13 0 Tower Hall"}) << "Write opens the write dialog";
    EXPECT_EQ(window().ButC[7]->toolTip(), "Save edited FX Chain");
}

TEST_F(ChainWindow, ModulationOpensTheModsWindowOnTheEditedChain)
{
    open();
    // Drops the enter command that open() caused, leaving only what the button sends.
    backend.clearSent();
    window().ButC[6]->Click();
    ASSERT_NE(FXMODWin::existing(), nullptr);
    EXPECT_TRUE(FXMODWin::existing()->isVisible());
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dumpRequest(13, 0, Channel, 0, Slot)})
        << "the chain is asked for again, to bring the rows up to date";
    delete FXMODWin::existing();
}

TEST_F(ChainWindow, TheRackHasSixteenUnitsByNameAndShowsTheFirstAlone)
{
    FXBContainer rack;
    for (int box = 0; box < 16; ++box) {
        // The box number is padded to two digits, so the names run from FXRack00 to FXRack15.
        auto* unit = rack.findChild<FXRackCon*>(QStringLiteral("FXRack%1").arg(box, 2, 10, QLatin1Char('0')));
        ASSERT_NE(unit, nullptr) << box;
        EXPECT_EQ(unit->isHidden(), box != 0) << box;
        EXPECT_EQ(unit->size(), QSize(990, 100));
    }
    EXPECT_EQ(rack.findChild<FXRackCon*>("FXRack00")->pos(), QPoint(0, 0));

    for (int box = 0; box < 16; ++box) {
        EXPECT_EQ(unit(box).BoxNumber, box);
        EXPECT_EQ(unit(box).objectName(), QStringLiteral("FXRack%1").arg(box, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(unit(box).x(), 0);
    }
    EXPECT_TRUE(unit(0).exists);
    EXPECT_EQ(window().FXBC->geometry(), QRect(4, 68, 1000, 518));
    EXPECT_EQ(window().ScrollMe->geometry(), QRect(1010, 68, 16, 518));
    EXPECT_EQ(window().ScrollMe->maximum(), 13);
}

TEST_F(ChainWindow, AChainArrivingLaysOutTheRackAndScrollingMovesIt)
{
    open();
    chain().SetChain(chainText(7), Slot);
    using P = FXWindows::UnitPlace;
    // Shown units are 100 high with a gap of 3, so unit 3 starts at 309. The fifth ends at 512,
    // inside the rack's 518, while a sixth would end at 615. Hidden units are parked at box * 100
    // - 2000, which puts box 5 at -1500 and box 15 at -500, all above the visible area.
    std::vector<P> expected{{true, 0}, {true, 103}, {true, 206}, {true, 309}, {true, 412}};
    for (int box = 5; box < 16; ++box)
        expected.push_back({false, box * 100 - 2000});
    EXPECT_EQ(places(), expected);
    EXPECT_FALSE(window().ScrollMe->isHidden()) << "seven boxes do not fit";
    EXPECT_EQ(window().ChainMap->NoOfFX, 7);

    window().ScrollMe->setValue(3);
    // With box 3 on top only boxes 3 to 6 remain to show, so four units are visible and the space
    // for a fifth stays empty. Boxes 0 to 2 go to the parking positions, just like those past the
    // end of the chain.
    expected = {{false, -2000}, {false, -1900}, {false, -1800}, {true, 0}, {true, 103}, {true, 206}, {true, 309}};
    for (int box = 7; box < 16; ++box)
        expected.push_back({false, box * 100 - 2000});
    EXPECT_EQ(places(), expected);
    EXPECT_EQ(window().mTopone, 3);

    const struct {
        int boxes;
        bool scrolls;
    } fits[] = {{5, false}, {6, true}, {1, false}, {16, true}};
    // Five boxes is the longest chain without a scroll bar and six the shortest with one. The
    // first pass also starts scrolled to box 3, so it shows that a newly arrived chain goes back
    // to the top.
    for (const auto& f : fits) {
        chain().SetChain(chainText(f.boxes), Slot);
        EXPECT_EQ(!window().ScrollMe->isHidden(), f.scrolls) << f.boxes;
        // A unit exists when the chain has a box for it, whether or not it is scrolled into view:
        // in the six-box chain the last unit exists but lies below the visible five.
        EXPECT_EQ(unit(f.boxes - 1).exists, true) << f.boxes;
        if (f.boxes < 16)
            EXPECT_FALSE(unit(f.boxes).exists) << f.boxes;
        EXPECT_EQ(window().mTopone, 0);
    }
}

TEST_F(ChainWindow, EachUnitShowsItsPresetAndAsksForItsBoxUnlessAStepOrTheModsWindowRuns)
{
    open();
    struct Case {
        const char* what;
        bool recfx;
        int step;
        int mods;
        bool asks;
    };
    // RecFX_ON alone does not hold the requests back, as the second case shows. They stop when a
    // step number is set with it, or when the FX Mods window is flagged open.
    const Case cases[] = {
        {"idle", false, 0, 0, true},
        {"refreshing the chain", true, 0, 0, true},
        {"copying a box", true, 110, 0, false},
        {"pasting a box", true, 117, 0, false},
        {"FX Mods open", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        New_FXModule::RecFX_ON = c.recfx;
        RecFX::FlagX = c.step;
        Declaration_Module::FXMODWin_Win = c.mods;
        backend.clearSent();
        chain().SetChain(chainText(3), Slot);
        EXPECT_EQ(backend.sent(), c.asks ? (QList<QByteArray>{boxRequest(0), boxRequest(1), boxRequest(2)})
                                         : QList<QByteArray>{})
            << c.what;
    }
    // No box block has arrived in this test, so the names must come from the preset numbers in the
    // chain block, looked up in the list filled in SetUp.
    EXPECT_EQ(unit(0).LCD->Caption[0], "1  Velvet Small");
    EXPECT_EQ(unit(2).LCD->Caption[0], "3  Stairwell");
    EXPECT_EQ(unit(2).FXPresetNo, 3);
}

TEST_F(ChainWindow, ABoxArrivingSetsUpItsUnitsParameterControls)
{
    open();
    chain().SetChain(chainText(2), Slot);
    const FX_Alg_Class& catalogue = FXALGModule::Catalogue();
    struct Case {
        int algorithm;
        int shown;
        const char* display;
    };
    // Algorithm 7 has twelve parameters, of which the rack shows ten;
    // algorithm 600 five.
    for (const Case c : {Case{7, 10, "0007 Velvet Hall"}, Case{600, 5, "0600 Tilt EQ"}}) {
        // Algorithm 7 goes first on purpose of the check: 600 then has to hide controls 5 to 9
        // again, not merely leave them unused.
        chain().SetChainBox(boxText(c.algorithm), 1);
        const FXRackCon& u = unit(1);
        EXPECT_EQ(u.LCD->Caption[1], c.display);
        for (int i = 0; i < FXRackCon::RackParameters; ++i) {
            EXPECT_EQ(u.Controls[std::size_t(i)].Visible, i < c.shown) << c.algorithm << " " << i;
            if (i < c.shown)
                EXPECT_EQ(u.Controls[std::size_t(i)].caption, catalogue.get_Param_Name(c.algorithm, i));
        }
    }

    // Half way through an exchange the units wait for the whole exchange.
    New_FXModule::RecFX_ON = true;
    RecFX::FlagX = RecFX::ExchangeBoxes;
    // The unit still shows algorithm 600, so its text would change to 0007 if this block were
    // taken up at once.
    chain().SetChainBox(boxText(7), 1);
    EXPECT_EQ(unit(1).LCD->Caption[1].left(4), "0600");
}

TEST_F(ChainWindow, TheSwitchSendsBypassAndUnbypass)
{
    open();
    chain().SetChain(chainText(3), Slot);
    backend.clearSent();
    // Unit 2 is switched off and on again, giving 0x25 and then 0x26, while unit 0 is only
    // switched off. The flags checked at the end follow from that.
    unit(2).OnOff->Click();
    unit(2).OnOff->Click();
    unit(0).OnOff->Click();
    EXPECT_EQ(backend.sent(), (QList<QByteArray>{command({0x25, Channel, Slot, 2}), command({0x26, Channel, Slot, 2}),
                                                 command({0x25, Channel, Slot, 0})}));
    EXPECT_TRUE(unit(2).FX_ON);
    EXPECT_FALSE(unit(0).FX_ON);
}

TEST_F(ChainWindow, TheUnitButtonsOpenTheChooserTheBoxMenuAndTheEffectWindow)
{
    QStringList opened;
    FXWindows::OpenerHooks openers = FXWindows::Openers.current();
    openers.ShowPresetChooser = [&opened](int slot, int box) {
        opened << QStringLiteral("chooser %1 %2").arg(slot).arg(box);
    };
    // The menu opens at the Edit button's left edge, just below it.
    openers.ShowBoxMenu = [&opened](const QString& caption, int slot, int box, QPoint at) {
        // The point is compared inside the hook, in screen coordinates, and reaches the recorded
        // text as a final 1 or 0.
        const bool below = at == unit(1).ButC[1]->mapToGlobal(QPoint(0, 18));
        opened << QStringLiteral("menu %1|%2 %3 %4").arg(caption).arg(slot).arg(box).arg(int(below));
    };
    FXWindows::Openers.install(this, openers);
    open();
    chain().SetChain(chainText(3), Slot);
    chain().SetChainBox(boxText(7), 1);
    backend.clearSent();

    unit(1).ButC[0]->Click();
    EXPECT_EQ(opened, QStringList{"chooser 35 1"});
    EXPECT_EQ(backend.sent(), QList<QByteArray>{dumpRequest(13, 0, Channel, 0, Slot)}) << "then the chain again";
    RecFX::Close();

    opened.clear();
    unit(1).ButC[1]->Click();
    EXPECT_EQ(opened, QStringList{"menu 2  Glass Hall|35 1 1"});
    EXPECT_EQ(FX_menu_Module::MyIndex, 1);

    unit(1).ButC[2]->Click();
    QWidget* more = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FXMore")
            more = w;
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(Declaration_Module::FXMore_Win, 1);
    auto* effect = more->findChild<FXRackCon*>("FXRack");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->MoreON);
    EXPECT_EQ(effect->BoxNumber, 1);
    for (Button_Class* button : effect->ButC)
        EXPECT_TRUE(button->isHidden());
    // All twelve parameters of algorithm 7, where the rack shows ten.
    for (int i = 0; i < FXRackCon::MoreParameters; ++i)
        EXPECT_EQ(effect->Controls[std::size_t(i)].Visible, i < 12) << i;

    // One box block updates both the rack unit and the open Effect window, which was opened on box
    // 1.
    chain().SetChainBox(boxText(600), 1);
    EXPECT_EQ(effect->LCD->Caption[1].left(4), "0600") << "the window follows its box";
    more->close();
    // Deferred deletions wait for an event loop, which this test does not run, so they are carried
    // out here before the flag is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Declaration_Module::FXMore_Win, 0);
}

TEST_F(ChainWindow, TheRackBelowItsLastUnitIsTheEditorsDarkGround)
{
    const QImage shown = shownWithTwoBoxes();
    const QRect rack = window().FXBC->geometry();
    // Two units end 203 pixels down the rack, and this point is 512 down, so it hits bare
    // background and no unit.
    EXPECT_EQ(shown.pixelColor(rack.left() + 500, rack.bottom() - 5), QColor(0x14, 0x16, 0x18));
}

TEST_F(ChainWindow, TheMarginsAroundTheRackAreTheEditorsDarkGround)
{
    const QImage shown = shownWithTwoBoxes();
    const QRect rack = window().FXBC->geometry();
    const QRect scroll = window().ScrollMe->geometry();
    // The points come from the real geometry. The rack covers x 4 to 1003 and the scroll bar 1010
    // to 1025, so the samples fall at x 2, 1006 and 1027, and the one below the rack at y 587.
    const struct {
        const char* where;
        QPoint at;
    } margins[] = {
        {"left of the rack", {rack.left() - 2, rack.center().y()}},
        {"between the rack and the scroll bar", {(rack.right() + scroll.left()) / 2, rack.center().y()}},
        {"right of the scroll bar", {scroll.right() + 2, rack.center().y()}},
        {"below the rack", {rack.center().x(), rack.bottom() + 2}},
        {"the bottom right corner", {window().width() - 1, window().height() - 1}},
    };
    for (const auto& m : margins)
        EXPECT_EQ(shown.pixelColor(m.at), QColor(0x14, 0x16, 0x18)) << m.where;
}

TEST_F(ChainWindow, RendersASevenBoxChainScrolledToBoxThree)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    // The picture is made only on request, so an ordinary run reports this test as skipped.
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    open();
    chain().SetChain(chainText(7), Slot);
    // One algorithm for each box, in order. After scrolling to box 3 the picture shows the last
    // four: 1000, 7, 23 and 600.
    const int algorithms[] = {7, 23, 600, 1000, 7, 23, 600};
    for (int box = 0; box < 7; ++box)
        chain().SetChainBox(boxText(algorithms[box]), box);
    window().ScrollMe->setValue(3);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_TRUE(window().grab().save(folder + QStringLiteral("/fx-chain-window.png")));
}

} // namespace
