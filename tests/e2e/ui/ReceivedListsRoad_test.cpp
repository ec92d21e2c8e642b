// What a range reception shows at its end, in a started editor against the
// keyboard emulator, whichever road opened the receive dialog: the main
// window's program list and an open program chooser list what came without
// another click, and the open choosers that name every number of their kind
// are drawn again. The editor knows program 1025; the keyboard also holds
// 1026 and 1027.
#include "e2e/ui/EmulatedKeyboard.h"
#include "support/GridRows.h"
#include "support/PaintCounter.h"

#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgGridClass.h"
#include "program/ProgramChoosers.h"
#include "app/PopUpMenu.h"
#include "app/SetupSelView.h"
#include "app/ui/SetupSel.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"
#include "main/ui/KMAIN_Module_PrgViews.h"
#include "main/ui/BankCont.h"
#include "main/ui/ProgSelect.h"

#include <QScopeGuard>

namespace received_lists_road {

using namespace e2e;

constexpr int Known = 1025;
constexpr int Last = 1027;

class ReceivedListsRoad : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        const char* names[] = {"Known Program", "Came Second", "Came Third"};
        for (int n = Known; n <= Last; ++n)
            emulator.objects().put(ProgramType, n, programImage(names[n - Known], 600, n));
        // The data folder holds 1025 alone, as an earlier session left it.
        const QByteArray known = emulator.objects().get(ProgramType, Known);
        ASSERT_TRUE(MacModule::Save_File_Folder(
            QLatin1String(MacModule::DataFolderName), QLatin1String(NQ4_File_Module::ProgramFile),
            "Prog*Bank>" + TaggedText::Record("Prog*Dat*>", "<Prog*Dat*", Known, "Prog_Dat*>" + known + "<Prog_Dat*")
                + "<Prog*Bank"));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        // The receive dialog gets the range 1025 to 1027 and Start.
        dialogs.onModal = [this](QObject* window) {
            if (auto* receive = qobject_cast<M_REC*>(window)) {
                receiving = receive;
                receive->E_From->setText(QString::number(Known));
                receive->E_To->setText(QString::number(Last));
                QTest::mouseClick(receive->StartCom, Qt::LeftButton);
            } else if (auto* shown = qobject_cast<QWidget*>(window)) {
                // A chooser run modally stays up, as the desktop shows it,
                // until the test closes it.
                shown->show();
            }
        };
    }
    void TearDown() override
    {
        PopUpMenu::setPresenter(nullptr);
        dialogs.onModal = nullptr;
        endProcess();
    }

    // The reception the road starts, run to its end.
    void receive(const std::function<void()>& start)
    {
        receiving = nullptr;
        start();
        ASSERT_TRUE(receiving) << "no receive dialog ran";
        ASSERT_TRUE(waitFor([this] { return receiving.isNull(); })) << "the reception never ended";
        settle();
    }

    // A window's menu button and the item of its menu, as a user clicks
    // them.
    static void fromMenu(QWidget* button, const char* item)
    {
        PopUpMenu::setPresenter([item](const QList<PopUpMenu::Entry>& entries, int, int) {
            for (int at = 0; at < entries.size(); ++at)
                if (entries[at].text == QLatin1String(item))
                    return at;
            ADD_FAILURE() << "no item " << item;
            return -1;
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        PopUpMenu::setPresenter(nullptr);
    }
    // The main window's MIDI button and the item of its menu.
    static void fromMainWindowMenu(const char* item) { fromMenu(KMAIN::existing()->BankCnt->mButMIDI, item); }

    QPointer<M_REC> receiving;
};

using Rows = std::vector<std::string>;

TEST_F(ReceivedListsRoad, TheMainWindowsReceptionOfUserProgramsShowsInTheListsAtOnce)
{
    const Rows known{"1025 Known Program"};
    const Rows all{"1025 Known Program", "1026 Came Second", "1027 Came Third"};
    QvsGridControl& mainList = *KMAIN::existing()->BankCnt->PRGGrid;
    KMAIN_Module::BOrgClick_prg(2); // "Found"
    ASSERT_TRUE(waitFor([&] { return GridRows(mainList) == known; })) << "the main window's Found view";
    ProgSelect::ShowMe(QStringLiteral("CMix"), 0, 0);
    ProgSelect& chooser = *ProgSelect::existing();
    const auto closeChooser = qScopeGuard([] {
        if (ProgSelect* open = ProgSelect::existing())
            open->close();
        settle();
    });
    chooser.Sel_User_Prg();
    ASSERT_TRUE(waitFor([&] { return GridRows(*chooser.PRGSGrid) == known; })) << "the chooser's USER view";

    ASSERT_NO_FATAL_FAILURE(receive([] { fromMainWindowMenu("Receive USER programs "); }));
    EXPECT_EQ(GridRows(mainList), all);
    EXPECT_EQ(GridRows(*chooser.PRGSGrid), all);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// A chooser that lists every number of its kind names each from the store as
// it draws it: the reception's end draws it again.
TEST_F(ReceivedListsRoad, EachReceptionDrawsAgainTheOpenChooserThatNamesEveryNumberOfItsKind)
{
    const struct {
        const char* what;
        std::function<QWidget*()> open;
        std::function<void()> start;
    } rows[] = {
        {"program chooser, All Programs",
         [] {
             ProgSelect::ShowMe(QStringLiteral("CMix"), 0, 0);
             return static_cast<QWidget*>(ProgSelect::existing()->PRGSGrid);
         },
         [] { fromMainWindowMenu("Receive USER programs "); }},
        {"multi chooser",
         [] {
             SetupSelView::ShowMe(QStringLiteral("M"));
             return static_cast<QWidget*>(SetupSel::existing()->SpGrid);
         },
         [] { runCommand("ReceiveSetupBank"); }},
        {"algorithm bank window",
         [] {
             AlgBank::ShowMe(0);
             return static_cast<QWidget*>(AlgBankWindow::existing()->AlgGrid);
         },
         [] { fromMenu(AlgBankWindow::existing()->ButA[1], "Receive Algorithm User Bank"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto closeAll = qScopeGuard([] {
            TopLevelWindows::CloseEach(
                [](const QWidget& widget) { return &widget != KMAIN::existing() && widget.isVisible(); });
            settle();
        });
        QWidget* grid = row.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid->window()));
        PaintCounter counter(*grid);
        QTest::qWait(50);
        counter.count = 0;
        ASSERT_NO_FATAL_FAILURE(receive(row.start));
        QTest::qWait(20);
        EXPECT_GE(counter.count, 1);
        grid->removeEventFilter(&counter);
    }
}

} // namespace received_lists_road
