// A shared library that is no package and whose static constructor raises: the dynamic
// loader, which runs it as it opens the library, would end the program.
#include <stdexcept>

namespace {

struct Hostile {
    Hostile() { throw std::runtime_error("a library that raises as it is opened"); }
};
const Hostile hostile;

}  // namespace
