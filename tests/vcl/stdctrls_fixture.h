// A shown form on the headless widget set for the tests of the standard controls: the
// controls it makes sit on the form, and their peers count what they were told.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "headless/headless_input.h"
#include "vcl/forms.h"

namespace vcl::stdctrls_test {

class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() { form.Show(); }
    ~ControlsTest() override { headless.Reset(); }

    // A control of class T owned by the form and placed on `parent` (the form by default).
    template <class T>
    T* Make(TWinControl* parent = nullptr) {
        auto* control = new T(&form);
        control->SetParent(parent ? parent : &form);
        return control;
    }

    // How often the peer of `control` was told of `change` so far.
    static int Told(const TControl& control, TChange change) {
        const THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(control);
        return peer ? peer->Count(change) : -1;
    }
    static int Redraws(const TControl& control) {
        const THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(control);
        return peer ? peer->Redraws() : -1;
    }

    THeadlessWidgetSet& headless = UseHeadlessWidgetSet();
    THeadlessInput input{headless};
    TForm form{nullptr, TForm::CreateNewTag{}};
};

// Records the events it is bound to, by name, in order.
struct EventLog {
    std::vector<String> events;
    TNotifyEvent Notify(const String& name) {
        return [this, name](TObject*) { events.push_back(name); };
    }
    int Count(const String& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

// One row of a property table: a setter run from code, the change the peer must hear
// of, and a check of the model afterwards.
template <class C>
struct PropertyCase {
    const char* name;
    std::function<void(C&)> set;
    TChange told;
    std::function<bool(const C&)> holds;
};

// Runs each row on a fresh control from `make`: the model holds the value and the peer
// heard of it at least once more than before.
template <class C>
void CheckPropertyTable(const std::vector<PropertyCase<C>>& table,
                        const std::function<C*()>& make) {
    for (const PropertyCase<C>& row : table) {
        SCOPED_TRACE(row.name);
        C* control = make();
        const THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(*control);
        ASSERT_NE(peer, nullptr);
        const int before = peer->Count(row.told);
        row.set(*control);
        EXPECT_TRUE(row.holds(*control));
        EXPECT_GT(peer->Count(row.told), before);
    }
}

}  // namespace vcl::stdctrls_test
