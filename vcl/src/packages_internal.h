// What the package loader shares with the palette and the resource list.
#pragma once

#include <vector>

#include "vcl/packages.h"

namespace vcl::detail {

// Whose code runs now: the package being loaded, initialized or registered (an opaque
// token, the same for all of one package's entries), or nil for the program.
const void* RegisteringPackage();

// Takes off the palette what `package` put there and every entry of one of `classes`.
void RemovePaletteEntries(const void* package, const std::vector<TClass>& classes);

// The palette's entries in the order they were made, so that a Register procedure that
// fails can be undone: the count now, and dropping every entry made after a count.
size_t PaletteEntryCount();
void DropPaletteEntriesFrom(size_t count);

// The dynamic loader's record of a loaded package; raises EPackageError for a module
// that is not one.
const void* PackageLinkMap(HMODULE module);

// The dynamic loader's record of the module that holds `address`, or nil.
const void* LinkMapOfAddress(const void* address);

// Why the file at `fileName` cannot be a package, found before the dynamic loader opens
// it (and runs its static constructors): it is no regular file, or a library of this
// machine without package information. Empty otherwise, also where the dynamic loader
// says why itself (no such file, not a library of this machine).
String PackageFileRefusal(const String& fileName);

// Loads the inspector package that ORVEX_INSPECT asks for (LoadInspectorPackage, with
// its messages on standard error) the first time it is called in the process.
void LoadInspectorFromEnvironment();

}  // namespace vcl::detail
