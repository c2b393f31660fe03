// Reading a listen address, and whether it stays on this machine.
#include "remote/listen_address.h"

#include <arpa/inet.h>

#include <charconv>

namespace orvex::remote {

namespace {

using vcl::String;

// 127.0.0.0/8 and ::1, the addresses that only this machine reaches; also an IPv4
// loopback address written as IPv6 (::ffff:127.0.0.1).
std::optional<bool> IsLoopback(const String& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) != 1) return std::nullopt;
    if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
    // A mapped address keeps its IPv4 part in bytes 12 to 15, so byte 12 is the first number.
    return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

}  // namespace

std::optional<TListenAddress> ReadListenAddress(const String& text, String& error) {
    // The last colon parts host and port, since an IPv6 host has colons of its own: "[::1]:8080"
    // gives "[::1]" and "8080", and the brackets are dropped below.
    const size_t colon = text.rfind(':');
    if (colon == String::npos) {
        error = "'" + text + "' is no ADDRESS:PORT";
        return std::nullopt;
    }
    TListenAddress address;
    address.Host = text.substr(0, colon);
    if (address.Host.size() >= 2 && address.Host.front() == '[' && address.Host.back() == ']')
        address.Host = address.Host.substr(1, address.Host.size() - 2);
    if (address.Host == "localhost") address.Host = "127.0.0.1";
    const std::string_view port = std::string_view(text).substr(colon + 1);
    const auto [end, failure] =
        std::from_chars(port.data(), port.data() + port.size(), address.Port);
    // from_chars stops at the first character it cannot use, so "80x" fails the test of the end,
    // while "-1" parses and fails the range.
    if (port.empty() || failure != std::errc() || end != port.data() + port.size() ||
        address.Port < 0 || address.Port > 65535) {
        error = "the port of '" + text + "' is not a number from 0 to 65535";
        return std::nullopt;
    }
    const std::optional<bool> loopback = IsLoopback(address.Host);
    if (!loopback) {
        error = "the address of '" + text + "' is not an IPv4 or IPv6 address in numbers";
        return std::nullopt;
    }
    address.Loopback = *loopback;
    return address;
}

String ShownAddress(const String& host, int port) {
    // A host with a colon gets its brackets back, so ReadListenAddress can read the result again.
    const bool v6 = host.find(':') != String::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace orvex::remote
