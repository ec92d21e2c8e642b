// The multi editor as the core reaches it: its open flag and its hooks go
// with the window, and a whole multi arriving in the edit buffer while it is
// open keeps it from asking the keyboard for the multi again.
#include "device/DeviceWire.h"
#include "device/MultiImageFixture.h"

#include "app/Declaration_Module.h"
#include "device/FIFOClass.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/MIDI_codec_Module.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/MultiClass.h"
#include "multi/SetupView.h"
#include "multi/ui/SetupWin.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace device_wire;
using namespace multi_image;

class SetupWinView : public KeyboardOutput {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KeyboardOutput::SetUp());
        Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
        NQ4_MIDI_Declarations_Module::FIFO = std::make_shared<FIFOClass>();
    }
    void TearDown() override
    {
        delete SetupWin::existing();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        Program_Banks_Module::NQ4SET.reset();
        Declaration_Module::Setup_Win = 0;
        KeyboardOutput::TearDown();
    }

    // Asks for the whole edit-buffer multi, then answers with its one zone,
    // the last block of the reception.
    void receiveTheLastZone(QTimer& timer)
    {
        const ZoneSpec zone{.program = 12, .low = 36, .high = 96, .channel = 2};
        Program_Banks_Module::NQ4SET->DATA = multiImage("Split", {zone});
        FIFOClass& engine = *NQ4_MIDI_Declarations_Module::FIFO;
        engine.StartRec(10, 0, 0, nullptr, nullptr, &timer);
        engine.Receive(dumpReply(0x0b, 0, 0, 2, 0, 1, MIDI_codec_Module::Data_Pack(zoneSection(zone, false))));
    }
};

TEST_F(SetupWinView, TheOpenEditorOwnsItsSlotAndClosingGivesItBack)
{
    EXPECT_FALSE(SetupView::Slot.installed());
    SetupWin::showMe();
    QPointer<SetupWin> window = SetupWin::existing();
    ASSERT_TRUE(window);
    EXPECT_EQ(Declaration_Module::Setup_Win, 1);
    EXPECT_EQ(SetupView::Slot.owner(), window.data());

    window->close();
    EXPECT_EQ(Declaration_Module::Setup_Win, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the editor deletes itself on close";
    EXPECT_FALSE(SetupView::Slot.installed());
}

TEST_F(SetupWinView, AWholeMultiReceivedMarksTheOpenEditorNotToAskAgain)
{
    SetupWin::showMe();
    SetupWin* window = SetupWin::existing();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->No_Dump_A || window->No_Dump_D);

    QTimer timer;
    receiveTheLastZone(timer);
    EXPECT_TRUE(window->No_Dump_A);
    EXPECT_TRUE(window->No_Dump_D);
    EXPECT_TRUE(timer.isActive()) << "the reception ends";
}

TEST_F(SetupWinView, AWholeMultiReceivedWithTheEditorClosedEndsTheReceptionAlone)
{
    SetupWin::showMe();
    QPointer<SetupWin> window = SetupWin::existing();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTimer timer;
    receiveTheLastZone(timer);
    EXPECT_TRUE(timer.isActive());
    SetupWin::showMe();
    EXPECT_FALSE(SetupWin::existing()->No_Dump_A) << "a new editor asks for the multi";
}

} // namespace
