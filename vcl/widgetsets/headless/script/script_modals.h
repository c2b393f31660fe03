// What the modal windows showed. A script cannot print a modal window while it is up,
// since the command that opens it returns only once it is closed; so each one is
// recorded as it comes up, and `modals` lists the records.
#pragma once

#include <ostream>
#include <vector>

#include "headless/headless_input.h"

namespace vcl::script {

// While it lives, records the state of each modal form when it comes up, before its
// queued answer runs: the form and each control it owns, as `print` writes them.
class TModalLog {
public:
    explicit TModalLog(THeadlessWidgetSet& headless);
    // Stops watching the widget set.
    ~TModalLog();
    TModalLog(const TModalLog&) = delete;
    TModalLog& operator=(const TModalLog&) = delete;

    // Writes the records since the last call (at first: since the log began), in the
    // order the windows came up. Window N (counted from 1 over the whole log) is
    // "modal N", its controls "modal N.NAME", or "modal N.Components[I]" for a control
    // without a name.
    void Print(std::ostream& out);

private:
    void Record(const TCustomForm& form);

    THeadlessWidgetSet& headless_;
    std::vector<String> records_;
    size_t printed_ = 0;
};

}  // namespace vcl::script
