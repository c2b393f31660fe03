// Value texts of published properties, texts in quotes and the names of modal results.
#include "script_values.h"

#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/streaming.h"
#include "vcl/variants.h"

namespace vcl::script {

namespace {

// Colours and cursors have the same type kind as plain integers, so the type's name is what tells
// them apart. An integer type with another name prints in decimal.
String IntegerText(PTypeInfo type, int64_t value) {
    if (SameText(type->Name.str(), "TColor")) return ColorToString(static_cast<TColor>(value));
    if (SameText(type->Name.str(), "TCursor")) return CursorToString(static_cast<TCursor>(value));
    return IntToStr(value);
}

// A code above 255 does not fit the single char that QuotedText would receive, so it prints as a
// number: 65 gives "A" in quotes, 8364 gives #8364.
String CharText(int64_t code) {
    if (code < 0 || code > 255) return String("#").append(IntToStr(code));
    return QuotedText(String(1, static_cast<char>(code)));
}

// A value without a name in the enumeration prints as its number instead of as an empty text.
String EnumText(PTypeInfo type, int64_t value) {
    String name = GetEnumName(type, static_cast<int>(value));
    return name.empty() ? IntToStr(value) : name;
}

// Bit n stands for the element with ordinal n. A mask of 5 has bits 0 and 2 set and prints the
// names of elements 0 and 2, separated by a comma; a mask of 0 prints "[]". Bits from 32 up are
// not looked at.
String SetText(PTypeInfo type, uint64_t mask) {
    PTypeInfo element = GetTypeData(type)->CompType;
    String out;
    for (int bit = 0; bit < 32; ++bit) {
        if ((mask >> bit & 1) == 0) continue;
        if (!out.empty()) out += ", ";
        out += EnumText(element, bit);
    }
    return "[" + out + "]";
}

// A handler by its published method name.
String MethodText(const TMethod& method) {
    if (method.Code == nullptr) return "nil";
    // This test must come before the cast below, because static_cast does not check that the code
    // pointer really leads to a TMethodEntry.
    if (!IsMethodEntry(method.Code)) return "(unnamed)";
    const String& name = static_cast<const TMethodEntry*>(method.Code)->Name;
    return name.empty() ? String("(unnamed)") : name;
}

// Each string is quoted on its own, so a comma inside a string cannot be taken for a separator.
// Two strings a and b print as ("a", "b"), an empty list as ().
String StringsText(const TStrings& strings) {
    String out;
    for (int i = 0; i < strings.Count(); ++i) out += (i ? ", " : "") + QuotedText(strings.Get(i));
    return "(" + out + ")";
}

// A component by its name, a string list by its strings, any other object by its class.
String ObjectText(const TObject* object) {
    if (object == nullptr) return "nil";
    // A component without a name falls through to the tests below and ends up shown by its class,
    // since an empty name would say nothing.
    if (auto* component = dynamic_cast<const TComponent*>(object);
        component && !component->Name().empty())
        return component->Name();
    if (auto* strings = dynamic_cast<const TStrings*>(object)) return StringsText(*strings);
    return "(" + object->ClassName() + ")";
}

// Strings alone are quoted, so the text "5" can be told from the number 5. Unassigned and Null
// have words of their own and so differ from an empty string, which prints as "".
String VariantText(const Variant& value) {
    switch (value.VarType()) {
        case varEmpty:
            return "Unassigned";
        case varNull:
            return "Null";
        case varString:
            return QuotedText(VarToStr(value));
        default:
            return VarToStr(value);
    }
}

// Word is what a script writes for an answer, and Constant is what is printed for the result.
struct TResultName {
    const char* Word;
    const char* Constant;
    TModalResult Result;
};

// The three lookups at the end share this table, so an entry added here is known to all of them at
// once.
constexpr TResultName ResultNames[] = {
    {"ok", "mrOk", mrOk},
    {"cancel", "mrCancel", mrCancel},
    {"abort", "mrAbort", mrAbort},
    {"retry", "mrRetry", mrRetry},
    {"ignore", "mrIgnore", mrIgnore},
    {"yes", "mrYes", mrYes},
    {"no", "mrNo", mrNo},
    {"all", "mrAll", mrAll},
    {"notoall", "mrNoToAll", mrNoToAll},
    {"yestoall", "mrYesToAll", mrYesToAll},
};

}  // namespace

String QuotedText(std::string_view text) {
    String out = "\"";
    for (char c : text) {
        // Plain char may be signed. Without this conversion a byte from 128 up could be negative,
        // count as less than 32 and be escaped as a control character.
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Control characters without a short form become \x and two hexadecimal digits, so
                // code 27 gives \x1B. Bytes from 128 up pass unchanged, which keeps multibyte
                // characters whole.
                out += code < 32 || code == 127 ? "\\x" + IntToHex(code, 2) : String(1, c);
        }
    }
    return out + "\"";
}

std::unique_ptr<TStringList> FormFileStrings(const String& text, std::string_view what) {
    auto strings = std::make_unique<TStringList>();
    try {
        // The text is wrapped in parentheses, as a form file writes a string list, and assigned to
        // the Strings property of a fresh list. The form file reader thus does all the parsing,
        // and what it rejects comes back as EReadError.
        AssignPropertyText(strings.get(), "Strings", String("(").append(text).append(")"), nullptr);
    } catch (const EReadError& error) {
        throw EScriptError("cannot read " + String(what) + ": " + error.Message);
    }
    return strings;
}

String BooleanText(bool value) {
    return value ? "True" : "False";
}

// The type's kind picks the getter that fits it. Reading may run the property's own getter, so
// this can raise whatever that raises; PropertyPathText turns such errors into script errors.
String PropertyValueText(const TObject& object, PPropInfo prop) {
    PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger:
        case tkInt64:
            return IntegerText(type, GetOrdProp(&object, prop));
        case tkChar:
        case tkWChar:
            return CharText(GetOrdProp(&object, prop));
        case tkEnumeration:
            return EnumText(type, GetOrdProp(&object, prop));
        case tkSet:
            return SetText(type, static_cast<uint64_t>(GetOrdProp(&object, prop)));
        case tkFloat:
            return FloatToStr(GetFloatProp(&object, prop));
        case tkString:
        case tkLString:
            return QuotedText(GetStrProp(&object, prop));
        case tkWString:
            return QuotedText(FromWide(GetWideStrProp(&object, prop)));
        case tkMethod:
            return MethodText(GetMethodProp(&object, prop));
        case tkClass:
            return ObjectText(GetObjectProp(&object, prop));
        case tkVariant:
            return VariantText(GetVariantProp(&object, prop));
        // A kind without a value text shows its type name in parentheses instead of raising, so a
        // listing of many properties goes on.
        default:
            return String("(").append(type->Name.str()).append(")");
    }
}

// Each round takes one name off the path. For "Font.Height" the first finds the dot at 4, reads
// Font, makes that object current and sets start to 5; the second finds no dot and returns the
// text of Height.
String PropertyPathText(const TObject& object, const String& path) {
    const TObject* current = &object;
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        const String name = path.substr(start, dot == String::npos ? String::npos : dot - start);
        PPropInfo prop = GetPropInfo(current, name);
        if (prop == nullptr)
            throw EScriptError("no property '" + name + "' of " + current->ClassName());
        try {
            if (dot == String::npos) return PropertyValueText(*current, prop);
            if (prop->PropType->Kind != tkClass)
                throw EScriptError("property '" + name + "' of " + current->ClassName() +
                                   " is not an object");
            current = GetObjectProp(current, prop);
        } catch (const EScriptError&) {
            // Script errors raised inside the try block keep their own message. Other standard
            // exceptions are turned into EScriptError below, because RunCommand would hand them to
            // the application's handler and the line would not count as failed.
            throw;
        } catch (const std::exception& error) {
            throw EScriptError("cannot read '" + name + "': " + error.what());
        }
        // Only a step with more path after it gets here. A nil object at the end of the path is no
        // error and prints as "nil".
        if (current == nullptr) throw EScriptError("property '" + name + "' is nil");
        start = dot + 1;
    }
}

std::optional<TModalResult> ModalResultOfWord(const String& word) {
    for (const TResultName& name : ResultNames)
        if (SameText(word, name.Word)) return name.Result;
    return std::nullopt;
}

std::optional<String> WordOfModalResult(TModalResult result) {
    for (const TResultName& name : ResultNames)
        if (name.Result == result) return String(name.Word);
    return std::nullopt;
}

String ModalResultText(TModalResult result) {
    for (const TResultName& name : ResultNames)
        if (name.Result == result) return name.Constant;
    // Programs may close a form with a result of their own, which has no constant and prints as
    // its number.
    return IntToStr(result);
}

}  // namespace vcl::script
