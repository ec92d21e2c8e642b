#pragma once

#include "app/ViewSlot.h"

#include <functional>
#include <utility>

// A window opened from the widget-free code by a request: open() records the
// request (the last one and how many came) and hands it to the window in the
// slot; without one the request is only recorded.
template <typename Request>
struct RequestSlot {
    struct Hooks {
        std::function<void(const Request&)> Show;
    };

    Request Last{};
    int Requests = 0;
    ViewSlot<Hooks> Slot;

    void open(Request request)
    {
        Last = std::move(request);
        ++Requests;
        Slot.run(&Hooks::Show, Last);
    }
};
