// What the program showed: message boxes and the exceptions its handlers raised.
#pragma once

#include <exception>
#include <ostream>
#include <vector>

#include "headless/headless_input.h"

namespace vcl::script {

// While it lives, records each exception that reaches Application->HandleException
// (through Application->OnException, which it takes over and hands on to the handler
// there was, or to the default that shows the message). With the message boxes that the
// widget set records, that is what the `messages` command lists.
class TMessageLog {
public:
    explicit TMessageLog(const THeadlessWidgetSet& headless);
    // Gives OnException back, unless the program has set a handler of its own meanwhile.
    ~TMessageLog();
    TMessageLog(const TMessageLog&) = delete;
    TMessageLog& operator=(const TMessageLog&) = delete;

    // Writes the exceptions and message boxes since the last call (at first: since the
    // log began) in the order they came, one line each:
    //   exception EConvertError: "'x' is not a valid integer value"
    //   message mtError "Title": "'x' is not a valid integer value." -> mrOk
    void Print(std::ostream& out);

private:
    struct TRecorder {
        TMessageLog* Log;
        void operator()(TObject* sender, const std::exception& error) const;
    };
    struct TRecordedException {
        String ClassName;
        String Message;
        size_t BoxesBefore;  // the message boxes recorded when it came
    };

    void Record(TObject* sender, const std::exception& error);
    void PrintBoxes(std::ostream& out, size_t until);

    const THeadlessWidgetSet& headless_;
    std::function<void(TObject* sender, const std::exception& error)> handedOn_;
    std::vector<TRecordedException> exceptions_;
    size_t boxesPrinted_;
};

}  // namespace vcl::script
