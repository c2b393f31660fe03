// Classes: string lists.
#include <algorithm>
#include <numeric>
#include <utility>

#include "vcl/classes.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_PUBLISHED(TStrings, "Classes") {}

VCL_PUBLISHED(TStringList, "Classes") {}

namespace {

constexpr const char* kIndexError = "List index out of bounds (%d)";
constexpr const char* kSortedError = "Operation not allowed on sorted string list";
constexpr const char* kDuplicateError = "Duplicate string";

// Runs `work` inside an update of `strings`, ending the update however `work` ends.
template <class Work>
void WithinUpdate(TStrings& strings, Work&& work) {
    // Called outside the try because BeginUpdate raises the count only after SetUpdateState
    // returns: if that throws, there is no update to end.
    strings.BeginUpdate();
    try {
        work();
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

// Control characters and NUL count as blanks too. The cast keeps bytes from 0x80 up, which are
// negative where char is signed, from passing as blanks.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// An empty item is quoted because SetCommaText drops nothing-after-a-comma: the items "a" and ""
// written as a, would read back as one item, while a,"" reads back as two.
bool NeedsQuotes(const String& text) {
    return text.empty() || std::any_of(text.begin(), text.end(),
                                       [](char c) { return IsBlank(c) || c == ',' || c == '"'; });
}

String Quoted(const String& text) {
    String quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Reads a quoted string from the quote at `pos`; a quote doubled inside stands for one.
// An unclosed quote takes the rest of the text.
String ReadQuoted(const String& text, size_t& pos) {
    String value;
    ++pos;
    while (pos < text.size()) {
        // A quote followed by another is stepped over and the second one is appended, so "a""b"
        // yields a"b. A lone quote ends the value and leaves `pos` just behind it, where the
        // caller goes on.
        if (text[pos] == '"') {
            if (pos + 1 >= text.size() || text[pos + 1] != '"') {
                ++pos;
                break;
            }
            ++pos;
        }
        value += text[pos++];
    }
    return value;
}

void SkipBlanks(const String& text, size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

// The order that sorts `count` items by `compare` (given two original indexes), equal
// items keeping their order. A merge sort: whatever `compare` answers, it stays within
// bounds and ends.
template <class Compare>
std::vector<int> StableOrder(int count, Compare&& compare) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(count);
    // Each pass merges neighbouring runs of `width` items. The std::min calls clip the last runs:
    // with 5 items the widths are 1, 2 and 4, and the last pass merges 0..4 with 4..5. The right
    // item goes first only when it compares strictly less, which keeps equal items in order.
    for (int width = 1; width < count; width *= 2) {
        for (int left = 0; left < count; left += 2 * width) {
            const int middle = std::min(left + width, count);
            const int right = std::min(left + 2 * width, count);
            int a = left;
            int b = middle;
            int out = left;
            while (a < middle && b < right)
                merged[out++] = compare(order[b], order[a]) < 0 ? order[b++] : order[a++];
            while (a < middle) merged[out++] = order[a++];
            while (b < right) merged[out++] = order[b++];
        }
        // The merged pass becomes the input of the next one, and the old buffer is reused for
        // output.
        order.swap(merged);
    }
    return order;
}

}  // namespace

// --- TStrings ----------------------------------------------------------------------

void TStrings::Put(int index, const String& text) {
    // Fetched before Delete, which takes the object away together with the text.
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, text, object);
}

// A list without objects can keep this and the empty PutObject: its objects read as null and those
// handed to it are dropped.
TObject* TStrings::GetObject(int) const {
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

// Relies on Insert placing the text at exactly `index`, since the object is then attached there.
void TStrings::InsertObject(int index, const String& text, TObject* object) {
    Insert(index, text);
    PutObject(index, object);
}

int TStrings::Add(const String& text) {
    const int index = Count();
    Insert(index, text);
    return index;
}

// The object goes to the index that Add reports, not to the end, because an override of Add may
// place the text elsewhere.
int TStrings::AddObject(String text, TObject* object) {
    const int index = Add(text);
    PutObject(index, object);
    return index;
}

int TStrings::IndexOf(const String& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), text)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

// The name ends at the first '=', so "a=b=c" has the name "a" and the value "b=c". Lines without
// '=' are passed over, and letter case is ignored.
int TStrings::IndexOfName(const String& name) const {
    for (int i = 0; i < Count(); ++i) {
        const String text = Get(i);
        const size_t equals = text.find('=');
        if (equals != String::npos && SameText(text.substr(0, equals), name)) return i;
    }
    return -1;
}

// A missing name and a name with nothing after its '=' both give an empty string; IndexOfName
// tells them apart.
String TStrings::Values(const String& name) const {
    const int index = IndexOfName(name);
    if (index < 0) return {};
    const String text = Get(index);
    return text.substr(text.find('=') + 1);
}

void TStrings::AddStrings(const TStrings* strings) {
    if (strings == nullptr) return;
    // Read once before adding, so that a list added to itself stops after its original items
    // instead of chasing its own growth.
    const int count = strings->Count();
    WithinUpdate(*this, [&] {
        for (int i = 0; i < count; ++i) AddObject(strings->Get(i), strings->GetObject(i));
    });
}

void TStrings::Move(int from, int to) {
    if (from == to) return;
    const String text = Get(from);
    TObject* object = GetObject(from);
    // Inserted before it is deleted, so that a list that refuses the insertion (a sorted
    // one) loses nothing.
    WithinUpdate(*this, [&] {
        // The insertion shifts one of the positions. With A B C D, moving 0 to 2 inserts at 3 (A B
        // C A D) and deletes 0, giving B C A D. Moving 3 to 1 inserts at 1 (A D B C D) and deletes
        // 4, giving A D B C.
        if (from < to) {
            InsertObject(to + 1, text, object);
            Delete(from);
        } else {
            InsertObject(to, text, object);
            Delete(from + 1);
        }
    });
}

void TStrings::Exchange(int a, int b) {
    // Both items are read in full before either is written, since the first Put overwrites what
    // the second one needs.
    const String textA = Get(a);
    TObject* objectA = GetObject(a);
    const String textB = Get(b);
    TObject* objectB = GetObject(b);
    WithinUpdate(*this, [&] {
        Put(a, textB);
        PutObject(a, objectB);
        Put(b, textA);
        PutObject(b, objectA);
    });
}

// Every line gets a line break, the last one too, so SetText reads back the same lines as long as
// no item contains a break itself.
String TStrings::Text() const {
    String text;
    for (int i = 0; i < Count(); ++i) text += Get(i) + "\r\n";
    return text;
}

void TStrings::SetText(const String& text) {
    WithinUpdate(*this, [&] {
        Clear();
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find_first_of("\r\n", start);
            if (end == String::npos) end = text.size();
            Add(text.substr(start, end - start));
            start = end;
            // CR, LF and CR LF each end one line: "a\r\n\nb" gives "a", "" and "b". A break at the
            // very end adds no empty line, because the loop stops once `start` reaches the size.
            if (start < text.size() && text[start] == '\r') ++start;
            if (start < text.size() && text[start] == '\n') ++start;
        }
    });
}

String TStrings::CommaText() const {
    String text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += ',';
        const String item = Get(i);
        text += NeedsQuotes(item) ? Quoted(item) : item;
    }
    return text;
}

// Blanks separate items just as commas do, so a b,c gives three items. Every round moves on: at a
// comma with nothing before it an empty item is added, and the comma is then consumed below.
void TStrings::SetCommaText(const String& text) {
    WithinUpdate(*this, [&] {
        Clear();
        size_t pos = 0;
        SkipBlanks(text, pos);
        while (pos < text.size()) {
            if (text[pos] == '"') {
                Add(ReadQuoted(text, pos));
            } else {
                const size_t start = pos;
                while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != ',') ++pos;
                Add(text.substr(start, pos - start));
            }
            SkipBlanks(text, pos);
            if (pos < text.size() && text[pos] == ',') {
                ++pos;
                SkipBlanks(text, pos);
            }
        }
    });
}

void TStrings::Assign(TPersistent* source) {
    auto* strings = dynamic_cast<TStrings*>(source);
    if (strings == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Without this, Clear would empty the source before it is copied.
    if (strings == this) return;
    WithinUpdate(*this, [&] {
        Clear();
        AddStrings(strings);
    });
}

// Texts must match exactly, letter case included, unlike in IndexOf. Objects are not compared.
bool TStrings::Equals(const TStrings* other) const {
    if (other == nullptr || other->Count() != Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Get(i) != other->Get(i)) return false;
    return true;
}

// SetUpdateState runs while the count is still 0, because TStringList raises its events only at 0.
// Nested calls just count.
void TStrings::BeginUpdate() {
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

// The count drops before SetUpdateState for the same reason. A call without a matching BeginUpdate
// does nothing.
void TStrings::EndUpdate() {
    if (updateCount_ == 0) return;
    --updateCount_;
    if (updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Error(const String& message, int index) const {
    throw EStringListError(Format(message, {index}));
}

// --- TStringList -------------------------------------------------------------------

void TStringList::CheckIndex(int index, bool allowEnd) const {
    // An index equal to Count is accepted only for insertion, where it means appending.
    if (index < 0 || index > Count() || (index == Count() && !allowEnd)) Error(kIndexError, index);
}

void TStringList::CheckUnsorted() const {
    if (sorted_) Error(kSortedError, 0);
}

String TStringList::Get(int index) const {
    CheckIndex(index, false);
    return items_[index].text;
}

void TStringList::Put(int index, const String& text) {
    // The checks come before Changing, so a refused call raises no event and leaves the list as it
    // was.
    CheckUnsorted();
    CheckIndex(index, false);
    Changing();
    items_[index].text = text;
    Changed();
}

TObject* TStringList::GetObject(int index) const {
    CheckIndex(index, false);
    return items_[index].object;
}

// Allowed on a sorted list, unlike Put, because objects play no part in the order.
void TStringList::PutObject(int index, TObject* object) {
    CheckIndex(index, false);
    Changing();
    items_[index].object = object;
    Changed();
}

void TStringList::Insert(int index, const String& text) {
    InsertObject(index, text, nullptr);
}

void TStringList::InsertObject(int index, const String& text, TObject* object) {
    CheckUnsorted();
    CheckIndex(index, true);
    InsertItem(index, text, object);
}

// Does no checking of its own: AddObject comes here on a sorted list with the position Find worked
// out, which InsertObject must refuse.
void TStringList::InsertItem(int index, String text, TObject* object) {
    Changing();
    // Computed before `text` is moved away below. An unsorted list stores an empty key, and
    // SetSorted fills the keys in later.
    const SortKey key = sorted_ ? KeyOf(text) : SortKey{};
    items_.insert(static_cast<size_t>(index), Item{std::move(text), object, key});
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, false);
    Changing();
    items_.erase(static_cast<size_t>(index));
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list raises no events.
    if (items_.empty()) return;
    Changing();
    items_.clear();
    Changed();
}

int TStringList::Add(const String& text) {
    return AddObject(text, nullptr);
}

int TStringList::AddObject(String text, TObject* object) {
    // On a sorted list Find replaces this with the insertion point. For a duplicate that is the
    // first equal item: dupIgnore returns its index and discards the new object, and an accepted
    // duplicate goes in front of it.
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) Error(kDuplicateError, 0);
    }
    InsertItem(index, std::move(text), object);
    return index;
}

// Compares by CompareStrings, so it follows the case setting, where the inherited search ignores
// case. Sorted lists use binary search.
int TStringList::IndexOf(const String& text) const {
    if (sorted_) {
        int index = 0;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(items_[i].text, text) == 0) return i;
    return -1;
}

void TStringList::Exchange(int a, int b) {
    CheckUnsorted();
    CheckIndex(a, false);
    CheckIndex(b, false);
    Changing();
    std::swap(items_[a], items_[b]);
    Changed();
}

// Requires the items to be in key and text order with current keys. Texts are compared only when
// the keys tie. `index` is set on failure too: looking for "fig" in "apple", "pear" returns false
// with index 1, the place to insert it.
bool TStringList::Find(const String& text, int& index) const {
    const SortKey key = KeyOf(text);
    const auto before = [&](const Item& item) {
        return item.key != key ? item.key < key : CompareStrings(item.text, text) < 0;
    };
    const int low = static_cast<int>(items_.partition_point(before));
    index = low;
    return low < Count() && items_[low].key == key && CompareStrings(items_[low].text, text) == 0;
}

// Needed when sorting is switched on, because Put changes texts without touching keys, and when
// the case setting changes, because keys fold case.
void TStringList::UpdateKeys() {
    for (size_t index = 0; index < items_.size(); ++index)
        items_[index].key = KeyOf(items_[index].text);
}

// Packs the first 16 bytes into two words, earliest byte highest, so that comparing numbers
// compares bytes. Ignoring case, "ab" gives high 0x4142000000000000 and low 0. Zero padding puts a
// short text before its extensions. Equal keys do not prove equal texts, as longer ones may differ
// after byte 16.
TStringList::SortKey TStringList::KeyOf(const String& text) const {
    const auto byte = [&](size_t at) -> uint64_t {
        if (at >= text.size()) return 0;
        const auto c = static_cast<unsigned char>(text[at]);
        return !caseSensitive_ && c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;  // as CompareText
    };
    SortKey key;
    for (size_t at = 0; at < 8; ++at) key.high = key.high << 8 | byte(at);
    for (size_t at = 8; at < 16; ++at) key.low = key.low << 8 | byte(at);
    return key;
}

int TStringList::CompareItemTexts(TStringList* list, int a, int b) {
    return list->CompareStrings(list->items_[a].text, list->items_[b].text);
}

void TStringList::Sort() {
    CustomSort(&CompareItemTexts);
}

void TStringList::CustomSort(const std::function<int(TStringList*, int, int)>& compare) {
    // A sorted list is left alone, since any other order would break the binary search in Find.
    if (!sorted_ && Count() > 1) Reorder(compare);
}

void TStringList::Reorder(const std::function<int(TStringList*, int, int)>& compare) {
    Changing();
    // The order is worked out while the items are still in place, because `compare` looks them up
    // in this list by index. They are taken out only afterwards.
    const std::vector<int> order =
        StableOrder(Count(), [&](int a, int b) { return compare(this, a, b); });
    std::vector<Item> items = items_.take();
    std::vector<Item> sorted;
    sorted.reserve(order.size());
    // The comparison may have changed the list; an index it no longer has is dropped.
    for (int index : order)
        if (static_cast<size_t>(index) < items.size()) sorted.push_back(std::move(items[index]));
    items_.assign(std::move(sorted));
    Changed();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    if (sorted) {
        // Done even for a single item, which Sort skips, because Find relies on the key.
        UpdateKeys();
        // Must precede setting sorted_, since CustomSort does nothing on a sorted list. Switching
        // sorting off leaves the items in their present order.
        Sort();
    }
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    if (!sorted_) return;
    UpdateKeys();
    // Calls Reorder directly because CustomSort would refuse a list that is already sorted.
    if (Count() > 1) Reorder(&CompareItemTexts);
}

int TStringList::CompareStrings(const String& a, const String& b) const {
    if (!caseSensitive_) return CompareText(a, b);
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

void TStringList::Changing() {
    if (UpdateCount() == 0) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0) OnChange(this);
}

// Reached with the count at 0 on both ends of an update, so a whole group of changes raises one
// OnChanging and one OnChange.
void TStringList::SetUpdateState(bool updating) {
    if (updating)
        Changing();
    else
        Changed();
}

}  // namespace vcl
