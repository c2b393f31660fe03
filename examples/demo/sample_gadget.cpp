/*
 * Keeps a gadget's count and its link to another component, and publishes three classes by name.
 * SetCount stores a changed value and then runs OnChange. SetBuddy asks the linked component to
 * announce its destruction, and Notification answers by clearing the link, so the pointer does not
 * outlive its target.
 */
#include "sample_gadget.h"

#include <algorithm>

namespace demo {

void TSampleGadget::SetCount(Integer value) {
    // Negative values become 0 before the comparison: at 0, setting -5 raises no event. A caller's
    // counter that wraps from 2147483647 to -2147483648 restarts at 0.
    value = std::max(value, 0);
    if (value == count_) return;
    count_ = value;
    OnChange(this);
}

void TSampleGadget::SetBuddy(TComponent* buddy) {
    if (buddy == buddy_) return;
    // Withdraws from the old buddy while buddy_ still points to it; afterwards that component
    // could no longer be reached from here.
    if (buddy_) buddy_->RemoveFreeNotification(this);
    buddy_ = buddy;
    if (buddy_) buddy_->FreeNotification(this);
}

void TSampleGadget::Notification(TComponent* component, TOperation operation) {
    inherited::Notification(component, operation);
    // Checks the component as well, since the removal of another one must leave the link alone.
    if (operation == opRemove && component == buddy_) buddy_ = nullptr;
}

VCL_PUBLISHED(TGadgetSettings, "Gadgets") {
    property("Speed", &TGadgetSettings::Speed).Default(5);
    property("Mode", &TGadgetSettings::Mode);
    property("Gain", &TGadgetSettings::Gain);
    property("Font", &TGadgetSettings::Font, &TGadgetSettings::SetFont);
}

VCL_PUBLISHED(TGadgetBlank, "Gadgets") {}

VCL_PUBLISHED(TSampleGadget, "Gadgets") {
    // Count and Buddy are published with their setters, so a write through the property keeps the
    // lower bound and the free notification.
    property("Count", &TSampleGadget::Count, &TSampleGadget::SetCount).Default(0);
    property("Color", &TSampleGadget::Color).Default(clRed);
    property("Cursor", &TSampleGadget::Cursor).Default(crDefault);
    property("Letter", &TSampleGadget::Letter).Default('A');
    property("WideLetter", &TSampleGadget::WideLetter).Default(u'W');
    property("Alignment", &TSampleGadget::Alignment).Default(taLeftJustify);
    property("Active", &TSampleGadget::Active).Default(false);
    property("Ratio", &TSampleGadget::Ratio);
    property("ShortName", &TSampleGadget::ShortName);
    property("Title", &TSampleGadget::Title);
    property("WideTitle", &TSampleGadget::WideTitle);
    property("Flags", &TSampleGadget::Flags);
    property("Parts", &TSampleGadget::Parts);
    property("Settings", &TSampleGadget::Settings);
    property("Blank", &TSampleGadget::Blank);
    property("Buddy", &TSampleGadget::Buddy, &TSampleGadget::SetBuddy);
    property("Lines", &TSampleGadget::Lines, &TSampleGadget::SetLines);
    property("Font", &TSampleGadget::Font, &TSampleGadget::SetFont);
    property("Extra", &TSampleGadget::Extra);
    property("Big", &TSampleGadget::Big);
    property("OnChange", &TSampleGadget::OnChange);
}

}  // namespace demo
