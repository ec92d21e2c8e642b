#pragma once

#include "support/ScriptedSeams.h"
#include "support/TempFolders.h"

#include "platform/VirtualMidiBackend.h"

#include <gtest/gtest.h>

// A fixture for tests of the running shell: temporary folders, scripted
// dialogs and voice, a virtual MIDI back end, and the module state that
// start-up sets put back to what a fresh process has.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture();
    ~ShellFixture() override;

    // Start-up as the application runs it.
    void startUp();

    TempFolders folders;
    ScriptedDialogs dialogs;
    RecordingVoice voice;
    VirtualMidiBackend midi;
};

// Puts the shell's module state back to a fresh process's.
void ResetShellState();

// Closes every window without the exit question and deletes it, those that
// only hide on closing included.
void CloseEveryWindow();
