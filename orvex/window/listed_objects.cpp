#include "window/listed_objects.h"

#include "vcl/forms.h"

namespace orvex {

using namespace vcl;

namespace {

// Screen's form or data module at `root`, or nil when it has none there.
TComponent* FindScreenRoot(const void* root) {
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == root) return Screen->Forms(i);
    for (int i = 0; i < Screen->DataModuleCount(); ++i)
        if (Screen->DataModules(i) == root) return Screen->DataModules(i);
    return nullptr;
}

}  // namespace

bool IsScreenRoot(const void* object) {
    return object != nullptr && FindScreenRoot(object);
}

bool IsRootOrOwnedByRoot(const void* object, const void* root) {
    const TComponent* liveRoot = root != nullptr ? FindScreenRoot(root) : nullptr;
    if (liveRoot == nullptr || object == nullptr) return false;
    if (object == liveRoot) return true;
    for (int i = 0; i < liveRoot->ComponentCount(); ++i)
        if (liveRoot->Components(i) == object) return true;
    return false;
}

}  // namespace orvex
