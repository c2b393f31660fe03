// The listen service, from the library that offers it.
#include "app/listen.h"

#include <dlfcn.h>

#include <ostream>

#include "vcl/packages.h"

namespace vcl {

std::unique_ptr<TListenService> StartListenService(const String& address, std::ostream& errors) {
    const String file = PlatformFolderFile(ListenServiceLibrary);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        errors << "--listen: no service to listen with: " << dlerror() << '\n';
        return nullptr;
    }
    auto entry = reinterpret_cast<TListenServiceEntry>(dlsym(library, ListenServiceEntry));
    if (entry == nullptr) {
        errors << "--listen: " << file << " has no " << ListenServiceEntry << '\n';
        return nullptr;
    }
    return std::unique_ptr<TListenService>(entry(address.c_str(), errors));
}

}  // namespace vcl
