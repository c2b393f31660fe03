#include "main_form.h"

#include <algorithm>

namespace demo {

namespace {

// The first of the names <prefix><from>, <prefix><from + 1>, ... that no component of
// `owner` bears.
String FreeName(const TComponent& owner, const String& prefix, int from) {
    while (owner.FindComponent(prefix + IntToStr(from))) ++from;
    // With from at 2 and both <prefix>2 and <prefix>3 taken, the result ends in 4.
    return prefix + IntToStr(from);
}

}  // namespace

void TMainForm::FormCreate(TObject*) {
    ComboBox1->SetItemIndex(0);
    ListBox1->SetItemIndex(0);
}

void TMainForm::btnAddButtonClick(TObject*) {
    constexpr int width = 75, gap = 8;
    auto* button = new TButton(this);
    // The size is just a starting point: after three additions and the freeing of Added1 it is 2,
    // so the search starts at Added3, finds it taken and gives Added4.
    button->SetName(FreeName(*this, "Added", static_cast<int>(added_.size()) + 1));
    button->SetCaption(button->Name());
    // Lays the buttons out in a row: with two already there, the left edge is 8 + 2 * 83 = 174.
    button->SetBounds(gap + static_cast<int>(added_.size()) * (width + gap), gap, width, 25);
    button->SetParent(Panel1);  // none while Panel1 is renamed: the button stays hidden
    added_.push_back(button);
}

void TMainForm::btnFreeButtonClick(TObject*) {
    // There is no pop_back, because the delete reaches Notification, which erases the entry;
    // popping here as well would lose a second button.
    if (!added_.empty()) delete added_.back();
}

void TMainForm::btnNewFormClick(TObject*) {
    auto* form = new TForm(Application, TForm::CreateNewTag{});
    // The application owns the form, so the name has to be free among its components, not among
    // this form's.
    form->SetName(FreeName(*Application, "NewForm", ++newForms_));
    form->SetCaption("New form " + IntToStr(newForms_));
    form->Show();
}

void TMainForm::btnFreeSecondClick(TObject*) {
    // Looked up by name at each click, so no pointer can go stale; deleting null does nothing.
    delete Application->FindComponent("SecondForm");
}

void TMainForm::CheckBox1Click(TObject* Sender) {
    // Renaming a component in the debugger clears the field of its old name.
    if (Panel1 != nullptr) Panel1->SetVisible(As<TCheckBox>(Sender)->Checked());
}

void TMainForm::Notification(TComponent* component, TOperation operation) {
    inherited::Notification(component, operation);
    // Matches by address, so the removal of a component that is not in the vector changes nothing.
    if (operation == opRemove) std::erase(added_, component);
}

VCL_PUBLISHED(TMainForm, "Main") {}

}  // namespace demo
