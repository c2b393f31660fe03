// The registry of live objects: liveness from the constructor to the destructor, and
// identities that a new object at a freed object's address never repeats.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "vcl/classes.h"

namespace vcl::system_objects_test {
namespace {

// A freed object's address, kept as a number that the compiler does not trace back to
// the object: it is only ever compared.
uintptr_t AddressOf(const TObject* object) {
    volatile uintptr_t address = reinterpret_cast<uintptr_t>(object);
    return address;
}
const TObject* At(uintptr_t address) {
    return reinterpret_cast<const TObject*>(address);
}

// Records what the registry says of the object while its own constructor and
// destructor run.
class TProbe : public TObject {
public:
    TProbe() : LiveInConstructor(IsLiveObject(this)) {}
    ~TProbe() override {
        if (liveInDestructor_ != nullptr) *liveInDestructor_ = IsLiveObject(this);
    }
    void ReportDestructorTo(bool* live) { liveInDestructor_ = live; }

    const bool LiveInConstructor;

private:
    bool* liveInDestructor_ = nullptr;
};

TEST(LiveObjects, AnObjectIsLiveFromItsConstructorToItsDestructor) {
    const size_t before = LiveObjectCount();
    auto* probe = new TProbe;
    EXPECT_TRUE(probe->LiveInConstructor);
    EXPECT_TRUE(IsLiveObject(probe));
    EXPECT_EQ(LiveObjectId(probe), probe->ObjectId());
    EXPECT_EQ(FindLiveObject(probe, probe->ObjectId()), probe);
    EXPECT_EQ(LiveObjectCount(), before + 1);

    bool liveInDestructor = false;
    probe->ReportDestructorTo(&liveInDestructor);
    const uintptr_t stale = AddressOf(probe);
    const TObjectId id = probe->ObjectId();
    delete probe;
    EXPECT_TRUE(liveInDestructor);
    EXPECT_FALSE(IsLiveObject(At(stale)));
    EXPECT_EQ(FindLiveObject(At(stale), id), nullptr);
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(LiveObjects, ANewObjectAtAFreedObjectsAddressHasANewIdentity) {
    alignas(TProbe) unsigned char room[sizeof(TProbe)];
    auto* first = new (room) TProbe;
    const TObjectId firstId = first->ObjectId();
    first->~TProbe();
    auto* second = new (room) TProbe;
    ASSERT_EQ(static_cast<TObject*>(second), static_cast<TObject*>(first));
    EXPECT_NE(second->ObjectId(), firstId);
    EXPECT_EQ(FindLiveObject(second, firstId), nullptr) << "the freed object does not pass";
    EXPECT_EQ(FindLiveObject(second, second->ObjectId()), second);
    second->~TProbe();
}

TEST(LiveObjects, NilAndAddressesOfNoObjectAreNotLive) {
    int notAnObject = 0;
    TProbe probe;
    for (const uintptr_t address :
         {uintptr_t{0}, reinterpret_cast<uintptr_t>(&notAnObject), uintptr_t{5}}) {
        EXPECT_FALSE(IsLiveObject(At(address))) << address;
        EXPECT_EQ(FindLiveObject(At(address), probe.ObjectId()), nullptr) << address;
    }
    EXPECT_EQ(FindLiveObject(&probe, 0), nullptr) << "0 is no object's identity";
}

TEST(LiveObjects, ComponentsFreedByTheirOwnerLeaveTheRegistry) {
    auto* owner = new TComponent(nullptr);
    auto* child = new TComponent(owner);
    auto* grandchild = new TComponent(child);
    const uintptr_t stale[] = {AddressOf(owner), AddressOf(child), AddressOf(grandchild)};
    const TObjectId ids[] = {owner->ObjectId(), child->ObjectId(), grandchild->ObjectId()};
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    delete owner;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(IsLiveObject(At(stale[i]))) << i;
        EXPECT_EQ(FindLiveObject(At(stale[i]), ids[i]), nullptr) << i;
    }
}

// Thousands of objects make the registry grow several times and give it long probe
// runs; freeing them in an order unrelated to their addresses takes entries out of
// the middle of those runs. Every object left must still be found, and no freed one.
TEST(LiveObjects, ManyObjectsFreedOutOfOrderLeaveTheOthersLive) {
    constexpr int kCount = 5000;
    const size_t before = LiveObjectCount();
    std::vector<std::unique_ptr<TProbe>> probes;
    for (int i = 0; i < kCount; ++i) probes.push_back(std::make_unique<TProbe>());
    std::vector<uintptr_t> freed;
    auto check = [&](const char* phase) {
        size_t live = 0;
        for (const auto& probe : probes) {
            if (!probe) continue;
            ++live;
            ASSERT_EQ(LiveObjectId(probe.get()), probe->ObjectId()) << phase;
        }
        for (const uintptr_t address : freed) ASSERT_FALSE(IsLiveObject(At(address))) << phase;
        EXPECT_EQ(LiveObjectCount(), before + live) << phase;
    };
    check("all made");
    for (int i = kCount - 1; i >= 0; --i)
        if (i % 3 == 1) freed.push_back(AddressOf(probes[i].get())), probes[i].reset();
    check("every third freed backwards");
    for (int i = 0; i < kCount; i += 7)
        if (probes[i]) freed.push_back(AddressOf(probes[i].get())), probes[i].reset();
    check("every seventh freed forwards");
    for (auto& probe : probes) probe.reset();
    EXPECT_EQ(LiveObjectCount(), before);
}

}  // namespace
}  // namespace vcl::system_objects_test
