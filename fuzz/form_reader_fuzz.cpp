// Fuzz target: the form reader on arbitrary bytes, and the writer on whatever it reads.
//
// A text that reads raises no more than Exception and leaves the owner as it was; a text
// that reads is written, and what was written reads back into a tree that writes the
// same text. Beside the platform's own classes, the two below offer a property of each
// kind, published fields and methods.
#include <cstdlib>

#include "vcl/graphics.h"
#include "vcl/streaming.h"

namespace vcl::fuzzing {

VCL_ENUM(TFuzzMode, gmOff, gmOn, gmAuto)
VCL_SET(TFuzzModes, TFuzzMode)

class TFuzzGadget : public TComponent {
    VCL_CLASS(TFuzzGadget, TComponent)
public:
    using TComponent::TComponent;

    void SetParentComponent(TComponent* parent) override { parent_ = parent; }
    TComponent* GetParentComponent() const override { return parent_; }
    bool HasParent() const override { return parent_ != nullptr; }
    TFont* GetFont() const { return font_.get(); }
    TStringList* GetLines() const { return lines_.get(); }

    int Count = 0;
    uint8_t Tiny = 0;
    uint32_t Big = 0;
    int64_t Huge = 0;
    char Letter = 'a';
    bool Enabled = true;
    TFuzzMode Mode = gmOff;
    TFuzzModes Modes;
    double Ratio = 0;
    float Scale = 0;
    String Caption;
    WideString WideCaption;
    TColor Color = clBtnFace;
    TCursor Cursor = crDefault;
    TFuzzGadget* Buddy = nullptr;
    Variant Extra;
    TNotifyEvent OnChange;

private:
    TComponent* parent_ = nullptr;
    std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
    std::unique_ptr<TStringList> lines_ = std::make_unique<TStringList>();
};

VCL_PUBLISHED(TFuzzGadget, "Fuzzing") {
    property("Count", &TFuzzGadget::Count).Default(0);
    property("Tiny", &TFuzzGadget::Tiny);
    property("Big", &TFuzzGadget::Big).Default(0);
    property("Huge", &TFuzzGadget::Huge).Default(0);
    property("Letter", &TFuzzGadget::Letter).Default('a');
    property("Enabled", &TFuzzGadget::Enabled).Default(true);
    property("Mode", &TFuzzGadget::Mode).Default(gmOff);
    property("Modes", &TFuzzGadget::Modes);
    property("Ratio", &TFuzzGadget::Ratio);
    property("Scale", &TFuzzGadget::Scale);
    property("Caption", &TFuzzGadget::Caption);
    property("WideCaption", &TFuzzGadget::WideCaption);
    property("Color", &TFuzzGadget::Color).Default(clBtnFace);
    property("Cursor", &TFuzzGadget::Cursor).Default(crDefault);
    property("Font", &TFuzzGadget::GetFont);
    property("Lines", &TFuzzGadget::GetLines);
    property("Buddy", &TFuzzGadget::Buddy);
    property("Extra", &TFuzzGadget::Extra);
    property("OnChange", &TFuzzGadget::OnChange);
}

class TFuzzForm : public TComponent {
    VCL_CLASS(TFuzzForm, TComponent)
public:
    using TComponent::TComponent;
    void GadgetChange(TObject*) {}
    bool GadgetQuery(TObject*, int&) { return true; }
    TFuzzGadget* Gadget1 = nullptr;
    TFuzzForm* Form1 = nullptr;
    String Title;
};

VCL_PUBLISHED(TFuzzForm, "Fuzzing") {
    property("Title", &TFuzzForm::Title);
    field("Gadget1", &TFuzzForm::Gadget1);
    field("Form1", &TFuzzForm::Form1);
    method("GadgetChange", &TFuzzForm::GadgetChange);
    method("GadgetQuery", &TFuzzForm::GadgetQuery);
}

}  // namespace vcl::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vcl;
    TComponent owner(nullptr);
    TComponent* root = nullptr;
    try {
        root = ReadComponentFromText(String(reinterpret_cast<const char*>(data), size), &owner);
    } catch (const Exception&) {
        if (owner.ComponentCount() != 0) std::abort();  // a half-built tree survived
        return 0;
    }
    const String written = WriteComponentToText(root);
    TComponent copyOwner(nullptr);
    TComponent* copy = ReadComponentFromText(written, &copyOwner);
    if (WriteComponentToText(copy) != written) std::abort();
    return 0;
}
