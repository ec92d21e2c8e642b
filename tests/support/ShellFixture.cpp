#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Chord.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/ui/App.h"
#include "controls/Global_Module.h"
#include "device/AnswerWatch.h"
#include "device/CommandModule.h"
#include "device/EditBuffers.h"
#include "device/ObjectModule.h"
#include "device/SpoolClass.h"
#include "library/Copy_Module.h"
#include "library/Lib_Prg_Module.h"
#include "main/KMAIN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Win_Manage_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/NQ4_MIDI_Module.h"
#include "performance/Key_Piano_Module.h"
#include "performance/Mix_Module.h"
#include "platform/Dialogs.h"
#include "program/GEN_StrLayer_Module.h"
#include "program/New_ProgramModule.h"
#include "support/TopLevelWindows.h"

void ResetShellState()
{
    using namespace Declaration_Module;
    for (QString& line : sss)
        line.clear();
    MIDIVolume = 0;
    Octave = 0;
    OKSelect = 0;
    CUR_CHANNEL = 0;
    CUR_LAYER = 0;
    LAYR_Win = 0;
    DW6_MODE.fill(false);
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    Speech_Module::SpeechON = false;
    Speech_Module::Texttospeech.clear();
    Speech_Module::SpeakText.clear();
    Win_Manage_Module::Pref_Control.fill(0);
    Win_Manage_Module::Pref_StartUp.fill(0);
    Win_Manage_Module::NQ4_Mode = 0;
    Win_Manage_Module::SetupHasChanged = false;
    EditBuffers::Reset();
    NQ4_Program_Setup_Module::Forget_Asked_Names();
    Win_Manage_Module::FRMcur = 0;
    Win_Manage_Module::LEdiType = 0;
    KMAIN_Module::NoDump = false;
    CommandModule::Loaded_PN = false;
    CommandModule::EditorOnTrial = {};
    Mix_Module::Mix_Rec_ON = false;
    Mix_Module::Mix_Awaited = 0;
    Mix_Module::LoadON = false;
    Mix_Module::COPY_MIXER.clear();
    Mix_Module::COPY_MIXER_CH.clear();
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_Module::MIDI_OUT_NUMBER = 0;
    MIDI_Module::MIDI_KBD_NUMBER = 0;
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    MIDI_Module::MIDI_KBD_STRING.clear();
    NQ4_MIDI_Module::GLOBAL_CHANNEL = 0;
    NQ4_MIDI_Module::LocalON = 0;
    Key_Piano_Module::MIDI_CH = 0;
    Key_Piano_Module::notes.fill(0);
    Key_Piano_Module::heldNotes.fill({});
    Key_Piano_Module::SUS_ON = false;
    Key_Piano_Module::VPiano_Win = 0;
    Declaration_Module::Chord = ChordClass();
    MIDI_Module::MC_Enabled = false;
    Declaration_Module::GONOT = false;
    GEN_StrLayer_Module::PARAMLAY.fill(0);
    // A send queue left by a test would answer the next test's replies, and
    // a watch over its requests would tell of them in the next test.
    Write_Module::SendSpool.reset();
    AnswerWatch::DropAll();
    Write_Module::SendSpoolON = false;
    // Start-up gives the keys an idle parameter control; a fresh process has
    // none.
    New_ProgramModule::QVSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    Global_Module::Force_Quit = false;
    Lib_Prg_Module::Reset();
    Copy_Module::Copy_Program[0].clear();
    Copy_Module::Copy_Setup[0].clear();
    Copy_Module::Copy_Layer.clear();
    Copy_Module::Copy_Alg.clear();
    Copy_Module::Copy_Zone.clear();
    App::Reset();
    // Messages held by a launch that never reached its main window.
    Dialogs::releaseMessages();
}

void CloseEveryWindow()
{
    // Closing without the exit question; closed windows go at once so the next
    // test creates its shared windows afresh.
    Global_Module::Force_Quit = true;
    TopLevelWindows::CloseEach();
    TopLevelWindows::DropClosed();
    // Windows that only hide (the main window, the menu bars) go too.
    TopLevelWindows::DeleteOwnerless();
    Global_Module::Force_Quit = false;
}

ShellFixture::ShellFixture()
{
    // A test of another fixture may have left windows that only hide (a main
    // window it closed, the MIDI setup the main window made); a shell test
    // starts with none, as the application does. The editor counts as not
    // started, so closing them saves nothing.
    App::Reset();
    CloseEveryWindow();
    ResetShellState();
    MIDI_Module::setBackend(&midi);
}

ShellFixture::~ShellFixture()
{
    CloseEveryWindow();
    MIDI_Module::setBackend(nullptr);
    ResetShellState();
}

void ShellFixture::startUp() { App::Event_Open(); }
