/*
 * Builds the gadget and its look, which own their fonts, lists and sub-object, and publishes their
 * properties by name. Where a property is published through accessors, a read can raise and a
 * write can be counted, clamped or rejected; where it names a data member, reads and writes reach
 * the member directly.
 */
#include "edit_gadget.h"

#include <algorithm>

#include "vcl/variants.h"

namespace orvex::testing {

using namespace vcl;

TGadgetLook::TGadgetLook() : font_(std::make_unique<TFont>()) {}

int TGadgetLook::GetLevel() const {
    if (FailLevel) throw EConvertError("level unreadable");
    return level_;
}

TEditGadget::TEditGadget(TComponent* owner)
    : TComponent(owner),
      font_(std::make_unique<TFont>()),
      lines_(std::make_unique<TStringList>()),
      sortedLines_(std::make_unique<TStringList>()),
      look_(std::make_unique<TGadgetLook>()) {}

int TEditGadget::GetCount() const {
    if (FailCount) throw EConvertError("count unreadable");
    return count_;
}

void TEditGadget::SetCount(int value) {
    // Counts the call, not the change: a write that is clamped or repeats the old value counts
    // too.
    ++CountWrites;
    // For example, 150 is stored as 100 and -5 as 0, so a reader must fetch the count again to
    // learn what was kept.
    count_ = std::clamp(value, 0, 100);
}

void TEditGadget::SetTitle(const String& value) {
    // Counted before the check, so a rejected title raises the counter while title_ keeps its old
    // text.
    ++TitleWrites;
    if (value == "bad") throw EPropertyError("a bad title");
    title_ = value;
}

VCL_PUBLISHED(TGadgetLook, "EditTest") {
    property("Level", &TGadgetLook::GetLevel, &TGadgetLook::SetLevel);
    property("Shade", &TGadgetLook::Shade);
    property("Font", &TGadgetLook::GetFont, &TGadgetLook::SetFont);
}

VCL_PUBLISHED(TEditGadget, "EditTest") {
    property("Count", &TEditGadget::GetCount, &TEditGadget::SetCount);
    property("Offset", &TEditGadget::Offset);
    property("Big", &TEditGadget::Big);
    property("Title", &TEditGadget::GetTitle, &TEditGadget::SetTitle);
    property("Code", &TEditGadget::Code);
    property("Letter", &TEditGadget::Letter);
    property("Mood", &TEditGadget::Mood);
    property("Active", &TEditGadget::Active);
    property("Moods", &TEditGadget::Moods);
    property("Steps", &TEditGadget::Steps);
    property("Flags", &TEditGadget::Flags);
    property("Cursor", &TEditGadget::Cursor);
    property("Color", &TEditGadget::GetColor, &TEditGadget::SetColor);
    property("LowerColor", &TEditGadget::LowerColor);
    property("Ratio", &TEditGadget::Ratio);
    property("WideLetter", &TEditGadget::WideLetter);
    property("WideTitle", &TEditGadget::WideTitle);
    property("Extra", &TEditGadget::Extra);
    property("Font", &TEditGadget::GetFont, &TEditGadget::SetFont);
    property("Lines", &TEditGadget::GetLines, &TEditGadget::SetLines);
    // Published with a getter alone, as "Look" is below: the object can be changed through its
    // pointer but not replaced or assigned through the property.
    property("SortedLines", &TEditGadget::GetSortedLines);
    property("Look", &TEditGadget::GetLook);
    property("Buddy", &TEditGadget::Buddy);
    property("OnChange", &TEditGadget::OnChange);
}

}  // namespace orvex::testing
