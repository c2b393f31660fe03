/*
 * Builds the label's caption from the edit's text on a click: "Ann" gives "Hello, Ann!", an empty
 * edit "Hello, !".
 */
#include "greeting_form.h"

namespace plain {

void TGreetingForm::btnGreetClick(vcl::TObject*) {
    LabelGreeting->SetCaption("Hello, " + EditName->Text() + "!");
}

VCL_PUBLISHED(TGreetingForm, "Greeting") {
    field("EditName", &TGreetingForm::EditName);
    field("btnGreet", &TGreetingForm::btnGreet);
    field("LabelGreeting", &TGreetingForm::LabelGreeting);
    method("btnGreetClick", &TGreetingForm::btnGreetClick);
}

}  // namespace plain
