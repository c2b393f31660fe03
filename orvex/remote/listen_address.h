// The address the service listens at, as ORVEX_LISTEN and --listen give it:
// "127.0.0.1:8080", "[::1]:8080", "localhost:0" (port 0 takes a free port).
#pragma once

#include <optional>

#include "vcl/system.h"

namespace orvex::remote {

struct TListenAddress {
    vcl::String Host;  // numeric, as the socket is bound: "127.0.0.1", "::1"
    int Port = 0;      // 0 for a free port
    bool Loopback = false;
};

// The address in `text`, or nothing with the reason in `error`. The host is an IPv4 or
// IPv6 address in numbers ("localhost" stands for 127.0.0.1); the port 0 to 65535.
std::optional<TListenAddress> ReadListenAddress(const vcl::String& text, vcl::String& error);

// "127.0.0.1:8080", "[::1]:8080": what the service prints and writes.
vcl::String ShownAddress(const vcl::String& host, int port);

}  // namespace orvex::remote
