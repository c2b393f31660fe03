// A component with one published property of each kind that the editors handle, and of
// some that they do not, for the editor tests. Setters count their writes, the count
// setter clamps, and a few accessors can be told to fail.
#pragma once

#include <memory>

#include "vcl/classes.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/sysutils.h"

namespace orvex::testing {

VCL_ENUM(TGadgetMood, gmCalm, gmBusy, gmAngry, gmSleepy)
VCL_SET(TGadgetMoods, TGadgetMood)
// An element type whose values start above ordinal 0.
VCL_ENUM(TGadgetStep, gsNone, gsOne, gsTwo, gsThree, gsFour)
VCL_ENUM_SUBRANGE(TGadgetLateStep, TGadgetStep, gsTwo, gsFour)
VCL_SET(TGadgetLateSteps, TGadgetLateStep)
// More elements than a 16-bit set value holds.
VCL_ENUM(TGadgetFlag, gf00, gf01, gf02, gf03, gf04, gf05, gf06, gf07, gf08, gf09, gf10, gf11, gf12,
         gf13, gf14, gf15, gf16, gf17, gf18, gf19)
VCL_SET(TGadgetFlags, TGadgetFlag)

// An integer type whose name differs from TColor in letter case only.
enum TLowerColor : int32_t {};
inline vcl::PTypeInfo vcl_type_info(const TLowerColor*) {
    static const vcl::PTypeInfo info =
        vcl::MakeOrdinalType(vcl::tkInteger, "tcolor", vcl::otSLong, INT32_MIN, INT32_MAX);
    return info;
}

// A sub-object that the property grid expands: its own font and list one level down.
class TGadgetLook : public vcl::TPersistent {
    VCL_CLASS(TGadgetLook, vcl::TPersistent)
public:
    TGadgetLook();

    int GetLevel() const;
    void SetLevel(int value) { level_ = value; }
    vcl::TFont* GetFont() const { return font_.get(); }
    void SetFont(vcl::TFont* font) { font_->Assign(font); }

    vcl::TColor Shade = vcl::clBlack;
    // The level's getter raises while this is set.
    bool FailLevel = false;

private:
    int level_ = 3;
    std::unique_ptr<vcl::TFont> font_;
};

class TEditGadget : public vcl::TComponent {
    VCL_CLASS(TEditGadget, vcl::TComponent)
public:
    explicit TEditGadget(vcl::TComponent* owner);

    int GetCount() const;
    // Keeps the count from 0 to 100.
    void SetCount(int value);
    vcl::String GetTitle() const { return title_; }
    // Rejects "bad".
    void SetTitle(const vcl::String& value);
    vcl::TFont* GetFont() const { return font_.get(); }
    void SetFont(vcl::TFont* font) { font_->Assign(font); }
    vcl::TStrings* GetLines() const { return lines_.get(); }
    void SetLines(vcl::TStrings* lines) { lines_->Assign(lines); }
    vcl::TStringList* GetSortedLines() const { return sortedLines_.get(); }
    TGadgetLook* GetLook() const { return look_.get(); }
    vcl::TColor GetColor() const { return color_; }
    void SetColor(vcl::TColor value) {
        ++ColorWrites;
        color_ = value;
    }

    int32_t Offset = 0;
    uint32_t Big = 0;
    char Letter = 'a';
    vcl::TShortString Code;
    TGadgetMood Mood = gmCalm;
    bool Active = false;
    TGadgetMoods Moods;
    TGadgetLateSteps Steps;
    TGadgetFlags Flags;
    vcl::TCursor Cursor = vcl::crDefault;
    TLowerColor LowerColor{};
    double Ratio = 0;
    char16_t WideLetter = u'w';
    vcl::WideString WideTitle;
    vcl::Variant Extra;
    vcl::TComponent* Buddy = nullptr;
    vcl::TNotifyEvent OnChange;

    // The count's getter raises while this is set.
    bool FailCount = false;
    int CountWrites = 0;
    int TitleWrites = 0;
    int ColorWrites = 0;

private:
    int count_ = 7;
    vcl::String title_ = "hello";
    vcl::TColor color_ = vcl::clBlack;
    std::unique_ptr<vcl::TFont> font_;
    std::unique_ptr<vcl::TStringList> lines_;
    std::unique_ptr<vcl::TStringList> sortedLines_;
    std::unique_ptr<TGadgetLook> look_;
};

}  // namespace orvex::testing
