#pragma once

#include "app/RequestSlot.h"

// The edit and select commands' own state, and the commands the widget-free
// code runs itself; the commands that open windows are in
// device/ui/CommandModule.h.
namespace CommandModule {

// Makes channel current in the main window and asks for its common block;
// the main window says the channel's program unless not spoken.
void Select_ProgramChannel(int channel, bool spoken = true);

// Asks for the common block, then the layer summary, of the current
// channel's edit buffer (every caller passes the current channel).
void Request_PRG_COM(int channel);
// What the program common page and the multi editor ask for as they become
// active: the current channel's common block and layer summary
// (Request_PRG_COM), the multi edit buffer's base and current zone. Left
// unanswered by a silent keyboard for the receive engine's time limit, it is
// asked for once more; still unanswered, the user is told once ("The keyboard
// did not answer the request for the program on channel 1; the editor shows
// its own copy until the keyboard answers.") and the window shows what it
// showed until an answer comes (AnswerWatch::AskAgainThenTell). Nothing is
// told once the window has closed.
void Fetch_Program_Common();
void Fetch_Multi();

// True once the editor knows which program the current channel plays: a
// program was selected (Select_Program, or the first Edit_Program), or the
// master's volume and pan block arrived in program mode. Never cleared. Until
// then Edit_Program first selects program 1.
inline bool Loaded_PN = false;

// Edit_Program opens the organ page or the program common page by the kind
// the channel's program had when it was last shown. That kind is out of date
// when nothing has shown the program since start-up (the keyboard only told
// which program it plays) or when the keyboard changed the program by
// itself. The editor opened is therefore on trial until the channel's
// common block next comes from the keyboard: a block of the other kind
// closes it (an organ program has no common page, a standard program no
// organ page), and the editor of the block's kind opens in its place, so
// that EDIT never ends with no editor at all.
struct EditorTrial {
    int channel = -1;  // -1: no editor on trial
    bool organ = false;
};
inline EditorTrial EditorOnTrial;

// Opens the editor of a channel's program (Edit_Program with the window
// shown); start-up installs it.
struct EditorRequest {
    int channel = 0;
};
inline RequestSlot<EditorRequest> ProgramEditor;

// Whether the editor on trial for channel is still open; the reception of
// the channel's common block asks before it shows the block.
bool EditorOnTrialOpen(int channel);
// After the reception has shown the channel's common block: the trial of
// channel ends, and when its editor was open and the program turned out to
// be of the other kind, the editor of the program's kind opens, as long as
// the channel is still the current one.
void EndEditorTrial(int channel, bool editorWasOpen, bool organ);

} // namespace CommandModule
