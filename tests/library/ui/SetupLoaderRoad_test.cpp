// The Multi Loader in a started editor, reached as a user reaches it: the
// multi editor's File menu saves a multi with its objects as a file, the
// multi's context menu loads that file back, "Custom" shows it, the
// options give free numbers, and "Send" asks for the destination in the
// multi write dialog and, once one is written, stores the arrangement.
#include "library/ArrangementFixture.h"
#include "device/MultiImageFixture.h"
#include "model/ProgramRefsFixture.h"
#include "support/KeyboardPorts.h"
#include "support/LoadModeAnswer.h"
#include "support/ShellFixture.h"
#include "support/StoreChecks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "device/ClockWin.h"
#include "library/ArrangementChoosers.h"
#include "library/SetProgCont.h"
#include "library/ui/SelectLoadDialog.h"
#include "library/ui/SetupLoader.h"
#include "library/ui/WriteSTPDialog.h"
#include "device/ui/SpoolProgress.h"
#include "main/ui/Menu_Module.h"
#include "model/NQ4Class.h"
#include "multi/Setup_Menu_Module.h"
#include "support/TopLevelWindows.h"

#include "emulator/ui/ModalRuns.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace setup_loader_road_test {

class SetupLoaderRoad : public ShellFixture {
protected:
    void SetUp() override
    {
        startUp();
        NQ4Class& store = *Declaration_Module::NQ4OBJ;
        store.FXXChain[7000].CopyFrom(ArrangementFixture::chainImage("Hall Insert", '\x21'));
        store.Alg[2000].CopyFrom(WholeImages::algorithm(5));
        store.ProgramsToWrite()[1030].DATA = ProgramRefsFixture::image(
            {.insert = 7000, .layers = {{.algorithm = 2000}}, .name = "Split Piano"});
        store.MultisToWrite()[1100].CopyFrom(multi_image::multiImage("Two Zones", {{.program = 1030}, {.program = 12}}, true));
        Declaration_Module::CUR_SetNo = 1100;
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        TopLevelWindows::CloseEach([](const QWidget& widget) { return widget.isVisible(); });
        TopLevelWindows::DropClosed();
        SetProgCont::Clear();
    }
};

TEST_F(SetupLoaderRoad, SaveLoadCustomFreeNumbersAndSendAskForTheDestination)
{
    dialogs.chosenPath = folders.appDir() + QStringLiteral("setup");
    Setup_Menu_Module::HandlerPopUpFile(Setup_Menu_Module::FileSave);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile saved(dialogs.chosenPath + QStringLiteral(".tmlt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Prog*Dat*>1030"));
    EXPECT_EQ(SetupLoader::existing(), nullptr) << "a written file closes the window";

    dialogs.chosenPath = saved.fileName();
    dialogs.onModal = answerLoadMode(SelectLoad::Custom);
    Menu_Module::HandlerPopUpSetupInBank(4, 1100, QString());
    SetupLoader* window = SetupLoader::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(SetProgCont::SA);
    EXPECT_EQ(SetProgCont::SA->DepList.Count(), 4);

    {
        AnsweringMenu menu;
        menu.code = SetProgCont::AssignUnused;
        QTest::mouseClick(window->ButtonO, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    EXPECT_EQ(SetProgCont::SA->nIDP_PN[0], 1025);
    EXPECT_EQ(SetProgCont::SA->nIDP_Ins[0], 1);

    keyboard_ports::Open(midi);
    midi.clearSent();
    QString asked;
    dialogs.onModal = [&](QObject* modal) {
        if (auto* write = qobject_cast<WriteSTP::Dialog*>(modal)) {
            asked = write->windowTitle();
            write->close();
        }
    };
    QTest::mouseClick(window->ButtF[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(asked, QStringLiteral("Write Multi"));
    EXPECT_FALSE(SetProgCont::SA->WriteON);
    EXPECT_TRUE(midi.sent().isEmpty()) << "a closed write dialog sends nothing";

    // Written to 1200, the arrangement goes out; this road has no keyboard,
    // so the question what 1200 holds gets no answer, the user writes all
    // the same, and again once told what the whole send stores and that the
    // keyboard did not say what it holds under any of its numbers, each left
    // silent after its repeat (the repeat's wait shortened here) in the one
    // panel that asks about them all; the run is stopped and the store
    // claims nothing it did not take.
    bool stopped = false;
    int askings = 0;
    SpoolProgress::install();
    QTimer& repeat = *ClockWin::instance().TimerRR;
    const int repeatPeriod = repeat.interval();
    repeat.setInterval(10);
    dialogs.onModal = [&](QObject* modal) {
        if (auto* write = qobject_cast<WriteSTP::Dialog*>(modal)) {
            write->show();
            write->EFT->clear();
            QTest::keyClicks(write->EFT, QStringLiteral("1200"));
            QTest::mouseClick(write->WriteB, Qt::LeftButton);
        } else if (auto* progress = qobject_cast<QWidget*>(modal)) {
            const QWidget* stop = progress->findChild<QWidget*>(QStringLiteral("StopB"));
            if (stop && stop->isVisibleTo(progress)) {
                ++askings;
                emulator_testing::runUntilClosed(modal);
                return;
            }
            stopped = stopped || !isStoreCheck(modal);
            progress->close();
        }
    };
    dialogs.asked.clear();
    dialogs.answers = {Dialogs::Yes, Dialogs::Yes};
    QTest::mouseClick(window->ButtF[3], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(dialogs.asked.join(QLatin1Char('|')).toStdString(),
              "The keyboard did not say what it holds under Multi 1200. Write there all the same?|"
              "This stores in the keyboard 1 Multi (1200), 1 Program (1025), 1 FX Chain (1) and 1 Algorithm (2).\n"
              "The keyboard did not say what it holds under 4 of these numbers (Multi 1200, Program 1025, FX Chain "
              "1, Algorithm 2): whatever that is, is replaced unseen.\n"
              "Store them?");
    repeat.setInterval(repeatPeriod);
    EXPECT_EQ(askings, 1) << "one panel asks about every number";
    EXPECT_EQ(SetProgCont::SA->SetNo, 1200);
    EXPECT_TRUE(stopped) << "the send runs in its progress window";
    EXPECT_FALSE(midi.sent().isEmpty());
    EXPECT_TRUE(Declaration_Module::NQ4OBJ->Multi[1200].DATA.isEmpty());
    SpoolProgress::uninstall();
}

} // namespace setup_loader_road_test
