// The road of an organ program bred in the "DW6 Sound Generator" over the
// virtual back end to the keyboard emulator: two organ programs that the
// keyboard stores, held alike by the editor's store, are chosen as Mommy and
// Daddy in the parent grids; with "Auto Send" ticked, clicking the row of a
// child sends it, and the keyboard's edit buffer then holds exactly the child
// the editor bred.
#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"
#include "model/ProgramImageFixture.h"
#include "organ/MorpherFixture.h"
#include "program/ui/ProgramWindowFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "organ/ui/GEN_DW6.h"

#include <QCheckBox>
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
    ProgramImageFixture::Program p = ProgramImageFixture::build(o);
    p.name = name + QByteArray(20 - name.size(), '\0');
    p.image.replace(0, 20, p.name);
    // Organ byte r stands at image byte 157 + r.
    p.image[157 + 72] = char(drawbar);
    p.image[157 + 3] = char(40);
    return p;
}

images::Program keyboardForm(const ProgramImageFixture::Program& p)
{
    images::Program k;
    k.common = p.common;
    k.organ = QByteArray(p.image.mid(157, 92));
    k.layers = QList<QByteArray>(p.layers.begin(), p.layers.end());
    k.info = p.info;
    k.vps = p.vps;
    k.arp = p.arp;
    k.pad = p.pad;
    return k;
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
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        Declaration_Module::NQ4OBJ->Program.find(number)->DATA = p.image;
    }
    Emulator emulator;
    ScriptedDialogs dialogs;
};

TEST_F(MorpherWindowRoad, AChildClickedWithAutoSendArrivesInTheEditBuffer)
{
    store(Mommy, "Road Mommy", 120);
    store(Daddy, "Road Daddy", 0);
    GEN_DW6::ShowMe();
    GEN_DW6& w = *GEN_DW6::existing();
    ASSERT_TRUE(w.CheckAS->isChecked());
    KeyboardState& k = emulator.keyboard();

    // Each choice selects the parent on the keyboard and asks for its organ
    // block; the answer is awaited before the next step.
    const auto choose = [&](QvsGridControl& grid, int row, int number) {
        const qsizetype replies = emulator.replied.size();
        const QPoint at(60, grid.HeadHeight + row * grid.RowHeight + 10);
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, at);
        return waitFor([&] { return k.currentProgram[Channel] == number && emulator.replied.size() > replies; });
    };
    ASSERT_TRUE(choose(*w.PRKGrid[0], 0, Mommy));
    ASSERT_TRUE(choose(*w.PRKGrid[1], 1, Daddy));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Kids->topLevelItemCount(), 128);

    const NQ4ProgClass& child = *GEN_DW6Layer_Module::PCRGEN_DW6[4];
    ASSERT_NE(child.DAT_K, k.block(stored(Mommy, 2)).data) << "child 4 differs from both parents";
    ASSERT_NE(child.DAT_K, k.block(stored(Daddy, 2)).data);
    ASSERT_EQ(w.Kids->topLevelItem(4)->text(0), QStringLiteral("5"));
    QTest::mouseClick(w.Kids->viewport(), Qt::LeftButton, Qt::NoModifier,
                      w.Kids->visualItemRect(w.Kids->topLevelItem(4)).center());

    // The keyboard holds the child: Mommy's common block under the bred name,
    // the bred organ block and the child's layer, which is Mommy's.
    ASSERT_TRUE(waitFor([&] {
        return !Write_Module::SendSpoolON && k.block(editBuffer(2)).data == child.DAT_K
            && k.nameOf(editBuffer(0)) == child.pName;
    }));
    EXPECT_EQ(k.block(editBuffer(0)).data, k.block(stored(Mommy, 0)).data);
    EXPECT_EQ(k.block(editBuffer(0)).data, child.DAT_C);
    EXPECT_EQ(k.block(editBuffer(1, 0)).data, child.LAY_X[0].Collect_Layer(child.OwnChannel(), 0));
    EXPECT_EQ(k.currentProgram[Channel], Daddy) << "the audition selects no program";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace morpher_window_road
