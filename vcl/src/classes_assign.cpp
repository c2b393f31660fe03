// The member-wise Assign of sub-object classes, from their published properties.
#include "vcl/classes.h"
#include "vcl/typinfo.h"
#include "vcl/variants.h"

namespace vcl {

namespace {

// An object-typed property: a reference to a component is copied; any other object is a
// sub-object, whose own properties are copied into the one `dest` has.
void CopyObject(TPersistent& dest, const TPersistent& source, PPropInfo prop) {
    TObject* value = GetObjectProp(&source, prop);
    TClass cls = GetTypeData(prop->PropType)->ClassType;
    if (cls != nullptr && cls->InheritsFrom(TComponent::StaticClass())) {
        if (prop->Writable()) SetObjectProp(&dest, prop, value);
        return;
    }
    auto* own = dynamic_cast<TPersistent*>(GetObjectProp(&dest, prop));
    auto* from = dynamic_cast<TPersistent*>(value);
    if (own != nullptr && from != nullptr && own != from) own->Assign(from);
}

void CopyProperty(TPersistent& dest, const TPersistent& source, PPropInfo prop) {
    const TTypeKind kind = prop->PropType->Kind;
    if (kind == tkMethod || !prop->Readable()) return;
    if (kind == tkClass) return CopyObject(dest, source, prop);
    if (prop->SetOrd)
        SetOrdProp(&dest, prop, GetOrdProp(&source, prop));
    else if (prop->SetFloat)
        SetFloatProp(&dest, prop, GetFloatProp(&source, prop));
    else if (prop->SetStr)
        SetStrProp(&dest, prop, GetStrProp(&source, prop));
    else if (prop->SetWideStr)
        SetWideStrProp(&dest, prop, GetWideStrProp(&source, prop));
    else if (prop->SetVariant)
        SetVariantProp(&dest, prop, GetVariantProp(&source, prop));
}

}  // namespace

void AssignPublishedProperties(TPersistent& dest, TPersistent* source) {
    if (source == nullptr || !source->InheritsFrom(dest.ClassType())) {
        dest.TPersistent::Assign(source);
        return;
    }
    if (source == &dest) return;
    for (PPropInfo prop : GetPropList(&dest)) CopyProperty(dest, *source, prop);
}

}  // namespace vcl
