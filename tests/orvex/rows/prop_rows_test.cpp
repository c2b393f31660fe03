// The property and event rows of an object, listed with no window and no grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "orvex/fixtures/kinds_gadget.h"
#include "rows/prop_rows.h"
#include "support/texts.h"

namespace orvex::testing {
namespace {

using namespace vcl;
using vcl::testing::ObjectText;

// A getter that raises, sorted between two properties that read.
class TRowFaulty : public TComponent {
    VCL_CLASS(TRowFaulty, TComponent)
public:
    using TComponent::TComponent;
    int32_t GetBroken() const { throw EConvertError("broken getter"); }
    int32_t Alpha = 1;
    int32_t Zulu = 2;
};

// Declared with the failing property first, while the sorted order is Alpha, Broken, Zulu. A
// listing that kept the declared order would raise before delivering a row, and the last test here
// would notice it.
VCL_PUBLISHED(TRowFaulty, "PropRowsTest") {
    property("Broken", &TRowFaulty::GetBroken);
    property("Alpha", &TRowFaulty::Alpha);
    property("Zulu", &TRowFaulty::Zulu);
}

// A row as the tests compare it: the property by its owner and name.
struct Row {
    String Name;
    String Text;
    // Compared as a pointer, so an expected row has to hold the very record that GetPropInfo
    // returns. Two properties of the same name, such as the Font of the gadget and the Font of its
    // look, do not pass for one another.
    PPropInfo Prop;
    // Null in a row of the listed object itself. In an indented row it is the sub-object whose
    // property the row shows.
    const TObject* SubObject;
    friend bool operator==(const Row&, const Row&) = default;
    // Lets a failed comparison print readable rows. Prop is tested first because a row without a
    // property record must still be printable.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.Name << ", " << row.Text << ", "
                   << (row.Prop ? row.Prop->Name.str() : String("nil")) << ", " << row.SubObject
                   << "}";
    }
};

// Keeps what the two callbacks of a sink deliver apart, so an event that turned up among the
// properties would break a comparison.
struct Listing {
    std::vector<Row> Properties;
    std::vector<Row> Events;
};

// Copies the fields the tests compare out of a delivered row. ExpandedCount is not among them,
// which is why the test of that count builds a sink of its own.
Row Collected(const TPropRow& row) {
    return {row.Name, row.Text, row.Prop, row.SubObject};
}

// Lists `object` into `listing`; the rows delivered before an error stay there.
void List(TObject& object, Listing& listing) {
    // The first callback takes the properties, the second the events. Both write straight into the
    // caller's listing, so an exception out of ListPropRows loses nothing that was delivered
    // earlier.
    const TPropRowSink sink{
        [&](const TPropRow& row) { listing.Properties.push_back(Collected(row)); },
        [&](const TPropRow& row) { listing.Events.push_back(Collected(row)); }};
    ListPropRows(object, sink);
}

// The rows of `listing` from the one named `first` to the last one indented below it.
std::vector<Row> Block(const std::vector<Row>& rows, const String& first) {
    // The name must match exactly, with its plus sign: "+Look" finds the expandable row, "Look"
    // finds nothing.
    auto begin =
        std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.Name == first; });
    // Stepping past the end iterator is undefined, so a name that is not found gives an empty
    // block instead. Otherwise the search for the end starts after the heading row, which has no
    // indentation itself.
    auto end = begin == rows.end() ? begin : std::next(begin);
    while (end != rows.end() && end->Name.starts_with("    ")) ++end;
    return {begin, end};
}

// Leaves out the rows indented by four spaces, which belong to an expanded sub-object, and keeps
// the order of the others.
std::vector<Row> TopRows(const std::vector<Row>& rows) {
    std::vector<Row> top;
    for (const Row& row : rows)
        if (!row.Name.starts_with("    ")) top.push_back(row);
    return top;
}

TEST(PropRows, ListsAComponentSortedWithEventsApartAndSubObjectsOneLevelDeep) {
    TKindsGadget gadget(nullptr);
    gadget.SetName("Gadget1");
    TKindsGadget buddy(nullptr);
    // Gives Buddy a live component to refer to. Its expected row has no plus sign, which shows
    // that a reference to a component stays closed even when it is not nil.
    gadget.Buddy = &buddy;
    TGadgetLook& look = *gadget.GetLook();
    TFont& font = *gadget.GetFont();
    const TObject* none = nullptr;
    auto prop = [](const TObject& object, const char* name) { return GetPropInfo(&object, name); };
    Listing listing;
    List(gadget, listing);

    // Its own component, nil and a sub-object that publishes nothing are not expanded.
    EXPECT_EQ(
        TopRows(listing.Properties),
        (std::vector<Row>{
            {"Active", "False", prop(gadget, "Active"), none},
            {"Big", "0", prop(gadget, "Big"), none},
            {"Buddy", ObjectText(&buddy), prop(gadget, "Buddy"), none},
            {"Code", "", prop(gadget, "Code"), none},
            {"Color", "clBlack", prop(gadget, "Color"), none},
            {"ColorRef", "0", prop(gadget, "ColorRef"), none},
            {"Count", "7", prop(gadget, "Count"), none},
            {"Cursor", "crDefault", prop(gadget, "Cursor"), none},
            {"Extra", "", prop(gadget, "Extra"), none},
            {"Flags", "[]", prop(gadget, "Flags"), none},
            {"+Font", ObjectText(&font), prop(gadget, "Font"), none},
            {"Huge", "Undefined type", prop(gadget, "Huge"), none},
            {"Letter", "a", prop(gadget, "Letter"), none},
            {"Lines", ObjectText(gadget.GetLines()), prop(gadget, "Lines"), none},
            {"+Look", ObjectText(&look), prop(gadget, "Look"), none},
            {"LowerColor", "0", prop(gadget, "LowerColor"), none},
            {"Mood", "gmCalm", prop(gadget, "Mood"), none},
            {"Moods", "[]", prop(gadget, "Moods"), none},
            {"Name", "Gadget1", prop(gadget, "Name"), none},
            {"Offset", "0", prop(gadget, "Offset"), none},
            {"Ratio", "0", prop(gadget, "Ratio"), none},
            {"SortedLines", ObjectText(gadget.GetSortedLines()), prop(gadget, "SortedLines"), none},
            {"Spare", "(None)", prop(gadget, "Spare"), none},
            {"Steps", "[]", prop(gadget, "Steps"), none},
            {"Tag", "0", prop(gadget, "Tag"), none},
            {"Title", "hello", prop(gadget, "Title"), none},
            {"WideLetter", "w", prop(gadget, "WideLetter"), none},
            {"WideTitle", "Undefined type", prop(gadget, "WideTitle"), none},
        }));
    // A sub-object's properties but its events, sorted, its own sub-objects not expanded.
    EXPECT_EQ(Block(listing.Properties, "+Look"),
              (std::vector<Row>{{"+Look", ObjectText(&look), prop(gadget, "Look"), none},
                                {"    Font", ObjectText(look.GetFont()), prop(look, "Font"), &look},
                                {"    Level", "3", prop(look, "Level"), &look},
                                {"    Shade", "clBlack", prop(look, "Shade"), &look}}));
    // The font's rows are checked against its own property list instead of being spelled out: one
    // heading row plus one row for each published property.
    const std::vector<Row> fontRows = Block(listing.Properties, "+Font");
    // Has to stop the test on failure, because the loop below starts at begin() + 1, which is not
    // valid for an empty block.
    ASSERT_EQ(fontRows.size(), GetPropList(&font).size() + 1);
    for (const Row& row : std::vector<Row>(fontRows.begin() + 1, fontRows.end())) {
        SCOPED_TRACE(row.Name);
        // Cuts off the four spaces of indentation, so that "    Height" is looked up as "Height".
        EXPECT_EQ(row.Prop, GetPropInfo(&font, row.Name.substr(4)));
        EXPECT_EQ(row.SubObject, &font);
    }
    // The look publishes OnTint as well, but an expanded sub-object adds no event, so the gadget's
    // own is the single row here.
    EXPECT_EQ(listing.Events, (std::vector<Row>{{"OnChange", "", prop(gadget, "OnChange"), none}}));
}

// Listed for itself, a sub-object is the object whose sub-objects are expanded.
TEST(PropRows, ListsASubObjectForItselfAndNothingOfAClassThatPublishesNothing) {
    TKindsGadget gadget(nullptr);
    TGadgetLook& look = *gadget.GetLook();
    Listing ofLook;
    // With the look as the listed object its rows lose their indentation and carry no SubObject.
    // Its Font, a plain row below the gadget's "+Look", now gets the plus sign.
    List(look, ofLook);
    EXPECT_EQ(TopRows(ofLook.Properties),
              (std::vector<Row>{
                  {"+Font", ObjectText(look.GetFont()), GetPropInfo(&look, "Font"), nullptr},
                  {"Level", "3", GetPropInfo(&look, "Level"), nullptr},
                  {"Shade", "clBlack", GetPropInfo(&look, "Shade"), nullptr}}));
    // OnTint appears now, though it was left out when the look was expanded inside the gadget.
    EXPECT_EQ(ofLook.Events,
              (std::vector<Row>{{"OnTint", "", GetPropInfo(&look, "OnTint"), nullptr}}));
    Listing ofLines;
    // The string list has no published properties, so neither callback runs. That is also why
    // Lines has no plus sign among the gadget's rows.
    List(*gadget.GetLines(), ofLines);
    EXPECT_TRUE(ofLines.Properties.empty());
    EXPECT_TRUE(ofLines.Events.empty());
}

// The grid makes room for a sub-object's rows from this count, so it counts the event
// that is not listed too.
TEST(PropRows, OnlyAnExpandedRowCarriesTheSubObjectsPropertyCount) {
    TKindsGadget gadget(nullptr);
    std::vector<std::pair<String, int>> counts;
    const TPropRowSink sink{
        [&](const TPropRow& row) {
            // Takes a row that has either a count or a plus sign, so one without the other shows
            // up in the comparison: a plain row with a count is an extra entry, and a plus row
            // without one is an entry of 0.
            if (row.ExpandedCount != 0 || row.Name.starts_with("+"))
                counts.emplace_back(row.Name, row.ExpandedCount);
        },
        [&](const TPropRow& row) { EXPECT_EQ(row.ExpandedCount, 0) << row.Name; }};
    ListPropRows(gadget, sink);
    // The look counts 4 for Font, Level, Shade and OnTint, although only the first three are
    // listed below it.
    EXPECT_EQ(counts, (std::vector<std::pair<String, int>>{
                          {"+Font", static_cast<int>(GetPropList(gadget.GetFont()).size())},
                          {"+Look", 4}}));
}

TEST(PropRows, AGetterThatRaisesEndsTheListingAfterTheRowsBeforeIt) {
    TRowFaulty faulty(nullptr);
    Listing listing;
    // The error of the getter reaches the caller unchanged. Alpha has been delivered by then, and
    // Zulu, which sorts after Broken, is not reached.
    EXPECT_THROW(List(faulty, listing), EConvertError);
    EXPECT_EQ(listing.Properties,
              (std::vector<Row>{{"Alpha", "1", GetPropInfo(&faulty, "Alpha"), nullptr}}));
    EXPECT_TRUE(listing.Events.empty());
}

}  // namespace
}  // namespace orvex::testing
