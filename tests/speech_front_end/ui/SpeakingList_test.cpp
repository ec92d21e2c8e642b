// The front end's speaking list (its columns and parameter list): what it
// speaks on focus and on a selection, when it reports a choice, what ResetMe
// keeps, and the tree's reach into the lists through the window's slot.
#include "support/SpokenFeedback.h"

#include "app/Speech_Module.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/ui/QIVSControlHooks.h"
#include "speech_front_end/ui/QIVSListClass.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class SpeakingList : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(before);
        layout->addWidget(list);
        host.show();
        QApplication::setActiveWindow(&host);
        before->setFocus();
        speakPending();
        voice.said.clear();
    }
    void TearDown() override { QIVSView::Slot.clear(); }

    void fill(const QStringList& rows)
    {
        list->clear();
        list->addItems(rows);
    }

    SpokenFeedback speech;
    RecordingVoice& voice = speech.voice;
    static void speakPending() { SpokenFeedback::speakPending(); }
    QWidget host;
    QWidget* before = new QWidget;
    QIVSListClass* list = new QIVSListClass;
};

TEST_F(SpeakingList, GettingTheFocusSpeaksTheSelectedRowChoosingTheFirstWhenNoneIs)
{
    before->setFocusPolicy(Qt::StrongFocus);
    const struct {
        const char* name;
        QStringList rows;
        int selected; // before the focus comes
        int selectedAfter;
        QStringList said;
        int changes;
    } cases[] = {
        {"an empty list hands over the empty text", {}, -1, -1, {}, 0},
        {"a list with a selection speaks it and reports nothing", {"Select Channel", "Select Program"}, 1, 1,
         {"Select Program"}, 0},
        {"a list without one chooses its first row", {"Select Channel", "Select Program"}, -1, 0,
         {"Select Channel"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        before->setFocus();
        fill(c.rows);
        list->Blocked = true;
        list->SelectRow(c.selected);
        list->Blocked = false;
        // Speech still pending from before is replaced by what the list hands over.
        Speech_Module::Talk(QStringLiteral("stale"));
        voice.said.clear();
        QSignalSpy changes(list, &QIVSListClass::Changed);
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(list->hasFocus());
        speakPending();
        EXPECT_EQ(list->SelectedRow(), c.selectedAfter);
        EXPECT_EQ(voice.said, c.said);
        EXPECT_EQ(changes.count(), c.changes);
    }

    // The first row chosen as the focus comes starts what it chooses, which
    // may take long enough for the speech's timer to say the row meanwhile:
    // the row is heard once.
    before->setFocus();
    fill({"By Program Name Search", "By Program Number"});
    Speech_Module::Talk(QStringLiteral("Select Program"));
    speakPending();
    voice.said.clear();
    const QMetaObject::Connection slowChoice
        = QObject::connect(list, &QIVSListClass::Changed, [] { speakPending(); });
    list->setFocus(Qt::TabFocusReason);
    speakPending();
    QObject::disconnect(slowChoice);
    EXPECT_EQ(voice.said, QStringList{"By Program Name Search"}) << "said while its view was prepared";

    // A click that brings the focus chooses the clicked row alone.
    before->setFocus();
    fill({"Channel 1", "Channel 2", "Channel 3"});
    QStringList reported;
    QObject::connect(list, &QIVSListClass::Changed, [&] { reported << list->SelectedText(); });
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_TRUE(list->hasFocus());
    EXPECT_EQ(reported, QStringList{"Channel 3"});
}

TEST_F(SpeakingList, ASelectionIsSpokenAndReportedUnlessBlocked)
{
    fill({"Program Mode", "Setup Mode", "Midi Config"});
    QStringList reported;
    QObject::connect(list, &QIVSListClass::Changed, [&] { reported << list->SelectedText(); });

    list->Blocked = true;
    list->SelectRow(1);
    speakPending();
    EXPECT_EQ(list->SelectedRow(), 1);
    EXPECT_TRUE(voice.said.isEmpty());
    EXPECT_TRUE(reported.isEmpty());

    list->Blocked = false;
    list->SelectRow(2);
    speakPending();
    EXPECT_EQ(voice.said, QStringList{"Midi Config"});
    EXPECT_EQ(reported, QStringList{"Midi Config"});

    // The user's arrow key is a selection like the code's.
    list->setFocus();
    speakPending();
    QTest::keyClick(list, Qt::Key_Up);
    speakPending();
    EXPECT_EQ(voice.said, (QStringList{"Midi Config", "Setup Mode"}));
    EXPECT_EQ(reported, (QStringList{"Midi Config", "Setup Mode"}));

    // Leaving no row selected, or emptying the list, is silent.
    list->SelectRow(-1);
    list->clear();
    speakPending();
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(voice.said.size(), 2);
}

TEST_F(SpeakingList, ResetMeHidesAndEmptiesTheListKeepingWhatFilledIt)
{
    fill({"Edit Program", "Edit Setup"});
    list->Mode = QStringLiteral("Edit Setup");
    list->EditType = QStringLiteral("Setup Mode");
    list->Blocked = true;
    list->ResetMe();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->Mode, "");
    EXPECT_EQ(list->EditType, "Setup Mode");
    EXPECT_TRUE(list->Blocked);
}

TEST_F(SpeakingList, TheTreeReachesTheListsThroughTheWindowsSlot)
{
    QIVSListClass column;
    QIVSListClass parameters;
    QIVSControls controls;
    controls.columns[3] = &column;
    controls.parameters = &parameters;
    int window = 0;
    QIVSView::Slot.install(&window, QIVSControlHooks(controls));
    const QIVSView::Hooks hooks = QIVSView::Slot.current();
    QSignalSpy changes(&column, &QIVSListClass::Changed);

    hooks.SetRows(3, {"Zone 1 Grand", "Zone 2 Strings"});
    hooks.SetMode(3, QStringLiteral("Edit Setup"));
    hooks.SetEditType(QIVSView::ParameterList, QStringLiteral("Common Set"));
    hooks.SelectRow(3, 1, true);
    speakPending();
    EXPECT_EQ(hooks.SelectedRow(3), 1);
    EXPECT_TRUE(voice.said.isEmpty()) << "a silent selection";
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(column.Blocked) << "Blocked is as it was";
    hooks.SelectRow(3, 0, false);
    speakPending();
    EXPECT_EQ(voice.said, QStringList{"Zone 1 Grand"});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(hooks.Rows(3), (QStringList{"Zone 1 Grand", "Zone 2 Strings"}));
    EXPECT_EQ(hooks.Mode(3), "Edit Setup");
    EXPECT_EQ(parameters.EditType, "Common Set");
    hooks.ResetList(3);
    EXPECT_EQ(column.count(), 0);
    EXPECT_EQ(column.Mode, "");

    // A column the window did not hand over, and a number past the lists,
    // read as empty.
    EXPECT_EQ(hooks.SelectedRow(4), -1);
    EXPECT_EQ(hooks.EditType(QIVSView::ParameterList + 1), "");
    // With the window closed the slot answers the fallback.
    QIVSView::Slot.remove(&window);
    EXPECT_EQ(QIVSView::Read(&QIVSView::Hooks::Mode, QString("none"), 3), "none");
}

} // namespace
