// The forms list and the components list, which choose what the window inspects, and
// the refresh commands.
#include <initializer_list>

#include "edit/edit_target.h"
#include "window/listed_objects.h"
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

// The in-place editor that has the focus, or nil when none is open.
TWinControl* FocusedEditor(const TVeskOrvexForm& form) {
    const std::initializer_list<TWinControl*> editors = {
        form.ComboColor, form.ComboCursor, form.ComboEnum, form.EditNum,
        form.EditStr,    form.EditCh,      form.ListSet};
    TWinControl* focused = form.ActiveControl();
    for (TWinControl* editor : editors)
        if (editor == focused && editor->Visible()) return editor;
    return nullptr;
}

// Ends an edit in progress before the lists or the grids are refilled, as a click on
// the property grid would: the open editor is left, so that its exit handler writes
// back, hides it and ends a sub-object switch. A menu command does not take the focus,
// so the editor may still be open when a refresh runs. A switch still in force without
// an open editor ends here, so the chosen component, not the sub-object, is listed.
// False when the editor keeps the focus (its text does not convert): nothing is
// refilled then, as the grid selects nothing while the editor refuses to be left.
bool EndEditing(TVeskOrvexForm& form) {
    if (TWinControl* editor = FocusedEditor(form)) {
        form.FocusControl(form.sgProp->CanFocus() ? form.sgProp : nullptr);
        if (form.ActiveControl() == editor) return false;
    }
    EndSubObjectSwitch(form);
    return true;
}

}  // namespace

void TVeskOrvexForm::UpdateFormsCombo() {
    TStrings& items = *cbForms->Items();
    FillFormsList(items, [&] {
        items.Clear();
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* form = Screen->Forms(i);
            if (form != this)
                items.AddObject(Format("%s (%s)", {form->Caption(), form->ClassName()}), form);
        }
        for (int i = 0; i < Screen->DataModuleCount(); ++i) {
            TDataModule* module = Screen->DataModules(i);
            items.AddObject(Format("%s (%s)", {module->Name(), module->ClassName()}), module);
        }
        if (RootComp == nullptr) RootComp = Application->MainForm();
        int index = IndexOfRef(items, RootComp);
        if (index < 0) {
            RootComp = Application->MainForm();
            index = IndexOfRef(items, RootComp);
        }
        cbForms->SetItemIndex(index);
    });
    UpdateCompsCombo();
}

// A root freed since the forms list was filled is dropped by filling that list again,
// which settles a live root (or none) and comes back here once.
void TVeskOrvexForm::UpdateCompsCombo() {
    if (RootComp != nullptr && !IsScreenRoot(RootComp)) {
        UpdateFormsCombo();
        return;
    }
    TStrings& items = *cbComps->Items();
    items.Clear();
    if (RootComp != nullptr) {
        items.AddObject(Format("%s: %s", {RootComp->Name(), RootComp->ClassName()}), RootComp);
        for (int i = 0; i < RootComp->ComponentCount(); ++i) {
            TComponent* component = RootComp->Components(i);
            items.AddObject(Format("%s: %s", {component->Name(), component->ClassName()}),
                            component);
        }
    }
    if (InspectedObj == nullptr) InspectedObj = RootComp;
    int index = IndexOfRef(items, InspectedObj);
    if (index < 0) {
        InspectedObj = RootComp;
        index = IndexOfRef(items, InspectedObj);
    }
    cbComps->SetItemIndex(index);
    UpdateProps();
    UpdateData();
}

// An entry whose form or data module has been freed is dropped by a refill.
void TVeskOrvexForm::cbFormsChange(TObject*) {
    if (!EndEditing(*this)) return;
    const int index = cbForms->ItemIndex();
    TObject* chosen = index >= 0 ? cbForms->Items()->Objects(index) : nullptr;
    if (!IsScreenRoot(chosen)) {
        UpdateFormsCombo();
        return;
    }
    RootComp = As<TComponent>(chosen);
    UpdateCompsCombo();
}

// An entry whose component has been freed, or has left the root, is dropped by a refill.
void TVeskOrvexForm::cbCompsChange(TObject*) {
    if (!EndEditing(*this)) return;
    const int index = cbComps->ItemIndex();
    TObject* chosen = index >= 0 ? cbComps->Items()->Objects(index) : nullptr;
    if (!IsRootOrOwnedByRoot(chosen, RootComp)) {
        UpdateCompsCombo();
        return;
    }
    InspectedObj = As<TComponent>(chosen);
    UpdateProps();
    UpdateData();
}

void TVeskOrvexForm::RefreshForms1Click(TObject*) {
    if (EndEditing(*this)) UpdateFormsCombo();
}

void TVeskOrvexForm::RefreshComponents1Click(TObject*) {
    if (EndEditing(*this)) UpdateCompsCombo();
}

// An inspected component that has gone falls back to the root, as a refill does.
void TVeskOrvexForm::RefreshValues1Click(TObject*) {
    if (!EndEditing(*this)) return;
    if (IsRootOrOwnedByRoot(InspectedObj, RootComp))
        UpdateProps();
    else
        UpdateCompsCombo();
}

}  // namespace orvex
