// The front end's value list and value combo: what a fill shows, which raw
// value a choice applies, what is spoken, and that only the user's choice
// reaches the keyboard.
#include "program/ProgramEditWire.h"
#include "support/SpokenFeedback.h"

#include "app/Speech_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Cnt_POP.h"
#include "device/ControlRuns.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/ui/QIVSControlHooks.h"
#include "speech_front_end/ui/QIVValueCombo.h"
#include "speech_front_end/ui/QIVValueList.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A family of this test alone, whose value texts hold the traps of a prefix
// match: "-1" after "-12", a text beginning with ".", two texts of one value,
// and an empty text.
constexpr int TrapFamily = 9907;

struct Applied {
    int channel, layer, value;
    bool operator==(const Applied&) const = default;
};

class ValueChoosers : public ::testing::Test {
protected:
    void SetUp() override
    {
        QvSVirPRGCont::setFamilyValues(TrapFamily, {.list = [](ValueList& rows, const QvSVirPRGCont&, int, int) {
                                                        for (int v = -12; v <= 0; ++v)
                                                            rows.AddRow(QString::number(v), v);
                                                        rows.AddRow(QStringLiteral(".5"), 5);
                                                        rows.AddRow(QStringLiteral("Center"), 6);
                                                        rows.AddRow(QStringLiteral("Mid"), 6);
                                                        rows.AddRow(QString(), 7);
                                                        return true;
                                                    }});
        QvSVirPRGCont::setChangeHandler(TrapFamily, [this](QvSVirPRGCont&, const QvSVirPRGCont::ParameterAction& a) {
            applied.push_back({a.channel, a.index, a.value});
        });
        control.DomainType = TrapFamily;
        control.Min = -12;
        control.Max = 7;
        valueList->hide();
        valueCombo->hide();
        host.resize(300, 140);
        valueList->setGeometry(0, 0, 277, 100);
        valueCombo->setGeometry(0, 110, 284, 20);
        host.show();
        QApplication::setActiveWindow(&host);
    }
    void TearDown() override
    {
        QvSVirPRGCont::removeFamilyValues(TrapFamily);
        QvSVirPRGCont::setChangeHandler(TrapFamily, {});
        QIVSView::Slot.clear();
    }

    int listRow(const QString& text) const
    {
        const QList<QListWidgetItem*> found = valueList->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? -1 : valueList->row(found.first());
    }

    SpokenFeedback speech;
    RecordingVoice& voice = speech.voice;
    static void speakPending() { SpokenFeedback::speakPending(); }
    QvSVirPRGCont control;
    std::vector<Applied> applied;
    QWidget host;
    QIVValueList* valueList = new QIVValueList(&host);
    QIVValueCombo* valueCombo = new QIVValueCombo(&host);
};

TEST_F(ValueChoosers, FillingSelectsTheCurrentValuesLastRowAndAppliesNothing)
{
    const struct {
        const char* name;
        int value;
        const char* selected; // in both choosers
    } cases[] = {
        {"a negative value", -1, "-1"},
        {"a text beginning with a point", 5, ".5"},
        {"two rows of one value: the last", 6, "Mid"},
        {"a value without a row", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Speech_Module::Talk(QStringLiteral("before"));
        valueList->Show_Me(control, 2, 3, c.value);
        EXPECT_TRUE(valueList->isVisible());
        EXPECT_EQ(valueList->count(), 17);
        EXPECT_EQ(valueList->SelectedText(), c.selected);
        EXPECT_FALSE(valueList->DontTalk);
        EXPECT_EQ(Speech_Module::SpeakText, "before") << "the list's fill is silent";

        valueCombo->Show_Me(control, 2, 3, c.value);
        EXPECT_TRUE(valueCombo->isVisible());
        EXPECT_EQ(valueCombo->count(), 17);
        EXPECT_EQ(valueCombo->currentText(), c.selected);
        // The combo hands the current value's text over; none, when no row is.
        EXPECT_EQ(Speech_Module::SpeakText, *c.selected ? c.selected : "before");
    }
    EXPECT_EQ(applied, std::vector<Applied>{}) << "showing a value never sends it";
}

TEST_F(ValueChoosers, TheValueListAppliesTheChosenRowsOwnValueAndSpeaksIt)
{
    valueList->Show_Me(control, 2, 3, 0);
    const struct {
        const char* text;
        int value;
    } choices[] = {{"-1", -1}, {".5", 5}, {"Mid", 6}, {"-12", -12}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.text);
        applied.clear();
        valueList->SelectRow(listRow(QString::fromUtf8(c.text)));
        speakPending();
        EXPECT_EQ(applied, (std::vector<Applied>{{2, 3, c.value}}));
        ASSERT_FALSE(voice.said.isEmpty());
        EXPECT_EQ(voice.said.last(), c.text);
    }
    // The user's arrow key from "-12" goes to "-11".
    EXPECT_EQ(voice.said, (QStringList{"-1", ".5", "Mid", "-12"}));
    applied.clear();
    voice.said.clear();
    Speech_Module::Texttospeech.clear();
    valueList->setFocus();
    speakPending();
    EXPECT_EQ(voice.said, QStringList{"-12"}) << "the focus speaks the selected row";
    QTest::keyClick(valueList, Qt::Key_Down);
    EXPECT_EQ(applied, (std::vector<Applied>{{2, 3, -11}}));
    EXPECT_EQ(control.mValue, -11);
}

TEST_F(ValueChoosers, TheValueComboAppliesAWholeRowMatchIgnoringCaseAndSpeaksIt)
{
    valueCombo->Show_Me(control, 4, 1, 0);
    valueCombo->setFocus();
    speakPending();
    voice.said.clear();

    // Completed to a whole row in another letter case: applied once, however
    // many keystrokes complete to it.
    valueCombo->clearEditText();
    QTest::keyClicks(valueCombo, "cen");
    speakPending();
    EXPECT_EQ(valueCombo->currentText(), "center");
    EXPECT_EQ(applied, (std::vector<Applied>{{4, 1, 6}}));
    EXPECT_EQ(voice.said, QStringList{"center"});

    // A text that equals no row applies and speaks nothing.
    applied.clear();
    valueCombo->setEditText(QStringLiteral("-1x"));
    speakPending();
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(voice.said, QStringList{"center"});

    // A row made current (an arrow key, a pick) reports a text and a
    // selection change; it is applied once, by its own value.
    valueCombo->setCurrentIndex(11);
    speakPending();
    EXPECT_EQ(applied, (std::vector<Applied>{{4, 1, -1}}));
    EXPECT_EQ(voice.said, (QStringList{"center", "-1"}));
    // The first row as well.
    valueCombo->setCurrentIndex(0);
    speakPending();
    EXPECT_EQ(applied, (std::vector<Applied>{{4, 1, -1}, {4, 1, -12}}));
    EXPECT_EQ(voice.said, (QStringList{"center", "-1", "-12"}));
    // Up on it moves nothing: the value held is said again, nothing applied.
    QTest::keyClick(valueCombo, Qt::Key_Up);
    speakPending();
    EXPECT_EQ(applied, (std::vector<Applied>{{4, 1, -1}, {4, 1, -12}}));
    EXPECT_EQ(voice.said, (QStringList{"center", "-1", "-12", "-12"}));
}

TEST_F(ValueChoosers, FindSelectedWantsAWholeRowAndNoEmptyText)
{
    valueCombo->Show_Me(control, 0, 0, 0);
    const struct {
        const char* text;
        int row;
    } cases[] = {
        {"", -1}, // although the last row is empty
        {"-12", 0},
        {"-1", 11},
        {"CENTER", 14},
        {"mid", 15},
        {"Mi", -1},
        {"0.5", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(valueCombo->FindSelected(QString::fromUtf8(c.text)), c.row);
        EXPECT_EQ(valueCombo->ListUBound, 16);
    }
}

TEST_F(ValueChoosers, AControlWithoutValueTextsLeavesTheChoosersEmpty)
{
    valueList->Show_Me(control, 0, 0, 0);
    valueCombo->Show_Me(control, 0, 0, 0);
    QvSVirPRGCont textless;
    textless.DomainType = TrapFamily + 1;
    valueList->hide();
    valueList->Show_Me(textless, 0, 0, 0);
    valueCombo->Show_Me(textless, 0, 0, 0);
    EXPECT_EQ(valueList->count(), 0);
    EXPECT_FALSE(valueList->isVisible()) << "keeps its visibility";
    EXPECT_TRUE(valueList->DontTalk);
    EXPECT_EQ(valueCombo->count(), 0);
    EXPECT_EQ(applied, std::vector<Applied>{});
}

// A real program-common parameter through the front end's slot, with the
// keyboard on the virtual back end.
class ValueChoosersOnTheWire : public ValueChoosers {
protected:
    void SetUp() override
    {
        ValueChoosers::SetUp();
        ASSERT_TRUE(road.opened);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        savedPrefs = Win_Manage_Module::Pref_Control;
        QIVSControls controls;
        controls.valueList = valueList;
        controls.valueCombo = valueCombo;
        QIVSView::Slot.install(&host, QIVSControlHooks(controls));
    }
    void TearDown() override
    {
        Win_Manage_Module::Pref_Control = savedPrefs;
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        ValueChoosers::TearDown();
    }
    QvSVirPRGCont& common(int id) { return New_ProgramModule::QVSCOM[std::size_t(id)]; }

    ProgramEditWire road;
    decltype(Win_Manage_Module::Pref_Control) savedPrefs{};
};

TEST_F(ValueChoosersOnTheWire, CEXE_QIVFillsTheChooserOfThePreferenceAndOnlyAChoiceIsSent)
{
    // Monophonic (common parameter 102) has a message of its own.
    QvSVirPRGCont& mono = common(102);
    for (int preference : {0, 1}) {
        SCOPED_TRACE(preference);
        Win_Manage_Module::Pref_Control[3] = preference;
        valueList->clear();
        valueCombo->clear();
        road.backend.clearSent();
        // Moving through parameters shows each value and sends nothing.
        for (int id : {102, 40, 102}) {
            common(id).mValue = 0;
            common(id).CEXE_QIV(5, 0);
        }
        EXPECT_EQ(road.controls(), ControlRuns::Controls{});
        EXPECT_EQ(preference ? valueCombo->count() : valueList->count(), 2);
        EXPECT_EQ(preference ? valueList->count() : valueCombo->count(), 0) << "the other chooser stays as it was";
    }

    // The user's choice goes out, on the channel the chooser was shown for.
    Win_Manage_Module::Pref_Control[3] = 0;
    mono.CEXE_QIV(5, 0);
    valueList->SelectRow(1);
    EXPECT_EQ(road.controls(), ControlRuns::full(5, 1, 0, 1, 0, 24, 1));
    EXPECT_EQ(New_ProgramModule::PRG_COM[5][102], 1);

    // Out pan lists "-1" after "-12": the chosen row's own value is stored.
    QvSVirPRGCont& pan = common(58);
    pan.CEXE_QIV(5, 0);
    const QList<QListWidgetItem*> minusOne = valueList->findItems(QStringLiteral("-1"), Qt::MatchExactly);
    ASSERT_EQ(minusOne.size(), 1);
    ASSERT_GT(valueList->row(minusOne.first()), valueList->row(valueList->findItems("-12", Qt::MatchExactly).value(0)));
    valueList->setCurrentItem(minusOne.first());
    EXPECT_EQ(pan.ValueText(5, 0), "-1");

    // With the window closed nothing is shown.
    QIVSView::Slot.clear();
    valueList->clear();
    mono.CEXE_QIV(5, 0);
    EXPECT_EQ(valueList->count(), 0);
}

// Hidden, as at every column choice and for a caption with no parameter
// behind it, the value list and the combo let go of the parameter they were
// filled for: each holds no rows and no parameter, so that a change that
// still reaches one (a late pick of the combo's row) writes nothing into a
// parameter that no longer stands in the list, and nothing is sent.
TEST_F(ValueChoosersOnTheWire, AHiddenValueListAndComboHoldNoRowsAndNoParameter)
{
    QvSVirPRGCont& mono = common(102);
    mono.mValue = 0;
    for (int preference : {0, 1}) {
        Win_Manage_Module::Pref_Control[3] = preference;
        mono.CEXE_QIV(5, 0);
    }
    ASSERT_EQ(valueList->count(), 2);
    ASSERT_EQ(valueCombo->count(), 2);
    ASSERT_EQ(valueList->Combo->QVSC, &mono);
    ASSERT_EQ(valueCombo->Combo->QVSC, &mono);
    road.backend.clearSent();

    for (const QIVSView::Box box : {QIVSView::Box::ValueList, QIVSView::Box::ValueCombo})
        QIVSView::Slot.run(&QIVSView::Hooks::SetBoxVisible, box, false);
    EXPECT_TRUE(valueList->isHidden());
    EXPECT_TRUE(valueCombo->isHidden());
    EXPECT_EQ(valueList->count(), 0);
    EXPECT_EQ(valueCombo->count(), 0);
    EXPECT_EQ(valueList->Combo->QVSC, nullptr) << "the hidden list still holds the parameter";
    EXPECT_EQ(valueCombo->Combo->QVSC, nullptr) << "the hidden combo still holds the parameter";

    valueCombo->Changed(1);
    EXPECT_EQ(road.controls(), ControlRuns::Controls{});
    EXPECT_EQ(New_ProgramModule::PRG_COM[5][102], 0);
}

TEST_F(ValueChoosersOnTheWire, PictureOfBothChoosersForOneParameter)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    // Out pan, at "-12".
    QvSVirPRGCont& parameter = common(58);
    Win_Manage_Module::Pref_Control[3] = 0;
    parameter.CEXE_QIV(0, 0);
    parameter.mValue = valueList->Combo->ValInx[std::size_t(listRow(QStringLiteral("-12")))];
    parameter.CEXE_QIV(0, 0);
    Win_Manage_Module::Pref_Control[3] = 1;
    parameter.CEXE_QIV(0, 0);
    QDir().mkpath(folder);
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/qiv_value_choosers.png")));
}

} // namespace
