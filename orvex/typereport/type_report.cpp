#include "typereport/type_report.h"

#include "rows/prop_list.h"
#include "rows/type_rules.h"
#include "typereport/enum_values.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

// ---- Shared by every report -----------------------------------------------------------

bool IsOrdinalKind(TTypeKind kind) {
    return kind == tkInteger || kind == tkChar || kind == tkEnumeration || kind == tkSet ||
           kind == tkWChar;
}
// What a set is a set of: an ordinal that is not a set itself, so that the element
// report ends there.
bool IsSetElementKind(TTypeKind kind) {
    return IsOrdinalKind(kind) && kind != tkSet;
}
bool IsClassKind(TTypeKind kind) {
    return kind == tkClass;
}
bool IsMethodKind(TTypeKind kind) {
    return kind == tkMethod;
}

// The type data of a record whose kind `accepts` takes; raises for anything else.
const TTypeData& CheckedTypeData(PTypeInfo typeInfo, bool (*accepts)(TTypeKind)) {
    if (typeInfo == nullptr || !accepts(typeInfo->Kind) || GetTypeData(typeInfo) == nullptr)
        RaiseInvalidTypeInfo();
    return *GetTypeData(typeInfo);
}

void AddCommonLines(PTypeInfo typeInfo, TStrings& report) {
    report.Add("Type Name: " + typeInfo->Name.str());
    report.Add("Type Kind: " + GetEnumName(TypeInfoTTypeKind(), typeInfo->Kind));
}

// ---- Ordinal types ----------------------------------------------------------------------

void AddOrdinalReport(PTypeInfo typeInfo, TStrings& report) {
    const TTypeData& data = CheckedTypeData(typeInfo, IsOrdinalKind);
    AddCommonLines(typeInfo, report);
    report.Add("Implement: " + GetEnumName(TypeInfoTOrdType(), data.OrdType));
    if (typeInfo->Kind == tkSet) {
        if (data.CompType == nullptr || !IsSetElementKind(data.CompType->Kind))
            RaiseInvalidTypeInfo();
        report.Add("");
        report.Add("Set base type information...");
        AddOrdinalReport(data.CompType, report);
        return;
    }
    // The limits are signed 32-bit fields whatever the storage, and print as such: the
    // maximum of an unsigned 32-bit type, all bits set, prints as -1.
    report.Add("Min Value: " + IntToStr(data.MinValue));
    report.Add("Max Value: " + IntToStr(data.MaxValue));
    if (typeInfo->Kind == tkEnumeration) {
        // An enumeration made by hand as a plain ordinal has no base type of its own.
        const PTypeInfo baseType = data.BaseType ? data.BaseType : typeInfo;
        report.Add("Base Type: " + baseType->Name.str());
        report.Add("");
        report.Add("Values...");
        ListEnumValues(typeInfo, report, true);
    }
}

// ---- Classes ----------------------------------------------------------------------------

String TypeName(PTypeInfo typeInfo) {
    return typeInfo ? typeInfo->Name.str() : String();
}

void AddClassReport(PTypeInfo typeInfo, TStrings& report) {
    const TTypeData& data = CheckedTypeData(typeInfo, IsClassKind);
    const TClass cls = data.ClassType;
    if (cls == nullptr) RaiseInvalidTypeInfo();
    AddCommonLines(typeInfo, report);
    report.Add("Size: " + UIntToStr(cls->InstanceSize()) + " bytes");
    report.Add("Defined in: " + data.UnitName.str() + ".pas");
    if (cls->ClassParent() != nullptr) {
        report.Add("");
        report.Add("=== Parent classes ===");
        for (TClass parent = cls->ClassParent(); parent; parent = parent->ClassParent())
            report.Add(parent->ClassName());
    }
    // The list holds exactly the properties the class publishes, however many that is.
    TPropList props = GetPropList(typeInfo);
    if (props.empty()) return;
    report.Add("");
    report.Add("=== Properties (" + UIntToStr(props.size()) + ") ===");
    SortPropInfos(props.data(), static_cast<int>(props.size()));
    for (PPropInfo prop : props) report.Add(prop->Name.str() + ": " + TypeName(prop->PropType));
}

// ---- Method types -----------------------------------------------------------------------

// Reads the packed records of a method type one field after the other, never past the
// end of the type data.
class TParamRecordReader {
public:
    explicit TParamRecordReader(const TTypeData& data) : data_(data) {}

    uint8_t Byte() {
        if (at_ >= sizeof data_.ParamList) RaiseInvalidTypeInfo();
        return data_.ParamList[at_++];
    }
    String ShortString() {
        const size_t length = Byte();
        if (at_ + length > sizeof data_.ParamList) RaiseInvalidTypeInfo();
        String text(reinterpret_cast<const char*>(data_.ParamList + at_), length);
        at_ += length;
        return text;
    }
    TParamDesc Param() {
        const uint8_t flags = Byte();
        String name = ShortString();
        return {flags, std::move(name), ShortString()};
    }

private:
    const TTypeData& data_;
    size_t at_ = 0;
};

String ParamLine(int number, const TParamDesc& param) {
    String line = "Param " + IntToStr(number) + " > ";
    if (param.Flags & pfVar) line += "var ";
    if (param.Flags & pfConst) line += "const ";
    if (param.Flags & pfOut) line += "out ";
    line += param.Name + ": ";
    if (param.Flags & pfArray) line += " array of ";
    return line + param.TypeName;
}

void AddMethodReport(PTypeInfo typeInfo, TStrings& report) {
    const TTypeData& data = CheckedTypeData(typeInfo, IsMethodKind);
    AddCommonLines(typeInfo, report);
    report.Add("Method Kind: " + GetEnumName(TypeInfoTMethodKind(), data.MethodKind));
    report.Add("Number of parameter: " + IntToStr(data.ParamCount));
    TParamRecordReader records(data);
    for (int number = 1; number <= data.ParamCount; ++number)
        report.Add(ParamLine(number, records.Param()));
    // Only a plain function is reported with its result; class and safecall functions
    // list their parameters alone.
    if (data.MethodKind == mkFunction) report.Add("Returns > " + records.ShortString());
}

}  // namespace

void DescribeType(PTypeInfo typeInfo, TStrings& list) {
    switch (typeInfo ? typeInfo->Kind : tkUnknown) {
        case tkInteger:
        case tkChar:
        case tkEnumeration:
        case tkSet:
        case tkWChar:
            return DescribeOrdinalType(typeInfo, list);
        case tkString:
        case tkLString:
            return AddCommonLines(typeInfo, list);
        case tkClass:
            return DescribeClassType(typeInfo, list);
        case tkMethod:
            return DescribeMethodType(typeInfo, list);
        default:
            list.Add("Undefined type information");
    }
}

void DescribeOrdinalType(PTypeInfo typeInfo, TStrings& list) {
    AddOrdinalReport(typeInfo, list);
}

void DescribeClassType(PTypeInfo typeInfo, TStrings& list) {
    AddClassReport(typeInfo, list);
}

void DescribeMethodType(PTypeInfo typeInfo, TStrings& list) {
    AddMethodReport(typeInfo, list);
}

}  // namespace orvex
