// The property and event rows of an object, listed with no window and no grid.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "rows/prop_rows.h"
#include "vcl/graphics.h"

namespace orvex {
namespace {

using namespace vcl;

// A sub-object with an event, which is listed nowhere, and two properties whose names
// sort apart from their declaration order.
class TRowShade : public TPersistent {
    VCL_CLASS(TRowShade, TPersistent)
public:
    // Declared first but listed last, after Alpha.
    int32_t zoom = 3;
    String Alpha = "abc";
    TNotifyEvent OnTint;
};

VCL_PUBLISHED(TRowShade, "PropRowsTest") {
    property("zoom", &TRowShade::zoom);
    property("OnTint", &TRowShade::OnTint);
    property("Alpha", &TRowShade::Alpha);
}

class TRowBare : public TPersistent {
    VCL_CLASS(TRowBare, TPersistent)
};

VCL_PUBLISHED(TRowBare, "PropRowsTest") {}

// Values of the plain kinds, and one class-kind property of each sort of target.
class TRowGadget : public TComponent {
    VCL_CLASS(TRowGadget, TComponent)
public:
    using TComponent::TComponent;
    // Returns the address of a member, so the target lives exactly as long as the gadget.
    TRowShade* GetShade() const { return const_cast<TRowShade*>(&Shade); }
    TRowBare* GetBare() const { return const_cast<TRowBare*>(&Bare); }
    TRowShade Shade;
    TRowBare Bare;
    TRowShade* Missing = nullptr;
    // A component as target: its row shows the address and is not expanded.
    TComponent* Buddy = nullptr;
    int32_t Count = 7;
    TNotifyEvent OnAlarm;
};

VCL_PUBLISHED(TRowGadget, "PropRowsTest") {
    property("Shade", &TRowGadget::GetShade);
    property("Bare", &TRowGadget::GetBare);
    property("Missing", &TRowGadget::Missing);
    property("Buddy", &TRowGadget::Buddy);
    property("Count", &TRowGadget::Count);
    property("OnAlarm", &TRowGadget::OnAlarm);
}

// A getter that raises, sorted between two properties that read.
class TRowFaulty : public TComponent {
    VCL_CLASS(TRowFaulty, TComponent)
public:
    using TComponent::TComponent;
    int32_t GetBroken() const { throw EConvertError("broken getter"); }
    int32_t Alpha = 1;
    int32_t Zulu = 2;
};

VCL_PUBLISHED(TRowFaulty, "PropRowsTest") {
    property("Broken", &TRowFaulty::GetBroken);
    property("Alpha", &TRowFaulty::Alpha);
    property("Zulu", &TRowFaulty::Zulu);
}

// A row as the tests compare it: the property by its owner and name.
struct Row {
    String Name;
    String Text;
    // Compared by address, so a record of the same name from another class doesn't match.
    PPropInfo Prop;
    // Set for the rows of an expanded sub-object, and null for the row that heads them.
    const TObject* SubObject;
    friend bool operator==(const Row&, const Row&) = default;
    // Called by the test library to print a row when a comparison fails. A missing record prints
    // as "nil" and is not dereferenced.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.Name << ", " << row.Text << ", "
                   << (row.Prop ? row.Prop->Name.str() : String("nil")) << ", " << row.SubObject
                   << "}";
    }
};

struct Listing {
    // In the order of delivery, which is part of what the tests compare.
    std::vector<Row> Properties;
    std::vector<Row> Events;
};

// Copies what the tests compare out of the delivered row, so that nothing of it is needed after
// the callback. ExpandedCount is left out and has a test of its own.
Row Collected(const TPropRow& row) {
    return {row.Name, row.Text, row.Prop, row.SubObject};
}

// Lists `object` into `listing`; the rows delivered before an error stay there.
void List(TObject& object, Listing& listing) {
    // The first callback gets the properties and the second the events. Both hold `listing` by
    // reference and write to it straight away, which is why rows survive an exception.
    const TPropRowSink sink{
        [&](const TPropRow& row) { listing.Properties.push_back(Collected(row)); },
        [&](const TPropRow& row) { listing.Events.push_back(Collected(row)); }};
    ListPropRows(object, sink);
}

String ObjectText(const void* address) {
    return Format("(Object %p)", {address});
}

TEST(PropRows, ListsEachObjectSortedWithEventsApartAndSubObjectsOneLevelDeep) {
    TRowGadget gadget(nullptr);
    gadget.SetName("Gadget1");
    TRowGadget buddy(nullptr);
    gadget.Buddy = &buddy;
    TRowShade& shade = gadget.Shade;
    const TObject* none = nullptr;
    // Looks a record up in the class of the object given, so "Alpha" of the shade and "Bare" of
    // the gadget each come from their own class.
    auto prop = [](const TObject& object, const char* name) { return GetPropInfo(&object, name); };

    const struct {
        const char* what;
        TObject* object;
        std::vector<Row> properties;
        std::vector<Row> events;
    } cases[] = {
        {"a component: its own component is not expanded, nor nil or an empty sub-object",
         &gadget,
         {{"Bare", ObjectText(&gadget.Bare), prop(gadget, "Bare"), none},
          {"Buddy", ObjectText(&buddy), prop(gadget, "Buddy"), none},
          {"Count", "7", prop(gadget, "Count"), none},
          {"Missing", "(None)", prop(gadget, "Missing"), none},
          {"Name", "Gadget1", prop(gadget, "Name"), none},
          {"+Shade", ObjectText(&shade), prop(gadget, "Shade"), none},
          {"    Alpha", "abc", prop(shade, "Alpha"), &shade},
          {"    zoom", "3", prop(shade, "zoom"), &shade},
          {"Tag", "0", prop(gadget, "Tag"), none}},
         {{"OnAlarm", "", prop(gadget, "OnAlarm"), none}}},
        {"a sub-object listed for itself",
         &shade,
         {{"Alpha", "abc", prop(shade, "Alpha"), none}, {"zoom", "3", prop(shade, "zoom"), none}},
         {{"OnTint", "", prop(shade, "OnTint"), none}}},
        {"a class that publishes nothing", &gadget.Bare, {}, {}},
    };
    // The shade appears twice: inside the gadget its rows are indented, carry &shade and leave out
    // OnTint; listed for itself they are plain, carry null, and OnTint is an event row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Listing listing;
        List(*c.object, listing);
        EXPECT_EQ(listing.Properties, c.properties);
        EXPECT_EQ(listing.Events, c.events);
    }
}

// The grid makes room for a sub-object's rows from this count, so it counts the event
// that is not listed too.
TEST(PropRows, OnlyAnExpandedRowCarriesTheSubObjectsPropertyCount) {
    TRowGadget gadget(nullptr);
    std::vector<std::pair<String, int>> counts;
    // Both callbacks add to one list, so it also shows the order between them: OnAlarm comes after
    // Name and before "+Shade", whose place follows from its name without the plus sign.
    const TPropRowSink sink{
        [&](const TPropRow& row) { counts.emplace_back(row.Name, row.ExpandedCount); },
        [&](const TPropRow& row) { counts.emplace_back(row.Name, row.ExpandedCount); }};
    ListPropRows(gadget, sink);
    // The 3 stands for zoom, OnTint and Alpha, though two rows of the shade follow.
    EXPECT_EQ(counts, (std::vector<std::pair<String, int>>{{"Bare", 0},
                                                           {"Buddy", 0},
                                                           {"Count", 0},
                                                           {"Missing", 0},
                                                           {"Name", 0},
                                                           {"OnAlarm", 0},
                                                           {"+Shade", 3},
                                                           {"    Alpha", 0},
                                                           {"    zoom", 0},
                                                           {"Tag", 0}}));
}

TEST(PropRows, AGetterThatRaisesEndsTheListingAfterTheRowsBeforeIt) {
    TRowFaulty faulty(nullptr);
    Listing listing;
    // The listing doesn't catch the getter's error but lets it through to the caller.
    EXPECT_THROW(List(faulty, listing), EConvertError);
    // In name order Alpha is read first, then Broken raises; Name, Tag and Zulu are not reached.
    EXPECT_EQ(listing.Properties,
              (std::vector<Row>{{"Alpha", "1", GetPropInfo(&faulty, "Alpha"), nullptr}}));
    EXPECT_TRUE(listing.Events.empty());
}

}  // namespace
}  // namespace orvex
