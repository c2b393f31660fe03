// The form writer: a component tree as form text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "streaming_syntax.h"
#include "streaming_write.h"
#include "vcl/graphics.h"
#include "vcl/streaming.h"
#include "vcl/variants.h"

namespace vcl {

namespace {

// Turns a component tree into form text by walking the published properties of a component and
// then the components nested in it. The slot visitor yields dotted paths, the default test drops
// those at their default, and a converter for the property's type spells the rest. Empty text from
// a converter means that the value cannot be written, and its line is left out. The writer object
// works out ownership and nesting once, in its constructor, and then builds blocks in one shared
// output buffer, so it produces one block at a time.
bool IsPrintable(char c) {
    auto code = static_cast<unsigned char>(c);
    return code >= ' ' && code != 127;
}

}  // namespace

namespace streaming {

// Goes byte by byte, and bytes from 128 up count as printable and stay inside the quotes
// unchanged. A quote in the text is doubled: it's becomes 'it''s'.
String QuotedText(const String& text) {
    if (text.empty()) return "''";
    String out;
    bool quoted = false;
    for (char c : text) {
        // One toggle both opens and closes a run. Since quoted starts false, a text that begins
        // with a control character starts directly with its # code and no empty quotes.
        if (IsPrintable(c) != quoted) {
            out += '\'';
            quoted = !quoted;
        }
        if (!quoted)
            out.append("#").append(IntToStr(static_cast<unsigned char>(c)));
        else
            out += c == '\'' ? String("''") : String(1, c);
    }
    if (quoted) out += '\'';
    return out;
}

}  // namespace streaming

using streaming::QuotedText;

namespace {

// The shortest text of the number in the property's float type, in the notation `format`
// (none: the shorter of fixed and scientific).
String ShortestText(long double value, TFloatType floatType,
                    std::optional<std::chars_format> format = std::nullopt) {
    char buffer[64];
    char* const end = buffer + sizeof buffer;
    std::to_chars_result result;
    // The cast decides how many digits are needed. A float property holding 0.1 gives 0.1 as a
    // float, but as a long double it would give the long digits of the widened value.
    if (floatType == ftSingle)
        result = format ? std::to_chars(buffer, end, static_cast<float>(value), *format)
                        : std::to_chars(buffer, end, static_cast<float>(value));
    else if (floatType == ftDouble)
        result = format ? std::to_chars(buffer, end, static_cast<double>(value), *format)
                        : std::to_chars(buffer, end, static_cast<double>(value));
    else
        result =
            format ? std::to_chars(buffer, end, value, *format) : std::to_chars(buffer, end, value);
    return String(buffer, result.ptr);
}

// Digits alone, which the reader takes as an integer of 64 bits at most.
bool ReadsAsInteger(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    uint64_t magnitude;
    // from_chars takes no minus for an unsigned type, so the sign is removed first. It fails above
    // 18446744073709551615, and the end check refuses text with anything after the digits.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The shortest text that reads back as the same number of the property's float type:
// a whole number beyond the reader's integers with an exponent, infinities and NaN as
// FloatToStr writes them.
String FloatText(long double value, TFloatType floatType) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const String text = ShortestText(value, floatType);
    // Takes effect when fixed notation is no longer than scientific. As a double, 2 to the power
    // 70 comes out as 1180591620717411303424, which does not fit 64 bits, so it is written as
    // 1.1805916207174113e+21 instead.
    const bool digitsOnly = text.find_first_of(".e") == String::npos;
    if (digitsOnly && !ReadsAsInteger(text))
        return ShortestText(value, floatType, std::chars_format::scientific);
    return text;
}

// A registered identifier wins over any number. The mask for colours removes the sign extension of
// a negative value, so that -16 gives $FFFFFFF0 and not sixteen digits.
String IntegerText(PTypeInfo type, int64_t value) {
    String ident;
    const TIntegerConsts* consts = FindIntegerConsts(type);
    if (consts != nullptr && consts->IntToIdent(static_cast<int32_t>(value), ident)) return ident;
    if (type == TypeInfoOf<TColor>()) return String("$").append(IntToHex(value & 0xFFFFFFFF, 8));
    return IntToStr(value);
}

// A String element holds one byte, so a code above 255 is written as a plain number. Code 65 gives
// 'A' and code 13 gives #13.
String CharText(int64_t code) {
    if (code > 255) return IntToStr(code);
    return QuotedText(String(1, static_cast<char>(code)));
}

// Bit n stands for the element with ordinal n, so mask 5 lists elements 0 and 2. Bits without an
// element name are dropped, and an empty mask gives [].
String SetText(PTypeInfo setType, uint64_t mask) {
    PTypeInfo element = GetTypeData(setType)->CompType;
    String out = "[";
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask >> bit & 1)) continue;
        String name = GetEnumName(element, bit);
        if (name.empty()) continue;
        if (out.size() > 1) out += ", ";
        out += name;
    }
    return out + "]";
}

// A variant's value as the reader takes it back; empty when it has none to store.
String VariantText(const Variant& value) {
    switch (value.VarType()) {
        case varInteger:
            return IntToStr(std::get<int32_t>(value.value()));
        case varInt64:
            return IntToStr(std::get<int64_t>(value.value()));
        case varDouble: {
            // A whole number with a point, which the reader takes as a double again.
            const String text = FloatText(std::get<double>(value.value()), ftDouble);
            // 3 becomes 3.0 and -0 becomes -0.0. Texts such as 1e+30, INF or NAN hold other
            // characters and pass through unchanged.
            return text.find_first_not_of("-0123456789") == String::npos ? text + ".0" : text;
        }
        case varBoolean:
            return std::get<bool>(value.value()) ? "True" : "False";
        case varString:
            return QuotedText(std::get<String>(value.value()));
        default:
            return {};
    }
}

// Only a handler that is a published method of the root can be named.
String MethodText(const TMethod& method, const TComponent* root) {
    // An unassigned handler and one bound to another object both give empty text, so neither gets
    // a line.
    if (method.Code == nullptr || root == nullptr ||
        method.Data != static_cast<const TObject*>(root))
        return {};
    return root->MethodName(method.Code);
}

// A reference names the root or one of its components; a string list is its lines.
String ObjectText(TObject* value, const TComponent* root) {
    if (value == nullptr) return "nil";
    // A plain reference field keeps its pointer when the component it names is freed.
    if (!IsLiveObject(value)) return {};
    if (auto* lines = dynamic_cast<TStrings*>(value)) return StringListToText(*lines);
    auto* component = dynamic_cast<TComponent*>(value);
    if (component == nullptr || component->Name().empty() || root == nullptr) return {};
    // A name is looked up among the root's own components, so one owned elsewhere gives empty text
    // rather than a name that could mean something else.
    if (component != root && component->Owner() != root) return {};
    return component->Name();
}

}  // namespace

// Puts the whole list on one line, as in ('a' 'b'). An empty list gives ().
String StringListToText(const TStrings& lines) {
    String out = "(";
    for (int i = 0; i < lines.Count(); ++i)
        out.append(i ? " " : "").append(QuotedText(lines.Get(i)));
    return out + ")";
}

namespace {

// A value of an ordinal type that is not a set.
String OrdinalText(PTypeInfo type, int64_t value) {
    if (type->Kind == tkEnumeration) return GetEnumName(type, static_cast<int>(value));
    if (type->Kind == tkChar || type->Kind == tkWChar) return CharText(value);
    return IntegerText(type, value);
}

}  // namespace

// Empty text means the value has no spelling, which differs from an empty string's ''.
// WriteComponent relies on this to decide whether to write a line.
String PropertyValueToText(const TObject* object, PPropInfo prop, const TComponent* root) {
    PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger:
        case tkInt64:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            return OrdinalText(type, GetOrdProp(object, prop));
        case tkSet:
            return SetText(type, static_cast<uint32_t>(GetOrdProp(object, prop)));
        case tkFloat:
            return FloatText(GetFloatProp(object, prop), GetTypeData(type)->FloatType);
        case tkString:
        case tkLString:
        case tkWString:
            return QuotedText(GetStrProp(object, prop));
        case tkMethod:
            return MethodText(GetMethodProp(object, prop), root);
        case tkVariant:
            return VariantText(GetVariantProp(object, prop));
        case tkClass:
            return ObjectText(GetObjectProp(object, prop), root);
        default:
            return {};
    }
}

bool IsDefaultPropertyValue(const TObject* object, PPropInfo prop) {
    PTypeInfo type = prop->PropType;
    switch (type->Kind) {
        case tkInteger:
        case tkInt64:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            // Without a declared default an ordinal is not at its default whatever its value, so
            // even 0 is written.
            return prop->Default != NoDefault && GetOrdProp(object, prop) == prop->Default;
        case tkSet: {
            // Both sides are cut to 32 bits, so a sign extended from element 31 cannot make equal
            // sets differ. A set without a declared default is compared with the empty set.
            auto mask = static_cast<uint32_t>(GetOrdProp(object, prop));
            return prop->Default != NoDefault ? mask == static_cast<uint32_t>(prop->Default)
                                              : mask == 0;
        }
        case tkFloat: {
            const long double value = GetFloatProp(object, prop);
            // Negative zero equals 0 in a comparison, so the sign bit is tested too and -0 is
            // still written. NaN fails the first test and is written as well.
            return value == 0 && !std::signbit(value);
        }
        case tkString:
        case tkLString:
        case tkWString:
            return GetStrProp(object, prop).empty();
        case tkMethod:
            return GetMethodProp(object, prop).Code == nullptr;
        case tkVariant:
            return GetVariantProp(object, prop).VarType() == varEmpty;
        case tkClass: {
            TObject* value = GetObjectProp(object, prop);
            // Nil is the default. A pointer to a freed object returns false here, before the cast
            // can touch it, and ObjectText then gives empty text, so the writer still leaves it
            // out.
            if (value == nullptr || !IsLiveObject(value)) return value == nullptr;
            auto* lines = dynamic_cast<TStrings*>(value);
            return lines ? lines->Count() == 0 : value == nullptr;
        }
        default:
            return true;
    }
}

// Mirrors IsDefaultPropertyValue without needing an object: an undeclared set default gives [],
// while an undeclared ordinal one gives empty text because there is no such value.
String DefaultPropertyValueToText(PPropInfo prop) {
    PTypeInfo type = prop->PropType;
    const bool declared = prop->Default != NoDefault;
    switch (type->Kind) {
        case tkSet:
            return SetText(type, declared ? static_cast<uint32_t>(prop->Default) : 0);
        case tkFloat:
            return "0";
        case tkString:
        case tkLString:
        case tkWString:
            return "''";
        case tkMethod:
        case tkClass:
            return "nil";
        case tkInteger:
        case tkInt64:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            return declared ? OrdinalText(type, prop->Default) : String();
        default:
            return {};
    }
}

namespace streaming {

namespace {

// Judges by the declared type, not by the current value, so a nil component reference is still
// handled as a reference.
bool IsComponentType(PTypeInfo type) {
    TClass cls = GetTypeData(type)->ClassType;
    return cls != nullptr && cls->InheritsFrom(TComponent::StaticClass());
}

// `path` holds the objects from the component down to `object`, so that a sub-object
// that leads back to one of them is not followed again.
void VisitSlots(const TObject* object, const String& prefix, std::vector<const TObject*>& path,
                const std::function<void(const StoredSlot&)>& visit) {
    for (PPropInfo prop : GetPropList(object)) {
        if (!prop->Readable() || !IsStoredProp(object, prop)) continue;
        String name = prefix + prop->Name.str();
        if (prop->PropType->Kind != tkClass || IsComponentType(prop->PropType)) {
            // Only values and component references need to be writable. A read-only sub-object is
            // still entered below, because its own properties are what gets stored.
            if (prop->Writable()) visit({std::move(name), object, prop, nullptr});
            continue;
        }
        // A plain reference field keeps its pointer when the object it names is freed.
        TObject* value = GetObjectProp(object, prop);
        if (value == nullptr || !IsLiveObject(value)) continue;
        if (auto* lines = dynamic_cast<TStrings*>(value)) {
            // The list counts as one slot and its own published properties are not visited. Having
            // Lines set is what makes the slot functions treat it as a list.
            visit({name + ".Strings", object, prop, lines});
        } else if (std::find(path.begin(), path.end(), value) == path.end() &&
                   path.size() < MaxNesting) {
            // The path starts with the component itself, so the limit of 64 allows 63 levels of
            // sub-objects. Popping afterwards lets the same object appear again under a sibling
            // property.
            path.push_back(value);
            VisitSlots(value, name + ".", path, visit);
            path.pop_back();
        }
    }
}

}  // namespace

void ForEachStoredSlot(const TObject* component,
                       const std::function<void(const StoredSlot&)>& visit) {
    std::vector<const TObject*> path{component};
    VisitSlots(component, {}, path, visit);
}

bool IsDefaultSlot(const StoredSlot& slot) {
    if (slot.Lines) return slot.Lines->Count() == 0;
    return IsDefaultPropertyValue(slot.Object, slot.Prop);
}

String SlotText(const StoredSlot& slot, const TComponent* root) {
    if (slot.Lines) return StringListToText(*slot.Lines);
    return PropertyValueToText(slot.Object, slot.Prop, root);
}

// Each string starts a new line and the closing bracket follows the last one directly. An empty
// list stays () on the property's line.
String LaidOutSlotText(const StoredSlot& slot, const TComponent* root, const String& itemIndent,
                       const TextLayout& layout) {
    if (!slot.Lines) return SlotText(slot, root);
    String out = "(";
    for (int i = 0; i < slot.Lines->Count(); ++i)
        out.append(layout.Newline).append(itemIndent).append(QuotedText(slot.Lines->Get(i)));
    return out + ")";
}

FormWriter::FormWriter(TComponent* root, TextLayout layout)
    : root_(root), layout_(std::move(layout)) {
    // owned_ must be complete before the second loop, because EnclosingOf asks it about parents
    // that may come later in the owner's order. Nesting is fixed here, so components added
    // afterwards are not in it.
    for (int i = 0; i < root->ComponentCount(); ++i) owned_.insert(root->Components(i));
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* component = root->Components(i);
        children_[EnclosingOf(component)].push_back(component);
    }
}

String FormWriter::Run() {
    return Block(root_, {});
}

String FormWriter::Block(TComponent* component, const String& indent) {
    // Run and Block share out_, which the previous call moved from, so it is cleared before use.
    out_.clear();
    indent_ = indent;
    WriteComponent(component, 0);
    return std::move(out_);
}

const TComponent* FormWriter::EnclosingOf(const TComponent* component) const {
    const TComponent* parent = component->GetParentComponent();
    if (parent == nullptr || !IsOwned(parent)) return root_;
    const TComponent* step = parent;
    // A chain of distinct owned parents ends within owned_.size() steps, so running out of hops
    // proves a circle. If A and B are each other's parent, both go directly under the root;
    // otherwise the walk from the root would not reach them.
    for (size_t hops = 0; hops <= owned_.size(); ++hops) {
        TComponent* next = step->GetParentComponent();
        if (next == nullptr || next == root_ || !IsOwned(next)) return parent;
        step = next;
    }
    return root_;  // the parents run in a circle
}

const std::vector<TComponent*>& FormWriter::NestedIn(const TComponent* component) const {
    // Gives callers a lasting empty list to refer to when a component has no children.
    static const std::vector<TComponent*> none;
    auto children = children_.find(component);
    return children == children_.end() ? none : children->second;
}

void FormWriter::Line(int depth, const String& text) {
    out_ += indent_;
    for (int level = 0; level < depth; ++level) out_ += layout_.Unit;
    out_ += text;
    out_ += layout_.Newline;
}

void FormWriter::WriteComponent(TComponent* component, int depth) {
    String header = "object ";
    if (!component->Name().empty()) header += component->Name() + ": ";
    Line(depth, header + component->ClassName());
    // Properties sit one level below the header and list items two. At depth 0 with the default
    // unit that is two and four spaces. Line indents only the first line of a text, so a list has
    // to carry the indentation of its items itself.
    String itemIndent = indent_;
    for (int level = 0; level < depth + 2; ++level) itemIndent += layout_.Unit;
    ForEachStoredSlot(component, [&](const StoredSlot& slot) {
        if (IsDefaultSlot(slot)) return;
        String text = LaidOutSlotText(slot, root_, itemIndent, layout_);
        if (!text.empty()) Line(depth + 1, slot.Path + " = " + text);
    });
    WriteIntegerLists(*component, depth + 1);
    // Children come after all properties, just before the block's end. The recursion finishes
    // because EnclosingOf lets no circle into the nesting.
    for (TComponent* child : NestedIn(component)) WriteComponent(child, depth + 1);
    Line(depth, "end");
}

// Values 10 and 20 give a line with the name and an opening bracket, then 10, then 20), the values
// one level deeper. An empty list writes nothing.
void FormWriter::WriteIntegerLists(const TComponent& component, int depth) {
    for (const TPersistent::TIntegerList& list : component.StoredIntegerLists()) {
        if (list.Values.empty()) continue;
        Line(depth, list.Name + " = (");
        for (size_t i = 0; i < list.Values.size(); ++i)
            Line(depth + 1,
                 std::to_string(list.Values[i]) + (i + 1 == list.Values.size() ? ")" : ""));
    }
}

}  // namespace streaming

// Uses the default layout, two spaces a level and \n line ends.
String WriteComponentToText(TComponent* root) {
    return streaming::FormWriter(root).Run();
}

}  // namespace vcl
