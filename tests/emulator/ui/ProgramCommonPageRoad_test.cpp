// The program common page over the virtual back end to the keyboard
// emulator: opening it fetches the program it shows, its edits reach the
// keyboard as parameter messages or as one common block, and its layer
// actions change the keyboard's layers.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"
#include "emulator/ReplyGate.h"
#include "emulator/SlowKeyboard.h"
#include "emulator/TransferRoad.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "arpeggiator/ArpBlocks.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/ArpPanelPoints.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "arpeggiator/ui/SeqClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ButtonLayerClass.h"
#include "controls/ui/LCDClass.h"
#include "effects/FX_menu_Module.h"
#include "emulator/ObjectServer.h"
#include "library/Copy_Module.h"
#include "main/Win_Manage_Module.h"
#include "program/Program_Menu_Module.h"
#include "program/Layer_Menu_Module.h"
#include "program/ui/LAYR.h"
#include "app/Speech_Module.h"
#include "device/AnswerWatch.h"
#include "device/DumpReq_Module.h"
#include "device/FIFOClass.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/M_REC_SM.h"
#include "support/LibraryEntries.h"
#include "library/Lib_Prg_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"
#include "model/ProgramImageFixture.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/PrgCOMMView.h"
#include "program/ProgramTables.h"
#include "program/ui/LayerSumCon.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/ProgramWindowFixture.h"
#include "program/ui/WinCopyLayer.h"
#include "support/ScriptedSeams.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace rt9emu;
using emulator_testing::hex;
using emulator_testing::waitFor;

constexpr int Channel = 3;
wire::Address at(int part, int index = 0) { return {2, 0, Channel, part, index}; }

class ProgramCommonPageRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        New_ProgramModule::InstallChangeHandlers();
        Program_Banks_Module::FillCategoryNames();
        Declaration_Module::CUR_CHANNEL = Channel;
        M_BAR_PN::Panel::install();
        // The progress panel up while the keyboard answers, as the desktop
        // runs it.
        dialogs.onModal = emulator_testing::runUntilClosed;

        // The keyboard holds a piano of three layers on channel 4.
        KeyboardState& k = emulator.keyboard();
        QByteArray common(133, '\0');
        common[5] = 1;  // PIANO
        common[6] = 3;  // Triple
        common[35] = 3;
        k.block(at(0)).name = QByteArray("Emu Grand").leftJustified(20, '\0');
        k.block(at(0)).data = common;
        for (int i = 0; i < 3; ++i) {
            QByteArray layer = foldableLayerRecord();
            layer.replace(290, 6, QByteArray("Part ") + QByteArray::number(i + 1));
            k.block(at(1, i)).data = layer;
        }
        k.setLayerCount(0, Channel, 3);
        k.block(at(4)).data = hex("00000004 01020304");  // an info page
        // The template a new layer starts from.
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(999)->DATA = ProgramImageFixture::build({}).image;
    }
    void TearDown() override
    {
        M_BAR_PN::Panel::uninstall();
        dialogs.onModal = nullptr;
        delete M_BAR_PN::Panel::existing();
        using Kind = QvSVirPRGCont::HandlerKind;
        for (Kind kind : {Kind::ValueChanged, Kind::RightClick, Kind::MouseUp})
            for (int route : {701, 707, 709, 379, 799})
                QvSVirPRGCont::setHandler(kind, route, nullptr);
        Declaration_Module::CUR_CHANNEL = 0;
        Copy_Module::Copy_Layer.clear();
        Copy_Module::Copy_Program = {};
        Copy_Module::Copy_FXChain = {};
        Copy_Module::Copy_Program_Count = Copy_Module::Copy_FXChain_Count = 0;
    }

    // The page open on the keyboard's program.
    PrgCOMM& openPage()
    {
        PrgCOMM::showMe();
        PrgCOMM& page = *PrgCOMM::existing();
        EXPECT_TRUE(waitFor([&] { return page.LSUM->LYR[2]->CapName == "Part 3"; }));
        return page;
    }
    QList<QByteArray> sysexSent() const
    {
        QList<QByteArray> found;
        for (const QByteArray& m : backend.sent())
            if (m.startsWith('\xF0'))
                found << m;
        return found;
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
    FreshProgramTables tables;
};

TEST_F(ProgramCommonPageRoad, OpeningThePageShowsTheKeyboardsProgram)
{
    PrgCOMM& page = openPage();
    const QList<QByteArray> requests = sysexSent().mid(0, 2);
    EXPECT_EQ(requests, (QList<QByteArray>{hex("f07d0a0200 02 0000 03 00 00 00 f7"),
                                           hex("f07d0a0200 02 0000 03 03 00 00 f7")}))
        << "the common block, then the layer summary";
    EXPECT_EQ(page.LCD->Caption[0], "Emu Grand");
    EXPECT_EQ(page.LCD->Caption[1], "PIANO");
    EXPECT_EQ(page.LCD->Caption[2], "Triple");
    EXPECT_EQ(page.LCD->Caption[3], "Layers:3");
    EXPECT_EQ(page.LSUM->L_Count, 2);
    EXPECT_EQ(page.LSUM->LYR[0]->CapName, "Part 1");
    EXPECT_TRUE(page.LSUM->LYR[3]->isHidden());
}

TEST_F(ProgramCommonPageRoad, ArpOpensTheEditorOnTheChannelsArpeggiatorWhoseLatchEditReachesTheKeyboard)
{
    emulator.keyboard().block(at(6)).data = stepBlock(3, -1, 20);
    PrgCOMM& page = openPage();
    QTest::mouseClick(page.ButC[PrgCOMM::ArpButton], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ArpEdit* arp = ArpEdit::existing();
    ASSERT_TRUE(arp);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(arp, &activation);
    const SeqClassModel& grid = arp->ArpSeq->Model();
    EXPECT_TRUE(waitFor([&] { return grid.NumOfSteps == 3 && grid.ValueNOTE[2] == 22; }));
    EXPECT_TRUE(arp->ArpSeq->isVisible());
    EXPECT_EQ(arp->windowTitle(), QStringLiteral("Arp Settings"));

    // "Latch" chosen from the menu of a contextual click on it goes to the
    // channel's program.
    Arp_Module::InstallArpeggiatorChanges();
    const auto uninstall = qScopeGuard([] {
        for (auto kind : {QvSVirPRGCont::HandlerKind::ValueChanged, QvSVirPRGCont::HandlerKind::ShowMenu})
            QvSVirPRGCont::setHandler(kind, ParameterFamily::ArpeggiatorGroup, nullptr);
    });
    {
        AnsweringMenu menu;
        menu.path = {QStringLiteral("Auto")};
        QTest::mouseClick(arp->ArpX, Qt::RightButton, Qt::NoModifier,
                          arp_panel::onValue(*arp->ArpX, ArpParameters::Latch));
    }
    const KeyboardState::ParameterAddress latch{Channel, 1, 0, 6, 0, 3};
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().parameters.value(latch, 999) == 4; }))
        << emulator.keyboard().parameters.value(latch, 999);
    arp->close();
    Arp_Module::ARP_VAL.fill(0);
}

TEST_F(ProgramCommonPageRoad, EditsReachTheKeyboardAsAMessageOrAsOneCommonBlock)
{
    openPage();
    KeyboardState& k = emulator.keyboard();

    // Portamento has a message of its own.
    New_ProgramModule::PCMN_ValueChanged(Channel, 104, 1);
    // Segment 1, parameter 25 of the program-common page.
    const KeyboardState::ParameterAddress portamento{Channel, 1, 0, 1, 0, 25};
    EXPECT_TRUE(waitFor([&] { return k.parameters.value(portamento, -1) == 1; }));

    // Function input b (69) has none: the block follows, once for three edits.
    ASSERT_TRUE(waitFor([&] { return !PrgCOMM::existing()->Dreq->isActive(); }));
    QTest::qWait(100);
    backend.clearSent();
    for (int value : {4, 5, 6})
        New_ProgramModule::PCMN_ValueChanged(Channel, 69, value);
    EXPECT_TRUE(sysexSent().isEmpty()) << "nothing at once";
    ASSERT_TRUE(waitFor([&] { return k.block(at(0)).data[69] == 6; }));
    QTest::qWait(400);
    EXPECT_EQ(sysexSent().size(), 1);
    EXPECT_EQ(k.block(at(0)).data[36] & 2, 2) << "portamento still on";
}

TEST_F(ProgramCommonPageRoad, AddDuplicateAndRemoveChangeTheKeyboardsLayers)
{
    KeyboardState& k = emulator.keyboard();
    // "Part 3" plays the effects of "Part 2" ("Layer FX Mode:" 2, "From:"
    // layer index 1).
    k.block(at(1, 2)).data[280] = 2;
    k.block(at(1, 2)).data[281] = 1;
    PrgCOMM& page = openPage();

    page.ButC_Click(PrgCOMM::AddButton);
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 4; }));
    if (WinCopyLayer* dialog = WinCopyLayer::existing())
        dialog->close();
    EXPECT_TRUE(waitFor([&] { return page.LSUM->L_Count == 3; })) << "the page asks for the program again";

    {
        AnsweringMenu menu;
        menu.code = 101;  // "Duplicate 2 Part 2"
        page.ButC_Click(PrgCOMM::DuplicateButton);
        ASSERT_EQ(menu.shown.size(), 4);
        EXPECT_EQ(menu.shown[1].caption, "Duplicate 2 Part 2");
    }
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 5; }));
    EXPECT_EQ(k.block(at(1, 4)).data.mid(290, 6), QByteArray("Part 2"));

    {
        AnsweringMenu menu;
        menu.code = 100;  // "Remove 1 Part 1"
        page.ButC_Click(PrgCOMM::RemoveButton);
    }
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 4; }));
    EXPECT_EQ(k.block(at(1, 0)).data.mid(290, 6), QByteArray("Part 2"));
    // "Part 3" moved down one place and still takes "Part 2"'s effects, now
    // at index 0.
    const QByteArray moved = k.block(at(1, 1)).data;
    EXPECT_EQ(moved.mid(290, 6), QByteArray("Part 3"));
    EXPECT_EQ(std::pair(int(moved.at(280)), int(moved.at(281))), std::pair(2, 0));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A layer copied in the layer editor comes from the keyboard; pasted as a
// new layer from its row's menu and removed again, it leaves the keyboard
// with the layers it had.
TEST_F(ProgramCommonPageRoad, ALayerCopiedInTheLayerEditorIsPasteAddedAndRemovedAgain)
{
    KeyboardState& k = emulator.keyboard();
    QList<QByteArray> original;
    for (int i = 0; i < 3; ++i)
        original << k.block(at(1, i)).data;
    PrgCOMM& page = openPage();

    emit page.LSUM->LYR[1]->Click();
    ASSERT_TRUE(waitFor([] { return LAYR::existing() && LAYR::existing()->LCD->Caption[0] == "02   Part 2"; }));
    // The keyboard's layer 2 changes after the editor has shown it.
    k.block(at(1, 1)).data[100] = 'k';
    original[1][100] = 'k';
    {
        AnsweringMenu menu;
        menu.code = Layer_Menu_Module::EditCopy;
        emit LAYR::existing()->ButL[1]->Click();
        ASSERT_FALSE(menu.shown.isEmpty());
        EXPECT_EQ(menu.shown[0].caption, "Copy Layer 2");
    }
    ASSERT_TRUE(waitFor([] { return !Copy_Module::Copy_Layer.isEmpty(); }));
    EXPECT_EQ(Copy_Module::Layer_Clip_Record(Copy_Module::Copy_Layer), original[1]);

    {
        AnsweringMenu menu;
        menu.code = Layer_Menu_Module::PasteAddLayer;
        emit page.LSUM->LYR[0]->Pop(10, 10);
        EXPECT_TRUE(menu.shown.contains(Menu_Module::MenuItem{"Paste-add Layer Part 2", menu.code.value()}));
    }
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 4; }));
    EXPECT_EQ(k.block(at(1, 3)).data, original[1]);
    // The page reads the program back and shows the added layer.
    EXPECT_TRUE(waitFor([&] { return page.LSUM->L_Count == 3; }));
    EXPECT_EQ(page.LCD->Caption[3], "Layers:4");
    EXPECT_EQ(page.LSUM->LYR[3]->CapName, "Part 2");
    EXPECT_TRUE(page.LSUM->LYR[3]->isVisible());

    {
        AnsweringMenu menu;
        menu.code = Layer_Menu_Module::RemoveLayer;
        emit page.LSUM->LYR[3]->Pop(10, 10);
    }
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 3; }));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(k.block(at(1, i)).data, original[i]) << "layer " << i;

    // A new layer from the same menu shows the same way. The removal's
    // window has closed over the page, which the desktop activates again.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&page, &activation);
    ASSERT_TRUE(waitFor([&] { return page.LSUM->L_Count == 2; }));
    {
        AnsweringMenu menu;
        menu.code = Layer_Menu_Module::AddNewLayer;
        emit page.LSUM->LYR[0]->Pop(10, 10);
    }
    ASSERT_TRUE(waitFor([&] { return k.layerCount(0, Channel) == 4; }));
    EXPECT_TRUE(waitFor([&] { return page.LSUM->L_Count == 3; }));
    EXPECT_EQ(page.LCD->Caption[3], "Layers:4");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The page's own fetch, as EDIT opens it, when the keyboard loses its answers:
// the request goes out once more after the time limit, and the page shows
// the program when that one is answered; when it is not either, one message
// says so and the page shows what the editor held until the keyboard's
// answers come after all.
TEST_F(ProgramCommonPageRoad, AnUnansweredFetchOfThePageIsAskedAgainThenTold)
{
    const int period = FIFOClass::AnswerTimeoutMs;
    FIFOClass::AnswerTimeoutMs = 50;
    const auto restore = qScopeGuard([period] { FIFOClass::AnswerTimeoutMs = period; });
    const QByteArray commonRequest = hex("f07d0a0200 02 0000 03 00 00 00 f7");
    const auto commonRequests = [&] { return sysexSent().count(commonRequest); };
    const struct {
        const char* name;
        bool answeredAgain;
        QStringList told;
    } cases[] = {
        {"the answers to the first request lost", true, {}},
        {"every answer lost", false,
         {QStringLiteral("The keyboard did not answer the request for the program on channel 4; the editor shows "
                         "its own copy until the keyboard answers.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete PrgCOMM::existing();
        Program_Banks_Module::NQ4EDIT[Channel] = std::make_unique<NQ4ProgClass>();
        const QByteArray held = edited(Channel).DAT_C;
        dialogs.messages.clear();
        backend.clearSent();
        ReplyGate gate(emulator);
        gate.holding = true;
        PrgCOMM::showMe();
        PrgCOMM& page = *PrgCOMM::existing();
        ASSERT_TRUE(waitFor([&] { return commonRequests() == 1; }));
        // The keyboard's answers to it, held and then lost.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        gate.held.clear();
        gate.holding = !c.answeredAgain;
        ASSERT_TRUE(waitFor([&] { return commonRequests() == 2; })) << "asked for once more";
        if (c.told.isEmpty())
            EXPECT_TRUE(waitFor([&] { return page.LCD->Caption[0] == "Emu Grand"; }));
        else
            EXPECT_TRUE(waitFor([&] { return !dialogs.messages.isEmpty(); }));
        // Nothing more comes of the fetch.
        QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(commonRequests(), 2) << "asked for no more than twice";
        EXPECT_EQ(dialogs.messages, c.told);
        if (c.told.isEmpty())
            continue;
        EXPECT_EQ(edited(Channel).DAT_C, held);
        // The page active again once the message is answered: it asks, and
        // tells nothing more while the keyboard stays silent.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&page, &activate);
        ASSERT_TRUE(waitFor([&] { return commonRequests() == 4; })) << "asked for once more";
        QTest::qWait(3 * FIFOClass::AnswerTimeoutMs);
        EXPECT_EQ(dialogs.messages, c.told);
        // The keyboard's answers arriving at last: the page shows them.
        gate.holding = false;
        gate.release();
        EXPECT_TRUE(waitFor([&] { return page.LCD->Caption[0] == "Emu Grand"; }));
        EXPECT_EQ(dialogs.messages, c.told);
    }
}

// A fetch the keyboard leaves unanswered ends by itself: the waiting window
// closes without its follow-up, one message says what went unanswered (for a
// stored object the question whether to ask again, answered No), and the
// clipboard, the library, the edited multi and the keyboard's program are as
// they were. Nothing goes out but the request and, once it has gone a whole
// wait unanswered, the request once more (for a stored object, its one
// unasked repeat), and the answers, when they come after all, start
// nothing: only an edit buffer is taken, as every one the keyboard sends is.
TEST_F(ProgramCommonPageRoad, AFetchThatIsNeverAnsweredEndsByItselfAndChangesNothing)
{
    const QByteArray stored = ProgramImageFixture::build({}).image;
    emulator.objects().put(138, 1030, ProgramImageFixture::build({.layers = 2}).image);
    Declaration_Module::NQ4OBJ->ProgramsToWrite().find(1030)->DATA = stored;
    openPage();
    PrgCOMM::existing()->close();  // a late common block would have the page ask for more
    ASSERT_EQ(edited(Channel).ProgramLayerNo, 3);
    Copy_Module::Copy_Layer_Fun("Kept Layer", QByteArray(318, 'k'));
    Copy_Module::Copy_Program[0] = "Kept Program";
    Copy_Module::Copy_FXChain[0] = "Kept Chain";
    Copy_Module::Copy_Program_Count = Copy_Module::Copy_FXChain_Count = 1;
    const QByteArray layerBefore = Copy_Module::Copy_Layer;
    // The editor edits a multi of its own and the keyboard holds another: a
    // late answer to the multi's fetch shows the keyboard's, as its message
    // says, and no other fetch's answer touches it.
    emulator.putMulti(0, MultiImage::blank(true, "Keyboards Multi", 2));
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    Program_Banks_Module::NQ4SET->OBJ_Set_Multi_Data(MultiImage::blank(true, "Held Multi", 3).image());
    const auto resetMulti = qScopeGuard([] { Program_Banks_Module::NQ4SET.reset(); });
    const auto multi = [] { return Program_Banks_Module::NQ4SET ? Program_Banks_Module::NQ4SET->DATA : QByteArray(); };
    const QByteArray multiBefore = multi();
    bool multiFetched = false;
    ClockWin::instance().nOb_ID = ClockWin::instance().nOb_Type = 0;
    const int period = FIFOClass::AnswerTimeoutMs;
    FIFOClass::AnswerTimeoutMs = 50;
    const auto restore = qScopeGuard([period] { FIFOClass::AnswerTimeoutMs = period; });
    ReplyGate gate(emulator);

    const QString program = QStringLiteral("the program on channel 4");
    const struct {
        const char* name;
        std::function<void()> fetch;
        QString asked;  // named in the message; empty: a stored object, whose question is the message
    } cases[] = {
        {"layer copy", [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::CopyLayer); },
         QStringLiteral("Layer 2")},
        {"program copy", [] { Program_Menu_Module::CopyProgram(Channel); }, program},
        {"FX chain copy", [] { FX_menu_Module::CopyFXChain(2); }, QStringLiteral("the edited FX chain")},
        {"layer removal", [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::RemoveLayer); },
         program},
        {"program added to the library",
         [] { Program_Menu_Module::EditAction(Channel, Program_Menu_Module::TagAddToLibrary); }, program},
        {"current multi received",
         [] { M_BAR_PN::ShowRecR(M_BAR_PN::CodeReceiveMulti, RecKind::EditedMulti, 0, 0, 0); },
         QStringLiteral("the edited multi")},
        {"stored program copy",
         [] { Win_Manage_Module::Editor_ROM_Functions(Win_Manage_Module::KindProgram, Win_Manage_Module::ActionCopy, 1030); },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gate.holding = true;
        dialogs.messages.clear();
        dialogs.asked.clear();
        dialogs.answers = {Dialogs::No};
        const qsizetype before = emulator.received.size();
        bool closedByItself = true;
        dialogs.onModal = [&](QObject* window) {
            QPointer<QWidget> panel = qobject_cast<QWidget*>(window);
            ASSERT_TRUE(panel);
            panel->show();
            closedByItself = waitFor([&] { return !panel || panel->isHidden(); });
        };
        c.fetch();
        EXPECT_TRUE(closedByItself);
        EXPECT_TRUE(waitFor([] { return !M_REC_SM::existing() && !M_BAR_PN::Panel::existing(); }))
            << "the window closes";
        const bool objectTransfer = c.asked.isEmpty();
        const qsizetype atTheEnd = emulator.received.size();
        EXPECT_EQ(atTheEnd, before + 2) << "the request alone, asked once more";
        EXPECT_EQ(emulator.received[before + 1], emulator.received[before]) << "asked as it went";
        const QStringList said = dialogs.messages + dialogs.asked;
        EXPECT_EQ(said, QStringList{objectTransfer ? QStringLiteral("Request object ID# 1030 again?")
                                                   : "The keyboard did not answer the request for " + c.asked
                                                         + "; the editor shows its own copy until the keyboard "
                                                           "answers."});

        // The answers come after all.
        gate.holding = false;
        gate.release();
        rt9emu::road::settle(emulator);
        EXPECT_EQ(emulator.received.size(), atTheEnd) << "nothing sent after the end";
        EXPECT_EQ(dialogs.messages + dialogs.asked, said);
        EXPECT_FALSE(M_REC_SM::existing() || M_BAR_PN::Panel::existing());
        EXPECT_EQ(Copy_Module::Copy_Layer, layerBefore);
        EXPECT_EQ(Copy_Module::Copy_Program[0], "Kept Program");
        EXPECT_EQ(Copy_Module::Copy_FXChain[0], "Kept Chain");
        EXPECT_EQ(Copy_Module::Copy_Program_Count, 1);
        EXPECT_EQ(Copy_Module::Copy_FXChain_Count, 1);
        EXPECT_TRUE(libraryEntries().isEmpty());
        multiFetched = multiFetched || c.asked == "the edited multi";
        if (multiFetched)
            EXPECT_EQ(Program_Banks_Module::NQ4SET->pName, "Keyboards Multi");
        else
            EXPECT_EQ(multi(), multiBefore);
        EXPECT_EQ(Declaration_Module::NQ4OBJ->Program.find(1030)->DATA, stored);
        EXPECT_EQ(emulator.keyboard().layerCount(0, Channel), 3);
    }
}

// The fetches of the progress panel and of the receiving window, each as
// the user starts it, against a keyboard that is slow to answer in three
// ways. Busy: it is still acknowledging the two layers the user sent just
// before, and answers one message after the other, each half the time limit
// after the one before, so its answer comes periods late; the fetch waits while it
// hears from the keyboard, and its road does its work from the keyboard's
// answers without a word. Silent: the fetch is told once, when its first
// period ends, in words that claim nothing a late answer could undo (the
// editor takes every edit buffer the keyboard sends). Sending on and on (an
// edit on its front panel in every period) but never the answer: told once
// all the same, after the extra periods a busy keyboard is given.
TEST_F(ProgramCommonPageRoad, AFetchWaitsWhileTheKeyboardAnswersInTurnAndTellsOnlyWhatStaysUnanswered)
{
    using slow::Keyboard;
    constexpr int QuietLimitMs = 40;
    const int period = FIFOClass::AnswerTimeoutMs;
    const auto restore = qScopeGuard([period] { FIFOClass::AnswerTimeoutMs = period; });
    KeyboardState& k = emulator.keyboard();
    emulator.putMulti(0, MultiImage::blank(true, "Busy Split", 3));
    if (!Program_Banks_Module::NQ4SET)
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    const auto resetMulti = qScopeGuard([] { Program_Banks_Module::NQ4SET.reset(); });
    openPage();
    PrgCOMM::existing()->close();  // its own fetches are watched apart
    ReplyGate gate(emulator);

    const QByteArray panelEdit = slow::frontPanelEdit();
    const QString program = QStringLiteral("the program on channel 4");
    // The common block the keyboard holds, in the edited program.
    const auto commonTaken = [&k] { return edited(Channel).DAT_C == k.block(at(0)).data; };
    const struct {
        const char* name;
        std::function<void()> fetch;
        QString asked;
        QByteArray request;            // what the fetch asks the keyboard first
        std::function<bool()> done;    // the road's work, from the keyboard's answers; none: not tried busy
        std::function<bool()> shown;   // the edit buffer taken from a late answer; none: no copy to show it
    } roads[] = {
        {"layer copy", [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::CopyLayer); },
         QStringLiteral("Layer 2"), hex("f07d0a0200 02 0000 03 01 01 00 f7"),
         [&k] {
             return Copy_Module::Copy_Layer.size() > 20
                 && Copy_Module::Layer_Clip_Record(Copy_Module::Copy_Layer) == k.block(at(1, 1)).data;
         },
         [&k] { return edited(Channel).LAY_X[1].MLbL == k.block(at(1, 1)).data; }},
        {"program copy", [] { Program_Menu_Module::CopyProgram(Channel); }, program,
         hex("f07d0a0200 02 0000 03 00 00 00 f7"),
         [] { return Copy_Module::Copy_Program[0].startsWith("Emu Grand"); }, commonTaken},
        // The emulator never ends an edited chain's answer (with the status
        // that tells the reception it is over), so only its silence is tried.
        {"FX chain copy", [] { FX_menu_Module::CopyFXChain(2); }, QStringLiteral("the edited FX chain"), {}, {}, {}},
        {"layer removal", [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::RemoveLayer); },
         program, hex("f07d0a0200 02 0000 03 00 00 00 f7"),
         [&k] { return edited(Channel).ProgramLayerNo == 2 && k.layerCount(0, Channel) == 2; }, commonTaken},
        {"program added to the library",
         [] { Program_Menu_Module::EditAction(Channel, Program_Menu_Module::TagAddToLibrary); }, program,
         hex("f07d0a0200 02 0000 03 00 00 00 f7"), [] { return libraryEntries().size() == 1; }, commonTaken},
        {"current multi received",
         [] { M_BAR_PN::ShowRecR(M_BAR_PN::CodeReceiveMulti, RecKind::EditedMulti, 0, 0, 0); },
         QStringLiteral("the edited multi"), hex("f07d0a0200 0b 0000 00 00 00 00 f7"),
         [] { return Program_Banks_Module::NQ4SET->pName == "Busy Split"; },
         [] { return Program_Banks_Module::NQ4SET->pName == "Busy Split"; }},
    };
    for (const auto& road : roads) {
        for (const Keyboard keyboard : slow::Keyboards) {
            if (keyboard == Keyboard::Busy && !road.done)
                continue;
            SCOPED_TRACE(std::string(road.name) + ", " + slow::named(keyboard));
            // The keyboard's program of three layers, and nothing copied.
            // Its common block and layer 2 differ from the editor's copy.
            k.block(at(0)).data[70] = char(k.block(at(0)).data[70] + 1);
            for (int i = 0; i < 3; ++i) {
                QByteArray layer = foldableLayerRecord();
                layer.replace(290, 6, QByteArray("Part ") + QByteArray::number(i + 1));
                layer[100] = char(&road - roads + int(keyboard));
                k.block(at(1, i)).data = layer;
            }
            k.setLayerCount(0, Channel, 3);
            Copy_Module::Copy_Layer_Fun("Kept Layer", QByteArray(318, 'k'));
            Copy_Module::Copy_Program[0] = "Kept Program";
            Copy_Module::Copy_FXChain[0] = "Kept Chain";
            for (int c = 0; c <= Lib_Prg_Module::LastCategory; ++c)
                Lib_Prg_Module::LIB_PRG[c].clear();
            Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
            // No request of an earlier test is still owed: the front panel's
            // edit would answer one of the master's blocks.
            DumpReq_Module::ForgetRequests();
            dialogs.messages.clear();
            dialogs.asked.clear();
            Speech_Module::SpeakText.clear();
            const bool busy = keyboard == Keyboard::Busy;
            FIFOClass::AnswerTimeoutMs = busy ? slow::BusyLimitMs : QuietLimitMs;
            gate.holding = !busy;
            if (busy) {
                emulator.faults.replyDelayMs = slow::LateMs;
                emulator.faults.inTurn = true;
                // Layers 1 and 3 sent from their MIDI menus, each acknowledged
                // in its turn.
                Layer_Menu_Module::HandlerPopUpMIDI(Channel, 0, Layer_Menu_Module::SendLayer);
                Layer_Menu_Module::HandlerPopUpMIDI(Channel, 2, Layer_Menu_Module::SendLayer);
            }
            const qsizetype before = emulator.received.size();

            // Every end of the fetch's period, and what the keyboard sends in
            // the next one.
            int periods = 0;
            QPointer<QTimer> counted;
            QMetaObject::Connection periodEnds;
            const auto endCounting = qScopeGuard([&] { QObject::disconnect(periodEnds); });
            const auto countPeriods = [&] {
                QTimer* limit = NQ4_MIDI_Declarations_Module::FIFO ? NQ4_MIDI_Declarations_Module::FIFO->AnswerTimer()
                                                                   : nullptr;
                // The fetch's wait has begun once its timer runs: an engine
                // left by an earlier reception holds a stopped one.
                if (!limit || limit == counted || !limit->isActive())
                    return;
                counted = limit;
                if (keyboard == Keyboard::SendsOnAndOn)
                    backend.deliverFromInstrument(panelEdit);
                periodEnds = QObject::connect(limit, &QTimer::timeout, limit, [&] {
                    ++periods;
                    if (keyboard == Keyboard::SendsOnAndOn)
                        backend.deliverFromInstrument(panelEdit);
                });
            };
            dialogs.onModal = [&](QObject* window) {
                QPointer<QWidget> shown = qobject_cast<QWidget*>(window);
                ASSERT_TRUE(shown);
                shown->show();
                waitFor(
                    [&] {
                        countPeriods();
                        return !shown || shown->isHidden();
                    },
                    60000);
            };
            road.fetch();
            countPeriods();
            EXPECT_TRUE(waitFor([] { return !M_REC_SM::existing() && !M_BAR_PN::Panel::existing(); }, 60000))
                << "the window closes";
            if (busy) {
                EXPECT_TRUE(waitFor(road.done, 20000)) << "the road's work";
                // The keyboard done with all it was asked, and longer.
                ASSERT_TRUE(slow::doneAnswering(emulator, 2 * slow::LateMs));
                EXPECT_EQ(dialogs.messages, QStringList{});
                EXPECT_GE(periods, 1) << "the wait was lengthened while the keyboard acknowledged the layers";
            } else {
                const QString told = "The keyboard did not answer the request for " + road.asked
                    + "; the editor shows its own copy until the keyboard answers.";
                EXPECT_EQ(dialogs.messages, QStringList{told});
                // Asked once more after the first wait, then waited for as
                // long again.
                EXPECT_EQ(periods, keyboard == Keyboard::Silent ? 2 : 2 * (1 + AnswerWatch::MostExtraWaits));
                if (road.done)
                    EXPECT_FALSE(road.done());
                EXPECT_EQ(Copy_Module::Copy_Program[0], "Kept Program");
            }
            EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('|').toStdString();
            if (!road.request.isEmpty())
                EXPECT_EQ(emulator.received.mid(before).value(0).toHex().toStdString(),
                          road.request.toHex().toStdString());
            emulator.faults = {};
            gate.holding = false;
            gate.release();
            if (!busy && road.shown)
                EXPECT_TRUE(waitFor(road.shown)) << "the late answer is shown, as the message said";
            rt9emu::road::settle(emulator);
            EXPECT_EQ(dialogs.messages.size(), busy ? 0 : 1);
            dialogs.onModal = emulator_testing::runUntilClosed;
        }
    }
}

// A keyboard that answers everything a little later than the fetch's wait,
// as a keyboard 3 s late meets a wait of 3 s: the program copy's panel asks
// each block once more when its wait ends unanswered, the late first answer
// moves the copy on and the answer to the repeat moves nothing a second
// time, so every block is asked at most twice. The copy is made of the
// keyboard's program, and nothing is said.
TEST_F(ProgramCommonPageRoad, AProgramCopyFromAKeyboardAsLateAsItsWaitIsMadeWithoutAWord)
{
    constexpr int WaitMs = 150;
    const int period = FIFOClass::AnswerTimeoutMs;
    const auto restore = qScopeGuard([period] { FIFOClass::AnswerTimeoutMs = period; });
    KeyboardState& k = emulator.keyboard();
    openPage();
    PrgCOMM::existing()->close();  // its own fetches are watched apart
    k.block(at(0)).data[70] = char(k.block(at(0)).data[70] + 1);
    for (int i = 0; i < 2; ++i) {
        QByteArray layer = foldableLayerRecord();
        layer.replace(290, 6, QByteArray("Late ") + QByteArray::number(i + 1));
        k.block(at(1, i)).data = layer;
    }
    k.setLayerCount(0, Channel, 2);
    Copy_Module::Copy_Program[0] = "Kept Program";
    DumpReq_Module::ForgetRequests();
    dialogs.messages.clear();
    FIFOClass::AnswerTimeoutMs = WaitMs;
    emulator.faults.replyDelayMs = WaitMs + WaitMs / 3;
    const qsizetype before = emulator.received.size();
    dialogs.onModal = [&](QObject* window) {
        QPointer<QWidget> shown = qobject_cast<QWidget*>(window);
        ASSERT_TRUE(shown);
        shown->show();
        waitFor([&] { return !shown || shown->isHidden(); }, 30000);
    };

    Program_Menu_Module::CopyProgram(Channel);
    EXPECT_TRUE(waitFor([] { return !M_BAR_PN::Panel::existing(); }, 30000)) << "the panel closes";
    // The answers to the repeats, still on their way.
    QTest::qWait(3 * WaitMs);
    rt9emu::road::settle(emulator);
    emulator.faults = {};
    dialogs.onModal = emulator_testing::runUntilClosed;

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith("Emu Grand")) << "the keyboard's program is copied";
    EXPECT_EQ(edited(Channel).DAT_C, k.block(at(0)).data);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(edited(Channel).LAY_X[std::size_t(i)].MLbL, k.block(at(1, i)).data) << i;
    // The common block, the info block and each layer: each asked once and
    // once more, never a third time.
    const QList<QByteArray> asked = emulator.received.mid(before);
    for (const QByteArray& request : {hex("f07d0a0200 02 0000 03 00 00 00 f7"), hex("f07d0a0200 02 0000 03 04 00 00 f7"),
                                      hex("f07d0a0200 02 0000 03 01 00 00 f7"), hex("f07d0a0200 02 0000 03 01 01 00 f7")}) {
        EXPECT_GE(asked.count(request), 1) << request.toHex().toStdString();
        EXPECT_LE(asked.count(request), 2) << request.toHex().toStdString();
    }
}

// Clipboard entries that hold nothing of their kind paste nothing: the
// keyboard hears nothing, the program keeps its layers, nothing is asked.
TEST_F(ProgramCommonPageRoad, AnEmptyOrForeignEntryPastesAndSendsNothing)
{
    PrgCOMM& page = openPage();
    const qsizetype before = emulator.received.size();
    const struct {
        const char* name;
        std::function<void()> fill;
        std::function<void()> paste;
    } cases[] = {
        {"layer entry of a name alone", [] { Copy_Module::Copy_Layer_Fun("Short", QByteArray(20, 's')); },
         [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::PasteLayer); }},
        {"paste-add of it", [] { Copy_Module::Copy_Layer_Fun("Short", QByteArray(20, 's')); },
         [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::PasteAddLayer); }},
        {"layer entry of 49 bytes", [] { Copy_Module::Copy_Layer_Fun("Short", QByteArray(49, 's')); },
         [] { Layer_Menu_Module::HandlerPopUpOne(Channel, 1, Layer_Menu_Module::PasteAddLayer); }},
        {"no program copied", [] { Copy_Module::Copy_Program[0].clear(); },
         [] { Program_Menu_Module::PasteProgram(Channel); }},
        {"program entry without a record",
         [] { Copy_Module::Copy_Program[0] = QByteArray("Piano").leftJustified(20, ' ') + char(1) + "not a record"; },
         [] { Program_Menu_Module::PasteProgram(Channel); }},
        {"multi entry as a program",
         [] { Copy_Module::Copy_Program[0] = "Split" + QByteArray(15, ' ') + "Set**Dat*>1030Set*-Dat*><Set*-Dat*<Set**Dat*1030"; },
         [] { Program_Menu_Module::PasteProgram(Channel); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        c.paste();
        QCoreApplication::processEvents();
        EXPECT_EQ(emulator.received.size(), before);
        EXPECT_EQ(edited(Channel).ProgramLayerNo, 3);
        EXPECT_EQ(page.LSUM->LYR[1]->CapName, "Part 2");
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
