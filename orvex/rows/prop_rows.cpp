#include "rows/prop_rows.h"

#include <string_view>

#include "rows/prop_list.h"
#include "rows/value_text.h"

namespace orvex {

using namespace vcl;

namespace {

TTypeKind KindOf(PPropInfo prop) {
    const PTypeInfo type = prop->PropType;
    return type != nullptr ? type->Kind : tkUnknown;
}

// Puts the published properties of a class, sorted by name, into the first entries of
// `list` and returns their count; 0 for a class without type information.
// The list grows to the class's count when it has less room; a fill allocates nothing
// for a class whose properties fit the room it had.
int FillSortedList(PTypeInfo classInfo, TPropList& list) {
    const TTypeData* data = GetTypeData(classInfo);
    const int count = data != nullptr ? data->PropCount : 0;
    if (count <= 0) return 0;
    if (list.size() < static_cast<size_t>(count)) list.resize(static_cast<size_t>(count));
    GetPropInfos(classInfo, list.data());
    SortPropInfos(list.data(), count);
    return count;
}

// The object that the class-kind property `prop` of `object` refers to when it is
// listed below the property's row: a live object that is not a component; else nil.
TObject* ExpandableSubObject(TObject& object, PPropInfo prop) {
    TObject* subObject = GetObjectProp(&object, prop);
    return IsLiveObject(subObject) && !Is<TComponent>(subObject) ? subObject : nullptr;
}

// One listing; the sub-objects' property lists share one room, and every row is
// delivered from one record whose strings keep their room from row to row.
class TPropRowLister {
public:
    TPropRowLister(TObject& object, const TPropRowSink& sink) : object_(object), sink_(sink) {}

    void List() {
        TPropList props;
        const int count = FillSortedList(object_.ClassInfo(), props);
        for (int k = 0; k < count; ++k) {
            const PPropInfo prop = props[k];
            ReadRow("", object_, prop, nullptr);
            if (KindOf(prop) == tkMethod)
                sink_.AddEvent(row_);
            else if (KindOf(prop) == tkClass)
                AddWithSubObject();
            else
                sink_.AddProperty(row_);
        }
    }

private:
    // The row of `owner`'s property `prop`, its name after `indent`.
    void ReadRow(std::string_view indent, TObject& owner, PPropInfo prop, TObject* subObject) {
        row_.Name.assign(indent).append(prop->Name.view());
        row_.Text = PropValueText(&owner, prop);
        row_.Prop = prop;
        row_.SubObject = subObject;
        row_.ExpandedCount = 0;
    }

    // The row just read, then one row for each property of its sub-object but events.
    void AddWithSubObject() {
        TObject* subObject = ExpandableSubObject(object_, row_.Prop);
        const int count =
            subObject != nullptr ? FillSortedList(subObject->ClassInfo(), subProps_) : 0;
        if (count > 0) {
            row_.Name.insert(0, "+");
            row_.ExpandedCount = count;
        }
        sink_.AddProperty(row_);
        for (int k = 0; k < count; ++k) {
            const PPropInfo subProp = subProps_[k];
            if (KindOf(subProp) == tkMethod) continue;
            ReadRow("    ", *subObject, subProp, subObject);
            sink_.AddProperty(row_);
        }
    }

    TObject& object_;
    const TPropRowSink& sink_;
    TPropList subProps_;
    TPropRow row_;
};

}  // namespace

void ListPropRows(TObject& object, const TPropRowSink& sink) {
    TPropRowLister(object, sink).List();
}

}  // namespace orvex
