// The rows of the property and event listing of an object: its published properties in
// name order, events apart from the others, and below each class-kind property that
// refers to a sub-object the properties of that sub-object, one level deep.
#pragma once

#include <functional>

#include "vcl/classes.h"

namespace orvex {

// One row of the listing.
struct TPropRow {
    // The property's name; "+" before it for a property whose sub-object is expanded
    // below it, four blanks before it for a property of that sub-object.
    vcl::String Name;
    // PropValueText of the property on the object the row belongs to.
    vcl::String Text;
    vcl::PPropInfo Prop = nullptr;
    // The sub-object the row's property belongs to; nil for the listed object's own.
    vcl::TObject* SubObject = nullptr;
    // On a "+" row: the published property count of the expanded sub-object, events
    // included, so the most rows that follow it; 0 on every other row.
    int ExpandedCount = 0;
};

// Where the rows go, in order, each as soon as its text has been read: a getter that
// raises ends the listing with the rows before it delivered.
struct TPropRowSink {
    std::function<void(const TPropRow&)> AddProperty;
    std::function<void(const TPropRow&)> AddEvent;
};

// Lists `object`: every published property sorted by ComparePropNames, the events
// (properties of the method kind) to AddEvent, all others to AddProperty. A class-kind
// property whose value is a live object that is not a component and publishes
// properties is expanded: its row is marked with "+" and the sub-object's properties
// other than events follow it, in name order. A class without type information lists
// nothing. Errors of the getters pass through.
void ListPropRows(vcl::TObject& object, const TPropRowSink& sink);

}  // namespace orvex
