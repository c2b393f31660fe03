// Fuzz target: floating-point values written as form text and read back.
//
// The input's bytes are the bits of a Single, a Double, an Extended and a variant's
// double, one after the other (missing bytes are 0). The writer writes a component that
// holds them; the reader must take the text, and every value must read back as it was,
// bit for bit, NaN as NaN.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "vcl/streaming.h"

namespace vcl::fuzzing {

class TFloatHolder : public TComponent {
    VCL_CLASS(TFloatHolder, TComponent)
public:
    using TComponent::TComponent;
    float Single = 0;
    double Double = 0;
    long double Extended = 0;
    Variant Extra;
};

VCL_PUBLISHED(TFloatHolder, "Fuzzing") {
    property("Single", &TFloatHolder::Single);
    property("Double", &TFloatHolder::Double);
    property("Extended", &TFloatHolder::Extended);
    property("Extra", &TFloatHolder::Extra);
}

namespace {

// The next `size` bytes of the input, 0 past its end.
class TBits {
public:
    TBits(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    void Take(void* into, size_t size) {
        std::memset(into, 0, size);
        const size_t taken = std::min(size, size_ - std::min(size_, at_));
        if (taken > 0) std::memcpy(into, data_ + at_, taken);
        at_ += size;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

template <class F>
F TakeFloat(TBits& bits) {
    F value;
    bits.Take(&value, sizeof value);
    return value;
}

// An Extended from ten bytes, with the explicit integer bit of its significand set as
// the number's exponent says, so that it is a number the processor calculates with.
long double TakeExtended(TBits& bits) {
    if constexpr (LDBL_MANT_DIG != 64) {
        return TakeFloat<double>(bits);
    } else {
        uint64_t significand = 0;
        uint16_t signAndExponent = 0;
        bits.Take(&significand, sizeof significand);
        bits.Take(&signAndExponent, sizeof signAndExponent);
        const uint64_t integerBit = uint64_t(1) << 63;
        significand =
            (signAndExponent & 0x7FFF) != 0 ? significand | integerBit : significand & ~integerBit;
        long double value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
                    sizeof signAndExponent);
        return value;
    }
}

bool Same(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

}  // namespace vcl::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vcl;
    using namespace vcl::fuzzing;
    TBits bits(data, size);
    TComponent owner(nullptr);
    auto* holder = new TFloatHolder(&owner);
    holder->SetName("Holder");
    holder->Single = TakeFloat<float>(bits);
    holder->Double = TakeFloat<double>(bits);
    holder->Extended = TakeExtended(bits);
    holder->Extra = Variant(TakeFloat<double>(bits));
    const String text = WriteComponentToText(holder);
    TComponent copyOwner(nullptr);
    TFloatHolder* copy = nullptr;
    try {
        copy = static_cast<TFloatHolder*>(ReadComponentFromText(text, &copyOwner));
    } catch (const Exception&) {
        std::abort();  // the writer wrote what its reader refuses
    }
    if (!Same(copy->Single, holder->Single) || !Same(copy->Double, holder->Double) ||
        !Same(copy->Extended, holder->Extended) || copy->Extra.VarType() != varDouble ||
        !Same(std::get<double>(copy->Extra.value()), std::get<double>(holder->Extra.value())))
        std::abort();
    return 0;
}
