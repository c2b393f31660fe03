// GET /api/object: an object's rows, as the inspector's grids list them.
#include "remote/answers.h"
#include "remote/object_names.h"
#include "rows/prop_rows.h"
#include "rows/runtime_values.h"
#include "vcl/typinfo.h"

namespace orvex::remote {

namespace {

using nlohmann::json;
using vcl::String;

// Describes one component as JSON: its identity, then its property, event and data rows.
// ObjectAnswer finds the component and lets the row listers call back for each row; TRowCollector
// turns the flat run of property rows into a nested form. The nesting rests on the order of the
// rows, as a sub-object's rows must follow the row that expands it. A type without type
// information gives empty strings instead of failing.
String KindName(vcl::PTypeInfo type) {
    return type ? vcl::GetEnumName(vcl::TypeInfoTTypeKind(), type->Kind) : String();
}

String TypeName(vcl::PTypeInfo type) {
    return type ? type->Name.str() : String();
}

// Takes the name from the property itself, because row.Name carries the grid's marks, such as the
// "+" of "+Font" or the indent of "    Name".
json PropertyRow(const TPropRow& row) {
    const vcl::PTypeInfo type = row.Prop->PropType;
    return json{{"name", row.Prop->Name.str()},
                {"kind", KindName(type)},
                {"type", TypeName(type)},
                {"text", row.Text}};
}

// The rows of ListPropRows, with the rows of an expanded sub-object ("+Font", then
// "    Name", ...) under "properties" of the row that expands it.
struct TRowCollector {
    json Properties = json::array();
    json Events = json::array();

    void AddProperty(const TPropRow& row) {
        json entry = PropertyRow(row);
        // A sub-object's row joins the last top-level entry only if that entry was opened for
        // nesting; otherwise it is listed at the top level. With "+Font" and then "    Name", the
        // second lands in the "properties" of the first.
        if (row.SubObject != nullptr && !Properties.empty() &&
            Properties.back().contains("properties")) {
            Properties.back()["properties"].push_back(std::move(entry));
            return;
        }
        // The empty array marks the entry as open, which the test above looks for, and it stays in
        // the answer even if no rows follow.
        if (row.Name.starts_with('+')) entry["properties"] = json::array();
        Properties.push_back(std::move(entry));
    }
    void AddEvent(const TPropRow& row) { Events.push_back(PropertyRow(row)); }
};

}  // namespace

TAnswer ObjectAnswer(const TObjectName& name) {
    vcl::TComponent* component = name.Find();
    if (component == nullptr) return UnknownObjectAnswer(name);
    json answer{{"name", component->Name()},
                {"class", String(component->ClassName())},
                {"id", ObjectIdText(*component)}};
    // Left out rather than sent empty, so a client without a path has to name the component by its
    // id.
    if (String path = ComponentPath(*component); !path.empty()) answer["path"] = path;
    TRowCollector rows;
    try {
        ListPropRows(*component, {[&](const TPropRow& row) { rows.AddProperty(row); },
                                  [&](const TPropRow& row) { rows.AddEvent(row); }});
    } catch (const std::exception& error) {
        // The rows before the getter that raised stay, as in the grids.
        answer["error"] = String(error.what());
    }
    answer["properties"] = std::move(rows.Properties);
    answer["events"] = std::move(rows.Events);
    json data = json::array();
    ListDataRows(component, [&](const TDataRow& row) {
        data.push_back({{"name", row.Name}, {"type", TypeName(row.Type)}, {"text", row.Text}});
    });
    answer["data"] = std::move(data);
    return {200, std::move(answer), {}};
}

}  // namespace orvex::remote
