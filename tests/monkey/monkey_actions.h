// Random but plausible script lines for the demo and the debugger window: what a user
// could do next with what is on the screen now.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/system.h"

namespace monkey {

using vcl::String;

// A seeded generator: the same seed over the same program gives the same session.
class TActionGenerator {
public:
    explicit TActionGenerator(uint64_t seed) : state_(seed) {}

    // The next line, chosen among the controls, items, menu commands and forms that
    // Screen shows now.
    String Next();

private:
    uint64_t Random();
    int Below(int bound);  // 0 to bound - 1; bound > 0
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }

    String ClickControl();
    String ClickInspectorCell();  // a click or double-click on a cell of its grids
    String MainButton();
    String Choose();
    String Type();
    String Key();
    String Toggle();
    String Menu();
    String Answer();
    String FormWindow();
    String Wait();

    uint64_t state_;
};

}  // namespace monkey
