// What a reception refreshes, in a started editor against the keyboard
// emulator: objects received through a chooser's library panel ("Receive ...
// Data" from the panel's MIDI menu) show in the panel's Found view and in the
// chooser's own Found list at once,
// and pattern names received show in the arpeggiator's "Shift Pattern" and
// "Velocity Pattern" values at once, without another click. The editor knows
// object 5 of each kind; the keyboard also holds 6 and 7.
#include "e2e/ui/EmulatedKeyboard.h"

#include "app/Declaration_Module.h"
#include "app/SongSelectView.h"
#include "arpeggiator/ArpParameters.h"
#include "arpeggiator/Arp_Module.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "arpeggiator/ui/Arp_Con.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "library/ui/ArpSelect.h"
#include "library/ui/LibControl.h"
#include "library/ui/SamplesGrid.h"
#include "program/ui/KeyMSelWindow.h"
#include "program/PatIntEdit.h"
#include "program/ProgramChoosers.h"
#include "support/TopLevelWindows.h"

#include <QScopeGuard>

namespace received_views_road {

using namespace e2e;

constexpr int Kept = 5;
constexpr int FirstNew = 6;
constexpr int LastNew = 7;
constexpr int Song = 112;
constexpr int KeyMap = 133;
constexpr int FXChain = 156;
constexpr int ShiftPattern = 163;
constexpr int VelocityPattern = 164;
constexpr int Intonation = 103;
constexpr int ArpPreset = 168;
// Where a program's arpeggiator block keeps its velocity and shift pattern
// numbers, and the modes that show them.
constexpr int VelocityPatternAt = 11;
constexpr int VelocityModeAt = 18;
constexpr int ShiftModeAt = 26;
constexpr int ShiftPatternAt = 45;

const QByteArray Names[] = {"Kept Five", "Came Six", "Came Seven"};

// A library panel's bank side as it lists its rows: number and name.
QStringList bankRows(const LibControl& panel)
{
    QStringList rows;
    const QvsGridControl& grid = *panel.BnGrid;
    for (int r = 0; r < grid.Rows; ++r) {
        const int n = grid.ValueOfRow(r);
        rows << QString::number(n) + QLatin1Char(' ') + grid.GetCaption(n, 1);
    }
    return rows;
}

// A chooser's own list, under "list", as it lists its rows (the selected
// one marked), from the area its controls stand in; nothing for a chooser
// whose list is not of stored objects.
QStringList ownRows(const QWidget& chooser)
{
    QStringList rows;
    for (const QvsGridControl* grid : chooser.findChildren<QvsGridControl*>(Qt::FindDirectChildrenOnly)) {
        rows << QStringLiteral("list ") + grid->Heading;
        for (int r = 0; r < grid->Rows; ++r) {
            const int n = grid->ValueOfRow(r);
            rows << QString::number(n) + QLatin1Char(' ') + grid->GetCaption(n, 1)
                        + (grid->isSelected(r) ? QStringLiteral(" *") : QString());
        }
    }
    // The key-map chooser's list.
    for (SamplesGrid* grid : chooser.findChildren<SamplesGrid*>(Qt::FindDirectChildrenOnly)) {
        const SamplesGridModel& list = grid->Model();
        rows << QStringLiteral("list ") + list.Heading;
        for (int r = 0; r < list.Rows; ++r)
            rows << list.Cell(r, 0) + QLatin1Char(' ') + list.Cell(r, 1).trimmed()
                        + (list.ListIndex() == r ? QStringLiteral(" *") : QString());
    }
    return rows;
}

LibControl* shownPanel()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (auto* panel = window->findChild<LibControl*>())
                return panel;
    return nullptr;
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

class ReceivedViewsRoad : public EmulatedKeyboard {
protected:
    void SetUp() override
    {
        for (int type : {Song, KeyMap, FXChain, ShiftPattern, VelocityPattern, Intonation, ArpPreset})
            for (int i = 0; i < 3; ++i)
                emulator.objects().put(type, Kept + i,
                                       rt9emu::ObjectServer::makeImage(type, Names[i], WholeImages::data(type, 80, type + i)));
        ASSERT_NO_FATAL_FAILURE(startEditor());
        for (int type : {Song, KeyMap, FXChain, ShiftPattern, VelocityPattern, Intonation, ArpPreset})
            Declaration_Module::NQ4OBJ->EntryToWrite(type, Kept)->DATA = emulator.objects().get(type, Kept);
        // A chooser run modally stays up, as the desktop shows it, until the
        // test closes it; the receive dialog gets the range 5 to 7 and Start.
        dialogs.onModal = [this](QObject* window) {
            if (auto* receive = qobject_cast<M_REC*>(window)) {
                receiving = receive;
                receive->E_From->setText(QString::number(Kept));
                receive->E_To->setText(QString::number(LastNew));
                click(receive->StartCom);
            } else if (auto* shown = qobject_cast<QWidget*>(window)) {
                shown->show();
            }
        };
    }
    void TearDown() override
    {
        dialogs.onModal = nullptr;
        endProcess();
    }

    // The program's arpeggiator in the editor window, playing shift pattern
    // 6 and velocity pattern 7.
    Arp_Con& openArpeggiator()
    {
        QByteArray arp(74, '\0');
        arp[4] = 36;
        arp[5] = 96;
        arp[VelocityModeAt] = 6;
        arp[ShiftModeAt] = 1;
        arp[ShiftPatternAt] = FirstNew;
        arp[VelocityPatternAt] = LastNew;
        emulator.keyboard().block({2, 0, Declaration_Module::CUR_CHANNEL, 6, 0}).data = arp;
        ArpEdit::showMe(ParameterFamily::ProgramCommon);
        ArpEdit& window = *ArpEdit::existing();
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
        EXPECT_TRUE(waitFor([] { return Arp_Module::ARP_VAL[ArpParameters::ShiftPattern] == FirstNew; }));
        settle();
        return *window.ArpX;
    }

    // The reception the row starts, run to its end.
    void receive(const std::function<void()>& start)
    {
        receiving = nullptr;
        start();
        EXPECT_TRUE(receiving) << "no receive dialog ran";
        EXPECT_TRUE(waitFor([this] { return receiving.isNull(); })) << "the reception never ended";
        settle();
    }

    QPointer<M_REC> receiving;
};

TEST_F(ReceivedViewsRoad, EachReceptionShowsInTheViewsThatListItsObjects)
{
    using Lines = QStringList;
    const Lines kept{"5 Kept Five"};
    const Lines all{"5 Kept Five", "6 Came Six", "7 Came Seven"};
    // The library panel of the chooser that open shows, in its Found view
    // (MANAGER pressed, then the bank side's view button once), and the
    // chooser's own list, its row of object 5 selected, once the panel is
    // closed again ("Close").
    const auto foundView = [](const std::function<void()>& open) {
        return [open]() -> std::function<Lines()> {
            open();
            LibControl* panel = shownPanel();
            if (!panel)
                return [] { return Lines{"no chooser with a library panel"}; };
            // The chooser's own controls stand beside its library panel.
            QWidget* chooser = panel->parentWidget();
            for (QvsGridControl* grid : chooser->findChildren<QvsGridControl*>(Qt::FindDirectChildrenOnly))
                grid->SetValue(Kept, false);
            for (SamplesGrid* grid : chooser->findChildren<SamplesGrid*>(Qt::FindDirectChildrenOnly))
                grid->Model().SetListIndex(0);
            auto* toggle = chooser->findChild<Button_Class*>(QStringLiteral("ButLib"));
            click(toggle);
            click(panel->ButFB);
            return [panel = QPointer<LibControl>(panel), toggle = QPointer<Button_Class>(toggle)] {
                if (!panel || !toggle)
                    return Lines{"closed"};
                Lines rows = bankRows(*panel);
                click(toggle);
                rows += ownRows(*panel->parentWidget());
                click(toggle);
                return rows;
            };
        };
    };
    // The chooser's own list shows the kind in its Found view, object 5
    // still selected where the chooser keeps the row it shows selected.
    const auto andList = [](const Lines& rows, bool keepsRow = true) {
        Lines listed{QStringLiteral("list Found:")};
        for (const QString& row : rows)
            listed << row + (keepsRow && row.startsWith(QLatin1String("5 ")) ? QStringLiteral(" *") : QString());
        return rows + listed;
    };
    const auto keyMapList = [](const Lines& rows) {
        Lines listed{QStringLiteral("list Found")};
        for (const QString& row : rows)
            listed << row + (row.startsWith(QLatin1String("5 ")) ? QStringLiteral(" *") : QString());
        return rows + listed;
    };
    // "Receive ... Data" chosen from the shown panel's MIDI menu.
    const auto fromPanelMenu = [] {
        ScriptedMenu menu(0);
        if (LibControl* panel = shownPanel())
            panel->ButMIDI_Click();
    };
    const auto arpValue = [this](int id) {
        return [this, id]() -> std::function<Lines()> {
            Arp_Con& panel = openArpeggiator();
            return [panel = QPointer<Arp_Con>(&panel), id] {
                return panel ? Lines{panel->ARP_PAR[std::size_t(id)].ValueLabel} : Lines{"closed"};
            };
        };
    };
    const auto rangeDialog = [](int kind) { return [kind] { M_REC::ShowMe(kind); }; };

    const struct {
        const char* what;
        int type;
        std::function<std::function<Lines()>()> view;
        std::function<void()> start;
        Lines before, after;
    } rows[] = {
        {"shift pattern chooser", ShiftPattern, foundView([] { PatShiftEdit::ShowMe(9); }), fromPanelMenu,
         andList(kept), andList(all)},
        {"velocity pattern chooser", VelocityPattern, foundView([] { PatVelEdit::ShowMe(10); }), fromPanelMenu,
         andList(kept), andList(all)},
        {"intonation chooser", Intonation, foundView([] { PatIntEdit::ShowMe(14, 701); }), fromPanelMenu,
         andList(kept), andList(all)},
        {"song chooser", Song, foundView([] { SongSelectView::ShowMe(QStringLiteral("PRGR"), 0, 0, 0, 0); }),
         fromPanelMenu, andList(kept), andList(all)},
        // Its own list shows what it found ("Found" clicked), without the
        // colon the other choosers' headings carry.
        {"key-map chooser", KeyMap, foundView([] {
             KeyMSel::ShowMe(0, false, 0, 500, 10, 10);
             click(KeyMSelWindow::instance().ButC[29]);
         }),
         fromPanelMenu, keyMapList(kept), keyMapList(all)},
        // The factory data holds chain 1. The chain chooser selects again
        // the chain it was opened for (2), which it lists no row of.
        {"FX chain chooser", FXChain, foundView([] { FXSelect::ShowMe(FXSelect::ProgramInsert, 0, 0, 2); }),
         fromPanelMenu, andList(Lines{"1 Dry"} + kept), andList(Lines{"1 Dry"} + all, false)},
        {"arpeggiator preset chooser", ArpPreset, foundView([this] {
             Arp_Con& panel = openArpeggiator();
             ArpSelect::ShowArpSelect(33, panel.ARP_PAR[std::size_t(ArpParameters::ArpPreset)]);
         }),
         fromPanelMenu, andList(kept), andList(all)},
        {"arpeggiator's Shift Pattern", ShiftPattern, arpValue(ArpParameters::ShiftPattern), rangeDialog(455), {"6  "},
         {"6  Came Six"}},
        {"arpeggiator's Velocity Pattern", VelocityPattern, arpValue(ArpParameters::VelocityPattern), rangeDialog(465), {"7  "},
         {"7  Came Seven"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The editor knows only object 5 of the kind until the reception.
        for (int n = FirstNew; n <= LastNew; ++n)
            Declaration_Module::NQ4OBJ->EntryToWrite(row.type, n)->DATA.clear();
        const auto closeAll = qScopeGuard([] {
            TopLevelWindows::CloseEach(
                [](const QWidget& widget) { return &widget != KMAIN::existing() && widget.isVisible(); });
            settle();
        });
        const std::function<Lines()> shown = row.view();
        EXPECT_EQ(shown(), row.before);
        receive(row.start);
        EXPECT_EQ(shown(), row.after);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
        dialogs.messages.clear();
    }
}

} // namespace received_views_road
