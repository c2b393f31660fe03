// Names compared and hashed ignoring letter case, and the index of a growing list's
// positions by name.
#include <gtest/gtest.h>

#include <cctype>

#include "vcl/system.h"
#include "vcl/sysutils.h"

namespace vcl::name_index_test {

using detail::NameIndex;

// Only ASCII letters fold: the bytes 32 apart from them that are no letters, and bytes
// of 128 and more, stay apart. Lengths around the eight characters read at a time.
TEST(PlatformNames, SameIgnoringAsciiLetterCaseAndHashedAlike) {
    const struct {
        String a;
        String b;
        bool same;
    } cases[] = {
        {"", "", true},
        {"z", "Z", true},
        {"OnClick", "ONCLICK", true},
        {"Caption1", "cAPTION1", true},
        {"Font.Height", "FONT.HEIGHT", true},
        {"ComboColorDblClick", "combocolordblclick", true},
        {"@", "`", false},
        {"[_]", "{_}", false},
        {"\xC1", "\xE1", false},
        {"abc", "abcd", false},
        {String("a\0", 2), "a", false},
        {"abcdefgh1", "ABCDEFGH2", false},
        {"ABCDEFGHIJKLMNOP", "abcdefghijklmnoq", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(detail::SameName(c.a, c.b), c.same);
        EXPECT_EQ(detail::SameName(c.b, c.a), c.same);
        if (c.same) {
            EXPECT_EQ(detail::NameHash(c.a), detail::NameHash(c.b));
        }
    }
}

// A list and its index, entered one name at a time.
struct IndexedNames {
    std::vector<String> Names;
    NameIndex Index;

    auto NameAt() const {
        return [this](size_t at) -> std::string_view { return Names[at]; };
    }
    void Add(const String& name) {
        Names.push_back(name);
        Index.Add(Names.size() - 1, NameAt());
    }
    size_t Find(std::string_view name) const { return Index.Find(name, NameAt()); }
};

TEST(NameIndex, AnEmptyIndexFindsNothing) {
    const IndexedNames list;
    EXPECT_EQ(list.Find("Caption"), NameIndex::npos);
    EXPECT_EQ(list.Find(""), NameIndex::npos);
}

// Enough names to grow the table several times: each is found at its position, in any
// letter case, and names that differ only in length or one letter are told apart.
TEST(NameIndex, FindsEveryNameIgnoringCaseAfterGrowing) {
    IndexedNames list;
    for (int i = 0; i < 300; ++i) list.Add("Item" + IntToStr(i));
    for (size_t i = 0; i < list.Names.size(); ++i) {
        String upper = list.Names[i];
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(list.Find(list.Names[i]), i);
        EXPECT_EQ(list.Find(upper), i) << upper;
    }
    EXPECT_EQ(list.Find("Item300"), NameIndex::npos);
    EXPECT_EQ(list.Find("Item"), NameIndex::npos);
    EXPECT_EQ(list.Find("Item1 "), NameIndex::npos);
}

// As a linear search from the start would, the index finds the first of equal names,
// also once the table has grown past them.
TEST(NameIndex, OfEqualNamesTheFirstIsFound) {
    IndexedNames list;
    list.Add("OnClick");
    list.Add("onclick");
    for (int i = 0; i < 20; ++i) list.Add("Other" + IntToStr(i));
    list.Add("ONCLICK");
    EXPECT_EQ(list.Find("OnClick"), 0u);
    EXPECT_EQ(list.Find("oNcLiCk"), 0u);
}

}  // namespace vcl::name_index_test
