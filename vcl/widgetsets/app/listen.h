// The service that answers other processes about the running program, which
// RunApplication starts for --listen ADDRESS:PORT or ORVEX_LISTEN (docs/remote.md).
//
// The platform only starts and stops it. The service is the inspector's: the library
// ListenServiceLibrary in the platform library's folder (as ORVEX_INSPECT's package is),
// whose exported function ListenServiceEntry, of the type TListenServiceEntry, makes it.
#pragma once

#include <iosfwd>
#include <memory>

#include "vcl/system.h"

namespace vcl {

class TListenService {
public:
    // Stops the service: none of its threads runs any more, and none waits for the
    // message loop.
    virtual ~TListenService() = default;
};

// Makes the service listening at `address`, or returns nil once it has told `errors`
// why it cannot.
using TListenServiceEntry = TListenService* (*)(const char* address, std::ostream& errors);

constexpr const char* ListenServiceLibrary = "libOrvexRemote.so";
constexpr const char* ListenServiceEntry = "vcl_listen_service";

// Loads the library (it stays loaded) and starts the service; nil once `errors` has
// been told why it cannot.
std::unique_ptr<TListenService> StartListenService(const String& address, std::ostream& errors);

}  // namespace vcl
