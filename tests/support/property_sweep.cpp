#include "support/property_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "vcl/streaming.h"
#include "vcl/typinfo.h"

namespace vcl::testing {

namespace {

bool IsInteger(PPropInfo prop) {
    const TTypeKind kind = prop->PropType->Kind;
    return (kind == tkInteger || kind == tkInt64) && prop->Writable() && prop->Readable();
}

// A sub-object the control owns, such as its font: not a component it refers to.
TObject* SubObject(const TObject& object, PPropInfo prop) {
    if (prop->PropType->Kind != tkClass || !prop->Readable()) return nullptr;
    TObject* sub = GetObjectProp(&object, prop);
    return sub != nullptr && !Is<TComponent>(sub) ? sub : nullptr;
}

void CollectProperties(const TObject& object, const String& prefix,
                       std::vector<TSweptProperty>& found) {
    for (PPropInfo prop : GetPropList(&object)) {
        const String path = prefix + prop->Name.str();
        if (IsInteger(prop))
            found.push_back({path, prop});
        else if (TObject* sub = SubObject(object, prop))
            CollectProperties(*sub, path + ".", found);
    }
}

struct TIntegerLimits {
    int64_t Min;
    int64_t Max;
};

TIntegerLimits LimitsOf(PTypeInfo type) {
    if (type->Kind == tkInt64) return {INT64_MIN, INT64_MAX};
    const TTypeData* data = GetTypeData(type);
    if (data->OrdType == otULong) return {0, UINT32_MAX};
    return {data->MinValue, data->MaxValue};
}

bool IsForm(TClass cls) {
    return cls->InheritsFrom(TCustomForm::StaticClass());
}

// The form of one swept value, which is the swept control for a form class: shown, with
// room around the control.
std::unique_ptr<TCustomForm> NewSweepForm() {
    auto* form = new TForm(nullptr, TCustomForm::CreateNewTag{});
    form->SetBounds(20, 20, 320, 240);
    form->Show();
    return std::unique_ptr<TCustomForm>(form);
}

// What a control in use holds: lines in its string lists, and, for one that holds
// controls, a child that takes its client area and one placed in it.
void FillControl(TControl& control, TCustomForm& form) {
    for (PPropInfo prop : GetPropList(&control))
        if (auto* lines = dynamic_cast<TStrings*>(SubObject(control, prop)))
            for (const char* line : {"one", "two", "three", "four"}) lines->Add(line);
    auto* container = dynamic_cast<TWinControl*>(&control);
    if (container == nullptr || !control.ControlStyle().Contains(csAcceptsControls)) return;
    auto* aligned = new TWinControl(&form);
    aligned->SetParent(container);
    aligned->SetAlign(alClient);
    auto* placed = new TControl(&form);
    placed->SetParent(container);
    placed->SetBounds(5, 5, 20, 10);
}

TControl& NewSweptControl(TClass cls, TCustomForm& form) {
    TControl* control = &form;
    if (!IsForm(cls)) {
        control = static_cast<TControl*>(cls->Create(&form));
        control->SetParent(&form);
        control->SetBounds(10, 10, 120, 60);
    }
    FillControl(*control, form);
    return *control;
}

// What a user does with the control: a click in its middle, a key and a typed
// character where it can take the focus, and a layout of its form.
void UseControl(TCustomForm& form, TControl& control) {
    control.InputClick(control.Width() / 2, control.Height() / 2);
    if (auto* windowed = dynamic_cast<TWinControl*>(&control); windowed && windowed->CanFocus()) {
        windowed->SetFocus();
        windowed->InputKeyDown(VK_DOWN);
        windowed->InputKeyPress('7');
    }
    form.Realign();
    form.ScrollInView(&control);
}

void CheckKeptInRange(const TSweptProperty& swept, TObject& target, int64_t value) {
    if (!swept.Prop->Range) return;
    const int64_t kept = GetOrdProp(&target, swept.Prop);
    EXPECT_TRUE(swept.Prop->Range->Contains(kept))
        << swept.Path << " set to " << value << " keeps " << kept << ", outside "
        << swept.Prop->Range->Min << ".." << swept.Prop->Range->Max;
}

// A value of the property's range is one the reader takes, and one outside it is not.
void CheckReaderTakes(const TSweptProperty& swept, TControl& control, int64_t value) {
    const bool inRange = !swept.Prop->Range || swept.Prop->Range->Contains(value);
    try {
        AssignPropertyText(&control, swept.Path, IntToStr(value), nullptr);
        EXPECT_TRUE(inRange) << "the reader took " << swept.Path << " = " << value;
    } catch (const EReadError& error) {
        if (inRange && swept.Prop->Range)
            ADD_FAILURE() << "the reader refused " << swept.Path << " = " << value << ": "
                          << error.Message;
    } catch (const Exception&) {
        // A setter's own refusal, such as a grid's.
    }
}

}  // namespace

std::vector<String> SweptControlClassNames() {
    std::vector<String> names;
    for (TClass cls : RegisteredClasses()) {
        if (!cls->InheritsFrom(TControl::StaticClass())) continue;
        // The platform's one form class without a form file of its own.
        if (IsForm(cls)) {
            if (cls == TForm::StaticClass()) names.push_back(cls->ClassName());
            continue;
        }
        try {
            delete cls->Create(nullptr);
        } catch (const Exception&) {
            continue;  // an abstract class
        }
        names.push_back(cls->ClassName());
    }
    return names;
}

std::vector<TSweptProperty> SweptProperties(const TControl& control) {
    std::vector<TSweptProperty> found;
    CollectProperties(control, "", found);
    return found;
}

TObject* SweptTarget(TControl& control, const String& path) {
    TObject* object = &control;
    for (size_t dot = path.find('.'), start = 0; dot != String::npos;
         start = dot + 1, dot = path.find('.', start))
        object = GetObjectProp(object, GetPropInfo(object, path.substr(start, dot - start)));
    return object;
}

std::vector<int64_t> SweptValues(PPropInfo prop) {
    const TIntegerLimits limits = LimitsOf(prop->PropType);
    std::vector<int64_t> values{limits.Min, -1, 0, 1, limits.Max};
    if (prop->Range) values.insert(values.end(), {prop->Range->Min, prop->Range->Max});
    std::erase_if(values, [&](int64_t v) { return v < limits.Min || v > limits.Max; });
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

void SweepClass(const String& className, const TSweepStep& after) {
    TClass cls = FindClass(className);
    std::vector<TSweptProperty> properties;
    {
        std::unique_ptr<TCustomForm> form = NewSweepForm();
        properties = SweptProperties(NewSweptControl(cls, *form));
    }
    for (const TSweptProperty& swept : properties) {
        for (int64_t value : SweptValues(swept.Prop)) {
            SCOPED_TRACE(className + "." + swept.Path + " = " + IntToStr(value));
            {
                std::unique_ptr<TCustomForm> form = NewSweepForm();
                TControl& control = NewSweptControl(cls, *form);
                TObject* target = SweptTarget(control, swept.Path);
                try {
                    SetOrdProp(target, swept.Prop, value);
                } catch (const Exception&) {
                    continue;  // the setter refused it
                }
                CheckKeptInRange(swept, *target, value);
                UseControl(*form, control);
                if (after) after(*form, control);
            }
            std::unique_ptr<TCustomForm> form = NewSweepForm();
            CheckReaderTakes(swept, NewSweptControl(cls, *form), value);
        }
    }
}

}  // namespace vcl::testing
