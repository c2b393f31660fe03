// ComparePropNames and SortPropInfos, on property records made for the purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "rows/prop_list.h"

namespace orvex {
namespace {

using namespace vcl;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(ComparePropNames, FoldsBit0x20AndSortsPrefixesFirst) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"Caption", "ClientHeight", -1},  // A before L
        {"TabOrder", "Top", -1},          // A before O
        {"alpha", "Zeta", -1},            // a lower-case a before an upper-case Z
        {"Color", "COLOR", 0},            // only letter case differs
        {"color", "Color", 0},
        {"Font", "FontSize", -1},  // the beginning of the other sorts first
        {"FontSize", "Font", 1},
        {"", "A", -1},
        {"", "", 0},
        {"Tag1", "TagA", -1},   // digits before letters
        {"Tag_", "TagZ", 1},    // the underscore after them
        {"Tag_", "Tagz", 1},    // whatever the letter's case
        {"A\xE9", "A\xC9", 0},  // the fold is of the byte, also above 127
        {"A\xC9", "AZ", 1},     // compared unsigned
        {"Ab", "Aa", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sign(ComparePropNames(c.a, c.b)), c.expected);
        EXPECT_EQ(Sign(ComparePropNames(c.b, c.a)), -c.expected);
    }
}

TEST(ComparePropNames, ComparesTheWholeShortString) {
    const TShortString longest(std::string(255, 'q'));
    EXPECT_EQ(ComparePropNames(longest, longest), 0);
    EXPECT_LT(ComparePropNames(TShortString(std::string(254, 'q')), longest), 0);
}

// Property records that carry only a name, which is all the sort looks at.
class NamedRecords {
public:
    std::vector<PPropInfo> Make(const std::vector<String>& names) {
        std::vector<PPropInfo> list;
        for (const String& name : names) {
            TPropInfo& prop = records_.emplace_back();
            prop.Name = name;
            list.push_back(&prop);
        }
        return list;
    }

private:
    std::deque<TPropInfo> records_;
};

std::vector<String> NamesOf(const std::vector<PPropInfo>& list) {
    std::vector<String> names;
    for (PPropInfo prop : list) names.push_back(prop->Name);
    return names;
}

TEST(SortPropInfos, SortsByTheFoldedNames) {
    const struct {
        const char* what;
        std::vector<String> input;
        std::vector<String> sorted;
    } cases[] = {
        {"empty", {}, {}},
        {"one", {"Top"}, {"Top"}},
        {"two reversed", {"Top", "Caption"}, {"Caption", "Top"}},
        {"letter case does not count",
         {"zoom", "Align", "caption", "Color"},
         {"Align", "caption", "Color", "zoom"}},
        {"a prefix first", {"FontSize", "Font", "Fo"}, {"Fo", "Font", "FontSize"}},
        {"digits, letters, underscore", {"T_", "TZ", "T1", "Ta"}, {"T1", "Ta", "TZ", "T_"}},
        {"sorted stays sorted", {"A", "B", "C", "D", "E"}, {"A", "B", "C", "D", "E"}},
        {"reversed", {"E", "D", "C", "B", "A"}, {"A", "B", "C", "D", "E"}},
        {"a form's properties",
         {"Top", "TabOrder", "Caption", "ClientHeight", "Color", "Left", "Align", "Width", "Tag",
          "Name", "Height", "Font", "Visible", "Enabled"},
         {"Align", "Caption", "ClientHeight", "Color", "Enabled", "Font", "Height", "Left", "Name",
          "TabOrder", "Tag", "Top", "Visible", "Width"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NamedRecords records;
        std::vector<PPropInfo> list = records.Make(c.input);
        SortPropInfos(list.data(), static_cast<int>(list.size()));
        EXPECT_EQ(NamesOf(list), c.sorted);
    }
}

TEST(SortPropInfos, SortsOnlyTheFirstCountEntries) {
    NamedRecords records;
    std::vector<PPropInfo> list = records.Make({"C", "B", "A", "0"});
    SortPropInfos(list.data(), 3);
    EXPECT_EQ(NamesOf(list), (std::vector<String>{"A", "B", "C", "0"}));
    SortPropInfos(list.data(), 1);
    SortPropInfos(list.data(), 0);
    SortPropInfos(list.data(), -5);
    EXPECT_EQ(NamesOf(list), (std::vector<String>{"A", "B", "C", "0"}));
}

// Many shuffled lists, with names that fold together, against an ordering worked out
// independently: every neighbour pair in order, and the same records as before.
TEST(SortPropInfos, OrdersShuffledListsWithFoldedDuplicates) {
    std::mt19937 random(20240611);
    const char alphabet[] = "aAbB_1zZ";
    for (int round = 0; round < 200; ++round) {
        std::vector<String> names;
        const int count = static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k) {
            String name;
            for (int length = static_cast<int>(random() % 4); length >= 0; --length)
                name += alphabet[random() % (sizeof alphabet - 1)];
            names.push_back(name);
        }
        NamedRecords records;
        std::vector<PPropInfo> list = records.Make(names);
        std::vector<PPropInfo> before = list;
        SortPropInfos(list.data(), count);
        for (int k = 1; k < count; ++k)
            ASSERT_LE(ComparePropNames(list[k - 1]->Name, list[k]->Name), 0) << "round " << round;
        std::sort(before.begin(), before.end());
        std::vector<PPropInfo> after = list;
        std::sort(after.begin(), after.end());
        ASSERT_EQ(after, before) << "round " << round;
    }
}

}  // namespace
}  // namespace orvex
