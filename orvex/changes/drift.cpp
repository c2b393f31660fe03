// Walking the published properties of a root's components beside the record of what
// their form files stored.
#include "changes/drift.h"

#include "changes/form_value.h"
#include "rows/inspector_objects.h"
#include "rows/value_text.h"
#include "vcl/forms.h"
#include "vcl/stored_values.h"
#include "vcl/streaming.h"

namespace orvex {

using namespace vcl;

namespace {

// Sub-objects of sub-objects are followed this deep, as far as any form text goes.
constexpr size_t MaxSubObjectDepth = 8;

// What a program sets as it runs by design is not drift: a form is shown and hidden and
// its focus moves while the program runs, and its form file only says how it starts.
bool IsRunningState(const TObject& object, PPropInfo prop) {
    return Is<TCustomForm>(&object) &&
           (prop->Name == TShortString("Visible") || prop->Name == TShortString("ActiveControl"));
}

// A component-typed property refers to another component, so the walk compares it as one value
// instead of following it into that component's own properties. A type with no class reference
// counts as no component.
bool IsComponentType(PTypeInfo type) {
    TClass cls = GetTypeData(type)->ClassType;
    return cls != nullptr && cls->InheritsFrom(TComponent::StaticClass());
}

// The text the inspector shows, or what its getter raised.
String LiveText(TObject* object, PPropInfo prop) {
    try {
        return PropValueText(object, prop);
    } catch (const Exception& error) {
        return error.Message;
    }
}

// Walks one component at a time: Component sets stored_, name_ and path_, then Properties and
// SubObject recurse through the published properties while Value and Lines append rows to the
// caller's vector. That vector is held by reference and must outlive the walk.
class DriftWalk {
public:
    DriftWalk(TComponent* root, std::vector<TDriftRow>& rows)
        : root_(root), record_(FindStoredValues(root)), rows_(rows) {}

    // The key finds the component in the record and is empty for the root, while the rows carry
    // the component's own name.
    void Component(TComponent* component, const String& key) {
        stored_ = record_ ? record_->Find(key) : nullptr;
        name_ = component->Name();
        path_ = {component};
        Properties(component, {});
    }

private:
    void Properties(TObject* object, const String& prefix) {
        for (PPropInfo prop : GetPropList(object)) {
            if (!prop->Readable()) continue;
            const String path = prefix + prop->Name.str();
            // What is not stored (a font taken from the parent) has nothing to differ from.
            if (!IsStoredProp(object, prop) || IsRunningState(*object, prop)) continue;
            // A sub-object is followed even when its property is read-only, since its own
            // properties may be writable; a plain value without a setter could not be reverted and
            // is passed over.
            if (prop->PropType->Kind == tkClass && !IsComponentType(prop->PropType))
                SubObject(object, prop, path);
            else if (prop->Writable())
                Value(object, prop, path);
        }
    }

    void SubObject(TObject* object, PPropInfo prop, const String& path) {
        TObject* value = GetObjectProp(object, prop);
        // The liveness test comes first, before the cast below touches the object. IsInPath stops
        // objects that hold each other from recursing in circles. path_ counts the component too,
        // so the eighth nested sub-object is entered at size 8 and a ninth, at size 9, is not.
        if (!IsLiveObject(value) || IsInPath(value) || path_.size() > MaxSubObjectDepth) return;
        if (auto* lines = dynamic_cast<TStrings*>(value)) return Lines(*lines, path + ".Strings");
        path_.push_back(value);
        Properties(value, path + ".");
        path_.pop_back();
    }

    bool IsInPath(const TObject* object) const {
        for (const TObject* step : path_)
            if (step == object) return true;
        return false;
    }

    void Lines(const TStrings& lines, const String& path) {
        const TStoredValue* stored = Stored(path);
        String live = StringListToText(lines);
        // A list the file stored nothing for is compared with the empty list, so one filled at run
        // time gets a row with "()" as its stored value.
        String storedText = stored ? stored->Text : String("()");
        if (live != storedText) Add(path, storedText, FormValueDisplay(live), stored != nullptr);
    }

    void Value(TObject* object, PPropInfo prop, const String& path) {
        const TStoredValue* stored = Stored(path);
        String storedText;
        if (stored) {
            // Equality is decided on form text, while the row shows the inspector's text from
            // LiveText.
            if (stored->Text == PropertyValueToText(object, prop, root_)) return;
            storedText = stored->Text;
        } else {
            if (IsDefaultPropertyValue(object, prop)) return;
            storedText = DefaultPropertyValueToText(prop);
            if (storedText.empty()) return;
        }
        Add(path, storedText, LiveText(object, prop), stored != nullptr);
    }

    const TStoredValue* Stored(const String& path) const {
        return stored_ ? stored_->Find(path) : nullptr;
    }

    void Add(const String& path, const String& storedText, const String& live, bool fromFile) {
        rows_.push_back({TDriftKind::Changed, name_, path, FormValueDisplay(storedText), live,
                         storedText, fromFile});
    }

    TComponent* root_;
    const TStoredValues* record_;
    std::vector<TDriftRow>& rows_;
    const TStoredComponent* stored_ = nullptr;
    String name_;
    std::vector<const TObject*> path_;  // the component down to the object walked now
};

void AddComponentRow(std::vector<TDriftRow>& rows, TDriftKind kind, const String& name) {
    rows.push_back({kind,
                    name,
                    {},
                    kind == TDriftKind::FreedSinceLoading ? "(loaded)" : "",
                    kind == TDriftKind::FreedSinceLoading ? "(freed)" : "(created at run time)",
                    {},
                    kind == TDriftKind::FreedSinceLoading});
}

}  // namespace

std::vector<TDriftRow> ListDrift(TComponent* root) {
    std::vector<TDriftRow> rows;
    if (root == nullptr || IsInspectorObject(*root)) return rows;
    const TStoredValues* record = FindStoredValues(root);
    DriftWalk walk(root, rows);
    walk.Component(root, {});
    // Names are held back here so that the created components come after the property rows.
    std::vector<String> created;
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* component = root->Components(i);
        if (IsInspectorObject(*component)) continue;
        const String& name = component->Name();
        // The empty key is the root's own, so an unnamed component must not be looked up: it would
        // be compared with the root's values. It is listed as created instead.
        if (record && !name.empty() && record->Find(name))
            walk.Component(component, name);
        else
            created.push_back(name);
    }
    for (const String& name : created) AddComponentRow(rows, TDriftKind::CreatedAtRunTime, name);
    // The empty name is the root's key, not an owned component's, so it must not count as freed.
    if (record)
        for (const String& name : record->ComponentNames())
            if (!name.empty() && root->FindComponent(name) == nullptr)
                AddComponentRow(rows, TDriftKind::FreedSinceLoading, name);
    return rows;
}

}  // namespace orvex
