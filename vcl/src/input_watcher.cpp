// The input watcher and the nesting of input operations.
#include "input_scope.h"

namespace vcl {

namespace {

TInputWatcher* watcher = nullptr;
int inputDepth = 0;

}  // namespace

void SetInputWatcher(TInputWatcher* value) {
    watcher = value;
}

TInputWatcher* InputWatcher() {
    return watcher;
}

namespace detail {

TWatchedInput::TWatchedInput() : outermost_(inputDepth++ == 0) {}

TWatchedInput::~TWatchedInput() {
    --inputDepth;
    if (outermost_ && watcher) watcher->InputDone();
}

TModalResult WatchedMessageBox(const TMessageBoxRequest& request) {
    const TModalResult result = WidgetSet().MessageBox(request);
    if (watcher) watcher->MessageBoxAnswered(result);
    return result;
}

}  // namespace detail

}  // namespace vcl
