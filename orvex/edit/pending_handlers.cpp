// PENDING: handlers not yet written; each moves to its own file when it is.
#include "window/veskorvex_form.h"

namespace orvex {


}  // namespace orvex
