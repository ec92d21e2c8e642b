// The parameter dispatch: the page title picks the family and the caption
// map, byte for byte but for letter case, and the status line tells the id;
// a multi page entry is laid out for the display when no page has laid it
// out.
#include "app/Declaration_Module.h"
#include "controls/ParameterFamily.h"
#include "controls/QvSVirPRGCont.h"
#include "multi/New_SetupModule.h"
#include "multi/New_SetupModule_Controllers.h"
#include "multi/New_SetupModule_Riff.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

#include <gtest/gtest.h>

namespace {

class QivDispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QIVSView::Slot.install(this, {.SetParameterStatus = [this](const QString& text) { status = text; }});
    }
    void TearDown() override { QIVSView::Slot.remove(this); }

    QivClass tree;
    QString status = QStringLiteral("untouched");
};

TEST_F(QivDispatchTest, ThePageTitlePicksTheFamilyWithItsCarriageReturnAndInAnyLetterCase)
{
    const struct {
        const char* title;
        const char* family;
    } cases[] = {
        {"Edit Master Table Parameter", "MT"},
        {"edit master table parameter", "MT"},
        {"Edit MIDI Receive Parameter", "MM"},
        {"Edit MIDI Transmit Parameter", "MM"},
        {"Master AUX 2 Send Output Parameter", "MX"},
        {"Setup AUX 1 Override Parameter", "SX"},
        {"Master EQ Bass Parameter\r", "MEQ"},
        {"Master EQ Bass Parameter", ""},
        {"Master EQ Treble Parameter", "MEQ"},
        {"Master EQ Treble Parameter\r", ""},
        {"Master Compressor Output parameter", "MCP"},
        {"Program Controls Parameter", "PRG"},
        {"OUTPUT parameter\r", "LAY"},
        {"OUTPUT parameter", ""},
        {"PITCH parameter", "LAY"},
        {"Channel / Program parameter", "ZON"},
        {"Arp Zone", "ZON"},
        {"Slider A parameter", "ZON"},
        {"Slider E parameter\r", "ZON"},
        {"Slider E parameter", ""},
        {"Program Switch 8 parameter", "ZON"},
        {"Foot Switch 3 parameter", "ZON"},
        {"Setup EQ Mid 2 Parameter\r", "STP"},
        {"Setup Compressor Output parameter", "STP"},
        {"EQ and Compressor Mode parameter", "STP"},
        {"Setup Tempo Parameter", "STP"},
        // The organ titles are told from the program and layer ones by
        // their letter case; a caption of no organ row is the organ's.
        {"Program FX Parameter", "PRG"},
        {"Program FX parameter", "DW6"},
        {"Pitch parameter", "DW6"},
        {"Tone Wheel parameter", "DW6"},
        {"No Such Page", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.title).toStdString());
        tree.xCOMMAND = QString(c.title);
        tree.EditType = QStringLiteral("stale");
        // A caption no page holds: no map knows it.
        EXPECT_EQ(tree.Z_PAR(QStringLiteral("No Such Caption")), -1);
        EXPECT_EQ(tree.EditType, QString(c.family));
        EXPECT_EQ(status, QStringLiteral("Parameter: ") + Declaration_Module::NL + "No Such Caption");
    }
}

// The dispatch leaves the status line to an empty row; the empty row then
// shows no parameter, and the line says so as it does at the window's opening.
TEST_F(QivDispatchTest, AnEmptyCaptionNamesNothingAndTheStatusLineShowsNoParameter)
{
    tree.xCOMMAND = QStringLiteral("Edit Master Table Parameter");
    tree.EditType = QStringLiteral("MT");
    QvSVirPRGCont armed;
    ArmedControl::QVSACT = &armed;
    EXPECT_EQ(tree.Z_PAR(QString()), -1);
    EXPECT_TRUE(tree.EditType.isEmpty());
    EXPECT_EQ(status, "untouched");
    tree.PARAM_DISPLAY(QString());
    EXPECT_EQ(status, "-");
    EXPECT_EQ(ArmedControl::QVSACT, &armed) << "nothing shown, the armed control kept";
    ArmedControl::QVSACT = nullptr;
}

TEST_F(QivDispatchTest, ACaptionThatNamesNoParameterDisarmsAndHidesTheLastOne)
{
    QList<QIVSView::Box> hidden;
    QIVSView::Slot.install(this, {.SetBoxVisible =
                                      [&](QIVSView::Box box, bool visible) {
                                          if (!visible)
                                              hidden.append(box);
                                      },
                                  .SetParameterStatus = [this](const QString& text) { status = text; }});
    QvSVirPRGCont armed;
    for (const char* title : {"Edit Master Table Parameter", "No Such Page"}) {
        SCOPED_TRACE(title);
        hidden.clear();
        tree.xCOMMAND = QString(title);
        ArmedControl::QVSACT = &armed;
        ArmedControl::ACT_READY = true;
        tree.PARAM_DISPLAY(QStringLiteral("No Such Caption"));
        EXPECT_EQ(ArmedControl::QVSACT, nullptr);
        EXPECT_FALSE(ArmedControl::ACT_READY);
        EXPECT_EQ(hidden, (QList<QIVSView::Box>{QIVSView::Box::ParameterDisplay, QIVSView::Box::ValueList,
                                                QIVSView::Box::ValueCombo}));
    }
}

} // namespace

// The multi pages lay out their entries as they open. The display lays out
// one that no page laid out in this run as its own page would, and leaves
// one that a page laid out where the page put it.
class QivMultiPageDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        New_SetupModule::Initialize_QVSSTP();
        QIVSView::Slot.install(this, {});
    }
    void TearDown() override
    {
        QIVSView::Slot.remove(this);
        QvSVirPRGCont::setChangeHandler(ParameterFamily::Multi, nullptr);
        ArmedControl::QVSACT = nullptr;
        ArmedControl::ACT_READY = false;
    }

    struct Layout {
        int left, top, width, height, kind, labelWidth;
        bool operator==(const Layout&) const = default;
    };
    static Layout layoutOf(const QvSVirPRGCont& c) { return {c.Left, c.Top, c.width, c.Height, c.CntType, c.ValueLabWidth}; }

    QivClass tree;
};

TEST_F(QivMultiPageDisplay, AnEntryNoPageLaidOutIsLaidOutAsItsPageWould)
{
    const struct {
        const char* page;
        const char* caption;
        void (*placeAsThePage)();
    } cases[] = {
        {"Channel / Program parameter", "Channel", &New_SetupModule::Initialize_QVSSTP_IF_Zone},
        {"Pedals parameter", "Control Pedal 1 Scale", &New_SetupModule::Initialize_QVSSTP_IF_PedalCC},
        {"Foot Switch 3 parameter", "FS 3 On Control", &New_SetupModule::Initialize_QVSSTP_IF_PedalSW},
        {"Zone Riff Parameter", "Riff Number", &New_SetupModule::Initialize_QVSSTP_IF_riff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        New_SetupModule::Initialize_QVSSTP();
        tree.xCOMMAND = QLatin1String(c.page);
        tree.PARAM_DISPLAY(QLatin1String(c.caption));
        QvSVirPRGCont* shown = ArmedControl::QVSACT;
        ASSERT_NE(shown, nullptr);
        const Layout forTheDisplay = layoutOf(*shown);
        EXPECT_GT(forTheDisplay.width, 0);
        EXPECT_GT(forTheDisplay.height, 0);

        // Its page, opened now, lays it out the same.
        New_SetupModule::Initialize_QVSSTP();
        c.placeAsThePage();
        EXPECT_EQ(layoutOf(*shown), forTheDisplay);

        // Where the page put it, it stays once shown.
        shown->Left += 7;
        const Layout placed = layoutOf(*shown);
        tree.PARAM_DISPLAY(QLatin1String(c.caption));
        EXPECT_EQ(layoutOf(*shown), placed);
    }
}
