// Checking a form text without reading it into components: its syntax, and the
// properties of the objects of the platform's own classes.
#include "streaming_syntax.h"
#include "vcl/streaming.h"
#include "vcl/typinfo.h"

namespace vcl {

namespace {

using streaming::BlockKind;
using streaming::ObjectBlock;
using streaming::PropertyAssignment;

// The first assignment of `block` to a name that `cls` does not publish, or nil. A list
// under such a name may be one that the class keeps itself (a grid's column widths).
const PropertyAssignment* UnknownProperty(TClass cls, const ObjectBlock& block) {
    for (const PropertyAssignment& assignment : block.Properties)
        if (assignment.Assigned.Kind != streaming::ValueKind::List &&
            GetPropInfo(cls->ClassInfo(), assignment.Path[0]) == nullptr)
            return &assignment;
    return nullptr;
}

// The reader constructs a nested `object` block as the registered class it names, so its
// properties are known here. The top object (read into an instance of a class that may
// derive from the one named), `inherited` blocks (the component may be of a derived
// class) and classes that are not registered where the check runs are left to the reader.
void CheckNestedProperties(const ObjectBlock& parent) {
    for (const ObjectBlock& block : parent.Children) {
        TClass cls = block.Kind == BlockKind::Inherited ? nullptr : GetClass(block.ClassName);
        const PropertyAssignment* unknown = cls ? UnknownProperty(cls, block) : nullptr;
        if (unknown != nullptr)
            throw streaming::ReadFailure{unknown->Line, "unknown property '" + unknown->Path[0] +
                                                            "' of " + cls->ClassName()};
        CheckNestedProperties(block);
    }
}

}  // namespace

void CheckFormText(std::string_view text, std::string_view fileName) {
    try {
        CheckNestedProperties(streaming::ParseForm(text));
    } catch (const streaming::ReadFailure& failure) {
        const String line = IntToStr(failure.Line);
        throw EReadError(fileName.empty() ? "Line " + line + ": " + failure.What
                                          : String(fileName) + ":" + line + ": " + failure.What);
    }
}

}  // namespace vcl
