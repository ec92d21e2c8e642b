// The template file: the text a designed panel is saved as, and reading it
// back whole or not at all.
#include "template_kit/TemplateFile.h"

#include "KitFixture.h"
#include "template_kit/NumberedTags.h"

#include <gtest/gtest.h>

namespace {

using TemplateFile::Kit_CollectAll;
using TemplateFile::Kit_GetAll;
using TemplateFile::ReadFault;
using kit_fixture::Control;
using kit_fixture::Row;

// The one knob captioned Vol of the format's own example.
const QByteArray VolKnobFile = "<Control000<ControlCapVolControlCap><ControlMin0ControlMin><ControlMax127ControlMax>"
                               "<ControlLeft10ControlLeft><ControlTop20ControlTop><ControlWdh59ControlWdh>"
                               "<ControlHigh100ControlHigh><ControlType3ControlType><ParCount1ParCount>"
                               "<Parameter000<ParIndex12ParIndex><ParLayer0ParLayer><ParMin0ParMin>"
                               "<ParMAX127ParMax><ParAct1ParAct>Parameter>000Control>000";

// Turns controls into tagged text and back, and checks that the text survives the round trip byte
// for byte. Reading gives either every control up to the first missing number or, on a fault, none
// at all together with the kind of fault and the control it was found in. Most bad input is made
// from a good block with one cut or one replaced tag, so each case breaks a single rule. Two tests
// go below the reader and compare its plain tag search with the tag index that must cut the same
// blocks.
TEST(TemplateFile, TheOneKnobPanelIsWrittenByteForByteAndReadBack)
{
    KitControl knob = Control("Vol", 0, 127, 3, {Row(12, 0, 0, 127)});
    // Only the position is set here. The 59 by 100 size in the expected text is what a new control
    // starts with.
    knob.Left = 10;
    knob.Top = 20;
    const KitControl panel[] = {knob};
    EXPECT_EQ(Kit_CollectAll(panel), VolKnobFile);

    const TemplateFile::ReadResult read = Kit_GetAll(VolKnobFile);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.controls.size(), 1u);
    EXPECT_EQ(read.controls[0].Caption, "Vol");
    EXPECT_EQ(read.controls[0].Width, 59);
    EXPECT_EQ(read.controls[0].CntType.toInt(), 3);
    EXPECT_EQ(read.controls[0].rows[0], Row(12, 0, 0, 127));
    EXPECT_EQ(Kit_CollectAll(read.controls), VolKnobFile);
}

TEST(TemplateFile, APanelComesBackAsItWasWrittenAndIsWrittenAgainTheSame)
{
    // The second row runs from 127 down to 0, which is what reversed() reports further down. The
    // third has index -1 and is inactive, and must be written and read like the others.
    KitControl slider = Control("Cutoff", 0, 100, 4, {Row(40, 0, 0, 127), Row(40, 1, 127, 0), Row(-1, 2, 5, 5, 0)});
    slider.Left = -3;
    slider.Top = 416;
    slider.Width = 100;
    slider.Height = 7;
    KitControl empty = Control("", 0, 1, 1);
    // Neither the byte above ASCII nor the angle brackets may end or change the caption; only its
    // own closing tag ends it.
    KitControl texts = Control("\xe4 <b>", 0, 0, 0);
    // Values a hand-edited file gives as texts keep their digits.
    texts.Min = KitValue::FromText("007");
    texts.Max = KitValue::FromText(" 12x");
    const std::vector<KitControl> panel = {slider, empty, texts};

    const QByteArray text = Kit_CollectAll(panel);
    EXPECT_TRUE(text.contains("<ParCount0ParCount>Control>001")) << "a control without rows has no row block";
    const TemplateFile::ReadResult read = Kit_GetAll(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.controls, panel);
    EXPECT_EQ(Kit_CollectAll(read.controls), text);
    // The text " 12x" is kept for writing, but as a number it reads as 12.
    EXPECT_EQ(read.controls[2].Max.toInt(), 12);
    EXPECT_TRUE(read.controls[0].rows[1].reversed());

    // No controls give an empty text, which the reader in turn reports as NoControls.
    EXPECT_EQ(Kit_CollectAll({}), QByteArray());
}

// The number in a block's tag decides its place, not where the block stands in the text. Reading
// stops without a fault at the first number not found, so with 002 absent, 003 is not reached.
TEST(TemplateFile, BlocksAreReadByNumberUpToTheFirstMissingOne)
{
    const KitControl a = Control("A", 0, 10, 3);
    const KitControl b = Control("B", 0, 20, 2);
    const QByteArray block0 = TemplateFile::CollectTempCntr(a, 0);
    const QByteArray block1 = TemplateFile::CollectTempCntr(b, 1);
    const struct {
        const char* name;
        QByteArray text;
        std::vector<QByteArray> captions;
    } cases[] = {
        {"in order", block0 + block1, {"A", "B"}},
        {"001 before 000", block1 + block0, {"A", "B"}},
        {"003 past a gap is left out", block0 + block1 + TemplateFile::CollectTempCntr(a, 3), {"A", "B"}},
        {"only a caption", "<Control000<ControlCapOnlyControlCap>Control>000", {"Only"}},
        {"a caption holding a closing tag ends there", "<Control000<ControlCapVolControlCap>moreControlCap>Control>000",
         {"Vol"}},
    };
    for (const auto& c : cases) {
        const TemplateFile::ReadResult read = Kit_GetAll(c.text);
        ASSERT_TRUE(read.ok()) << c.name;
        std::vector<QByteArray> captions;
        for (const KitControl& control : read.controls)
            captions.push_back(control.Caption);
        EXPECT_EQ(captions, c.captions) << c.name;
    }

    // Fields with neither tag read as zero. Width is therefore 0 here and not the 59 of a new
    // control, so the reader does not fall back on the defaults.
    const KitControl bare = Kit_GetAll("<Control000<ControlCapOnlyControlCap>Control>000").controls.at(0);
    EXPECT_EQ(bare.Left, 0);
    EXPECT_EQ(bare.Width, 0);
    EXPECT_EQ(bare.Height, 0);
    EXPECT_EQ(bare.Max.toInt(), 0);
    EXPECT_EQ(bare.PCount.toInt(), 0);
}

TEST(TemplateFile, ControlsPast300AreWrittenButNotRead)
{
    // 1001 controls take the numbers 000 to 1000. The number is padded to three digits and grows
    // to four at the end, which the two text checks confirm.
    std::vector<KitControl> panel(1001, Control("K", 0, 1, 1));
    const QByteArray text = Kit_CollectAll(panel);
    EXPECT_TRUE(text.endsWith("Control>1000"));
    EXPECT_TRUE(text.contains("Control>999<Control1000<ControlCapK"));
    // 301 controls are the numbers 000 to 300; the rest of the text is passed over.
    EXPECT_EQ(Kit_GetAll(text).controls.size(), 301u);
}

TEST(TemplateFile, TheValueCutterSearchesTheClosingTagFromByteFive)
{
    using TemplateFile::K_GET_DATA_FROM_FILE;
    // Bytes count from one in the case names. In "<AbA><AcA>" the first closing tag starts at byte
    // 4 and is passed over, so the cut runs on to the second and gives "bA><Ac". In "<AbcA>" it
    // starts at byte 5 and gives "bc". A closing tag found before the end of the opening one gives
    // an empty value.
    const struct {
        const char* name;
        QByteArray open, close, source, value;
    } cases[] = {
        {"between the tags", "<A", "A>", "xx<AvalueA>", "value"},
        {"the first of each", "<A", "A>", "<AoneA><AtwoA>", "one"},
        {"no opening tag", "<A", "A>", "xxxxvalueA>", ""},
        {"no closing tag", "<A", "A>", "<Avalue", ""},
        {"closing tag first", "<A", "A>", "xxxxA><Avalue", ""},
        {"closing tag at byte 4 is not seen", "<A", "A>", "<AbA><AcA>", "bA><Ac"},
        {"closing tag at byte 5 is", "<A", "A>", "<AbcA>", "bc"},
        {"a closing tag inside the opening one", "<ParCount", "ParCount>", "xxx<ParCount>7ParCount>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(K_GET_DATA_FROM_FILE(c.open, c.close, c.source), c.value) << c.name;
}

TEST(TemplateFile, TheTagIndexCutsTheBlocksTheSearchCuts)
{
    // The second text matters for number 1: "<Control001" also matches the start of
    // "<Control0015", so both ways must cut "5x".
    const QByteArray texts[] = {
        "<Control000aControl>000<Control001bControl>001",
        "<Control0015xControl>0015",                  // a longer number holds the shorter one
        "Control>001<Control001bControl>001",         // a closing tag before the opening one
        "<Control000<Control000aControl>000",         // the first opening tag counts
        "<Cont",                                      // shorter than any tag
        "xxx<Control001Control>001<Control001Control>001", // a closing tag inside the opening one
        "<Control00",                                 // digits cut short
    };
    for (const QByteArray& text : texts) {
        const NumberedTags opens(text, "<Control", 0);
        // Offset 4 counts from zero and is the same place as byte five of the value cutter, so
        // both start looking for closing tags at the same point.
        const NumberedTags closes(text, "Control>", 4);
        for (int n : {0, 1, 15, 150}) {
            // Pads to three digits as the writer does: 1 becomes "001", 15 becomes "015" and 150
            // stays as it is.
            const QByteArray number = QByteArray::number(n).rightJustified(3, '0');
            EXPECT_EQ(NumberedTags::Between(text, opens, closes, n),
                      TemplateFile::K_GET_DATA_FROM_FILE("<Control" + number, "Control>" + number, text))
                << text.constData() << " " << n;
        }
    }
}

TEST(TemplateFile, AFileThatFailsAnyCheckGivesNoControlAtAll)
{
    const QByteArray good = TemplateFile::CollectTempCntr(Control("A", 0, 10, 3, {Row(1, 0, 0, 127)}), 0);
    // Builds a block without rows and changes only its count text, so the count can claim rows
    // that the block does not hold.
    auto withCount = [](int n, const QByteArray& count) {
        QByteArray block = TemplateFile::CollectTempCntr(Control("B", 0, 10, 3), n);
        return block.replace("<ParCount0ParCount>", "<ParCount" + count + "ParCount>");
    };
    // Control -1 means that the fault belongs to no single control. Losing the last byte of the
    // only block leaves 000 unclosed, which counts as no template at all; the same cut in block
    // 001 is CutShort, since 000 was found whole.
    const struct {
        const char* name;
        QByteArray text;
        ReadFault fault;
        int control;
    } cases[] = {
        {"empty", "", ReadFault::NoControls, -1},
        {"binary", QByteArray("\0\xff\x01<Control\xf0", 12), ReadFault::NoControls, -1},
        {"no block 000", TemplateFile::CollectTempCntr(Control("A", 0, 10, 3), 1), ReadFault::NoControls, -1},
        {"truncated before its end", good.left(good.size() - 1), ReadFault::NoControls, -1},
        {"truncated inside the second control", good + withCount(1, "0").left(12), ReadFault::CutShort, 1},
        {"truncated at the second control's last byte", (good + withCount(1, "0")).chopped(1), ReadFault::CutShort,
         1},
        {"402 rows", withCount(0, "402"), ReadFault::RowCountRange, 0},
        {"402 rows in the third control", good + withCount(1, "1") + withCount(2, "402"), ReadFault::RowCountRange, 2},
        {"a negative count", good + withCount(1, "-1"), ReadFault::RowCountRange, 1},
        {"a count past any int", withCount(0, "99999999999"), ReadFault::RowCountRange, 0},
        // A tag whose partner is gone: the field would read as empty.
        {"an opening tag damaged", QByteArray(good).replace("<ControlType", "<ControlTyPe"), ReadFault::Damaged, 0},
        {"a closing tag damaged in the second control",
         good + QByteArray(withCount(1, "0")).replace("ControlMax>", "ControlMax)"), ReadFault::Damaged, 1},
        {"a closing tag before its opening one", QByteArray(good).replace("<ControlCapA", "ControlCap><ControlCapA"),
         ReadFault::Damaged, 0},
        {"a row's tag damaged", QByteArray(good).replace("<ParAct", "<ParAcT"), ReadFault::Damaged, 0},
        {"a row's block tag damaged", QByteArray(good).replace("Parameter>000", "Parameter)000"), ReadFault::Damaged, 0},
    };
    for (const auto& c : cases) {
        const TemplateFile::ReadResult read = Kit_GetAll(c.text);
        EXPECT_EQ(read.fault, c.fault) << c.name;
        EXPECT_EQ(read.faultControl, c.control) << c.name;
        // Holds even when the fault lies in the second or third control: the good ones before it
        // are not handed out.
        EXPECT_TRUE(read.controls.empty()) << c.name;
    }

    // 401 rows are every row a control has; missing row blocks read empty.
    const TemplateFile::ReadResult full = Kit_GetAll(withCount(0, "401"));
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.controls[0].rowsInUse(), 401);
    EXPECT_EQ(full.controls[0].rows[400], KitBinding());
}

TEST(TemplateFile, ABindingOutOfRangeInAFileIsKeptButNeverSent)
{
    QByteArray text = VolKnobFile;
    // Only the index and the layer change; the row stays active with its range of 0 to 127.
    text.replace("<ParIndex12ParIndex><ParLayer0ParLayer>", "<ParIndex4000ParIndex><ParLayer40ParLayer>");
    const TemplateFile::ReadResult read = Kit_GetAll(text);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.controls[0].rows[0].PInx.text(), "4000");
    // 64 lies inside the knob's own range of 0 to 127, so the binding alone is the reason that
    // nothing is sent.
    EXPECT_TRUE(read.controls[0].sends(64).empty());
    // Saving again must give back the file's numbers and not a corrected or emptied row.
    EXPECT_EQ(Kit_CollectAll(read.controls), text);
}

} // namespace
