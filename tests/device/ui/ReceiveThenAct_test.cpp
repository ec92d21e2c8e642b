// The receive-then-act window: the edited program or effects chain it has
// the receive engine fetch, the follow-up its function text names once the
// engine fires the close timer, and Return or Escape, which abandon the
// fetch so that later replies run nothing of it.
#include "support/LibraryEntries.h"
#include "FetchFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "device/ReceiveThenAct.h"
#include "device/ui/M_REC_SM.h"
#include "files/NQ4_File_Module_Clip.h"
#include "model/FXChainClass.h"
#include "program/GEN_StrLayer_Module.h"
#include "support/TempFolders.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace fetch_fixture;

// Inside this namespace the fixture hides the namespace of the same name, so code that means the
// latter has to write ::ReceiveThenAct.
class ReceiveThenAct : public Fixture {
protected:
    void TearDown() override
    {
        // The window goes before the chains and layer parameters its follow-up may read.
        delete M_REC_SM::existing();
        // The callback refers to local variables of the test that set it.
        dialogs.onModal = nullptr;
        GEN_StrLayer_Module::PARAMLAY = {};
        Declaration_Module::NQ4Chain.clear();
        ObjectModule::Cur_Chain = 0;
        Fixture::TearDown();
    }
    static bool waitUntilGone()
    {
        return QTest::qWaitFor([] { return M_REC_SM::existing() == nullptr; }, 3000);
    }
    // The whole program of a channel, as the keyboard answers the
    // reception's requests one by one; the requests are collected.
    void answerProgram(int channel, int layers, QList<QByteArray>& requests)
    {
        requests += takeSent();
        // The layer count sent here decides how many layers are asked for, so it has to match the
        // loop below. The 9 is the category the library entry is expected under.
        keyboardSends(reply(channel, 0, 0, commonData("Channel Piano", layers, 9)));
        requests += takeSent();
        keyboardSends(infoReply(channel));
        requests += takeSent();
        for (int layer = 0; layer < layers; ++layer) {
            keyboardSends(layerReply(channel, layer));
            requests += takeSent();
        }
    }
};

TEST_F(ReceiveThenAct, AddLibFetchesTheChannelsProgramAndAddsItUnderItsOwnCategory)
{
    Declaration_Module::CUR_CHANNEL = 0;
    // The current channel differs from the fetched one, 5, and its program has a name of its own,
    // so adding the wrong program would show.
    program(0).Rename("Current");
    M_REC_SM::instance().ShowMe(QStringLiteral("AddLib"), 205, 5, 0, 0, 0, 0);
    M_REC_SM* window = M_REC_SM::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible()) << "shown modelessly: ShowMe has returned";
    EXPECT_TRUE(dialogs.modalWindows.isEmpty());

    QList<QByteArray> requests;
    answerProgram(5, 2, requests);
    EXPECT_EQ(requests, (QList<QByteArray>{request(5, 0), request(5, 4), request(5, 1, 0), request(5, 1, 1)}));
    EXPECT_EQ(window->Stat->text(), QStringLiteral("-"));
    EXPECT_TRUE(libraryEntries().isEmpty()) << "nothing before the close timer";
    ASSERT_TRUE(waitUntilGone());

    ASSERT_EQ(libraryEntries().size(), 1);
    EXPECT_EQ(libraryEntries()[0].first, 9);
    EXPECT_EQ(libraryEntries()[0].second, program(5).Render_Obj());
    EXPECT_TRUE(libraryEntries()[0].second.startsWith("Channel Piano"));
    EXPECT_EQ(NQ4_MIDI_Declarations_Module::FIFO->RecType, 0);
}

TEST_F(ReceiveThenAct, ReturnOrEscapeAbandonsTheFetchAndLaterRepliesRunNothing)
{
    for (const auto key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Empties the library for each key, so an entry found below comes from this pass.
        Lib_Prg_Module::Reset();
        M_REC_SM::instance().ShowMe(QStringLiteral("AddLib"), 205, 5);
        // A QPointer turns null when the window is destroyed, so it can be tested after a key that
        // may have closed it.
        QPointer<M_REC_SM> window = M_REC_SM::existing();
        ASSERT_TRUE(window);
        keyboardSends(reply(5, 0, 0, commonData("Half", 1)));
        // Throws away what the first reply brought out. Requests found further down would then
        // have been sent after the window was given up.
        takeSent();
        QTest::keyClick(window.data(), Qt::Key_A);
        EXPECT_TRUE(window && window->isVisible()) << "another key leaves the window open";
        QTest::keyClick(window.data(), key);
        // The rest of the answers come after the window has gone.
        keyboardSends(infoReply(5));
        keyboardSends(layerReply(5, 0));
        EXPECT_TRUE(waitUntilGone());
        // Two full periods, so a close timer still running would have fired and run the follow-up
        // by now.
        QTest::qWait(2 * M_REC_SM::ClosePeriod);

        EXPECT_TRUE(takeSent().isEmpty()) << "the reception asks nothing more";
        EXPECT_TRUE(libraryEntries().isEmpty()) << "no follow-up";
        EXPECT_EQ(M_REC_SM::existing(), nullptr) << "not brought back";
        const FIFOClass& engine = *NQ4_MIDI_Declarations_Module::FIFO;
        EXPECT_EQ(engine.RecType, 0);
        EXPECT_FALSE(engine.TIMR_ON);
        EXPECT_FALSE(engine.FON);
    }
}

TEST_F(ReceiveThenAct, LMixClosesTheWindowOnceTheProgramIsIn)
{
    M_REC_SM::instance().ShowMe(QStringLiteral("LMix"), 205, 2);
    QList<QByteArray> requests;
    answerProgram(2, 1, requests);
    EXPECT_TRUE(waitUntilGone());
}

TEST(MixerRows, TheEffectAndOutputRowsAreTheOnesGivenTheirParameterAgain)
{
    // The result pairs a row's index with its parameter: 277, 323 and 326 stand at 0, 2 and 4,
    // while 100 and 5 are left out.
    GEN_StrLayer_Module::PARAMLAY = {277, 100, 323, 5, 326};
    EXPECT_EQ(::ReceiveThenAct::MixerRowsToRefresh(),
              (QList<std::pair<int, int>>{{0, 277}, {2, 323}, {4, 326}}));
    // The rows whose range the timbre shift moves.
    GEN_StrLayer_Module::PARAMLAY = {7, 2, 3, 218, 76};
    EXPECT_EQ(::ReceiveThenAct::MixerRowsToRefresh(), (QList<std::pair<int, int>>{{1, 2}, {3, 218}}));
    // This test has no fixture to tidy up after it, so the empty rows also leave the shared array
    // cleared.
    GEN_StrLayer_Module::PARAMLAY = {};
    EXPECT_TRUE(::ReceiveThenAct::MixerRowsToRefresh().isEmpty()) << "row parameter 0 is neither";
}

TEST_F(ReceiveThenAct, SaveAsSavesTheChainOfTheCurrentSlotUnderItsTrimmedName)
{
    Declaration_Module::NQ4Chain.resize(36);
    for (auto& chain : Declaration_Module::NQ4Chain)
        chain = std::make_unique<FXChainClass>();
    // The last of the 36 slots, so saving slot 0 by mistake would give other contents.
    ObjectModule::Cur_Chain = 35;
    // The name is 12 characters with its spaces, and eight zero bytes bring it to 20 ahead of the
    // packed data. Both the spaces and the zeros have to be gone from the proposed name.
    Declaration_Module::NQ4Chain[35]->Chain = QByteArray("  Big Hall  ") + QByteArray(8, '\0') + "packed";
    TempFolders folders;
    dialogs.chosenPath = folders.appDir() + QStringLiteral("saved");
    M_REC_SM::instance().ShowMe(QStringLiteral("saveas"), 502, 0);
    EXPECT_FALSE(takeSent().isEmpty()) << "the chain being edited is asked for";
    // The end of the chain reception, as the engine ends it.
    NQ4_MIDI_Declarations_Module::FIFO->FireTimerOnce();
    ASSERT_TRUE(waitUntilGone());
    EXPECT_EQ(dialogs.proposedNames, QStringList{QStringLiteral("Big Hall")});
    // The chosen path has no extension, so the pattern accepts whatever ending the saved file is
    // given.
    const QStringList files = QDir(folders.appDir()).entryList({QStringLiteral("saved*")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(folders.appDir() + files[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Declaration_Module::NQ4Chain[35]->Format_FXC(0));
}

TEST_F(ReceiveThenAct, LoadToPrgLoaderReturnsOnlyOnceTheProgramHasArrived)
{
    QList<QByteArray> requests;
    bool closedBeforeReturn = false;
    // Runs while ShowMeModal is still waiting on its window, so the whole reception takes place
    // inside that call. If the window closes in here, the call returned with the program already
    // in.
    dialogs.onModal = [&](QObject* window) {
        static_cast<QWidget*>(window)->show();
        answerProgram(0, 2, requests);
        closedBeforeReturn = waitUntilGone();
    };
    M_REC_SM::instance().ShowMeModal(QStringLiteral("LoadToPrgLoader"), 205, 0, 0, 0, 0, 0);

    EXPECT_EQ(dialogs.modalWindows, QStringList{QStringLiteral("M_REC_SM")});
    EXPECT_TRUE(closedBeforeReturn);
    EXPECT_EQ(requests.size(), 4);
    EXPECT_EQ(program(0).ProgramName(), QByteArray("Channel Piano"));
    // The second layer comes last, so its name shows that the program arrived whole.
    EXPECT_EQ(program(0).LAY_X[1].Layer_Name(), QByteArray("Layer 1"));
}

} // namespace
