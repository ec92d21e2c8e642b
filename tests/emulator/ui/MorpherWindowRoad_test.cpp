// The road of an organ program bred in the "DW6 Sound Generator" over the
// virtual back end to the keyboard emulator: two organ programs that the
// keyboard stores, held alike by the editor's store, are chosen as Mommy and
// Daddy in the parent grids; with "Auto Send" ticked, clicking the row of a
// child sends it, and the keyboard's edit buffer then holds exactly the child
// the editor bred.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardForm.h"
#include "emulator/KeyboardState.h"
#include "emulator/ObjectServer.h"
#include "emulator/StoredImages.h"
#include "model/ProgramImageFixture.h"
#include "organ/MorpherFixture.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/Global_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/M_BAR_PN_Panel.h"
#include "emulator/ui/ModalRuns.h"
#include "library/WriteDialogs.h"
#include "library/ui/WritePRGDialog.h"
#include "main/Win_Manage_Module.h"
#include "organ/ui/GEN_DW6.h"
#include "support/TopLevelWindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace morpher_window_road {

using namespace rt9emu;
using emulator_testing::waitFor;

constexpr int Channel = 2;
constexpr int Mommy = 1030;
constexpr int Daddy = 1031;

wire::Address editBuffer(int part, int index = 0) { return {2, 0, Channel, part, index}; }
wire::Address stored(int number, int part, int index = 0) { return {2, number, wire::StoredSource, part, index}; }

// An organ program whose bred rows lie within their limits, drawbar 1 at
// `drawbar`.
ProgramImageFixture::Program organProgram(const QByteArray& name, int drawbar)
{
    ProgramImageFixture::Options o;
    o.organ = true;
    ProgramImageFixture::Program p = ProgramImageFixture::named(ProgramImageFixture::build(o), name);
    // Organ byte r stands at image byte 157 + r.
    p.image[157 + 72] = char(drawbar);
    p.image[157 + 3] = char(40);
    return p;
}

class MorpherWindowRoad : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openEditorRoad(backend));
        emulator.attach(backend);
        morpher_fixture::resetMorpher();
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpoolON = false;
        Declaration_Module::CUR_CHANNEL = Channel;
    }
    void TearDown() override
    {
        TopLevelWindows::CloseEach();
        TopLevelWindows::DropClosed();
        QCoreApplication::processEvents();
        morpher_fixture::resetMorpher();
        Declaration_Module::CUR_CHANNEL = 0;
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }

    // A program both the keyboard and the editor store under number.
    void store(int number, const QByteArray& name, int drawbar)
    {
        const ProgramImageFixture::Program p = organProgram(name, drawbar);
        emulator.putProgram(number, name, keyboardForm(p));
        Declaration_Module::NQ4OBJ->ProgramsToWrite().find(number)->DATA = p.image;
    }
    // The window open over Mommy and Daddy, which the keyboard and the
    // editor store.
    GEN_DW6& openMorpher()
    {
        store(Mommy, "Road Mommy", 120);
        store(Daddy, "Road Daddy", 0);
        GEN_DW6::ShowMe();
        return *GEN_DW6::existing();
    }
    // Mommy and Daddy chosen in the parent grids, then child 5's row
    // clicked with "Auto Send" ticked; returns the child once the keyboard's
    // edit buffer holds it.
    const NQ4ProgClass& auditionChild(GEN_DW6& w)
    {
        EXPECT_TRUE(w.CheckAS->isChecked());
        KeyboardState& k = emulator.keyboard();
        // Each choice selects the parent on the keyboard and asks for its
        // organ block; the answer is awaited before the next step.
        const auto choose = [&](QvsGridControl& grid, int row, int number) {
            const qsizetype replies = emulator.replied.size();
            const QPoint at(60, grid.HeadHeight + row * grid.RowHeight + 10);
            QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, at);
            return waitFor([&] { return k.currentProgram[Channel] == number && emulator.replied.size() > replies; });
        };
        EXPECT_TRUE(choose(*w.PRKGrid[0], 0, Mommy));
        EXPECT_TRUE(choose(*w.PRKGrid[1], 1, Daddy));
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Kids->topLevelItemCount(), 128);

        const NQ4ProgClass& child = *GEN_DW6Layer_Module::PCRGEN_DW6[4];
        EXPECT_NE(child.DAT_K, k.block(stored(Mommy, 2)).data) << "child 4 differs from both parents";
        EXPECT_NE(child.DAT_K, k.block(stored(Daddy, 2)).data);
        EXPECT_EQ(w.Kids->topLevelItem(4)->text(0), QStringLiteral("5"));
        QTest::mouseClick(w.Kids->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w.Kids->visualItemRect(w.Kids->topLevelItem(4)).center());
        EXPECT_TRUE(waitFor([&] {
            return !Write_Module::SendSpoolON && k.block(editBuffer(2)).data == child.DAT_K
                && k.nameOf(editBuffer(0)) == child.pName;
        }));
        return child;
    }

    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(MorpherWindowRoad, AChildClickedWithAutoSendArrivesInTheEditBuffer)
{
    GEN_DW6& w = openMorpher();
    const NQ4ProgClass& child = auditionChild(w);
    KeyboardState& k = emulator.keyboard();

    // The keyboard holds the child: Mommy's common block under the bred name,
    // the bred organ block and the child's layer, which is Mommy's.
    EXPECT_EQ(k.block(editBuffer(0)).data, k.block(stored(Mommy, 0)).data);
    EXPECT_EQ(k.block(editBuffer(0)).data, child.DAT_C);
    EXPECT_EQ(k.block(editBuffer(1, 0)).data, child.LAY_X[0].Collect_Layer(child.OwnChannel(), 0));
    EXPECT_EQ(k.currentProgram[Channel], Daddy) << "the audition selects no program";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The morpher's Write stores what the keyboard plays: the dialog opens with
// the edited program's name, and the common block it asks for brings the
// child's, which the keyboard's edit buffer holds.
TEST_F(MorpherWindowRoad, WriteStoresTheAuditionedChildUnderItsName)
{
    constexpr int Written = 1040;
    GEN_DW6& w = openMorpher();
    const NQ4ProgClass& child = auditionChild(w);
    const QByteArray childName = child.ProgramName();
    const QByteArray childOrgan = child.DAT_K;
    const QByteArray editedName = edited(Channel).ProgramName();
    ASSERT_NE(editedName, childName) << "the editor's program is the parent chosen last";

    Win_Manage_Module::NQ4_Mode = Win_Manage_Module::ProgramMode;
    const int userEnd = std::exchange(Global_Module::Bank_USER_Prg_end, 2048);
    WritePRG::Window::Install();
    M_BAR_PN::Panel::install();
    QString opened, shown;
    dialogs.onModal = [&](QObject* window) {
        auto* dialog = qobject_cast<WritePRG::Window*>(window);
        if (!dialog) {
            emulator_testing::runUntilClosed(window);
            return;
        }
        const QPointer<WritePRG::Window> open(dialog);
        dialog->show();
        opened = dialog->NameText->text();
        EXPECT_TRUE(waitFor([&] { return dialog->NameText->text() == QString::fromLatin1(childName); }));
        shown = dialog->NameText->text();
        dialog->EFT->setText(QString::number(Written));
        QTest::mouseClick(dialog->WriteB, Qt::LeftButton);
        EXPECT_TRUE(waitFor([&] { return !open || !open->isVisible(); }));
    };
    emit w.WriteB->Click();
    dialogs.onModal = nullptr;

    EXPECT_EQ(opened, QString::fromLatin1(editedName)) << "Write passes the edited program's name";
    EXPECT_EQ(shown, QString::fromLatin1(childName));
    KeyboardState& k = emulator.keyboard();
    EXPECT_EQ(k.nameOf(stored(Written, 0)), childName.left(16));
    EXPECT_EQ(k.block(stored(Written, 2)).data, childOrgan) << "the child's organ block is stored";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Program[Written].DATA, emulator.objects().get(138, Written));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    M_BAR_PN::Panel::uninstall();
    delete WritePRG::Window::existing();
    WritePRG::Slot.clear();
    Global_Module::Bank_USER_Prg_end = userEnd;
}

} // namespace morpher_window_road
