/*
 * Opens the multi chooser, picks multis by click, key and direct call, and checks where each
 * choice goes. With kind M a choice is written to entry 42 of the master table, where the
 * fixture's change handler records it. With kind S it goes out as MIDI messages, which the virtual
 * backend collects. The number chosen is the list row plus one, and the same number indexes the
 * multis and appears in the messages. The fixture sets up model, backend and master table before a
 * window opens, and takes them away only after the windows are gone.
 */
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "app/ui/SetupSel.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/Model_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Win_Manage_Module.h"
#include "master/New_MasterModule.h"
#include "midi/MIDI_Module.h"
#include "model/NQ4Class.h"
#include "platform/VirtualMidiBackend.h"
#include "support/TopLevelWindows.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// The multi chooser with the RT9's headers on a virtual MIDI output, the
// master table built and its change path recorded.
class SetupSelTest : public ::testing::Test {
protected:
    SetupSelTest()
    {
        // The order matters: the backend is installed before its output is opened, and the model
        // is initialized before the multi names further down are written through NQ4OBJ.
        Model_Module::SetRT9();
        MIDI_Module::setBackend(&midi);
        midi.openOutput(QStringLiteral("RT9 Virtual In"));
        NQ4_Program_Setup_Module::InitializeNQ4Class();
        New_MasterModule::Initialize_MSTPAR();
        // The handler captures the fixture, so the destructor has to remove it again. It only
        // records the write and sends nothing itself.
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Master, [this](QvSVirPRGCont& c,
                                                                          const QvSVirPRGCont::ParameterAction& a) {
            masterWrites.push_back({c.xIndex, a.channel, a.index, a.value});
        });
        Win_Manage_Module::NQ4_Mode = 1;
        // Each name is filled with zeros to 20 bytes and followed by other data: 11 letters, 9
        // zeros and the 5 bytes of "extra" make 25. The list must show the name without what
        // follows it.
        Declaration_Module::NQ4OBJ->MultisToWrite()[1].DATA = QByteArray("Stage Split\0\0\0\0\0\0\0\0\0extra", 25);
        Declaration_Module::NQ4OBJ->MultisToWrite()[300].DATA = QByteArray("Big Pad Layer 300\0\0\0....", 24);
    }

    ~SetupSelTest() override
    {
        // The windows go first, while the handler and the backend they may use are still in place.
        // Both are then detached before the members they refer to are destroyed, which happens
        // after this body.
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Master, nullptr);
        MIDI_Module::setBackend(nullptr);
        Win_Manage_Module::NQ4_Mode = 0;
        Declaration_Module::CUR_MULTI = 0;
        Declaration_Module::SetupSel_Win = 0;
    }

    SetupSel& open(const QString& kind)
    {
        SetupSel& window = SetupSel::instance();
        window.ShowMe(kind);
        return window;
    }

    // Clicks visible row i (column 1) of the list, never as a double click.
    void clickRow(SetupSel& window, int i)
    {
        window.SpGrid->xD = -1;
        // The rows begin 24 pixels down and are 20 high, and the added 10 aims at the middle of a
        // row. Row 4 is clicked at 24 + 80 + 10 = 114.
        QTest::mouseClick(window.SpGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 24 + i * 20 + 10));
    }

    VirtualMidiBackend midi;
    std::vector<std::array<int, 4>> masterWrites; // id, channel, index, value
};

TEST_F(SetupSelTest, OpensTitledWithEveryNumberListed)
{
    SetupSel& window = open(QStringLiteral("M"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select Multi"));
    EXPECT_EQ(Declaration_Module::SetupSel_Win, 1);
    EXPECT_EQ(window.SpGrid->Rows, 2560);
    // Rows count from 0 and multis from 1, so the last row, 2559, stands for multi 2560.
    EXPECT_EQ(window.SpGrid->ValueOfRow(2559), 2560);
    EXPECT_EQ(window.SpGrid->Heading, QString());
    ASSERT_TRUE(window.SpGrid->GetCaption);
    // The caption function takes the multi number and then the column: 0 gives the number, 1 the
    // name, and a column beyond these gives an empty text.
    EXPECT_EQ(window.SpGrid->GetCaption(1, 0), QStringLiteral("1"));
    EXPECT_EQ(window.SpGrid->GetCaption(1, 1), QStringLiteral("Stage Split"));
    EXPECT_EQ(window.SpGrid->GetCaption(2, 0), QStringLiteral("2"));
    EXPECT_EQ(window.SpGrid->GetCaption(2, 1), QString()) << "a multi without data has no name";
    EXPECT_EQ(window.SpGrid->GetCaption(1, 2), QString());
    window.close();
    EXPECT_EQ(Declaration_Module::SetupSel_Win, 0);
}

TEST_F(SetupSelTest, KindMStoresEveryClickInTheMastersMulti)
{
    SetupSel& window = open(QStringLiteral("M"));
    clickRow(window, 4);
    clickRow(window, 0);
    clickRow(window, 9);
    // Rows 4, 0 and 9 arrive as 5, 1 and 10, in the order of the clicks, each for entry 42 on
    // channel 0 and index 0.
    EXPECT_EQ(masterWrites, (std::vector<std::array<int, 4>>{{42, 0, 0, 5}, {42, 0, 0, 1}, {42, 0, 0, 10}}));
    EXPECT_EQ(New_MasterModule::MSTPAR[42].mValue, 10);
    EXPECT_TRUE(midi.sent().isEmpty()) << "the master's own change path does the sending";

    // Numbers past the entry's range (1..2048) are ignored.
    window.SpGrid->SetValue(2050, true);
    // The list runs to 2560 but the entry only to 2048, so 2050 can be shown in the list and still
    // adds no fourth write.
    window.SelectMulti(2050);
    EXPECT_EQ(masterWrites.size(), 3u);
    // Letter case of the kind does not matter.
    window.ShowMe(QStringLiteral("m"));
    window.SelectMulti(7);
    EXPECT_EQ(masterWrites.back(), (std::array<int, 4>{42, 0, 0, 7}));
}

TEST_F(SetupSelTest, OtherKindsSelectTheMultiAndAskForItsBlocks)
{
    // 300 = 2 x 128 + 44.
    const QList<QByteArray> selectAndAsk{
        hex("f07d0a020011022cf7"),
        hex("f07d0a02000b022c20000000f7"),
        hex("f07d0a02000b022c20030000f7"),
    };
    // The first expected message carries the number 300 as 02 2c. The two requests repeat it and
    // differ from each other in one byte, 00 and 03.
    SetupSel& window = open(QStringLiteral("S"));

    Win_Manage_Module::NQ4_Mode = 1;
    window.SelectMulti(300);
    EXPECT_EQ(midi.sent(), selectAndAsk) << "in multi mode only the command and the two requests";
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 300);

    // In program mode the editor goes to multi mode first.
    midi.clearSent();
    Win_Manage_Module::NQ4_Mode = 0;
    window.SelectMulti(300);
    EXPECT_EQ(Win_Manage_Module::NQ4_Mode, 1);
    // Changing the mode sends messages of its own first, so only the last three are compared. The
    // size check proves that something came before them and keeps the start position above zero.
    ASSERT_GT(midi.sent().size(), 3);
    EXPECT_EQ(midi.sent().mid(midi.sent().size() - 3), selectAndAsk);
    EXPECT_TRUE(masterWrites.empty());

    // A click does the same.
    midi.clearSent();
    // The editor is in multi mode by now, so the whole list is compared. Row 0 is multi 1, sent as
    // 00 01.
    clickRow(window, 0);
    EXPECT_EQ(midi.sent(), (QList<QByteArray>{hex("f07d0a0200110001f7"), hex("f07d0a02000b000120000000f7"),
                                              hex("f07d0a02000b000120030000f7")}));
}

TEST_F(SetupSelTest, ArrowKeysInTheListChooseTheNextMulti)
{
    // The click on row 2 chooses 3, Down moves on to 4, and the two Left keys step back to 3 and
    // 2. Every step is written, not just the last.
    SetupSel& window = open(QStringLiteral("M"));
    clickRow(window, 2);
    window.SpGrid->setFocus();
    QTest::keyClick(window.SpGrid, Qt::Key_Down);
    QTest::keyClick(window.SpGrid, Qt::Key_Left);
    QTest::keyClick(window.SpGrid, Qt::Key_Left);
    EXPECT_EQ(masterWrites, (std::vector<std::array<int, 4>>{{42, 0, 0, 3}, {42, 0, 0, 4}, {42, 0, 0, 3},
                                                             {42, 0, 0, 2}}));
}

TEST_F(SetupSelTest, EscClosesAndOtherKeysLeaveTheWindowOpen)
{
    SetupSel& window = open(QStringLiteral("M"));
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_Up, Qt::Key_Right, Qt::Key_Return})
        QTest::keyClick(&window, key);
    // Delivers any deferred delete, so that a window one of these keys had closed would really be
    // gone when existing() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(SetupSel::existing(), nullptr);
    EXPECT_TRUE(masterWrites.empty()) << "arrow keys on the window itself choose nothing";

    QTest::keyClick(&window, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetupSel::existing(), nullptr);
    EXPECT_EQ(Declaration_Module::SetupSel_Win, 0);
}

TEST_F(SetupSelTest, OKClosesAndDoubleOrContextualClicksOnlyChoose)
{
    SetupSel& window = open(QStringLiteral("M"));
    // These clicks bypass clickRow, whose reset of xD would keep the second from counting as a
    // double click. y 44 and 45 both lie in row 1, which is multi 2, and the pair gives one write.
    // The right click at y 64 is in row 2 and chooses 3.
    QTest::mouseClick(window.SpGrid, Qt::LeftButton, Qt::NoModifier, QPoint(60, 44));
    QTest::mouseClick(window.SpGrid, Qt::LeftButton, Qt::NoModifier, QPoint(61, 45));
    QTest::mouseClick(window.SpGrid, Qt::RightButton, Qt::NoModifier, QPoint(60, 64));
    EXPECT_EQ(masterWrites, (std::vector<std::array<int, 4>>{{42, 0, 0, 2}, {42, 0, 0, 3}}));
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(window.ButOK, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetupSel::existing(), nullptr);
}

TEST_F(SetupSelTest, ShowingAgainKeepsThePlaceAndOnlyChangesTheKind)
{
    SetupSel& window = open(QStringLiteral("S"));
    // The list is scrolled and set to a value away from its start, so that a window built or
    // filled anew would show up in the checks below.
    window.SpGrid->TopIndex(120);
    window.SpGrid->SetValue(130, false);
    SetupSel& again = open(QStringLiteral("M"));
    ASSERT_EQ(&again, &window);
    EXPECT_EQ(window.TypeX, QStringLiteral("M"));
    EXPECT_EQ(window.SpGrid->IndexTop, 120);
    EXPECT_EQ(window.SpGrid->GetValue(), 130);

    // A fresh window after closing starts with no kind.
    window.close();
    // Until the delete is delivered the closed window still exists. After it, instance() has to
    // build a new one, whose kind is empty until ShowMe sets it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SetupSel::instance().TypeX, QString());
}

TEST_F(SetupSelTest, RendersTheList)
{
    // The picture is for looking at, so the test runs only when the environment variable names a
    // folder, and otherwise reports itself as skipped.
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder to write the picture to";
    Declaration_Module::NQ4OBJ->MultisToWrite()[3].DATA = QByteArray("Piano & Strings\0\0\0\0\0", 20);
    Declaration_Module::NQ4OBJ->MultisToWrite()[6].DATA = QByteArray("Organ Bass Split\0\0\0\0", 20);
    SetupSel& window = open(QStringLiteral("M"));
    clickRow(window, 2);
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/multi-chooser.png")));
}

} // namespace
