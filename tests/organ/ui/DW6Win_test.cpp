// The organ-mode window "DW6 Edit": what it holds once built and in which
// order, the column arranged page by page, activation and its request,
// closing, the envelope edits, the rename over the display, the program
// display and full displays, and received drawbars redrawn at once or from
// the one-shot timer.
#include "program/ui/ProgramWindowFixture.h"

#include "app/AppView.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/ui/RenWin.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawnControlTesting.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "device/NRPN_Module.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/EditorCleanUp.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Module.h"
#include "organ/DW6SlowSend.h"
#include "organ/DW6WinView.h"
#include "organ/OrganParameterRuns.h"
#include "organ/ui/DW6Win.h"
#include "program/MixerPView.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/New_ProgramModule_Layouts.h"
#include "program/VP_Module.h"
#include "organ/ui/FunWinKBCon.h"
#include "organ/ui/KBC_DrawBarCon.h"
#include "organ/ui/KBC_OutputCon.h"
#include "organ/ui/OrganMiscPanels.h"
#include "organ/ui/OrganPanels.h"
#include "program/layer_panels/ui/LRC_ASRPCon.h"
#include "program/layer_panels/ui/LRC_LFO2P.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/New_ProgramModule_Form.h"
#include "program/ui/VinfoP.h"
#include "support/ScriptedSeams.h"
#include "support/TopLevelWindows.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace organ_window_test {

// Also written into AskCommon, where byte 8 is 03. Change both together.
constexpr int Channel = 3;
// The dump request of the edit buffer's program-common block on channel 3.
const QByteArray AskCommon = QByteArray::fromHex("f07d0a0200020000030000" "00f7");

// Puts channel 3 into organ mode with its parameter tables built, but opens no window. Tests get
// one from shown(), which also activates it, or from DW6Win::instance(), which only creates it.
// The settings live in module globals, so TearDown() puts them back.
class OrganWindow : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        using namespace Declaration_Module;
        CUR_CHANNEL = Channel;
        // Deliberately not 0: the activation test expects the window to set the layer back to 0.
        CUR_LAYER = 2;
        // The mode is kept twice, per channel here and in the program itself. Activation goes by
        // DW6_MODE, a received common block by the program's DW6on.
        DW6_MODE[Channel] = true;
        edited(Channel).DW6on = true;
        New_ProgramModule::InstallChangeHandlers();
        // The tables drawn as the editor draws them: the painter first.
        ParameterControlDrawing::Install();
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
        New_ProgramModule::Initialize_QVSDW6();
        // Set to false before the call here and again in TearDown(), so every test builds these
        // entries from the same state.
        New_ProgramModule::Initialize_QVSLAY_DW6_OK = false;
        New_ProgramModule::Initialize_QVSLAY_DW6();
        // The organ page's layout, as start-up makes it.
        KB_BoundsModule::MakeKBbounds();
        // Drops the address parts the sender has cached, so what one test sent does not shorten
        // the messages of the next.
        NRPN_Module::Reset_NRPNs();
    }
    void TearDown() override
    {
        using namespace Declaration_Module;
        // The windows go first, while the tables, the handlers and the painter they use are still
        // in place.
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        CUR_CHANNEL = 0;
        CUR_LAYER = 0;
        DW6_MODE = {};
        MixerP_Win = 0;
        // Tests switch this on to get the macOS behaviour. Left on, it would change the scroll bar
        // and the drawbar redraws of later tests.
        MacModule::MACX = false;
        MixerPView::DISREC = false;
        DW6WinView::NoDump = false;
        AppView::Slot.clear();
        New_ProgramModule::Initialize_QVSLAY_DW6_OK = false;
        removeChangeHandlers();
        QvSVirPRGCont::Painter = nullptr;
    }

    // The window shown and activated as the editor opens it.
    DW6Win& shown()
    {
        // Creates and shows the window, so existing() is not null on the next line. Activating it
        // is a separate step, and that step triggers the request for the common block.
        DW6Win::showMe();
        DW6Win& window = *DW6Win::existing();
        QApplication::setActiveWindow(&window);
        return window;
    }
    void activateAgain(DW6Win& window)
    {
        // The focus has to be taken away first: Qt sends no activation event to a window that is
        // already the active one.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&window);
    }
    // Gives the named children in the order of QObject::children(), which is creation order until
    // a widget is raised or lowered. Unnamed objects and Qt's own "qt_" helpers are left out.
    static QStringList names(const QObjectList& objects)
    {
        QStringList found;
        for (QObject* o : objects) {
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                found << o->objectName();
        }
        return found;
    }
    // The column's tops, group by group, as the window shows them.
    static QList<int> tops(const DW6Win& w)
    {
        // The index of each group is its page number. KBC_EQ, KBC_DrawBar and LRC_LFO2 are missing
        // because they share the top of the tone wheel, output and LFO 1 panels.
        return {w.KBC_ToneWh->y(), w.CMN_FX->y(),     w.KBC_Output->y(), w.KBC_Percus->y(), w.KBC_Misc->y(),
                w.KBC_ModWin->y(), w.LRC_ASRP->y(),   w.LRC_LFO1->y(),   w.LRC_Fun->y()};
    }
};

TEST_F(OrganWindow, IsBuiltAsTheLayoutGivesItInItsCreationOrder)
{
    // Built without being shown, so the checks see the layout before any activation or page
    // change.
    DW6Win& window = DW6Win::instance();
    EXPECT_EQ(window.objectName(), "DW6Win");
    EXPECT_EQ(window.windowTitle(), "DW6 Edit");
    EXPECT_EQ(window.size(), QSize(1034, 740));
    // No narrower, nor lower than the percussion page, the tallest, shows
    // whole beside the page scroll bar.
    EXPECT_EQ(window.minimumSize(), QSize(1034, 62 + 350 + 2));
    // The layout's maximum height lay below its opening height.
    EXPECT_EQ(window.maximumWidth(), 1034);
    EXPECT_GE(window.maximumHeight(), 740);
    EXPECT_TRUE(Declaration_Module::DW6Win_win) << "a window only created counts as open";

    EXPECT_EQ(names(window.children()),
              (QStringList{"MoonC1", "LRC_ASRP", "LRC_LFO2", "LRC_LFO1", "LRC_Fun", "KBC_ToneWh", "CMN_FX", "ButSG",
                           "KBC_ModWin", "KBC_EQ", "KBC_DrawBar", "KBC_Misc", "TimCC", "ScrollMe",
                           "KBC_Percus", "KBC_Output"}));
    EXPECT_EQ(names(window.MoonC1->children()),
              (QStringList{"ButCT", "ButCT", "ButCT", "ButCT", "ButF", "ButF", "ButF", "ButF", "LCD", "ButCT", "ButCT",
                           "ButCT", "ButARP"}));
    // Page buttons in the order made: 4, 3, 0, 2, then 5, 6 and 1.
    QStringList captions;
    // The buttons all share one object name, so the search returns them in creation order, which
    // is not their order in the ButCT array.
    for (auto* b : window.MoonC1->findChildren<Button_Class*>(QStringLiteral("ButCT"), Qt::FindDirectChildrenOnly))
        captions << b->Caption();
    EXPECT_EQ(captions, (QStringList{"Pitch Amp", "Perc Click", "Tone Wheel", "Drawbars", "ASR LFO", "Functions",
                                     "Program FX"}));
    // Mapped to the window because the button's own position is relative to MoonC1.
    EXPECT_EQ(window.ButCT[0]->mapTo(&window, QPoint()), QPoint(443, 28));
    EXPECT_EQ(window.ButF[6]->mapTo(&window, QPoint()), QPoint(29, 30));
    EXPECT_EQ(window.ButF[6]->toolTip(), "Program Virtual Parameters ");
    EXPECT_EQ(window.LCD->mapTo(&window, QPoint()), QPoint(196, 10));
    // A page button's caption lights up under the pointer.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(window.ButCT[3], &enter);
    EXPECT_EQ(window.ButCT[3]->TextColor, QColor(0xFF, 0xFF, 0xFF));
    QApplication::sendEvent(window.ButCT[3], &leave);
    EXPECT_EQ(window.ButCT[3]->TextColor, QColor(0xDD, 0xDD, 0xDD));
    EXPECT_TRUE(window.ButSG[2]->isHidden());
    EXPECT_EQ(window.ButSG[2]->geometry(), QRect(561, -54, 158, 17));

    // Begins under the header at 62 and ends at 738, two pixels above the window's foot.
    EXPECT_EQ(window.ScrollMe->geometry(), QRect(1012, 62, 16, 676));
    // The last page number: the nine groups are pages 0 to 8.
    EXPECT_EQ(window.ScrollMe->Max, 8);
    EXPECT_EQ(window.TimCC->interval(), 10);
    EXPECT_EQ(window.ParTimer->interval(), 100);
    // The redraw timer runs once per start and rests until a received drawbar needs it.
    EXPECT_TRUE(window.TimCC->isSingleShot() && !window.TimCC->isActive());
    EXPECT_EQ(window.EnvASR[1]->parentWidget(), window.LRC_ASRP);
    EXPECT_EQ(window.EnvASR[1]->geometry(), QRect(769, 64, 205, 48));
    EXPECT_EQ(window.EnvASR[0]->MaxX, 249);
    EXPECT_TRUE(window.GLASR->isHidden());
    EXPECT_TRUE(window.GLLFO->isHidden());
    EXPECT_EQ(window.GLLFO->parentWidget(), static_cast<QWidget*>(window.LRC_LFO2));
}

TEST_F(OrganWindow, PagesBringTheirGroupUnderTheHeaderAndParkTheOnesAbove)
{
    DW6Win& window = shown();
    // Page 0, the whole column unshifted. The later positions all follow from these numbers.
    EXPECT_EQ(tops(window), (QList<int>{62, 276, 387, 671, 1025, 1161, 1435, 1569, 1703}));
    EXPECT_EQ(window.KBC_EQ->y(), 62);
    EXPECT_EQ(window.KBC_DrawBar->y(), 387);
    EXPECT_EQ(window.LRC_LFO2->y(), 1569);
    EXPECT_EQ(window.LRC_ASRP->x(), 4);

    QTest::mouseClick(window.ButCT[3], Qt::LeftButton);
    // Page 3 lifts the percussion panel from 671 to 62, a shift of 609. All groups below move by
    // the same amount, for instance 1025 - 609 = 416. The groups above are parked at -1000, out of
    // sight.
    EXPECT_EQ(tops(window), (QList<int>{-1000, -1000, -1000, 62, 416, 552, 826, 960, 1094}));
    EXPECT_EQ(window.ScrollMe->Value, 3);

    const struct {
        int button, page;
    } buttons[] = {{4, 5}, {6, 8}, {0, 0}, {5, 6}, {1, 1}, {2, 2}};
    for (const auto& b : buttons) {
        window.ButCT_Click(b.button);
        EXPECT_EQ(window.ScrollMe->Value, b.page) << "button " << b.button;
    }
    window.ButCT_Click(6);
    EXPECT_EQ(tops(window), (QList<int>{-1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000, 62}));

    // The scroll bar reaches the pages without a button.
    window.ScrollMe->SetPosition(4);
    // Page 4 shifts the column by 1025 - 62 = 963, so 1161 becomes 198 and 1703 becomes 740.
    EXPECT_EQ(tops(window), (QList<int>{-1000, -1000, -1000, -1000, 62, 198, 472, 606, 740}));
    window.ScrollMe->SetPosition(12);
    // A position past the end stops at Max, so 12 gives page 8.
    EXPECT_EQ(window.ScrollMe->Value, 8);
}

TEST_F(OrganWindow, OnlyTheScrollBarFollowsTheWindowsHeight)
{
    DW6Win& window = shown();
    // The minimum width of 1034 holds against the 900 asked for, so only the height changes: 500 -
    // 64 = 436 for the scroll bar.
    window.resize(900, 500);
    EXPECT_EQ(window.ScrollMe->geometry(), QRect(1012, 62, 16, 436));
    EXPECT_EQ(window.KBC_EQ->geometry(), QRect(398, 62, 610, 210));
    MacModule::MACX = true;
    // Called by hand because changing the flag causes no resize event. The bar then loses another
    // 16, from 436 to 420.
    window.ResizeMe();
    EXPECT_EQ(window.ScrollMe->height(), 420);
}

TEST_F(OrganWindow, ActivationAsksForTheCommonBlockUnlessTheFileMenuWasUsed)
{
    using namespace Declaration_Module;
    DW6Win& window = shown();
    // Exactly one request, though the window was both shown and activated.
    EXPECT_EQ(sysex(), QList<QByteArray>{AskCommon});
    EXPECT_EQ(CUR_LAYER, 0);
    EXPECT_EQ(New_ProgramModule::Cur_Form, &window);
    EXPECT_EQ(NRPN_Module::NRPN_1, 0);
    EXPECT_EQ(Win_Manage_Module::FRMcur, EditMenuCode::OrganEditor) << "the Edit menu serves the program";
    EXPECT_EQ(New_ProgramModule::QVSCOM[86].BackStyle, 2);
    EXPECT_EQ(New_ProgramModule::QVSCOM[87].BackStyle, 2);

    DW6WinView::NoDump = true;
    activateAgain(window);
    // Still the single request of the first activation. The flag is used up by this activation, so
    // the next one asks again.
    EXPECT_EQ(sysex().size(), 1) << "no request after the File menu";
    EXPECT_FALSE(DW6WinView::NoDump);
    activateAgain(window);
    EXPECT_EQ(sysex(), (QList<QByteArray>{AskCommon, AskCommon}));
}

TEST_F(OrganWindow, ActivationHidesTheWindowForAProgramNotInOrganMode)
{
    using namespace Declaration_Module;
    // Only the flag is set, no mixer window is opened. With it set, hiding the organ window has to
    // leave DISREC true.
    MixerP_Win = 1;
    DW6_MODE[Channel] = false;
    // Changed beforehand so that the check below proves the activation wrote 2 again, even though
    // it hides the window.
    New_ProgramModule::QVSCOM[86].BackStyle = 0;
    DW6Win& window = shown();
    EXPECT_TRUE(window.isHidden());
    EXPECT_TRUE(DW6Win_win) << "hidden, the window stays open";
    EXPECT_TRUE(sysex().isEmpty());
    EXPECT_TRUE(MixerPView::DISREC);
    EXPECT_EQ(New_ProgramModule::QVSCOM[86].BackStyle, 2);

    // The next organ program shows it again.
    DW6_MODE[Channel] = true;
    // Must bring back the hidden window itself. A second window at another address would fail the
    // next check.
    CommandModule::Edit_Program(Channel, true);
    EXPECT_EQ(DW6Win::existing(), &window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(OrganWindow, ClosesByTheUserByANonOrganProgramOnAnyChannelAndByTheCleanUp)
{
    using namespace Declaration_Module;
    AppView::Slot.install(this, {nullptr, &EditorCleanUp::CloseWindowsNamed});
    // Four ways to close, each run on a new window: close(), the Escape key, a standard program's
    // common block on channel 7, and the general clean-up.
    const std::function<void()> closers[] = {
        [] { DW6Win::existing()->close(); },
        [] { QTest::keyClick(DW6Win::existing(), Qt::Key_Escape); },
        [this] {
            // A program-common block of a standard program on another channel.
            edited(7).DW6on = false;
            edited(7).DAT_C = QByteArray(133, '\0');
            edited(7).Display_Common(7);
        },
        [] { Win_Manage_Module::CleanUp(); },
    };
    for (std::size_t i = 0; i < std::size(closers); ++i) {
        SCOPED_TRACE(i);
        // A QPointer turns null when the object is destroyed, which tells a deleted window from
        // one that is only hidden.
        QPointer<DW6Win> window(&shown());
        closers[i]();
        // A deferred delete waits for the event loop, which does not run here, so it is delivered
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_FALSE(DW6Win_win);
    }
    // An organ program's block on another channel leaves it open.
    QPointer<DW6Win> window(&shown());
    // The same block as in the third closer, with only DW6on changed: the organ flag alone decides
    // whether the window stays.
    edited(7).DW6on = true;
    edited(7).DAT_C = QByteArray(133, '\0');
    edited(7).Display_Common(7);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.isNull());
}

TEST_F(OrganWindow, AnEditWaitingForTheTimerWhenTheWindowClosesStillReachesTheKeyboard)
{
    using namespace New_ProgramModule;
    using OrganParameterRuns::messages;
    QPointer<DW6Win> window(&shown());
    // A drag step of the first Para Mid gain: stored, held back, handed on.
    QvSVirPRGCont& gain = QVSDW6[30];
    // Without this property the control would not be held back, and the test would show nothing
    // about the timer.
    ASSERT_TRUE(gain.BlockDragSend);
    // Removes the request sent by the opening, so that any message found later comes from the
    // edit.
    backend.clearSent();
    NRPN_Module::Reset_NRPNs();
    gain.mValue = 33;
    // Stores the 33 in PRG_DW6 and sends nothing yet. SlowParChange() then leaves the control to
    // the timer.
    gain.CEXE_ValueChanged(Channel, 0, 30, 33);
    DW6SlowSend::Shared().SlowParChange(gain);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull());
    // Closing neither sends the waiting edit early nor drops it: nothing has gone out, and the
    // timer is still running.
    EXPECT_TRUE(messages(backend.sent()).empty());

    // The timer belongs to the shared sender and not to the window, so it is still valid after the
    // window's deletion.
    const QTimer& timer = DW6SlowSend::Shared().ParTimer;
    ASSERT_TRUE(timer.isActive()) << "the timed send outlives the window";
    // Ends as soon as the timer has fired, and after 400 waits of 5 ms at the latest, so a timer
    // that never stops fails the test and does not hang it.
    for (int wait = 0; wait < 400 && timer.isActive(); ++wait)
        QTest::qWait(5);
    const std::vector<std::string> sent = messages(backend.sent());
    ASSERT_EQ(sent.size(), 1u);
    // messages() joins the two value halves and takes off 8192: 64 * 128 + 33 - 8192 = 33. The
    // address before the equals sign is not checked here.
    EXPECT_TRUE(sent[0].ends_with("=33")) << sent[0];
    EXPECT_EQ(PRG_DW6[Channel][30], 33);
}

TEST_F(OrganWindow, TheCommonBlockOfTheOrganProgramFillsTheDisplay)
{
    DW6Win& window = shown();
    NQ4ProgClass& program = edited(Channel);
    program.DAT_C = QByteArray(133, '\0');
    program.Rename("Jazzy");
    program.DW6on = true;
    program.Display_Common(Channel);
    // Compared by its beginning only, since the caption may carry padding after the name.
    EXPECT_TRUE(window.LCD->Caption[0].startsWith(QLatin1String("Jazzy")));
}

TEST_F(OrganWindow, EnvelopeEditsGoToTheAsrTheEnvelopeShows)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    NQ4ProgClass& program = edited(Channel);
    // An id of -1 means that table must stay untouched. Envelope 0 is tried with globals on and
    // off and goes to layer entry 89 both times.
    const struct {
        int envelope;
        bool globals;
        int commonId, layerId;
    } cases[] = {{1, true, 64, -1}, {1, false, -1, 94}, {0, true, -1, 89}, {0, false, -1, 89}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.envelope * 10 + c.globals);
        // All three candidates are zeroed in each round, so a 37 in the wrong one cannot be left
        // over from the round before.
        PRG_COM[Channel][64] = 0;
        PRG_LAY[Channel][0][94] = 0;
        PRG_LAY[Channel][0][89] = 0;
        program.GlobalsON = c.globals;
        const qsizetype before = backend.sent().size();
        // Emitted by hand in place of a mouse drag: point 2 is given the value 37.
        emit window.EnvASR[std::size_t(c.envelope)]->ValueChangedX(2, 37);
        EXPECT_EQ(PRG_COM[Channel][64], c.commonId == 64 ? 37 : 0);
        EXPECT_EQ(PRG_LAY[Channel][0][94], c.layerId == 94 ? 37 : 0);
        EXPECT_EQ(PRG_LAY[Channel][0][89], c.layerId == 89 ? 37 : 0);
        EXPECT_GT(backend.sent().size(), before) << "the edit goes to the keyboard";
    }
}

TEST_F(OrganWindow, AsrPointsChangedElsewhereMoveTheirEnvelope)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    // Written straight into the store, which tells nobody. The Par_SetValue calls below are what
    // move the envelopes.
    PRG_COM[Channel][64] = 55;
    PRG_LAY[Channel][0][90] = 66;
    window.Par_SetValueC(64);
    window.Par_SetValueL(90);
    EXPECT_EQ(window.EnvASR[1]->ValueX[2], 55);
    // Layer entry 90 is point 3 of envelope 0, one after entry 89, its point 2.
    EXPECT_EQ(window.EnvASR[0]->ValueX[3], 66);
}

TEST_F(OrganWindow, TheHeaderButtonsOpenTheProgramsMenusAndWindows)
{
    DW6Win& window = shown();
    edited(Channel).DAT_C = QByteArray(133, '\0');
    edited(Channel).Rename("Jazzy");
    // Collects the captions from the scripted menu, which records what would have been shown. Each
    // menu lives in its own block, so two never overlap.
    const auto captions = [](const AnsweringMenu& menu) {
        QStringList texts;
        for (const auto& item : menu.shown)
            texts << item.caption;
        return texts;
    };
    {
        // The menus open under the pressed button's lower left corner; the
        // File menu first spares the next activation its request.
        AnsweringMenu menu;
        QTest::mouseClick(window.ButF[1], Qt::LeftButton);
        EXPECT_EQ(captions(menu), (QStringList{"Save DW6 Program: Jazzy", "Load DW6 Program "}));
        EXPECT_EQ(menu.at, window.ButF[1]->mapToGlobal(QPoint(0, window.ButF[1]->height())));
        // Left set by the click, to be used up by the next activation.
        EXPECT_TRUE(DW6WinView::NoDump);
    }
    {
        AnsweringMenu menu;
        QTest::mouseClick(window.ButF[0], Qt::LeftButton);
        // Asserted before front() and back(), which must not be called on an empty list.
        ASSERT_EQ(captions(menu).size(), 3);
        EXPECT_EQ(captions(menu).front(), "Copy DW6 Program");
        EXPECT_EQ(captions(menu).back(), "Add to Program Library");
        EXPECT_EQ(menu.at, window.ButF[0]->mapToGlobal(QPoint(0, window.ButF[0]->height())));
    }
    QTest::mouseClick(window.ButF[6], Qt::LeftButton);
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_TRUE(VinfoP::existing()->isVisible()) << "Params shows the program's virtual parameters";

    // Arp opens the arpeggiator of the program, not of the multi zone.
    ArpEdit::showMe(ParameterFamily::Multi);
    QTest::mouseClick(window.ButARP, Qt::LeftButton);
    ASSERT_NE(ArpEdit::existing(), nullptr);
    EXPECT_EQ(ArpEdit::existing()->ArpX->ARP_PAR[6].DomainType, ParameterFamily::ProgramCommon);
}

TEST_F(OrganWindow, TheNameLabelOpensTheRenameFieldOverTheDisplay)
{
    DW6Win& window = shown();
    // The two trailing blanks must be gone in the rename field, which is expected to hold "Jazzy
    // Organ".
    window.LCD->SetCaptions({QStringLiteral("Jazzy Organ  "), QStringLiteral("Organ"), QStringLiteral("B3")}, 0, 0);
    emit window.LCD->Click(1);
    emit window.LCD->Click(2);
    EXPECT_EQ(RenWin::existing(), nullptr) << "the category labels do nothing";
    emit window.LCD->Click(0);
    RenWin* field = RenWin::existing();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->RenText->text(), "Jazzy Organ");
    EXPECT_EQ(field->FunctionX, "ProgComEdit");
    EXPECT_EQ(field->PrNo, Channel);
    // The field's position is in screen coordinates, so the display's corner is mapped to the
    // screen before comparing.
    EXPECT_EQ(field->geometry().topLeft(), window.LCD->mapToGlobal(QPoint()));
    EXPECT_EQ(field->geometry().size(), QSize(222, 25));
}

TEST_F(OrganWindow, ReceivedDrawbarsAreStoredAndRedrawnAtOnceOrFromOneTickOnMacOS)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    // The panel comparisons below need a window that is really on screen and has been painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    KBC_DrawBarCon& panel = *window.KBC_DrawBar;
    panel.repaint();
    // Cuts one drawbar out of the panel's drawn surface, so a change elsewhere on the panel does
    // not count.
    const auto drawbar = [&](int id) {
        const QvSVirPRGCont& c = QVSDW6[std::size_t(id)];
        return panel.Surface().copy(c.Left, c.Top, c.width, c.Height);
    };
    // Nine steps: a controller value of 127 is the drawbar's step 8.
    PRG_DW6[Channel][8] = 1;
    QImage before = drawbar(72);
    // Controller 71 sets drawbar 72. Further down, 72 sets drawbar 73 and 25 sets drawbar 80, so
    // the numbers keep no fixed distance.
    NQ4_MIDI_Module::UpdateCCcontrols(Channel, 71, 127);
    EXPECT_EQ(PRG_DW6[Channel][72], 8);
    EXPECT_NE(drawbar(72), before) << "drawn from the handler off macOS";
    EXPECT_FALSE(window.TimCC->isActive());
    EXPECT_FALSE(window.Dirty().pending(72));

    MacModule::MACX = true;
    const QImage before73 = drawbar(73), before80 = drawbar(80);
    // Two values for one drawbar before the tick: the store keeps the later one, and a single
    // redraw serves both.
    NQ4_MIDI_Module::UpdateCCcontrols(Channel, 72, 60);
    NQ4_MIDI_Module::UpdateCCcontrols(Channel, 72, 127);
    NQ4_MIDI_Module::UpdateCCcontrols(Channel, 25, 127);
    EXPECT_EQ(PRG_DW6[Channel][73], 8);
    EXPECT_EQ(PRG_DW6[Channel][80], 8);
    EXPECT_EQ(drawbar(73), before73) << "not drawn in the handler on macOS";
    EXPECT_TRUE(window.Dirty().pending(73));
    EXPECT_TRUE(window.Dirty().pending(80));
    ASSERT_TRUE(window.TimCC->isActive());
    // Waits at most 200 times 5 ms for a timer set to 10 ms.
    for (int wait = 0; wait < 200 && window.TimCC->isActive(); ++wait)
        QTest::qWait(5);
    ASSERT_FALSE(window.TimCC->isActive());
    EXPECT_NE(drawbar(73), before73);
    EXPECT_NE(drawbar(80), before80);
    EXPECT_FALSE(window.Dirty().pending(73)) << "each flag is cleared by its redraw";
    EXPECT_FALSE(window.Dirty().pending(80));

    // A tick with no flag set redraws nothing.
    before = panel.Surface().copy();
    // The value changes but no flag is set, so a tick that redrew every drawbar would alter the
    // picture and fail.
    PRG_DW6[Channel][73] = 2;
    window.TimCC_Action();
    EXPECT_EQ(panel.Surface(), before);
}

TEST_F(OrganWindow, AnArrowKeyOnAHeldBackOrganControlReachesTheKeyboardFromTheTimer)
{
    using namespace New_ProgramModule;
    using OrganParameterRuns::messages;
    DW6Win& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // "Upper Vol" (organ 25) on the tone wheel panel, armed by hovering it.
    const QvSVirPRGCont& volume = QVSDW6[25];
    PRG_DW6[Channel][25] = 0;
    window.KBC_ToneWh->repaint();
    // A point inside the control. Hovering makes it the active control, and the arrow key acts on
    // that one.
    QTest::mouseMove(window.KBC_ToneWh, {volume.Left + 20, volume.Top + 30});
    ASSERT_EQ(QVSACT, &QVSDW6[25]);
    ASSERT_TRUE(ACT_READY);
    backend.clearSent();
    NRPN_Module::Reset_NRPNs();

    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(PRG_DW6[Channel][25], 1);
    EXPECT_TRUE(messages(backend.sent()).empty()) << "held back like a wheel step";
    ASSERT_TRUE(window.ParTimer->isActive());
    for (int wait = 0; wait < 200 && window.ParTimer->isActive(); ++wait)
        QTest::qWait(5);
    const std::vector<std::string> sent = messages(backend.sent());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].ends_with("=1")) << sent[0];

    // A step the range refuses has nothing to send.
    PRG_DW6[Channel][25] = QVSDW6[25].mValue = QVSDW6[25].Max;
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_FALSE(window.ParTimer->isActive());
}

TEST_F(OrganWindow, ReceivedBlocksAndSwitchesAreDrawnAtOnceThroughTheHooksTheWindowInstalls)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NQ4ProgClass& program = edited(Channel);
    // Shown values the blocks below change: the EQ's first gain (organ 28),
    // the output gain (common 55) and the level (layer 76).
    PRG_DW6[Channel][28] = 40;
    PRG_COM[Channel][55] = 20;
    // Painted once so that each surface already shows the values just set. Otherwise the first
    // drawing would count as the change.
    for (OrganPanel* panel : std::initializer_list<OrganPanel*>{window.KBC_EQ, window.KBC_Output, window.KBC_Percus})
        panel->repaint();
    const auto rectOf = [](const QvSVirPRGCont& c) { return QRect(c.Left, c.Top, c.width, c.Height); };
    // Nothing below runs the event loop: only a redraw the reception asks
    // for changes what a panel shows.
    const auto drawnIn = [&](const OrganPanel& panel, const QImage& before, const QvSVirPRGCont& control) {
        const QRect changed = DrawnControlTesting::difference(before, panel.Surface());
        return !changed.isEmpty() && rectOf(control).contains(changed);
    };

    // The common block of the organ program: its values, then DisplayCOM.
    QImage before = window.KBC_Output->Surface().copy();
    program.DAT_C = QByteArray(133, '\0');
    program.Display_Common(Channel);
    // Confirms that the zero block replaced the 20, so the picture has a reason to change.
    ASSERT_EQ(PRG_COM[Channel][55], 0);
    EXPECT_TRUE(drawnIn(*window.KBC_Output, before, QVSCOM[55])) << "the output gain";

    // The virtual parameter block: the layer's values (DisplayLayer), then
    // the organ's (DisplayKB).
    before = window.KBC_Output->Surface().copy();
    const QImage eqBefore = window.KBC_EQ->Surface().copy();
    // Not part of the block: the level is changed in the store alone and shows up only if
    // Display_VPT() also refreshes the layer's values.
    PRG_LAY[Channel][0][76] = -40;
    program.DAT_K = QByteArray(92, '\0');
    program.Display_VPT(Channel);
    ASSERT_EQ(PRG_DW6[Channel][28], 0);
    EXPECT_TRUE(drawnIn(*window.KBC_Output, before, QVSLAY[76])) << "the level";
    EXPECT_TRUE(drawnIn(*window.KBC_EQ, eqBefore, QVSDW6[28])) << "the EQ gain";

    // A received controller that switches percussion on redraws only its LED,
    // at once, on whatever page.
    auto& table = VP_Module::INFOVP[std::size_t(Channel)];
    // Links organ entry 43 to virtual parameter 7, and that one to controller 80. A value of 127
    // on controller 80 therefore switches entry 43 to 1.
    table.DW6_Control[43] = 7;
    table.PVP.vp_MidiCC[7] = 80;
    PRG_DW6[Channel][43] = 0;
    before = window.KBC_Percus->Surface().copy();
    NQ4_MIDI_Module::UpdateCCcontrols(Channel, 80, 127);
    ASSERT_EQ(PRG_DW6[Channel][43], 1);
    EXPECT_TRUE(drawnIn(*window.KBC_Percus, before, QVSDW6[43])) << "Percussion On/Off";
    // Put back here because TearDown() does not reset this table, and the link would reach later
    // tests.
    table = {};
}

TEST_F(OrganWindow, AChangedValueIsRedrawnOnThePanelThatShowsIt)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    // Each panel in view in turn, a value of it changed in the store and the
    // window told: the panel's surface shows the new value.
    const struct {
        const char* what;
        int page;
        OrganPanel* panel;
        OrganPageRouting::Table table;
        int id;
        int value;
    } cases[] = {
        {"misc: volume adjust", 4, window.KBC_Misc, OrganPageRouting::Table::Organ, 24, 90},
        {"pitch and amp: coarse", 5, window.KBC_ModWin, OrganPageRouting::Table::Layer, 210, 24},
        {"output: gain", 2, window.KBC_Output, OrganPageRouting::Table::Common, 57, 100},
        {"functions: function 1", 8, window.LRC_Fun, OrganPageRouting::Table::Layer, 112, 3},
    };
    for (const auto& c : cases) {
        window.ArrControls(c.page);
        // Lets the paints caused by the page change finish, so the picture taken next differs only
        // through the changed value.
        QApplication::processEvents();
        const QImage before = c.panel->Surface();
        // The table decides both the store to write and the call that reports it. Layer values go
        // to layer 0, the layer an organ program uses here.
        switch (c.table) {
        case OrganPageRouting::Table::Organ:
            PRG_DW6[Channel][std::size_t(c.id)] = c.value;
            window.Par_SetValueK(c.id);
            break;
        case OrganPageRouting::Table::Common:
            PRG_COM[Channel][std::size_t(c.id)] = c.value;
            window.Par_SetValueC(c.id);
            break;
        case OrganPageRouting::Table::Layer:
            PRG_LAY[Channel][0][std::size_t(c.id)] = c.value;
            window.Par_SetValueL(c.id);
            break;
        }
        EXPECT_NE(c.panel->Surface(), before) << c.what;
    }
}

TEST_F(OrganWindow, TheGlobalsSwitchRebindsTheSecondAsrAndLfo2)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Button 5 opens page 6, which brings the ASR panel to the top.
    window.ButCT_Click(5);
    const std::vector<int> layerAsr{86, 87, 88, 89, 90, 91, 92, 93, 94, 95};
    ASSERT_EQ(window.LRC_ASRP->CntP(), layerAsr);
    ASSERT_EQ(window.LRC_LFO2->CntP(), (std::vector<int>{101, 102, 103, 104, 105}));
    // The layer's second ASR and the program's own hold different values.
    PRG_LAY[Channel][0][93] = 0;
    // The layer's attack is at 0 and the program's at its maximum, so the two pictures cannot look
    // alike by chance.
    PRG_COM[Channel][63] = QVSCOM[63].Max;
    window.LRC_ASRP->repaint();
    const QvSVirPRGCont& attack = QVSCOM[63];
    const QRect place(attack.Left, attack.Top, attack.width, attack.Height);
    const QImage layerShown = window.LRC_ASRP->Surface().copy(place);

    edited(Channel).GlobalsON = true;
    // Setting GlobalsON changes only the program. This call makes the panels take up the other
    // controls.
    PRGGLB_SET_K();
    // Only the second half is exchanged, 91 to 95 for 61 to 65. LFO 2 changes completely, 101 to
    // 105 for 71 to 75.
    EXPECT_EQ(window.LRC_ASRP->CntP(), (std::vector<int>{86, 87, 88, 89, 90, 61, 62, 63, 64, 65}));
    EXPECT_EQ(window.LRC_ASRP->Control(63), &QVSCOM[63]);
    EXPECT_EQ(window.LRC_ASRP->Control(88), &QVSLAY[88]) << "ASR 1 stays the layer's";
    EXPECT_EQ(window.LRC_LFO2->CntP(), (std::vector<int>{71, 72, 73, 74, 75}));
    EXPECT_EQ(window.LRC_LFO2->Control(71), &QVSCOM[71]);
    // The panels repaint through the event loop, so it has to run before the surface is compared.
    QApplication::processEvents();
    EXPECT_NE(window.LRC_ASRP->Surface().copy(place), layerShown) << "the program's ASR is shown";

    edited(Channel).GlobalsON = false;
    PRGGLB_SET_K();
    EXPECT_EQ(window.LRC_ASRP->CntP(), layerAsr);
    EXPECT_EQ(window.LRC_ASRP->Control(93), &QVSLAY[93]);
    EXPECT_EQ(window.LRC_LFO2->Control(101), &QVSLAY[101]);
    QApplication::processEvents();
    EXPECT_EQ(window.LRC_ASRP->Surface().copy(place), layerShown);
}

TEST_F(OrganWindow, LiveDrawbarModeTakesTheDrawbarsOffThePanel)
{
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ButCT_Click(2);
    KBC_DrawBarCon& panel = *window.KBC_DrawBar;
    const QRect bars(176, 29, 472, 164);
    panel.repaint();
    const QImage preset = panel.Surface().copy(bars);
    // The drawbars must be visible against the bare housing picture, or the comparison in live
    // mode would prove nothing.
    ASSERT_NE(preset, panel.Pic.copy(bars));

    PRG_DW6[Channel][7] = 1;
    window.Par_SetValueK(7);
    for (int id = 72; id <= 80; ++id)
        EXPECT_FALSE(QVSDW6[std::size_t(id)].Visible) << id;
    // A hidden drawbar cannot be hit either. The same point finds drawbar 72 again once the mode
    // is back at 0.
    EXPECT_EQ(panel.FindControl(196, 100), -1);
    panel.repaint();
    EXPECT_EQ(panel.Surface().copy(bars), panel.Pic.copy(bars)) << "only the housing shows";

    PRG_DW6[Channel][7] = 0;
    window.Par_SetValueK(7);
    EXPECT_EQ(panel.FindControl(196, 100), 72);
    // No repaint() this time: returning to preset mode has to draw the drawbars by itself.
    EXPECT_EQ(panel.Surface().copy(bars), preset);
}

TEST_F(OrganWindow, RendersTheWindowOnPagesZeroAndThree)
{
    // The pictures are for looking at and are compared with nothing. Without the variable the test
    // is skipped.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the pictures to";
    using namespace New_ProgramModule;
    DW6Win& window = shown();
    NQ4ProgClass& program = edited(Channel);
    program.DAT_C = QByteArray(133, '\0');
    program.Rename("Jazzy Organ");
    program.Display_Common(Channel);
    // A tonewheel organ in nine drawbar steps, percussion and key click on.
    const struct {
        int id, value;
    } organ[] = {{8, 1},   {43, 1},  {9, 1},   {44, 1},  {48, 2},  {49, 4},  {47, 3},  {40, 60},
                 {41, 173}, {42, 20}, {52, 180}, {56, 40}, {60, -30}, {12, 64}, {70, 3},  {25, -6},
                 {13, 1},  {23, 2},  {28, 20}, {29, 40}, {30, -15}, {31, 57}, {36, 10}, {37, 100}};
    for (const auto& v : organ)
        PRG_DW6[Channel][std::size_t(v.id)] = v.value;
    // Spreads the nine drawbars over all steps from 0 to 8: 72 gives 360 % 9 = 0, 73 gives 5, 74
    // gives 1.
    for (int id = 72; id <= 80; ++id)
        PRG_DW6[Channel][std::size_t(id)] = (id * 5) % 9;
    // The values were written straight into the stores, so the window has to be told to show them
    // before it is grabbed.
    window.DisplayLayer();
    window.DisplayKB();
    // save() returns false when the folder does not exist, so a mistyped path fails the test.
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/organ-window-page0.png")));
    window.ButCT_Click(3);
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/organ-window-page3.png")));
}

} // namespace organ_window_test
