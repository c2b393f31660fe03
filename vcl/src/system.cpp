// TObject, class records and the class registry.
#include "vcl/system.h"

#include <algorithm>
#include <map>

#include "vcl/publish.h"
#include "vcl/sysutils.h"
#include "vcl/typinfo.h"

namespace vcl {

struct vcl_publish_TObject : detail::Publisher<TObject> {
    using Publisher::Publisher;
    void Declare() {}
};

TClass TObject::StaticClass() {
    static const detail::ClassHolder holder(
        detail::BuildClass<TObject, vcl_publish_TObject>("TObject", "System"));
    return holder.Meta.get();
}

void* TObject::FieldAddress(std::string_view name) {
    for (TClass cls = ClassType(); cls; cls = cls->ClassParent())
        if (const TFieldEntry* field = cls->FindField(name)) return field->Address(*field, this);
    return nullptr;
}

void RaiseInvalidCast(const TObject* object, TClass target) {
    throw EInvalidCast("Invalid class typecast: " + object->ClassName() + " is not " +
                       target->ClassName());
}

TMetaClass::TMetaClass() = default;
TMetaClass::~TMetaClass() = default;

bool TMetaClass::InheritsFrom(TClass ancestor) const {
    for (TClass cls = this; cls; cls = cls->parent_)
        if (cls == ancestor) return true;
    return false;
}

const TMethodEntry* TMetaClass::FindMethod(std::string_view name) const {
    for (TClass cls = this; cls; cls = cls->parent_)
        for (auto& entry : cls->methods_)
            if (SameText(entry->Name, String(name))) return entry.get();
    return nullptr;
}

void* TMetaClass::MethodAddress(std::string_view name) const {
    return const_cast<TMethodEntry*>(FindMethod(name));
}

String TMetaClass::MethodName(const void* code) const {
    if (code == nullptr) return {};
    for (TClass cls = this; cls; cls = cls->parent_)
        for (auto& entry : cls->methods_)
            if (entry.get() == code) return entry->Name;
    return {};
}

const TFieldEntry* TMetaClass::FindField(std::string_view name) const {
    for (const TFieldEntry& field : fields_)
        if (SameText(field.Name, String(name))) return &field;
    return nullptr;
}

TComponent* TMetaClass::Create(TComponent* owner) const {
    if (!create_) throw EInvalidOperation("Cannot create an instance of class " + name_);
    return create_(owner);
}

namespace {

struct ClassRegistry {
    std::map<String, TClass, bool (*)(const String&, const String&)> byName{
        [](const String& a, const String& b) { return CompareText(a, b) < 0; }};
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

}  // namespace

// A class registered twice under one name (a package loaded beside a program that
// declares the same class) resolves to the newer one until it is unregistered.
void RegisterClass(TClass cls) { Registry().byName[cls->ClassName()] = cls; }

void UnRegisterClass(TClass cls) {
    auto& byName = Registry().byName;
    auto it = byName.find(cls->ClassName());
    if (it != byName.end() && it->second == cls) byName.erase(it);
}

TClass GetClass(std::string_view name) {
    auto& byName = Registry().byName;
    auto it = byName.find(String(name));
    return it == byName.end() ? nullptr : it->second;
}

TClass FindClass(std::string_view name) {
    if (TClass cls = GetClass(name)) return cls;
    throw EClassNotFound("Class " + String(name) + " not found");
}

std::vector<TClass> RegisteredClasses() {
    std::vector<TClass> classes;
    for (auto& [name, cls] : Registry().byName) classes.push_back(cls);
    return classes;
}

// Builds class records; the only code that writes a TMetaClass.
struct MetaClassAccess {
    static std::unique_ptr<TMetaClass> New() { return std::unique_ptr<TMetaClass>(new TMetaClass); }
    static auto& Name(TMetaClass& m) { return m.name_; }
    static auto& UnitName(TMetaClass& m) { return m.unitName_; }
    static auto& Parent(TMetaClass& m) { return m.parent_; }
    static auto& InstanceSize(TMetaClass& m) { return m.instanceSize_; }
    static auto& TypeInfo(TMetaClass& m) { return m.typeInfo_; }
    static auto& Create(TMetaClass& m) { return m.create_; }
    static auto& OwnProps(TMetaClass& m) { return m.ownProps_; }
    static auto& AllProps(TMetaClass& m) { return m.allProps_; }
    static auto& Methods(TMetaClass& m) { return m.methods_; }
    static auto& Fields(TMetaClass& m) { return m.fields_; }
    static auto& Record(TMetaClass& m) { return m.record_; }
};

namespace detail {

std::unique_ptr<TMetaClass> NewMetaClass(std::string_view name, std::string_view unit,
                                         TClass parent, size_t instanceSize,
                                         TComponent* (*create)(TComponent*)) {
    auto meta = MetaClassAccess::New();
    MetaClassAccess::Name(*meta) = String(name);
    MetaClassAccess::UnitName(*meta) = String(unit);
    MetaClassAccess::Parent(*meta) = parent;
    MetaClassAccess::InstanceSize(*meta) = instanceSize;
    MetaClassAccess::Create(*meta) = create;
    return meta;
}

TPropInfo& ClassBuild::AddProperty(std::string_view name) {
    auto& own = MetaClassAccess::OwnProps(Meta);
    auto prop = std::make_unique<TPropInfo>();
    prop->Name = TShortString(name);
    prop->DeclaringClass = &Meta;
    own.push_back(std::move(prop));
    return *own.back();
}

void ClassBuild::AddMethod(std::unique_ptr<TMethodEntry> entry) {
    MetaClassAccess::Methods(Meta).push_back(std::move(entry));
}

void ClassBuild::AddField(TFieldEntry entry) { MetaClassAccess::Fields(Meta).push_back(entry); }

// Inherited properties come first; a property published again under the same name
// takes the ancestor's place.
void FinishMetaClass(TMetaClass& meta) {
    auto& all = MetaClassAccess::AllProps(meta);
    if (TClass parent = MetaClassAccess::Parent(meta)) all = parent->Properties();
    for (auto& prop : MetaClassAccess::OwnProps(meta)) {
        auto same = std::find_if(all.begin(), all.end(),
                                 [&](PPropInfo p) { return SameText(p->Name, prop->Name); });
        if (same != all.end())
            *same = prop.get();
        else
            all.push_back(prop.get());
    }
    if (all.size() > 16380)
        throw EPropertyError("Class " + meta.ClassName() + " publishes too many properties");

    auto record = std::make_unique<TClassTypeRecord>();
    record->Info.Kind = tkClass;
    record->Info.Name = TShortString(meta.ClassName());
    record->Info.Data = &record->Data;
    record->Data.ClassType = &meta;
    TClass parent = MetaClassAccess::Parent(meta);
    record->Data.ParentInfo = parent ? parent->ClassInfo() : nullptr;
    record->Data.PropCount = static_cast<int16_t>(all.size());
    record->Data.UnitName = TShortString(meta.UnitName());
    MetaClassAccess::TypeInfo(meta) = &record->Info;
    MetaClassAccess::Record(meta) = std::move(record);
}

}  // namespace detail
}  // namespace vcl
