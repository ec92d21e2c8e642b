// The pattern and intonation choosers in a started editor against the
// keyboard emulator, reached as a musician reaches them: a contextual click
// on the arpeggiator's "Shift Pattern" or "Velocity Pattern", on the program
// common page's "Intonation Map" or on Global Settings' "Intonation" opens
// the chooser, a click on a row reaches the keyboard as the parameter it
// names, and a velocity pattern edited in its chooser and written through
// the object write dialog is held by the keyboard byte for byte. A damaged
// stored pattern, a store the keyboard refuses and an answer that never
// comes lose nothing; the refusal is told in words.
#include "e2e/ui/EmulatedKeyboard.h"

#include "arpeggiator/ui/ArpPanelPoints.h"
#include "emulator/StoredImages.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/SpoolClass.h"
#include "device/Write_Module.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "device/ui/SpoolProgress.h"
#include "library/WriteObj.h"
#include "library/ui/WriteObjDialog.h"
#include "master/ui/CMN_MST_rt9.h"
#include "master/ui/MasterRT9.h"
#include "patterns/PattShiftControl.h"
#include "patterns/ui/PatGridClass.h"
#include "patterns/ui/PattShiftPanel.h"
#include "patterns/ui/PatternChooser.h"
#include "patterns/ui/SlidButClass.h"
#include "patterns/ui/SliderGroupClass.h"
#include "program/ui/PrgCOMM.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace pattern_editors_road {

using namespace e2e;
namespace images = rt9emu::images;

constexpr int ShiftPatternType = 163;
constexpr int VelocityPatternType = 164;
constexpr int IntonationType = 103;
// Where a program's arpeggiator block keeps its velocity and shift pattern
// numbers, and the master's main block its intonation table (two bytes).
constexpr int VelocityPatternAt = 11;
constexpr int ShiftPatternAt = 45;
constexpr int MasterIntonationAt = 15;

QByteArray patternImage(const QByteArray& name, const QList<int>& steps)
{
    return rt9emu::ObjectServer::makeImage(VelocityPatternType, name, images::stepPatternData(steps));
}

// A click on the row of number n, which the chooser's list shows among its
// first rows.
bool clickNumber(PatternChooser& chooser, int n)
{
    QvsGridControl& grid = *chooser.SnGrid;
    for (int r = 0; r < grid.Rows; ++r) {
        if (grid.ValueOfRow(r) == n) {
            QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + r * 20 + 10));
            return true;
        }
    }
    return false;
}
void click(Button_Class* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

class PatternEditorsRoad : public EmulatedKeyboard {
protected:
    PatternEditorsRoad() { SpoolProgress::install(); }
    ~PatternEditorsRoad() override { SpoolProgress::uninstall(); }
    void SetUp() override
    {
        // The keyboard's stored patterns and tables, known to the editor as
        // a reception leaves them.
        for (int n : {5, 7, 9})
            keyboardHolds(ShiftPatternType, n,
                          rt9emu::ObjectServer::makeImage(ShiftPatternType, "Shift " + QByteArray::number(n),
                                                          images::stepPatternData({0, n, -n})));
        keyboardHolds(VelocityPatternType, 1025, patternImage("Soft Hands", {40, 60, 80, 100}));
        keyboardHolds(VelocityPatternType, 1030, patternImage("Old Accents", {127, 1, 127, 1}));
        for (int n : {3, 12, 2050})
            keyboardHolds(IntonationType, n,
                          rt9emu::ObjectServer::makeImage(IntonationType, "Temper " + QByteArray::number(n),
                                                          patternData(64, n)));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        for (const auto& [type, number] : given)
            store(type, number).DATA = emulator.objects().get(type, number);
    }
    void TearDown() override { endProcess(); }

    void keyboardHolds(int type, int number, const QByteArray& image)
    {
        emulator.objects().put(type, number, image);
        given.append({type, number});
    }
    static StoredObject& store(int type, int number)
    {
        return *Declaration_Module::NQ4OBJ->EntryToWrite(type, number);
    }

    // The arpeggiator editor open on the current channel's program, which
    // plays its shift pattern and its velocity pattern.
    ArpEdit& openArpeggiator()
    {
        QByteArray arp(74, '\0');
        arp[4] = 36;
        arp[5] = 96;
        arp[18] = 6;   // velocity: "Pattern"
        arp[26] = 1;   // shift mode: "Pattern"
        arp[VelocityPatternAt] = 1;
        emulator.keyboard().block({2, 0, Declaration_Module::CUR_CHANNEL, 6, 0}).data = arp;
        ArpEdit::showMe(ParameterFamily::ProgramCommon);
        ArpEdit& window = *ArpEdit::existing();
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
        EXPECT_TRUE(waitFor([] { return Arp_Module::ARP_VAL[ArpParameters::ShiftMode] == 1; }));
        settle();
        return window;
    }
    // A contextual click on an arpeggiator value, with the chooser it opens
    // run by `inside`; the chooser's title.
    QString chooseOnArpeggiator(ArpEdit& window, int id, const std::function<void(PatternChooser&)>& inside)
    {
        QString title;
        dialogs.onModal = [&](QObject* modal) { title = runModal(modal, inside); };
        QTest::mouseClick(window.ArpX, Qt::RightButton, Qt::NoModifier, arp_panel::onValue(*window.ArpX, id));
        dialogs.onModal = nullptr;
        settle();
        return title;
    }
    // The modal windows of a road: the chooser, run by `inside`, and the
    // write dialog and the send queue's progress as `write` and the desktop
    // run them. The chooser's title, empty for another window.
    QString runModal(QObject* modal, const std::function<void(PatternChooser&)>& inside)
    {
        if (auto* dialog = qobject_cast<WriteObj::Dialog*>(modal)) {
            dialog->show();
            if (write)
                write(*dialog);
            return {};
        }
        if (qobject_cast<M_BAR_PN::Panel*>(modal)) {
            refused = emulator_testing::runUntilClosedOrRefused(modal) || refused;
            return {};
        }
        auto* window = qobject_cast<PatternChooser*>(modal);
        if (!window) {
            emulator_testing::runUntilClosed(modal);
            return {};
        }
        window->show();
        const QString title = window->windowTitle();
        inside(*window);
        if (window->isVisible())
            window->close();
        return title;
    }

    // The program arpeggiator parameters the keyboard took, by parameter.
    std::optional<int> arpSent(int parameter)
    {
        const auto& all = emulator.keyboard().parameters;
        const auto it = all.constFind({Declaration_Module::CUR_CHANNEL, 1, 0, 6, 0, parameter});
        return it == all.cend() ? std::nullopt : std::optional<int>(*it);
    }
    QByteArray keyboardArp() { return emulator.keyboard().block({2, 0, Declaration_Module::CUR_CHANNEL, 6, 0}).data; }

    QList<QPair<int, int>> given;
    std::function<void(WriteObj::Dialog&)> write;
    bool refused = false;
};

TEST_F(PatternEditorsRoad, ShiftPatternSevenPickedInItsChooserReachesTheKeyboardsArpeggiator)
{
    ArpEdit& window = openArpeggiator();
    QStringList listed;
    const QString title = chooseOnArpeggiator(window, ArpParameters::ShiftPattern, [&](PatternChooser& chooser) {
        QvsGridControl& grid = *chooser.SnGrid;
        for (int r = 0; r < grid.Rows; ++r)
            listed << QString::number(grid.ValueOfRow(r)) + QLatin1Char(' ') + grid.GetCaption(grid.ValueOfRow(r), 1);
        EXPECT_TRUE(clickNumber(chooser, 7));
        EXPECT_TRUE(waitFor([&] { return arpSent(29) == 7; })) << "applied at the click, before OK";
        click(chooser.ExitC);
    });
    EXPECT_EQ(title, QStringLiteral("Shift Pattern Select"));
    EXPECT_EQ(listed, (QStringList{"5 Shift 5", "7 Shift 7", "9 Shift 9"}));
    EXPECT_EQ(arpSent(29), 7) << "segment 6, parameter 29";
    EXPECT_EQ(uchar(keyboardArp()[ShiftPatternAt]), 7);
    EXPECT_EQ(Arp_Module::ARP_VAL[ArpParameters::ShiftPattern], 7);

    // "SELECT NONE " takes the pattern off and closes the chooser.
    chooseOnArpeggiator(window, ArpParameters::ShiftPattern, [&](PatternChooser& chooser) {
        click(chooser.ButSelNone);
        EXPECT_FALSE(chooser.isVisible());
    });
    EXPECT_EQ(arpSent(29), 0);
    EXPECT_EQ(uchar(keyboardArp()[ShiftPatternAt]), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(PatternEditorsRoad, AnIntonationTablePickedForTheProgramOrTheMasterReachesThatOne)
{
    // The musician works on channel 6; the program there takes table 12.
    Declaration_Module::CUR_CHANNEL = 5;
    PrgCOMM::showMe();
    PrgCOMM& page = *PrgCOMM::existing();
    QTest::mouseClick(page.ButC[PrgCOMM::CommonButton], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    settle();
    QString title;
    dialogs.onModal = [&](QObject* modal) {
        title = runModal(modal, [&](PatternChooser& chooser) {
            EXPECT_TRUE(clickNumber(chooser, 12));
            click(chooser.ExitC);
        });
    };
    // The "Intonation Map" value box at 680, 8 (120 x 32).
    QTest::mouseClick(page.CMN_Com, Qt::LeftButton, Qt::NoModifier, QPoint(740, 24));
    dialogs.onModal = nullptr;
    EXPECT_EQ(title, QStringLiteral("Intonation Select"));
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().programIntonationMap(5) == 12; }))
        << emulator.keyboard().programIntonationMap(5).value_or(-1);
    EXPECT_EQ(emulator.keyboard().programIntonationMap(0), std::nullopt) << "not the first channel's program";
    page.close();
    settle();

    // Global Settings' "Intonation" takes table 3 for the master; a table
    // beyond the master's 2048 changes nothing.
    MasterRT9::showMe();
    MasterRT9& settings = *MasterRT9::existing();
    const rt9emu::wire::Address main{4, 0, 0, 0, 0};
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().mode == 2; }));
    settle();
    const struct {
        int table;
        QByteArray held;
    } picks[] = {{3, QByteArray("\x00\x03", 2)}, {2050, QByteArray("\x00\x03", 2)}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.table);
        title.clear();
        dialogs.onModal = [&](QObject* modal) {
            title = runModal(modal, [&](PatternChooser& chooser) {
                EXPECT_TRUE(clickNumber(chooser, pick.table));
                click(chooser.ExitC);
            });
        };
        QTest::mouseClick(settings.CMN_MST, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        dialogs.onModal = nullptr;
        settle();
        EXPECT_EQ(title, QStringLiteral("Intonation Select"));
        EXPECT_TRUE(waitFor([&] {
            return emulator.keyboard().block(main).data.mid(MasterIntonationAt, 2) == pick.held;
        })) << emulator.keyboard().block(main).data.mid(MasterIntonationAt, 2).toHex().toStdString();
        // Page 14, segment 0, parameter 5: only table 3 ever went out.
        EXPECT_EQ(emulator.keyboard().parameters.value({0, 14, 0, 0, 0, 5}, -1), 3);
    }
    EXPECT_EQ(emulator.keyboard().programIntonationMap(5), 12) << "the program keeps its own";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

class VelocityPatternWrite : public PatternEditorsRoad {
protected:
    // Opens the velocity chooser from the arpeggiator, picks pattern 1025,
    // edits it step by step in the chooser's step editor and writes it to
    // 1030 as "Firm Hands"; the steps it then shows.
    QList<int> editAndWrite()
    {
        ArpEdit& window = openArpeggiator();
        write = [](WriteObj::Dialog& dialog) {
            dialog.EFT->clear();
            QTest::keyClicks(dialog.EFT, QStringLiteral("1030"));
            dialog.NameText->clear();
            QTest::keyClicks(dialog.NameText, QStringLiteral("Firm Hands"));
            QTest::mouseClick(dialog.WriteB, Qt::LeftButton);
            waitFor([] { return !WriteObj::Open; });
        };
        QList<int> shown;
        chooseOnArpeggiator(window, ArpParameters::VelocityPattern, [&](PatternChooser& chooser) {
            EXPECT_TRUE(clickNumber(chooser, 1025));
            ASSERT_NE(chooser.PSC, nullptr);
            PattShiftPanel& panel = *chooser.PSC;
            ASSERT_EQ(panel.Model.PatLen, 4) << "the pattern is loaded";
            // Step 1 up three times, step 4 down once, step 2's LED off.
            for (int press = 0; press < 3; ++press)
                clickStep(panel.ButUp, 0);
            clickStep(panel.ButDn, 3);
            clickStep(panel.PatLed, 1);
            // Five steps, the new one pressed at the top of its slider.
            QTest::mouseClick(panel.StepsNum, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            panel.EditLEN->selectAll();
            QTest::keyClicks(panel.EditLEN, QStringLiteral("5"));
            QTest::mousePress(panel.PatSlid, Qt::LeftButton, Qt::NoModifier, stepAt(4, 0));
            QTest::mouseRelease(panel.PatSlid, Qt::LeftButton, Qt::NoModifier, stepAt(4, 0));
            click(panel.ButF[PattShiftControl::WriteBar]);
            for (int i = 0; i < panel.Model.PatLen; ++i)
                shown << panel.Model.StepVal[std::size_t(i)];
            click(chooser.ExitC);
        });
        return shown;
    }
    static QPoint stepAt(int step, int y = 5) { return {step * PattShiftControl::StepWidth + 10, y}; }
    static void clickStep(QWidget* row, int step)
    {
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, stepAt(step));
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, stepAt(step));
    }
    const QList<int> edited{43, -128, 80, 99, 127};
};

TEST_F(VelocityPatternWrite, AnEditedPatternWrittenTo1030IsHeldByTheKeyboardAndTheStoreByteForByte)
{
    EXPECT_EQ(editAndWrite(), edited);

    const QByteArray expected = patternImage("Firm Hands", edited);
    EXPECT_TRUE(emulator_testing::sameBytes(emulator.objects().get(VelocityPatternType, 1030), expected));
    EXPECT_EQ(images::parseStepPattern(rt9emu::ObjectServer::dataOf(VelocityPatternType,
                                                                    emulator.objects().get(VelocityPatternType, 1030))),
              edited);
    EXPECT_TRUE(emulator_testing::sameBytes(store(VelocityPatternType, 1030).DATA,
                                            emulator.objects().get(VelocityPatternType, 1030)))
        << "the store holds what the keyboard holds";
    EXPECT_EQ(arpSent(7), 1030) << "the written pattern is the arpeggiator's, as a pick in the chooser makes it";
    EXPECT_FALSE(refused);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(VelocityPatternWrite, AStoreTheKeyboardRefusesKeepsTheOldPatternThereAndTheEditedOneHere)
{
    const QByteArray old = emulator.objects().get(VelocityPatternType, 1030);
    emulator.objects().faults.refuseNextSave = true;
    EXPECT_EQ(editAndWrite(), edited) << "the editor keeps the edited pattern";

    EXPECT_EQ(emulator.objects().get(VelocityPatternType, 1030), old);
    EXPECT_EQ(store(VelocityPatternType, 1030).DATA, old) << "the store keeps the old pattern";
    EXPECT_TRUE(refused);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The keyboard did not store Velocity Pattern: 1030 Firm Hands (the keyboard "
                                         "was not ready for its data); the transmission was stopped.\nStored (0 of "
                                         "1): none\nNot stored (1 of 1): Velocity Pattern: 1030 Firm Hands")})
        << "the one message, with its button, once the progress window has gone";
}

// The keyboard takes the pattern each time but its answer to the save is
// lost: once, the repeat stores it; every time, the keyboard is asked what
// it holds as 1030 once the repeats have run out, and the store follows its
// answer without a word, since the keyboard holds what was written.
TEST_F(VelocityPatternWrite, AStoreWhoseAnswerIsLostIsSentAgainOrSettledByAskingTheKeyboard)
{
    const QByteArray old = emulator.objects().get(VelocityPatternType, 1030);
    // The repeat comes soon, and no test waits on it longer than it must.
    SpoolClass::AckTimeoutMs = 300;
    const auto restore = qScopeGuard([] { SpoolClass::AckTimeoutMs = 3000; });
    const struct {
        const char* name;
        int lost;
        int asked;  // opens of 1030 after the write
    } cases[] = {{"one answer lost: the repeat stores it", 1, 0},
                 {"every answer lost: the keyboard is asked", rt9emu::LostAcknowledgements::Forever, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emulator.objects().put(VelocityPatternType, 1030, old);
        store(VelocityPatternType, 1030).DATA = old;
        // As a reception leaves it: the write asks the keyboard nothing first.
        Declaration_Module::NQ4OBJ->MarkRead(VelocityPatternType, 1030);
        dialogs.messages.clear();
        emulator.received.clear();
        emulator.lostAcknowledgements.clear();
        emulator.lostAcknowledgements.lose(rt9emu::AckedKind::Save, 1, c.lost);
        EXPECT_EQ(editAndWrite(), edited) << "the write ended, and the editor keeps the edited pattern";
        EXPECT_FALSE(Write_Module::SendSpoolON) << "nothing waits for ever";
        EXPECT_GE(emulator.lostAcknowledgements.lost(), 1);
        const QByteArray written = patternImage("Firm Hands", edited);
        EXPECT_EQ(emulator.objects().get(VelocityPatternType, 1030), written) << "the keyboard took it each time";
        EXPECT_EQ(store(VelocityPatternType, 1030).DATA, written) << "the store holds what the keyboard holds";
        EXPECT_EQ(opened().count({VelocityPatternType, 1030}), c.asked);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('|')).toStdString();
        ArpEdit::existing()->close();
        settle();
    }
}

TEST_F(PatternEditorsRoad, ADamagedStoredPatternLoadsWithinItsBytesAndTheFortyEightSteps)
{
    QByteArray longPattern = images::stepPatternData(QList<int>(60, 7));
    QByteArray lengthOf255 = images::stepPatternData({1, 2, 3, 4});
    lengthOf255[5] = char(255);
    const struct {
        const char* name;
        QByteArray data;
        int steps;
    } cases[] = {
        {"short: a count of 20 over three steps", images::stepPatternData({9, 9, 9}).left(9).replace(5, 1, "\x14"), 3},
        {"long: 60 steps", longPattern, PattShiftControl::MaxSteps},
        {"a count of 255", lengthOf255, 7},
    };
    int number = 1040;
    for (const auto& c : cases) {
        const QByteArray image = rt9emu::ObjectServer::makeImage(VelocityPatternType, "Damaged", c.data);
        emulator.objects().put(VelocityPatternType, number, image);
        store(VelocityPatternType, number).DATA = image;
        ++number;
    }
    ArpEdit& window = openArpeggiator();
    number = 1040;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = chooseOnArpeggiator(window, ArpParameters::VelocityPattern, [&](PatternChooser& chooser) {
            EXPECT_TRUE(clickNumber(chooser, number));
            PattShiftPanel* panel = chooser.PSC;
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->Model.PatLen, c.steps);
            EXPECT_EQ(panel->Model.RenderPattern().size(), 29 + c.steps);
            click(chooser.ExitC);
        });
        EXPECT_EQ(title, QStringLiteral("Velocity Pattern Select"));
        ++number;
    }
}

} // namespace pattern_editors_road
