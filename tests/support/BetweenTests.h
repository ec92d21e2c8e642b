#pragma once

#include <gtest/gtest.h>

// What one test leaves behind that would reach into the next one the program
// runs: faults that show only when a test program runs whole, never under
// ctest, which runs each test alone. Each test program's main hands every
// test a start as in a fresh process.
//
// - A timer the application owns (the hidden clock's deferred requests, a
//   deferred block send, a transfer's next step) outlives the test that armed
//   it; still pending, it would fire inside the next test and put its message
//   among that test's. So do a single shot armed on the application (the
//   watch over an unanswered request, which asks again and tells) and a call
//   deferred to the event loop (the start-up's messages, released after the
//   main window opens). Each is stopped or dropped as the test ends.
// - The parameter messages leave out the address parts the last one named.
//   Each test talks to a keyboard of its own that has heard none of them, so
//   the memory of the last address is set as each test starts to what a
//   fresh process holds.
// - A note key typed on the computer keyboard is marked held until the note
//   timer, after its release, sends the note off; a test that ends first (its
//   timers stopped) would leave it marked, and the next focus loss would send
//   that note off among the next test's messages. No key is marked held as
//   each test starts.
// - The parameter control the pointer last armed takes the arrow keys and
//   Return of every window; one armed by a test, perhaps a control that test
//   has since destroyed, would take the next test's keys. No control is
//   armed as each test starts.
// - The hidden clock remembers the object whose request it repeated last, so
//   that losing that object again asks the user before repeating it. The
//   clock lives to the end of the run: a test that ended with an object
//   repeated would have the next test's first lost answer for the same
//   object asked about instead of repeated. No object has been repeated as
//   each test starts.
class BetweenTests : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

// What a test of windows leaves of the pointer. QTest moves the pointer by
// placing the cursor, and a cursor placed where it already stands moves
// nothing: a test's first move onto the spot where the last test left the
// pointer would reach no window. A press whose release a test never sent
// leaves the application holding that button (and a click's modifiers stay
// held after it), so the next test's moves would arrive as drags. As each
// test starts, no button or modifier is held and the pointer stands where no
// window is.
class PointerBetweenTests : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
};
