// TObject, class records, method entries and the class registry.
#include "vcl/system.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

#include "packages_internal.h"
#include "vcl/dispatch.h"
#include "vcl/publish.h"
#include "vcl/sysutils.h"
#include "vcl/typinfo.h"

namespace vcl {

// Builds run-time class records, looks up their published members by name and keeps a by-name
// registry of classes. A record starts in NewMetaClass, takes its properties, methods and fields
// through ClassBuild, and is completed by FinishMetaClass, which merges the inherited properties
// and builds the name indexes that the Find methods read. So a parent's record has to be finished
// before its descendants' records are. Two process-wide tables, the live method entries and the
// registered classes, are each guarded by their own mutex.
struct vcl_publish_TObject : detail::Publisher<TObject> {
    using Publisher::Publisher;
    void Declare() {}
};

// The record is built on the first call, and the language runs the initializer of a local static
// once even when threads race to it. Later calls return the same pointer, so class records can be
// compared by address.
TClass TObject::StaticClass() {
    static const detail::ClassHolder holder(
        detail::BuildClass<TObject, vcl_publish_TObject>("TObject", "System"));
    return holder.Meta.get();
}

// FindField looks only at the fields a class declares itself, so the walk up the parents happens
// here. It starts at the object's actual class, so a field redeclared in a descendant hides the
// ancestor's. Null means no class in the chain has the name.
void* TObject::FieldAddress(std::string_view name) {
    for (TClass cls = ClassType(); cls; cls = cls->ClassParent())
        if (const TFieldEntry* field = cls->FindField(name)) return field->Address(*field, this);
    return nullptr;
}

void RaiseInvalidCast(const TObject* object, TClass target) {
    throw EInvalidCast("Invalid class typecast: " + object->ClassName() + " is not " +
                       target->ClassName());
}

namespace {

// The entries alive now. Entries are owned by class records, by modules and by
// closures, whose statics go away in any order at exit, so the set itself is never
// destroyed.
struct LiveEntries {
    std::mutex lock;
    std::unordered_set<const void*> entries;
};

LiveEntries& Live() {
    static LiveEntries* live = new LiveEntries;
    return *live;
}

}  // namespace

// The set records the entry's own address, so an entry has to stay where it was constructed; class
// records therefore hold theirs through unique_ptr.
TMethodEntry::TMethodEntry(const std::type_info& signature, Function invoker)
    : Signature(&signature), Invoker(invoker) {
    LiveEntries& live = Live();
    std::lock_guard guard(live.lock);
    live.entries.insert(this);
}

TMethodEntry::~TMethodEntry() {
    LiveEntries& live = Live();
    std::lock_guard guard(live.lock);
    live.entries.erase(this);
}

// Compares the address only and never reads through it, so it may be asked about a pointer to an
// entry that is already gone. True means that some entry lives there now; after a deletion a new
// entry can occupy the same address.
bool IsMethodEntry(const void* code) {
    LiveEntries& live = Live();
    std::lock_guard guard(live.lock);
    return live.entries.count(code) != 0;
}

namespace {

// The names of a class record's lists by position, as their indexes ask for them.
auto NamesOf(const std::vector<PPropInfo>& props) {
    // The returned function refers to the list instead of copying it, so it must not outlive the
    // list.
    return [&props](size_t at) -> std::string_view { return props[at]->Name.view(); };
}
auto NamesOf(const std::vector<std::unique_ptr<TMethodEntry>>& methods) {
    return [&methods](size_t at) -> std::string_view { return methods[at]->Name; };
}
auto NamesOf(const std::vector<TFieldEntry>& fields) {
    return [&fields](size_t at) -> std::string_view { return fields[at].Name; };
}

// Enters every entry of `list` into `index`.
template <class List>
void IndexNames(detail::NameIndex& index, const List& list) {
    for (size_t at = 0; at < list.size(); ++at) index.Add(at, NamesOf(list));
}

}  // namespace

TMetaClass::TMetaClass() = default;
TMetaClass::~TMetaClass() {
    detail::ForgetHandlerNames();
}

// A class counts as inheriting from itself. A null ancestor gives false, because the loop stops
// before comparing the null parent of the root.
bool TMetaClass::InheritsFrom(TClass ancestor) const {
    for (TClass cls = this; cls; cls = cls->parent_)
        if (cls == ancestor) return true;
    return false;
}

// Each record indexes only the methods it declares, so the search climbs the parents, and the
// nearest declaration of a name wins.
const TMethodEntry* TMetaClass::FindMethod(std::string_view name) const {
    for (TClass cls = this; cls; cls = cls->parent_) {
        const size_t at = cls->methodIndex_.Find(name, NamesOf(cls->methods_));
        if (at != detail::NameIndex::npos) return cls->methods_[at].get();
    }
    return nullptr;
}

// The address handed out is that of the TMethodEntry, not of machine code. IsMethodEntry and
// MethodName take the same kind of pointer. An unknown name gives null.
void* TMetaClass::MethodAddress(std::string_view name) const {
    return const_cast<TMethodEntry*>(FindMethod(name));
}

// The reverse of MethodAddress: it scans the methods of the class and its ancestors for the entry
// at this address, without reading through the pointer. Null or an entry from an unrelated class
// gives an empty name.
String TMetaClass::MethodName(const void* code) const {
    if (code == nullptr) return {};
    for (TClass cls = this; cls; cls = cls->parent_)
        for (auto& entry : cls->methods_)
            if (entry.get() == code) return entry->Name;
    return {};
}

const TFieldEntry* TMetaClass::FindField(std::string_view name) const {
    const size_t at = fieldIndex_.Find(name, NamesOf(fields_));
    return at == detail::NameIndex::npos ? nullptr : &fields_[at];
}

// No walk up the parents is needed, because allProps_ already holds the inherited properties
// merged with the class's own.
PPropInfo TMetaClass::FindProperty(std::string_view name) const {
    const size_t at = propIndex_.Find(name, NamesOf(allProps_));
    return at == detail::NameIndex::npos ? nullptr : allProps_[at];
}

TComponent* TMetaClass::Create(TComponent* owner) const {
    if (!create_) throw EInvalidOperation("Cannot create an instance of class " + name_);
    return create_(owner);
}

namespace {

struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// A registered class and where its registration was made, if known.
struct Registration {
    TClass Class;
    const void* Site;
    friend bool operator==(const Registration& a, TClass b) { return a.Class == b; }
};

// Every class registered under a name, the newest last: more than one only while a
// package's code runs, which its loader checks once the code is done. Classes
// unregister from static destructors of their modules in any order at exit, so the
// registry is never destroyed.
struct ClassRegistry {
    std::mutex lock;
    std::map<String, std::vector<Registration>, NameLess> byName;
};

ClassRegistry& Registry() {
    static ClassRegistry* registry = new ClassRegistry;
    return *registry;
}

// "class T of unit U", with the file of the module that registered it where that is
// known.
String DescribeRegistration(const Registration& registration) {
    String text =
        "class " + registration.Class->ClassName() + " of unit " + registration.Class->UnitName();
    Dl_info module;
    // dladdr finds the loaded module that contains an address. With no site, or when the lookup
    // fails, the text ends after the unit name.
    if (registration.Site && dladdr(registration.Site, &module) != 0 && module.dli_fname)
        text += String(" (in ") + module.dli_fname + ")";
    return text;
}

}  // namespace

namespace detail {

void RegisterClassFrom(TClass cls, const void* site) {
    if (cls == nullptr) return;
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    auto& classes = registry.byName[cls->ClassName()];
    // Registering the same class again does nothing and keeps its first site and its place in the
    // list.
    if (std::find(classes.begin(), classes.end(), cls) != classes.end()) return;
    // Outside package loading a second class under a taken name is refused. The list is not empty
    // in that case, so the throw leaves no empty entry behind for GetClass to trip over.
    if (!classes.empty() && RegisteringPackage() == nullptr)
        throw EComponentError("Cannot register " + DescribeRegistration({cls, site}) + ": " +
                              DescribeRegistration(classes.back()) +
                              " is registered under that name");
    classes.push_back({cls, site});
}

}  // namespace detail

void RegisterClass(TClass cls) {
    detail::RegisterClassFrom(cls, nullptr);
}

// Classes are registered one by one, so if one is refused, those before it stay registered.
void RegisterClasses(std::initializer_list<TClass> classes) {
    for (TClass cls : classes) RegisterClass(cls);
}

void UnRegisterClass(TClass cls) {
    if (cls == nullptr) return;
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    auto it = registry.byName.find(cls->ClassName());
    if (it == registry.byName.end()) return;
    std::erase(it->second, cls);
    // A name must not keep an empty list, since GetClass and RegisteredClasses call back() on it
    // unchecked. If A and then B were registered under one name, removing B leaves A, which
    // GetClass then returns again.
    if (it->second.empty()) registry.byName.erase(it);
}

TClass GetClass(std::string_view name) {
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    auto it = registry.byName.find(String(name));
    return it == registry.byName.end() ? nullptr : it->second.back().Class;
}

TClass FindClass(std::string_view name) {
    if (TClass cls = GetClass(name)) return cls;
    throw EClassNotFound("Class " + String(name) + " not found");
}

// Gives one class for each name, the newest, in the map's name order. The result is a copy, so the
// caller can go through it without holding the lock.
std::vector<TClass> RegisteredClasses() {
    ClassRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    std::vector<TClass> classes;
    for (auto& [name, registered] : registry.byName) classes.push_back(registered.back().Class);
    return classes;
}

// Builds class records; the only code that writes a TMetaClass.
struct MetaClassAccess {
    static std::unique_ptr<TMetaClass> New() { return std::unique_ptr<TMetaClass>(new TMetaClass); }
    static auto& Name(TMetaClass& m) { return m.name_; }
    static auto& UnitName(TMetaClass& m) { return m.unitName_; }
    static auto& CppType(TMetaClass& m) { return m.cppType_; }
    static auto& OverridesNotification(TMetaClass& m) { return m.overridesNotification_; }
    static auto& NotifiedOfLinksOnly(TMetaClass& m) { return m.notifiedOfLinksOnly_; }
    static auto& Parent(TMetaClass& m) { return m.parent_; }
    static auto& InstanceSize(TMetaClass& m) { return m.instanceSize_; }
    static auto& TypeInfo(TMetaClass& m) { return m.typeInfo_; }
    static auto& Create(TMetaClass& m) { return m.create_; }
    static auto& OwnProps(TMetaClass& m) { return m.ownProps_; }
    static auto& AllProps(TMetaClass& m) { return m.allProps_; }
    static auto& Methods(TMetaClass& m) { return m.methods_; }
    static auto& Fields(TMetaClass& m) { return m.fields_; }
    static auto& Record(TMetaClass& m) { return m.record_; }
    // The indexes store positions in the lists, so this has to run once the lists are final.
    // Properties are indexed from the merged list, methods and fields from the class's own.
    static void IndexNames(TMetaClass& m) {
        vcl::IndexNames(m.propIndex_, m.allProps_);
        vcl::IndexNames(m.methodIndex_, m.methods_);
        vcl::IndexNames(m.fieldIndex_, m.fields_);
    }
};

namespace detail {

std::unique_ptr<TMetaClass> NewMetaClass(std::string_view name, std::string_view unit,
                                         TClass parent, size_t instanceSize,
                                         TComponent* (*create)(TComponent*),
                                         const std::type_info& cppType,
                                         TNotificationUse notifications) {
    auto meta = MetaClassAccess::New();
    // Keeping the address is enough, because a type_info object lives until the program ends.
    MetaClassAccess::CppType(*meta) = &cppType;
    MetaClassAccess::OverridesNotification(*meta) = notifications.Overridden;
    MetaClassAccess::NotifiedOfLinksOnly(*meta) = notifications.LinksOnly;
    MetaClassAccess::Name(*meta) = String(name);
    MetaClassAccess::UnitName(*meta) = String(unit);
    MetaClassAccess::Parent(*meta) = parent;
    MetaClassAccess::InstanceSize(*meta) = instanceSize;
    MetaClassAccess::Create(*meta) = create;
    return meta;
}

// The returned reference stays valid while more properties are added: the vector holds pointers,
// so its growth moves those and not the TPropInfo itself.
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

// Fields are stored by value, so adding one can move the others. Pointers from FindField are
// lasting only once all fields are in.
void ClassBuild::AddField(TFieldEntry entry) {
    MetaClassAccess::Fields(Meta).push_back(entry);
}

// Inherited properties come first; a property published again under the same name
// takes the ancestor's place.
void FinishMetaClass(TMetaClass& meta) {
    auto& all = MetaClassAccess::AllProps(meta);
    TClass parent = MetaClassAccess::Parent(meta);
    // Copies the parent's merged list, whose pointers still lead to properties owned by ancestor
    // records; those records must outlive this one's use.
    if (parent) all = parent->Properties();
    for (auto& prop : MetaClassAccess::OwnProps(meta)) {
        auto same = std::find_if(all.begin(), all.end(), [&](PPropInfo p) {
            return SameName(p->Name.view(), prop->Name.view());
        });
        // Replacing in place keeps the inherited positions. With a parent list of Left, Name and
        // own properties Name, Color, the result is Left, the new Name, Color.
        if (same != all.end())
            *same = prop.get();
        else
            all.push_back(prop.get());
    }
    // Checked after merging, so replaced properties count once, and before the count is narrowed
    // to 16 bits below.
    if (all.size() > MaxPublishedProperties)
        throw EPropertyError("Class " + meta.ClassName() + " publishes too many properties");

    auto record = std::make_unique<TClassTypeRecord>();
    record->Info.Kind = tkClass;
    record->Info.Name = TShortString(meta.ClassName());
    record->Info.Data = &record->Data;
    record->Data.ClassType = &meta;
    record->Data.ParentInfo = parent ? parent->ClassInfo() : nullptr;
    record->Data.PropCount = static_cast<int16_t>(all.size());
    record->Data.UnitName = TShortString(meta.UnitName());
    // The record is on the heap, so this pointer into it stays good when its ownership moves to
    // the class on the next line.
    MetaClassAccess::TypeInfo(meta) = &record->Info;
    MetaClassAccess::Record(meta) = std::move(record);
    MetaClassAccess::IndexNames(meta);
}

}  // namespace detail
}  // namespace vcl
