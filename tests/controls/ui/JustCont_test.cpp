#include "controls/ui/JustCont.h"

#include "DrawnControlTesting.h"
#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "controls/ui/Visual_Par_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "main/Win_Manage_Module.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The layer chooser as the layer window lays it out: a 100-pixel value label
// at the right of a 108 x 20 control.
struct Chooser : ::testing::Test {
    QWidget parent;
    JustCont* c = nullptr;
    QStringList offered;
    int pick = -1;
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Win_Manage_Module::Pref_Control[0] = 1;
        Win_Manage_Module::Pref_Control[2] = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Program_Banks_Module::NQ4EDIT[0] = std::make_unique<NQ4ProgClass>();
        Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 4;
        PopUpMenu::setPresenter([this](const QList<PopUpMenu::Entry>& entries, int, int) {
            offered.clear();
            for (const auto& e : entries)
                offered << e.text;
            return pick;
        });
        parent.resize(200, 100);
        c = new JustCont(&parent);
        c->setGeometry(0, 0, 108, 20);
        c->CommandType = JustCont::Layers;
        c->Align = 1;
        c->ValueLabWidth = 100;
        c->Event_Open();
        c->SetMinMax(0, 3);
        c->SetValue(0);
    }
    void TearDown() override
    {
        PopUpMenu::setPresenter(nullptr);
        Program_Banks_Module::NQ4EDIT[0].reset();
        Program_Banks_Module::NQ4SET.reset();
        Win_Manage_Module::Pref_Control[0] = 0;
    }
};

TEST_F(Chooser, ValueTextsByCommand)
{
    const struct {
        int command;
        int value;
        const char* text;
    } cases[] = {{JustCont::Layers, 0, "Layer 1"}, {JustCont::Zones, 15, "Zone 16"}, {JustCont::Number, 15, "15"}};
    for (const auto& k : cases) {
        c->CommandType = k.command;
        c->SetMinMax(0, 20);
        c->nValue = -999;
        c->SetValue(k.value);
        EXPECT_EQ(c->ValueLabel, QLatin1String(k.text));
    }
    // The value shown is not drawn again; one below the range is kept only.
    c->ValueLabel.clear();
    c->SetValue(15);
    EXPECT_TRUE(c->ValueLabel.isEmpty());
    c->SetValue(-1);
    EXPECT_EQ(c->mValue, -1);
    EXPECT_TRUE(c->ValueLabel.isEmpty());
}

// A choice from the list is reported; the label keeps the old layer until
// the holder sets the new one.
TEST_F(Chooser, LabelListsTheLayersAndReportsTheChoice)
{
    QSignalSpy changed(c, &JustCont::ValueChanged);
    pick = 2;
    EXPECT_FALSE(c->Event_MouseDown(50, 10, false));
    EXPECT_EQ(offered, QStringList({"Layer 1", "Layer 2", "Layer 3", "Layer 4"}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 2);
    EXPECT_EQ(c->mValue, 0);
    EXPECT_EQ(c->ValueLabel, QStringLiteral("Layer 1"));

    // Left of the label, or with the holder keeping the list shut, nothing.
    offered.clear();
    EXPECT_FALSE(c->Event_MouseDown(7, 10, false));
    c->ShowMenuHandler = [] { return true; };
    EXPECT_FALSE(c->Event_MouseDown(50, 10, false));
    EXPECT_TRUE(offered.isEmpty());
    // No choice, or an empty program, changes nothing.
    c->ShowMenuHandler = nullptr;
    pick = -1;
    c->Event_MouseDown(50, 10, false);
    Program_Banks_Module::NQ4EDIT[0]->ProgramLayerNo = 0;
    pick = 0;
    c->Event_MouseDown(50, 10, false);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Chooser, ZoneListCountsTheEditedMultisZones)
{
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    Program_Banks_Module::NQ4SET->DATA = QByteArray(600, '\0');
    Program_Banks_Module::NQ4SET->DATA[49] = char(3);
    ASSERT_EQ(Program_Banks_Module::NQ4SET->read_ZONE_COUNT(), 3);
    c->CommandType = JustCont::Zones;
    pick = 1;
    QSignalSpy changed(c, &JustCont::ValueChanged);
    c->Event_MouseDown(50, 10, false);
    EXPECT_EQ(offered, QStringList({"Zone 1", "Zone 2", "Zone 3"}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
}

// The wheel steps by the preference's sense and stops at the range's ends.
TEST_F(Chooser, WheelStepsWithinTheRange)
{
    QSignalSpy changed(c, &JustCont::ValueChanged);
    c->Event_MouseWheel(0, 0, -120);
    EXPECT_EQ(changed.count(), 0);
    c->Event_MouseWheel(0, 0, 120);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    Win_Manage_Module::Pref_Control[0] = -1;
    c->Event_MouseWheel(0, 0, -120);
    EXPECT_EQ(c->mValue, 2);
    c->Event_MouseWheel(0, 0, 0);
    EXPECT_EQ(changed.count(), 2);
}

// The other styles take presses by their own zones: a knob anywhere, an LED
// on its picture.
TEST_F(Chooser, KnobAndLedPresses)
{
    c->setGeometry(0, 0, 80, 80);
    c->CntType = JustCont::Knob;
    c->Event_Open();
    EXPECT_TRUE(c->Event_MouseDown(0, 70, false));
    Win_Manage_Module::Pref_Control[2] = 1;
    EXPECT_TRUE(c->Event_MouseDown(79, 0, false));

    c->CntType = JustCont::Led;
    c->Align = 0;
    c->Event_Open();
    const int w = Visual_Par_Module::LedRd[0].width();
    EXPECT_TRUE(c->Event_MouseDown(c->KnLeft + w, c->KnTop, false));
    c->Event_MouseUp(-5, -5);
    EXPECT_FALSE(c->Event_MouseDown(c->KnLeft + w + 1, c->KnTop, false));

    QSignalSpy right(c, &JustCont::Right_Click);
    c->Cur_X = 3;
    EXPECT_FALSE(c->Event_MouseDown(40, 40, true));
    EXPECT_EQ(right.count(), 1);
    EXPECT_EQ(c->Cur_X, 3);
}

} // namespace
