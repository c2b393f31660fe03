// The forms list and the components list, which show what the session listed and choose
// what it inspects, and the refresh commands.
#include "session/fetch_ahead.h"
#include "vcl/forms.h"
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

// The object of the chosen entry of `list`; nil when none is chosen.
TObject* ChosenEntry(const TComboBox& list) {
    const int index = list.ItemIndex();
    return index >= 0 ? list.Items()->Objects(index) : nullptr;
}

}  // namespace

TVeskOrvexForm::TSessionFollower::TSessionFollower(TVeskOrvexForm& window)
    : TSessionView(window.session_), window_(window) {}

void TVeskOrvexForm::TSessionFollower::RootsListed() {
    window_.UpdateFormsCombo();
}

void TVeskOrvexForm::TSessionFollower::ComponentsListed() {
    window_.UpdateCompsCombo();
    window_.UpdateProps();
    window_.UpdateData();
}

void TVeskOrvexForm::TSessionFollower::ComponentChosen() {
    window_.UpdateProps();
    window_.UpdateData();
}

void TVeskOrvexForm::TSessionFollower::PropertyChosen(const String& path) {
    window_.ChooseRowOf(path);
}

void TVeskOrvexForm::TSessionFollower::ValuesChanged() {
    window_.UpdateProps();
}

// Forms by their captions, data modules by their names. The session has just listed
// them, so every one of them is alive.
void TVeskOrvexForm::UpdateFormsCombo() {
    TStrings& items = *cbForms->Items();
    FillFormsList(items, [&] {
        items.Clear();
        for (TComponent* root : session_.Roots()) {
            const auto* form = dynamic_cast<const TCustomForm*>(root);
            items.AddObject(
                Format("%s (%s)", {form ? form->Caption() : root->Name(), root->ClassName()}),
                root);
        }
        cbForms->SetItemIndex(IndexOfRef(items, session_.Root()));
    });
}

void TVeskOrvexForm::UpdateCompsCombo() {
    TStrings& items = *cbComps->Items();
    items.Clear();
    const std::vector<TComponent*>& components = session_.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (i + kFetchAhead < components.size()) FetchAhead(components[i + kFetchAhead]);
        TComponent* component = components[i];
        items.AddObject(Format("%s: %s", {component->Name(), component->ClassName()}), component);
    }
    cbComps->SetItemIndex(IndexOfRef(items, session_.EditState().InspectedObj()));
}

// The list has taken the focus, so no editor is open. The inspected control, kept or new,
// is outlined on its form.
void TVeskOrvexForm::cbFormsChange(TObject*) {
    session_.ChooseRoot(ChosenEntry(*cbForms));
    OutlineInspected(session_);
}

void TVeskOrvexForm::cbCompsChange(TObject*) {
    session_.ChooseComponent(ChosenEntry(*cbComps));
    OutlineInspected(session_);
}

// Choosing a menu command does not move the focus: an open editor stays open and
// unwritten while the command runs.
void TVeskOrvexForm::RefreshForms1Click(TObject*) {
    session_.ListRoots();
}

void TVeskOrvexForm::RefreshComponents1Click(TObject*) {
    session_.ListComponents();
}

void TVeskOrvexForm::RefreshValues1Click(TObject*) {
    session_.RefreshValues();
}

}  // namespace orvex
