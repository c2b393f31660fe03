// The service's token: random, and checked whole.
#include <gtest/gtest.h>

#include "remote/access_token.h"

namespace orvex::remote {
namespace {

// Checks a made token by its shape and by its difference from a second one, and the header check
// against near misses.
TEST(AccessToken, IsSixtyFourHexDigitsAndNewEachTime) {
    const vcl::String first = MakeAccessToken();
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), vcl::String::npos) << first;
    EXPECT_NE(MakeAccessToken(), first);
}

TEST(AccessToken, IsCarriedOnlyAsTheWholeBearerToken) {
    const std::string token = "abc123";
    struct Case {
        std::string Header;
        bool Carries;
    };
    // The shorter and longer tokens would pass a comparison of only the common prefix; lower-case
    // "bearer" must fail too.
    for (const Case& c :
         {Case{"Bearer abc123", true}, Case{"Bearer abc12", false}, Case{"Bearer abc1234", false},
          Case{"Bearer abc124", false}, Case{"bearer abc123", false}, Case{"Basic abc123", false},
          Case{"abc123", false}, Case{"Bearer ", false}, Case{"", false}}) {
        SCOPED_TRACE(c.Header);
        EXPECT_EQ(CarriesToken(c.Header, token), c.Carries);
    }
    // What follows the scheme equals the token here, both empty, so equality alone would accept
    // it.
    EXPECT_FALSE(CarriesToken("Bearer ", "")) << "an empty token lets nothing in";
}

}  // namespace
}  // namespace orvex::remote
