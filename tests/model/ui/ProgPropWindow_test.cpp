// The program properties window filled from a stored program: display
// captions, where-used and property texts, the refresh, and a picture of it.
#include "../ProgramRefsFixture.h"
#include "device/MultiImageFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/PBarClass.h"
#include "library/ProgPropView.h"
#include "library/ui/ProgProp.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

// Counts a pixel as soon as its alpha is not zero, so a half-transparent one counts like a solid
// one. A result of 0 means that nothing is left painted, which is how the refresh test recognises
// an erased bar. An image without pixels gives 0 as well.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

// A copy of what the window displayed at one moment, so a test can compare it after the window has
// closed. The -1 stands apart from 0, which is a real value here: a library program is shown with
// number 0.
struct Shown {
    int number = -1;
    QStringList captions;
    QString whereUsed;
    QString properties;
};

// Replaces the modal run with a scripted one. DisplayProgramProperty fills the window, the onModal
// handler records it, lets the test act through duringModal and then closes it, so the display
// call returns only after all of that. The stored names, multi and categories are what the
// expected texts are made from.
class ProgPropWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NL = QStringLiteral("\n");
        // The name is followed by ten zero bytes, 20 bytes in all, while the expected property
        // text reads just "7 Plate Verb": the padding must not reach the display.
        Declaration_Module::NQ4OBJ->FXXChain[7].DATA = QByteArray("Plate Verb") + QByteArray(10, '\0');
        Declaration_Module::NQ4OBJ->MultisToWrite()[12].DATA = multi_image::multiImage("Live Set", {{.program = 1025}});
        Program_Banks_Module::CategoryPrg_M = {"None", "Piano", "Organ"};
        // The first index is the main category and the second the entry within it. With catM 2 and
        // catS 5 the result is "Organ" and "Pipe", so the third list needs its six entries.
        Program_Banks_Module::CategoryPrg_S = {{"-"}, {"Grand", "Upright"}, {"A", "B", "C", "D", "E", "Pipe"}};
        Property_Module::ResetProgamInSetups = false;
        ProgProp::Install();
        dialogs.onModal = [this](QObject* window) {
            auto* w = qobject_cast<ProgProp*>(window);
            ASSERT_NE(w, nullptr);
            Shown s;
            s.number = w->LAstChecked;
            // All five captions are recorded here, whereas showing() reads the first four.
            // Comparing the two kinds of record therefore needs mid(0, 4) on this one.
            for (int i = 0; i < 5; ++i)
                s.captions << w->LCD->Caption[std::size_t(i)];
            s.whereUsed = w->EditF->toPlainText();
            s.properties = w->EditP->toPlainText();
            // Recorded before duringModal runs, so the callback can already compare with shown[0]
            // and append later states behind it.
            shown.push_back(s);
            // Raised before the callback as well: during the first run the callback sees 1, not 0.
            modalRuns += 1;
            const QPointer<ProgProp> window(w);
            if (duringModal)
                duringModal(*w);
            // The user closes it, as its close box does.
            if (window)
                window->reject();
        };
    }
    void TearDown() override
    {
        // The window goes first, while the programs and multis it was filled from still exist. The
        // globals reset below outlive the fixture and would otherwise carry over into the next
        // test.
        delete ProgProp::existing();
        Declaration_Module::CUR_Prg.fill(0);
        ProgPropView::Slot.clear();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Property_Module::ResetProgamInSetups = false;
    }
    // Puts a program image into the writable table and returns that slot, so a test can display it
    // in the same expression. The reference points into NQ4OBJ and is good only until TearDown
    // resets it. The number is used as an index and must not be negative.
    ObjProgramClass& stored(int number, const Refs& refs)
    {
        ObjProgramClass& p = Declaration_Module::NQ4OBJ->ProgramsToWrite()[std::size_t(number)];
        p.DATA = ProgramRefsFixture::image(refs);
        return p;
    }

    ScriptedDialogs dialogs;
    std::vector<Shown> shown;
    // Counted apart from shown, because callbacks append to shown without a new modal run. Only
    // this number tells a refill in place from a second run.
    int modalRuns = 0;
    // Optional: when left empty, the handler records the window and closes it straight away.
    std::function<void(ProgProp&)> duringModal;
};

// Reads the open window as it stands, for use inside duringModal after something has refilled it.
Shown showing(const ProgProp& w)
{
    Shown s{w.LAstChecked, {}, w.EditF->toPlainText(), w.EditP->toPlainText()};
    for (int i = 0; i < 4; ++i)
        s.captions << w.LCD->Caption[std::size_t(i)];
    return s;
}

// The first layer has fxType 0 and is listed as "PROGRAM" with algorithm "NONE"; the second has
// fxType 1 and is listed with its own chain, "7 Plate Verb", and algorithm 1030. The insert value
// 7 picks the same chain name.
const Refs TwoLayers{.insert = 7,
                     .layers = {LayerRefs{.fxType = 0}, LayerRefs{.fxType = 1, .chain = 7, .algorithm = 1030}},
                     .name = "Bright Keys",
                     .catM = 2,
                     .catS = 5};

TEST_F(ProgPropWindow, BankProgramFillsEveryFieldAndRunsModally)
{
    stored(1025, TwoLayers).DisplayProgramProperty(1025);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(dialogs.modalWindows, QStringList{"ProgProp"});
    EXPECT_EQ(shown[0].number, 1025);
    EXPECT_EQ(shown[0].captions, (QStringList{"1025   Bright Keys", "Pipe", "Organ", "", ""}));
    EXPECT_EQ(shown[0].whereUsed, "0012  Live Set:  Zone 1\n");
    EXPECT_EQ(shown[0].properties, "FX Insert: 7 Plate Verb\nAux 1: NONE\nAux 2: NONE\nLayers: 2\n"
                                   "Layer 1 FX: PROGRAM\nLayer 1 ALG: NONE\nLayer 2 FX: 7 Plate Verb\n"
                                   "Layer 2 ALG: 1030\n");
    EXPECT_EQ(Declaration_Module::ProgProp_Win, 0) << "closed after its run";
}

// A library program has no number: its name alone, no where-used list, and
// Refresh afterwards only clears the search table's flag.
TEST_F(ProgPropWindow, LibraryProgramSearchesNoMultiAndEmptyProgramShowsNothing)
{
    ObjProgramClass library;
    library.DATA = ProgramRefsFixture::image(TwoLayers);
    duringModal = [this](ProgProp& w) {
        // Set by hand beforehand, so that the check after the click proves the button cleared it.
        Property_Module::ResetProgamInSetups = true;
        emit w.ResetB->Click();
        EXPECT_FALSE(Property_Module::ResetProgamInSetups);
        EXPECT_EQ(showing(w).captions, shown[0].captions.mid(0, 4)) << "the contents stay";
    };
    library.DisplayProgramProperty(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number, 0);
    EXPECT_EQ(shown[0].captions[0], "Bright Keys");
    EXPECT_EQ(shown[0].whereUsed, "");
    EXPECT_FALSE(shown[0].properties.isEmpty());

    // A program without data opens no window, although 4 is an ordinary number. A run would have
    // added a second record.
    ObjProgramClass().DisplayProgramProperty(4);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ProgPropWindow, RefreshSearchesAfreshAndRefillsTheOpenWindow)
{
    stored(1025, TwoLayers);
    duringModal = [this](ProgProp& w) {
        // A multi stored meanwhile shows only after the refresh.
        Declaration_Module::NQ4OBJ->MultisToWrite()[40].DATA = multi_image::multiImage("New Set", {{.program = 1025}});
        w.show(); // the scripted modal run shows nothing, and a hidden bar draws nothing
        emit w.ResetB->Click();
        EXPECT_EQ(w.pbAR->VAlue, 128) << "the walk drew the bar to its end";
        EXPECT_EQ(opaquePixels(w.pbAR->Surface()), 0) << "the bar is erased when the walk ends";
        shown.push_back(showing(w));
    };
    Declaration_Module::NQ4OBJ->Program[1025].DisplayProgramProperty(1025);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(modalRuns, 1) << "refilled in place, not run again";
    EXPECT_EQ(shown[0].whereUsed, "0012  Live Set:  Zone 1\n");
    EXPECT_EQ(shown[1].whereUsed, "0012  Live Set:  Zone 1\n0040  New Set:  Zone 1\n");
}

// While the window is open it shows the program selected on a channel, and
// any other display request refills it in place; once closed, a selection
// opens nothing.
TEST_F(ProgPropWindow, FollowsTheProgramInUseOnlyWhileOpen)
{
    stored(1025, TwoLayers);
    // Only the name differs from the first program. No multi plays 1026, which is why its
    // where-used text must be empty.
    Refs unused = TwoLayers;
    unused.name = "Quiet Pad";
    stored(1026, unused);
    ObjProgramClass library;
    library.DATA = ProgramRefsFixture::image(TwoLayers);
    duringModal = [&](ProgProp& w) {
        // If a request in this callback wrongly ran the window again, the handler would call the
        // callback again too. Returning here ends that recursion and leaves the modalRuns check to
        // report it.
        if (modalRuns > 1)
            return;
        EXPECT_TRUE(ProgPropView::Follow.installed());
        NQ4_Program_Setup_Module::Select_Prg_Program(2, 1026);
        shown.push_back(showing(w));
        library.DisplayProgramProperty(0);
        shown.push_back(showing(w));
    };
    Declaration_Module::NQ4OBJ->Program[1025].DisplayProgramProperty(1025);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(modalRuns, 1);
    EXPECT_EQ(shown[1].number, 1026);
    EXPECT_EQ(shown[1].captions[0], "1026   Quiet Pad");
    EXPECT_EQ(shown[1].whereUsed, "") << "no multi plays it";
    EXPECT_FALSE(shown[1].properties.isEmpty());
    EXPECT_EQ(shown[2].number, 0);
    EXPECT_EQ(shown[2].captions[0], "Bright Keys");
    EXPECT_EQ(shown[2].whereUsed, "");

    EXPECT_FALSE(ProgPropView::Follow.installed());
    NQ4_Program_Setup_Module::Select_Prg_Program(2, 1025);
    EXPECT_EQ(modalRuns, 1);
}

// Resizing moves nothing; Escape goes to the shared key handler, which
// closes the window.
TEST_F(ProgPropWindow, ResizingMovesNothingAndEscapeCloses)
{
    stored(1025, TwoLayers);
    QRect before;
    QRect after;
    duringModal = [&](ProgProp& w) {
        w.show();
        before = w.EditF->geometry();
        w.resize(900, 600);
        after = w.EditF->geometry();
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(Declaration_Module::ProgProp_Win, 0);
    };
    Declaration_Module::NQ4OBJ->Program[1025].DisplayProgramProperty(1025);
    EXPECT_EQ(after, before);
    // Both rectangles start out null and would compare equal even if the callback had never run.
    // The fixed size rules that out.
    EXPECT_EQ(before.size(), QSize(245, 322));
}

TEST_F(ProgPropWindow, Picture)
{
    // Here the program sits in the second zone, behind program 7, so the picture has another
    // where-used entry besides that of multi 12.
    Declaration_Module::NQ4OBJ->MultisToWrite()[300].DATA = multi_image::multiImage("Duo", {{.program = 7}, {.program = 1025}});
    duringModal = [](ProgProp& w) {
        EXPECT_EQ(w.windowTitle(), "Properties");
        EXPECT_EQ(w.StatCap1->text(), "Used in Setups:");
        w.show();
        const QImage picture = w.grab().toImage();
        // The controls' area, below the window's own menu bar where it has one.
        EXPECT_EQ(w.EditF->parentWidget()->size(), QSize(ProgProp::Width, ProgProp::Height));
        // The picture is written only when the variable names a folder. Without it the test still
        // checks the title, the label and the size of the controls' area.
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(folder + QStringLiteral("/program_properties.png")));
        }
    };
    stored(1025, TwoLayers).DisplayProgramProperty(1025);
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
