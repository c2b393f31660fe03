// The scope of one input operation of the model, for the input watcher.
#pragma once

#include "vcl/dispatch.h"
#include "vcl/input_watcher.h"

namespace vcl::detail {

// Open for the length of an input operation. The watcher hears of the outermost one
// only, and hears when it is done; then the message observers do.
class TWatchedInput {
public:
    TWatchedInput();
    ~TWatchedInput();
    TWatchedInput(const TWatchedInput&) = delete;
    TWatchedInput& operator=(const TWatchedInput&) = delete;

    // The watcher to tell of this input; nil inside another input or without one.
    TInputWatcher* Watcher() const { return outermost_ ? InputWatcher() : nullptr; }

private:
    bool outermost_;
    TOperationScope operation_;
};

// The widget set's message box, its answer told to the watcher.
TModalResult WatchedMessageBox(const TMessageBoxRequest& request);

}  // namespace vcl::detail
