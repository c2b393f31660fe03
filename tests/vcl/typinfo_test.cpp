// Run-time type information: type data of every kind and property access.
#include <gtest/gtest.h>

#include "vcl/publish.h"

namespace vcl {

VCL_ENUM(TPetKind, pkCat, pkDog, pkBird, pkFish)
VCL_SET(TPetKinds, TPetKind)
VCL_ENUM(TBit32, b00, b01, b02, b03, b04, b05, b06, b07, b08, b09, b10, b11, b12, b13, b14,
         b15, b16, b17, b18, b19, b20, b21, b22, b23, b24, b25, b26, b27, b28, b29, b30, b31)
VCL_SET(TBits32, TBit32)
VCL_ENUM(TBit12, c00, c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11)
VCL_SET(TBits12, TBit12)
VCL_ENUM_SUBRANGE(TLandPet, TPetKind, pkDog, pkBird)
VCL_EVENT_TYPE(TPetEvent, void(TObject* Sender))
VCL_EVENT_TYPE(TPetQuery, bool(TObject* Sender, int& Count, const String& Name,
                               std::span<const int> Values))

class TPet : public TObject {
    VCL_CLASS(TPet, TObject)
public:
    int32_t GetAge() const { return age_; }
    void SetAge(int32_t value) { age_ = value < 0 ? 0 : value; }
    String Name;
    int8_t Small = 0;
    uint8_t Tiny = 0;
    int16_t Short = 0;
    uint16_t Wide = 0;
    uint32_t Big = 0;
    int64_t Huge = 0;
    char Letter = 'a';
    char16_t WideLetter = u'b';
    bool Tame = false;
    TPetKind Kind = pkCat;
    TPetKinds Friends;
    TBits12 Mid;
    TBits32 Flags;
    double Weight = 0;
    TShortString Nick;
    WideString WideName;
    Variant Extra;
    TPet* Mate = nullptr;
    TPetEvent OnFeed;
    void Feed(TObject*) { ++fed; }
    int fed = 0;

private:
    int32_t age_ = 0;
};

class TDogPet : public TPet {
    VCL_CLASS(TDogPet, TPet)
public:
    void Bark(TObject*) {}
    void Hidden(TObject*) {}
    int Tricks = 0;
};

VCL_PUBLISHED(TPet, "Pets") {
    property("Age", &TPet::GetAge, &TPet::SetAge).Default(0);
    property("Name", &TPet::Name);
    property("Small", &TPet::Small);
    property("Tiny", &TPet::Tiny);
    property("Short", &TPet::Short);
    property("Wide", &TPet::Wide);
    property("Big", &TPet::Big);
    property("Huge", &TPet::Huge);
    property("Letter", &TPet::Letter);
    property("WideLetter", &TPet::WideLetter);
    property("Tame", &TPet::Tame);
    property("Kind", &TPet::Kind);
    property("Friends", &TPet::Friends);
    property("Mid", &TPet::Mid);
    property("Flags", &TPet::Flags);
    property("Weight", &TPet::Weight);
    property("Nick", &TPet::Nick);
    property("WideName", &TPet::WideName);
    property("Extra", &TPet::Extra);
    property("Mate", &TPet::Mate);
    property("OnFeed", &TPet::OnFeed);
    method("Feed", &TPet::Feed);
}

VCL_PUBLISHED(TDogPet, "Pets") {
    property("Tricks", &TDogPet::Tricks);
    method("Bark", &TDogPet::Bark);
}

TEST(TypInfo, BasicSanity) {
    TDogPet dog;
    PPropInfo age = GetPropInfo(&dog, "age");
    ASSERT_NE(age, nullptr);
    SetOrdProp(&dog, age, -5);
    EXPECT_EQ(GetOrdProp(&dog, age), 0);
    SetOrdProp(&dog, age, 7);
    EXPECT_EQ(dog.GetAge(), 7);
    EXPECT_EQ(dog.ClassName(), "TDogPet");
    EXPECT_EQ(GetTypeData(dog.ClassInfo())->PropCount, 22);
    PPropInfo feed = GetPropInfo(&dog, "OnFeed");
    SetMethodProp(&dog, feed, {dog.MethodAddress("Feed"), &dog});
    dog.OnFeed(&dog);
    EXPECT_EQ(dog.fed, 1);
    EXPECT_EQ(dog.MethodName(GetMethodProp(&dog, feed).Code), "Feed");
}

}  // namespace vcl
