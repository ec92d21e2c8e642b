#pragma once

#include <QString>

// The user's folders of a test process: a home, configuration, data, cache,
// state and runtime folder of its own, empty at the start. Whatever the
// toolkit or the editor keeps for the user (a file dialog's QtProject.conf,
// the font cache, the editor's own configuration folder, a program the test
// starts) lands there, never in the folders of the user who runs the tests.
// ctest runs each test as a process of its own, so each test has folders of
// its own, and no test sees what another left. The folders go when the
// process ends.
namespace OwnHome {

// Makes the folders and points the environment at them. The test mains call
// it first, before the application reads its environment.
void Install();

// The folder that holds them all (without a trailing "/"); empty before
// Install.
QString root();

// The folders Install points the environment at, each inside root().
QString home();
QString config();
QString data();
QString cache();
QString runtime();

// Stops every speech service that speaks at a socket in runtime(), whoever
// started it (the editor starts one when speech is on, and it outlives its
// client), and kills one that does not end when asked. The folders' end at
// the close of the process does it too.
void StopSpeechServices();

} // namespace OwnHome
