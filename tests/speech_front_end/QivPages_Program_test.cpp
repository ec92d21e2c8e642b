// The program common and layer pages of the navigation tree: what each page
// lists and titles itself, which parameter each caption names, and that a
// caption chosen arms that parameter of the current channel and layer
// without sending anything.
#include "program/ProgramEditWire.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "program/New_ProgramModule.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

#include <gtest/gtest.h>

namespace {

// Builds each page in turn, checks its title and the ends of its caption list, then feeds every
// listed caption back through the matching map. A page that lists a caption its map does not know
// therefore fails here too.
TEST(QivProgramPages, EachPageListsItsCaptionsUnderItsTitle)
{
    // Row order matters: the three program pages must stay first, because the loop picks the
    // builder by row number.
    const struct {
        const char* item;
        // PITCH and the three program pages end without the carriage return that the other titles
        // carry.
        const char* title; // byte for byte, a carriage return included
        int captions;
        const char* first;
        const char* last;
    } cases[] = {
        {"Program Common", "Program Common Parameter", 13, "Program Globals ", "Portamento Attack"},
        {"program fx", "Program FX Parameter", 14, "Insert FX Assign", "AUX 2 Pre/Post"},
        {"Program Controls", "Program Controls Parameter", 12, "Modulation Wheel", "Slider I"},
        {"OUTPUT", "OUTPUT parameter\r", 6, "Pan 1", "XFade Sense"},
        {"KEYMAP", "KEYMAP parameter\r", 10, "Stereo", "Alt Control"},
        {"AMP ENVELOPE", "AMP ENVELOPE parameter\r", 16, "AMP Envelope Attack 1 Time", "AMP Envelope Loop X"},
        {"ENVELOPE 2", "ENVELOPE 2 parameter\r", 16, "Envelope 2 Attack 1 Time", "Envelope 2 Loop X"},
        {"ENVELOPE 3", "ENVELOPE 3 parameter\r", 16, "Envelope 3 Attack 1 Time", "Envelope 3 Loop X"},
        {"ENV CONTROLS", "ENV CONTROLS parameter\r", 20, "Envelope Control Attack Adjust",
         "Envelope Control Impact Depth"},
        {"ASR 1", "ASR 1 parameter\r", 5, "ASR 1 Trigger", "ASR 1 Release"},
        {"ASR 2", "ASR 2 parameter\r", 5, "ASR 2 Trigger", "ASR 2 Release"},
        {"LFO 1", "LFO 1 parameter\r", 5, "LFO 1 Min Rate", "LFO 1 Phase"},
        {"LFO 2", "LFO 2 parameter\r", 5, "LFO 2 Min Rate", "LFO 2 Phase"},
        {"PITCH", "PITCH parameter", 11, "Pitch Coarse", "Pitch Hz"},
        {"AMP", "AMP parameter\r", 9, "Level", "Level Source 2"},
        {"FUNCTION 1", "FUNCTION 1 parameter\r", 3, "Fun. 1 Input a", "Fun. 1 Function"},
        {"FUNCTION 2", "FUNCTION 2 parameter\r", 3, "Fun. 2 Input a", "Fun. 2 Function"},
        {"FUNCTION 3", "FUNCTION 3 parameter\r", 3, "Fun. 3 Input a", "Fun. 3 Function"},
        {"FUNCTION 4", "FUNCTION 4 parameter\r", 3, "Fun. 4 Input a", "Fun. 4 Function"},
        {"LAYER SETTINGS", "LAYER SETTINGS parameter\r", 18, "PB Mode", "Low Velocity"},
        {"ALG", "ALG parameter\r", 2, "Alg ID#", "Alg Alt Input"},
        {"LAYER FX", "LAYER FX parameter\r", 11, "Layer FX Mode", "Aux 2 Pre/Post"},
    };
    // Counts the rows already handled. Rows 0 to 2 go to EDIT_PROG_COMMON and CHG_PROG_COMMON;
    // from row 3, OUTPUT, on they go to EDIT_LAYER and CHG_LAYER. A new program page needs the 3
    // below raised as well.
    int programPages = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh tree for each row, so a title left by the row before cannot pass for this one's.
        QivClass tree;
        const bool program = programPages < 3;
        const QStringList captions = program ? tree.EDIT_PROG_COMMON(c.item) : tree.EDIT_LAYER(c.item);
        ++programPages;
        EXPECT_EQ(tree.xCOMMAND, QString(c.title));
        // Fatal on purpose: first() and last() must not be called on an empty list.
        ASSERT_EQ(captions.size(), c.captions);
        EXPECT_EQ(captions.first(), c.first);
        EXPECT_EQ(captions.last(), c.last);
        // Every caption a page lists names a parameter of its own table.
        for (const QString& caption : captions)
            EXPECT_GE(program ? tree.CHG_PROG_COMMON(caption) : tree.CHG_LAYER(caption), 0) << caption.toStdString();
    }

    // An item that names no page leaves the title of the last page built.
    QivClass tree;
    // Sets a known title, so the last check can tell that none of the three failed lookups in
    // between touched it.
    tree.EDIT_LAYER("AMP");
    EXPECT_TRUE(tree.EDIT_PROG_COMMON("Program").isEmpty());
    // The two builders report a miss differently: EDIT_PROG_COMMON returns an empty list,
    // EDIT_LAYER a list of one empty string. isEmpty() therefore detects a miss only on the
    // former.
    EXPECT_EQ(tree.EDIT_LAYER("Program Common"), QStringList{QString()});
    EXPECT_EQ(tree.EDIT_PROG_COMMON("OUTPUT"), QStringList());
    EXPECT_EQ(tree.xCOMMAND, "AMP parameter\r");
}

// A miss is -1, since 0 is a real id: "Key Map 1" is layer parameter 0. Blanks count, so
// "Portamento " gives 104 and "Portamento" gives -1.
TEST(QivProgramPages, CaptionMapsGiveTheIdOfTheirOwnCaptionsOnly)
{
    // No page is built on this tree, so these two maps must answer from the caption alone,
    // whatever page is shown.
    QivClass tree;
    const struct {
        const char* caption;
        int common; // CHG_PROG_COMMON
        int layer;  // CHG_LAYER
    } cases[] = {
        {"Program Globals ", 100, -1},
        {"Out Gain", 55, -1},
        {"OUT GAIN", 55, -1},
        {"Portamento ", 104, -1},
        {"Portamento", -1, -1},
        {"Insert FX Assign", 84, -1},
        {"AUX 2 Output", 107, -1},
        {"Key Map 1", -1, 0},
        {"XPose", -1, 2},
        {"Stereo", -1, 6},
        {"AMP Envelope Attack 1 Time", -1, 28},
        {"Pan Mode", -1, 320},
        {"Envelope Control  Decay Adjust", -1, 125},
        {"Envelope Control Decay Adjust", -1, -1},
        {"Envelope Control  Release Adjust", -1, 126},
        // Letter case ignored, one caption names each map's own parameter.
        {"Aux 2 Pre/Post", 187, 293},
        // Captions of other families' pages, and none at all.
        {"Volume", -1, -1},
        {"Slider A Assign", -1, -1},
        {"", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(tree.CHG_PROG_COMMON(c.caption), c.common);
        EXPECT_EQ(tree.CHG_LAYER(c.caption), c.layer);
    }
    for (char slider = 'A'; slider <= 'I'; ++slider)
        EXPECT_EQ(tree.CHG_PROG_COMMON(QStringLiteral("Slider %1").arg(QChar(slider))), 41 + (slider - 'A'));
}

// The dispatch against the built program tables, with the keyboard on the
// virtual back end: the caption's parameter becomes the armed control of the
// current channel and layer, and nothing is sent.
class QivProgramDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, but TearDown still runs.
        ASSERT_TRUE(road.opened);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program = std::make_unique<NQ4ProgClass>();
        // The callback writes to a member of this fixture, so it must be removed before the
        // fixture is destroyed. The same pointer identifies the owner on removal.
        QIVSView::Slot.install(this, {.SetParameterStatus = [this](const QString& text) { status = text; }});
        // Channel and layer are nonzero and differ, so a swapped pair or a default of 0 shows up
        // in VCH and VLR.
        Declaration_Module::CUR_CHANNEL = 3;
        Declaration_Module::CUR_LAYER = 2;
    }
    // The slot, the edited programs and the current channel and layer outlive the fixture, so they
    // are put back here for the tests that follow.
    void TearDown() override
    {
        QIVSView::Slot.remove(this);
        for (auto& program : Program_Banks_Module::NQ4EDIT)
            program.reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
    }

    ProgramEditWire road;
    QivClass tree;
    // The last text the tree sent to the parameter status line.
    QString status;
};

TEST_F(QivProgramDispatch, ACaptionArmsItsParameterOfTheCurrentChannelAndLayer)
{
    const struct {
        const char* page;
        const char* caption;
        const char* family;
        // Points to the whole table; the entry's address is taken only at the comparison, after
        // the size check.
        std::vector<QvSVirPRGCont>* table;
        int id;
    } cases[] = {
        {"Program Common", "Out Gain", "PRG", &New_ProgramModule::QVSCOM, 55},
        {"Program FX", "AUX 2 Output", "PRG", &New_ProgramModule::QVSCOM, 107},
        {"Program Controls", "Slider I", "PRG", &New_ProgramModule::QVSCOM, 49},
        {"KEYMAP", "Key Map 1", "LAY", &New_ProgramModule::QVSLAY, 0},
        {"OUTPUT", "Pan Mode", "LAY", &New_ProgramModule::QVSLAY, 320},
        {"PITCH", "Pitch Hz", "LAY", &New_ProgramModule::QVSLAY, 228},
        {"AMP", "Level", "LAY", &New_ProgramModule::QVSLAY, 76},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Cleared for each row, so a caption that arms nothing leaves null instead of the previous
        // row's control.
        New_ProgramModule::QVSACT = nullptr;
        // The program builder has to be tried first, as its miss is an empty list. For "AMP" it
        // returns nothing and EDIT_LAYER then builds the page.
        if (tree.EDIT_PROG_COMMON(c.page).isEmpty())
            tree.EDIT_LAYER(c.page);
        tree.PARAM_DISPLAY(c.caption);
        EXPECT_EQ(tree.EditType, c.family);
        EXPECT_EQ(status, QStringLiteral("Parameter: ") + Declaration_Module::NL + c.caption);
        // Guards the indexing below, which is unchecked: id 320 needs a table of at least 321
        // entries.
        ASSERT_GT(c.table->size(), std::size_t(c.id));
        EXPECT_EQ(New_ProgramModule::QVSACT, &(*c.table)[std::size_t(c.id)]);
        // Program parameters are held to the same pair as layer ones: VLR is 2 for "Out Gain" as
        // well.
        EXPECT_EQ(tree.VCH, 3);
        EXPECT_EQ(tree.VLR, 2);
    }
    // Checked once after the loop, because a message sent by any of the rows would still be in the
    // record.
    EXPECT_TRUE(road.backend.sent().isEmpty()) << "showing parameters sends nothing";

    // A caption of another page names nothing, not entry 0 of the table.
    New_ProgramModule::QVSACT = nullptr;
    // The page decides the family, not the caption: "Portamento " is id 104 in the program map,
    // but on a layer page it is looked up as a layer caption and misses.
    tree.EDIT_LAYER("AMP ENVELOPE");
    tree.PARAM_DISPLAY("Portamento ");
    EXPECT_EQ(tree.EditType, "LAY");
    // The status line still shows the caption, although no control is armed for it.
    EXPECT_EQ(status, QStringLiteral("Parameter: ") + Declaration_Module::NL + "Portamento ");
    EXPECT_EQ(tree.Z_PAR("Portamento "), -1);
    EXPECT_EQ(New_ProgramModule::QVSACT, nullptr);
    EXPECT_TRUE(road.backend.sent().isEmpty());
}

} // namespace
