// Packages: loading and unloading, unit data and hooks, requirements, the palette and
// package resources, against the test packages built next to this program.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "packages/sample/sample_probe.h"
#include "vcl/classes.h"
#include "vcl/packages.h"
#include "vcl/sysutils.h"
#include "vcl/typinfo.h"

namespace vcl {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Two bare component classes that belong to this program and to no package. The palette tests use
// them to tell the program's own entries, which stay, from those that leave with a package.
class TPaletteGizmo : public TComponent {
    VCL_CLASS(TPaletteGizmo, TComponent)
public:
    using TComponent::TComponent;
};
VCL_PUBLISHED(TPaletteGizmo, "PackagesTest") {}

class TPaletteGadget : public TComponent {
    VCL_CLASS(TPaletteGadget, TComponent)
public:
    using TComponent::TComponent;
};
VCL_PUBLISHED(TPaletteGadget, "PackagesTest") {}

// The test libraries are built into the folder of this program.
String BuiltFile(const char* name) {
    // Linux keeps /proc/self/exe as a link to the running executable, so the folder found does not
    // depend on the directory the tests are started from. read_symlink raises if the link cannot
    // be read.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

String SamplePath() {
    return BuiltFile(VCL_TEST_SAMPLEPKG_FILE);
}

// Function is a function type, usually the decltype of a declaration in sample_probe.h, so the
// untyped address from dlsym gets the declared signature back. ADD_FAILURE records the failure
// without ending the test, so a null still reaches the caller. The pointer leads into the
// package's code and must not be called once the package is unloaded.
template <class Function>
Function* Probe(HMODULE module, const char* name) {
    auto* function = reinterpret_cast<Function*>(dlsym(module, name));
    if (!function) ADD_FAILURE() << "the sample package exports no " << name;
    return function;
}

// Tells whether the dynamic loader still holds the file. RTLD_NOLOAD yields a handle only for a
// library already in the process, but a handle it yields counts as one more use. Without the
// dlclose this check would itself keep the library resident and spoil the next one.
bool Resident(const String& file) {
    void* handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// A package loaded for one test, unloaded at its end unless the test did so.
class ScopedPackage {
public:
    // If LoadPackage raises, the constructor does not complete and the destructor does not run, so
    // there is nothing to unload.
    explicit ScopedPackage(const String& file) : module_(LoadPackage(file)) {}
    // An exception leaving a destructor would end the program, so a failed unload is turned into a
    // test failure here. After Unload the handle is null and nothing is done.
    ~ScopedPackage() {
        try {
            if (module_) UnloadPackage(module_);
        } catch (const Exception& error) {
            ADD_FAILURE() << error.Message;
        }
    }
    // A copy would hold the same handle and unload the package a second time, taking away a use
    // that belongs to someone else.
    ScopedPackage(const ScopedPackage&) = delete;
    ScopedPackage& operator=(const ScopedPackage&) = delete;

    HMODULE get() const { return module_; }
    // The handle is cleared before UnloadPackage is called. If that raises, as it does for
    // TroubledPkg, whose finalization fails, the destructor finds null and does not try again.
    void Unload() { UnloadPackage(std::exchange(module_, nullptr)); }

private:
    HMODULE module_;
};

// Gives each test a scratch folder of its own and checks afterwards that the test left no package
// loaded but the platform.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string and not
        // a literal. scratch_ is set only once the folder exists.
        String pattern = (std::filesystem::temp_directory_path() / "packages_test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
    }
    void TearDown() override {
        // The test body has returned by now, so its ScopedPackage objects are gone. A package
        // still listed was leaked by this very test, and is reported here instead of upsetting a
        // later one.
        EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage()));
        std::filesystem::remove_all(scratch_);
    }

    // A copy of the sample package in a folder of its own.
    String SampleCopy() {
        // The copy keeps the file name but is a different file, so the dynamic loader treats it as
        // a separate library. copy_file raises if the target exists, so a test can call this once.
        std::filesystem::path copy = scratch_ / VCL_TEST_SAMPLEPKG_FILE;
        std::filesystem::copy_file(SamplePath(), copy);
        return copy.string();
    }

    std::filesystem::path scratch_;
};

TEST_F(PackageTest, SamplePackageDescribesItself) {
    ScopedPackage sample(SamplePath());
    TPackageInfo info = GetPackageInfo(sample.get());
    EXPECT_EQ(info.Name, "SamplePkg");
    EXPECT_EQ(info.Description, "Sample components for the package tests");
    EXPECT_THAT(info.Requires, ElementsAre("vcl50"));
    EXPECT_TRUE(info.Flags.DesignOnly);
    EXPECT_FALSE(info.Flags.RunOnly);
    // Compares the files themselves, so a different spelling of the same path does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(info.FileName, SamplePath()));
    EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage(), sample.get()));
    // The package calls itself SamplePkg; the lookup by name ignores letter case.
    EXPECT_EQ(FindPackage("samplepkg"), sample.get());
}

TEST_F(PackageTest, PlatformIsAPackageThatStaysLoaded) {
    TPackageInfo info = GetPackageInfo(PlatformPackage());
    EXPECT_EQ(info.Name, "vcl50");
    EXPECT_TRUE(info.Flags.RunOnly);
    EXPECT_TRUE(info.Requires.empty());
    EXPECT_EQ(FindPackage("VCL50"), PlatformPackage());
    EXPECT_THROW(UnloadPackage(PlatformPackage()), EPackageError);

    // Loading the platform's own file yields the module already there and counts one use. The
    // unload below gives that use back, and the next one is refused again, which shows the count
    // returned to where it began.
    HMODULE again = LoadPackage(info.FileName);
    EXPECT_EQ(again, PlatformPackage());
    UnloadPackage(again);
    EXPECT_THROW(UnloadPackage(PlatformPackage()), EPackageError);
}

TEST_F(PackageTest, HooksRunAfterUnitInitializationAndBeforeUnitFinalization) {
    ScopedPackage sample(SamplePath());
    auto loadEvents = Probe<decltype(sample_load_events)>(sample.get(), "sample_load_events");
    ASSERT_NE(loadEvents, nullptr);
    // The hook's text reports whether TSampleWidget was registered when it ran, so these two lines
    // pin down the whole order: unit initialization, class registration, initialization hook.
    EXPECT_THAT(*loadEvents(), ElementsAre("unit initialization",
                                           "initialization hook: TSampleWidget registered"));

    // The events go into a vector of the test, because data inside the package can no longer be
    // read after the unload. The vector has to outlive the Unload call, during which the package
    // writes to it.
    std::vector<String> unloadEvents;
    Probe<decltype(sample_watch_unload)>(sample.get(), "sample_watch_unload")(&unloadEvents);
    sample.Unload();
    EXPECT_THAT(unloadEvents,
                ElementsAre("finalization hook: TSampleWidget registered", "unit finalization"));
}

TEST_F(PackageTest, ClassesAreRegisteredAndCreatableWhileThePackageIsLoaded) {
    ScopedPackage sample(SamplePath());
    TClass widget = FindClass("TSampleWidget");
    TClass gauge = FindClass("TSampleGauge");
    EXPECT_EQ(widget->UnitName(), "SampleWidgets");
    EXPECT_EQ(gauge->ClassParent(), widget);
    // The two classes are compared as a set, so the test does not depend on the order in which the
    // package registers them.
    EXPECT_THAT(GetPackageClasses(sample.get()), UnorderedElementsAre(widget, gauge));
    {
        // The block ends before sample.Unload(), so the component goes with its owner while the
        // package's code is still mapped. Destroying it later would run a destructor that is no
        // longer there.
        TComponent owner(nullptr);
        TComponent* made = gauge->Create(&owner);
        EXPECT_EQ(made->ClassType(), gauge);
        EXPECT_EQ(made->Owner(), &owner);
        // The property is read and set by name through the type information, starting at 16.
        // Setting -5 reads back as 1, so the write went through the setter and not straight into a
        // field.
        EXPECT_EQ(GetOrdProp(made, "Size"), 16);
        SetOrdProp(made, "Size", -5);
        EXPECT_EQ(GetOrdProp(made, "Size"), 1);  // the package's setter clamps
        EXPECT_EQ(GetOrdProp(made, "Shape"), 1);
    }
    sample.Unload();
    // GetClass answers null for an unknown name where FindClass raises; both are tried on classes
    // that have just left.
    EXPECT_EQ(GetClass("TSampleWidget"), nullptr);
    EXPECT_THROW(FindClass("TSampleGauge"), EClassNotFound);
}

TEST_F(PackageTest, PackageLoadedAgainStartsWithFreshUnitData) {
    // Had the library stayed mapped after the first round, its counter would go on and the second
    // round would read 3 and 4 instead of 1 and 2. The Resident check rules that out directly.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ScopedPackage sample(SamplePath());
        auto next = Probe<decltype(sample_next_count)>(sample.get(), "sample_next_count");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next(), 1);
        EXPECT_EQ(next(), 2);
        sample.Unload();
        EXPECT_FALSE(Resident(SamplePath()));
    }
}

TEST_F(PackageTest, LoadingALoadedPackageOnlyCountsIt) {
    ScopedPackage first(SamplePath());
    auto next = Probe<decltype(sample_next_count)>(first.get(), "sample_next_count");
    auto loadEvents = Probe<decltype(sample_load_events)>(first.get(), "sample_load_events");
    ASSERT_TRUE(next && loadEvents);
    EXPECT_EQ(next(), 1);

    // The same handle comes back, the counter goes on from 1 to 2 instead of starting afresh, and
    // the event list keeps its two entries, so neither unit initialization nor the hook ran again.
    ScopedPackage second(SamplePath());
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(next(), 2);
    EXPECT_EQ(loadEvents()->size(), 2u);
    // Two loads need two unloads. The first leaves the classes registered and the counter running
    // to 3; the second takes the package away.
    second.Unload();
    EXPECT_NE(GetClass("TSampleWidget"), nullptr);
    EXPECT_EQ(next(), 3);
    first.Unload();
    EXPECT_EQ(GetClass("TSampleWidget"), nullptr);
}

TEST_F(PackageTest, RegisterFillsThePaletteUntilThePackageUnloads) {
    ScopedPackage sample(SamplePath());
    TClass widget = FindClass("TSampleWidget");
    TClass gauge = FindClass("TSampleGauge");
    // Loading registers the classes but does not put them on the palette; that takes
    // RegisterPackage.
    EXPECT_THAT(GetPaletteClasses("Samples"), Not(Contains(widget)));

    ASSERT_TRUE(RegisterPackage(sample.get()));
    // Called twice on purpose: a second registration must not enter the classes again, or the
    // exact list checked below would hold four entries.
    ASSERT_TRUE(RegisterPackage(sample.get()));
    EXPECT_THAT(GetPalettePages(), Contains("Samples"));
    EXPECT_THAT(GetPaletteClasses("SAMPLES"), ElementsAre(widget, gauge));

    // The program's own entry on the package's page stays; the program's entry of a
    // package class goes with the package.
    RegisterComponents("Samples", {TPaletteGizmo::StaticClass()});
    // The gauge is the sole class on this page, so when the package takes it away the page goes
    // too. The page "Samples" remains because the program's gizmo is still on it.
    RegisterComponents("Borrowed from the sample", {gauge});
    sample.Unload();
    EXPECT_THAT(GetPaletteClasses("Samples"), ElementsAre(TPaletteGizmo::StaticClass()));
    EXPECT_THAT(GetPalettePages(), Not(Contains("Borrowed from the sample")));
    EXPECT_EQ(GetClass("TPaletteGizmo"), TPaletteGizmo::StaticClass());
}

TEST_F(PackageTest, ResourceBitmapIsFoundByPackageAndName) {
    ScopedPackage sample(SamplePath());
    // The name is given in mixed case and the resource is stored in capitals, so the lookup has to
    // ignore case.
    const TBitmapResource* bitmap = FindPackageResource(sample.get(), "TSampleWidget");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_STREQ(bitmap->Name, "TSAMPLEWIDGET");
    EXPECT_EQ(bitmap->Width, 20);
    EXPECT_EQ(bitmap->Height, 20);
    EXPECT_EQ(bitmap->ColorCount(), 16);
    // Mismatches are counted so that a bad bitmap gives one failure and not up to 400. The
    // expected picture is a diagonal pattern through all 16 colours: at (19, 19) the index is 38 %
    // 16 = 6.
    int wrong = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) wrong += bitmap->PixelIndex(x, y) != (x + y) % 16;
    EXPECT_EQ(wrong, 0);

    // A loaded package without the bitmap gives null, not an exception, and the search stays
    // within the package named: the platform does not answer for the sample's resource.
    EXPECT_EQ(FindPackageResource(sample.get(), "TSAMPLEGAUGE"), nullptr);
    EXPECT_EQ(FindPackageResource(PlatformPackage(), "TSAMPLEWIDGET"), nullptr);
    // Unload sets the wrapper's handle to null, so the value is saved first. The call below then
    // tests a handle that was once valid, not a null one.
    HMODULE unloaded = sample.get();
    sample.Unload();
    EXPECT_THROW(FindPackageResource(unloaded, "TSAMPLEWIDGET"), EPackageError);
}

TEST_F(PackageTest, RequiredPackageComesFromTheSameFolderAndGoesWithItsUser) {
    {
        ScopedPackage dependent(BuiltFile(VCL_TEST_DEPENDENTPKG_FILE));
        HMODULE sample = FindPackage("SamplePkg");
        ASSERT_NE(sample, nullptr);
        EXPECT_TRUE(std::filesystem::equivalent(GetPackageInfo(sample).FileName, SamplePath()));
        // The requirement stands before the package that needs it, since it has to be loaded
        // first.
        EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage(), sample, dependent.get()));
        EXPECT_FALSE(RegisterPackage(dependent.get()));
    }
    // The dependent package held the one use of the sample, so the sample left with it.
    EXPECT_EQ(FindPackage("SamplePkg"), nullptr);

    // This time the test holds a use of its own. The dependent package finds the sample loaded,
    // and releasing it at the end of the block must not unload it under the test.
    ScopedPackage sample(SamplePath());
    {
        ScopedPackage dependent(BuiltFile(VCL_TEST_DEPENDENTPKG_FILE));
        EXPECT_EQ(FindPackage("SamplePkg"), sample.get());
    }
    EXPECT_EQ(FindPackage("SamplePkg"), sample.get());
    EXPECT_NE(GetClass("TSampleWidget"), nullptr);
}

TEST_F(PackageTest, RequiredPackageAlreadyInTheProcessIsAdopted) {
    // As when a package linked to it brought it in: not from the requiring one's folder.
    String elsewhere = SampleCopy();
    // Opened with dlopen directly, so the library is in the process without having gone through
    // LoadPackage. The copy sits in the scratch folder, which lets the file name below show that
    // this one was taken and not the sample beside the dependent package.
    void* resident = dlopen(elsewhere.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(resident, nullptr) << dlerror();
    {
        ScopedPackage dependent(BuiltFile(VCL_TEST_DEPENDENTPKG_FILE));
        EXPECT_EQ(FindPackage("SamplePkg"), resident);
        EXPECT_EQ(GetPackageInfo(resident).FileName, elsewhere);
    }
    // The package is forgotten while the test's own dlopen handle still holds the library. Once
    // that handle is closed the library must be gone; if it stayed, the adoption would have kept a
    // use it never gave back.
    EXPECT_EQ(FindPackage("SamplePkg"), nullptr);
    dlclose(resident);
    EXPECT_FALSE(Resident(elsewhere));
}

TEST_F(PackageTest, FailedLoadsExplainAndLeaveNothingBehind) {
    String text = (scratch_ / "libText.so").string();
    // 200 bytes are more than an ELF header takes, so the loader complains of the header's content
    // and not of a file too short. The unnamed stream is destroyed at the end of the statement,
    // which writes and closes the file before it is loaded.
    std::ofstream(text) << String(200, 'x');
    // The orphan beside a file of its requirement's name that holds another package.
    std::filesystem::path misled = scratch_ / VCL_TEST_ORPHANPKG_FILE;
    std::filesystem::copy_file(BuiltFile(VCL_TEST_ORPHANPKG_FILE), misled);
    // The sample under the file name the orphan looks for: the file is found and opens, but the
    // package inside calls itself SamplePkg.
    std::filesystem::copy_file(SamplePath(), scratch_ / "libMissingPkg.so");
    struct Case {
        const char* what;
        String file;
        String reason;
    };
    const Case cases[] = {
        {"no file name", "", "without a file name"},
        {"missing file", BuiltFile("libNoSuchPkg.so"), "cannot open shared object file"},
        {"not a shared library", text, "invalid ELF header"},
        {"not a package", BuiltFile(VCL_TEST_PLAINLIBRARY_FILE),
         "is not a package: it has no package information"},
        {"missing requirement", BuiltFile(VCL_TEST_ORPHANPKG_FILE),
         "requires package MissingPkg, which is not loaded and is neither libMissingPkg.so "
         "nor MissingPkg.so in"},
        {"requires itself", BuiltFile(VCL_TEST_SELFISHPKG_FILE),
         "requires package SelfishPkg, which is still being loaded"},
        {"requirement is another package", misled.string(),
         "requires package MissingPkg, but " + (scratch_ / "libMissingPkg.so").string() +
             " holds package SamplePkg"},
    };
    // Each case must name both the reason and the file, and leave the list of packages as it was.
    // Residence is not asked for the case without a file name, which has no library to ask about.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LoadPackage(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const EPackageError& error) {
            EXPECT_THAT(error.Message, HasSubstr(c.reason));
            EXPECT_THAT(error.Message, HasSubstr(c.file));
        }
        EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage()));
        if (!c.file.empty()) {
            EXPECT_FALSE(Resident(c.file));
        }
    }
    // Classes that a failed load had already registered must be withdrawn, and the misnamed
    // requirement, loaded on the orphan's behalf, must be gone as well.
    EXPECT_EQ(GetClass("TOrphanGadget"), nullptr);
    EXPECT_EQ(GetClass("TSampleWidget"), nullptr);
    EXPECT_FALSE(Resident((scratch_ / "libMissingPkg.so").string()));
}

TEST_F(PackageTest, FailedInitializationHookUnloadsThePackage) {
    String troubled = BuiltFile(VCL_TEST_TROUBLEDPKG_FILE);
    // The environment is how the test tells the package to fail, and it is shared by the whole
    // process. It has to be unset again before another test loads this same file.
    setenv("TROUBLED_PKG_INIT", "fail", 1);
    try {
        LoadPackage(troubled);
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& error) {
        EXPECT_THAT(error.Message,
                    HasSubstr("its initialization failed: TroubledPkg cannot initialize"));
    }
    unsetenv("TROUBLED_PKG_INIT");
    EXPECT_FALSE(Resident(troubled));
    EXPECT_EQ(GetClass("TTroubledGadget"), nullptr);
}

TEST_F(PackageTest, StaticConstructorThatRaisesFailsTheLoadAndUnloadsThePackage) {
    String troubled = BuiltFile(VCL_TEST_TROUBLEDPKG_FILE);
    struct Case {
        const char* mode;
        const char* reason;
    };
    // The "int" mode raises something that is no Exception and has no message, so the report can
    // only speak of an unknown class. Such a value must still be caught and turned into an
    // EPackageError.
    const Case cases[] = {
        {"exception", "TroubledPkg unit cannot start"},
        {"int", "an exception of an unknown class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        setenv("TROUBLED_PKG_UNIT", c.mode, 1);
        try {
            LoadPackage(troubled);
            ADD_FAILURE() << "loaded";
        } catch (const EPackageError& error) {
            EXPECT_THAT(error.Message, HasSubstr(troubled));
            EXPECT_THAT(error.Message,
                        HasSubstr(String("the unit initialization of package TroubledPkg "
                                         "failed: ") +
                                  c.reason));
        }
        unsetenv("TROUBLED_PKG_UNIT");
        EXPECT_FALSE(Resident(troubled));
        EXPECT_EQ(GetClass("TTroubledGadget"), nullptr) << "registered before the failure";
    }
    // The host runs on, and the package loads once its unit can start.
    HMODULE module = LoadPackage(troubled);
    EXPECT_NE(GetClass("TTroubledGadget"), nullptr);
    EXPECT_THROW(UnloadPackage(module), EPackageError);  // its finalization always raises
    EXPECT_FALSE(Resident(troubled));
}

TEST_F(PackageTest, FailedFinalizationHookStillUnloadsThePackage) {
    String troubled = BuiltFile(VCL_TEST_TROUBLEDPKG_FILE);
    HMODULE module = LoadPackage(troubled);
    EXPECT_NE(GetClass("TTroubledGadget"), nullptr);
    try {
        // The error is raised although the unload goes through: afterwards the library and its
        // class are gone. A caller that catches it must not unload the module again.
        UnloadPackage(module);
        ADD_FAILURE() << "unloaded without complaint";
    } catch (const EPackageError& error) {
        EXPECT_EQ(error.Message,
                  "Package TroubledPkg failed to finalize: TroubledPkg cannot finalize");
    }
    EXPECT_FALSE(Resident(troubled));
    EXPECT_EQ(GetClass("TTroubledGadget"), nullptr);
}

TEST_F(PackageTest, FailedRegisterTakesBackWhatItRegisteredAndNamesThePackage) {
    struct Case {
        const char* mode;
        const char* reason;
    };
    const Case cases[] = {
        {"exception", "TroubledPkg cannot register"},
        {"int", "an exception of an unknown class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ScopedPackage troubled(BuiltFile(VCL_TEST_TROUBLEDPKG_FILE));
        // The palette is shared by the whole program and may hold pages of other tests, so the
        // test compares it with a snapshot instead of expecting it to be empty.
        const std::vector<String> pagesBefore = GetPalettePages();
        setenv("TROUBLED_PKG_REGISTER", c.mode, 1);
        try {
            RegisterPackage(troubled.get());
            ADD_FAILURE() << "registered";
        } catch (const EPackageError& error) {
            EXPECT_EQ(error.Message, String("Package TroubledPkg failed to register: ") + c.reason);
        }
        unsetenv("TROUBLED_PKG_REGISTER");
        EXPECT_EQ(GetPalettePages(), pagesBefore);
        EXPECT_TRUE(GetPaletteClasses("Troubled").empty());
        // Only the palette entries are taken back. The class itself was registered by the load,
        // not by Register, and stays with the package.
        TClass gadget = FindClass("TTroubledGadget");
        EXPECT_THAT(GetPackageClasses(troubled.get()), ElementsAre(gadget));

        // The package stays usable: a Register that succeeds fills the palette.
        EXPECT_TRUE(RegisterPackage(troubled.get()));
        EXPECT_THAT(GetPaletteClasses("Troubled"), ElementsAre(gadget));
        EXPECT_THROW(troubled.Unload(), EPackageError);  // its finalization always raises
    }
    EXPECT_TRUE(GetPaletteClasses("Troubled").empty());
}

TEST_F(PackageTest, PackageClassCannotTakeTheNameOfARegisteredClass) {
    String impostor = BuiltFile(VCL_TEST_IMPOSTORPKG_FILE);
    try {
        LoadPackage(impostor);
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& error) {
        EXPECT_THAT(error.Message, HasSubstr(impostor));
        EXPECT_THAT(error.Message,
                    HasSubstr("its class TStringList of unit Impostors takes the name of class "
                              "TStringList of unit Classes, which is registered already"));
    }
    EXPECT_FALSE(Resident(impostor));
    // The refused package must not have replaced the platform's class: the name still leads to the
    // original.
    EXPECT_EQ(FindClass("TStringList"), TStringList::StaticClass());
}

TEST_F(PackageTest, SecondPackageOfTheSameNameIsRefused) {
    ScopedPackage sample(SamplePath());
    TClass widget = FindClass("TSampleWidget");
    // The same package in another file, so it is the name inside that clashes and not the path.
    // Loading the first path again would merely count one more use.
    String copy = SampleCopy();
    try {
        LoadPackage(copy);
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& error) {
        EXPECT_THAT(error.Message, HasSubstr("a package named SamplePkg is already loaded from"));
    }
    EXPECT_FALSE(Resident(copy));
    EXPECT_EQ(FindClass("TSampleWidget"), widget);
    EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage(), sample.get()));
}

TEST_F(PackageTest, ModulesThatAreNoLoadedPackagesAreRefused) {
    HMODULE unloaded = LoadPackage(SamplePath());
    UnloadPackage(unloaded);
    int notAModule = 0;
    // Three kinds of bad handle: null, an address that is no module at all, and one that was valid
    // until the package was unloaded.
    const HMODULE modules[] = {nullptr, &notAModule, unloaded};
    // The lambdas drop the results, so functions of different signatures fit one type. Three
    // handles and five uses make fifteen calls, each of which must raise.
    const std::function<void(HMODULE)> uses[] = {
        UnloadPackage,
        [](HMODULE m) { RegisterPackage(m); },
        [](HMODULE m) { GetPackageInfo(m); },
        [](HMODULE m) { GetPackageClasses(m); },
        [](HMODULE m) { FindPackageResource(m, "TSAMPLEWIDGET"); },
    };
    for (HMODULE module : modules)
        for (const auto& use : uses) EXPECT_THROW(use(module), EPackageError);
}

TEST(Palette, PagesKeepTheOrderOfTheirFirstUse) {
    TClass gizmo = TPaletteGizmo::StaticClass();
    TClass gadget = TPaletteGadget::StaticClass();
    RegisterComponents("Order Zeta", {gizmo});
    RegisterComponents("Order Alpha", std::vector<TClass>{gadget});
    // Names the first page in other letter case. No new page comes of it: the gadget is appended,
    // and the gizmo, already there, is not entered twice, which leaves gizmo, gadget.
    RegisterComponents("order ZETA", {gadget, gizmo});

    // Other tests leave pages on the shared palette, so only those starting with "Order" are
    // compared.
    std::vector<String> pages;
    for (const String& page : GetPalettePages())
        if (page.starts_with("Order")) pages.push_back(page);
    EXPECT_THAT(pages, ElementsAre("Order Zeta", "Order Alpha"));
    EXPECT_THAT(GetPaletteClasses("ORDER zeta"), ElementsAre(gizmo, gadget));
    EXPECT_TRUE(GetPaletteClasses("Order Nowhere").empty());
}

TEST(Palette, RegisterComponentsRegistersTheClasses) {
    TClass gadget = TPaletteGadget::StaticClass();
    // An earlier test may have registered the class already. Removing it first makes the check
    // below prove that RegisterComponents did it, whatever order the tests run in.
    UnRegisterClass(gadget);
    ASSERT_EQ(GetClass("TPaletteGadget"), nullptr);
    RegisterComponents("Registering", {gadget});
    EXPECT_EQ(GetClass("TPaletteGadget"), gadget);
}

TEST(Palette, RegisterComponentsChecksEveryClassBeforeItRegistersAny) {
    TClass gizmo = TPaletteGizmo::StaticClass();
    struct Case {
        const char* what;
        String page;
        std::vector<TClass> classes;
    };
    // In the last two cases a good class stands before the bad one. Registering as it goes would
    // leave the page "Refused" behind with the gizmo on it, which the check of the pages would
    // reveal.
    const Case cases[] = {
        {"empty page", "", {gizmo}},
        {"blank page", "  ", {gizmo}},
        {"nil class", "Refused", {gizmo, nullptr}},
        {"no component", "Refused", {gizmo, TStringList::StaticClass()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(RegisterComponents(c.page, c.classes), EComponentError);
        EXPECT_THAT(GetPalettePages(), Not(Contains(c.page)));
    }
}

TEST(BitmapResource, PixelIndexUnpacksEachDepth) {
    // The leftmost pixel is the highest bit. Ten pixels take two bytes, so x = 8 is the top bit of
    // the second byte, 0, and x = 9 the one below it, 1.
    static constexpr uint8_t mono[] = {0b10100000, 0b01000000};
    // Three pixels of 4 bits make 12 bits, and each row is filled up to whole bytes, here two. Row
    // 1 therefore starts at the third byte, 0x12: pixel (0, 1) is 1 and pixel (2, 1) is the high
    // half of 0x30, 3.
    static constexpr uint8_t nibbles[] = {0xAB, 0xC0, 0x12, 0x30};
    static constexpr uint8_t bytes[] = {0x7F, 0xFE};
    const TBitmapResource monoBitmap{"MONO", 10, 1, 1, mono};
    const TBitmapResource nibbleBitmap{"NIBBLES", 3, 2, 4, nibbles};
    const TBitmapResource byteBitmap{"BYTES", 2, 1, 8, bytes};
    struct Case {
        const TBitmapResource& bitmap;
        int x, y, index;
    };
    const Case cases[] = {
        {monoBitmap, 0, 0, 1},     {monoBitmap, 1, 0, 0},     {monoBitmap, 2, 0, 1},
        {monoBitmap, 8, 0, 0},     {monoBitmap, 9, 0, 1},     {nibbleBitmap, 0, 0, 0xA},
        {nibbleBitmap, 1, 0, 0xB}, {nibbleBitmap, 2, 0, 0xC}, {nibbleBitmap, 0, 1, 1},
        {nibbleBitmap, 2, 1, 3},   {byteBitmap, 0, 0, 0x7F},  {byteBitmap, 1, 0, 0xFE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bitmap.PixelIndex(c.x, c.y), c.index)
            << c.bitmap.Name << " at " << c.x << ", " << c.y;
}

TEST(BitmapResource, BadCoordinatesAndMalformedBitmapsRaise) {
    static constexpr uint8_t pixels[] = {0x12, 0x34};
    const TBitmapResource bitmap{"FOUR", 2, 2, 4, pixels};
    // The bitmap is well formed and 2 by 2, so valid coordinates are 0 and 1. Each pair is just
    // one step outside, on one side at a time.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}})
        EXPECT_THROW(bitmap.PixelIndex(x, y), ERangeError) << x << ", " << y;

    // Pixel (0, 0) lies within each of these, so the error comes from the bitmap and not the
    // coordinates. Three bits is no supported depth; 3 by 2 pixels at 4 bits need 2 bytes a row, 4
    // in all, where 2 are given; the last has a null name, which raising the error has to cope
    // with.
    const TBitmapResource oddDepth{"ODD", 2, 2, 3, pixels};
    const TBitmapResource tooShort{"SHORT", 3, 2, 4, pixels};
    const TBitmapResource nameless{nullptr, 4, 4, 8, pixels};
    for (const TBitmapResource* bad : {&oddDepth, &tooShort, &nameless})
        EXPECT_THROW(bad->PixelIndex(0, 0), EInvalidGraphic);
}

TEST_F(PackageTest, InspectorSettingNamesThePackageFile) {
    const String platformFolder =
        std::filesystem::path(GetPackageInfo(PlatformPackage()).FileName).parent_path().string();
    // Words for on, in any letter case, choose the default file beside the platform; words for off
    // and the empty setting choose none; anything else is a file name. A name without a slash gets
    // "./" in front, since dlopen would otherwise look for it in the library search path. Nothing
    // is trimmed, so " 1" is a file name and not the switch.
    const std::pair<String, String> cases[] = {
        {"", ""},
        {"0", ""},
        {"1", platformFolder + "/libOrvex5.so"},
        {"/opt/inspectors/libOrvex5.so", "/opt/inspectors/libOrvex5.so"},
        {"yes", platformFolder + "/libOrvex5.so"},
        {"TRUE", platformFolder + "/libOrvex5.so"},
        {"On", platformFolder + "/libOrvex5.so"},
        {"no", ""},
        {"False", ""},
        {"OFF", ""},
        {"2", "./2"},
        {"libOrvex5.so", "./libOrvex5.so"},
        {"inspectors/libOrvex5.so", "inspectors/libOrvex5.so"},
        {" 1", "./ 1"},
    };
    for (const auto& [setting, file] : cases)
        EXPECT_EQ(InspectorPackageFile(setting), file) << "ORVEX_INSPECT=" << setting;
}

TEST_F(PackageTest, InspectorPackageIsLoadedAndStarted) {
    std::ostringstream errors;
    HMODULE module = LoadInspectorPackage(SamplePath(), errors);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(errors.str(), "");
    auto* events = Probe<const std::vector<String>*()>(module, "sample_load_events");
    ASSERT_NE(events, nullptr);
    // The third event is what sets this apart from a plain LoadPackage: the start-up hook is run
    // as well, after the initialization hook.
    EXPECT_THAT(*events(),
                ElementsAre("unit initialization", "initialization hook: TSampleWidget registered",
                            "start-up hook"));
    // On success the caller holds the use of the package and has to give it back.
    UnloadPackage(module);
}

TEST_F(PackageTest, InspectorThatCannotJoinLeavesOneLineAndNothingLoaded) {
    const String missing = (scratch_ / "libMissing.so").string();
    const String notAPackage = BuiltFile(VCL_TEST_PLAINLIBRARY_FILE);
    const String withoutStartUp = BuiltFile(VCL_TEST_DEPENDENTPKG_FILE);
    // The three fail at different stages: no file, a library without package information, and a
    // package that loads but cannot be started. The last must be unloaded again together with the
    // SamplePkg it required, or the list below would show both.
    for (const String& file : {missing, notAPackage, withoutStartUp}) {
        std::ostringstream errors;
        EXPECT_EQ(LoadInspectorPackage(file, errors), nullptr) << file;
        const String text = errors.str();
        EXPECT_THAT(text, HasSubstr(file));
        // The message must end its line and hold no other line break, whatever text the underlying
        // error carried.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_THAT(GetLoadedPackages(), ElementsAre(PlatformPackage())) << file;
    }
}

TEST_F(PackageTest, AStartUpThatRaisesAnythingNamesThePackageAndLeavesItLoaded) {
    const String troubled = BuiltFile(VCL_TEST_TROUBLEDPKG_FILE);
    struct Case {
        const char* mode;
        const char* message;
    };
    const Case cases[] = {
        {"exception", "Package TroubledPkg failed to start: TroubledPkg cannot start"},
        {"int", "Package TroubledPkg failed to start: an exception of an unknown class"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ScopedPackage package(troubled);
        setenv("TROUBLED_PKG_STARTUP", c.mode, 1);
        try {
            // Unlike a failed load, a failed start does not unload the package; that is left to
            // whoever loaded it.
            StartPackage(package.get());
            ADD_FAILURE() << "started";
        } catch (const EPackageError& error) {
            EXPECT_EQ(error.Message, c.message);
        }
        unsetenv("TROUBLED_PKG_STARTUP");
        EXPECT_THAT(GetLoadedPackages(), Contains(package.get()));
        EXPECT_THROW(package.Unload(), EPackageError);  // its finalization always raises
    }
}

TEST_F(PackageTest, AnInspectorWhoseStartUpRaisesAnIntegerLeavesOneLineNamingIt) {
    const String troubled = BuiltFile(VCL_TEST_TROUBLEDPKG_FILE);
    setenv("TROUBLED_PKG_STARTUP", "int", 1);
    std::ostringstream errors;
    EXPECT_EQ(LoadInspectorPackage(troubled, errors), nullptr);
    unsetenv("TROUBLED_PKG_STARTUP");
    EXPECT_EQ(errors.str(),
              "ORVEX_INSPECT: no inspector: Package TroubledPkg failed to start: an exception of "
              "an unknown class\n");
    // LoadInspectorPackage returned null, so the package can be reached only by its name. It is
    // still loaded after its start-up raised, and unless it is unloaded here TearDown reports it
    // as left behind.
    HMODULE left = FindPackage("TroubledPkg");
    ASSERT_NE(left, nullptr);
    EXPECT_THROW(UnloadPackage(left), EPackageError);  // its finalization always raises
}

// The dynamic loader runs a library's static constructors as it opens it, and what they
// raise would end the program: such a library is refused unopened.
TEST_F(PackageTest, ALibraryWhoseStaticConstructorRaisesIsRefusedUnopened) {
    const String hostile = BuiltFile(VCL_TEST_THROWINGLIBRARY_FILE);
    try {
        LoadPackage(hostile);
        ADD_FAILURE() << "loaded";
    } catch (const EPackageError& error) {
        // The same reason as for any library without package information, so the refusal rests on
        // what the file lacks and not on what its constructor did.
        EXPECT_EQ(error.Message, "Cannot load package " + hostile + ": " + hostile +
                                     " is not a package: it has no package information");
    }
    EXPECT_FALSE(Resident(hostile));
    std::ostringstream errors;
    EXPECT_EQ(LoadInspectorPackage(hostile, errors), nullptr);
    EXPECT_THAT(errors.str(), HasSubstr("is not a package"));
}

TEST_F(PackageTest, AnythingButARegularFileIsRefusedAtOnce) {
    const String pipe = (scratch_ / "libPipe.so").string();
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here, and /dev/zero has no end. The kind of file must be checked before its content is
    // read, or the test would hang instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const String folder = (scratch_ / "libFolder.so").string();
    std::filesystem::create_directory(folder);
    for (const String& file : {pipe, folder, String("/dev/zero")}) {
        SCOPED_TRACE(file);
        try {
            LoadPackage(file);
            ADD_FAILURE() << "loaded";
        } catch (const EPackageError& error) {
            EXPECT_EQ(error.Message,
                      "Cannot load package " + file + ": " + file + " is not a regular file");
        }
        std::ostringstream errors;
        EXPECT_EQ(LoadInspectorPackage(file, errors), nullptr);
        EXPECT_THAT(errors.str(), HasSubstr("is not a regular file"));
    }
}

}  // namespace
}  // namespace vcl
