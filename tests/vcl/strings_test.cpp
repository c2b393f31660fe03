// String lists: editing, look-ups, text and comma text, sorted lists and duplicates,
// change events and update brackets, and publishing a TStrings property.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/texts.h"
#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace vcl {

// Publishes a string list the way controls publish their Items and Lines.
class TStrHolder : public TPersistent {
    VCL_CLASS(TStrHolder, TPersistent)
public:
    // The holder keeps ownership. The pointer stays the same for the holder's whole life, because
    // SetLines changes the contents of this list and never replaces it.
    TStrings* Lines() const { return lines_.get(); }
    // Copies strings and objects into the holder's own list, so the caller still owns the list it
    // passed and may free it afterwards.
    void SetLines(TStrings* lines) { lines_->Assign(lines); }

private:
    std::unique_ptr<TStringList> lines_ = std::make_unique<TStringList>();
};

VCL_PUBLISHED(TStrHolder, "StringsTest") {
    // GetPropInfo finds the property by this name. Writing it goes through SetLines, so
    // SetObjectProp ends in a copy and not in a swap of pointers.
    property("Lines", &TStrHolder::Lines, &TStrHolder::SetLines);
}

namespace {

using vcl::testing::Lines;
using vcl::testing::LinesOf;

// Appends without clearing first. Each line goes through Add, so a sorted list places it and
// applies its duplicates rule, and a list outside an update fires one pair of events for each
// line.
void Fill(TStrings& strings, const Lines& lines) {
    for (const String& line : lines) strings.Add(line);
}

// Counts the change events of a list, and remembers their order.
struct ChangeLog {
    // Both handlers capture this object, so the log must stay at its address and be alive whenever
    // the list changes. They replace handlers set before, and changes made before the log is
    // attached are not recorded.
    explicit ChangeLog(TStringList& list) {
        list.OnChanging = [this](TObject*) { events += '<'; };
        list.OnChange = [this](TObject*) { events += '>'; };
    }
    // One '<' for each OnChanging and one '>' for each OnChange, so "<>" is one complete change
    // and "<" alone is an update still open.
    String events;
};

// --- Editing and look-ups -----------------------------------------------------------

TEST(StringList, AddInsertDeleteAndClearKeepStringsWithTheirObjects) {
    TStringList list;
    TStringList one;
    TStringList two;
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.AddObject("d", &two), 1);
    // The list holds b, d here. Inserting "a" at 0 gives a, b, d, and "c" at 2 then goes in front
    // of "d", whose object must move with it to index 3.
    list.Insert(0, "a");
    list.InsertObject(2, "c", &one);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(list.Objects(2), &one);
    EXPECT_EQ(list.Objects(3), &two);
    EXPECT_EQ(list.Objects(0), nullptr);
    list.Delete(1);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "c", "d"}));
    EXPECT_EQ(list.Objects(1), &one);
    // Put replaces the text only; the object stored at that index stays.
    list.Put(1, "C");
    EXPECT_EQ(list.Objects(1), &one);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexesOutOfRangeRaiseStringListError) {
    TStringList list;
    Fill(list, {"a", "b"});
    struct Case {
        const char* what;
        std::function<void()> action;
        // The index the message must name. Exchange(0, 9) has one good index and one bad, and the
        // error has to report the 9.
        int index;
    } cases[] = {
        {"Get(-1)", [&] { list.Get(-1); }, -1},
        {"Get(2)", [&] { list.Get(2); }, 2},
        {"Objects(5)", [&] { list.Objects(5); }, 5},
        {"Put(2)", [&] { list.Put(2, "x"); }, 2},
        {"PutObject(-3)", [&] { list.PutObject(-3, nullptr); }, -3},
        {"Insert(3)", [&] { list.Insert(3, "x"); }, 3},
        {"Insert(-1)", [&] { list.Insert(-1, "x"); }, -1},
        {"Delete(2)", [&] { list.Delete(2); }, 2},
        {"Exchange(0, 9)", [&] { list.Exchange(0, 9); }, 9},
    };
    for (const Case& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.what << " raised nothing";
        } catch (const EStringListError& error) {
            EXPECT_EQ(error.Message, "List index out of bounds (" + IntToStr(c.index) + ")")
                << c.what;
        }
    }
    // A call that raises must leave the list as it was, which includes Exchange, whose first index
    // was valid.
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    list.Insert(2, "end");  // the end itself is a place to insert at
    EXPECT_EQ(list[2], "end");
}

TEST(StringList, IndexOfIgnoresCaseAndIndexOfObjectGoesByIdentity) {
    TStringList list;
    TStringList first;
    TStringList twin;  // another object that looks the same
    list.AddObject("Alpha", &first);
    list.AddObject("beta", &twin);
    list.Add("ALPHA");
    // "ALPHA" at index 2 matches as well; the lowest matching index is the answer.
    EXPECT_EQ(list.IndexOf("alpha"), 0);
    EXPECT_EQ(list.IndexOf("BETA"), 1);
    EXPECT_EQ(list.IndexOf("gamma"), -1);
    EXPECT_EQ(list.IndexOfObject(&twin), 1);
    EXPECT_EQ(list.IndexOfObject(&list), -1);
    // Looking for nullptr finds the first string that has no object. That is index 2, the only one
    // put in with Add and not AddObject.
    EXPECT_EQ(list.IndexOfObject(nullptr), 2);
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    // A name ends at the first '=', so "Caption=a=b" has the value "a=b", and "plain" has no name
    // at all. Names ignore case, and the earlier of two equal names wins, so "width" gives 10 and
    // not 20.
    Fill(list, {"plain", "Width=10", "width=20", "Caption=a=b", "Empty="});
    EXPECT_EQ(list.IndexOfName("WIDTH"), 1);
    EXPECT_EQ(list.Values("width"), "10");
    EXPECT_EQ(list.Values("Caption"), "a=b");
    EXPECT_EQ(list.Values("Empty"), "");
    EXPECT_EQ(list.IndexOfName("plain"), -1);
    // A missing name and a name with nothing after its '=' both give an empty value; IndexOfName
    // is what tells them apart.
    EXPECT_EQ(list.Values("missing"), "");
}

TEST(StringList, MoveAndExchangeCarryTheObjects) {
    TStringList list;
    TStringList a;
    TStringList c;
    list.AddObject("a", &a);
    list.Add("b");
    list.AddObject("c", &c);
    // The target is the index the string has afterwards: "a" leaves index 0, "b" and "c" move
    // down, and "a" ends at 2.
    list.Move(0, 2);
    EXPECT_EQ(LinesOf(list), (Lines{"b", "c", "a"}));
    EXPECT_EQ(list.Objects(2), &a);
    list.Exchange(0, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"c", "b", "a"}));
    EXPECT_EQ(list.Objects(0), &c);
    EXPECT_EQ(list.Objects(1), nullptr);
}

TEST(StringList, AssignCopiesStringsAndObjectsFromAnyStrings) {
    TStringList source;
    TStringList marker;
    source.Add("one");
    source.AddObject("two", &marker);
    TStringList dest;
    dest.Add("old");
    dest.Assign(&source);
    EXPECT_EQ(LinesOf(dest), (Lines{"one", "two"}));
    // The object pointer is copied, not the object, so both lists now refer to the same marker.
    EXPECT_EQ(dest.Objects(1), &marker);
    EXPECT_TRUE(dest.Equals(&source));
    // Assigning a list to itself must keep its contents; clearing the destination before reading
    // the source would lose them.
    dest.Assign(&dest);
    EXPECT_EQ(LinesOf(dest), (Lines{"one", "two"}));
    dest.Put(0, "ONE");
    EXPECT_FALSE(dest.Equals(&source));  // letter case counts
}

// --- Text and comma text --------------------------------------------------------------

TEST(StringList, SetTextSplitsAtEveryKindOfLineBreak) {
    // "\r\n" is one break, and a lone "\r" or "\n" is one too. So "a\n\rb" has two breaks with an
    // empty line between them. A break ends a line and does not start another, which is why
    // "one\r\n" is one line and "\r\n" is one empty line.
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {" lead and trail ", {" lead and trail "}},
    };
    for (const Case& c : cases) {
        TStringList list;
        // Must be gone afterwards: SetText replaces the contents, even when the text is empty.
        list.Add("stale");
        list.SetText(c.text);
        EXPECT_EQ(LinesOf(list), c.lines) << c.text;
    }
}

TEST(StringList, TextEndsEveryLineWithCrLfAndReadsBackTheSame) {
    // The empty list gives no text while a list of one empty string gives "\r\n", so the two
    // remain distinct when read back.
    const Lines cases[] = {{}, {"a"}, {"a", "", "b"}, {""}, {"", ""}, {"tab\there", "x"}};
    for (const Lines& lines : cases) {
        TStringList list;
        Fill(list, lines);
        String expected;
        for (const String& line : lines) expected += line + "\r\n";
        EXPECT_EQ(list.Text(), expected);
        TStringList copy;
        copy.SetText(list.Text());
        EXPECT_EQ(LinesOf(copy), lines);
    }
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
    // A string is quoted when it is empty or holds a blank, a tab, a comma or a quote, and quotes
    // inside it are doubled. '=' and ';' need no quoting. The quoted empty string keeps a list of
    // one empty string apart from an empty list, whose comma text is empty.
    struct Case {
        Lines lines;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{"a", "b"}, "a,b"},
        {{"two words"}, "\"two words\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{""}, "\"\""},
        {{"a", "", "b"}, "a,\"\",b"},
        {{"tab\there"}, "\"tab\there\""},
        {{"x=1", "semi;colon"}, "x=1,semi;colon"},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, c.lines);
        EXPECT_EQ(list.CommaText(), c.text);
        TStringList back;
        back.SetCommaText(list.CommaText());
        EXPECT_EQ(LinesOf(back), c.lines) << c.text;
    }
}

TEST(StringList, SetCommaTextReadsSeparatorsBlanksAndQuotes) {
    // Blanks separate strings as commas do, and blanks around a comma add nothing. "a,,b" has an
    // empty string in the middle, but a comma at the end starts no further string, so "," gives
    // one empty string and not two. A closing quote ends its string even without a separator, and
    // an unclosed one runs to the end of the text.
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"  a , b ,c  ", {"a", "b", "c"}},
        {"a b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"open", {"open"}},
        {"\"\"", {""}},
        {",", {""}},
        {"\"a b\"c", {"a b", "c"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.Add("stale");
        list.SetCommaText(c.text);
        EXPECT_EQ(LinesOf(list), c.lines) << c.text;
    }
}

// --- Sorted lists -------------------------------------------------------------------

TEST(SortedStringList, AddPutsEachStringAtItsPlaceIgnoringCase) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    // A fixed pseudo-random sequence, with clashes that differ only in letter case.
    uint32_t seed = 12345;
    Lines added;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        String text;
        // One to three letters from a to d allow 4 + 16 + 64 = 84 texts when case is ignored, so
        // 300 additions are sure to clash.
        for (int n = 0; n < 1 + static_cast<int>((seed >> 8) % 3); ++n) {
            const char letter = static_cast<char>('a' + (seed >> (12 + 3 * n)) % 4);
            text += (seed >> (20 + n)) & 1 ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        const int index = list.Add(text);
        // Add returns the index where the string now stands, not the end of the list.
        ASSERT_EQ(list[index], text);
        added.push_back(text);
    }
    Lines expected = added;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const String& a, const String& b) { return CompareText(a, b) < 0; });
    Lines actual = LinesOf(list);
    ASSERT_EQ(actual.size(), expected.size());
    // Compared ignoring case, because equal strings may stand in another order: the stable sort
    // keeps them as they were added, while Add puts a new one before its equals.
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(CompareText(actual[i], expected[i]), 0) << i;
}

// Thousands of strings, many of them equal ignoring case, added and deleted in a fixed
// pseudo-random order: every string, object and index is where adding one at a time
// into a plain array puts it, a new string before the ones equal to it.
TEST(SortedStringList, ManyStringsWithDuplicatesKeepTheOrderOfOneByOneInsertion) {
    struct Entry {
        String text;
        TObject* object;
    };
    std::vector<Entry> model;
    // Sized once, so the addresses held by the model and the list stay valid. Being declared
    // before the list, the objects also outlive it.
    std::vector<TObject> objects(5000);
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    uint32_t seed = 987;
    for (size_t i = 0; i < objects.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // 5000 additions share 700 numbers. One string is deleted at each i with i % 7 == 3, which
        // is 714 times, so 4286 strings remain and runs of equal ones are certain.
        const int number = static_cast<int>((seed >> 8) % 700);
        const String text = ((seed >> 20) & 1 ? "item" : "ITEM") + IntToStr(number);
        // Finds the first entry that is not less than the text, which is the place in front of all
        // its equals.
        const auto place = std::partition_point(model.begin(), model.end(), [&](const Entry& e) {
            return CompareText(e.text, text) < 0;
        });
        const auto expectedIndex = static_cast<int>(place - model.begin());
        model.insert(place, {text, &objects[i]});
        ASSERT_EQ(list.AddObject(text, &objects[i]), expectedIndex) << i;
        if (i % 7 == 3) {
            // The model has just received an entry, so its size is never zero here.
            const auto victim = static_cast<int>((seed >> 4) % model.size());
            model.erase(model.begin() + victim);
            list.Delete(victim);
        }
    }
    ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
    for (size_t i = 0; i < model.size(); ++i) {
        const int index = static_cast<int>(i);
        ASSERT_EQ(list[index], model[i].text) << i;
        ASSERT_EQ(list.Objects(index), model[i].object) << i;
    }
    // Each object is in the list once, so the last one can only be found at the last index.
    EXPECT_EQ(list.IndexOfObject(model.back().object), list.Count() - 1);
    int found = -1;
    ASSERT_TRUE(list.Find(model[model.size() / 2].text, found));
    EXPECT_EQ(CompareText(list[found], model[model.size() / 2].text), 0);
    // Among equal strings Find must report the first, so the one before it has to be strictly
    // less.
    EXPECT_TRUE(found == 0 || CompareText(list[found - 1], list[found]) < 0);
}

// Long texts that share their first sixteen bytes, some only ignoring case, with bytes
// that folding puts in another order ('_' lies between the capitals and the small
// letters), a zero byte and bytes past 127. In both letter-case modes, the texts added
// and changed before the list is sorted take their places when it is, every later one
// goes where one-by-one insertion into a plain array puts it, and each is found again.
TEST(SortedStringList, LongTextsWithASharedStartSortAndAreFoundByTheirWholeText) {
    // The explicit length of 10 keeps the zero byte, at which a plain literal would end.
    // "Component_Numbe" is fifteen bytes long, so with an ending added it differs from the longer
    // starts at the sixteenth byte.
    const Lines starts = {"Component_Number",  "COMPONENT_NUMBER", "component_numbeR",
                          "ComponentXNumber",  "Component",        String("Component\0", 10),
                          "Component\xE9Numb", "Component_Numbe"};
    const Lines ends = {"", "1", "10", "_2", "a", "B", "\x80"};
    for (const bool caseSensitive : {false, true}) {
        // The same order the list uses in each mode, so the model and the list can be compared
        // exactly.
        const auto compare = [&](const String& a, const String& b) {
            return caseSensitive ? a.compare(b) : CompareText(a, b);
        };
        TStringList list;
        list.SetCaseSensitive(caseSensitive);
        list.SetDuplicates(dupAccept);
        Lines model;
        uint32_t seed = 4242;
        const auto nextText = [&] {
            seed = seed * 1103515245u + 12345u;
            return starts[(seed >> 8) % starts.size()] + ends[(seed >> 16) % ends.size()];
        };
        for (int i = 0; i < 100; ++i) {
            model.push_back(nextText());
            list.Add(model.back());
        }
        // Put raises on a sorted list, so this change has to come before SetSorted.
        model[7] = nextText();
        list.Put(7, model[7]);
        // Stable, because sorting the list keeps equal strings in the order they were added, and
        // the check below compares exact texts.
        std::stable_sort(model.begin(), model.end(),
                         [&](const String& a, const String& b) { return compare(a, b) < 0; });
        list.SetSorted(true);
        EXPECT_EQ(LinesOf(list), model) << caseSensitive;
        for (int i = 0; i < 300; ++i) {
            const String text = nextText();
            const auto place = std::partition_point(
                model.begin(), model.end(), [&](const String& e) { return compare(e, text) < 0; });
            const auto expectedIndex = static_cast<int>(place - model.begin());
            model.insert(place, text);
            ASSERT_EQ(list.Add(text), expectedIndex) << caseSensitive << ' ' << i;
        }
        EXPECT_EQ(LinesOf(list), model) << caseSensitive;
        for (const String& text : model) {
            int index = -1;
            ASSERT_TRUE(list.Find(text, index)) << text;
            EXPECT_EQ(compare(list[index], text), 0) << text;
            EXPECT_TRUE(index == 0 || compare(list[index - 1], text) < 0) << text;
        }
        int index = -1;
        EXPECT_FALSE(list.Find("Component_Number9", index));
    }
}

TEST(SortedStringList, FindAnswersByBinarySearch) {
    TStringList list;
    list.SetSorted(true);
    Fill(list, {"delta", "Bravo", "alpha", "echo", "charlie"});
    EXPECT_EQ(LinesOf(list), (Lines{"alpha", "Bravo", "charlie", "delta", "echo"}));
    // When the text is not found, index is the place where it would be inserted: "beta" gives 1,
    // between "alpha" and "Bravo", and "zulu" gives 5, the count of the list.
    struct Case {
        const char* text;
        bool found;
        int index;
    } cases[] = {
        {"alpha", true, 0}, {"BRAVO", true, 1}, {"echo", true, 4}, {"a", false, 0},
        {"beta", false, 1}, {"zulu", false, 5}, {"", false, 0},    {"delta2", false, 4},
    };
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_EQ(list.Find(c.text, index), c.found) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
        EXPECT_EQ(list.IndexOf(c.text), c.found ? c.index : -1) << c.text;
    }
}

TEST(SortedStringList, DuplicatesAreIgnoredAcceptedOrRefused) {
    // Adding "APPLE" with dupIgnore returns 0, the index of the "apple" already there. With
    // dupAccept it also returns 0, but as the place of the new string, which pushes "apple" and
    // its marker to 1. With dupError, returned is not used.
    struct Case {
        TDuplicates duplicates;
        Lines lines;
        int returned;
        bool raises;
    } cases[] = {
        {dupIgnore, {"apple", "Cherry"}, 0, false},
        {dupAccept, {"APPLE", "apple", "Cherry"}, 0, false},
        {dupError, {"apple", "Cherry"}, -1, true},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        TStringList marker;
        list.AddObject("apple", &marker);
        list.Add("Cherry");
        if (c.raises) {
            try {
                list.Add("APPLE");
                ADD_FAILURE() << "no error";
            } catch (const EStringListError& error) {
                EXPECT_EQ(error.Message, "Duplicate string");
            }
        } else {
            EXPECT_EQ(list.Add("APPLE"), c.returned);
        }
        EXPECT_EQ(LinesOf(list), c.lines) << int(c.duplicates);
        EXPECT_EQ(list.IndexOfObject(&marker), c.duplicates == dupAccept ? 1 : 0);
    }
}

TEST(SortedStringList, DuplicatesDoNotMatterInAnUnsortedList) {
    TStringList list;
    // The duplicates rule applies only while the list is sorted, so even dupError lets equal
    // strings in here.
    list.SetDuplicates(dupError);
    Fill(list, {"same", "SAME", "same"});
    EXPECT_EQ(list.Count(), 3);
}

TEST(SortedStringList, OperationsThatPlaceAStringRaise) {
    TStringList list;
    Fill(list, {"b", "a"});
    list.SetSorted(true);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    // Each of these calls lets the caller choose what stands at an index, which could break the
    // order that binary search relies on. Delete cannot break it and stays allowed.
    EXPECT_THROW(list.Insert(0, "c"), EStringListError);
    EXPECT_THROW(list.InsertObject(0, "c", nullptr), EStringListError);
    EXPECT_THROW(list.Put(0, "z"), EStringListError);
    EXPECT_THROW(list.Exchange(0, 1), EStringListError);
    EXPECT_THROW(list.Move(0, 1), EStringListError);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    list.Delete(0);
    EXPECT_EQ(LinesOf(list), (Lines{"b"}));
}

TEST(SortedStringList, SortingKeepsEqualStringsInTheirOrder) {
    TStringList list;
    TStringList first;
    TStringList second;
    list.Add("b");
    list.AddObject("A", &first);
    list.Add("c");
    list.AddObject("a", &second);
    // "A" and "a" are equal ignoring case, so they keep the order they were added in, each with
    // its own object.
    list.Sort();
    EXPECT_EQ(LinesOf(list), (Lines{"A", "a", "b", "c"}));
    EXPECT_EQ(list.Objects(0), &first);
    EXPECT_EQ(list.Objects(1), &second);
}

TEST(SortedStringList, CaseSensitivityReordersASortedList) {
    TStringList list;
    Fill(list, {"b", "B", "a", "A"});
    list.SetSorted(true);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "A", "b", "B"}));
    // The change sorts the list again at once. Capitals come before small letters by byte value,
    // so both capitals now lead.
    list.SetCaseSensitive(true);
    EXPECT_EQ(LinesOf(list), (Lines{"A", "B", "a", "b"}));
    EXPECT_EQ(list.IndexOf("a"), 2);
    EXPECT_EQ(list.IndexOf("c"), -1);
    int index = 0;
    EXPECT_FALSE(list.Find("Ab", index));
    // "Ab" belongs after "A" and before "B", so its place is 1.
    EXPECT_EQ(index, 1);
}

TEST(SortedStringList, CustomSortOrdersAnUnsortedListAndSurvivesAnyComparison) {
    TStringList list;
    Fill(list, {"ccc", "a", "bb", "dddd", "e"});
    list.CustomSort([](TStringList* l, int a, int b) {
        // Sizes are unsigned, so they are converted first; otherwise a shorter first string would
        // give a huge difference and not a negative one.
        return static_cast<int>(l->Get(a).size()) - static_cast<int>(l->Get(b).size());
    });
    EXPECT_EQ(LinesOf(list), (Lines{"a", "e", "bb", "ccc", "dddd"}));

    // A comparison that contradicts itself still leaves every string in the list once.
    uint32_t seed = 7;
    // The first comparison calls every string less than every other, and the second answers -1, 0
    // or 1 at random. std::sort has undefined behaviour with such comparisons, so CustomSort must
    // not depend on a consistent order to stay within the list.
    for (auto compare :
         {std::function<int(TStringList*, int, int)>([](TStringList*, int, int) { return -1; }),
          std::function<int(TStringList*, int, int)>([&](TStringList*, int, int) {
              seed = seed * 1103515245u + 12345u;
              return static_cast<int>((seed >> 16) % 3) - 1;
          })}) {
        TStringList mixed;
        Lines lines;
        for (int i = 0; i < 100; ++i) lines.push_back(IntToStr(i));
        Fill(mixed, lines);
        mixed.CustomSort(compare);
        Lines after = LinesOf(mixed);
        // Sorting both sides leaves only the question whether the same strings are there. The
        // numbers need it too, since "10" sorts before "2" as text.
        std::sort(after.begin(), after.end());
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(after, lines);
    }

    TStringList sorted;
    Fill(sorted, {"b", "a"});
    sorted.SetSorted(true);
    // This comparison would reverse the list if it were used: for indexes 0 and 1 it gives 1,
    // which puts "b" first.
    sorted.CustomSort([](TStringList*, int a, int b) { return b - a; });
    EXPECT_EQ(LinesOf(sorted), (Lines{"a", "b"}));  // a sorted list keeps its order
}

// --- Change events --------------------------------------------------------------------

TEST(StringListEvents, EachChangeFiresChangingThenChange) {
    TStringList list;
    ChangeLog log(list);
    list.Add("a");
    list.Insert(0, "b");
    list.Put(0, "c");
    list.PutObject(0, &list);
    list.Delete(1);
    list.Clear();
    list.Clear();  // nothing to clear
    // Seven calls give six pairs, because clearing an empty list is no change.
    EXPECT_EQ(log.events, "<><><><><><>");
}

TEST(StringListEvents, AnUpdateFiresOnceAtItsOutermostEnds) {
    TStringList list;
    ChangeLog log(list);
    list.BeginUpdate();
    // OnChanging fires as the update opens, before any edit, so a handler still sees the old
    // contents.
    EXPECT_EQ(log.events, "<");
    list.BeginUpdate();
    Fill(list, {"a", "b", "c"});
    list.EndUpdate();
    // The inner EndUpdate only takes the count from 2 to 1; neither it nor the three additions
    // fire anything.
    EXPECT_EQ(log.events, "<");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(log.events, "<>");
    EXPECT_EQ(list.UpdateCount(), 0);
    list.EndUpdate();  // unmatched: nothing happens
    EXPECT_EQ(log.events, "<>");
    EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(StringListEvents, BulkOperationsFireOnce) {
    TStringList source;
    Fill(source, {"x", "y", "z"});
    struct Case {
        const char* what;
        std::function<void(TStringList&)> action;
    } cases[] = {
        {"SetText", [](TStringList& l) { l.SetText("a\r\nb\r\nc"); }},
        {"SetCommaText", [](TStringList& l) { l.SetCommaText("a,b,c"); }},
        {"Assign", [&](TStringList& l) { l.Assign(&source); }},
        {"AddStrings", [&](TStringList& l) { l.AddStrings(&source); }},
        {"Move", [](TStringList& l) { l.Move(0, 1); }},
        {"Sort", [](TStringList& l) { l.Sort(); }},
    };
    for (const Case& c : cases) {
        TStringList list;
        Fill(list, {"q", "p"});
        // Attached after the list is filled, so the two additions are not in the log.
        ChangeLog log(list);
        c.action(list);
        EXPECT_EQ(log.events, "<>") << c.what;
    }
}

TEST(StringListEvents, AnUpdateEndsEvenWhenAnOperationInsideFails) {
    TStringList source;
    // The source is unsorted and holds both, but they are equal ignoring case, so the destination
    // takes "k" and refuses "K".
    Fill(source, {"k", "K"});
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupError);
    ChangeLog log(list);
    EXPECT_THROW(list.AddStrings(&source), EStringListError);
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(log.events, "<>");
    // The failed AddStrings is not undone: what it added before the error stays.
    EXPECT_EQ(LinesOf(list), (Lines{"k"}));
    // A new pair of events shows that the update really closed; with the count stuck above zero
    // this would fire nothing.
    list.Add("m");
    EXPECT_EQ(log.events, "<><>");
}

// --- Publishing ----------------------------------------------------------------------

TEST(StringList, ATStringsPropertyIsAClassPropertyOfTypeTStrings) {
    TStrHolder holder;
    PPropInfo prop = GetPropInfo(&holder, "Lines");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->PropType->Kind, tkClass);
    EXPECT_EQ(prop->PropType->Name.str(), "TStrings");
    const TTypeData* data = GetTypeData(prop->PropType);
    // The type is the one the property was declared with, TStrings, although the object behind it
    // is a TStringList.
    EXPECT_EQ(data->ClassType, TStrings::StaticClass());
    EXPECT_EQ(data->UnitName.str(), "Classes");
    EXPECT_EQ(data->ParentInfo, TPersistent::StaticClass()->ClassInfo());

    EXPECT_EQ(GetObjectProp(&holder, prop), holder.Lines());
    TStringList replacement;
    Fill(replacement, {"first", "second"});
    SetObjectProp(&holder, prop, &replacement);
    EXPECT_NE(holder.Lines(), &replacement);  // the holder keeps its own list
    EXPECT_EQ(LinesOf(*holder.Lines()), (Lines{"first", "second"}));
    TFont font;
    // A font is no TStrings, so the write is refused by its class before SetLines could assign
    // from it.
    EXPECT_THROW(SetObjectProp(&holder, prop, &font), EPropertyConvertError);
    EXPECT_EQ(GetClass("TStringList"), TStringList::StaticClass());
}

}  // namespace
}  // namespace vcl
