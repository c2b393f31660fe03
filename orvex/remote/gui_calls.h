// Work for the GUI thread, asked for by the service's threads.
//
// A service thread never touches the model: it posts the work through
// TWidgetSet::PostFromThread and waits for the result, at most the timeout. The work
// holds copies of what it needs, never references into the request: work that did not
// run in time still runs later, into a result nobody waits for. After Close, work that
// comes to run does nothing, and every waiter returns at once without a result.
#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "vcl/widgetset.h"

namespace orvex::remote {

class TGuiCalls {
public:
    TGuiCalls(vcl::TWidgetSet& widgetSet, std::chrono::milliseconds timeout)
        : widgetSet_(widgetSet), timeout_(timeout) {}
    ~TGuiCalls() { Close(); }
    TGuiCalls(const TGuiCalls&) = delete;
    TGuiCalls& operator=(const TGuiCalls&) = delete;

    // The result of `work`, run on the GUI thread; nothing when it did not run within
    // the timeout or the calls were closed. What the work raises is raised here.
    template <class T>
    std::optional<T> Run(std::function<T()> work);

    std::chrono::milliseconds Timeout() const { return timeout_; }
    // Called on the GUI thread, as the service stops.
    void Close();

private:
    struct THub {
        std::mutex Lock;
        std::condition_variable Finished;
        bool Closed = false;
    };
    vcl::TWidgetSet& widgetSet_;
    const std::chrono::milliseconds timeout_;
    const std::shared_ptr<THub> hub_ = std::make_shared<THub>();
};

template <class T>
std::optional<T> TGuiCalls::Run(std::function<T()> work) {
    struct TResult {
        std::optional<T> Value;
        std::exception_ptr Error;
        bool Finished = false;
    };
    auto result = std::make_shared<TResult>();
    widgetSet_.PostFromThread([hub = hub_, result, work = std::move(work)] {
        {
            const std::lock_guard lock(hub->Lock);
            if (hub->Closed) return;
        }
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value = work();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(hub->Lock);
        result->Value = std::move(value);
        result->Error = error;
        result->Finished = true;
        hub->Finished.notify_all();
    });
    std::unique_lock lock(hub_->Lock);
    hub_->Finished.wait_for(lock, timeout_, [&] { return result->Finished || hub_->Closed; });
    if (!result->Finished) return std::nullopt;
    if (result->Error) std::rethrow_exception(result->Error);
    return std::move(result->Value);
}

inline void TGuiCalls::Close() {
    const std::lock_guard lock(hub_->Lock);
    hub_->Closed = true;
    hub_->Finished.notify_all();
}

}  // namespace orvex::remote
