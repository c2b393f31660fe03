// What the standard controls publish: classes the form reader can build by name, in the
// platform's class tree, whose fresh instances hold the defaults they publish.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/buttons.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

// Compares the run-time class information of the controls with tables of what it should hold. The
// first two tests share Classes: one climbs from each class through its parents, the other creates
// an instance and reads its properties against their published defaults. The third has its own
// table and looks up property names. Instances are created with the form as owner, so the tests do
// not delete them.
struct ClassCase {
    const char* name;
    const char* unit;
    std::vector<const char*> ancestors;  // from the parent up to a core class
};

// A row added here is covered by both tests that walk the table. Ancestors must follow each other
// without gaps from the direct parent, but may stop early: TCheckBox ends at TButtonControl, whose
// own parent is checked in the TButton row.
const ClassCase Classes[] = {
    {"TLabel", "StdCtrls", {"TCustomLabel", "TGraphicControl"}},
    {"TEdit", "StdCtrls", {"TCustomEdit", "TWinControl"}},
    {"TMemo", "StdCtrls", {"TCustomMemo", "TCustomEdit", "TWinControl"}},
    {"TButton", "StdCtrls", {"TButtonControl", "TWinControl"}},
    {"TCheckBox", "StdCtrls", {"TCustomCheckBox", "TButtonControl"}},
    {"TRadioButton", "StdCtrls", {"TButtonControl", "TWinControl"}},
    {"TGroupBox", "StdCtrls", {"TCustomGroupBox", "TCustomControl"}},
    {"TComboBox", "StdCtrls", {"TCustomComboBox", "TWinControl"}},
    {"TListBox", "StdCtrls", {"TCustomListBox", "TWinControl"}},
    {"TPanel", "ExtCtrls", {"TCustomPanel", "TCustomControl"}},
    {"TBevel", "ExtCtrls", {"TGraphicControl"}},
    {"TTimer", "ExtCtrls", {"TComponent"}},
    {"TBitBtn", "Buttons", {"TButton", "TButtonControl"}},
};

using PublishedTest = ControlsTest;

TEST_F(PublishedTest, ClassesAreRegisteredInTheirPlaceOfTheClassTree) {
    for (const ClassCase& c : Classes) {
        SCOPED_TRACE(c.name);
        TClass cls = GetClass(c.name);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->UnitName(), c.unit);
        for (const char* ancestor : c.ancestors) {
            // Climbs one class per name, so for TMemo the second step must arrive at TCustomEdit.
            // The null check comes before the name is read, in case the tree ends too soon.
            cls = cls->ClassParent();
            ASSERT_NE(cls, nullptr);
            EXPECT_EQ(cls->ClassName(), ancestor);
        }
    }
}

TEST_F(PublishedTest, AFreshInstanceHoldsEveryPublishedDefault) {
    for (const ClassCase& c : Classes) {
        SCOPED_TRACE(c.name);
        TComponent* component = GetClass(c.name)->Create(&form);
        // TTimer is a component but no control, so the cast gives null and it gets no parent.
        if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&form);
        int checked = 0;
        for (PPropInfo prop : component->ClassType()->Properties()) {
            // The tab order is a place among the siblings, not a setting.
            if (prop->Default == NoDefault || !prop->GetOrd || prop->Name.str() == "TabOrder")
                continue;
            // Properties without a default or without an ordinal getter were skipped above, as
            // there is nothing to compare.
            EXPECT_EQ(GetOrdProp(component, prop), prop->Default) << prop->Name.str();
            ++checked;
        }
        // A class whose properties were all skipped would otherwise pass without a single
        // comparison.
        EXPECT_GT(checked, 0);
    }
}

TEST_F(PublishedTest, ControlsPublishTheSettingsAUserExpects) {
    const struct {
        const char* cls;
        std::vector<const char*> names;
    } cases[] = {
        {"TEdit", {"Text",     "MaxLength", "ReadOnly",   "Color",   "Font",  "ParentFont",
                   "TabOrder", "TabStop",   "Visible",    "Enabled", "Hint",  "Cursor",
                   "Left",     "Top",       "Width",      "Height",  "Align", "OnChange",
                   "OnEnter",  "OnExit",    "OnKeyPress", "OnClick"}},
        {"TComboBox", {"Style", "Items", "Sorted", "Text", "OnChange", "OnDblClick", "OnExit"}},
        {"TListBox", {"Items", "MultiSelect", "ExtendedSelect", "ItemHeight", "OnClick"}},
        {"TPanel", {"Caption", "Align", "BevelOuter", "Color", "OnResize"}},
        {"TTimer", {"Enabled", "Interval", "OnTimer"}},
        {"TBitBtn", {"Kind", "Caption", "ModalResult", "Default", "Cancel", "OnClick"}},
    };
    for (const auto& c : cases) {
        // Looking up property information needs no parent, so the instance is left without one.
        TComponent* component = GetClass(c.cls)->Create(&form);
        for (const char* name : c.names)
            EXPECT_NE(GetPropInfo(component, name), nullptr) << c.cls << "." << name;
    }
}

}  // namespace
}  // namespace vcl::stdctrls_test
