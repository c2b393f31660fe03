// vcl-class-reference: writes docs/classes.md, what the platform's classes publish, from
// their run-time type information: each registered class with its unit and ancestors,
// the properties it publishes itself with their types and declared defaults, its
// events, the names of those it inherits, and the parameters of every event type.
//
//   build/bin/vcl-class-reference > docs/classes.md
//
// A test writes it again and compares, so the page stays what the classes publish.
#include <iostream>
#include <map>
#include <vector>

#include "vcl/classes.h"
#include "vcl/sysutils.h"
#include "vcl/typinfo.h"

using namespace vcl;

namespace {

// The declared default as a form file writes it: a name for an enumeration, a set of
// names, a colour or cursor name where the type has one; empty when there is none.
String DefaultText(PPropInfo prop) {
    if (prop->Default == NoDefault) return {};
    PTypeInfo type = prop->PropType;
    const int32_t value = prop->Default;
    switch (type->Kind) {
        case tkEnumeration:
            return GetEnumName(type, value);
        case tkSet: {
            String names;
            for (int bit = 0; bit < 32; ++bit)
                if ((static_cast<uint32_t>(value) >> bit) & 1u)
                    names +=
                        (names.empty() ? "" : ", ") + GetEnumName(GetTypeData(type)->CompType, bit);
            return "[" + names + "]";
        }
        case tkInteger: {
            String ident;
            const TIntegerConsts* consts = FindIntegerConsts(type);
            if (consts && consts->IntToIdent(value, ident)) return ident;
            return IntToStr(value);
        }
        case tkChar:
        case tkWChar:
            return "#" + IntToStr(value);
        default:
            return IntToStr(value);
    }
}

// "Sender: TObject; var Key: Char", from the packed parameter records of a method type.
String Parameters(PTypeInfo eventType) {
    const TTypeData* data = GetTypeData(eventType);
    const uint8_t* at = data->ParamList;
    auto name = [&at] {
        String text(reinterpret_cast<const char*>(at + 1), *at);
        at += 1 + *at;
        return text;
    };
    String list;
    for (int i = 0; i < data->ParamCount; ++i) {
        const uint8_t flags = *at++;
        const String parameter = name();
        const String type = name();
        const char* mode = flags & pfVar     ? "var "
                           : flags & pfOut   ? "out "
                           : flags & pfConst ? "const "
                                             : "";
        list += (i ? "; " : "") + String(mode) + parameter + ": " + type;
    }
    if (data->MethodKind == mkFunction) list += "): " + name();
    return data->MethodKind == mkFunction ? "(" + list : "(" + list + ")";
}

bool IsEvent(PPropInfo prop) {
    return prop->PropType->Kind == tkMethod;
}

String Ancestry(TClass cls) {
    String line = "`" + cls->ClassName() + "`";
    for (TClass parent = cls->ClassParent(); parent; parent = parent->ClassParent())
        line += " → `" + parent->ClassName() + "`";
    return line;
}

void WriteClass(std::ostream& out, TClass cls, std::map<String, PTypeInfo>& eventTypes) {
    out << "\n## " << cls->ClassName() << "\n\n";
    out << "Unit " << cls->UnitName() << "; " << Ancestry(cls) << ".\n";
    std::vector<PPropInfo> own;
    std::map<TClass, std::vector<String>> inherited;  // by the class that publishes them
    for (PPropInfo prop : cls->Properties()) {
        if (prop->DeclaringClass == cls)
            own.push_back(prop);
        else
            inherited[prop->DeclaringClass].push_back(prop->Name.str());
        if (IsEvent(prop)) eventTypes.emplace(prop->PropType->Name.str(), prop->PropType);
    }
    bool header = false;
    for (PPropInfo prop : own) {
        if (IsEvent(prop)) continue;
        if (!header) out << "\n| Property | Type | Default |\n|---|---|---|\n";
        header = true;
        out << "| " << prop->Name.str() << " | " << prop->PropType->Name.str()
            << (prop->Writable() ? "" : " (read-only)") << " | " << DefaultText(prop) << " |\n";
    }
    header = false;
    for (PPropInfo prop : own) {
        if (!IsEvent(prop)) continue;
        if (!header) out << "\n| Event | Type |\n|---|---|\n";
        header = true;
        out << "| " << prop->Name.str() << " | " << prop->PropType->Name.str() << " |\n";
    }
    for (TClass ancestor = cls->ClassParent(); ancestor; ancestor = ancestor->ClassParent()) {
        auto names = inherited.find(ancestor);
        if (names == inherited.end()) continue;
        out << "\nFrom " << ancestor->ClassName() << ":";
        for (size_t i = 0; i < names->second.size(); ++i)
            out << (i ? ", " : " ") << names->second[i];
        out << ".\n";
    }
}

}  // namespace

int main() {
    std::cout << "# The platform's classes\n\n"
                 "What each class of the platform publishes, as its run-time type information "
                 "has it:\nits unit and ancestors, the properties it publishes itself with "
                 "their types and the\ndefaults they declare (a form file leaves such a value "
                 "out), its events, and the\nnames of what it inherits. `vcl-class-reference` "
                 "(`vcl/tools/`) writes this page;\na test writes it again and compares.\n";
    std::map<String, PTypeInfo> eventTypes;
    for (TClass cls : RegisteredClasses()) WriteClass(std::cout, cls, eventTypes);
    std::cout << "\n## Event types\n\n| Type | Parameters |\n|---|---|\n";
    for (const auto& [name, type] : eventTypes)
        std::cout << "| " << name << " | " << Parameters(type) << " |\n";
    return 0;
}
