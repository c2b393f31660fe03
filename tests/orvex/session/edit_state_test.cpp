// The window's edit state on its own: the sub-object switch and what it leaves alone.
#include <gtest/gtest.h>

#include "session/edit_state.h"
#include "vcl/graphics.h"

namespace orvex {
namespace {

using namespace vcl;

TEST(EditState, ASwitchHoldsTheSubObjectAndItsEndReturnsToTheChosenComponent) {
    TComponent component(nullptr);
    TFont font;
    TEditState state;
    state.Inspect(&component);
    state.BeginSubObjectSwitch(&font);
    EXPECT_TRUE(state.SubObjEditing());
    EXPECT_EQ(state.InspectedObj(), &font);
    EXPECT_EQ(state.SavedObj(), &component);
    EXPECT_EQ(state.ChosenObject(), &component);
    EXPECT_EQ(state.SwitchedSubObject(), &font);

    state.EndSubObjectSwitch();
    EXPECT_FALSE(state.SubObjEditing());
    EXPECT_EQ(state.InspectedObj(), &component);
    EXPECT_EQ(state.ChosenObject(), &component);
    EXPECT_EQ(state.SwitchedSubObject(), nullptr);

    state.EndSubObjectSwitch();
    EXPECT_EQ(state.InspectedObj(), &component) << "an end without a switch changes nothing";
}

// Reset forgets what is inspected and any switch, but not the value cell selected last
// nor the edit box's change.
TEST(EditState, ResetKeepsTheSelectedValueCellAndTheEditBoxsChange) {
    TComponent component(nullptr);
    TFont font;
    const PPropInfo prop = GetPropInfo(&component, "Tag");
    TEditState state;
    state.Inspect(&component);
    state.SelectValueCell(prop, 4);
    state.SetEditChanged(true);
    state.BeginSubObjectSwitch(&font);

    state.Reset();
    EXPECT_EQ(state.InspectedObj(), nullptr);
    EXPECT_EQ(state.SavedObj(), nullptr);
    EXPECT_FALSE(state.SubObjEditing());
    EXPECT_EQ(state.EditProp(), prop);
    EXPECT_EQ(state.EditRow(), 4);
    EXPECT_TRUE(state.EditChanged());
}

}  // namespace
}  // namespace orvex
