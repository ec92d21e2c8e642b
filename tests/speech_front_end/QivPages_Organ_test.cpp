// The organ-mode pages of the navigation tree: what each page lists and what
// its captions name in which table, where an organ-mode program's column
// offers them and how its items and titles are told from the program and
// layer ones that read alike, and the organ values chosen on them reaching
// the keyboard: at once, or at the organ's timed send for a held-back entry.
#include "organ/OrganParameterRuns.h"
#include "program/ProgramEditWire.h"
#include "speech_front_end/FakeQIVSWindow.h"

#include "app/Declaration_Module.h"
#include "controls/ParameterValueLists.h"
#include "controls/QvSVirPRGCont.h"
#include "device/NRPN_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "organ/DW6SlowSend.h"
#include "program/New_ProgramModule.h"
#include "program/New_ProgramModule_Layouts.h"
#include "speech_front_end/QivClass.h"
#include "speech_front_end/QivCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qiv_pages_organ_test {

using fake_qivs::FakeQIVSWindow;
using QIVSView::ParameterList;

constexpr int Channel = 4;

const QStringList OrganItems{"Tone Wheel", "Output",        "Drawbars",   "DW6 EQ",     "Program FX", "Percussion ",
                             "Key Click",  "Amp",           "Pitch",      "Miscellaneous", "ASR 1",   "ASR 2",
                             "LFO 1",      "LFO 2",         "Function 1", "Function 2", "Function 3", "Function 4"};

QStringList padded(QStringList rows, int size)
{
    while (rows.size() < size)
        rows.append(QString());
    return rows;
}

TEST(QivOrganPages, EachItemBuildsItsPageAndStoresItsTitle)
{
    QivClass tree;
    EXPECT_EQ(QivClass::PRG_PROGRAMDW6(), OrganItems);
    EXPECT_TRUE(tree.xCOMMAND.isEmpty()) << "the item list stores no title";

    const struct {
        const char* item;
        const char* title;
        int rows;
        const char* first;
        const char* last;
    } cases[] = {
        {"Tone Wheel", "Tone Wheel parameter", 10, "Globals", "Wheel Volume Map"},
        {"Output", "Output parameter", 3, "Out Gain", "OutPan Mode"},
        {"DW6 EQ", "DW6 EQ parameter", 12, "Low Shelf Gain", "High Shelf Frequency"},
        {"Program FX", "Program FX parameter", 14, "Insert FX", "AUX 2 Pre/Post"},
        {"Percussion ", "Percussion parameter", 20, "Percussion ", "Soft + Slow Organ Level"},
        {"Key Click", "Key Click parameter", 9, "Key Click ", "Note Release"},
        {"Amp", "Amp parameter", 9, "Level", "Max Depth"},
        {"Pitch", "Pitch parameter", 11, "Pitch", "Max Depth"},
        {"Miscellaneous", "Miscellaneous parameter", 10, "Preamp Responce", "Sos Pedal"},
        {"ASR 2", "ASR 2 parameter", 5, "ASR 2 Trigger", "ASR 2 Release"},
        {"LFO 1", "LFO 1 parameter", 5, "LFO 1 Min Rate", "LFO 1 Phase"},
        {"Function 4", "Function 4 parameter", 3, "Fun. 4 Input a", "Fun. 4 Function"},
        // Items compare with letter case ignored, as every item of the tree.
        {"asr 1", "ASR 1 parameter", 5, "ASR 1 Trigger", "ASR 1 Release"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        tree.xCOMMAND.clear();
        const QStringList captions = tree.EDIT_DW6(c.item);
        EXPECT_EQ(tree.xCOMMAND, c.title);
        ASSERT_EQ(captions.size(), c.rows);
        EXPECT_EQ(captions.first(), c.first);
        EXPECT_EQ(captions.last(), c.last);
    }
    EXPECT_EQ(tree.EDIT_DW6("Drawbars"),
              (QStringList{"Drawbars Mode", "Drawbars Steps", "16", "5 1/3", "8", "4", "2 2/3", "2", "1 3/5", "1 1/3",
                           "1"}));

    // No organ page: nothing, and the title of the page shown is kept.
    for (const char* item : {"Percussion", "Drawbars\r", "Layer 1", ""}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(tree.EDIT_DW6(item).isEmpty());
        EXPECT_EQ(tree.xCOMMAND, "Drawbars parameter");
    }
}

TEST(QivOrganPages, ACaptionNamesItsIdInTheTableOfItsRowOnThePageShown)
{
    const struct {
        const char* page;
        const char* caption;
        int id;
        const char* family;
    } cases[] = {
        // One caption, different ids by page.
        {"Percussion ", "Volume", 46, "DW6"},
        {"Key Click", "Volume", 41, "DW6"},
        {"Key Click", "volume", 41, "DW6"},
        {"Percussion ", "Decay", 45, "DW6"},
        {"Key Click", "Decay", 42, "DW6"},
        {"Key Click", "Pitch", 40, "DW6"},
        {"Pitch", "Pitch", 218, "LAY"},
        {"Amp", "Key Track", 210, "LAY"},
        {"Pitch", "Key Track", 220, "LAY"},
        // The drawbars are whole texts.
        {"Drawbars", "1", 80, "DW6"},
        {"Drawbars", "2", 77, "DW6"},
        {"Drawbars", "2 2/3", 76, "DW6"},
        {"Drawbars", "1 3/5", 78, "DW6"},
        {"Drawbars", "16", 72, "DW6"},
        // Three tables on one page; 0 is the layer's keymap, not a no-match.
        {"Tone Wheel", "Upper Tonewheel Keymap", 0, "LAY"},
        {"Tone Wheel", "Globals", 100, "PRG"},
        {"Tone Wheel", "Upper Volume", 25, "DW6"},
        {"Tone Wheel", "Upper XPose", 2, "LAY"},
        {"Tone Wheel", "Bend Range Down", 53, "PRG"},
        {"Miscellaneous", "Sus Pedal", 22, "LAY"},
        {"Miscellaneous", "Sos Pedal", 23, "LAY"},
        {"Miscellaneous", "Leslie Pedal", 87, "DW6"},
        // The same number in three tables.
        {"ASR 1", "ASR 1 TRIGGER", 86, "LAY"},
        {"Program FX", "AUX 1 Gain", 86, "PRG"},
        {"ASR 1", "ASR 1 Mode", 87, "LAY"},
        {"Program FX", "AUX 2 Gain", 87, "PRG"},
        {"ASR 2", "ASR 2 Release", 95, "LAY"},
        {"LFO 2", "LFO 2 Phase", 105, "LAY"},
        {"Function 1", "Fun. 1 Input a", 112, "LAY"},
        {"Function 3", "Fun. 3 Input b", 118, "LAY"},
        {"Function 4", "Fun. 4 Function", 123, "LAY"},
        {"DW6 EQ", "Para Mid 2 Width", 35, "DW6"},
        {"Output", "OutPan Mode", 57, "PRG"},
        // Blanks count, and the keyboard's own spelling.
        {"Percussion ", "Percussion ", 43, "DW6"},
        {"Percussion ", "Percussion", -1, "DW6"},
        {"Key Click", "Key Click ", 9, "DW6"},
        {"Key Click", "Key Click", -1, "DW6"},
        {"Percussion ", "Soft + SlowDecay Time", 59, "DW6"},
        {"Percussion ", "Soft + Slow Decay Time", -1, "DW6"},
        {"Tone Wheel", "Globals ", -1, "DW6"},
        {"Output", "Out Gain\r", -1, "DW6"},
        // A caption of another page.
        {"Drawbars", "Volume", -1, "DW6"},
        {"Pitch", "Level", -1, "DW6"},
        {"ASR 1", "ASR 2 Trigger", -1, "DW6"},
        {"Output", "Leakage", -1, "DW6"},
        {"Drawbars", "", -1, "DW6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " / " + c.caption);
        QivClass tree;
        tree.EDIT_DW6(c.page);
        EXPECT_EQ(tree.CHG_DW6(c.caption), c.id);
        EXPECT_EQ(tree.DW6Family(c.caption), c.family);
    }

    // Another page shown: the organ maps know none of its captions.
    QivClass tree;
    tree.xCOMMAND = "PITCH parameter";
    EXPECT_EQ(tree.CHG_DW6("Pitch"), -1);
    EXPECT_EQ(tree.DW6Family("Pitch"), "DW6");

    // Organ titles are told by letter case from the program and layer ones.
    EXPECT_TRUE(QivClass::IsOrganPageTitle("Pitch parameter"));
    EXPECT_TRUE(QivClass::IsOrganPageTitle("Program FX parameter"));
    EXPECT_FALSE(QivClass::IsOrganPageTitle("PITCH parameter"));
    EXPECT_FALSE(QivClass::IsOrganPageTitle("Program FX Parameter"));
    EXPECT_FALSE(QivClass::IsOrganPageTitle("Percussion  parameter"));
}

// An organ-mode program "Organ B3" of one layer, edited on the current
// channel, over the virtual back end with the program tables built afresh;
// the tree against a window of plain lists.
class QivOrganPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(road.opened);
        // The layout of the shared entries that an applied organ program
        // leaves.
        New_ProgramModule::Initialize_QVSLAY_DW6();
        std::swap(program_, Program_Banks_Module::NQ4EDIT[Channel]);
        auto& program = Program_Banks_Module::NQ4EDIT[Channel];
        program = std::make_unique<NQ4ProgClass>();
        program->Rename("Organ B3");
        program->DW6on = true;
        program->DAT_K = QByteArray(92, '\0');
        program->ProgramLayerNo = 1;
        Declaration_Module::DW6_MODE[Channel] = true;
        Declaration_Module::CUR_CHANNEL = Channel;
        Declaration_Module::CUR_LAYER = 0;
        tree.ADD_LAYERS({}, {"Tonewheels"}, 0);
        clear();
    }
    void TearDown() override
    {
        sender.Cancel();
        std::swap(program_, Program_Banks_Module::NQ4EDIT[Channel]);
        Declaration_Module::DW6_MODE[Channel] = false;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
    }

    // Program mode, "Edit Program": the program column in column 2.
    void openProgramColumn()
    {
        tree.CHANGE_MODE_PROGRAM();
        window.choose(1, QivCommands::EditProgram);
    }
    // The organ page of item opened from the program column and caption
    // chosen on it.
    void showOrganParameter(const QString& item, const QString& caption)
    {
        openProgramColumn();
        window.choose(2, item);
        window.choose(ParameterList, caption);
    }
    // What the value chooser does with the row of value: the armed
    // control's own list, its row applied.
    void chooseValue(int value)
    {
        ASSERT_NE(New_ProgramModule::QVSACT, nullptr);
        ParameterValueLists list;
        ASSERT_TRUE(list.BuildFor(*New_ProgramModule::QVSACT, tree.VCH, tree.VLR));
        ASSERT_TRUE(list.ApplyRow(list.LastRowOf(value))) << "no row for " << value;
    }
    std::string sent() const { return OrganParameterRuns::joined(OrganParameterRuns::messages(road.backend.sent())); }
    // Forgets what was sent, and the address the sender keeps, so that every
    // message after it carries its whole address.
    void clear()
    {
        road.backend.clearSent();
        NRPN_Module::Reset_NRPNs();
    }
    // What the organ entry id sends for value when it goes out at once.
    std::string sentDirectly(int id, int value)
    {
        clear();
        New_ProgramModule::QVSDW6[std::size_t(id)].CEXE_ValueChanging(Channel, 0, id, value);
        const std::string wire = sent();
        clear();
        return wire;
    }

    ProgramEditWire road;
    // Installs the organ's timed send for the held-back entries.
    DW6SlowSend& sender = DW6SlowSend::Shared();
    QivClass tree;
    FakeQIVSWindow window{tree};

private:
    std::unique_ptr<NQ4ProgClass> program_;
};

TEST_F(QivOrganPagesTest, TheProgramColumnOffersTheOrganPagesAfterTheLayerRows)
{
    openProgramColumn();
    QStringList organ = OrganItems;
    // Offered once: the column's own "Program FX" opens the organ page.
    organ.removeOne("Program FX");
    EXPECT_EQ(window.lists[2].rows,
              padded(QStringList{"Organ B3", "Program Common", "Program FX", "Program Controls", "Layer 1 Tonewheels"}
                         + organ,
                     37));
    EXPECT_EQ(window.lists[2].mode, QivCommands::EditProgram);

    // A program out of organ mode keeps the column of 37 rows without them.
    Declaration_Module::DW6_MODE[Channel] = false;
    openProgramColumn();
    EXPECT_EQ(window.lists[2].rows,
              padded({"Organ B3", "Program Common", "Program FX", "Program Controls", "Layer 1 Tonewheels"}, 37));
}

TEST_F(QivOrganPagesTest, ItemsThatReadLikeProgramAndLayerItemsOpenTheOrganPageOnlyInAnOrganProgramsColumn)
{
    QivClass pages;
    for (const QString item : {"Program FX", "Pitch", "Output", "ASR 1"}) {
        SCOPED_TRACE(item.toStdString());
        Declaration_Module::DW6_MODE[Channel] = true;
        openProgramColumn();
        window.choose(2, item);
        EXPECT_EQ(window.lists[ParameterList].rows, pages.EDIT_DW6(item));
        EXPECT_EQ(tree.xCOMMAND, pages.xCOMMAND);
        EXPECT_TRUE(QivClass::IsOrganPageTitle(tree.xCOMMAND));

        // The same item in the layer column of the organ program, and in a
        // normal program's column: the program or layer page.
        const QStringList programPage = item == "Program FX" ? pages.EDIT_PROG_COMMON(item) : pages.EDIT_LAYER(item);
        window.choose(2, "Layer 1 Tonewheels");
        window.choose(3, "Edit Layer");
        tree.xCOMMAND.clear();
        tree.Z_TREE(4, item);
        EXPECT_FALSE(QivClass::IsOrganPageTitle(tree.xCOMMAND));
        EXPECT_EQ(window.lists[ParameterList].rows, programPage);

        Declaration_Module::DW6_MODE[Channel] = false;
        openProgramColumn();
        tree.xCOMMAND.clear();
        tree.Z_TREE(2, item);
        EXPECT_FALSE(QivClass::IsOrganPageTitle(tree.xCOMMAND));
        EXPECT_EQ(window.lists[ParameterList].rows, programPage);
        EXPECT_TRUE(window.lists[ParameterList].visible);
    }
}

TEST_F(QivOrganPagesTest, ACaptionOfEachTableArmsItsEntryForTheChannelAndTheOrganLayer)
{
    const struct {
        const char* item;
        const char* caption;
        int id;
        const char* family;
        std::vector<QvSVirPRGCont>& table;
    } cases[] = {
        {"Drawbars", "1", 80, "DW6", New_ProgramModule::QVSDW6},
        {"Tone Wheel", "Upper Tonewheel Keymap", 0, "LAY", New_ProgramModule::QVSLAY},
        {"Pitch", "Pitch", 218, "LAY", New_ProgramModule::QVSLAY},
        {"Program FX", "AUX 1 Gain", 86, "PRG", New_ProgramModule::QVSCOM},
    };
    // With another layer current, the organ pages still edit the organ's
    // layer 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Declaration_Module::CUR_LAYER = 1;
        showOrganParameter(c.item, c.caption);
        EXPECT_EQ(window.parameterStatus, "Parameter: " + Declaration_Module::NL + c.caption);
        EXPECT_EQ(tree.EditType, c.family);
        EXPECT_EQ(New_ProgramModule::QVSACT, &c.table[std::size_t(c.id)]);
        EXPECT_EQ(tree.VCH, Channel);
        EXPECT_EQ(tree.VLR, 0);
    }

    // A caption of no row names no entry: the organ table's entry 0 is not
    // armed.
    tree.PARAM_DISPLAY("Volume");
    EXPECT_EQ(window.parameterStatus, "Parameter: " + Declaration_Module::NL + "Volume");
    EXPECT_EQ(tree.Z_PAR("Volume"), -1);
    EXPECT_NE(New_ProgramModule::QVSACT, &New_ProgramModule::QVSDW6[0]);
}

TEST_F(QivOrganPagesTest, MovingThroughEveryOrganPageAndParameterSendsNothing)
{
    openProgramColumn();
    for (const QString& item : OrganItems) {
        SCOPED_TRACE(item.toStdString());
        window.choose(2, item);
        for (const QString& caption : window.lists[ParameterList].rows) {
            SCOPED_TRACE(caption.toStdString());
            window.choose(ParameterList, caption);
            EXPECT_NE(New_ProgramModule::QVSACT, nullptr) << "every caption names an entry of its table";
        }
    }
    EXPECT_EQ(sent(), "");
}

TEST_F(QivOrganPagesTest, AChosenDrawbarGoesOutAtOnceAndAHeldBackEntryAtTheTimedSendsTick)
{
    const std::string drawbar = sentDirectly(80, 5);
    ASSERT_FALSE(drawbar.empty());
    showOrganParameter("Drawbars", "1");
    chooseValue(5);
    EXPECT_EQ(New_ProgramModule::PRG_DW6[Channel][80], 5);
    EXPECT_EQ(sent(), drawbar);

    // An entry the organ editor holds back waits for the tick of its timed
    // send, as its own menus do.
    constexpr int Width = 32;
    const std::string width = sentDirectly(Width, -20);
    ASSERT_FALSE(width.empty());
    New_ProgramModule::QVSDW6[Width].BlockDragSend = true;
    clear();
    showOrganParameter("DW6 EQ", "Para Mid 1 Width");
    chooseValue(-20);
    EXPECT_EQ(New_ProgramModule::PRG_DW6[Channel][Width], -20);
    EXPECT_EQ(sent(), "");
    sender.ParTimer_Action();
    EXPECT_EQ(sent(), width);
    New_ProgramModule::QVSDW6[Width].BlockDragSend = false;
}

TEST_F(QivOrganPagesTest, TheUpperTransposeGoesOutFortyHigher)
{
    showOrganParameter("Tone Wheel", "Upper XPose");
    ASSERT_EQ(New_ProgramModule::QVSACT, &New_ProgramModule::QVSLAY[2]);
    chooseValue(5);
    const std::vector<std::string> messages = OrganParameterRuns::messages(road.backend.sent());
    ASSERT_EQ(messages.size(), 1u) << sent();
    EXPECT_TRUE(messages.front().ends_with("=45")) << messages.front();
}

} // namespace qiv_pages_organ_test
