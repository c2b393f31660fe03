// The window's record of listed objects: a reference passes only while the very object
// listed is alive, whatever order the objects were listed in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session/listed_objects.h"

namespace orvex {
namespace {

using vcl::TObject;

TEST(ListedObjects, OnlyListedLiveObjectsPassInAnyOrderOfListing) {
    std::vector<std::unique_ptr<TObject>> objects;
    for (int i = 0; i < 50; ++i) objects.push_back(std::make_unique<TObject>());
    TObject unlisted;
    for (const bool reversed : {false, true}) {
        TListedObjects listed;
        for (size_t i = 0; i < objects.size(); ++i)
            listed.Add(objects[reversed ? objects.size() - 1 - i : i].get());
        listed.Add(nullptr);
        for (const auto& object : objects) EXPECT_EQ(listed.Live(object.get()), object.get());
        EXPECT_EQ(listed.Live(&unlisted), nullptr);
        EXPECT_EQ(listed.Live(nullptr), nullptr);
        listed.Clear();
        EXPECT_EQ(listed.Live(objects.front().get()), nullptr);
    }
}

// Objects listed after a look-up are found as well; an object freed since it was listed
// does not pass.
TEST(ListedObjects, ObjectsListedAfterALookUpAreFoundAndAFreedOneIsNot) {
    TListedObjects listed;
    auto first = std::make_unique<TObject>();
    auto second = std::make_unique<TObject>();
    listed.Add(second.get());
    listed.Add(first.get());
    EXPECT_EQ(listed.Live(first.get()), first.get());
    auto third = std::make_unique<TObject>();
    listed.Add(third.get());
    EXPECT_EQ(listed.Live(second.get()), second.get());
    EXPECT_EQ(listed.Live(third.get()), third.get());

    const TObject* freed = first.get();
    first.reset();
    EXPECT_EQ(listed.Live(freed), nullptr);
    EXPECT_EQ(listed.Live(second.get()), second.get());
}

}  // namespace
}  // namespace orvex
