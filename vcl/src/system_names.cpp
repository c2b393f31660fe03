// Names of the platform compared and hashed ignoring ASCII letter case, eight characters
// at a time. A name is read as 64-bit words that together cover each of its characters:
// whole words from the start, then the last eight characters (overlapping the word
// before), or for a shorter name one word of loads that overlap. Names of one length
// are read at the same places, so they are the same when all their words are.
#include <cstring>

#include "vcl/detail/name_index.h"

namespace vcl::detail {

namespace {

constexpr uint64_t kEachByte = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t Load64(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

uint64_t Load32(const char* at) {
    uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

// A name of fewer than eight characters as one word.
uint64_t ShortWord(std::string_view name) {
    const char* chars = name.data();
    const size_t size = name.size();
    if (size >= 4) return Load32(chars) | Load32(chars + size - 4) << 32;
    if (size == 0) return 0;
    auto byte = [&](size_t at) { return uint64_t{static_cast<unsigned char>(chars[at])}; };
    return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

// `word` with its bytes 'a' to 'z' made 'A' to 'Z'. A byte's low seven bits plus a bias
// set its high bit past a bound without carrying into the next byte; bytes of 128 and
// more are no letters.
uint64_t UpperCaseWord(uint64_t word) {
    const uint64_t low = word & ~kHighBits;
    const uint64_t fromA = low + (0x80 - 'a') * kEachByte;
    const uint64_t pastZ = low + (0x80 - 'z' - 1) * kEachByte;
    const uint64_t letters = fromA & ~pastZ & ~word & kHighBits;
    return word - (letters >> 2);  // 0x80 >> 2 is the distance from 'a' to 'A'
}

bool SameWord(uint64_t x, uint64_t y) {
    return x == y || UpperCaseWord(x) == UpperCaseWord(y);
}

uint64_t Mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ UpperCaseWord(word)) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 32);
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size()) return false;
    if (size < 8) return SameWord(ShortWord(a), ShortWord(b));
    for (size_t at = 0; at + 8 < size; at += 8)
        if (!SameWord(Load64(a.data() + at), Load64(b.data() + at))) return false;
    return SameWord(Load64(a.data() + size - 8), Load64(b.data() + size - 8));
}

size_t NameHash(std::string_view name) {
    const size_t size = name.size();
    uint64_t hash = 14695981039346656037ull ^ size;
    if (size < 8) {
        hash = Mix(hash, ShortWord(name));
    } else {
        for (size_t at = 0; at + 8 < size; at += 8) hash = Mix(hash, Load64(name.data() + at));
        hash = Mix(hash, Load64(name.data() + size - 8));
    }
    // Mixed, so that the low bits that pick a table's home slot depend on every character.
    hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdull;
    return hash ^ (hash >> 33);
}

}  // namespace vcl::detail
