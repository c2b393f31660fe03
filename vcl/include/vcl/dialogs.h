// Dialogs: the common colour and font dialogs and message boxes.
#pragma once

#include <array>
#include <memory>

#include "vcl/graphics.h"
#include "vcl/widgetset.h"

namespace vcl {

// A modal dialog run by the widget set.
class TCommonDialog : public TComponent {
    VCL_CLASS(TCommonDialog, TComponent)
public:
    using TComponent::TComponent;
    // Runs the dialog modally; true when the user confirmed it.
    virtual bool Execute() = 0;
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value) { ctl3D_ = value; }
    Integer HelpContext() const { return helpContext_; }
    void SetHelpContext(Integer value) { helpContext_ = value; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

protected:
    bool Run(const std::function<bool()>& dialog);

private:
    bool ctl3D_ = true;
    Integer helpContext_ = 0;
};

VCL_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
VCL_SET(TColorDialogOptions, TColorDialogOption)

class TColorDialog : public TCommonDialog {
    VCL_CLASS(TColorDialog, TCommonDialog)
public:
    explicit TColorDialog(TComponent* owner);
    ~TColorDialog() override;
    // On confirmation Color holds the chosen colour; else it is unchanged.
    bool Execute() override;
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions options) { options_ = options; }
    // The custom colour slots, an entry "ColorA=BBGGRR" to "ColorP=BBGGRR" each: the
    // slot's TColor in 6 hex digits. The dialog shows them and, confirmed, writes all 16.
    TStrings* CustomColors() const { return customColors_.get(); }
    void SetCustomColors(TStrings* value);
    // The slots as CustomColors gives them; a slot without a valid entry is white.
    TCustomColorSlots CustomColorSlots() const;
    // Makes CustomColors the entries of the slots (plain RGB colours).
    void SetCustomColorSlots(const TCustomColorSlots& colors);

private:
    TColor color_ = clBlack;
    TColorDialogOptions options_;
    std::unique_ptr<TStrings> customColors_;
};

VCL_ENUM(TFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly,
         fdForceFontExist, fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel,
         fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton)
VCL_SET(TFontDialogOptions, TFontDialogOption)
VCL_ENUM(TFontDialogDevice, fdScreen, fdPrinter, fdBoth)

class TFontDialog : public TCommonDialog {
    VCL_CLASS(TFontDialog, TCommonDialog)
public:
    explicit TFontDialog(TComponent* owner);
    ~TFontDialog() override;
    // On confirmation Font holds the chosen font; else it is unchanged.
    bool Execute() override;
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* font) { font_->Assign(font); }
    // With fdLimitSize the chosen size is kept within these, 0 being no limit.
    Integer MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(Integer value) { minFontSize_ = value; }
    Integer MaxFontSize() const { return maxFontSize_; }
    void SetMaxFontSize(Integer value) { maxFontSize_ = value; }
    TFontDialogOptions Options() const { return options_; }
    void SetOptions(TFontDialogOptions options) { options_ = options; }
    // There is no printer: every device offers the screen's fonts.
    TFontDialogDevice Device() const { return device_; }
    void SetDevice(TFontDialogDevice device) { device_ = device; }

private:
    // `size` within the limits that the options ask for.
    int AllowedSize(int size) const;

    std::unique_ptr<TFont> font_;
    Integer minFontSize_ = 0;
    Integer maxFontSize_ = 0;
    TFontDialogOptions options_ = {fdEffects};
    TFontDialogDevice device_ = fdScreen;
};

// A modal message box with the icon of `type` and the given buttons, titled with the
// application's title as every message box of the program is; returns the modal result
// of the button the user pressed.
TModalResult MessageDlg(const String& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        Integer helpContext);
// A modal message box with the text and an OK button, titled with the application's
// title.
void ShowMessage(const String& text);

}  // namespace vcl
