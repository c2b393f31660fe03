// Making and checking the service's token.
#include "remote/access_token.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "vcl/sysutils.h"

namespace orvex::remote {

// Makes the service's token from kernel random bytes and checks a request's header against it. The
// token is plain hexadecimal text, so it can stand in a header or a URL without escaping. Neither
// function keeps state: the caller holds the token and passes it to each check.
vcl::String MakeAccessToken() {
    std::array<unsigned char, 32> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            throw vcl::Exception(vcl::String("no random bytes for the token: ") +
                                 std::strerror(errno));
        filled += static_cast<size_t>(got);
    }
    static constexpr char digits[] = "0123456789abcdef";
    vcl::String token;
    for (unsigned char byte : bytes) {
        token += digits[byte >> 4];
        token += digits[byte & 15];
    }
    return token;
}

bool CarriesToken(std::string_view authorization, std::string_view token) {
    constexpr std::string_view scheme = "Bearer ";
    // An empty token matches nothing; without this test a bare "Bearer " would pass.
    if (token.empty() || !authorization.starts_with(scheme)) return false;
    const std::string_view given = authorization.substr(scheme.size());
    if (given.size() != token.size()) return false;
    // Differing bits gather here with no early exit: 'a' ^ 'b' is 3, and equal characters after it
    // cannot clear that.
    unsigned char difference = 0;
    for (size_t i = 0; i < token.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ token[i]);
    return difference == 0;
}

}  // namespace orvex::remote
