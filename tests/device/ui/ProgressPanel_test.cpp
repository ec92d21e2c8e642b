// The progress panel: the fetch each mode starts (exact requests), the
// status it shows, the follow-up once the engine has set the close timer,
// and a panel closed by hand, which cancels its fetch so that no follow-up
// runs when the remaining replies come.
#include "support/WholeImages.h"
#include "support/LibraryEntries.h"
#include "FetchFixture.h"

#include "app/Declaration_Module_Objects.h"
#include "device/ClockWin.h"
#include "device/M_BAR_PN.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "files/NQ4_File_Module_Clip.h"
#include "device/M_BAR_PNView.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace fetch_fixture;
using M_BAR_PN::Panel;

class ProgressPanel : public Fixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
        Panel::install();
        // The modal showing as the desktop runs it: the panel is up while
        // the keyboard answers and the timers fire.
        dialogs.onModal = [this](QObject* window) {
            auto* panel = qobject_cast<Panel*>(window);
            ASSERT_NE(panel, nullptr);
            panel->show();
            ++modalRuns;
            if (whileShown)
                whileShown(*panel);
        };
    }
    void TearDown() override
    {
        Panel::uninstall();
        dialogs.onModal = nullptr;
        delete Panel::existing();
        ObjectModule::Chunk_Size_IN = 2048;
        Fixture::TearDown();
    }

    static bool waitUntilGone(const QPointer<Panel>& panel)
    {
        return QTest::qWaitFor([&] { return panel.isNull(); }, 2000);
    }

    // The keyboard's answers for the program of a channel, up to (not
    // including) layer `upTo`; each step's requests are collected.
    void answerProgram(int channel, int layers, int upTo, QList<QByteArray>& requests)
    {
        requests += takeSent();
        keyboardSends(reply(channel, 0, 0, commonData("Grand", layers)));
        requests += takeSent();
        keyboardSends(infoReply(channel));
        requests += takeSent();
        for (int layer = 0; layer < upTo; ++layer) {
            keyboardSends(layerReply(channel, layer));
            requests += takeSent();
        }
    }

    std::function<void(Panel&)> whileShown;
    int modalRuns = 0;
};

TEST_F(ProgressPanel, EachModeShowsItsStatusAndSendsItsFirstRequest)
{
    const struct {
        int mode, kind, channel, layer, number;
        const char* status;
        QList<QByteArray> requests;
    } cases[] = {
        {340, 205, 3, 1, 0, "Removing Layer...", {request(3, 0)}},
        // The receive engine names the layer it asks for.
        {1011, 206, 5, 2, 0, "Requesting Layer 3...", {request(5, 1, 2)}},
        {4011, 206, 0, 0, 0, "Requesting Layer 1...", {request(0, 1, 0)}},
        {1201, 205, 5, 0, 0, "Copying Program..", {request(5, 0)}},
        // The chain of the current slot (0 here) on the current channel.
        {1200, RecKind::EditedChain, 0, 0, 0, "Copying FX Chain...", {device_wire::dumpRequest(13, 0, 0, 0, 0)}},
        {2008, -1, 0, 0, 1030, "Receiving Program...", {IOClass::OpenMessage(138, 1030)}},
        {506, -1, 0, 0, 7, "Receiving Program...", {IOClass::OpenMessage(138, 7)}},
        {403, -1, 0, 0, 1100, "Receiving Program...", {Header + hex("5a20000a014c08f7")}},
        {2009, -1, 0, 0, 12, "Receiving Multi", {IOClass::OpenMessage(155, 12)}},
        {509, -1, 0, 0, 3, "Receiving FX Song...", {IOClass::OpenMessage(112, 3)}},
        // Without a text of its own the mode shows "Receiving..." until the
        // engine writes its own.
        {503, -1, 0, 0, 4, "Receiving...", {IOClass::OpenMessage(103, 4)}},
        {5045, -1, 0, 0, 9, "Receiving...", {IOClass::OpenMessage(168, 9)}},
        // A mode outside the table fetches nothing.
        {777, 0, 0, 0, 5, "Receiving...", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        takeSent();
        QString status;
        bool barShown = true;
        QList<QByteArray> sent;
        whileShown = [&](Panel& panel) {
            status = panel.Stat->text();
            barShown = panel.PBar->isVisible();
            sent = takeSent();
            QTest::keyClick(&panel, Qt::Key_Escape);
        };
        M_BAR_PN::ShowRecR(c.mode, c.kind, c.channel, c.layer, c.number);
        EXPECT_EQ(status, QString::fromLatin1(c.status));
        EXPECT_FALSE(barShown) << "a fetch shows the status line alone";
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(M_BAR_PN::FunctionX, c.mode);
        EXPECT_EQ(M_BAR_PN::ChanX, c.channel);
        EXPECT_EQ(M_BAR_PN::LayerX, c.layer);
        EXPECT_EQ(M_BAR_PN::PrNo, c.number);
        EXPECT_EQ(Panel::existing(), nullptr);
    }
    // A panel made afresh for the send queue shows its bar.
    Panel& fresh = Panel::instance();
    EXPECT_FALSE(fresh.PBar->isHidden());
    EXPECT_EQ(fresh.Stat->text(), QStringLiteral("-"));
}

TEST_F(ProgressPanel, AFollowUpThatSendsShowsTheQueueInAPanelOfItsOwn)
{
    SpoolProgress::install();
    QList<Panel*> panels;
    QList<bool> barsShown;
    whileShown = [&](Panel& panel) {
        panels << &panel;
        barsShown << !panel.PBar->isHidden();
        if (panels.size() == 1) {
            const QPointer<Panel> shown(&panel);
            QList<QByteArray> requests;
            answerProgram(3, 2, 2, requests);
            EXPECT_TRUE(waitUntilGone(shown));
        } else {
            // The queue's panel: the keyboard takes each message of the
            // program, its acknowledgement echoing the message's address.
            const std::shared_ptr<SpoolClass> queue = Write_Module::SendSpool;
            for (int answers = 0; answers < 100 && Write_Module::SendSpoolON; ++answers) {
                const QByteArray sent = queue->Item.value(queue->Current());
                keyboardSends(Header + sent.mid(5, 6) + bytes({0, 0xF7}));
            }
        }
    };
    M_BAR_PN::ShowRecR(340, 205, 3, 0, 0);
    SpoolProgress::uninstall();

    ASSERT_EQ(panels.size(), 2);
    EXPECT_NE(panels[0], panels[1]);
    EXPECT_EQ(barsShown, (QList<bool>{false, true}));
    EXPECT_EQ(program(3).ProgramLayerNo, 1);
    EXPECT_EQ(program(3).LAY_X[0].Layer_Name(), QByteArray("Layer 1"));
    EXPECT_FALSE(Write_Module::SendSpoolON) << "the whole program went out";
}

TEST_F(ProgressPanel, RemovingALayerFetchesTheWholeProgramThenRemovesTheLayer)
{
    QList<QByteArray> requests;
    QStringList statuses;
    bool timerArmed = false;
    int layersBeforeTimer = 0;
    // The changed program's send queue runs on acknowledgements here, without
    // the panel of its own that the test above shows.
    M_BAR_PNView::Hooks withoutQueuePanel = M_BAR_PNView::Slot.current();
    withoutQueuePanel.RunQueue = nullptr;
    M_BAR_PNView::Slot.install(M_BAR_PNView::Slot.owner(), withoutQueuePanel);
    whileShown = [&](Panel& panel) {
        const QPointer<Panel> shown(&panel);
        answerProgram(3, 3, 3, requests);
        statuses << panel.Stat->text();
        timerArmed = panel.TimerClose->isActive();
        layersBeforeTimer = program(3).ProgramLayerNo;
        EXPECT_TRUE(waitUntilGone(shown));
    };
    M_BAR_PN::ShowRecR(340, 205, 3, 1, 0);

    EXPECT_EQ(requests, (QList<QByteArray>{request(3, 0), request(3, 4), request(3, 1, 0), request(3, 1, 1),
                                           request(3, 1, 2)}));
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Removing Layer...")});
    EXPECT_TRUE(timerArmed);
    EXPECT_EQ(layersBeforeTimer, 3) << "nothing is removed before the close timer fires";
    EXPECT_EQ(modalRuns, 1);

    NQ4ProgClass& p = program(3);
    EXPECT_EQ(p.ProgramLayerNo, 2);
    EXPECT_EQ(p.LAY_X[0].Layer_Name(), QByteArray("Layer 0"));
    EXPECT_EQ(p.LAY_X[1].Layer_Name(), QByteArray("Layer 2"));
    EXPECT_TRUE(p.LAY_X[2].MLbL.isEmpty());
    EXPECT_EQ(p.DAT_C.at(35), 2);
    // The changed program goes to channel 3's edit buffer.
    const QList<QByteArray> sent = takeSent();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(sent.first().startsWith(Header + bytes({2, 0, 0, 3}))) << sent.first().toHex(' ').toStdString();
    EXPECT_EQ(Panel::existing(), nullptr);
}

// A fetch that a write makes for itself (the check before it stores, the
// settling of a store left unanswered, the read-back) has no follow-up of
// the panel's: the panel closes on the keyboard's answer, at the next turn
// of the event loop, and the write goes on. The panel's own modes keep
// their close period.
TEST_F(ProgressPanel, AWritesOwnFetchClosesThePanelAsTheKeyboardAnswers)
{
    const struct {
        const char* name;
        std::function<void()> fetch;
        int closesAfter;
    } cases[] = {
        {"the check before a store", [] { M_BAR_PN::FetchToCheck(138, 1026); }, 0},
        {"a store settled", [] { M_BAR_PN::FetchToSettle(138, 1026, QStringLiteral("store")); }, 0},
        {"a read-back", [] { M_BAR_PN::FetchToJudge(138, 1026); }, 0},
        {"a stored program fetched", [] { M_BAR_PN::ShowRecR(506, -1, 0, 0, 1026); }, Panel::ClosePeriod},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        takeSent();
        QList<QByteArray> asked;
        int closesAfter = -1;
        whileShown = [&](Panel& panel) {
            const QPointer<Panel> shown(&panel);
            asked = takeSent();
            keyboardSends(IOClass::RefuseMessage(IOClass::NackObjectNotFound));
            if (panel.TimerClose->isActive())
                closesAfter = panel.TimerClose->interval();
            EXPECT_TRUE(waitUntilGone(shown));
        };
        c.fetch();
        EXPECT_EQ(asked, QList<QByteArray>{IOClass::OpenMessage(138, 1026)});
        EXPECT_EQ(closesAfter, c.closesAfter);
        EXPECT_TRUE(M_BAR_PN::LastEnded) << "ended with the answer that nothing is there";
    }
}

TEST_F(ProgressPanel, ClosingThePanelByHandCancelsTheFetchAndItsFollowUp)
{
    const struct {
        const char* name;
        std::function<void(Panel&)> close;
    } ways[] = {
        {"Escape in the panel", [](Panel& p) { QTest::keyClick(&p, Qt::Key_Escape); }},
        {"Escape in the bar", [](Panel& p) { QTest::keyClick(p.PBar, Qt::Key_Escape); }},
        {"click on the status line", [](Panel& p) { QTest::mouseClick(p.Stat, Qt::LeftButton); }},
        {"click on the panel", [](Panel& p) { QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(296, 34)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        program(3) = NQ4ProgClass();
        QList<QByteArray> requests;
        QList<QByteArray> afterClose;
        bool openAfterOtherKey = false;
        whileShown = [&](Panel& panel) {
            const QPointer<Panel> shown(&panel);
            answerProgram(3, 3, 1, requests);
            QTest::keyClick(&panel, Qt::Key_A);
            openAfterOtherKey = !shown.isNull() && panel.isVisible();
            way.close(panel);
            // The keyboard still answers what was asked before the close,
            // even before the closed panel is gone.
            keyboardSends(layerReply(3, 1));
            keyboardSends(layerReply(3, 2));
            EXPECT_TRUE(waitUntilGone(shown));
            QTest::qWait(3 * Panel::ClosePeriod);
            afterClose = takeSent();
        };
        M_BAR_PN::ShowRecR(340, 205, 3, 1, 0);

        EXPECT_TRUE(openAfterOtherKey) << "any other key leaves the panel open";
        EXPECT_EQ(requests.size(), 4);
        EXPECT_TRUE(afterClose.isEmpty()) << "no further request and no program sent";
        EXPECT_EQ(program(3).ProgramLayerNo, 3) << "the layer is not removed";
        EXPECT_EQ(program(3).LAY_X[1].Layer_Name(), QByteArray("Layer 1"));
        const FIFOClass& engine = *NQ4_MIDI_Declarations_Module::FIFO;
        EXPECT_EQ(engine.RecType, 0);
        EXPECT_FALSE(engine.TIMR_ON);
        EXPECT_TRUE(engine.TMR.isNull()) << "the lent controls are taken back";
        EXPECT_EQ(Panel::existing(), nullptr);
    }
}

TEST_F(ProgressPanel, ClosingByHandStopsAStoredObjectFetchAndItsRepeat)
{
    ObjectModule::Chunk_Size_IN = 100;
    const QByteArray object(150, 'p');
    QList<QByteArray> requests;
    bool repeatArmed = false;
    QList<QByteArray> afterClose;
    whileShown = [&](Panel& panel) {
        const QPointer<Panel> shown(&panel);
        requests += takeSent();
        keyboardSends(IOClass::InfoMessage(138, 1100, 150, "Piano"));
        requests += takeSent();
        keyboardSends(IOClass::DataMessage(object.left(100), 0, 138, 1100));
        requests += takeSent();
        repeatArmed = ClockWin::instance().TimerRR->isActive();
        QTest::keyClick(&panel, Qt::Key_Escape);
        EXPECT_TRUE(waitUntilGone(shown));
        EXPECT_FALSE(ClockWin::instance().TimerRR->isActive()) << "the repeat request is disarmed";
        keyboardSends(IOClass::DataMessage(object.mid(100), 100, 138, 1100));
        QTest::qWait(3 * Panel::ClosePeriod);
        afterClose = takeSent();
    };
    M_BAR_PN::ShowRecR(403, -1, 0, 0, 1100);

    EXPECT_EQ(requests, (QList<QByteArray>{IOClass::OpenMessage(138, 1100), IOClass::ReadMessage(138, 1100, 0, 100),
                                           IOClass::ReadMessage(138, 1100, 100, 50)}));
    EXPECT_TRUE(repeatArmed);
    EXPECT_TRUE(afterClose.isEmpty());
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Program[1100].DATA.isEmpty()) << "nothing of the object is filed";
    EXPECT_TRUE(libraryEntries().isEmpty()) << "and nothing joins the library";
}

TEST_F(ProgressPanel, AStoredProgramJoinsTheLibraryUnderItsOwnCategoryOnlyWhenItHoldsAnImage)
{
    // A program laid out whole, its main category 7.
    const QByteArray program = WholeImages::program(7).mid(20);
    const struct {
        const char* name;
        int length;
        int added;
        const char* status;
    } cases[] = {{"a program", int(program.size()), 1, "Receiving... 1100  Organ"},
                 // An empty object ends the reception at its info reply.
                 {"an empty program", 0, 0, "Receiving Program..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lib_Prg_Module::Reset();
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1100].DATA.clear();
        const QByteArray data = program.left(c.length);
        QStringList statuses;
        whileShown = [&](Panel& panel) {
            const QPointer<Panel> shown(&panel);
            takeSent();
            keyboardSends(IOClass::InfoMessage(138, 1100, c.length, "Organ"));
            statuses << panel.Stat->text().trimmed();
            if (c.length > 0)
                keyboardSends(IOClass::DataMessage(data, 0, 138, 1100));
            EXPECT_TRUE(waitUntilGone(shown));
        };
        M_BAR_PN::ShowRecR(403, -1, 0, 0, 1100);

        EXPECT_EQ(statuses, QStringList{QString::fromLatin1(c.status)});
        ASSERT_EQ(libraryEntries().size(), c.added);
        if (c.added) {
            EXPECT_EQ(libraryEntries()[0].first, 7);
            EXPECT_EQ(libraryEntries()[0].second, Declaration_Module::NQ4OBJ->Program[1100].DATA);
            EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE(7), 1);
        }
    }
}

TEST_F(ProgressPanel, CopyingALayerOrAProgramOfAChannelPutsThatChannelsDataOnTheClipboard)
{
    // A layer: the name made 20 bytes long, then the record wrapped.
    whileShown = [&](Panel& panel) {
        const QPointer<Panel> shown(&panel);
        takeSent();
        keyboardSends(layerReply(5, 2));
        EXPECT_TRUE(waitUntilGone(shown));
    };
    M_BAR_PN::ShowRecR(1011, 206, 5, 2, 0);
    EXPECT_EQ(Copy_Module::Copy_Layer, QByteArray("Layer 2") + QByteArray(13, '\0') + "D_a_t_a-->" + layerRecord(2)
                                           + "<--D_a_t_a");

    // A program: channel 5's, starting the clipboard list afresh.
    Copy_Module::Copy_Program_Count = 3;
    program(6).Rename("Other");
    whileShown = [&](Panel& panel) {
        const QPointer<Panel> shown(&panel);
        QList<QByteArray> requests;
        answerProgram(5, 1, 1, requests);
        EXPECT_EQ(requests.first(), request(5, 0));
        EXPECT_TRUE(waitUntilGone(shown));
    };
    M_BAR_PN::ShowRecR(1201, 205, 5, 0, 0);
    EXPECT_EQ(Copy_Module::Copy_Program_Count, 1);
    // The name padded with blanks and the main category in front of the
    // record, numbered 0.
    EXPECT_EQ(Copy_Module::Copy_Program[0].mid(21), program(5).Format_PRG(0));
    EXPECT_TRUE(Copy_Module::Copy_Program[0].startsWith(program(5).ProgramName()));
    EXPECT_EQ(Copy_Module::Copy_Program[0].at(20), char(program(5).ProgramCatM));
}

TEST_F(ProgressPanel, DuplicatingALayerInsertsTheFetchedLayerAsTheNewLastOne)
{
    program(2).Unpack_Common(commonData("Duo", 2));
    program(2).Set_Layer(0, layerRecord(0));
    program(2).Set_Layer(1, layerRecord(1));
    QList<QByteArray> afterFetch;
    whileShown = [&](Panel& panel) {
        const QPointer<Panel> shown(&panel);
        takeSent();
        keyboardSends(layerReply(2, 1));
        EXPECT_TRUE(waitUntilGone(shown));
        afterFetch = takeSent();
    };
    M_BAR_PN::ShowRecR(4011, 206, 2, 1, 0);

    EXPECT_EQ(Copy_Module::Duplicate_Layer, Copy_Module::Layer_Clip_Text("Layer 1", layerRecord(1)));
    EXPECT_EQ(program(2).ProgramLayerNo, 3);
    // The layer's record as the layer keeps it (its name, at least, unchanged).
    EXPECT_EQ(program(2).LAY_X[2].Layer_Name(), QByteArray("Layer 1"));
    // The common block with the new count, the new layer, the common block.
    QList<QByteArray> addresses;
    for (const QByteArray& m : afterFetch)
        addresses << m.left(12);
    EXPECT_EQ(addresses, (QList<QByteArray>{Header + bytes({2, 0, 0, 2, 0, 0, 1}), Header + bytes({2, 0, 0, 2, 1, 2, 1}),
                                            Header + bytes({2, 0, 0, 2, 0, 0, 1})}));
    EXPECT_EQ(Copy_Module::Copy_Layer, QByteArray()) << "the layer clipboard keeps what it had";
}

} // namespace
