// The package loader: dlopen and dlclose around the package's hooks, requirements
// found by name, and the list of loaded packages.
#include "vcl/packages.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

#include "packages_internal.h"
#include "vcl/sysutils.h"

VCL_PACKAGE("vcl50", "Component platform", vcl::TPackageFlags{.RunOnly = true})

namespace vcl {

namespace {

using Hook = void (*)();
using DescribeFunction = const detail::PackageDescriptor* (*)();

struct Package {
    HMODULE Handle = nullptr;
    const void* LinkMap = nullptr;
    String FileName;
    const detail::PackageDescriptor* Descriptor = nullptr;
    // One per LoadPackage and per package that requires this one. The record holds one
    // reference of the dynamic loader, whatever the count.
    int LoadCount = 1;
    bool Initializing = true;
    std::vector<HMODULE> Required;  // references this package holds on others
    std::vector<TClass> Classes;    // registered while its own code ran

    String Name() const { return Descriptor->Name; }
};

// The unit initialization of a package that the dynamic loader started.
struct UnitList {
    const detail::UnitInitializer* Begin;
    const detail::UnitInitializer* End;
};

// While LoadPackage opens a package: where the start-up routines of the libraries that
// the loader starts (the package, and any package it links) leave their units, in the
// order they started.
std::vector<UnitList>* deferredUnits = nullptr;

class DeferringScope {
public:
    explicit DeferringScope(std::vector<UnitList>& units) : outer_(deferredUnits) {
        deferredUnits = &units;
    }
    ~DeferringScope() { deferredUnits = outer_; }
    DeferringScope(const DeferringScope&) = delete;
    DeferringScope& operator=(const DeferringScope&) = delete;

private:
    std::vector<UnitList>* outer_;
};

void RunUnits(const UnitList& units) {
    for (const detail::UnitInitializer* unit = units.Begin; unit != units.End; ++unit)
        (*unit)(0, nullptr, environ);
}

const link_map* LinkMapOfHandle(HMODULE handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

std::unique_ptr<Package> MakePlatformPackage() {
    auto package = std::make_unique<Package>();
    package->Descriptor = ::vcl_package_info();
    auto map = static_cast<const link_map*>(
        detail::LinkMapOfAddress(reinterpret_cast<const void*>(&::vcl_package_info)));
    // An empty name is the program itself, when the platform is linked into it.
    const char* file = map && map->l_name[0] ? map->l_name : nullptr;
    package->Handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    package->LinkMap = map;
    package->FileName = file ? file : "";
    package->Initializing = false;
    return package;
}

struct PackageList {
    PackageList() { loaded.push_back(MakePlatformPackage()); }
    Package& Platform() { return *loaded.front(); }

    std::vector<std::unique_ptr<Package>> loaded;
    std::vector<const Package*> running;  // whose code runs now, innermost last
};

PackageList& Packages() {
    static PackageList list;
    return list;
}

Package* FindLoaded(HMODULE handle) {
    for (auto& package : Packages().loaded)
        if (package->Handle == handle) return package.get();
    return nullptr;
}

Package* FindByName(const String& name) {
    for (auto& package : Packages().loaded)
        if (SameText(package->Name(), name)) return package.get();
    return nullptr;
}

Package& Loaded(HMODULE module) {
    if (Package* package = module ? FindLoaded(module) : nullptr) return *package;
    throw EPackageError(Format("Module %p is not a loaded package", {module}));
}

[[noreturn]] void RefuseLoad(const String& fileName, const String& reason) {
    throw EPackageError("Cannot load package " + fileName + ": " + reason);
}

String LoaderError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

// A symbol of the package itself: dlsym also searches the libraries a package links,
// such as the platform, which is a package too.
void* OwnSymbol(const Package& package, const char* name) {
    void* address = dlsym(package.Handle, name);
    if (!address || detail::LinkMapOfAddress(address) != package.LinkMap) return nullptr;
    return address;
}

Hook OwnHook(const Package& package, const char* name) {
    return reinterpret_cast<Hook>(OwnSymbol(package, name));
}

class RunningScope {
public:
    explicit RunningScope(const Package& package) { Packages().running.push_back(&package); }
    ~RunningScope() { Packages().running.pop_back(); }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};

// Runs code of the package and records the classes it registers. Returns why they
// cannot stay, or empty: a class of the package may not take the name of one that was
// registered before, which would then stand for it. The caller undoes the step.
template <class Step>
[[nodiscard]] String RunAs(Package& package, Step step) {
    const std::vector<TClass> before = RegisteredClasses();
    {
        RunningScope scope(package);
        step();
    }
    for (TClass cls : RegisteredClasses()) {
        if (std::find(before.begin(), before.end(), cls) != before.end()) continue;
        auto taken = std::find_if(before.begin(), before.end(), [&](TClass earlier) {
            return SameText(earlier->ClassName(), cls->ClassName());
        });
        if (taken != before.end())
            return "its class " + cls->ClassName() + " of unit " + cls->UnitName() +
                   " takes the name of class " + (*taken)->ClassName() + " of unit " +
                   (*taken)->UnitName() + ", which is registered already";
        package.Classes.push_back(cls);
    }
    return {};
}

std::unique_ptr<Package> TakeFromList(const Package& package) {
    auto& loaded = Packages().loaded;
    auto it = std::find_if(loaded.begin(), loaded.end(),
                           [&](auto& entry) { return entry.get() == &package; });
    std::unique_ptr<Package> taken = std::move(*it);
    loaded.erase(it);
    return taken;
}

// Runs the unit finalization, by which the package's classes unregister themselves.
void Close(const Package& package) {
    detail::RemovePaletteEntries(&package, package.Classes);
    dlclose(package.Handle);
}

// Releases in reverse order; `failure`, else the first failure, is raised once all
// are released.
void Release(const std::vector<HMODULE>& modules, std::exception_ptr failure) {
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        try {
            UnloadPackage(*it);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

// Takes a package whose load failed out of the list, unloads it and releases what it
// required.
void Discard(const Package& package) {
    std::unique_ptr<Package> failed = TakeFromList(package);
    Close(*failed);
    Release(failed->Required, nullptr);
}

// The message of the exception being handled. Read it before the package that raised
// it is unloaded: the exception object may be of a class of the package.
String HandledMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown class";
    }
}

String FolderOf(const String& path) {
    size_t slash = path.rfind('/');
    return slash == String::npos ? String("./") : path.substr(0, slash + 1);
}

// A required package is taken from the process when the loader already has it (a
// package linked to it brought it in), else from the requiring package's folder.
String LocateRequirement(const Package& dependent, const String& name) {
    const String candidates[] = {"lib" + name + ".so", name + ".so"};
    for (const String& candidate : candidates) {
        if (HMODULE resident = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
            String path = LinkMapOfHandle(resident)->l_name;
            dlclose(resident);
            return path;
        }
    }
    String folder = FolderOf(dependent.FileName);
    for (const String& candidate : candidates)
        if (access((folder + candidate).c_str(), F_OK) == 0) return folder + candidate;
    RefuseLoad(dependent.FileName, "package " + dependent.Name() + " requires package " + name +
                                       ", which is not loaded and is neither " + candidates[0] +
                                       " nor " + candidates[1] + " in " + folder);
}

void LoadRequirements(Package& package) {
    for (const char* const* name = package.Descriptor->Requires; name && *name; ++name) {
        String required = *name;
        if (Package* found = FindByName(required)) {
            if (found->Initializing)
                RefuseLoad(package.FileName, "package " + package.Name() + " requires package " +
                                                 required + ", which is still being loaded: " +
                                                 "packages cannot require each other");
            ++found->LoadCount;
            package.Required.push_back(found->Handle);
            continue;
        }
        String path = LocateRequirement(package, required);
        HMODULE module = LoadPackage(path);
        package.Required.push_back(module);
        if (!SameText(Loaded(module).Name(), required))
            RefuseLoad(package.FileName, "package " + package.Name() + " requires package " +
                                             required + ", but " + path + " holds package " +
                                             Loaded(module).Name());
    }
}

// Why the freshly opened package cannot be used, or empty.
String Unusable(const Package& package) {
    const detail::PackageDescriptor* descriptor = package.Descriptor;
    if (!descriptor) return package.FileName + " is not a package: it has no package information";
    if (descriptor->Version != detail::PackageDescriptor::CurrentVersion || !descriptor->Name ||
        !*descriptor->Name)
        return package.FileName + " has package information of an unknown format";
    if (Package* other = FindByName(descriptor->Name))
        return "a package named " + other->Name() + " is already loaded from " + other->FileName;
    return {};
}

}  // namespace

namespace detail {

void StartPackageUnits(const UnitInitializer* begin, const UnitInitializer* end) {
    if (deferredUnits)
        deferredUnits->push_back({begin, end});
    else
        RunUnits({begin, end});
}

const void* RegisteringPackage() {
    auto& running = Packages().running;
    return running.empty() ? nullptr : running.back();
}

const void* PackageLinkMap(HMODULE module) {
    return Loaded(module).LinkMap;
}

const void* LinkMapOfAddress(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0)
        return nullptr;
    return map;
}

}  // namespace detail

HMODULE LoadPackage(const String& fileName) {
    if (fileName.empty()) throw EPackageError("Cannot load a package without a file name");
    // A name without a folder is the dynamic loader's to find in its library path.
    if (fileName.find('/') != String::npos)
        if (String reason = detail::PackageFileRefusal(fileName); !reason.empty())
            RefuseLoad(fileName, reason);
    auto package = std::make_unique<Package>();
    HMODULE handle = nullptr;
    std::vector<UnitList> units;
    {
        DeferringScope deferring(units);
        handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) RefuseLoad(fileName, LoaderError());
    if (Package* loaded = FindLoaded(handle)) {
        dlclose(handle);
        ++loaded->LoadCount;
        return handle;
    }

    package->Handle = handle;
    package->LinkMap = LinkMapOfHandle(handle);
    package->FileName = static_cast<const link_map*>(package->LinkMap)->l_name;
    if (auto describe = reinterpret_cast<DescribeFunction>(OwnSymbol(*package, "vcl_package_info")))
        package->Descriptor = describe();
    if (String reason = Unusable(*package); !reason.empty()) {
        Close(*package);
        RefuseLoad(fileName, reason);
    }
    // The exception is gone before the package, whose class it may be of, is closed.
    String refusal;
    try {
        refusal = RunAs(*package, [&] {
            for (const UnitList& list : units) RunUnits(list);
        });
    } catch (...) {
        refusal = "the unit initialization of package " + package->Name() +
                  " failed: " + HandledMessage();
    }
    if (!refusal.empty()) {
        Close(*package);
        RefuseLoad(fileName, refusal);
    }

    Package& loading = *Packages().loaded.emplace_back(std::move(package));
    try {
        LoadRequirements(loading);
    } catch (...) {
        Discard(loading);
        throw;
    }
    // Listed after what it requires, so that the list reads in dependency order.
    Packages().loaded.push_back(TakeFromList(loading));
    if (Hook initialize = OwnHook(loading, "vcl_package_initialize")) {
        String reason;
        try {
            reason = RunAs(loading, initialize);
        } catch (...) {
            reason = "its initialization failed: " + HandledMessage();
        }
        if (!reason.empty()) {
            Discard(loading);
            RefuseLoad(fileName, reason);
        }
    }
    loading.Initializing = false;
    return handle;
}

void UnloadPackage(HMODULE module) {
    Package& package = Loaded(module);
    if (package.Initializing)
        throw EPackageError("Package " + package.Name() + " cannot be unloaded while it loads");
    if (&package == &Packages().Platform() && package.LoadCount == 1)
        throw EPackageError("The platform package " + package.Name() + " cannot be unloaded");
    if (--package.LoadCount > 0) return;

    std::exception_ptr failure;
    if (Hook finalize = OwnHook(package, "vcl_package_finalize")) {
        RunningScope scope(package);
        try {
            finalize();
        } catch (...) {
            failure = std::make_exception_ptr(EPackageError(
                "Package " + package.Name() + " failed to finalize: " + HandledMessage()));
        }
    }
    std::unique_ptr<Package> unloaded = TakeFromList(package);
    Close(*unloaded);
    Release(unloaded->Required, failure);
}

bool RegisterPackage(HMODULE module) {
    Package& package = Loaded(module);
    Hook registerComponents = OwnHook(package, "vcl_package_register");
    if (!registerComponents) return false;
    // What the procedure registers before it fails is taken back: palette entries are
    // only added meanwhile, and the classes it registered are the ones new since.
    const size_t paletteBefore = detail::PaletteEntryCount();
    const std::vector<TClass> classesBefore = RegisteredClasses();
    const size_t recordedBefore = package.Classes.size();
    String reason;
    try {
        reason = RunAs(package, registerComponents);
    } catch (...) {
        reason = HandledMessage();
    }
    if (reason.empty()) return true;
    detail::DropPaletteEntriesFrom(paletteBefore);
    for (TClass cls : RegisteredClasses())
        if (std::find(classesBefore.begin(), classesBefore.end(), cls) == classesBefore.end())
            UnRegisterClass(cls);
    package.Classes.resize(recordedBefore);
    throw EPackageError("Package " + package.Name() + " failed to register: " + reason);
}

bool StartPackage(HMODULE module) {
    Package& package = Loaded(module);
    Hook start = OwnHook(package, "vcl_package_startup");
    if (!start) return false;
    String reason;
    try {
        reason = RunAs(package, start);
    } catch (...) {
        throw EPackageError("Package " + package.Name() + " failed to start: " + HandledMessage());
    }
    if (!reason.empty())
        throw EPackageError("Package " + package.Name() + " cannot start: " + reason);
    return true;
}

TPackageInfo GetPackageInfo(HMODULE module) {
    const Package& package = Loaded(module);
    const detail::PackageDescriptor& descriptor = *package.Descriptor;
    TPackageInfo info;
    info.Name = descriptor.Name;
    info.Description = descriptor.Description ? descriptor.Description : "";
    for (const char* const* name = descriptor.Requires; name && *name; ++name)
        info.Requires.emplace_back(*name);
    info.Flags = descriptor.Flags;
    info.FileName = package.FileName;
    return info;
}

std::vector<TClass> GetPackageClasses(HMODULE module) {
    const Package& package = Loaded(module);
    std::vector<TClass> registered = RegisteredClasses();
    std::vector<TClass> classes;
    for (TClass cls : package.Classes)
        if (std::find(registered.begin(), registered.end(), cls) != registered.end())
            classes.push_back(cls);
    return classes;
}

std::vector<HMODULE> GetLoadedPackages() {
    std::vector<HMODULE> modules;
    for (auto& package : Packages().loaded) modules.push_back(package->Handle);
    return modules;
}

HMODULE FindPackage(const String& name) {
    Package* package = FindByName(name);
    return package ? package->Handle : nullptr;
}

HMODULE PlatformPackage() {
    return Packages().Platform().Handle;
}

}  // namespace vcl
