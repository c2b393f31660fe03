// Sets or clears the variables that tell whether a display is there, for the extent
// of a scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace vcl::testing {

// With `display` DISPLAY is set, the other variables are cleared; without, all are.
class TDisplayEnvironment {
public:
    explicit TDisplayEnvironment(bool display) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (display) setenv("DISPLAY", ":0", 1);
    }
    ~TDisplayEnvironment() {
        for (size_t i = 0; i < std::size(Names); ++i) {
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }
    TDisplayEnvironment(const TDisplayEnvironment&) = delete;
    TDisplayEnvironment& operator=(const TDisplayEnvironment&) = delete;

private:
    static constexpr const char* Names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    std::vector<std::optional<std::string>> saved_;
};

}  // namespace vcl::testing
