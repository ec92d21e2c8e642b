// The multi EQ and compressor window over a four-zone edited multi: how the
// editor opens it, where "Mode" puts its panels, what its activation asks
// the keyboard for, its pop-up's road to the keyboard and back, and how it
// closes.
#include "multi/ui/EQCompWindowFixture.h"

#include "controls/ui/Button_Class.h"
#include "main/ui/EditorCleanUp.h"
#include "midi/MIDI_codec_Module.h"
#include "multi/SetupView.h"
#include "multi/Setup_Menu_Module.h"
#include "multi/ui/CMN_STPeqBarCon.h"
#include "multi/ui/CMN_STPeqCon.h"
#include "multi/ui/SetupZoneCon.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include <QTest>

namespace setup_eq_comp {

using namespace eq_comp_window;
using SetupEQCOMPWindow = EQCompWindowFixture;

// The page Sliders is brought up first, so that the later -1 from ShownPage shows that the click
// took a page away and not merely that none was ever open.
TEST_F(SetupEQCOMPWindow, TheEditorsEQCompPageOpensOneWindow)
{
    // showMe has to come first: existing() is dereferenced at once and needs a window to point to.
    SetupWin::showMe();
    SetupWin& editor = *SetupWin::existing();
    editor.DisplayCon(SetupPageTable::Sliders);
    QTest::mouseClick(editor.Butt.at(SetupPageTable::EQComp), Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    SetupEQCOMP* window = SetupEQCOMP::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Multi EQ and Compressor"));
    EXPECT_EQ(window->size(), QSize(901, 447));
    EXPECT_EQ(Declaration_Module::SetupEQCOMP_Win, 1);
    // The zone panel comes back, the knobs page goes.
    EXPECT_TRUE(editor.ZonePanel->isVisible());
    EXPECT_EQ(editor.ShownPage(), -1);

    // Before any refresh both panels stand left of the window.
    EXPECT_EQ(window->CMN_STPeq->geometry(), QRect(-800, 229, 727, 200));
    // Both right edges fall short of 0, so no strip of either panel shows: -800 + 727 = -73 for
    // the EQ and -970 + 889 = -81 for the compressor.
    EXPECT_EQ(window->CMN_STPcomp->geometry(), QRect(-970, 24, 889, 200));
    EXPECT_EQ(window->CMN_STPeqBar->geometry(), QRect(0, 0, 867, 21));
    // Laid out 18 high; its look makes it 20.
    EXPECT_EQ(window->ExitC->geometry(), QRect(793, 409, 52, 20));
    EXPECT_FALSE(window->Butt[0]->isVisible()) << "the Functions button is laid out hidden";
    EXPECT_FALSE(window->TimerEQ->isActive());

    // The second request skips the button and asks for the page directly. It has to find the
    // window already open, hence the same pointer and a count of one by name.
    editor.DisplayCon(SetupPageTable::EQComp);
    EXPECT_EQ(SetupEQCOMP::existing(), window);
    EXPECT_EQ(windowsNamed(QStringLiteral("SetupEQCOMP")), 1);
}

// Mode 0 comes twice: first it moves the panels from where they were laid out, then it has to undo
// what Mode 1 did. At -906 even the wider compressor panel ends at -906 + 889 = -17, outside the
// window.
TEST_F(SetupEQCOMPWindow, ModePlacesThePanelsAndShowsOrderAndBypass)
{
    SetupEQCOMP& window = open();
    const struct {
        int mode;
        int left;
        bool shown;
    } cases[] = {{0, -906, false}, {1, 6, true}, {0, -906, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setMode(c.mode);
        EXPECT_EQ(window.CMN_STPeq->pos(), QPoint(c.left, 229));
        EXPECT_EQ(window.CMN_STPcomp->pos(), QPoint(c.left, 24));
        // Visibility lives in the shared MLT_MEQ table, not in widgets, so it is read there and
        // then confirmed through the bar's own hit test.
        EXPECT_EQ(New_SetupModule::MLT_MEQ[Order].Visible, c.shown);
        EXPECT_EQ(New_SetupModule::MLT_MEQ[Bypass].Visible, c.shown);
        EXPECT_TRUE(New_SetupModule::MLT_MEQ[Mode].Visible);
        // An entry that is not visible must not be hit either: the same point gives Order in Mode
        // 1 and -1 in Mode 0.
        EXPECT_EQ(window.CMN_STPeqBar->FindControl(centre(Order).x(), 10), c.shown ? Order : -1);
    }
}

// nodump holds back one activation only. The steps run on one window in this order because the
// last one proves that the flag used up in the third does not linger.
TEST_F(SetupEQCOMPWindow, EveryActivationAsksForTheEffectsBlockUnlessHeldBack)
{
    SetupEQCOMP& window = open();
    const struct {
        const char* name;
        bool hold;
        QList<QByteArray> sent;
    } steps[] = {
        {"an activation asks", false, {effectsRequest()}},
        {"and so does the next", false, {effectsRequest()}},
        {"held back: nothing", true, {}},
        {"and the one after asks again", false, {effectsRequest()}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        window.nodump = s.hold;
        // Emptied on each pass, so that the comparison sees the requests of this activation alone.
        keyboard.clearSent();
        send(window, QEvent::WindowActivate);
        EXPECT_EQ(keyboard.sent(), s.sent);
        // The activation itself clears the flag; in the third step it was set to true just above.
        EXPECT_FALSE(window.nodump);
        // The window becomes the current form even when its request is held back.
        EXPECT_EQ(New_ProgramModule::Cur_Form, &window);
    }
}

TEST_F(SetupEQCOMPWindow, ClosesByOKEscAndTheModeSwitch)
{
    // The mode switch closes windows through a hook, so the editor's real closing function is put
    // behind it before the third way runs.
    setStandInHook(AppView::Slot, this, &AppView::Hooks::CloseWindow, &EditorCleanUp::CloseWindowsNamed);
    const struct {
        const char* name;
        std::function<void(SetupEQCOMP&)> close;
    } ways[] = {
        {"OK", [](SetupEQCOMP& w) { QTest::mouseClick(w.ExitC, Qt::LeftButton, Qt::NoModifier, QPoint(20, 9)); }},
        {"Esc", [](SetupEQCOMP& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"the mode switch", [](SetupEQCOMP&) { Win_Manage_Module::CleanUp(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        SetupEQCOMP& window = open();
        // Checked before closing, so that the 0 below is known to come from the close and not from
        // a flag that was never raised.
        ASSERT_EQ(Declaration_Module::SetupEQCOMP_Win, 1);
        way.close(window);
        // Deletion is deferred and no event loop runs here, so it is delivered by hand. From here
        // on the reference window dangles and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Declaration_Module::SetupEQCOMP_Win, 0);
        EXPECT_EQ(SetupEQCOMP::existing(), nullptr);
        // The slots have to be given back with the window: the refresh at the end of this pass
        // would otherwise call into deleted panels.
        EXPECT_FALSE(SetupView::EQComp.installed());
        EXPECT_FALSE(SetupView::CMN_STPeq.installed());
        EXPECT_FALSE(SetupView::CMN_STPcomp.installed());
        // A later effects block refreshes nothing here.
        setMode(1);
    }
}

// Each list of values starts after the stored 0 and ends on it again, so it covers the full cycle:
// 1, 2, 0 for a switch with three positions and 1, 0 for one with two.
TEST_F(SetupEQCOMPWindow, PressesStepTheSwitchesAndRedrawAtOnce)
{
    SetupEQCOMP& window = open();
    // Mode 1 brings the panels into the window, and the grab paints them once, so that there is a
    // drawn picture to compare with before the first press.
    setMode(1);
    (void)window.grab();
    const struct {
        const char* name;
        EQCompPanel* panel;
        int group;
        int id;
        QList<int> values;
    } cases[] = {
        {"SC Input", window.CMN_STPcomp, SetupGroup::Compressor, 2233, {1, 2, 0}},
        {"ComPrsChar", window.CMN_STPcomp, SetupGroup::Compressor, 2239, {1, 2, 0}},
        {"compressor In/Out", window.CMN_STPcomp, SetupGroup::Compressor, 2231, {1, 0}},
        {"EQ In/Out", window.CMN_STPeq, SetupGroup::EQ, 2189, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = centre(c.id);
        QList<int> seen;
        for (int i = 0; i < c.values.size(); ++i) {
            // QImage shares its pixels until one side is changed, so this copy keeps the old
            // picture while the panel draws the new one.
            const QImage before = c.panel->Surface();
            QTest::mouseClick(c.panel, Qt::LeftButton, Qt::NoModifier, at);
            seen << stored(c.group, c.id);
            EXPECT_NE(c.panel->Surface(), before) << "redrawn at once";
        }
        EXPECT_EQ(seen, c.values);
    }
    // The effects block has no parameter message for these: nothing goes
    // out until the whole block does.
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

// A press changes only the stored value. The panels keep their laid-out place until Display_FX
// runs, which stands here for the block coming back from the keyboard.
TEST_F(SetupEQCOMPWindow, TheBarStepsModeAndShowsItAtTheNextRefresh)
{
    SetupEQCOMP& window = open();
    CMN_STPeqBarCon& bar = *window.CMN_STPeqBar;
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, centre(Mode));
    EXPECT_EQ(stored(SetupGroup::EQCompBar, Mode), 1);
    EXPECT_EQ(window.CMN_STPeq->x(), -800) << "not before the block comes back";
    multi().Display_FX();
    EXPECT_EQ(window.CMN_STPeq->x(), 6);
    // Mode has two values, so the second press goes from 1 back to 0.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, centre(Mode));
    EXPECT_EQ(stored(SetupGroup::EQCompBar, Mode), 0);
}

TEST_F(SetupEQCOMPWindow, AKnobFollowsTheDragWithinItsRange)
{
    SetupEQCOMP& window = open();
    setMode(1);
    EQCompPanel& eq = *window.CMN_STPeq;
    const QvSVirPRGCont& gain = New_SetupModule::MLT_MEQ[2191];
    // The knob lies between the caption and the value under it.
    const QPoint knob(gain.Left + gain.width / 2, gain.Top + 40);
    // The press has to land on an entry, or the drags below would have nothing to turn; hence the
    // assertion.
    ASSERT_TRUE(eq.Event_MouseDown(knob.x(), knob.y()));
    // Up means a smaller y and a larger value. Only the direction is checked here, not how much a
    // pixel counts for.
    eq.Event_MouseDrag(knob.x(), knob.y() - 30);
    const int raised = stored(SetupGroup::EQ, 2191);
    EXPECT_GT(raised, 0);
    // 3000 pixels go far past either end, so the value must stop at the limit and not wrap. The
    // range is lopsided: 48 at the top, -127 at the bottom.
    eq.Event_MouseDrag(knob.x(), knob.y() - 3000);
    EXPECT_EQ(stored(SetupGroup::EQ, 2191), 48);
    eq.Event_MouseDrag(knob.x(), knob.y() + 3000);
    EXPECT_EQ(stored(SetupGroup::EQ, 2191), -127);
    eq.Event_MouseUp(knob.x(), knob.y() + 3000);
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(SetupEQCOMPWindow, ArrowKeysStepTheEntryUnderThePointer)
{
    SetupEQCOMP& window = open();
    setMode(1);
    EQCompPanel& eq = *window.CMN_STPeq;
    const QPoint gain = centre(2195);
    // The pointer's last place chooses the entry, while the keys go to the window, which has to
    // pass them on to it.
    eq.Event_MouseMove(gain.x(), gain.y());
    QTest::keyClick(&window, Qt::Key_Up);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(stored(SetupGroup::EQ, 2195), 2);
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(stored(SetupGroup::EQ, 2195), 1);
    // Off every entry, keys step nothing.
    eq.Event_MouseMove(150, 15);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(stored(SetupGroup::EQ, 2195), 1);
}

TEST_F(SetupEQCOMPWindow, FunctionsPastesTheCopiedEQAndTheWindowFollows)
{
    SetupEQCOMP& window = open();
    // A known position lets the place of the menu be worked out below.
    window.move(100, 50);
    // A block copied elsewhere, with its own EQ and compressor after its
    // first 154 data bytes: the multi's "Mode" (2284) 1, a bass gain of -20
    // (2191) and a compressor ratio of 30 (2251).
    QByteArray copied = device_wire::pattern(OldFX, 9);
    // The shown offsets follow the entry numbers less 2000: 2284 is the byte at 284, and a
    // two-byte value ends there, so 2191 fills 190 and 191.
    copied.replace(284, 1, "\x01");
    // Two bytes, high one first, in two's complement: 0xffec is 65516, and 65516 - 65536 = -20.
    copied.replace(190, 2, QByteArray::fromHex("ffec"));
    copied.replace(250, 2, QByteArray::fromHex("001e"));
    // The clipboard holds the block packed, as it travels to the keyboard, so the plain bytes are
    // packed here.
    Copy_Module::Copy_SetEQ = MIDI_codec_Module::Data_Pack(copied);
    ASSERT_EQ(stored(SetupGroup::EQCompBar, Mode), 0);

    AnsweringMenu menu;
    menu.code = Setup_Menu_Module::EQPaste;
    window.Butt_Click(0);
    EXPECT_EQ(menu.at, QPoint(100 + 17, 50 + 3 + 18)) << "at the button's lower-left corner";
    // The first FXKept bytes stay those of the edited multi; only what follows them is taken from
    // the clipboard.
    const QByteArray expected = device_wire::pattern(FXKept, 1) + copied.mid(FXKept);
    EXPECT_EQ(keyboard.sent(), QList<QByteArray>{device_wire::dumpReply(11, 0, 0, 1, 0, 1,
                                                                        MIDI_codec_Module::Data_Pack(expected))});
    EXPECT_EQ(multi().DATA.mid(FXAt, OldFX), expected);
    // The mirrored block refreshed the window with the values it holds.
    EXPECT_EQ(window.CMN_STPeq->x(), 6);
    EXPECT_EQ(New_SetupModule::MLT_MEQ[2191].mValue, -20);
    EXPECT_EQ(New_SetupModule::MLT_MEQ[2251].mValue, 30);

    keyboard.clearSent();
    // The menu script still answers with the paste, so a menu opened by this index would show up
    // as another block sent.
    window.Butt_Click(1);
    EXPECT_TRUE(keyboard.sent().isEmpty());
}

TEST_F(SetupEQCOMPWindow, TheDeferredSendSendsTheWholeEffectsBlock)
{
    SetupEQCOMP& window = open();
    // The timer's action is called directly, without waiting. Nothing was edited before, so the
    // block goes out whether or not it has changed.
    window.TimerEQ_Action();
    EXPECT_EQ(keyboard.sent(),
              QList<QByteArray>{device_wire::dumpReply(11, 0, 0, 1, 0, 1, multi().PackFX())});
}

TEST_F(SetupEQCOMPWindow, RendersTheWindow)
{
    // The pictures are for looking at, so the test runs only when a folder is named and is skipped
    // otherwise.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    SetupEQCOMP& window = open();
    // The values are written before setMode, whose refresh puts them on the panels. Entries from
    // 2231 up belong to the compressor, those below it to the EQ.
    for (const auto& [id, value] : std::vector<std::pair<int, int>>{
             {2189, 1}, {2191, 12}, {2193, 40}, {2195, -6}, {2205, 60}, {2231, 1}, {2233, 2}, {2237, 3}, {2253, -20}})
        multi().w_MULTI_PAR_VALUE(id < 2231 ? SetupGroup::EQ : SetupGroup::Compressor, 0, id, value);
    setMode(1);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-eq-comp.png")));
    // The second picture shows the window with both panels moved out to the left.
    setMode(0);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-eq-comp-master.png")));
}

} // namespace setup_eq_comp
