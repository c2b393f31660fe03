/*
 * Tests remembered pointers by searching for their addresses, first down the ownership tree from
 * the screen's forms and data modules, then among an object's published properties. The owner or
 * object handed to the property checks is itself dereferenced, so it must already be known to be
 * live.
 */
#include "edit/live_objects.h"

#include <algorithm>

#include "vcl/forms.h"

namespace orvex {

using namespace vcl;

namespace {

TComponent* FindIn(TComponent& root, const TObject* candidate) {
    // The root is compared as a TObject address before its owned components are searched depth
    // first.
    if (static_cast<const TObject*>(&root) == candidate) return &root;
    for (int i = 0; i < root.ComponentCount(); ++i)
        if (TComponent* found = FindIn(*root.Components(i), candidate)) return found;
    return nullptr;
}

}  // namespace

TComponent* FindLiveComponent(const TObject* candidate) {
    if (candidate == nullptr || Screen == nullptr) return nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (TComponent* found = FindIn(*Screen->Forms(i), candidate)) return found;
    for (int i = 0; i < Screen->DataModuleCount(); ++i)
        if (TComponent* found = FindIn(*Screen->DataModules(i), candidate)) return found;
    return nullptr;
}

bool HoldsSubObject(TObject& owner, const TObject* sub) {
    if (sub == nullptr) return false;
    // Kind and readability are tested first, so GetOrdProp runs only for readable class
    // properties, whose ordinal is compared as an address.
    for (PPropInfo prop : owner.ClassType()->Properties())
        if (prop->PropType->Kind == tkClass && prop->Readable() &&
            GetOrdProp(&owner, prop) == reinterpret_cast<intptr_t>(sub))
            return true;
    return false;
}

bool PublishesProperty(const TObject& object, PPropInfo prop) {
    const std::vector<PPropInfo>& props = object.ClassType()->Properties();
    return prop != nullptr && std::find(props.begin(), props.end(), prop) != props.end();
}

}  // namespace orvex
