#include "inspect/prop_list.h"

#include <algorithm>
#include <utility>

#include "inspect/grid_rows.h"
#include "inspect/value_text.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// Sorts list[first..last]: the left part of each partition by recursion, the right part
// by going round again.
void SortRange(PPropInfo* list, int first, int last) {
    while (first < last) {
        // The name belongs to the record, which stays put while the entries move.
        const TShortString& pivot = list[(first + last) / 2]->Name;
        int i = first;
        int j = last;
        do {
            while (ComparePropNames(list[i]->Name, pivot) < 0) ++i;
            while (ComparePropNames(list[j]->Name, pivot) > 0) --j;
            if (i <= j) {
                std::swap(list[i], list[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (first < j) SortRange(list, first, j);
        first = i;
    }
}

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

// Writes the next row of the property or the event grid. `subObject` is the object
// whose property the row shows when that is not the inspected object, else nil. The
// caller reads the text first, so a getter that raises leaves the row unwritten.
void AddPropRow(TGridFill& fill, const String& name, const String& text, PPropInfo prop,
                TObject* subObject) {
    TStringGrid& grid = fill.Grid();
    grid.SetCells(0, fill.Row(), name);
    grid.SetCells(1, fill.Row(), text);
    SetCellPropInfo(grid, 0, fill.Row(), prop);
    grid.SetObjects(1, fill.Row(), subObject);
    fill.Advance();
}

// Lists the properties of the object that the class-kind property `prop` of `object`
// refers to, right below the row just written for `prop`, marked with "+". One level
// only, never a component, and no events: `list` is the room for the sub-object's
// property list. The sub-object goes into `listed`, for the editors.
void ExpandSubObject(TGridFill& fill, TObject* object, PPropInfo prop, TPropList& list,
                     TListedObjects& listed) {
    TObject* subObject = GetObjectProp(object, prop);
    if (!IsLiveObject(subObject) || Is<TComponent>(subObject)) return;
    listed.Add(subObject);
    const int count = FillSortedList(subObject->ClassInfo(), list);
    if (count <= 0) return;
    TStringGrid& grid = fill.Grid();
    const int propRow = fill.Row() - 1;
    grid.SetCells(0, propRow, String("+").append(grid.Cells(0, propRow)));
    grid.SetRowCount(grid.RowCount() + count);
    for (int k = 0; k < count; ++k) {
        PPropInfo subProp = list[k];
        if (KindOf(subProp) == tkMethod) continue;
        AddPropRow(fill, "    " + subProp->Name.str(), PropValueText(subObject, subProp), subProp,
                   subObject);
    }
}

}  // namespace

int ComparePropNames(const TShortString& a, const TShortString& b) {
    const int common = std::min(a.length(), b.length());
    for (int k = 0; k < common; ++k) {
        const int foldedA = static_cast<uint8_t>(a[k]) & 0xDF;
        const int foldedB = static_cast<uint8_t>(b[k]) & 0xDF;
        if (foldedA != foldedB) return foldedA - foldedB;
    }
    return a.length() - b.length();
}

void SortPropInfos(PPropInfo* list, int count) {
    if (count > 1) SortRange(list, 0, count - 1);
}

void TVeskOrvexForm::UpdateProps() {
    sgProp->SetCells(1, 0, "");
    sgEvt->SetCells(1, 0, "");
    ListedSubObjects.Clear();
    TPropList props;
    TPropList subObjectProps;
    const int count =
        InspectedObj != nullptr ? FillSortedList(InspectedObj->ClassInfo(), props) : 0;
    SetInspectorRowCount(*sgProp, count);
    SetInspectorRowCount(*sgEvt, count);
    FillInspectorGrid(*sgProp, [&](TGridFill& properties) {
        FillInspectorGrid(*sgEvt, [&](TGridFill& events) {
            for (int k = 0; k < count; ++k) {
                PPropInfo prop = props[k];
                if (KindOf(prop) == tkMethod) {
                    AddPropRow(events, prop->Name, PropValueText(InspectedObj, prop), prop,
                               nullptr);
                    continue;
                }
                AddPropRow(properties, prop->Name, PropValueText(InspectedObj, prop), prop,
                           nullptr);
                if (KindOf(prop) == tkClass)
                    ExpandSubObject(properties, InspectedObj, prop, subObjectProps,
                                    ListedSubObjects);
            }
        });
    });
}

}  // namespace orvex
