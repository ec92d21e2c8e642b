// The program info window on programs the keyboard holds. The keyboard's
// user program 1025 carries descriptions and virtual parameters, and its
// insert and aux 1 chains carry descriptions of their own; the user receives
// the chains and the programs, selects 1025 and opens its info page: the
// window shows the keyboard's entries with their descriptions, a drag of an
// entry's value changes that entry on the keyboard at once, and a described
// controller added and written lands in the keyboard's program 1025 exactly
// as the editor encodes it. Writing a program of the ROM range (1024) sends
// the tables to the edit buffer instead and leaves the stored program as it
// was.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"
#include "emulator/StoredImages.h"
#include "emulator/Wire.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/VptGridControl.h"
#include "device/ui/CommandModule.h"
#include "library/WriteDialogs.h"
#include "main/ui/BankCont.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "program/ui/VPaddCont.h"
#include "program/ui/VinfoP.h"

#include <QTest>

namespace {

using namespace e2e;
namespace images = rt9emu::images;

constexpr int ChainType = 156;
constexpr int ProgramDump = 2;
enum Part : int { Common = 0, Info = 4, VirtualParameters = 5 };
// Subsystems of the virtual parameter entries.
constexpr int Synth = 1;
constexpr int Aux1 = 2;
constexpr int PrgInsert = 4;

rt9emu::wire::Address stored(int number, int part) { return {ProgramDump, number, rt9emu::wire::StoredSource, part, 0}; }
rt9emu::wire::Address editBuffer(int channel, int part) { return {ProgramDump, 0, channel, part, 0}; }

// The program's blocks: one layer, its insert and aux 1 chains, three
// virtual parameters (a synth control the program describes, an insert
// control and an aux 1 control their chains describe) and a description
// of the synth control.
images::Program program(int insertChain, int aux1Chain)
{
    images::Program p = images::storedProgram(1);
    p.common[84] = char(insertChain / 256);
    p.common[85] = char(insertChain % 256);
    p.common[96] = char(aux1Chain / 256);
    p.common[97] = char(aux1Chain % 256);
    p.info = images::infoBlock(1, {{7, -1, "Cut Off Freq"}});
    p.vps = images::virtualParameterBlock(3, {{Synth, 7, 64, 74}, {PrgInsert, 6, 10, 255}, {Aux1, 9, 255, 255}});
    return p;
}

class ProgramInfo : public EmulatedKeyboard {
protected:
    // The program selected on the current channel, then its info page
    // opened from the bank browser; the keyboard's answers to the window's
    // requests (the edit buffer's common, info and virtual parameter blocks)
    // taken.
    VinfoP* openInfoPage(int number)
    {
        const int channel = Declaration_Module::CUR_CHANNEL;
        CommandModule::Select_Program(channel, number, false);
        settle();
        EXPECT_EQ(emulator.keyboard().currentProgram[std::size_t(channel)], number);
        Button_Class* info = KMAIN::existing()->BankCnt->ButINFO;
        QTest::mouseClick(info, Qt::LeftButton, {}, info->rect().center());
        EXPECT_TRUE(waitFor([] { return VinfoP::existing() && VinfoP::existing()->isVisible(); }));
        EXPECT_TRUE(waitFor([] {
            return ProgramInfoWindow::PRGp && ProgramInfoWindow::PRGp->DAT_C.size() == 133
                && !ProgramInfoWindow::PRGp->DAT_VPS.isEmpty();
        })) << "the edit buffer's blocks never arrived";
        settle();
        return VinfoP::existing();
    }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    // A drag in the value cell of a row, from x0 to x1 within the cell.
    static void dragValue(VptGridControl* grid, int row, int x0, int x1)
    {
        const int left = grid->ColLeft[ProgramInfoWindow::Value];
        const int y = (row - grid->IndexTop) * grid->RowHeight + grid->RowHeight / 2;
        QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(left + x0, y));
        QTest::mouseMove(grid, QPoint(left + (x0 + x1) / 2, y));
        QTest::mouseMove(grid, QPoint(left + x1, y));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(left + x1, y));
        settle();
    }

    // The editor's encoding of the current channel's tables, compared with
    // what the keyboard holds behind their length header.
    static std::optional<QByteArray> editorInfo() { return ProgramInfoWindow::Table().Collect_IP(); }
    static std::optional<QByteArray> editorVps() { return ProgramInfoWindow::Table().Collect_VP(); }

    std::optional<QByteArray> held(const rt9emu::wire::Address& at) { return emulator.keyboard().payloadBlock(at); }
};

} // namespace

TEST_F(ProgramInfo, TheKeyboardsTablesAreShownEditedAndWrittenBack)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int channel = Declaration_Module::CUR_CHANNEL;

    // The chains with their descriptions: the insert chain describes
    // control 6, the aux 1 chain control 9.
    const int chain = receiveRange("ReceiveDataFXData", 2, [&](int first) {
        emulator.objects().put(ChainType, first, rt9emu::ObjectServer::makeImage(
            ChainType, "Chorus", images::chainData({{5, 42, {7, 2, 0, 0}}}, images::infoBlock(1, {{6, 20, "Chorus Rate"}}, PrgInsert))));
        emulator.objects().put(ChainType, first + 1, rt9emu::ObjectServer::makeImage(
            ChainType, "Hall", images::chainData({{9, 12, {1, 2}}}, images::infoBlock(1, {{9, -1, "Reverb Mix"}}, Aux1))));
    });
    ASSERT_GT(chain, 0);
    ASSERT_EQ(receiveRange("ReceiveProgramBank", 2, [&](int) {
        emulator.putProgram(1024, "Rom Piano", program(chain, 0));
        emulator.putProgram(1025, "Grand", program(chain, chain + 1));
    }, 1024), 1024);

    // The info page of 1025 shows the keyboard's entries and descriptions,
    // the chains' among them.
    VinfoP* window = openInfoPage(1025);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Vitrual Parameter Table:  (1025 Grand)");
    using ProgramInfoWindow::Caption;
    EXPECT_EQ(window->IPT->Rows, 3);
    const struct {
        const char* control;
        const char* description;
        const char* subsystem;
        const char* controller;
    } rows[] = {{"7", "Cut Off Freq", "Synth", "# 74"}, {"6", "Chorus Rate", "Prg Insert", "-"},
                {"9", "Reverb Mix", "Aux 1", "-"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Caption(row, ProgramInfoWindow::ControlId), rows[row].control);
        EXPECT_EQ(Caption(row, ProgramInfoWindow::Description), rows[row].description);
        EXPECT_EQ(Caption(row, ProgramInfoWindow::SubSystem), rows[row].subsystem);
        EXPECT_EQ(Caption(row, ProgramInfoWindow::Controller), rows[row].controller);
    }

    // A drag of entry 1's value reaches the keyboard's edit buffer at once;
    // a drag to the cell's left end takes the value away (255).
    const PVP_Class& list = ProgramInfoWindow::Table().PVP;
    dragValue(window->IPT, 1, 60, 140);
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().virtualParameter(channel, 1) == list.vp_value[1]; }));
    EXPECT_NE(list.vp_value[1], 10) << "the drag moved the value";
    EXPECT_EQ(emulator.keyboard().virtualParameter(channel, 0), 64) << "the other entries stay";
    dragValue(window->IPT, 1, 100, 5);
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().virtualParameter(channel, 1) == 255; }));

    // A described controller added, then "Write": the info, virtual
    // parameter and common blocks of the keyboard's 1025 are the editor's.
    const QByteArray romBefore = emulator.keyboard().block(stored(1024, Common)).data;
    click(window->ButF[4]);
    VPaddCont* add = window->VPadd;
    ASSERT_TRUE(add->isVisible());
    QTest::keyClicks(add->EditF, QStringLiteral("Bright"));
    const int row = int(add->AvailCont.indexOf(74)) + 1;
    ASSERT_GT(row, 0) << "controller 74 has no description yet";
    add->CntGrid->SetValue(row, true);
    click(add->ExitOK);
    settle();
    ASSERT_EQ(ProgramInfoWindow::Table().PVP.Item_Count_IP, 2) << dialogs.messages.join('\n').toStdString();
    ASSERT_TRUE(waitFor([] { return ProgramInfoWindow::PRGp && ProgramInfoWindow::PRGp->DAT_C.size() == 133; }));
    settle();
    // The stored program changed behind the window's back: only the write
    // brings the editor's common block and name into it.
    emulator.keyboard().block(stored(1025, Common)) = {QByteArray("Other").leftJustified(20, '\0'), QByteArray(133, '\x01')};
    const int dialogsBefore = WritePRG::Requests;
    click(window->ButF[0]);
    ASSERT_TRUE(waitFor([&] { return held(stored(1025, Info)) == editorInfo(); }));
    EXPECT_EQ(held(stored(1025, VirtualParameters)), editorVps());
    EXPECT_EQ(emulator.keyboard().block(stored(1025, Common)).data, ProgramInfoWindow::PRGp->DAT_C);
    EXPECT_EQ(emulator.keyboard().nameOf(stored(1025, Common)), "Grand");
    EXPECT_EQ(WritePRG::Requests, dialogsBefore) << "a user program is written in place";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    click(window->ExitC);
    ASSERT_TRUE(waitFor([] { return !VinfoP::existing() || !VinfoP::existing()->isVisible(); }));

    // "Write" on 1024: the keyboard's stored 1024 stays as it was, its edit
    // buffer takes the three blocks, and the program write dialog opens.
    const std::optional<QByteArray> romInfo = held(stored(1024, Info));
    const std::optional<QByteArray> romVps = held(stored(1024, VirtualParameters));
    window = openInfoPage(1024);
    ASSERT_NE(window, nullptr);
    // The edit buffer changed behind the window's back (as from the
    // keyboard's panel): only the write's sends can bring the editor's
    // blocks back into it.
    emulator.keyboard().putPayloadBlock(editBuffer(channel, Info), images::infoBlock(0, {}));
    emulator.keyboard().putPayloadBlock(editBuffer(channel, VirtualParameters), images::virtualParameterBlock(0, {}));
    emulator.keyboard().block(editBuffer(channel, Common)).data = QByteArray(133, '\x01');
    click(window->ButF[0]);
    EXPECT_EQ(WritePRG::Requests, dialogsBefore + 1) << "the program write dialog opens";
    ASSERT_TRUE(waitFor([&] { return held(editBuffer(channel, Info)) == editorInfo(); }));
    ASSERT_TRUE(waitFor([&] { return held(editBuffer(channel, VirtualParameters)) == editorVps(); }));
    EXPECT_EQ(emulator.keyboard().block(editBuffer(channel, Common)).data, ProgramInfoWindow::PRGp->DAT_C);
    EXPECT_EQ(held(stored(1024, Info)), romInfo);
    EXPECT_EQ(held(stored(1024, VirtualParameters)), romVps);
    EXPECT_EQ(emulator.keyboard().block(stored(1024, Common)).data, romBefore);
}

// A description of a single character added to a program that has none, for
// the control of its one virtual parameter: the info block that holds it is
// 13 bytes long. It reaches the keyboard's edit
// buffer as the addition sends it, stays in the table once the keyboard's
// blocks have come back, is stored by "Write" into the keyboard's 1025, and
// the info page opened on 1025 again shows it.
TEST_F(ProgramInfo, AOneCharacterDescriptionIsKeptThroughItsSendWriteAndReadBack)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int channel = Declaration_Module::CUR_CHANNEL;
    images::Program plain = images::storedProgram(1);
    plain.info = images::infoBlock(1, {});
    plain.vps = images::virtualParameterBlock(3, {{Synth, 7, 64, 74}});
    ASSERT_EQ(receiveRange("ReceiveProgramBank", 1, [&](int) { emulator.putProgram(1025, "Grand", plain); }, 1025),
              1025);
    const QByteArray described = images::infoBlock(1, {{7, 0, "X"}});
    ASSERT_EQ(described.size(), 13);

    VinfoP* window = openInfoPage(1025);
    ASSERT_NE(window, nullptr);
    click(window->ButF[4]);
    VPaddCont* add = window->VPadd;
    QTest::keyClicks(add->EditF, QStringLiteral("X"));
    add->CntGrid->SetValue(int(add->AvailCont.indexOf(7)) + 1, true);
    click(add->ExitOK);
    ASSERT_TRUE(waitFor([&] { return held(editBuffer(channel, Info)) == described; }))
        << "the addition is sent to the edit buffer";
    // The keyboard's answers to the requests that follow the addition.
    settle();
    QTest::qWait(200);
    settle();
    EXPECT_EQ(ProgramInfoWindow::Table().PVP.Item_Count_IP, 1);
    EXPECT_EQ(ProgramInfoWindow::Caption(0, ProgramInfoWindow::Description), "X");

    click(window->ButF[0]);
    ASSERT_TRUE(waitFor([&] { return held(stored(1025, Info)) == described; })) << "Write stores the description";
    click(window->ExitC);
    ASSERT_TRUE(waitFor([] { return !VinfoP::existing() || !VinfoP::existing()->isVisible(); }));

    window = openInfoPage(1025);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ProgramInfoWindow::Table().PVP.Item_Count_IP, 1);
    EXPECT_EQ(ProgramInfoWindow::Caption(0, ProgramInfoWindow::Description), "X");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A program without an info or virtual parameter table: three controllers
// described one after the other each show as a row of their own as they are
// added and after the keyboard's blocks have come back, the pane opening
// empty each time, and "Write" stores the three descriptions into the
// keyboard's 1025.
TEST_F(ProgramInfo, DescriptionsAddedToAProgramWithoutTablesShowAsTheyAreStored)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const int channel = Declaration_Module::CUR_CHANNEL;
    ASSERT_EQ(receiveRange("ReceiveProgramBank", 1,
                           [&](int) { emulator.putProgram(1025, "Bare", images::storedProgram(1)); }, 1025),
              1025);
    VinfoP* window = openInfoPage(1025);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->IPT->Rows, 0);

    const struct {
        int controller;
        const char* description;
        const char* row;
    } added[] = {{1, "Wheel X", "1.|1|Wheel X||ModWheel|-"},
                 {2, "Cut VP", "2.|2|Cut VP||Controller #2|-"},
                 {12, "Res", "3.|12|Res||KNOB FILTER 1|-"}};
    QList<images::InfoRecord> records;
    QStringList expected;
    for (const auto& a : added) {
        SCOPED_TRACE(a.description);
        click(window->ButF[4]);
        VPaddCont* add = window->VPadd;
        ASSERT_TRUE(add->isVisible());
        EXPECT_EQ(add->EditF->text(), "") << "the pane starts empty";
        EXPECT_EQ(add->CntGrid->GetValue(), -1);
        QTest::keyClicks(add->EditF, QString::fromLatin1(a.description));
        add->CntGrid->SetValue(int(add->AvailCont.indexOf(a.controller)) + 1, true);
        click(add->ExitOK);
        records.append({a.controller, 0, a.description});
        ASSERT_TRUE(waitFor([&] { return held(editBuffer(channel, Info)) == images::infoBlock(0, records); }))
            << "the addition is sent to the edit buffer";
        // The keyboard's answers to the requests that follow the addition.
        settle();
        QTest::qWait(200);
        settle();
        expected << QString::fromLatin1(a.row);
        QStringList rows;
        for (int r = 0; r < window->IPT->Rows; ++r) {
            QStringList cells;
            for (int c : {0, 1, 2, 3, 4, 5})
                cells << window->IPT->GetCaption(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        EXPECT_EQ(rows, expected);
    }

    click(window->ButF[0]);
    ASSERT_TRUE(waitFor([&] { return held(stored(1025, Info)) == images::infoBlock(0, records); }))
        << "Write stores the three descriptions";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
