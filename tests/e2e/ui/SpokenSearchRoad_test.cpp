// A program found by number through the speaking front end's search combo,
// filled through the navigation tree, plays on the keyboard: the emulator
// receives the program change for the current channel.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/KeyboardState.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "main/ui/QIVSearchCombo.h"
#include "speech_front_end/QIVSView.h"
#include "speech_front_end/QivClass.h"

namespace {

using namespace e2e;

class SpokenSearchRoad : public EmulatedKeyboard {
protected:
    ~SpokenSearchRoad() override { QIVSView::Slot.remove(this); }
};

} // namespace

TEST_F(SpokenSearchRoad, AProgramFoundByNumberPlaysOnTheCurrentChannel)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::NQ4OBJ->ProgramsToWrite()[1030].DATA = programImage("Road Pad", 60, 3);
    Declaration_Module::CUR_CHANNEL = 3;
    Speech_Module::SpeechON = true;

    QWidget host;
    auto* combo = new QIVSearchCombo(&host);
    host.show();
    QIVSView::Slot.install(this, {.PrepareSearch = [combo](int index, const QString& view) {
        combo->PREPARESEARCH(index, view);
    }});
    QIVS_Module::QIVC->Z_SEARCH(-1, "By Program Number");
    const int row = combo->FindSelected("1030 Road Pad");
    ASSERT_GE(row, 0);
    ASSERT_EQ(combo->ENO.value(row), 1030);

    // Typed whole, keys alone (the toolkit's completion aside).
    combo->setCompleter(nullptr);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo, "1030 road pad");
    ASSERT_TRUE(waitFor([&] { return emulator.keyboard().currentProgram[3] == 1030; }))
        << "the keyboard never changed program";
    settle();
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 1030);
    EXPECT_EQ(voice.said.value(voice.said.size() - 1), "1030 Road Pad");
}
