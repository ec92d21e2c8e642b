// The program info window: the program's table in the grid, in-cell value
// sliders and controller choices that reach the keyboard at once, the rename
// and add panels, and the send and write of the edited tables.
#include "program/ui/ProgramWindowFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Visual_Par_Module.h"
#include "controls/ui/RenameContainer.h"
#include "controls/ui/VptGridControl.h"
#include "device/DeviceWire.h"
#include "device/NRPN_Module.h"
#include "device/ui/CommandModule.h"
#include "library/WriteDialogs.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_codec_Module.h"
#include "model/FXChainFixture.h"
#include "model/ProgramImageFixture.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Changes.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "program/ui/DrawnEntries.h"
#include "program/ui/ModEditCont.h"
#include "program/ui/VPaddCont.h"
#include "program/ui/VinfoP.h"
#include "support/ScriptedSeams.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace program_info_window_test {

namespace F = ProgramImageFixture;
namespace PIW = ProgramInfoWindow;

using device_wire::hex;

// The window's channel: not 0, so a message on the wrong channel shows.
constexpr int Channel = 2;
// The grid's slider column starts here, and its cells are 36 high.
constexpr int SliderLeft = 0 + 40 + 340 + 85 + 120 + 50;
constexpr int ControllerLeft = SliderLeft - 50;
constexpr int Row = 36;

// Four INFO records over three VP entries (subsystem, control id, value,
// controller), so row 3 has a description but no entry. Row 1 addresses the
// insert chain, whose own info describes its control 8.
const std::vector<F::InfoRecord> Info{{5, 10, "Cutoff"}, {3, 20, "Reso"}, {8, 30, "Own eight"}, {6, 0, "Extra"}};
const std::vector<std::array<int, 4>> Entries{{1, 5, 64, 255}, {4, 8, 255, 7}, {2, 3, 200, 12}};
constexpr int InsertChain = 12;

ObjProgramClass programOf(const std::vector<F::InfoRecord>& info, const std::vector<std::array<int, 4>>& entries)
{
    ObjProgramClass program;
    program.CopyFrom(F::imageWith(info, entries));
    program.ReName(" Grand ");
    program.PAR_SET_Common(ObjProgramClass::InsertChainId, InsertChain);
    return program;
}

// A block's 4-byte header (two zero bytes and its length) and the block.
QByteArray withHeader(const QByteArray& block)
{
    return QByteArray(2, '\0') + char(block.size() / 256) + char(block.size() % 256) + block;
}

class ProgramInfo : public ProgramWindowFixture {
protected:
    ProgramInfo()
    {
        Declaration_Module::CUR_CHANNEL = Channel;
        // No channel has a current program until a test gives it one (a
        // start-up run by an earlier test puts every channel on program 1).
        Declaration_Module::CUR_Prg = {};
        NRPN_Module::Reset_NRPNs();
        New_ProgramModule::InstallChangeHandlers();
        auto& store = *Declaration_Module::NQ4OBJ;
        store.FXXChain[InsertChain].CopyFrom(FXChainFixture::Chain().info(1, {{8, 1, "Ins eight"}}).image());
        // The keyboard's own programs, as read: a write over one goes unasked.
        for (int number : {7, 1024, 1025}) {
            store.ProgramsToWrite()[number] = programOf(Info, Entries);
            store.MarkRead(TransferType::Program, number);
        }
        ProgramInfoWindow::Slot.clear();
        VinfoP::Install();
        // A write only records what the write dialog would be asked to show
        // (a start-up run by an earlier test leaves the dialog's opener there,
        // and the opening dialog asks the keyboard for its edit buffer).
        WritePRG::Slot.clear();
    }
    ~ProgramInfo() override
    {
        ProgramInfoWindow::Slot.clear();
        PIW::PRGp.reset();
        for (VPTClass& table : VP_Module::INFOVP)
            table = VPTClass();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg = {};
        WritePRG::Slot.clear();
    }

    VinfoP& open(int number)
    {
        ProgramInfoWindow::Slot.run(&PIW::Hooks::ShowMeObj, number, Declaration_Module::NQ4OBJ->Program[number]);
        VinfoP* window = VinfoP::existing();
        EXPECT_NE(window, nullptr);
        backend.clearSent();
        return *window;
    }
    // The keyboard's answer to the window's common request, as PRGp keeps it.
    static void commonArrives(int size)
    {
        PIW::PRGp->DAT_C = QByteArray(size, '\x11');
        PIW::PRGp->pName = "Grand";
    }
    // The control changes sent, as (controller, value) on the window's channel.
    QList<std::pair<int, int>> controls() const
    {
        QList<std::pair<int, int>> found;
        for (const QByteArray& m : backend.sent())
            if (m.size() == 3 && quint8(m[0]) == 0xB0 + Channel)
                found << std::pair{int(m[1]), int(m[2])};
        return found;
    }
    static QRgb pixel(const VinfoP& w, int x, int y) { return w.IPT->Surface().pixel(x, y) & 0xFFFFFF; }

    ScriptedDialogs dialogs;
};

TEST_F(ProgramInfo, OpensOnAStoredProgramWithItsTableInTheGrid)
{
    VinfoP& w = open(7);
    EXPECT_EQ(w.windowTitle().toStdString(), "Vitrual Parameter Table:  (0007 Grand)");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 1);
    EXPECT_EQ(PIW::CHN, Channel);

    QStringList captions;
    for (int c : {0, 1, 3, 2, 5})
        captions << w.Cap[std::size_t(c)]->text();
    EXPECT_EQ(captions, (QStringList{"Unique ID#", "Virtual Parameter", "Sub System", "Assigned to", "Entry Value"}));
    QStringList shown, hidden;
    for (Button_Class* b : {w.ButF[4], w.ButF[5], w.ButF[0], w.ExitC, w.ButF[2], w.ButF[3], w.ButF[1]})
        (b->isVisibleTo(&w) ? shown : hidden) << b->Caption();
    EXPECT_EQ(shown, (QStringList{"Add", "Edit Mods", "Write", "OK"}));
    EXPECT_EQ(hidden, (QStringList{"Down", "Up", "Remove"}));

    EXPECT_EQ(w.minimumSize(), QSize(780, 360));
    w.resize(780, 360);
    EXPECT_EQ(w.IPT->geometry(), QRect(10, 23, 860, 287));
    EXPECT_EQ(w.FBar->y(), 320);
    EXPECT_EQ(w.DBar->geometry(), QRect(780 - 201, 320, 201, 40));

    const VptGridControl& g = *w.IPT;
    EXPECT_EQ(std::vector<int>(g.ColWidth.begin(), g.ColWidth.begin() + g.Cols),
              (std::vector<int>{0, 40, 340, 85, 120, 50, 200, 0, 0}));
    EXPECT_EQ(g.RowHeight, 36);
    EXPECT_EQ(g.Rows, 4) << "the INFO entry of control 6 has no VP entry";
    // Row 3 shows that INFO entry: its control and description, no
    // subsystem, controller or value.
    QStringList rows;
    for (int r = 0; r < 4; ++r) {
        QStringList cells;
        for (int c : {0, 1, 2, 3, 4, 5, 7})
            cells << g.GetCaption(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows.join(QLatin1Char('\n')).toStdString(),
              QStringList({"1.|5|Cutoff|Synth|Controller #5|-|10", "2.|8|Ins eight|Prg Insert|Controller #7|# 7|20",
                           "3.|3|Reso|Aux 1|KNOB FILTER 1|# 12|30", "4.|6|Extra||Controller #6|-|0"})
                  .join(QLatin1Char('\n'))
                  .toStdString());

    ProgramInfoWindow::Slot.run(&PIW::Hooks::Close);
    EXPECT_EQ(Declaration_Module::VinfoP_Win, 0);
}

TEST_F(ProgramInfo, LoadingAsksForTheEditBuffersCommonBlockOnTheWindowsChannel)
{
    ProgramInfoWindow::Slot.run(&PIW::Hooks::ShowMeObj, 7, Declaration_Module::NQ4OBJ->Program[7]);
    const QByteArray request = device_wire::dumpRequest(2, 0, Channel, 0, 0);
    EXPECT_TRUE(sysex().contains(request));
}

TEST_F(ProgramInfo, ShowMePrgWithoutACurrentProgramLeavesTheWindowEmpty)
{
    VinfoP& w = VinfoP::instance();
    w.ShowMePrg(0, nullptr);
    EXPECT_EQ(w.windowTitle(), "0.");
    EXPECT_TRUE(sysex().isEmpty());

    Declaration_Module::CUR_Prg[Channel] = 1025;
    CommandModule::Loaded_PN = true;
    Win_Manage_Module::Program_Info();
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_EQ(VinfoP::existing()->windowTitle().toStdString(), "Vitrual Parameter Table:  (1025 Grand)");
}

TEST_F(ProgramInfo, SliderCellsShowTheValueOrADarkBoxWhereThereIsNone)
{
    DrawnEntries pictures;
    VinfoP& w = open(7);
    w.IPT->RePaint();
    const auto cell = [&w](int row) { return w.IPT->Surface().copy(SliderLeft + 1, row * Row + 1, 198, 34); };
    // The rows of the drawn pixels that are not the dark box, top and bottom.
    const auto drawn = [](const QImage& image) {
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0x141618) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    EXPECT_EQ(drawn(cell(3)), (std::pair{-1, -1})) << "no VP entry: the dark box alone";
    const auto [top, bottom] = drawn(cell(1));
    EXPECT_GE(top, 5) << "255: the dark box with NONE above its middle";
    EXPECT_LE(bottom, 20);
    EXPECT_NE(cell(0), cell(2)) << "64 and 200 (----) differ";
    EXPECT_NE(cell(0), cell(1));
    EXPECT_EQ(PIW::Table().Get_vpValue(2), "----");
}

TEST_F(ProgramInfo, DraggingAValueSendsItAtOnceAndTheLeftEndStoresNoValue)
{
    VinfoP& w = open(7);
    const QPoint press(SliderLeft + 60, Row / 2);
    QTest::mousePress(w.IPT, Qt::LeftButton, {}, press);
    EXPECT_TRUE(controls().isEmpty()) << "a press sends nothing";

    struct Step {
        int x;
        int stored;
        QList<std::pair<int, int>> sent;
    };
    // Entry 0 of subsystem 1: page 1, subsystem, segment 9, entry 0, field 1,
    // then value + 8192 in two 7-bit halves; repeated fields are not sent again.
    const Step steps[] = {
        {22, 255, {{110, 1}, {111, 1}, {112, 9}, {113, 0}, {114, 1}, {118, 63}, {119, 127}}},
        {10, 255, {{114, 1}, {118, 63}, {119, 127}}},
        {100, 63, {{114, 1}, {118, 64}, {119, 63}}},
        {178, 127, {{114, 1}, {118, 64}, {119, 127}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        backend.clearSent();
        emit w.IPT->Mouse_Drag(0, PIW::Value, step.x, Row / 2);
        EXPECT_EQ(controls(), step.sent);
        EXPECT_EQ(PIW::Table().PVP.vp_value[0], step.stored);
    }
    QTest::mouseRelease(w.IPT, Qt::LeftButton, {}, press);
    EXPECT_EQ(New_ProgramModule::QVSCOM[200].DownB, 0);
}

// A value slider grabbed on its drawn thumb: the thumb is found on the grid,
// pressed in its middle and moved by one pixel; the stored value keeps within
// the one step a pixel of its travel is worth.
TEST_F(ProgramInfo, ASliderGrabbedOnItsThumbMovesFromItsValue)
{
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[7] = programOf(Info, {{1, 5, 100, 255}, {1, 6, 64, 255}, {1, 7, 1, 255}});
    Visual_Par_Module::LoadAllControlSupport();
    ParameterControlDrawing::Install();
    New_ProgramModule::Initialize_QVSCOM();
    const std::shared_ptr<void> unpaint(nullptr, [](void*) { QvSVirPRGCont::Painter = nullptr; });
    VinfoP& w = open(7);
    for (int row : {0, 1, 2}) {
        const int value = PIW::Table().PVP.vp_value[row];
        for (int move : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "value " << value << ", move " << move);
            const int y = row * Row + New_ProgramModule::QVSCOM[200 + row].KnTop + 9;
            const QImage shown = w.IPT->grab().toImage();
            int first = -1, last = -1;
            // The thumb is the only light thing across the track; the cell's
            // first column is the grid line.
            for (int x = SliderLeft + 1; x < SliderLeft + 200; ++x)
                if (qGray(shown.pixel(x, y)) > 60) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            ASSERT_GE(first, 0) << "no thumb drawn";
            const QPoint at((first + last + 1) / 2, y);
            QTest::mousePress(w.IPT, Qt::LeftButton, {}, at);
            QTest::mouseMove(w.IPT, at + QPoint(move, 0));
            EXPECT_LE(std::abs(PIW::Table().PVP.vp_value[row] - value), 1) << "now " << PIW::Table().PVP.vp_value[row];
            QTest::mouseMove(w.IPT, at);
            QTest::mouseRelease(w.IPT, Qt::LeftButton, {}, at);
            EXPECT_EQ(PIW::Table().PVP.vp_value[row], value) << "back on the press";
        }
    }
}

TEST_F(ProgramInfo, ARowWithoutAnEntryIgnoresItsSlider)
{
    VinfoP& w = open(7);
    const int before = New_ProgramModule::QVSCOM[203].mValue;
    emit w.IPT->Mouse_Down(3, PIW::Value, 10, 10);
    emit w.IPT->Mouse_Drag(3, PIW::Value, 10, 10);
    emit w.IPT->Mouse_Up(3, PIW::Value, 10, 10);
    EXPECT_TRUE(controls().isEmpty());
    EXPECT_EQ(New_ProgramModule::QVSCOM[203].mValue, before);
}

TEST_F(ProgramInfo, WithAnEmptyInfoTableTheSliderStillEditsAndItsReleaseEndsThePress)
{
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[7] = programOf({}, Entries);
    VinfoP& w = open(7);
    emit w.IPT->Mouse_Down(0, PIW::Value, 60, 10);
    emit w.IPT->Mouse_Drag(0, PIW::Value, 100, 10);
    EXPECT_FALSE(controls().isEmpty());
    EXPECT_EQ(New_ProgramModule::QVSCOM[200].DownB, 1);
    emit w.IPT->Mouse_Up(0, PIW::Value, 100, 10);
    EXPECT_EQ(New_ProgramModule::QVSCOM[200].DownB, 0);
}

TEST_F(ProgramInfo, TheControllerChooserAssignsAndSendsOnlyForRowsWithAnEntry)
{
    struct Case {
        const char* name;
        bool emptyInfo;
        int row;
        bool offered;
    };
    const Case cases[] = {
        {"row with an entry", false, 2, true},
        {"row past the entries", false, 3, false},
        {"empty INFO table", true, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Declaration_Module::NQ4OBJ->ProgramsToWrite()[7] = programOf(c.emptyInfo ? std::vector<F::InfoRecord>{} : Info, Entries);
        VinfoP& w = open(7);
        AnsweringMenu menu;
        menu.path = {"40 - 49", "CC# 44"};
        // The first click selects the row, the second opens its cell.
        const QPoint cell(ControllerLeft + 20, c.row * Row + 10);
        QTest::mouseClick(w.IPT, Qt::LeftButton, {}, cell);
        QTest::mouseClick(w.IPT, Qt::LeftButton, {}, cell);
        EXPECT_EQ(!menu.shown.isEmpty(), c.offered);
        if (c.offered) {
            EXPECT_EQ(PIW::Table().PVP.vp_MidiCC[std::size_t(c.row)], 44);
            EXPECT_EQ(controls(), (QList<std::pair<int, int>>{
                                      {110, 1}, {111, 2}, {112, 9}, {113, 2}, {114, 2}, {118, 64}, {119, 44}}));
        } else {
            EXPECT_TRUE(controls().isEmpty());
        }
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        NRPN_Module::Reset_NRPNs();
    }
}

TEST_F(ProgramInfo, RenamingChangesOnlyTheProgramsOwnDescriptions)
{
    VinfoP& w = open(7);
    const auto rename = [&w](int row, const QString& text) {
        emit w.IPT->PopCell(row, PIW::Description, 0);
        EXPECT_TRUE(w.RenameCon->isVisible());
        EXPECT_FALSE(w.DBar->isVisible());
        EXPECT_TRUE(w.IPT->isVisible());
        // Keys typed meanwhile neither play nor close the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.RenameCon->EditF->setText(text);
        w.RenameCon->ExecuteMe();
        EXPECT_TRUE(w.DBar->isVisible());
    };
    rename(0, "CUTOFF");
    EXPECT_EQ(PIW::Table().Description_Info(0), "CUTOFF");
    // Row 1's description is the insert chain's: the program's entry of the
    // same index stays as it was.
    rename(1, "Renamed");
    EXPECT_EQ(PIW::Table().Description_Info(1), "Ins eight");
    EXPECT_EQ(PIW::Table().ip_String[1], "Reso");
    EXPECT_TRUE(backend.sent().isEmpty()) << "a rename is sent with the next write";
}

TEST_F(ProgramInfo, SendAndWriteRefuseWithoutTheKeyboardsCommonBlock)
{
    for (int size : {0, 49}) {
        SCOPED_TRACE(size);
        QPointer<VinfoP> w = &open(1025);
        commonArrives(size);
        dialogs.messages.clear();
        w->ButF[0]->Click();
        EXPECT_EQ(dialogs.messages, QStringList{"Can't update the RT9 Info..."});
        EXPECT_TRUE(sysex().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w) << "the window closes";
    }
}

TEST_F(ProgramInfo, AnAddedEntryStaysWhenItsSendIsRefusedAndTheCommonBlockIsAskedAgain)
{
    QPointer<VinfoP> w = &open(1025);
    w->ButF[4]->Click();
    EXPECT_TRUE(w->VPadd->isVisible());
    EXPECT_FALSE(w->IPT->isVisible());
    emit w->VPadd->AddVP("Added", 20);
    EXPECT_EQ(dialogs.messages, QStringList{"Can't update the RT9 Info..."});
    EXPECT_EQ(PIW::Table().PVP.Item_Count_IP, 5);
    const QByteArray request = device_wire::dumpRequest(2, 0, Channel, 0, 0);
    EXPECT_EQ(sysex(), QList<QByteArray>{request});
}

// An entry added through the pane shows as it is stored: its own row, with
// the control and the description it holds, and the row past it none.
TEST_F(ProgramInfo, AnAddedEntryShowsAsItsOwnRowWithWhatItHolds)
{
    VinfoP& w = open(1025);
    commonArrives(50);
    w.ButF[4]->Click();
    ASSERT_EQ(w.VPadd->AvailCont.first(), 1);
    QTest::keyClicks(w.VPadd->EditF, QStringLiteral("Wheel X"));
    w.VPadd->CntGrid->SetValue(1, true);
    w.VPadd->ExitOK->Click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(w.IPT->Rows, 5);
    QStringList cells;
    for (int c : {0, 1, 2, 3, 4, 5, 7})
        cells << w.IPT->GetCaption(4, c);
    EXPECT_EQ(cells.join(QLatin1Char('|')), "5.|1|Wheel X||ModWheel|-|0");
    EXPECT_TRUE(w.IPT->GetCaption(5, PIW::ControlId).isEmpty());
    // The info block sent holds it as the fifth entry, control 1.
    const QList<QByteArray> sent = sysex();
    ASSERT_GE(sent.size(), 1);
    const QByteArray info = MIDI_codec_Module::Data_Unpack(sent[0].mid(12));
    EXPECT_TRUE(info.endsWith(hex("00000001 0000 0007") + "Wheel X")) << info.toHex().toStdString();

    // Its description is renamed on its own row.
    w.IPT->SetRow(4);
    emit w.IPT->PopCell(4, PIW::Description, 0);
    ASSERT_TRUE(w.RenameCon->isVisible());
    EXPECT_EQ(w.RenameCon->EditF->text(), "Wheel X");
    EXPECT_TRUE(PIW::RenameObj("VirDesc", "Wheel Y"));
    EXPECT_EQ(w.IPT->GetCaption(4, PIW::Description), "Wheel Y");
    EXPECT_EQ(PIW::Table().ip_String[4], "Wheel Y");
}

// The three blocks as one message each: address, then the data. Info and VP
// data are packed behind their 4-byte header; the common block follows the
// program's name field.
struct Sent {
    QByteArray address;
    QByteArray data;
};
QList<Sent> blocks(const QList<QByteArray>& messages)
{
    QList<Sent> out;
    for (const QByteArray& m : messages) {
        const QByteArray address = m.mid(5, 7);
        const bool common = address[4] == 0;
        const QByteArray packed = m.mid(12 + (common ? 20 : 0));
        out.append({address, MIDI_codec_Module::Data_Unpack(packed)});
    }
    return out;
}

TEST_F(ProgramInfo, WriteSendsARomProgramToTheEditBufferAndStoresAUserProgramInPlace)
{
    // Version, count, then per record: reserved, control, value, length, text.
    const QByteArray info = withHeader(hex("01020004") + hex("0000000500 0a 0006") + "Cutoff"
                                       + hex("00000003 0014 0004") + "Reso" + hex("00000008 001e 0009") + "Own eight"
                                       + hex("00000006 0000 0005") + "Extra");
    const QByteArray vps = withHeader(hex("00030003") + hex("010540ff 0408ff07 0203ff0c"));
    const QByteArray common(50, '\x11');
    struct Case {
        int number;
        int numberHigh, numberLow, source;
        bool dialog;
    };
    const Case cases[] = {{1024, 0, 0, Channel, true}, {1025, 8, 1, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        WritePRG::Requests = 0;
        VinfoP& w = open(c.number);
        commonArrives(50);
        w.ButF[0]->Click();
        const QList<Sent> sent = blocks(sysex());
        ASSERT_EQ(sent.size(), 3);
        const auto address = [&c](int part, int status) {
            return QByteArray(1, 2) + char(c.numberHigh) + char(c.numberLow) + char(c.source) + char(part) + char(0)
                   + char(status);
        };
        EXPECT_EQ(sent[0].address.toHex(), address(4, 3).toHex());
        EXPECT_EQ(sent[0].data.toHex(), info.toHex());
        EXPECT_EQ(sent[1].address.toHex(), address(5, 3).toHex());
        EXPECT_EQ(sent[1].data.toHex(), vps.toHex());
        EXPECT_EQ(sent[2].address.toHex(), address(0, 1).toHex());
        EXPECT_EQ(sent[2].data.toHex(), common.toHex());
        EXPECT_EQ(WritePRG::Requests, c.dialog ? 1 : 0);
        EXPECT_TRUE(w.isVisible()) << "the window stays open";
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ProgramInfo, EmptyTablesStillTravelWithTheirHeader)
{
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1025] = programOf({}, {});
    Declaration_Module::NQ4OBJ->MarkRead(TransferType::Program, 1025);
    VinfoP& w = open(1025);
    commonArrives(50);
    w.ButF[0]->Click();
    const QList<Sent> sent = blocks(sysex());
    ASSERT_EQ(sent.size(), 3);
    // Each with the version the program's own block gave it.
    EXPECT_EQ(sent[0].data.toHex(), withHeader(hex("01020000")).toHex());
    EXPECT_EQ(sent[1].data.toHex(), withHeader(hex("00030000")).toHex());
}

TEST_F(ProgramInfo, PanelsCoverTheWindowAndFollowItsSize)
{
    VinfoP& w = open(7);
    w.ButF[5]->Click();
    EXPECT_TRUE(w.ModEdit->isVisible());
    EXPECT_FALSE(w.IPT->isVisible());
    EXPECT_FALSE(w.FBar->isVisible());
    w.resize(900, 600);
    EXPECT_EQ(w.ModEdit->geometry(), QRect(0, 0, 900, 600));
    w.ModEdit->HideMe();
    EXPECT_TRUE(w.IPT->isVisible());
    EXPECT_TRUE(w.DBar->isVisible());

    emit w.IPT->PopCell(0, PIW::Description, 0);
    w.RenameCon->EditF->setText("typed");
    w.resize(950, 620);
    EXPECT_EQ(w.RenameCon->EditF->text(), "Cutoff") << "the row's description is shown again";
}

TEST_F(ProgramInfo, TheKeyboardsRepliesKeepTheGridCurrent)
{
    VinfoP& w = open(7);
    // The edit buffer's VP block: five entries.
    const QByteArray block = hex("00030005") + hex("01054000 01064100 01074200 01084300 01094400");
    const QByteArray reply
        = device_wire::dumpReply(2, 0, Channel, 5, 0, 1, MIDI_codec_Module::Data_Pack(withHeader(block)));
    NQ4_MIDI_Declarations_Module::FIFO->Receive(reply);
    EXPECT_EQ(w.IPT->Rows, 6) << "five entries, and the description of control 3, which none of them has";
    EXPECT_EQ(w.IPT->GetCaption(4, PIW::ControlId), "9");
    EXPECT_EQ(w.IPT->GetCaption(5, PIW::ControlId), "3");
    EXPECT_EQ(w.IPT->GetCaption(5, PIW::Description), "Reso");
    ASSERT_TRUE(PIW::PRGp);
    EXPECT_EQ(PIW::PRGp->DAT_VPS.toHex(), block.toHex());
}

} // namespace program_info_window_test

namespace program_info_window_test {

TEST_F(ProgramInfo, PicturesForTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the pictures";
    const char* names[] = {"Drawbar 16'", "Drawbar 5 1/3'", "Drawbar 8'", "Percussion", "Leslie Speed",
                           "Chorus Depth", "Reverb Mix", "Filter Cutoff", "Resonance", "Attack", "Release",
                           "Insert Drive"};
    std::vector<F::InfoRecord> info;
    std::vector<std::array<int, 4>> entries;
    for (int i = 0; i < 12; ++i) {
        info.push_back({20 + i, 10 * i, names[i]});
        entries.push_back({i % 5, 20 + i, i == 3 ? 255 : (i == 7 ? 200 : i * 11), i % 3 == 0 ? 255 : 70 + i});
    }
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[7] = programOf(info, entries);
    DrawnEntries drawn;
    VinfoP& w = open(7);
    w.IPT->SetRow(2);
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("program_info_window.png"))));
    emit w.IPT->PopCell(2, PIW::Description, 0);
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("program_info_rename.png"))));
    w.RenameCon->HideMe();
    w.ButF[4]->Click();
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("program_info_add.png"))));
    w.VPadd->HideMe();
    w.ButF[5]->Click();
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("program_info_mods.png"))));
    w.ModEdit->HideMe();
    // A described controller added: its own row at the end.
    commonArrives(50);
    w.ButF[4]->Click();
    QTest::keyClicks(w.VPadd->EditF, QStringLiteral("Wheel X"));
    w.VPadd->CntGrid->SetValue(1, true);
    w.VPadd->ExitOK->Click();
    w.IPT->SetRow(12);
    EXPECT_TRUE(w.grab().save(QDir(folder).filePath(QStringLiteral("program_info_added.png"))));
}

} // namespace program_info_window_test
