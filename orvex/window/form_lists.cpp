// The forms list and the components list, which choose what the window inspects, and
// the refresh commands.
#include <functional>

#include "edit/in_place_editors.h"
#include "rows/inspector_objects.h"
#include "window/listed_objects.h"
#include "window/outline.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// The index of the first entry whose object is at `ref`, or -1. Only addresses are
// compared: the reference may be to an object freed since the list was filled.
int IndexOfRef(const TStrings& items, const void* ref) {
    for (int i = 0; i < items.Count(); ++i)
        if (items.Objects(i) == ref) return i;
    return -1;
}

// Runs `fill` under the hourglass and the update bracket of the forms list. Both end
// however the fill ends, as finally parts, so that an error of their own reaches the
// event dispatch.
template <class Fill>
void FillFormsList(TStrings& items, Fill&& fill) {
    Screen->SetCursor(crHourGlass);
    TryFinally(
        [&] {
            items.BeginUpdate();
            TryFinally(fill, [&] { items.EndUpdate(); });
        },
        [] { Screen->SetCursor(crDefault); });
}

// A listing made while an editor is open on a sub-object row lists the chosen component,
// SavedObj, and the switch goes on afterwards with the component that the listing
// settled on while the editor is still open on its row, so that leaving it returns to
// that component. A switch that no open editor holds any more ends here.
void ListChosen(TVeskOrvexForm& form, const std::function<void()>& list) {
    TEditState& state = form.EditState;
    TObject* subObject = state.SwitchedSubObject();
    state.EndSubObjectSwitch();
    const auto resume = [&] {
        if (subObject != nullptr && OpenEditor(form) != nullptr)
            state.BeginSubObjectSwitch(subObject);
    };
    try {
        list();
    } catch (...) {
        resume();
        throw;
    }
    resume();
}

// The components of a big form take more memory than the cache holds: the fill asks for
// the class and the name of the one a few places ahead, so that they are there in time.
constexpr int kFetchAhead = 8;

void FetchAhead(const TComponent* component) {
#if defined(__GNUC__)
    __builtin_prefetch(component);
    __builtin_prefetch(&component->Name());
#else
    (void)component;
#endif
}

// Lists the root and its components, and settles the inspected object among them. A
// root that is not a live listed one counts as none.
void FillComponents(TVeskOrvexForm& form) {
    TStrings& items = *form.cbComps->Items();
    items.Clear();
    form.ListedComps.Clear();
    TComponent* root = form.ListedForms.Live(form.RootComp) ? form.RootComp : nullptr;
    if (root != nullptr) {
        items.AddObject(Format("%s: %s", {root->Name(), root->ClassName()}), root);
        form.ListedComps.Add(root);
        const int count = root->ComponentCount();
        for (int i = 0; i < count; ++i) {
            if (i + kFetchAhead < count) FetchAhead(root->Components(i + kFetchAhead));
            TComponent* component = root->Components(i);
            items.AddObject(Format("%s: %s", {component->Name(), component->ClassName()}),
                            component);
            form.ListedComps.Add(component);
        }
    }
    TEditState& state = form.EditState;
    if (state.InspectedObj() == nullptr) state.Inspect(root);
    int index = IndexOfRef(items, state.InspectedObj());
    if (index < 0) {
        state.Inspect(root);
        index = IndexOfRef(items, state.InspectedObj());
    }
    form.cbComps->SetItemIndex(index);
    form.UpdateProps();
    form.UpdateData();
    if (form.OnRootListed) form.OnRootListed();
}

}  // namespace

void TVeskOrvexForm::UpdateFormsCombo() {
    TStrings& items = *cbForms->Items();
    FillFormsList(items, [&] {
        items.Clear();
        ListedForms.Clear();
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* form = Screen->Forms(i);
            if (IsInspectorObject(*form)) continue;
            items.AddObject(Format("%s (%s)", {form->Caption(), form->ClassName()}), form);
            ListedForms.Add(form);
        }
        for (int i = 0; i < Screen->DataModuleCount(); ++i) {
            TDataModule* module = Screen->DataModules(i);
            items.AddObject(Format("%s (%s)", {module->Name(), module->ClassName()}), module);
            ListedForms.Add(module);
        }
        if (RootComp == nullptr) RootComp = Application->MainForm();
        int index = IndexOfRef(items, RootComp);
        if (index < 0) {
            RootComp = Application->MainForm();
            index = IndexOfRef(items, RootComp);
        }
        cbForms->SetItemIndex(index);
    });
    FillComponents(*this);
}

// A root freed since the forms list was filled is dropped by filling that list again,
// which settles a live root, or none.
void TVeskOrvexForm::UpdateCompsCombo() {
    if (RootComp != nullptr && !ListedForms.Live(RootComp))
        UpdateFormsCombo();
    else
        FillComponents(*this);
}

// The list has taken the focus, so no editor is open. An entry whose form or data
// module has been freed is dropped by a refill. The inspected control, kept or new, is
// outlined on its form.
void TVeskOrvexForm::cbFormsChange(TObject*) {
    const int index = cbForms->ItemIndex();
    TObject* chosen = index >= 0 ? cbForms->Items()->Objects(index) : nullptr;
    ListChosen(*this, [&] {
        if (!ListedForms.Live(chosen)) return UpdateFormsCombo();
        RootComp = As<TComponent>(chosen);
        UpdateCompsCombo();
    });
    OutlineInspected(*this);
}

// An entry whose component has been freed is dropped by a refill. A live component is
// inspected wherever its owner has moved it since the listing. The chosen control is
// outlined on its form.
void TVeskOrvexForm::cbCompsChange(TObject*) {
    const int index = cbComps->ItemIndex();
    TObject* chosen = index >= 0 ? cbComps->Items()->Objects(index) : nullptr;
    ListChosen(*this, [&] {
        if (!ListedComps.Live(chosen)) return UpdateCompsCombo();
        EditState.Inspect(As<TComponent>(chosen));
        UpdateProps();
        UpdateData();
    });
    OutlineInspected(*this);
}

// Choosing a menu command does not move the focus: an open editor stays open and
// unwritten while the command runs.
void TVeskOrvexForm::RefreshForms1Click(TObject*) {
    ListChosen(*this, [this] { UpdateFormsCombo(); });
}

void TVeskOrvexForm::RefreshComponents1Click(TObject*) {
    ListChosen(*this, [this] { UpdateCompsCombo(); });
}

// An inspected component that has been freed falls back to the root, as a refill does.
void TVeskOrvexForm::RefreshValues1Click(TObject*) {
    ListChosen(*this, [this] {
        if (ListedComps.Live(EditState.InspectedObj()))
            UpdateProps();
        else
            UpdateCompsCombo();
    });
}

}  // namespace orvex
