// A command line as main gets it: "program" and the arguments, with a null after them.
#pragma once

#include <string>
#include <vector>

namespace vcl::testing {

class TCommandLine {
public:
    explicit TCommandLine(std::vector<std::string> arguments) : strings_{"program"} {
        strings_.insert(strings_.end(), arguments.begin(), arguments.end());
        for (std::string& s : strings_) argv_.push_back(s.data());
        argv_.push_back(nullptr);
        argc_ = static_cast<int>(strings_.size());
    }

    int& Argc() { return argc_; }
    char** Argv() { return argv_.data(); }
    // What the program sees after its name now.
    std::vector<std::string> Left() const { return {argv_.begin() + 1, argv_.begin() + argc_}; }

private:
    std::vector<std::string> strings_;
    std::vector<char*> argv_;
    int argc_ = 0;
};

}  // namespace vcl::testing
