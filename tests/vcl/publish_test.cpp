// Typed closures and the set type of the declaration helpers.
#include <gtest/gtest.h>

#include "vcl/publish.h"

namespace vcl::publish_test {

// Exercises closures, which pair a method with the object it runs on, and a set type that keeps
// its members as bits. TClosureBell serves as the target of bound methods and also holds an event
// field, while its published table lets a method be found by name. The closure tests cover
// calling, comparing, copying and clearing; the set test reads the bit mask after each group of
// operators. Each test builds its own objects, so no state passes between them.
VCL_ENUM(TTone, toLow, toMid, toHigh)
VCL_SET(TTones, TTone)
VCL_EVENT_TYPE(TRingEvent, void(TObject* Sender))
VCL_EVENT_TYPE(TVolumeQuery, bool(TObject* Sender, Integer& Level, Out<String> Label))

class TClosureBell : public TObject {
    VCL_CLASS(TClosureBell, TObject)
public:
    void Ring(TObject* sender) {
        ++Rings;
        LastSender = sender;
    }
    // Doubles the level in place first and then compares the doubled value, so 6 becomes 12 and
    // gives true, while 5 becomes 10 and gives false.
    bool Volume(TObject*, Integer& level, Out<String> label) {
        level *= 2;
        label = "doubled";
        return level > 10;
    }
    int Rings = 0;
    TObject* LastSender = nullptr;
    TRingEvent OnRing;
};

VCL_PUBLISHED(TClosureBell, "Bells") {
    property("OnRing", &TClosureBell::OnRing);
    method("Ring", &TClosureBell::Ring);
    method("Volume", &TClosureBell::Volume);
}

TEST(Closures, NilByDefaultAndCallingNilDoesNothing) {
    TRingEvent ring;
    TVolumeQuery volume;
    EXPECT_FALSE(ring);
    EXPECT_EQ(ring.Method(), TMethod{});
    ring(nullptr);
    Integer level = 3;
    String label = "kept";
    // With nothing bound, the call gives the default result, false, and must leave both arguments
    // as they were.
    EXPECT_FALSE(volume(nullptr, level, label));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(label, "kept");
}

TEST(Closures, CallsTheBoundMethodOnItsObject) {
    TClosureBell bell;
    TClosureBell other;
    TRingEvent ring(&bell, &TClosureBell::Ring);
    // The sender differs from the bound object on purpose: the call has to run on bell and only
    // pass other along.
    ring(&other);
    EXPECT_EQ(bell.Rings, 1);
    EXPECT_EQ(bell.LastSender, &other);
    EXPECT_EQ(other.Rings, 0);
    EXPECT_EQ(ring.Method().Data, &bell);
}

TEST(Closures, VarAndOutParametersReachTheCaller) {
    TClosureBell bell;
    TVolumeQuery volume(&bell, &TClosureBell::Volume);
    Integer level = 6;
    String label;
    EXPECT_TRUE(volume(&bell, level, label));
    EXPECT_EQ(level, 12);
    EXPECT_EQ(label, "doubled");
}

TEST(Closures, EqualWhenBoundToTheSameMethodAndObject) {
    TClosureBell a;
    TClosureBell b;
    EXPECT_EQ(TRingEvent(&a, &TClosureBell::Ring), TRingEvent(&a, &TClosureBell::Ring));
    // Both halves count in a comparison: the same method on another object is a different closure.
    EXPECT_FALSE(TRingEvent(&a, &TClosureBell::Ring) == TRingEvent(&b, &TClosureBell::Ring));
    EXPECT_FALSE(TRingEvent(&a, &TClosureBell::Ring) == TRingEvent());
    EXPECT_EQ(TRingEvent(), TRingEvent(nullptr));
}

TEST(Closures, AssignedFromAPublishedMethodByName) {
    TClosureBell bell;
    // The name lookup yields only the code address, so the object has to be supplied beside it to
    // make a callable pair.
    bell.OnRing = TRingEvent::FromMethod({bell.MethodAddress("Ring"), &bell});
    bell.OnRing(nullptr);
    EXPECT_EQ(bell.Rings, 1);
    EXPECT_EQ(bell.OnRing, TRingEvent(&bell, &TClosureBell::Ring));
}

TEST(Closures, ACallableIsSharedByCopiesAndOutlivesTheOriginal) {
    int calls = 0;
    TRingEvent copy;
    {
        // The callable holds a reference to calls, so the counter is declared outside the block
        // and outlives both closures.
        TRingEvent original([&calls](TObject*) { ++calls; });
        copy = original;
        EXPECT_EQ(copy, original);
        original(nullptr);
    }
    // The original is destroyed by now, yet its callable must still run through the copy and bring
    // the count to 2.
    copy(nullptr);
    EXPECT_EQ(calls, 2);
    TClosureBell bell;
    EXPECT_EQ(bell.MethodName(copy.Method().Code), "");
}

TEST(Closures, AssigningNilClears) {
    TClosureBell bell;
    bell.OnRing = TRingEvent(&bell, &TClosureBell::Ring);
    bell.OnRing = nullptr;
    EXPECT_FALSE(bell.OnRing);
    bell.OnRing(nullptr);
    EXPECT_EQ(bell.Rings, 0);
}

TEST(Sets, IncludeExcludeAndOperators) {
    TTones tones{toLow};
    tones << toHigh;
    EXPECT_TRUE(tones.Contains(toLow));
    EXPECT_FALSE(tones.Contains(toMid));
    EXPECT_TRUE(tones.Contains(toHigh));
    // A member's bit is its ordinal: toLow is bit 0 and toHigh is bit 2, which gives 0b101.
    EXPECT_EQ(tones.Mask(), 0b101);
    tones >> toLow;
    EXPECT_EQ(tones, TTones{toHigh});
    // Plus is union, minus is difference and times is intersection: {toLow, toMid} * {toMid,
    // toHigh} leaves toMid alone, bit 1, so 0b010.
    EXPECT_EQ((TTones{toLow, toMid} + TTones{toHigh}).Mask(), 0b111);
    EXPECT_EQ((TTones{toLow, toMid} - TTones{toLow}).Mask(), 0b010);
    EXPECT_EQ((TTones{toLow, toMid} * TTones{toMid, toHigh}).Mask(), 0b010);
    EXPECT_TRUE(TTones().Empty());
    EXPECT_EQ(sizeof(TTones), 1u);
}

}  // namespace vcl::publish_test
