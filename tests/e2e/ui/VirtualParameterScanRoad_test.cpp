// The virtual parameter scan and dump on programs the keyboard holds. The
// user receives programs 1025 and 1026 from the keyboard and selects 1025 on
// the current channel; a step of the scan from 1024 lists 1025's virtual
// parameters as the keyboard holds them and the program info window follows
// it, asking the keyboard for the edit buffer's blocks; the dump then writes
// out the current channel's table as the keyboard sent it. Program 1026
// carries more virtual parameters than the tables hold: the scan and the
// dump show the 257 the tables take.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/StoredImages.h"

#include "app/Declaration_Module.h"
#include "device/ui/CommandModule.h"
#include "main/Menu_Module_Items.h"
#include "program/ProgramInfoWindow.h"
#include "program/VP_Module.h"
#include "program/ui/VinfoP.h"
#include "support/TreeRows.h"
#include "tools/ui/DebNewVP.h"
#include "tools/ui/DebVPT.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

namespace vp_scan_road_test {

using namespace e2e;
namespace images = rt9emu::images;

constexpr int Synth = 1;
constexpr int PrgInsert = 4;
constexpr int TableEntries = 257;

images::Program programWith(const QList<images::InfoRecord>& info, const QList<images::VirtualParameter>& entries)
{
    images::Program p;
    p.common.replace(0, 5, QByteArrayLiteral("NQ4\x03\x03"));
    p.common[35] = 1; // layers
    p.layers = {QByteArray(318, '\0')};
    p.info = images::infoBlock(1, info);
    p.vps = images::virtualParameterBlock(3, entries);
    return p;
}

const QList<images::InfoRecord> GrandInfo{{7, -1, "Cut Off Freq"}};
const QList<images::VirtualParameter> GrandEntries{{Synth, 7, 64, 74}, {PrgInsert, 6, 10, 255}};

// More entries than the tables hold, each told apart by its fields.
QList<images::VirtualParameter> manyEntries()
{
    QList<images::VirtualParameter> entries;
    for (int i = 0; i < 300; ++i)
        entries.append({Synth, i % 128, i % 100, 1 + i % 120});
    return entries;
}

// The dump's VP text as the keyboard's entries make it.
QString dumpedEntries(const QList<images::VirtualParameter>& entries)
{
    const int listed = int(qMin(entries.size(), qsizetype(TableEntries)));
    QString text = QStringLiteral("Version VPT 3\nItem Count VPT %1\n\n").arg(listed);
    for (int i = 0; i < listed; ++i) {
        const images::VirtualParameter& e = entries.at(i);
        text += QStringLiteral("%1\nvp_subsystem  %2\nvp_control_id   %3\nvp_value           %4\nvp_midi_cc       %5\n\n")
                    .arg(i + 1)
                    .arg(e.subsystem)
                    .arg(e.control)
                    .arg(e.value)
                    .arg(e.controller);
    }
    return text;
}

class VirtualParameterScanRoad : public EmulatedKeyboard {
protected:
    // The program selected on the current channel, then one scan step onto
    // it, the info window's requests of the edit buffer's blocks answered.
    void selectAndScan(DebNewVP& scan, int number)
    {
        const int channel = Declaration_Module::CUR_CHANNEL;
        CommandModule::Select_Program(channel, number, false);
        settle();
        EXPECT_EQ(emulator.keyboard().currentProgram[std::size_t(channel)], number);
        Menu_Module::test_PN = number - 1;
        scan.Timer1_Action();
        EXPECT_TRUE(waitFor([] {
            return ProgramInfoWindow::PRGp && ProgramInfoWindow::PRGp->DAT_C.size() == 133
                && !ProgramInfoWindow::PRGp->DAT_VPS.isEmpty();
        })) << "the info window's requests of the edit buffer's blocks were not answered";
        settle();
    }

    DebVPT& openDump()
    {
        if (DebVPT* open = DebVPT::existing())
            open->close();
        settle();
        chooseDeveloperItem("DebugToolsDebugVPt");
        DebVPT* dump = DebVPT::existing();
        EXPECT_NE(dump, nullptr);
        return *dump;
    }
};

TEST_F(VirtualParameterScanRoad, TheScanAndTheDumpShowTheKeyboardsVirtualParameters)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    const QList<images::VirtualParameter> many = manyEntries();
    ASSERT_EQ(receiveRange("ReceiveProgramBank", 2, [&](int) {
        emulator.putProgram(1025, "Grand", programWith(GrandInfo, GrandEntries));
        emulator.putProgram(1026, "Huge", programWith({{7, 20, "Many"}}, many));
    }, 1025), 1025);

    chooseDeveloperItem("DebugToolsVPScan");
    DebNewVP* scan = DebNewVP::existing();
    ASSERT_NE(scan, nullptr);
    selectAndScan(*scan, 1025);
    EXPECT_EQ(TreeRows(*scan->LIST),
              (std::vector<std::string>{"1|7|Cut Off Freq||Synth|74|64", "2|6|||Prg Insert|255|10"}));
    ASSERT_NE(VinfoP::existing(), nullptr);
    EXPECT_EQ(VinfoP::existing()->windowTitle(), "Vitrual Parameter Table:  (1025 Grand)");
    EXPECT_EQ(scan->windowTitle(), "OK 1025");

    DebVPT& dump = openDump();
    EXPECT_EQ(dump.EV->toPlainText(), dumpedEntries(GrandEntries));
    EXPECT_EQ(dump.EI->toPlainText().toStdString(),
              "Version INFO 1\nItem Count INFO 1\n\n1\nINFO Cnt_No     7\nINFO Cnt_Val     -1\nCut Off Freq\n\n\n");

    // Too many entries: the tables keep the first 257.
    selectAndScan(*scan, 1026);
    EXPECT_EQ(TreeRows(*scan->LIST).size(), std::size_t(TableEntries));
    EXPECT_EQ(TreeRows(*scan->LIST).back(), "257|0|||Synth|17|56");
    EXPECT_EQ(openDump().EV->toPlainText(), dumpedEntries(many));
}

} // namespace vp_scan_road_test
