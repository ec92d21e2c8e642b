// The program properties window filled from a stored program: display
// captions, where-used and property texts, the refresh, and a picture of it.
#include "../ProgramRefsFixture.h"
#include "device/MultiImageFixture.h"
#include "support/ScriptedSeams.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/PBarClass.h"
#include "library/ProgPropView.h"
#include "library/ui/ProgProp.h"
#include "main/Program_Banks_Module.h"
#include "main/Property_Module.h"
#include "model/NQ4Class.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ProgramRefsFixture::LayerRefs;
using ProgramRefsFixture::Refs;

int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

struct Shown {
    int number = -1;
    QStringList captions;
    QString whereUsed;
    QString properties;
};

class ProgPropWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Declaration_Module::NL = QStringLiteral("\n");
        Declaration_Module::NQ4OBJ->FXXChain[7].DATA = QByteArray("Plate Verb") + QByteArray(10, '\0');
        Declaration_Module::NQ4OBJ->Multi[12].DATA = multi_image::multiImage("Live Set", {{.program = 1025}});
        Program_Banks_Module::CategoryPrg_M = {"None", "Piano", "Organ"};
        Program_Banks_Module::CategoryPrg_S = {{"-"}, {"Grand", "Upright"}, {"A", "B", "C", "D", "E", "Pipe"}};
        Property_Module::ResetProgamInSetups = false;
        ProgProp::Install();
        dialogs.onModal = [this](QObject* window) {
            auto* w = qobject_cast<ProgProp*>(window);
            ASSERT_NE(w, nullptr);
            Shown s;
            s.number = w->LAstChecked;
            for (int i = 0; i < 5; ++i)
                s.captions << w->LCD->Caption[std::size_t(i)];
            s.whereUsed = w->EditF->toPlainText();
            s.properties = w->EditP->toPlainText();
            shown.push_back(s);
            if (duringModal)
                duringModal(*w);
        };
    }
    void TearDown() override
    {
        delete ProgProp::existing();
        ProgPropView::Slot.clear();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
        Program_Banks_Module::CategoryPrg_S.clear();
        Property_Module::ResetProgamInSetups = false;
    }
    ObjProgramClass& stored(int number, const Refs& refs)
    {
        ObjProgramClass& p = Declaration_Module::NQ4OBJ->Program[std::size_t(number)];
        p.DATA = ProgramRefsFixture::image(refs);
        return p;
    }

    ScriptedDialogs dialogs;
    std::vector<Shown> shown;
    std::function<void(ProgProp&)> duringModal;
};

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
}

TEST_F(ProgPropWindow, LibraryProgramSearchesNoMultiAndEmptyProgramShowsNothing)
{
    ObjProgramClass library;
    library.DATA = ProgramRefsFixture::image(TwoLayers);
    library.DisplayProgramProperty(0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number, 0);
    EXPECT_EQ(shown[0].captions[0], "Bright Keys");
    EXPECT_EQ(shown[0].whereUsed, "");
    EXPECT_FALSE(Property_Module::ResetProgamInSetups) << "no search made";

    ObjProgramClass().DisplayProgramProperty(4);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ProgPropWindow, RefreshSearchesAfreshAndRefillsTheOpenWindow)
{
    stored(1025, TwoLayers);
    duringModal = [this](ProgProp& w) {
        if (shown.size() > 1)
            return;
        // A multi stored meanwhile shows only after the refresh.
        Declaration_Module::NQ4OBJ->Multi[40].DATA = multi_image::multiImage("New Set", {{.program = 1025}});
        w.show(); // the scripted modal run shows nothing, and a hidden bar draws nothing
        int mostDrawn = 0;
        QTimer during; // looks at the bar at the walk's yields
        QObject::connect(&during, &QTimer::timeout,
                         [&] { mostDrawn = std::max(mostDrawn, opaquePixels(w.pbAR->Surface())); });
        during.start(0);
        w.Refresh->click();
        during.stop();
        EXPECT_GT(mostDrawn, 0) << "the walk draws the bar";
        EXPECT_EQ(opaquePixels(w.pbAR->Surface()), 0) << "the bar is erased when the walk ends";
        EXPECT_EQ(w.pbAR->VAlue, 128);
        shown.push_back({w.LAstChecked, {}, w.EditF->toPlainText(), w.EditP->toPlainText()});
    };
    Declaration_Module::NQ4OBJ->Program[1025].DisplayProgramProperty(1025);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(dialogs.modalWindows.size(), 1) << "refilled in place, not run again";
    EXPECT_EQ(shown[1].whereUsed, "0012  Live Set:  Zone 1\n0040  New Set:  Zone 1\n");
}

// The refresh's search lets the event loop run; a close meanwhile stops it,
// and the closed window is told nothing more.
TEST_F(ProgPropWindow, ClosingTheWindowDuringARefreshStopsItsSearch)
{
    stored(1025, TwoLayers);
    int atClose = -1;
    duringModal = [&](ProgProp& w) {
        w.show();
        QPointer<ProgProp> window(&w);
        QTimer::singleShot(0, &w, [&] {
            atClose = window->pbAR->VAlue;
            window->close();
        });
        w.Refresh->click();
        EXPECT_FALSE(Property_Module::ResetProgamInSetups) << "the search stopped";
        if (window)
            EXPECT_EQ(window->pbAR->VAlue, atClose);
    };
    Declaration_Module::NQ4OBJ->Program[1025].DisplayProgramProperty(1025);
    EXPECT_GE(atClose, 0) << "closed during the search";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProgProp::existing(), nullptr);
    EXPECT_EQ(Declaration_Module::ProgProp_Win, 0);
}

TEST_F(ProgPropWindow, Picture)
{
    Declaration_Module::NQ4OBJ->Multi[300].DATA = multi_image::multiImage("Duo", {{.program = 7}, {.program = 1025}});
    duringModal = [](ProgProp& w) {
        const QImage picture = w.grab().toImage();
        EXPECT_EQ(picture.size(), QSize(300, 420));
        if (const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(folder + QStringLiteral("/program_properties.png")));
        }
    };
    stored(1025, TwoLayers).DisplayProgramProperty(1025);
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
