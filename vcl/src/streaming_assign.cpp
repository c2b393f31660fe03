// Assigning form-text values to published properties, one property kind at a time.
#include "streaming_assign.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "name_suggestion.h"
#include "vcl/graphics.h"
#include "vcl/streaming.h"
#include "vcl/variants.h"

namespace vcl::streaming {

namespace {

// Ends the assignment by throwing, so callers need no return after it. The line goes along as its
// own field, apart from the message text.
[[noreturn]] void Fail(int line, const String& what) {
    throw ReadFailure{line, what};
}

// Lines is tested first because a target for Strings has a null Prop, which the second return
// would dereference.
String Describe(const PropertyTarget& target) {
    if (target.Lines) return "the Strings of " + target.Object->ClassName();
    return "property '" + target.Prop->Name.str() + "' of " + target.Object->ClassName();
}

// Needs a target with a Prop, so callers must rule out a Strings target before asking.
PTypeInfo TypeOf(const PropertyTarget& target) {
    return target.Prop->PropType;
}

// The names that the messages of a name not found suggest from.
std::vector<String> PropertyNames(const TObject* object) {
    std::vector<String> names;
    for (PPropInfo prop : GetPropList(object)) names.push_back(prop->Name.str());
    // ResolveProperty takes "Strings" as the last step on a string list even without a published
    // property of that name, so it belongs among the suggestions.
    if (Is<TStrings>(object)) names.push_back("Strings");
    return names;
}

std::vector<String> EnumNames(PTypeInfo type) {
    std::vector<String> names;
    const TTypeData* data = GetTypeData(type);
    // Both bounds are inclusive, and the names come out in ordinal order.
    for (int value = data->MinValue; value <= data->MaxValue; ++value)
        names.push_back(GetEnumName(type, value));
    return names;
}

// The names of the colours and the cursors; other integer types have none to offer.
std::vector<String> IdentifierNames(PTypeInfo type) {
    std::vector<String> names;
    auto add = [&](const String& name) { names.push_back(name); };
    // Types are told apart by the identity of their type info. For any other type the list stays
    // empty, which leaves the message without candidates.
    if (type == TypeInfoOf<TColor>()) GetColorValues(add);
    if (type == TypeInfoOf<TCursor>()) GetCursorValues(add);
    return names;
}

std::vector<String> MethodNames(TClass cls) {
    std::vector<String> names;
    // Climbs from the class through its ancestors until ClassParent gives null, so inherited
    // methods are suggested too.
    for (; cls; cls = cls->ClassParent())
        for (const auto& method : cls->OwnMethods()) names.push_back(method->Name);
    return names;
}

// Reports the line of the value it is given. AssignLines relies on this by passing the single
// wrong item instead of the whole list.
[[noreturn]] void Mismatch(const PropertyTarget& target, const Value& value, const String& wanted) {
    Fail(value.Line, "type mismatch: " + Describe(target) + " takes " + wanted + ", not " +
                         DescribeValueKind(value.Kind));
}

// The values an ordinal type holds, and the width that $ hexadecimal wraps around in.
struct OrdinalRange {
    // Both bounds are inclusive and already signed, so that one comparison in IntegerIn serves
    // every type.
    int64_t Min;
    int64_t Max;
    int Bits;
    bool Signed;
};

OrdinalRange RangeOf(PTypeInfo type) {
    // Int64 is answered from its kind alone, before OrdType is consulted.
    if (type->Kind == tkInt64) return {INT64_MIN, INT64_MAX, 64, true};
    const TTypeData* data = GetTypeData(type);
    switch (data->OrdType) {
        case otULong:
            // The bounds are written out here, while the smaller types take theirs from the type
            // data and so keep a subrange's own limits.
            return {0, UINT32_MAX, 32, false};
        case otSLong:
            return {data->MinValue, data->MaxValue, 32, true};
        case otSWord:
            return {data->MinValue, data->MaxValue, 16, true};
        case otSByte:
            return {data->MinValue, data->MaxValue, 8, true};
        case otUWord:
            return {data->MinValue, data->MaxValue, 16, false};
        case otUByte:
            break;
    }
    // Reached by otUByte, which leaves the switch by its break.
    return {data->MinValue, data->MaxValue, 8, false};
}

// An integer literal as a value of the range: a $ literal of a signed type's full width
// reads as that width's two's complement ($FFFFFFFF is -1 in 32 bits).
int64_t IntegerIn(const PropertyTarget& target, const Value& value, const OrdinalRange& range) {
    // 2 to the power 63: the magnitude of INT64_MIN, and one more than INT64_MAX can hold.
    constexpr uint64_t signBit = uint64_t(1) << 63;
    const uint64_t magnitude = value.Magnitude;
    int64_t result;
    if (value.Negative) {
        if (magnitude > signBit) Fail(value.Line, "integer overflow");
        // INT64_MIN is named outright because its magnitude has no positive int64_t to negate.
        // -9223372036854775808 is therefore accepted, and one further down is an overflow.
        result = magnitude == signBit ? INT64_MIN : -static_cast<int64_t>(magnitude);
    } else if (value.Hex && range.Signed && magnitude > static_cast<uint64_t>(range.Max) &&
               (range.Bits == 64 || magnitude < (uint64_t(1) << range.Bits))) {
        // Subtracts the full width: for a signed byte $FF is 255 - 256 = -1 and $80 is -128, while
        // $7F is not above Max and stays 127. $1FF needs more than 8 bits, so it is not wrapped
        // and fails the range check below. The 64-bit case is kept apart here and in the condition
        // because shifting a 64-bit number by 64 is undefined.
        result = range.Bits == 64 ? static_cast<int64_t>(magnitude)
                                  : static_cast<int64_t>(magnitude) - (int64_t(1) << range.Bits);
    } else {
        // Whatever reaches this branch must fit int64_t as a positive number. A $ literal with the
        // top bit set for a signed 64-bit type was already taken by the branch above.
        if (magnitude >= signBit) Fail(value.Line, "integer overflow");
        result = static_cast<int64_t>(magnitude);
    }
    // A property may keep fewer values than its type holds.
    int64_t min = range.Min;
    int64_t max = range.Max;
    // The limits are intersected, so a property's range can narrow the type's but not widen it: a
    // type of 0..255 with a property range of 1..300 accepts 1..255.
    if (target.Prop && target.Prop->Range) {
        min = std::max<int64_t>(min, target.Prop->Range->Min);
        max = std::min<int64_t>(max, target.Prop->Range->Max);
    }
    // Checked after any wrapping, so $FF for a signed byte limited to 0..100 is refused as -1, and
    // the message shows that number.
    if (result < min || result > max)
        Fail(value.Line, "value " + IntToStr(result) + " out of range for " + Describe(target) +
                             " (" + IntToStr(min) + ".." + IntToStr(max) + ")");
    return result;
}

// Names stand for numbers of the integer types that registered them (colours, cursors,
// character sets).
bool IdentToOrdinal(PTypeInfo type, const String& ident, int32_t& ordinal) {
    // A type that registered no names gives null here, which counts as an unknown name. The
    // ordinal is meant to be read only after a true result.
    const TIntegerConsts* consts = FindIntegerConsts(type);
    return consts != nullptr && consts->IdentToInt(ident, ordinal);
}

void AssignInteger(const PropertyTarget& target, const Value& value) {
    PTypeInfo type = TypeOf(target);
    if (value.Kind == ValueKind::Integer) {
        SetOrdProp(target.Object, target.Prop, IntegerIn(target, value, RangeOf(type)));
        return;
    }
    int32_t ordinal;
    if (value.Kind == ValueKind::Identifier && IdentToOrdinal(type, value.Text, ordinal)) {
        SetOrdProp(target.Object, target.Prop, ordinal);
        return;
    }
    // An identifier that got this far is of the right kind but not known, so it gets suggestions;
    // strings, sets and the other kinds go on to the mismatch message.
    if (value.Kind == ValueKind::Identifier)
        Fail(value.Line, "unknown identifier '" + value.Text + "' for " + Describe(target) +
                             detail::DidYouMean(value.Text, IdentifierNames(type)));
    Mismatch(target, value, "an integer");
}

void AssignChar(const PropertyTarget& target, const Value& value) {
    if (value.Kind == ValueKind::Integer) {
        SetOrdProp(target.Object, target.Prop, IntegerIn(target, value, RangeOf(TypeOf(target))));
    } else if (value.Kind == ValueKind::String && value.Text.size() == 1) {
        // Goes through unsigned char so that a byte above 127 does not turn negative where char is
        // signed: byte $E9 is stored as 233, not -23. Empty and longer strings never get here
        // because of the size test.
        SetOrdProp(target.Object, target.Prop, static_cast<unsigned char>(value.Text[0]));
    } else {
        Mismatch(target, value, "one character");
    }
}

// Shared by AssignEnum and AssignSet. The type is passed separately because for a set it is the
// element type, not the property's own.
int EnumValueOf(const PropertyTarget& target, PTypeInfo type, const String& name, int line) {
    int ordinal = GetEnumValue(type, name);
    if (ordinal < 0) {
        // The suggestion is put together here instead of by DidYouMean so that it shares one pair
        // of parentheses with the type name. An empty result means no name was close enough.
        const String closest = detail::ClosestName(name, EnumNames(type));
        Fail(line, "unknown identifier '" + name + "' for " + Describe(target) + " (a " +
                       type->Name.str() +
                       (closest.empty() ? String() : ", did you mean '" + closest + "'?") + ")");
    }
    return ordinal;
}

void AssignEnum(const PropertyTarget& target, const Value& value) {
    if (value.Kind != ValueKind::Identifier) Mismatch(target, value, "an identifier");
    SetOrdProp(target.Object, target.Prop,
               EnumValueOf(target, TypeOf(target), value.Text, value.Line));
}

void AssignSet(const PropertyTarget& target, const Value& value) {
    if (value.Kind != ValueKind::Set) Mismatch(target, value, "a set");
    // The names in the value belong to the element type, so they are looked up there.
    PTypeInfo element = GetTypeData(TypeOf(target))->CompType;
    // Bit n stands for the element with ordinal n: elements 0 and 2 give 1 + 4 = 5. A name given
    // twice sets the same bit again, and an empty set stores 0. The 64-bit one is needed for
    // ordinals beyond the width of int.
    uint64_t mask = 0;
    for (const String& name : value.Names)
        mask |= uint64_t(1) << EnumValueOf(target, element, name, value.Line);
    SetOrdProp(target.Object, target.Prop, static_cast<int64_t>(mask));
}

// Digits read straight into the float type, so that each decimal text gives the
// type's nearest value, as the writer's shortest texts need.
template <class F>
bool ReadDigits(const String& digits, long double& number) {
    F parsed;
    if (!ReadFloatDigits(digits, parsed)) return false;
    // Widening to long double is exact, so narrowing it back to F later gives the same value.
    number = parsed;
    return true;
}

// Gives the value through number and returns whether it fits the float type. The kind must be
// Integer or Float, and the words INF and NAN must have been handled by NonFiniteIn before.
bool NumberIn(TFloatType floatType, const Value& value, long double& number) {
    bool fits;
    if (value.Kind == ValueKind::Integer) {
        number = static_cast<long double>(value.Magnitude);
        fits = floatType != ftSingle || number <= FLT_MAX;
    } else if (floatType == ftSingle) {
        fits = ReadDigits<float>(value.Text, number);
    } else if (floatType == ftDouble) {
        fits = ReadDigits<double>(value.Text, number);
    } else {
        // Float types other than single and double are read with the precision of long double.
        fits = ReadDigits<long double>(value.Text, number);
    }
    // The sign is held apart from the digits, so it goes on last, whichever branch read them.
    if (value.Negative) number = -number;
    return fits;
}

// INF, -INF and NAN, as the writer and FloatToStr write what is no finite number.
bool NonFiniteIn(const Value& value, long double& number) {
    // A plain INF or NAN arrives as an identifier, but with a minus in front it arrives as a Float
    // marked Negative with the word as its text. A Float without the minus holds digits and need
    // not be compared.
    const bool named =
        value.Kind == ValueKind::Identifier || (value.Kind == ValueKind::Float && value.Negative);
    if (!named) return false;
    if (SameText(value.Text, "INF"))
        number = value.Negative ? -HUGE_VALL : HUGE_VALL;
    else if (SameText(value.Text, "NAN"))
        number = std::nanl("");
    else
        return false;
    // True means number is set; on both false paths it is left untouched, so the caller can go on
    // to read digits into it.
    return true;
}

void AssignFloat(const PropertyTarget& target, const Value& value) {
    long double number;
    // Must come before the kind test, which would refuse the identifier INF as a type mismatch.
    // These values also skip the range check.
    if (NonFiniteIn(value, number)) return SetFloatProp(target.Object, target.Prop, number);
    if (value.Kind != ValueKind::Integer && value.Kind != ValueKind::Float)
        Mismatch(target, value, "a number");
    if (!NumberIn(GetTypeData(TypeOf(target))->FloatType, value, number))
        Fail(value.Line, "value out of range for " + Describe(target));
    SetFloatProp(target.Object, target.Prop, number);
}

void AssignString(const PropertyTarget& target, const Value& value) {
    // Numbers and identifiers are not turned into text; only a string literal is accepted.
    if (value.Kind != ValueKind::String) Mismatch(target, value, "a string");
    SetStrProp(target.Object, target.Prop, value.Text);
}

void AssignMethod(const PropertyTarget& target, const Value& value, TComponent* root) {
    CheckMethodValue(target, value);
    // Tested before the root is needed, so an event can be cleared even when there is no root.
    if (IsNil(value)) {
        SetMethodProp(target.Object, target.Prop, TMethod{});
        return;
    }
    if (root == nullptr) Fail(value.Line, "no root to find method '" + value.Text + "' in");
    // The handler is looked up in the root's class, not in the class of the object whose event is
    // being set.
    const TMethodEntry* entry = root->ClassType()->FindMethod(value.Text);
    if (entry == nullptr)
        Fail(value.Line, "unknown method '" + value.Text + "' of " + root->ClassName() +
                             detail::DidYouMean(value.Text, MethodNames(root->ClassType())));
    // Signatures are compared by content, not by address. A property that carries no signature
    // accepts no method at all, since nothing could show that the call fits.
    if (target.Prop->MethodSignature == nullptr ||
        *entry->Signature != *target.Prop->MethodSignature)
        Fail(value.Line, "type mismatch: method '" + value.Text + "' of " + root->ClassName() +
                             " does not fit " + Describe(target) + " (a " +
                             TypeOf(target)->Name.str() + ")");
    // Pairs the method's entry with the root as the object it runs on. The const_cast is there
    // only because TMethod takes a non-const pointer.
    TMethod method{const_cast<TMethodEntry*>(entry), static_cast<TObject*>(root)};
    SetMethodProp(target.Object, target.Prop, method);
}

void AssignVariant(const PropertyTarget& target, const Value& value) {
    Variant variant;
    switch (value.Kind) {
        case ValueKind::Integer: {
            // A variant has no integer width of its own, so the literal is read as 64 bits:
            // $FFFFFFFF is 4294967295 here, not -1 as for a 32-bit property.
            int64_t number = IntegerIn(target, value, {INT64_MIN, INT64_MAX, 64, true});
            // The smaller integer type is used when the number fits: 2147483647 is held as
            // int32_t, 2147483648 as int64_t.
            if (number >= INT32_MIN && number <= INT32_MAX)
                variant = Variant(static_cast<int32_t>(number));
            else
                variant = Variant(number);
            break;
        }
        case ValueKind::Float: {
            long double number;
            // Catches the negative form, -INF, which comes as a Float; the plain words are caught
            // under Identifier below.
            if (NonFiniteIn(value, number)) {
                variant = Variant(static_cast<double>(number));
                break;
            }
            // Read as a double from the start, since that is what the variant will hold.
            if (!NumberIn(ftDouble, value, number))
                Fail(value.Line, "value out of range for " + Describe(target));
            variant = Variant(static_cast<double>(number));
            break;
        }
        case ValueKind::String:
            variant = Variant(value.Text);
            break;
        case ValueKind::Identifier: {
            long double number;
            if (NonFiniteIn(value, number)) {
                variant = Variant(static_cast<double>(number));
                break;
            }
            // Apart from INF and NAN, these are the only two identifiers a variant takes. Past
            // this check, a text that is not True must be False.
            if (!SameText(value.Text, "True") && !SameText(value.Text, "False"))
                Fail(value.Line, "unknown identifier '" + value.Text + "' for " + Describe(target) +
                                     detail::DidYouMean(value.Text, {"True", "False"}));
            variant = Variant(SameText(value.Text, "True"));
            break;
        }
        default:
            Mismatch(target, value, "a number, a string or True or False");
    }
    SetVariantProp(target.Object, target.Prop, variant);
}

// Holds a string list's change events until every line is in.
class UpdateScope {
public:
    explicit UpdateScope(TStrings& lines) : lines_(lines) { lines_.BeginUpdate(); }
    // Runs on an exception as well, so a failing Add cannot leave the list stuck in its updating
    // state.
    ~UpdateScope() { lines_.EndUpdate(); }
    // A copy would call EndUpdate a second time for a single BeginUpdate.
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    TStrings& lines_;
};

void AssignLines(const PropertyTarget& target, const Value& value) {
    if (value.Kind != ValueKind::List) Mismatch(target, value, "a list of strings");
    // Every item is checked before the list is touched, so a wrong item leaves the old lines in
    // place.
    for (const Value& item : value.Items)
        if (item.Kind != ValueKind::String) Mismatch(target, item, "strings only");
    UpdateScope scope(*target.Lines);
    target.Lines->Clear();
    for (const Value& item : value.Items) target.Lines->Add(item.Text);
}

void AssignByKind(const PropertyTarget& target, const Value& value, TComponent* root) {
    // Has to come first: a Strings target has no Prop, and all that follows reads it.
    if (target.Lines) return AssignLines(target, value);
    // Comes before the read-only test so that an object property gets the advice about paths.
    // References to components do not come this way from AssignPropertyText, which sends them to
    // AssignReference.
    if (TypeOf(target)->Kind == tkClass)
        Fail(value.Line, "type mismatch: " + Describe(target) +
                             " is an object: assign its properties by their paths");
    if (!target.Prop->Writable()) Fail(value.Line, Describe(target) + " is read-only");
    switch (TypeOf(target)->Kind) {
        case tkInteger:
        case tkInt64:
            return AssignInteger(target, value);
        case tkChar:
        case tkWChar:
            return AssignChar(target, value);
        case tkEnumeration:
            return AssignEnum(target, value);
        case tkSet:
            return AssignSet(target, value);
        case tkFloat:
            return AssignFloat(target, value);
        case tkString:
        case tkLString:
        case tkWString:
            return AssignString(target, value);
        case tkMethod:
            return AssignMethod(target, value, root);
        case tkVariant:
            return AssignVariant(target, value);
        default:
            Fail(value.Line, Describe(target) + " of type " + TypeOf(target)->Name.str() +
                                 " cannot be read from a form");
    }
}

// Runs an assignment, turning what a setter raises into a failure of the value's line.
template <class Assign>
void Guarded(const PropertyTarget& target, const Value& value, Assign assign) {
    // Only what derives from Exception is reworded; anything else thrown passes through unchanged.
    try {
        assign();
    } catch (const Exception& error) {
        Fail(value.Line, "cannot assign " + Describe(target) + ": " + error.Message);
    }
}

}  // namespace

// Follows a path such as Font.Name: Font is read to get the next object, then Name is looked up on
// that object and returned without being read. The path must have at least one name, because the
// loop has no bound of its own and ends at the last name or by a failure.
PropertyTarget ResolveProperty(TObject* instance, const std::vector<String>& path, int line) {
    TObject* object = instance;
    for (size_t i = 0;; ++i) {
        const String& name = path[i];
        const bool last = i + 1 == path.size();
        PPropInfo prop = GetPropInfo(object, name);
        // A published property called Strings would win, since this applies only when the lookup
        // found none. The Is test is what makes the static_cast valid.
        if (prop == nullptr && last && SameText(name, "Strings") && Is<TStrings>(object))
            return {object, nullptr, static_cast<TStrings*>(object)};
        if (prop == nullptr)
            Fail(line, "unknown property '" + name + "' of " + object->ClassName() +
                           detail::DidYouMean(name, PropertyNames(object)));
        if (last) return {object, prop, nullptr};
        // A step in the middle must lead to another object, so it needs both a class type and a
        // way to read it.
        if (prop->PropType->Kind != tkClass || !prop->GetOrd)
            Fail(line, "property '" + name + "' of " + object->ClassName() + " is not an object");
        TObject* next = nullptr;
        // Reading the property may run a getter, and what that raises is reported with the line
        // and the name of the step.
        try {
            next = GetObjectProp(object, prop);
        } catch (const Exception& error) {
            Fail(line, "cannot read property '" + name + "' of " + object->ClassName() + ": " +
                           error.Message);
        }
        // Only steps before the last are required to hold an object; the last one may be nil, as
        // it is about to be assigned.
        if (next == nullptr)
            Fail(line, "property '" + name + "' of " + object->ClassName() + " is nil");
        object = next;
    }
}

bool IsNil(const Value& value) {
    // The kind matters: the quoted string 'nil' is text, not nil.
    return value.Kind == ValueKind::Identifier && SameText(value.Text, "nil");
}

std::vector<String> ComponentNames(const TComponent* root) {
    std::vector<String> names;
    if (root == nullptr) return names;
    // The root is listed with its components because AssignReference accepts the root's own name
    // as well.
    names.push_back(root->Name());
    for (int i = 0; i < root->ComponentCount(); ++i) names.push_back(root->Components(i)->Name());
    return names;
}

bool IsComponentReference(const PropertyTarget& target) {
    // The null test also covers Strings targets and must precede TypeOf. A true result further
    // guarantees a class in the type data, which CheckReferencedClass uses without testing.
    if (target.Prop == nullptr || TypeOf(target)->Kind != tkClass) return false;
    TClass cls = GetTypeData(TypeOf(target))->ClassType;
    return cls != nullptr && cls->InheritsFrom(TComponent::StaticClass());
}

void AssignValue(const PropertyTarget& target, const Value& value, TComponent* root) {
    Guarded(target, value, [&] { AssignByKind(target, value, root); });
}

void CheckReferenceValue(const PropertyTarget& target, const Value& value) {
    // Nil passes this check, being an identifier too. The target must have a Prop.
    if (value.Kind != ValueKind::Identifier) Mismatch(target, value, "a component name");
    if (!target.Prop->Writable()) Fail(value.Line, Describe(target) + " is read-only");
}

void UnknownComponent(const PropertyTarget& target, const Value& value,
                      const std::vector<String>& names) {
    // Always throws, and AssignReference depends on that: it uses the component right after this
    // call.
    Fail(value.Line, "unknown component '" + value.Text + "' for " + Describe(target) +
                         detail::DidYouMean(value.Text, names));
}

void CheckReferencedClass(const PropertyTarget& target, const Value& value, TClass named) {
    TClass wanted = GetTypeData(TypeOf(target))->ClassType;
    // The property's own class and its descendants are accepted; an ancestor of it is not.
    if (!named->InheritsFrom(wanted))
        Fail(value.Line, "type mismatch: " + Describe(target) + " takes a " + wanted->ClassName() +
                             ", not the " + named->ClassName() + " '" + value.Text + "'");
}

void CheckMethodValue(const PropertyTarget& target, const Value& value) {
    if (value.Kind != ValueKind::Identifier) Mismatch(target, value, "a method name");
}

void AssignReference(const PropertyTarget& target, const Value& value, TComponent* root) {
    CheckReferenceValue(target, value);
    TComponent* component = nullptr;
    if (!IsNil(value)) {
        // The root is compared by name separately before its components are searched. A root
        // without a name is never matched this way.
        if (root && !root->Name().empty() && SameText(root->Name(), value.Text))
            component = root;
        else if (root)
            component = root->FindComponent(value.Text);
        // Without a root every name ends here, with no suggestions; only nil can be assigned then.
        if (component == nullptr) UnknownComponent(target, value, ComponentNames(root));
        CheckReferencedClass(target, value, component->ClassType());
    }
    // The checks above report their own failures, so only the setter needs guarding. For nil it
    // receives a null pointer.
    Guarded(target, value, [&] { SetObjectProp(target.Object, target.Prop, component); });
}

bool IsIntegerList(const TComponent* instance, const PropertyAssignment& assignment) {
    // The size is tested before Path[0] is read. A published property of the same name takes
    // precedence, so its list is not treated as integers.
    return assignment.Path.size() == 1 && assignment.Assigned.Kind == ValueKind::List &&
           GetPropInfo(instance, assignment.Path[0]) == nullptr;
}

void AssignIntegerList(TComponent* instance, const PropertyAssignment& assignment) {
    std::vector<int64_t> values;
    bool integers = true;
    for (const Value& item : assignment.Assigned.Items) {
        // Once an item is not an integer the flag stays false. The values gathered from then on
        // are not used, because ReadIntegerList is then skipped.
        integers = integers && item.Kind == ValueKind::Integer;
        // The limit applies to the magnitude, so it is the same for both signs: -2147483647 to
        // 2147483647.
        if (integers && item.Magnitude > uint64_t(INT32_MAX))
            Fail(item.Line, "integer out of range in the list '" + assignment.Path[0] + "' of " +
                                instance->ClassName());
        auto magnitude = static_cast<int64_t>(item.Magnitude);
        values.push_back(item.Negative ? -magnitude : magnitude);
    }
    bool taken = false;
    try {
        // A false result from the component means it does not take a list of that name. That and a
        // list with other items both end in the unknown property message.
        taken = integers && instance->ReadIntegerList(assignment.Path[0], values);
    } catch (const Exception& error) {
        Fail(assignment.Line, "cannot assign '" + assignment.Path[0] + "' of " +
                                  instance->ClassName() + ": " + error.Message);
    }
    if (!taken)
        Fail(assignment.Line, "unknown property '" + assignment.Path[0] + "' of " +
                                  instance->ClassName() +
                                  detail::DidYouMean(assignment.Path[0], PropertyNames(instance)));
}

}  // namespace vcl::streaming

namespace vcl {

void AssignPropertyText(TObject* instance, std::string_view path, std::string_view value,
                        TComponent* root) {
    using namespace streaming;
    if (instance == nullptr) throw EReadError("No object to assign " + String(path) + " of");
    try {
        // Parsed before the path is resolved because ResolveProperty reports its failures on the
        // value's line. A malformed value is therefore reported ahead of a wrong path.
        Value parsed = ParseValue(value);
        PropertyTarget target = ResolveProperty(instance, ParsePath(path), parsed.Line);
        if (IsComponentReference(target))
            AssignReference(target, parsed, root);
        else
            AssignValue(target, parsed, root);
    } catch (const ReadFailure& failure) {
        // Callers get one exception type with the message alone; the line number is dropped here.
        throw EReadError(failure.What);
    }
}

}  // namespace vcl
