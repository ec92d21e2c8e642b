#pragma once

#include <gtest/gtest.h>

// A timer the application owns (the hidden clock's deferred requests, a
// deferred block send, a transfer's next step) outlives the test that armed
// it. Still pending when that test ends, it would fire inside whichever test
// the program runs next and put its message among that test's: a fault that
// shows only when a test program runs whole, never under ctest, which runs
// each test alone. Each test program's main stops them as every test ends.
class StopApplicationTimers : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override;
};
