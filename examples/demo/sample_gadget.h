// A non-visual component with one published property of every kind that the inspector
// tells apart: ordinals of each flavour, floats, the three string kinds, a 32-value set
// and a small one, sub-objects with and without published properties (one of them with
// a floating-point value and a font of its own), a component reference, a string list,
// a font, a variant, a 64-bit integer and an event.
#pragma once

#include "vcl/graphics.h"
#include "vcl/stdctrls.h"

namespace demo {

using namespace vcl;

// Thirty-two flags, so that a set of them uses every bit of its 32-bit storage.
VCL_ENUM(TGadgetFlag, gfFlag0, gfFlag1, gfFlag2, gfFlag3, gfFlag4, gfFlag5, gfFlag6, gfFlag7,
         gfFlag8, gfFlag9, gfFlag10, gfFlag11, gfFlag12, gfFlag13, gfFlag14, gfFlag15, gfFlag16,
         gfFlag17, gfFlag18, gfFlag19, gfFlag20, gfFlag21, gfFlag22, gfFlag23, gfFlag24, gfFlag25,
         gfFlag26, gfFlag27, gfFlag28, gfFlag29, gfFlag30, gfFlag31)
VCL_SET(TGadgetFlags, TGadgetFlag)

// A few parts, so that a set of them fits the set editor at a glance.
VCL_ENUM(TGadgetPart, gpLid, gpSpring, gpWheel)
VCL_SET(TGadgetParts, TGadgetPart)

// The gadget's tuning, a sub-object with published properties of its own: an integer
// and a string that the inspector edits in place, a floating-point gain that it only
// shows, and the font of the gadget's label.
class TGadgetSettings : public TPersistent {
    VCL_CLASS(TGadgetSettings, TPersistent)
public:
    Integer Speed = 5;
    String Mode = "Normal";
    Double Gain = 1.0;

    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* font) { font_->Assign(font); }

private:
    std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
};

// A sub-object that publishes nothing.
class TGadgetBlank : public TPersistent {
    VCL_CLASS(TGadgetBlank, TPersistent)
};

class TSampleGadget : public TComponent {
    VCL_CLASS(TSampleGadget, TComponent)
public:
    using TComponent::TComponent;

    // Never below zero; a change runs OnChange.
    Integer Count() const { return count_; }
    void SetCount(Integer value);

    TColor Color = clRed;
    TCursor Cursor = crDefault;
    Char Letter = 'A';
    WideChar WideLetter = u'W';
    TAlignment Alignment = taLeftJustify;
    Boolean Active = false;
    Double Ratio = 0.5;
    ShortString ShortName;
    String Title;
    WideString WideTitle;
    TGadgetFlags Flags;
    TGadgetParts Parts;
    Variant Extra;
    Int64 Big = 0;
    TNotifyEvent OnChange;

    TGadgetSettings* Settings() const { return settings_.get(); }
    TGadgetBlank* Blank() const { return blank_.get(); }
    TStrings* Lines() const { return lines_.get(); }
    void SetLines(TStrings* lines) { lines_->Assign(lines); }
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* font) { font_->Assign(font); }

    // A component the gadget works with; cleared when that component goes.
    TComponent* Buddy() const { return buddy_; }
    void SetBuddy(TComponent* buddy);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    Integer count_ = 0;
    TComponent* buddy_ = nullptr;
    std::unique_ptr<TGadgetSettings> settings_ = std::make_unique<TGadgetSettings>();
    std::unique_ptr<TGadgetBlank> blank_ = std::make_unique<TGadgetBlank>();
    std::unique_ptr<TStringList> lines_ = std::make_unique<TStringList>();
    std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
};

}  // namespace demo
