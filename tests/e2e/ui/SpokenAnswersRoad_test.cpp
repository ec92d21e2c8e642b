// The speaking front end's answers, by keys against the keyboard emulator:
// the spoken program menu's rename field says itself and what it did, and
// Escape sends nothing; End in a menu just opened goes to the last entry; a
// copy says that it took; a refusal leaves the user where they were. Everything spoken is compared whole.
#include "e2e/ui/SpokenFrontEnd.h"

#include "emulator/KeyboardState.h"
#include "emulator/Wire.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "device/ui/CommandModule.h"
#include "device/ui/SpoolProgress.h"
#include "library/Copy_Module.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/QIVSearchCombo.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/ui/QIVS_Module.h"
#include "speech_front_end/ui/QIVSListClass.h"

#include <QListWidget>
#include <QScopeGuard>

namespace {

using namespace e2e;
using rt9emu::MultiImage;

class SpokenAnswersRoad : public SpokenFrontEndKeys {
protected:
    // Program 1030 "Road Pad" stored on the keyboard and in the editor, as
    // a reception leaves it, the front end opened and F5 pressed, then
    // channel 3 playing the program, as after a search; what was said
    // dropped.
    QIVS* onRoadPad()
    {
        EXPECT_TRUE(emulator.keyboard().store({2, 1030, 0, 0, 0}, QByteArray("Road Pad").leftJustified(18, '\0')));
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
        Declaration_Module::NQ4OBJ->MarkRead(ProgramType, 1030);
        emulator.objects().put(ProgramType, 1030, Declaration_Module::NQ4OBJ->Program[1030].DATA);
        QIVS* window = openFrontEnd();
        if (!window)
            return nullptr;
        QTest::keyClick(window, Qt::Key_F5);
        settle();
        Declaration_Module::CUR_CHANNEL = 2;
        CommandModule::Select_Program(2, 1030, false);
        settle();
        heard();
        return window;
    }
};

} // namespace

// The spoken program menu's Rename, by keys and ear: the name field says
// what it names and the name it holds, each character typed or removed, and
// how it ended; Escape leaves it with nothing sent, Return sends the changed
// name, which the keyboard then holds; each time the user is back in the
// front end, where they were.
TEST_F(SpokenAnswersRoad, TheRenameFieldSaysItselfAndEscapeSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QIVS* opened = onRoadPad();
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    const rt9emu::wire::Address storedCommon{2, 1030, rt9emu::wire::StoredSource, 0, 0};
    const auto sentToProgram = [this](qsizetype from) {
        int sent = 0;
        for (const rt9emu::wire::Dump& d : rt9emu::wire::dumpsAmong(emulator.received.mid(from)))
            sent += d.address.type == 2 && d.address.number == 1030 && d.opcode != rt9emu::wire::Request;
        return sent;
    };
    // Menus > Program Menu > Rename: the field, with the focus in it.
    const auto openField = [&] {
        EXPECT_EQ(walkMenu("MenusProgramMenu", 2).value(1), QStringLiteral("Rename (1030)  Road Pad"));
        press(Qt::Key_Return);
        EXPECT_TRUE(waitFor([] {
            return RenWin::existing() && QApplication::focusWidget() == RenWin::existing()->RenText;
        }))
            << "no name field";
        settle();
        return heard();
    };
    // Keys in the field, then the user back in the front end.
    const auto typeThenBack = [&](const QString& typed, Qt::Key last) {
        QStringList said;
        for (const QChar character : typed) {
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
            said << heard();
        }
        press(last);
        said << heard();
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; })) << "the front end is behind";
        settle();
        return said << heard();
    };

    EXPECT_EQ(openField(), QStringList{"Program 1030 name: Road Pad"});
    qsizetype before = emulator.received.size();
    EXPECT_EQ(typeThenBack(QStringLiteral("x"), Qt::Key_Escape),
              (QStringList{"x", "Program 1030 name kept: Road Pad", "Select Channel"}));
    EXPECT_EQ(RenWin::existing(), nullptr);
    EXPECT_EQ(sentToProgram(before), 0) << "Escape sent something";
    EXPECT_EQ(emulator.keyboard().nameOf(storedCommon), QByteArray("Road Pad"));

    EXPECT_EQ(openField(), QStringList{"Program 1030 name: Road Pad"});
    before = emulator.received.size();
    QStringList said = typeThenBack(QStringLiteral("\b\b\bLead"), Qt::Key_Return);
    EXPECT_EQ(said.mid(0, 7), (QStringList{"d", "a", "P", "L", "e", "a", "d"}));
    EXPECT_GE(sentToProgram(before), 1);
    EXPECT_TRUE(waitFor([&] { return emulator.keyboard().nameOf(storedCommon) == "Road Lead"; }))
        << emulator.keyboard().nameOf(storedCommon).toStdString();
    // Said renamed once the keyboard has taken the name, which may come
    // before or after the front end says where the user is; that is said
    // last.
    EXPECT_TRUE(waitFor([&] {
        said << heard();
        return said.contains(QStringLiteral("Program 1030 renamed: Road Lead"));
    })) << said.join('|').toStdString();
    settle();
    said << heard();
    EXPECT_EQ(said.last(), QStringLiteral("Select Channel")) << said.join('|').toStdString();
    EXPECT_EQ(Menu_Module::StoredProgramName(1030), QStringLiteral("Road Lead"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}


// The program menu just opened: End goes to its last entry and Home to its
// first; Copy runs and says that the copy took, once the keyboard has sent
// the program, and the user is back in the front end where they were.
TEST_F(SpokenAnswersRoad, EndGoesToTheLastEntryAndACopySaysItTook)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QIVS* opened = onRoadPad();
    ASSERT_NE(opened, nullptr);
    // The fetch's progress panel, as the editor shows it, up until the
    // keyboard has sent the program.
    SpoolProgress::install();
    const auto uninstall = qScopeGuard([] { SpoolProgress::uninstall(); });
    dialogs.onModal = emulator_testing::runUntilClosed;
    Copy_Module::Copy_Program[0].clear();
    EXPECT_EQ(walkMenu("MenusProgramMenu", 0), QStringList{});
    EXPECT_EQ(walk({Qt::Key_End, Qt::Key_Home}), (QStringList{"Info Page(1030)  Road Pad", "Copy (1030)  Road Pad"}));
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == opened; })) << "the front end is behind";
    settle();
    EXPECT_EQ(heard(), (QStringList{"Copied (1030)  Road Pad", "Select Channel"}));
    const QByteArray copied = Copy_Module::Copy_Program[0];
    EXPECT_TRUE(copied.startsWith("Road Pad")) << copied.left(20).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// "Zone 4 cannot be removed!" (a multi keeps four zones): the user is back
// in the front end where they were, and Shift+Tab back to the zone column
// says the zone they chose, which stays chosen and in sight; the keyboard
// keeps its zones and is sent none.
TEST_F(SpokenAnswersRoad, ARefusedRemovalLeavesTheUserOnTheirZone)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    QIVS* opened = openOnMulti(MultiImage::blank(true, "Road Quad", 4));
    ASSERT_NE(opened, nullptr);
    QIVS& window = *opened;
    ASSERT_NO_FATAL_FAILURE(toZoneRows(window, 4));
    EXPECT_EQ(walk({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                    Qt::Key_Tab})
                  .mid(5),
              (QStringList{"Zone 3", "Zone 4", "Edit Zone"}));
    ASSERT_EQ(Declaration_Module::CUR_Zone, 3);
    ASSERT_TRUE(waitFor([] { return editedMultiHolds(4); }));
    settle();

    // The menu asks for the zone summary as it opens, which refills the
    // zone rows.
    const int summaries = QivClass::ZoneSummaries;
    EXPECT_EQ(walkMenu("MenusZoneMenu", 5).value(4), QStringLiteral("Remove Zone 4"));
    ASSERT_TRUE(waitFor([&] { return QivClass::ZoneSummaries > summaries; })) << "no zone summary";
    const qsizetype before = emulator.received.size();
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, QStringList{"Zone 4 cannot be removed! A multi keeps at least 4 zones."});
    ASSERT_TRUE(waitFor([] { return QIVmenu::existing() == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; })) << "the front end is behind";
    settle();
    EXPECT_EQ(heard(), QStringList{"Edit Zone"});
    QIVSListClass* setupColumn = window.XList[2];
    EXPECT_EQ(setupColumn->SelectedRow(), 7);
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), setupColumn);
    EXPECT_EQ(heard(), QStringList{"Zone 4"});
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    EXPECT_TRUE(setupColumn->viewport()->rect().intersects(setupColumn->visualItemRect(setupColumn->item(7))))
        << "the chosen zone is out of sight";
    for (const rt9emu::wire::Dump& d : rt9emu::wire::dumpsAmong(emulator.received.mid(before)))
        EXPECT_FALSE(d.address.type == 11 && d.opcode != rt9emu::wire::Request) << "a zone was sent";
    EXPECT_EQ(emulator.keyboard().zoneCount(0), 4);
}
