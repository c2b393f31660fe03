#include "vcl/dialogs.h"

#include "vcl/forms.h"

namespace vcl {

bool TCommonDialog::Run(const std::function<bool()>& dialog) {
    OnShow(this);
    bool confirmed = dialog();
    OnClose(this);
    return confirmed;
}

TColorDialog::TColorDialog(TComponent* owner)
    : TCommonDialog(owner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

void TColorDialog::SetCustomColors(TStrings* value) { customColors_->Assign(value); }

bool TColorDialog::Execute() {
    return Run([this] {
        TColor chosen = color_;
        if (!WidgetSet().ExecuteColorDialog(chosen)) return false;
        color_ = chosen;
        return true;
    });
}

TFontDialog::TFontDialog(TComponent* owner)
    : TCommonDialog(owner), font_(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
    return Run([this] {
        TFont chosen;
        chosen.Assign(font_.get());
        if (!WidgetSet().ExecuteFontDialog(chosen)) return false;
        font_->Assign(&chosen);
        return true;
    });
}

namespace {

String CaptionOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return "Warning";
        case mtError: return "Error";
        case mtInformation: return "Information";
        case mtConfirmation: return "Confirm";
        case mtCustom: break;
    }
    return Application ? Application->Title() : String();
}

}  // namespace

TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        Integer /*helpContext*/) {
    return WidgetSet().MessageBox({CaptionOf(type), text, type, buttons});
}

void ShowMessage(const String& text) {
    WidgetSet().MessageBox({CaptionOf(mtCustom), text, mtCustom, {mbOK}});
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
    property("Options", &TFontDialog::Options, &TFontDialog::SetOptions)
        .Default(1 << fdEffects);
}

}  // namespace vcl
