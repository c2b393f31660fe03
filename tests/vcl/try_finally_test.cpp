// A protected block runs its cleanup however the body ends, and lets every error out.
#include <gtest/gtest.h>

#include <vector>

#include "vcl/sysutils.h"

namespace vcl {
namespace {

TEST(TryFinally, CleansUpAfterABodyThatEndsNormally) {
    std::vector<String> log;
    TryFinally([&] { log.push_back("body"); }, [&] { log.push_back("cleanup"); });
    EXPECT_EQ(log, (std::vector<String>{"body", "cleanup"}));
}

TEST(TryFinally, CleansUpAndPassesOnTheBodysError) {
    bool cleaned = false;
    EXPECT_THROW(TryFinally([] { throw EConvertError("body"); }, [&] { cleaned = true; }),
                 EConvertError);
    EXPECT_TRUE(cleaned);
}

// Where a destructor would have ended the process, the cleanup's error reaches the
// caller, in place of the body's when both raise.
TEST(TryFinally, TheCleanupsErrorReachesTheCaller) {
    struct TCase {
        bool bodyRaises;
    };
    for (const TCase c : {TCase{false}, TCase{true}}) {
        SCOPED_TRACE(c.bodyRaises ? "body raises" : "body ends normally");
        try {
            TryFinally(
                [&] {
                    if (c.bodyRaises) throw EConvertError("body");
                },
                [] { throw EListError("cleanup"); });
            ADD_FAILURE() << "no exception";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message, "cleanup");
        }
    }
}

}  // namespace
}  // namespace vcl
