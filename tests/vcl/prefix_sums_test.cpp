// The running sums of a tree node's children: the sums agree with a plain loop after any
// change, and the work they take, counted in additions of values, stays O(log n) a
// question and O(n) for a rebuild.
#include "vcl/detail/prefix_sums.h"

#include <gtest/gtest.h>

#include <bit>
#include <numeric>
#include <vector>

namespace vcl::detail {
namespace {

// A value that counts how often values are added or taken from each other.
struct TCounted {
    int Size = 0;
    static inline long operations = 0;
    friend TCounted operator+(TCounted a, TCounted b) {
        ++operations;
        return {a.Size + b.Size};
    }
    friend TCounted operator-(TCounted a, TCounted b) {
        ++operations;
        return {a.Size - b.Size};
    }
};

class PrefixSums : public ::testing::Test {
protected:
    void Append(int size) {
        sums.Append({size});
        plain.push_back(size);
    }
    // Every Before and Locate against the plain list.
    void ExpectAgrees() {
        ASSERT_EQ(sums.Size(), static_cast<int>(plain.size()));
        int before = 0;
        for (size_t i = 0; i <= plain.size(); ++i) {
            EXPECT_EQ(sums.Before(static_cast<int>(i)).Size, before) << i;
            if (i == plain.size()) break;
            for (int target = before; target < before + plain[i]; ++target)
                EXPECT_EQ(sums.Locate(&TCounted::Size, target).first, static_cast<int>(i));
            before += plain[i];
        }
        EXPECT_EQ(sums.Total().Size, before);
        EXPECT_EQ(sums.Locate(&TCounted::Size, before).first, sums.Size());
    }

    TPrefixSums<TCounted> sums;
    std::vector<int> plain;
};

TEST_F(PrefixSums, AgreeWithAPlainLoopAfterEachKindOfChange) {
    for (int size : {3, 1, 4, 1, 5, 9, 2, 6, 5}) Append(size);
    ExpectAgrees();
    sums.Set(4, {2});
    plain[4] = 2;
    ExpectAgrees();
    sums.Insert(2, {7});
    plain.insert(plain.begin() + 2, 7);
    sums.Set(0, {1});  // while the sums are stale
    plain[0] = 1;
    Append(3);
    ExpectAgrees();
    sums.Erase(9);
    plain.erase(plain.begin() + 9);
    sums.Erase(0);
    plain.erase(plain.begin());
    ExpectAgrees();
    sums.Clear();
    plain.clear();
    Append(2);
    ExpectAgrees();
}

constexpr int Many = 1 << 16;

TEST_F(PrefixSums, AppendingAndAskingTakeLogarithmicWork) {
    const long log = std::bit_width(static_cast<unsigned>(Many));
    TCounted::operations = 0;
    for (int i = 0; i < Many; ++i) sums.Append({1 + i % 3});
    EXPECT_LE(TCounted::operations, 2 * Many * log);
    TCounted::operations = 0;
    for (int i = 0; i < Many; ++i) {
        sums.Before(i);
        sums.Locate(&TCounted::Size, i);
        sums.Set(i, {2});
    }
    EXPECT_LE(TCounted::operations, 4 * Many * log);
}

TEST_F(PrefixSums, ARunOfInsertionsCostsOneRebuild) {
    for (int i = 0; i < Many; ++i) sums.Append({1});
    TCounted::operations = 0;
    for (int i = 0; i < 1000; ++i) sums.Insert(Many / 2, {1});
    sums.Before(Many);
    EXPECT_LE(TCounted::operations, 1000 + 2L * (Many + 1000));
}

}  // namespace
}  // namespace vcl::detail
