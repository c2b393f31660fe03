// The message log: exceptions through a borrowed OnException, message boxes from the
// widget set's record.
#include "script_messages.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "script_values.h"

namespace vcl::script {

namespace {

// The exception's class without its namespaces: "EConvertError".
String ExceptionClassName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter; if it fails,
    // the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    String name = status == 0 && demangled ? String(demangled.get()) : String(mangled);
    const size_t colons = name.rfind("::");
    // In "vcl::EConvertError" the last "::" is at 3, so the class name starts at 5.
    return colons == String::npos ? name : name.substr(colons + 2);
}

}  // namespace

void TMessageLog::TRecorder::operator()(TObject* sender, const std::exception& error) const {
    Log->Record(sender, error);
}

TMessageLog::TMessageLog(const THeadlessWidgetSet& headless)
    : headless_(headless),
      handedOn_(std::move(Application->OnException)),
      boxesPrinted_(headless.MessageBoxes().size()) {
    // handedOn_ already holds the former handler here. The recorder keeps a pointer to this log,
    // so the log must stay at its address while installed.
    Application->OnException = TRecorder{this};
}

TMessageLog::~TMessageLog() {
    // The target is null once another kind of handler has been installed, and that one is left in
    // place. Application is tested first because it may already be gone.
    if (Application && Application->OnException.target<TRecorder>())
        Application->OnException = std::move(handedOn_);
}

void TMessageLog::Record(TObject* sender, const std::exception& error) {
    // The box count is taken before the exception is handed on, since handling it may show a box,
    // which has to be listed after the exception.
    exceptions_.push_back(
        {ExceptionClassName(error), error.what(), headless_.MessageBoxes().size()});
    if (handedOn_)
        handedOn_(sender, error);
    else
        Application->ShowException(error);
}

void TMessageLog::PrintBoxes(std::ostream& out, size_t until) {
    const std::vector<THeadlessMessageBox>& boxes = headless_.MessageBoxes();
    // The widget set forgets its records when it is reset.
    boxesPrinted_ = std::min(boxesPrinted_, boxes.size());
    for (until = std::min(until, boxes.size()); boxesPrinted_ < until; ++boxesPrinted_) {
        const THeadlessMessageBox& box = boxes[boxesPrinted_];
        out << "message " << GetEnumName(TypeInfoOf<TMsgDlgType>(), box.Type) << ' '
            << QuotedText(box.Caption) << ": " << QuotedText(box.Text) << " -> "
            << ModalResultText(box.Result) << '\n';
    }
}

// Each exception is preceded by the boxes counted when it came. With counts 1 and 3 and four
// boxes, the order is box 0, exception, boxes 1 and 2, exception, box 3.
void TMessageLog::Print(std::ostream& out) {
    for (const TRecordedException& exception : exceptions_) {
        PrintBoxes(out, exception.BoxesBefore);
        out << "exception " << exception.ClassName << ": " << QuotedText(exception.Message) << '\n';
    }
    exceptions_.clear();
    PrintBoxes(out, headless_.MessageBoxes().size());
}

}  // namespace vcl::script
