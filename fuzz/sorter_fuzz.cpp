// Random byte streams, cut into random packets, go through the received-message
// sorter with every view that follows the keyboard open: the key and velocity
// capture windows, the arpeggiator's and the shift pattern's step panels, the
// note indicators of each window that shows notes and the layer monitor, the
// piano, the controller knobs and sliders panels on channels of their own
// and the organ window, whose parameters follow the controllers the current
// channel's program assigns to them. The input's last bytes choose the
// current channel, the mode, the piano's and the panels' channels, which window
// marks notes, whether the organ window is open, the drawing of the macOS
// build, the drawbar steps and the organ assignments. Whatever arrives, the
// receive engine only ever gets whole system-exclusive messages (F0, data
// bytes, F7), every view only gets 7-bit values, notes and channels it has,
// a panel only the controls it holds and the organ window only the
// parameters it shows, and nothing reads or writes out of bounds.
#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "main/Win_Manage_Module.h"
#include "midi/MidiFollowers.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "midi/MidiSetupTimers.h"
#include "midi/SysexCollector.h"
#include "app/MacModule.h"
#include "model/NQ4Class.h"
#include "performance/CCKnobsView.h"
#include "performance/CCSlidersView.h"
#include "performance/Key_Piano_Module.h"
#include "performance/VPianoView.h"
#include "program/New_ProgramModule.h"
#include "program/VP_Module.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s: %s\n", what, bytes.left(64).toHex(' ').constData());
    std::abort();
}

void checkWholeMessage(const QByteArray& message)
{
    if (message.size() < 2 || uchar(message.front()) != 0xF0 || uchar(message.back()) != 0xF7)
        fail("not framed by F0 and F7", message);
    if (message.size() > SysexCollector::MaxSysexLength)
        fail("longer than the limit", message);
    for (qsizetype i = 1; i + 1 < message.size(); ++i) {
        if (uchar(message[i]) > 0x7F)
            fail("status byte inside", message);
    }
}

void checkValue(int value)
{
    if (value < 0 || value > 127)
        fail("a view got a value outside 0..127", QByteArray::number(value));
}

void checkNote(int channel, int note)
{
    if (channel < 0 || channel > 15)
        fail("a note marked on a channel outside 0..15", QByteArray::number(channel));
    checkValue(note);
}

// The organ parameters the organ window shows: 0 to 100.
void checkOrganId(int id)
{
    if (id < 0 || id > 100)
        fail("the organ window got a parameter it does not show", QByteArray::number(id));
}

// The organ parameters that follow the controller their program assigns.
constexpr int AssignedOrganIds[] = {43, 46, 45, 44, 9, 68, 69, 70, 12};

// The panels' channels, chosen per input.
int knobsChannel = 0;
int slidersChannel = 0;

ControllerPanelView::Hooks panelHooks(int* channel, std::size_t controls)
{
    const auto control = [controls](int index, int value) {
        if (index < 0 || std::size_t(index) >= controls)
            fail("a panel got a control it does not hold", QByteArray::number(index));
        checkValue(value);
    };
    return {[channel] { return *channel; }, control, control, [] {}};
}

void openEveryView()
{
    using namespace Declaration_Module;
    static int owner;
    NoteCatch_Win = 1;
    VeloCatch_Win = 1;
    NQ4OBJ = std::make_unique<NQ4Class>();

    using namespace MidiFollowers;
    for (ViewSlot<Hooks>* view : {&NoteCatch, &VeloCatch, &ArpSelectPattern, &PatShiftEditPattern})
        view->install(&owner, {checkValue});
    for (ViewSlot<NoteIndicator>* view : {&ProgramCommonNotes, &MultiEditorNotes, &ZoneStripNotes, &LayerMonitorNotes})
        view->install(&owner, {checkNote, [] {}});
    DW6Win.install(&owner, {checkOrganId, checkOrganId, checkOrganId, [] {}});
    VPianoView::Slot.install(&owner, {checkValue, checkValue, checkValue, checkValue, [](bool) {}});
    CCKnobsView::Slot.install(&owner, panelHooks(&knobsChannel, NQ4_MIDI_Module::KnobControllers.size()));
    CCSlidersView::Slot.install(&owner, panelHooks(&slidersChannel, NQ4_MIDI_Module::SliderControllers.size()));
    // Each organ parameter that follows an assigned controller finds it at
    // an entry of its own of the program's controller list.
    for (VPTClass& table : VP_Module::INFOVP) {
        for (std::size_t i = 0; i < std::size(AssignedOrganIds); ++i)
            table.DW6_Control[std::size_t(AssignedOrganIds[i])] = int(i) + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The note timer needs an application on this thread.
    static QCoreApplication app(*argc, *argv);
    NQ4_MIDI_Declarations_Module::Reset_FIFO();
    openEveryView();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    NQ4_MIDI_Module::MIDImex.clear();
    Declaration_Module::CUR_CHANNEL = input.ConsumeIntegralInRange(0, 15);
    Win_Manage_Module::NQ4_Mode = input.ConsumeIntegralInRange(0, 2);
    Key_Piano_Module::MIDI_CH = input.ConsumeIntegralInRange(0, 15);
    knobsChannel = input.ConsumeIntegralInRange(0, 15);
    slidersChannel = input.ConsumeIntegralInRange(0, 15);
    NQ4_MIDI_Module::Accept_Note = input.ConsumeIntegralInRange(0, 3);
    Declaration_Module::WhatPlay_Win = input.ConsumeBool();
    Declaration_Module::DW6Win_win = input.ConsumeBool();
    MacModule::MACX = input.ConsumeBool();
    const int channel = Declaration_Module::CUR_CHANNEL;
    // Drawbars of nine steps, of every value, or of a setting that stores none.
    New_ProgramModule::PRG_DW6[std::size_t(channel)][8] = input.ConsumeIntegralInRange(0, 2);
    auto& assigned = VP_Module::INFOVP[std::size_t(channel)].PVP.vp_MidiCC;
    for (std::size_t i = 1; i <= std::size(AssignedOrganIds); ++i)
        assigned[i] = input.ConsumeIntegralInRange(0, 127);

    while (input.remaining_bytes() > 0) {
        const auto length = input.ConsumeIntegralInRange<size_t>(0, 40);
        const std::vector<char> bytes = input.ConsumeBytes<char>(length);
        const QByteArray packet(bytes.data(), qsizetype(bytes.size()));
        NQ4_MIDI_Module::SysexFilter(packet);

        // What is being collected can only become a whole message.
        const QByteArray& collecting = NQ4_MIDI_Module::MIDImex;
        if (!collecting.isEmpty()) {
            if (uchar(collecting.front()) != 0xF0)
                fail("collecting without F0", collecting);
            for (qsizetype i = 1; i < collecting.size(); ++i) {
                if (uchar(collecting[i]) > 0x7F)
                    fail("status byte collected", collecting);
            }
        }
        const QByteArray& last = NQ4_MIDI_Declarations_Module::FIFO->LastMessage;
        if (!last.isEmpty())
            checkWholeMessage(last);
        for (int channel = 0; channel < 16; ++channel) {
            const int selected = Declaration_Module::CUR_Prg[std::size_t(channel)];
            if (selected != 0 && (selected < 1 || selected > 2048))
                fail("selected a program outside the store", QByteArray::number(selected));
        }
    }
    // The note timer's run, without waiting for it, then the marks cleared.
    NQ4_MIDI_Module::TimerNTO_Action();
    MidiSetupTimers::instance().TimerNT_Action();
    MacModule::MACX = false;
    return 0;
}
