// The FX chain chooser: opened modally for an effects slot, titled for it,
// listing the stored chains in its views and by effect category, applying a
// pick to the slot at once (and so to the keyboard), showing the boxes of the
// chosen chain and, in place of the category pane, the programs using it.
#include "model/FXCatalogueFixture.h"
#include "model/FXChainFixture.h"
#include "model/ProgramRefsFixture.h"
#include "program/ProgramEditWire.h"
#include "support/GridRows.h"
#include "support/ScriptedSeams.h"
#include "support/StandInHooks.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/PBarClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "device/ProtocolNumbers.h"
#include "device/SpoolClass.h"
#include "effects/FXWindows.h"
#include "effects/FX_Module_Chains.h"
#include "effects/ui/FXSelectWindow.h"
#include "effects/ui/FX_UsageCont.h"
#include "effects/ui/FX_Xat_selector.h"
#include "effects/ui/FxbButtonClass.h"
#include "library/ui/LibControl.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Property_Module.h"
#include "model/FX_Alg_Class.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"
#include "program/ProgramChoosers.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace fxselect_test {

using ControlRuns::Controls;

QByteArray nameField(const char* name) { return QByteArray(name).leftJustified(20, '\0', true); }

// Chains 5 "Bright Room" (two reverbs around an EQ), 7 "Alpha Wash" (a
// chorus reverb) and 9 "Zed Delay" (a chorus delay), over the effect
// catalogue of our own and its preset names; the program tables built and
// talking to a keyboard on the virtual back end; the chooser installed.
class ChainChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        FXALGModule::FX_Alg_Obj = std::make_unique<FX_Alg_Class>(FXCatalogueFixture::Tables());
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        for (const auto& [number, name] : FXCatalogueFixture::PresetNames())
            store().FX_Box[std::size_t(number)].DATA = nameField(name) + QByteArray(8, '\0');
        using FXChainFixture::Chain;
        chain(5) = Chain("Bright Room").box(1, 7, {1, 2}).box(8, 600, {0}).box(2, 7, {3}).noRows().image();
        chain(7) = Chain("Alpha Wash").box(3, 23, {4}).noRows().image();
        chain(9) = Chain("Zed Delay").box(4, 150, {5}).noRows().image();
        // The keyboard's own, as a reception leaves them.
        Declaration_Module::NQ4OBJ->MarkRead(TransferType::FXChain);
        for (auto& program : Program_Banks_Module::NQ4EDIT) {
            program = std::make_unique<NQ4ProgClass>();
            program->ProgramLayerNo = 4;
        }
        Declaration_Module::NL = QStringLiteral("\n");
        forgetUsage();
        FXSelectWindow::Install();
    }
    void TearDown() override
    {
        delete FXSelectWindow::existing();
        FXSelect::Chooser.Slot.clear();
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        forgetUsage();
        using namespace Declaration_Module;
        NL.clear();
        Cur_FXChain = Cur_FXChannel = Cur_LayerPlus = FXSelect_Win = 0;
        NQ4OBJ.reset();
        FXALGModule::FX_Alg_Obj.reset();
    }

    static void forgetUsage()
    {
        Property_Module::ResetFXChainInPrograms = false;
        Property_Module::FXChainInProg.reset();
    }
    static NQ4Class& store() { return *Declaration_Module::NQ4OBJ; }
    static QByteArray& chain(int n) { return store().FXXChain[std::size_t(n)].DATA; }
    static QByteArray& program(int n) { return store().ProgramsToWrite()[std::size_t(n)].DATA; }
    static FXSelectWindow& window() { return FXSelectWindow::instance(); }

    // Opens the chooser as a slot's value box does and, while it runs
    // modally, shows it and does what the test does in it.
    void openAndUse(int kind, int channel, int layer, int chain, const std::function<void(FXSelectWindow&)>& use)
    {
        dialogs.onModal = [&](QObject* object) {
            auto& w = *qobject_cast<FXSelectWindow*>(object);
            w.show();
            if (use)
                use(w);
        };
        FXSelect::ShowMe(kind, channel, layer, chain);
        dialogs.onModal = nullptr;
    }

    // Clicks visible row i of the list; each click lands at its own x so that
    // no two clicks make a double click.
    void clickRow(FXSelectWindow& w, int i)
    {
        QTest::mouseClick(w.FXGrid, Qt::LeftButton, Qt::NoModifier, QPoint(50 + (clicks++ % 8) * 10, 24 + i * 20 + 10));
    }

    static std::vector<std::string> boxes(const FXSelectWindow& w)
    {
        std::vector<std::string> shown;
        for (const FxbButtonClass* button : w.FXBX) {
            if (!button->isHidden())
                shown.push_back((button->Caption() + u'|' + button->TypeCaption()).toStdString());
        }
        return shown;
    }

    ProgramEditWire road;
    ScriptedDialogs dialogs;
    int clicks = 0;
};

TEST_F(ChainChooser, OpensModallyTitledForItsSlotOnItsChain)
{
    const struct {
        int kind, channel, layer, chain;
        const char* title;
        bool edit;
    } cases[] = {
        {501, 2, 0, 5, "Program Chn: 3  Select FX Chain for Aux 1", true},
        {502, 0, 0, 7, "Program Chn: 1  Select FX Chain for Aux 2", true},
        {503, 15, 0, 9, "Program Chn: 16  Select FX Chain for Insert", true},
        {504, 1, 3, 7, "Layer: 4  Select FX Chain for Insert", true},
        {601, 0, 0, 5, "Multi AUX 1 Override", false},
        {602, 0, 0, 0, "Multi AUX 2 Override", false},
        {701, 0, 0, 9, "Master AUX 1 Override", true},
        {702, 0, 0, 5, "Master AUX 2 Override", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        int openFlag = 0;
        openAndUse(c.kind, c.channel, c.layer, c.chain, [&](FXSelectWindow& w) {
            openFlag = Declaration_Module::FXSelect_Win;
            EXPECT_EQ(w.windowTitle(), QLatin1String(c.title));
            EXPECT_EQ(!w.ButEdit->isHidden(), c.edit);
            EXPECT_EQ(w.Cur_Obj, c.chain);
            EXPECT_EQ(w.FXGrid->Row >= 0 ? w.FXGrid->ValueOfRow(w.FXGrid->Row) : 0, c.chain);
            w.close();
        });
        EXPECT_EQ(dialogs.modalWindows.value(dialogs.modalWindows.size() - 1), QStringLiteral("FXSelect"));
        EXPECT_EQ(openFlag, 1);
        EXPECT_EQ(Declaration_Module::FXSelect_Win, 0);
        EXPECT_EQ(Declaration_Module::Cur_LayerPlus, c.kind);
        EXPECT_EQ(Declaration_Module::Cur_FXChannel, c.channel);
        EXPECT_EQ(Declaration_Module::Cur_FXChain, c.chain);
        EXPECT_EQ(road.controls(), Controls{}) << "opening sends nothing";
    }
}

// A click on a chain applies it to the slot at once: the slot's parameter
// control stores and sends it; the chooser shows the chain's boxes by their
// preset names and categories.
TEST_F(ChainChooser, APickGoesToTheSlotAtOnceAndShowsItsBoxes)
{
    const struct {
        const char* name;
        int kind, channel, layer;
        Controls sent;
    } cases[] = {
        {"program insert", 503, 2, 0, ControlRuns::full(2, 1, 0, 5, 0, 1, 7)},
        {"layer insert", 504, 1, 2, ControlRuns::full(1, 2, 2, 12, 0, 1, 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        road.backend.clearSent();
        NRPN_Module::Reset_NRPNs();
        openAndUse(c.kind, c.channel, c.layer, 5, [&](FXSelectWindow& w) {
            EXPECT_EQ(
                boxes(w),
                (std::vector<std::string>{"Velvet Hall Small|RVRB", "Tilt EQ Warm|EQ", "Velvet Hall Large|RVRB"}));
            clickRow(w, 1); // Found: 5, 7, 9
            EXPECT_EQ(road.controls(), c.sent);
            EXPECT_EQ(Declaration_Module::Cur_FXChain, 7);
            EXPECT_EQ(w.Cur_Obj, 7);
            EXPECT_EQ(boxes(w), std::vector<std::string>{"Glass Chorus Hall|CRVB"});
            w.close();
        });
        if (c.kind == 503)
            EXPECT_EQ(New_ProgramModule::PRG_COM[std::size_t(c.channel)][84], 7);
        else
            EXPECT_EQ(New_ProgramModule::PRG_LAY[std::size_t(c.channel)][std::size_t(c.layer)][277], 7);
    }
}

// The list's contextual press: the chain pressed on is picked, then copied,
// pasted over another (sent to the keyboard once, listed and picked) or
// deleted after the question.
TEST_F(ChainChooser, TheListCopiesPastesAndDeletesChains)
{
    openAndUse(503, 0, 0, 5, [&](FXSelectWindow& w) {
        {
            ScriptedMenu menu(0);
            QTest::mouseClick(w.FXGrid, Qt::RightButton, Qt::NoModifier, QPoint(50, 24 + 20 + 10)); // chain 7
            EXPECT_EQ(menu.shown, (QStringList{"Copy Alpha Wash", "Paste ", "-", "Delete Alpha Wash"}));
        }
        road.backend.clearSent();
        {
            ScriptedMenu menu(1);
            QTest::mouseClick(w.FXGrid, Qt::RightButton, Qt::NoModifier, QPoint(60, 24 + 40 + 10)); // chain 9
            EXPECT_EQ(menu.shown, (QStringList{"Copy Zed Delay", "Paste Alpha Wash", "-", "Delete Zed Delay"}));
        }
        EXPECT_EQ(chain(9), chain(7));
        int prepares = 0;
        for (const QByteArray& m : road.backend.sent())
            if (m.size() > 11 && quint8(m[5]) == 0x5A && m[6] == 0x06) {
                ++prepares;
                EXPECT_EQ(m.mid(8, 4), QByteArray::fromHex("1c010900")) << "chain 9";
            }
        EXPECT_EQ(prepares, 1) << "the chooser sends nothing of its own after the menu's paste";
        EXPECT_EQ(GridRows(*w.FXGrid), (std::vector<std::string>{"5 Bright Room", "7 Alpha Wash", "9 Alpha Wash"}));
        EXPECT_EQ(w.Cur_Obj, 9);
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;

        dialogs.answers = {Dialogs::Cancel};
        ScriptedMenu menu(3);
        QTest::mouseClick(w.FXGrid, Qt::RightButton, Qt::NoModifier, QPoint(70, 24 + 10)); // chain 5
        EXPECT_EQ(dialogs.asked, QStringList{"Delete FX Chain:  0005   Bright Room?"});
        EXPECT_FALSE(chain(5).isEmpty());
        w.close();
    });
}

// The chain taken elsewhere (the write dialog's assignment) while the chooser
// is open becomes its current chain; chains received meanwhile are listed in
// the view shown.
TEST_F(ChainChooser, AChainTakenOrReceivedWhileOpenIsShown)
{
    openAndUse(501, 0, 0, 5, [](FXSelectWindow& w) {
        FX_Module::SelectChain(Declaration_Module::Cur_LayerPlus, 0, 0, 9);
        EXPECT_EQ(w.Cur_Obj, 9);
        EXPECT_EQ(w.FXGrid->ValueOfRow(w.FXGrid->Row), 9);
        EXPECT_EQ(boxes(w), std::vector<std::string>{"Stairwell Echo|CDLY"});

        chain(11) = FXChainFixture::Chain("Last In").box(9, 600, {0}).noRows().image();
        FXSelect::View.run(&FXSelect::Hooks::ShowCurrentView);
        EXPECT_EQ(w.FXGrid->Heading, QStringLiteral("Found:"));
        EXPECT_EQ(GridRows(*w.FXGrid),
                  (std::vector<std::string>{"5 Bright Room", "7 Alpha Wash", "9 Zed Delay", "11 Last In"}));
        EXPECT_EQ(w.FXGrid->ValueOfRow(w.FXGrid->Row), 9);
        w.close();
    });
}

// The edit button opens the chain editor on the chooser's slot: a layer's
// insert chain by its layer, the program's chains by their edit slots.
TEST_F(ChainChooser, EditOpensTheChainEditorOnTheSlot)
{
    const struct {
        int kind, layer, chain;
        int slot, editedAs;
    } cases[] = {
        {504, 2, 7, 2, 2},
        {503, 0, 9, 35, 9},
        {501, 0, 5, 32, 5},
    };
    std::vector<std::pair<int, int>> edits;
    const char owner = 0;
    setStandInHook(FXWindows::Openers, &owner, &FXWindows::OpenerHooks::ShowFXEdit,
                   [&edits](int mode, int chain) { edits.emplace_back(mode, chain); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        edits.clear();
        openAndUse(c.kind, 1, c.layer, c.chain, [](FXSelectWindow& w) {
            QTest::mouseClick(w.ButEdit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            w.close();
        });
        EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{{c.kind, c.editedAs}}));
        EXPECT_EQ(ObjectModule::Cur_Chain, c.slot);
    }
    FXWindows::Openers.remove(&owner);
    ObjectModule::Cur_Chain = 0;
}

TEST_F(ChainChooser, FoundCyclesTheViewsAndCategoriesListTheirChains)
{
    openAndUse(501, 0, 0, 7, [this](FXSelectWindow& w) {
        const auto press
            = [](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); };
        EXPECT_EQ(w.FXGrid->Heading, QStringLiteral("Found:"));
        EXPECT_EQ(GridRows(*w.FXGrid), (std::vector<std::string>{"5 Bright Room", "7 Alpha Wash", "9 Zed Delay"}));
        press(w.FXCatSel->BFX);
        EXPECT_EQ(w.FXGrid->Heading, QStringLiteral("Sorted A...Z:"));
        EXPECT_EQ(GridRows(*w.FXGrid), (std::vector<std::string>{"7 Alpha Wash", "5 Bright Room", "9 Zed Delay"}));
        EXPECT_EQ(w.FXGrid->ValueOfRow(w.FXGrid->Row), 7) << "the current chain stays chosen";
        press(w.FXCatSel->BFX);
        EXPECT_EQ(w.FXGrid->Heading, QStringLiteral("All FX Chains:"));
        EXPECT_EQ(w.FXGrid->Rows, 8100);
        press(w.FXCatSel->BFX);
        EXPECT_EQ(w.FXGrid->Heading, QStringLiteral("Found:"));

        // A chain with two reverbs is listed twice; an empty category offers
        // chain 1.
        const struct {
            int index;
            const char* heading;
            std::vector<std::string> rows;
        } categories[] = {
            {1, "Reverb", {"5 Bright Room", "5 Bright Room", "7 Alpha Wash"}},
            {2, "Chorus", {"7 Alpha Wash", "9 Zed Delay"}},
            {17, "EQ", {"5 Bright Room"}},
            {3, "Flanger", {"1 "}},
        };
        for (const auto& c : categories) {
            press(w.FXCatSel->BFXcat[std::size_t(c.index)]);
            EXPECT_EQ(w.FXGrid->Heading, QLatin1String(c.heading));
            EXPECT_EQ(GridRows(*w.FXGrid), c.rows) << c.heading;
        }
        // Listing sends nothing; a pick from a category list is applied.
        EXPECT_EQ(road.controls(), Controls{});
        press(w.FXCatSel->BFXcat[17]);
        clickRow(w, 0);
        EXPECT_EQ(New_ProgramModule::PRG_COM[0][96], 5);
        w.close();
    });
}

TEST_F(ChainChooser, CategoryPaneRaisesItsEventsByButton)
{
    FX_Xat_selector pane;
    pane.show();
    QSignalSpy action(&pane, &FX_Xat_selector::Action);
    QSignalSpy found(&pane, &FX_Xat_selector::ActionFound);
    QSignalSpy none(&pane, &FX_Xat_selector::ActionSelnone);

    // A click at a point of the pane lands on whatever is there.
    const auto clickAt = [&pane](QPoint at) {
        QWidget* target = pane.childAt(at);
        if (!target)
            target = &pane;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&pane, at));
    };
    clickAt(QPoint(182 + 10, 192 + 10));
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0).at(0).toInt(), 17);
    EXPECT_EQ(action.at(0).at(1).toString(), QStringLiteral("EQ"));
    clickAt(QPoint(10, 32 + 10));
    EXPECT_EQ(found.count(), 1);
    EXPECT_EQ(action.count(), 1) << "Found raises no category";

    // The buttons' places: columns 0, 91 and 182 from row 32 on, "Found"
    // first; "Select None" is hidden and answers no click.
    QStringList rows;
    for (int top = 32; top <= 192; top += 32) {
        QStringList row;
        for (int left : {0, 91, 182}) {
            auto* button = qobject_cast<Button_Class*>(pane.childAt(left + 40, top + 10));
            row << (button ? button->Caption() : QString());
        }
        rows << row.join(QLatin1Char('/'));
    }
    EXPECT_EQ(rows,
              (QStringList{"Found/Reverb/Chorus", "Flanger/Phaser/Tremolo", "Panner/Organ/Delay",
                           "Echo/Distortion/Compressor", "Enhancer/Filter/Drums", "Pitcher/Guitar/EQ"}));
    EXPECT_TRUE(pane.BFXselnone->isHidden());
    EXPECT_EQ(pane.BFXselnone->Caption(), QStringLiteral("Select None"));
    for (int y = 0; y < pane.height(); y += 4)
        clickAt(QPoint(250, y));
    EXPECT_EQ(none.count(), 0);
}

// The usage pane stands in for the category pane, widens a narrow chooser,
// lists the programs using the chosen chain and is rebuilt only by
// "Refresh"; "Close" brings the categories back.
// The usage search lets the event loop run; closing the chooser meanwhile
// stops it, and its pane is told nothing more.
TEST_F(ChainChooser, ClosingTheChooserDuringAUsageSearchStopsTheSearch)
{
    program(7) = ProgramRefsFixture::image({.insert = 5, .name = "Organ One"});
    int atClose = -1;
    openAndUse(501, 0, 0, 5, [&](FXSelectWindow& w) {
        PBarClass& bar = *w.FX_Usage->pbAR;
        QTimer::singleShot(0, &w, [&] {
            atClose = bar.VAlue;
            w.close();
        });
        QTest::mouseClick(w.ButUsage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_GE(atClose, 0) << "closed during the search";
        EXPECT_EQ(bar.VAlue, atClose);
    });
    EXPECT_EQ(Declaration_Module::FXSelect_Win, 0);
    EXPECT_FALSE(Property_Module::ResetFXChainInPrograms) << "the search stopped";
    EXPECT_EQ(Property_Module::FXChainInProg, nullptr);
}

TEST_F(ChainChooser, UsagePaneListsTheProgramsUsingTheChain)
{
    using ProgramRefsFixture::LayerRefs;
    const auto image = [](const char* name, ProgramRefsFixture::Refs refs) {
        refs.name = name;
        return ProgramRefsFixture::image(refs);
    };
    const LayerRefs plain{};
    program(7) = image("Organ One", {.layers = {plain, plain, {.fxType = 1, .chain = 5}}});
    program(1030) = image("Pad Stack", {.insert = 5, .aux1 = 5, .aux2 = 7});

    openAndUse(501, 0, 0, 5, [this, &image](FXSelectWindow& w) {
        w.resize(500, 470);
        const QString before = QStringLiteral("earlier text");
        w.FX_Usage->EditF->setPlainText(before);
        w.FX_Usage->DisplayUsage(5);
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), before) << "nothing is listed while the pane is off";

        QTest::mouseClick(w.ButUsage, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(w.Usage);
        EXPECT_EQ(w.width(), 700);
        EXPECT_FALSE(w.FX_Usage->isHidden());
        EXPECT_TRUE(w.FXCatSel->isHidden());
        EXPECT_EQ(w.FX_Usage->geometry(), QRect(427, 0, 260, 470));
        const QString users = QStringLiteral("0007  Organ One:  Layer 3\n"
                                             "1030  Pad Stack:  FX Insert\n"
                                             "1030  Pad Stack:  Aux 1\n");
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), users);

        clickRow(w, 1); // chain 7
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), QStringLiteral("1030  Pad Stack:  Aux 2\n"));
        clickRow(w, 2); // chain 9: nobody
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), QString());

        // A program received since keeps the old answer until "Refresh".
        program(8) = image("New Arrival", {.aux2 = 9});
        w.FX_Usage->pbAR->SetValue(3);
        clickRow(w, 0);
        clickRow(w, 2);
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), QString());
        EXPECT_EQ(w.FX_Usage->pbAR->VAlue, 3) << "a search from the table leaves the strip alone";
        QTest::mouseClick(w.FX_Usage->RefreshB, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(w.FX_Usage->EditF->toPlainText(), QStringLiteral("0008  New Arrival:  Aux 2\n"));
        EXPECT_EQ(w.FX_Usage->pbAR->VAlue, 128) << "the rebuild moved the strip to the last program";

        // The pane follows the chooser's height; lower than the chooser
        // opens, the chooser scrolls and the pane keeps that height.
        w.resize(700, 600);
        EXPECT_EQ(w.FX_Usage->height(), 600);
        EXPECT_EQ(w.FX_Usage->RefreshB->y(), 564);
        EXPECT_EQ(w.FX_Usage->ButClose->y(), 564);
        EXPECT_EQ(w.FX_Usage->pbAR->y(), 546);
        EXPECT_EQ(w.FX_Usage->EditF->height(), 511);
        w.resize(700, 300);
        EXPECT_EQ(w.FX_Usage->height(), 470);
        EXPECT_EQ(w.FX_Usage->RefreshB->y(), 434);

        QTest::mouseClick(w.FX_Usage->ButClose, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(w.Usage);
        EXPECT_TRUE(w.FX_Usage->isHidden());
        EXPECT_FALSE(w.FXCatSel->isHidden());
        w.close();
    });
}

// How the chooser looks with a category list and with the usage pane open.
TEST_F(ChainChooser, RendersWithACategoryListAndTheUsagePane)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the pictures";
    program(12) = ProgramRefsFixture::image({.insert = 5, .name = "Bright Keys"});
    openAndUse(503, 0, 0, 5, [&](FXSelectWindow& w) {
        QTest::mouseClick(w.FXCatSel->BFXcat[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/FXSelect_categories.png")));
        w.SetUsage(true);
        EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/FXSelect_usage.png")));
        w.close();
    });
}

TEST_F(ChainChooser, TheManagerButtonCoversTheChooserWithTheChainLibraryAndGivesItBack)
{
    openAndUse(501, 0, 0, 5, [&](FXSelectWindow& w) {
        w.SetUsage(true);
        const QSize size = w.size();
        QTest::mouseClick(w.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(w.LibC->isVisible());
        EXPECT_EQ(w.LibC->geometry(), QRect(0, 0, size.width(), size.height()));
        EXPECT_EQ(w.LibC->bLab->text(), QStringLiteral("Tarvo FX Chains Bank"));
        EXPECT_EQ(w.LibC->TypeOfFile, 3);
        EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("Close"));
        EXPECT_TRUE(w.ButLib->isVisible()) << "the toggle stays above the pane";
        for (QWidget* covered : {static_cast<QWidget*>(w.FXGrid), static_cast<QWidget*>(w.FX_Usage),
                                 static_cast<QWidget*>(w.ButEdit), static_cast<QWidget*>(w.ExitC)})
            EXPECT_FALSE(covered->isVisible()) << covered->objectName().toStdString();
        w.resize(size.width(), 600);
        EXPECT_EQ(w.LibC->height(), 600);
        EXPECT_EQ(w.LibC->BnGrid->height(), 524);

        QTest::mouseClick(w.ButLib, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_FALSE(w.LibC->isVisible());
        EXPECT_EQ(w.ButLib->Caption(), QStringLiteral("MANAGER"));
        // What was shown before comes back, the usage pane in place of the
        // category buttons.
        EXPECT_TRUE(w.FXGrid->isVisible());
        EXPECT_TRUE(w.FX_Usage->isVisible());
        EXPECT_FALSE(w.FXCatSel->isVisible());
        EXPECT_TRUE(w.ButEdit->isVisible());
        w.SetUsage(false);
        w.close();
    });
}

} // namespace fxselect_test
