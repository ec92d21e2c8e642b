// The speaking front end's window as a user meets it: opened by its command,
// its controls where they belong and all lists hidden, the slot held while it
// exists, the Menus items following the kinds of the columns on show, the
// parameter spoken with its value, the value-control switch, Shift with "+"
// or "-" never used up, and a fresh window at each opening.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"
#include "support/SpokenFeedback.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "controls/ControlPreferences.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "controls/ui/DrawnControlTesting.h"
#include "main/ui/QIVSearchCombo.h"
#include "midi/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/MenuBarAppQIV.h"
#include "speech_front_end/ui/QIVS.h"
#include "speech_front_end/ui/QIVSListClass.h"
#include "speech_front_end/ui/ShownMenusItems.h"
#include "speech_front_end/ui/QIVValueCombo.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <map>

namespace {

class FrontEndWindow : public ShellFixture {
protected:
    FrontEndWindow() { QIVS_Module::QIVC = std::make_unique<QivClass>(); }
    ~FrontEndWindow() override
    {
        delete QIVS::existing();
        QIVS_Module::QIVC.reset();
    }

    QIVS& open()
    {
        App::Dispatch(QStringLiteral("NQ4forQIV"));
        QIVS* window = QIVS::existing();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(DrawnControlTesting::showExposed(*window));
        QApplication::setActiveWindow(window);
        return *window;
    }
    void opensWithLine26(const char* line26, int preference, bool listChecked);
    // A column as the tree leaves it: rows, the text that filled it, shown.
    static void fillColumn(QIVS& window, int column, const QString& editType, const QStringList& rows)
    {
        QIVSListClass& list = *window.XList[std::size_t(column)];
        list.clear();
        list.addItems(rows);
        list.EditType = editType;
        list.show();
    }
};

TEST_F(FrontEndWindow, OpensWithEveryListHiddenTheStatusLinesDashedAndNothingFocused)
{
    QIVS& window = open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("NQ4 for QIV"));
    EXPECT_EQ(window.XList[0]->parentWidget()->size(), QSize(847, 364)) << "the content, below the window's bar";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (int i = 0; i < QIVS::Columns; ++i)
        EXPECT_TRUE(window.XList[std::size_t(i)]->isHidden()) << "column " << i;
    EXPECT_EQ(window.XList[4]->geometry(), QRect(193, 96, 180, 60));
    EXPECT_EQ(window.XList[12]->geometry(), QRect(193, 289, 180, 60));
    EXPECT_EQ(window.ParList->geometry(), QRect(377, 224, 180, 125));
    EXPECT_TRUE(window.ParList->isHidden());
    EXPECT_TRUE(window.SearC->isHidden());
    EXPECT_TRUE(window.QIVValL->isHidden());
    EXPECT_TRUE(window.QIVValC->isHidden());
    EXPECT_FALSE(window.ParDSPL->isHidden());
    EXPECT_EQ(window.StatL->text(), QStringLiteral("-"));
    EXPECT_EQ(window.StatV->text(), QStringLiteral("-"));
    EXPECT_EQ(window.focusWidget(), nullptr);
    EXPECT_TRUE(ShownMenusItems().isEmpty());
    EXPECT_TRUE(QIVSView::Slot.installed());

    // Closed, the window goes with its hooks; the next opening is new.
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QIVS::existing(), nullptr);
    EXPECT_FALSE(QIVSView::Slot.installed());
    QIVS& again = open();
    EXPECT_TRUE(again.XList[1]->isHidden());
    EXPECT_TRUE(QIVSView::Slot.installed());
}

TEST_F(FrontEndWindow, TheMenusItemsFollowTheKindsOfTheColumnsOnShow)
{
    QIVS& window = open();
    fillColumn(window, 1, QStringLiteral("Setup Mode"), {QStringLiteral("Select Setup")});
    fillColumn(window, 3, QStringLiteral("Edit Zone"), {QStringLiteral("Zone Common")});
    fillColumn(window, 4, QStringLiteral("Program Mode"), {QStringLiteral("Edit Program")});
    window.XList[4]->hide(); // a hidden column counts for nothing
    window.ShowMenusItems();
    EXPECT_EQ(ShownMenusItems(), (QStringList{"Setup Menu", "Zone Menu"}));
    window.XList[3]->hide();
    window.XList[4]->show();
    window.ShowMenusItems();
    EXPECT_EQ(ShownMenusItems(), (QStringList{"Program Menu", "Program Info", "Setup Menu"}));
}

// The zone's low key, C-1 in a zone the editor has not read: the list's "-"
// is spoken out, the combo's text is spoken as it stands (the other forms
// of the "-" rule are the speech module's own).
TEST_F(FrontEndWindow, AParameterChoiceSpeaksItsNameAndValueTheListsMinusSpokenOut)
{
    SpokenFeedback speech;
    startUp();
    QIVS& window = open();
    QivClass& tree = *QIVS_Module::QIVC;
    const struct {
        int preference;
        QString said;
    } rows[] = {
        {0, QStringLiteral("Key Zone Low C minus 1")},
        {1, QStringLiteral("Key Zone Low C-1")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.said.toStdString());
        ControlPreferences::Pref_Control[3] = r.preference;
        const QStringList captions = tree.EDIT_ZON_PRGCHN();
        tree.Z_FILLPAR(captions, QStringLiteral("Channel / Program"));
        speech.voice.said.clear();
        Speech_Module::Texttospeech.clear();
        window.ParList->SelectRow(int(captions.indexOf(QStringLiteral("Key Zone Low"))));
        SpokenFeedback::speakPending();
        EXPECT_EQ(speech.voice.said, QStringList{r.said});
        EXPECT_EQ(QIVS_Module::QIVC->LastControl, QIVSView::ParameterList);
    }
}

// Captions with no parameter behind them, page by page, each reached while
// the value chooser shows another parameter (the zone's program): the
// caption is spoken alone (an empty row not at all), or, for a global
// setting the master holds but the master table gives no range, with the
// number held; and both choosers are hidden and empty, so no value of that
// parameter can be changed.
TEST_F(FrontEndWindow, ACaptionWithNoParameterIsSpokenAloneAndOffersNoValue)
{
    SpokenFeedback speech;
    startUp();
    // The MIDI block's transpose (-2), drum remap (1) and program change
    // mode (3).
    QByteArray block(200, '\0');
    block[7] = char(0xFF);
    block[8] = char(0xFE);
    block[24] = 1;
    block[57] = 3;
    Declaration_Module::NQ4MASTER->SetMM(MIDI_codec_Module::Data_Pack(block));
    QIVS& window = open();
    QivClass& tree = *QIVS_Module::QIVC;
    using Page = QStringList (*)(QivClass&);
    const struct {
        Page page;
        const char* opening;
        QStringList withoutParameter;
        std::map<QString, QString> held; // what is said of a held setting
    } pages[] = {
        // The arpeggiator zone page has the multi editor's arpeggiator
        // settings, which have no glissando.
        {[](QivClass& t) { return t.EDIT_ZON_ARP(); }, "Arp Zone", {"Glissando"}, {}},
        // The master table gives a range to three receive settings and two
        // transmit settings alone.
        {[](QivClass& t) { return t.EDIT_MIDI_RECV(); },
         "MIDI Receive",
         {"MIDI Mode", "All Notes Off", "Program Change Mode", "Velocity Map", "Pressure Map"},
         {{"Program Change Mode", "Program Change Mode 3"}}},
        {[](QivClass& t) { return t.EDIT_MIDI_TRNT(); },
         "MIDI Transmit",
         {"Prog Change", "Transpose", "Velocity Map", "Pressure Map", "Change Multis", "Receive/Transmit Channel"},
         {}},
        {[](QivClass& t) { return t.EDIT_SETUP_COMMONSET(); }, "Common Set", {""}, {}},
        // The master table gives a range to eight of the master table page's
        // settings, and the front end lists the songs for the default
        // sequence.
        {[](QivClass& t) { return t.EDIT_MASTER_TAB(); },
         "Master Config",
         {"Transpose", "Buttons Mode", "Drum Remap", "Tempo", "Digital Output",
          "Digital Output Volume", "AUX Out Pair Mode", "Demo Button", "Numeric Entry", "Master Table Lock"},
         {{"Transpose", "Transpose -2"}, {"Drum Remap", "Drum Remap 1"}}},
    };
    const auto chooserHidden = [&] {
        return window.QIVValL->isHidden() && window.QIVValL->count() == 0 && window.QIVValC->isHidden() &&
               window.QIVValC->count() == 0;
    };
    for (int preference : {0, 1}) {
        ControlPreferences::Pref_Control[3] = preference;
        for (const auto& p : pages) {
            SCOPED_TRACE(testing::Message() << p.opening << ", preference " << preference);
            const QStringList captions = p.page(tree);
            const QString title = tree.xCOMMAND;
            QStringList without;
            for (int row = 0; row < captions.size(); ++row) {
                tree.xCOMMAND = QStringLiteral("Channel / Program parameter");
                tree.PARAM_DISPLAY(QStringLiteral("Program Assign"));
                ASSERT_FALSE(chooserHidden()) << "the zone's program shows no value";
                tree.xCOMMAND = title;
                tree.Z_FILLPAR(captions, QLatin1String(p.opening));
                speech.voice.said.clear();
                Speech_Module::Texttospeech.clear();
                window.ParList->SelectRow(row);
                SpokenFeedback::speakPending();
                if (!chooserHidden())
                    continue;
                without << captions[row];
                const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
                if (!gallery.isEmpty() && captions[row] == "All Notes Off")
                    EXPECT_TRUE(window.grab().save(gallery + QStringLiteral("/speaking-front-end-no-value.png")));
                const QString caption = captions[row].trimmed();
                const auto held = p.held.find(caption);
                // The one empty row, the multi common page's fifth, says
                // what it is.
                const QString said = caption.isEmpty()          ? QStringLiteral("Empty row 5")
                                     : held != p.held.end() ? held->second
                                                            : caption;
                EXPECT_EQ(speech.voice.said, QStringList{said});
                if (!caption.isEmpty())
                    EXPECT_EQ(New_ProgramModule::QVSACT, nullptr) << caption.toStdString();
            }
            EXPECT_EQ(without, p.withoutParameter);
        }
    }
}

TEST_F(FrontEndWindow, TheValueControlSwitchStoresChecksHidesTheOtherAndFocusesTheChosen)
{
    QIVS& window = open();
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    // The chosen control takes the focus where a parameter shows it.
    window.QIVValC->show();
    window.QIVValL->show();
    bar.Item(QStringLiteral("OptionsPrefVB"), 0)->trigger();
    EXPECT_EQ(ControlPreferences::Pref_Control[3], 0);
    EXPECT_TRUE(bar.Item(QStringLiteral("OptionsPrefVB"), 0)->isChecked());
    EXPECT_FALSE(bar.Item(QStringLiteral("OptionsPrefVB"), 1)->isChecked());
    EXPECT_TRUE(window.QIVValC->isHidden());
    EXPECT_EQ(window.focusWidget(), window.QIVValL);

    window.QIVValC->show();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier); // the combo, not Copy
    EXPECT_EQ(ControlPreferences::Pref_Control[3], 1);
    EXPECT_TRUE(bar.Item(QStringLiteral("OptionsPrefVB"), 1)->isChecked());
    EXPECT_FALSE(bar.Item(QStringLiteral("OptionsPrefVB"), 0)->isChecked());
    EXPECT_TRUE(window.QIVValL->isHidden());
    EXPECT_EQ(window.focusWidget(), window.QIVValC);
}

TEST_F(FrontEndWindow, ShiftWithPlusOrMinusIsNeverUsedUp)
{
    QIVS& window = open();
    for (const QString& key : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("a")})
        EXPECT_FALSE(window.Event_KeyDown(key, Qt::ShiftModifier)) << key.toStdString();
    EXPECT_FALSE(window.Event_KeyDown(QStringLiteral("+"), Qt::NoModifier));
}

// A value-control setting edited by hand (line 26 of the settings file):
// the window opens with the check marks it can give and works.
void FrontEndWindow::opensWithLine26(const char* line26, int preference, bool listChecked)
{
    QStringList lines(56);
    lines[25] = QLatin1String(line26);
    MacModule::WriteTextLines(folders.prefDir() + "vsrt9mc.ini", lines);
    startUp();
    ASSERT_EQ(ControlPreferences::Pref_Control[3], preference);
    QIVS& window = open();
    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    EXPECT_EQ(bar.Item(QStringLiteral("OptionsPrefVB"), 0)->isChecked(), listChecked);
    EXPECT_FALSE(bar.Item(QStringLiteral("OptionsPrefVB"), 1)->isChecked());
    QTest::keyClick(&window, Qt::Key_F5);
    EXPECT_EQ(window.XList[1]->count(), 3);
}

TEST_F(FrontEndWindow, ASevenOnLine26ChecksNeitherValueControl)
{
    opensWithLine26("7", 7, false);
}

TEST_F(FrontEndWindow, TextOnLine26ReadsAsTheList)
{
    opensWithLine26("text", 0, true);
}

// The zone, controller, switch and riff pages lay out their controls only
// as they open: the display draws the control chosen all the same, with no
// editor window opened in this run.
TEST_F(FrontEndWindow, TheParameterDisplayDrawsAMultiPageControlNoWindowLaidOut)
{
    startUp();
    QIVS& window = open();
    Declaration_Module::CUR_Zone = 1;
    const QString gallery = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    const struct {
        const char* page;
        const char* caption;
        const char* picture;
    } cases[] = {
        {"Channel / Program parameter", "Entry Volume", "zone"},
        {"Pedals parameter", "Control Pedal 1 Curve", "pedal"},
        {"Foot Switch 3 parameter", "FS 3 On Control", "foot-switch"},
        {"Zone Riff Parameter", "Trigger Note Low", "riff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QIVS_Module::QIVC->xCOMMAND = QLatin1String(c.page);
        QIVS_Module::QIVC->PARAM_DISPLAY(QLatin1String(c.caption));
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        EXPECT_FALSE(window.ParDSPL->isHidden());
        const QImage shown = window.ParDSPL->grab().toImage();
        EXPECT_FALSE(DrawnControlTesting::filled(shown, shown.rect(), 0xFF0D171E)) << "the display shows nothing";
        if (!gallery.isEmpty())
            EXPECT_TRUE(window.grab().save(gallery + QStringLiteral("/speaking-front-end-%1.png").arg(c.picture)));
    }
}

TEST_F(FrontEndWindow, RendersToAPicture)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    QIVS& window = open();
    QTest::keyClick(&window, Qt::Key_F5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/speaking-front-end.png")));

    // A parameter shown by the tree: "Edit Program", its "Program Common"
    // page and "Out Pan" chosen, with its values in the value list.
    FreshProgramTables tables;
    for (auto& program : Program_Banks_Module::NQ4EDIT)
        program = std::make_unique<NQ4ProgClass>();
    ControlPreferences::Pref_Control[3] = 0;
    window.XList[1]->SelectRow(2);
    window.XList[2]->SelectRow(1);
    window.ParList->SelectRow(4);
    ASSERT_EQ(window.ParList->SelectedText(), "Out Pan");
    EXPECT_EQ(window.StatL->text(), QStringLiteral("Parameter: ") + Declaration_Module::NL + "Out Pan");
    EXPECT_EQ(New_ProgramModule::QVSACT, &New_ProgramModule::QVSCOM[58]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/speaking-front-end-parameter.png")));
    for (auto& program : Program_Banks_Module::NQ4EDIT)
        program.reset();
}

// Before a mode is chosen no list is shown: Tab says the window the keys
// are in rather than nothing. Alt and the arrows across the window's own menu
// bar say each menu as it opens and each item the arrows reach, with whether
// a switch is on.
TEST_F(FrontEndWindow, TabBeforeAModeAndTheMenuBarByKeysAreHeard)
{
    QIVS& window = open();
    SpokenFeedback speech;
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Tab);
    SpokenFeedback::speakPending();
    EXPECT_EQ(speech.voice.said, QStringList{"NQ4 for QIV"});

    MenuBarAppQIV& bar = MenuBarAppQIV::shared();
    speech.voice.said.clear();
    bar.setActiveAction(bar.Item(QStringLiteral("FileMenu")));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << "File did not open";
    SpokenFeedback::speakPending();
    const auto step = [&](QWidget* at, Qt::Key key) {
        speech.voice.said.clear();
        QTest::keyClick(at, key);
        SpokenFeedback::speakPending();
        return speech.voice.said.join(QStringLiteral(" + ")).toStdString();
    };
    EXPECT_EQ(speech.voice.said.value(0).toStdString(), "File menu");
    EXPECT_EQ(step(QApplication::activePopupWidget(), Qt::Key_Down), "Save All Data As...");
    EXPECT_EQ(step(QApplication::activePopupWidget(), Qt::Key_Down), "Load Data File");
    // Right to the next menu, Mode, on its first item.
    const std::string mode = step(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_TRUE(mode.starts_with("Mode menu")) << mode;
    // Options holds the value-chooser switches, one of them on.
    bar.setActiveAction(bar.Item(QStringLiteral("OptionsMenu")));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activePopupWidget() && QApplication::activePopupWidget() == bar.Item("OptionsMenu")->menu();
    }));
    QStringList items;
    for (int i = 0; i < 4; ++i)
        items << QString::fromStdString(step(QApplication::activePopupWidget(), Qt::Key_Down));
    EXPECT_EQ(items.join(u'|').toStdString(),
              "Speech ON/OFF|To change parameter values use List Box, checked|To change parameter values use "
              "Autocomplete combo, not checked|Speech ON/OFF");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (QApplication::activePopupWidget())
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

} // namespace
