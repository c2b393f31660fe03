#include "vcl/dialogs.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "input_scope.h"
#include "vcl/forms.h"

namespace vcl {

namespace {

// "ColorA" for the first slot, up to "ColorP".
String CustomColorName(size_t slot) {
    return "Color" + String(1, static_cast<char>('A' + slot));
}

// A colour of 1 to 6 hex digits; none for any other text.
std::optional<TColor> ParseCustomColor(const String& text) {
    const char* end = text.data() + text.size();
    uint32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // The length limit keeps the value within 24 bits, and stop must reach the end so that
    // trailing text is refused. "FF00" gives 0xFF00; "12G", "1234567" and an empty text give none.
    if (text.empty() || text.size() > 6 || error != std::errc{} || stop != end) return std::nullopt;
    return MakeColor(value);
}

}  // namespace

// OnClose also runs after a cancelled dialog; the handlers have no part in the result.
bool TCommonDialog::Run(const std::function<bool()>& dialog) {
    OnShow(this);
    bool confirmed = dialog();
    OnClose(this);
    return confirmed;
}

TColorDialog::TColorDialog(TComponent* owner)
    : TCommonDialog(owner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

// Takes over the lines and not the list object, so the caller keeps its own list.
void TColorDialog::SetCustomColors(TStrings* value) {
    customColors_->Assign(value);
}

// A slot with a missing or unreadable line comes out white, so the dialog gets a full set whatever
// the list holds.
TCustomColorSlots TColorDialog::CustomColorSlots() const {
    TCustomColorSlots colors;
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = ParseCustomColor(customColors_->Values(CustomColorName(i))).value_or(clWhite);
    return colors;
}

// Rewrites the whole list, one line for each slot; other lines are lost. The mask drops the bits
// above the low 24, leaving six digits that ParseCustomColor can read back.
void TColorDialog::SetCustomColorSlots(const TCustomColorSlots& colors) {
    customColors_->BeginUpdate();
    customColors_->Clear();
    for (size_t i = 0; i < colors.size(); ++i)
        customColors_->Add(CustomColorName(i) + "=" + IntToHex(colors[i] & 0xFFFFFF, 6));
    customColors_->EndUpdate();
}

bool TColorDialog::Execute() {
    return Run([this] {
        TColor chosen = color_;
        TCustomColorSlots customColors = CustomColorSlots();
        const bool confirmed = WidgetSet().ExecuteColorDialog(chosen, customColors);
        // A cancelled dialog is reported too, as an empty answer.
        if (TInputWatcher* watcher = InputWatcher())
            watcher->ColorDialogAnswered(confirmed ? std::optional(chosen) : std::nullopt);
        if (!confirmed) return false;
        color_ = chosen;
        SetCustomColorSlots(customColors);
        return true;
    });
}

TFontDialog::TFontDialog(TComponent* owner)
    : TCommonDialog(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

// The user's choice goes into a local font, so font_ changes once, at the end, and only if
// confirmed.
bool TFontDialog::Execute() {
    return Run([this] {
        TFont chosen;
        chosen.Assign(font_.get());
        const bool confirmed = WidgetSet().ExecuteFontDialog(chosen);
        if (TInputWatcher* watcher = InputWatcher())
            watcher->FontDialogAnswered(confirmed ? &chosen : nullptr);
        if (!confirmed) return false;
        // The limits are applied after the answer, so the watcher has seen the size as chosen.
        if (const int size = AllowedSize(chosen.Size()); size != chosen.Size())
            chosen.SetSize(size);
        font_->Assign(&chosen);
        return true;
    });
}

// A limit of 0 means none on that side. With limits 8 and 24, a size of 30 becomes 24 and 6
// becomes 8. The minimum is applied last, so it wins if the two cross.
int TFontDialog::AllowedSize(int size) const {
    if (!options_.Contains(fdLimitSize)) return size;
    if (maxFontSize_ > 0) size = std::min(size, maxFontSize_);
    if (minFontSize_ > 0) size = std::max(size, minFontSize_);
    return size;
}

namespace {

// The boxes of one program share one caption; the type shows by the icon.
String BoxCaption() {
    return Application ? Application->Title() : String();
}

}  // namespace

TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        Integer /*helpContext*/) {
    return detail::WatchedMessageBox({BoxCaption(), text, type, buttons});
}

void ShowMessage(const String& text) {
    detail::WatchedMessageBox({BoxCaption(), text, mtCustom, {mbOK}});
}

VCL_PUBLISHED(TCommonDialog, "Dialogs") {
    property("Ctl3D", &TCommonDialog::Ctl3D, &TCommonDialog::SetCtl3D).Default(true);
    property("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0);
    property("OnClose", &TCommonDialog::OnClose);
    property("OnShow", &TCommonDialog::OnShow);
}

VCL_PUBLISHED(TColorDialog, "Dialogs") {
    property("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack);
    property("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors);
    property("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(0);
}

VCL_PUBLISHED(TFontDialog, "Dialogs") {
    property("Device", &TFontDialog::Device, &TFontDialog::SetDevice).Default(fdScreen);
    property("Font", &TFontDialog::Font, &TFontDialog::SetFont);
    property("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize).Default(0);
    property("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize).Default(0);
    // The default of a set is given as a bit mask: here the set holding just fdEffects, while the
    // 0 for the colour dialog is the empty set.
    property("Options", &TFontDialog::Options, &TFontDialog::SetOptions).Default(1 << fdEffects);
}

}  // namespace vcl
