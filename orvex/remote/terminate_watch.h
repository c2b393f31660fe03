// SIGTERM ends the message loop of a program that the service keeps running, as
// POST /api/quit does, instead of killing it on the spot.
#pragma once

#include <thread>

#include "vcl/widgetset.h"

namespace orvex::remote {

// While it lives, SIGTERM posts Application->Terminate to the GUI thread. The signal's
// handler only writes a byte to a pipe; a thread of its own reads it and posts the call,
// since posting is no work for a signal handler. The handler that was there before comes
// back after.
class TTerminateWatch {
public:
    explicit TTerminateWatch(vcl::TWidgetSet& widgetSet);
    ~TTerminateWatch();
    TTerminateWatch(const TTerminateWatch&) = delete;
    TTerminateWatch& operator=(const TTerminateWatch&) = delete;

private:
    int pipe_[2] = {-1, -1};
    std::thread reader_;
};

}  // namespace orvex::remote
