// Components for the form reader and writer tests: a probe with a property of every kind
// the form text knows, a form-like root with published fields and methods, and a record
// of what happened to them in order.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/replaced.h"
#include "vcl/graphics.h"
#include "vcl/streaming.h"

namespace vcl::streaming_test {

// What the probes did, in order: "create", "name Probe1", "parent Probe1 Form",
// "set Probe1.Count", "loaded Probe1", "free Probe1".
std::vector<String>& Log();
// Probes alive now.
int& LiveProbes();

VCL_ENUM(TStreamMode, pmIdle, pmRunning, pmStopped)
VCL_SET(TStreamModes, TStreamMode)
VCL_EVENT_TYPE(TStreamQuery, bool(TObject* Sender, int& Count))

class TStreamProbe : public TComponent {
    VCL_CLASS(TStreamProbe, TComponent)
public:
    explicit TStreamProbe(TComponent* owner);
    ~TStreamProbe() override;

    void SetName(const String& name) override;
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override { return parent_; }
    bool HasParent() const override { return parent_ != nullptr; }
    void Loaded() override;

    int GetCount() const { return count_; }
    void SetCount(int count);
    // Refuses negative values as a validating setter does.
    int GetFixed() const { return fixed_; }
    void SetFixed(int fixed);
    int GetSerial() const { return 7; }
    TFont* GetFont() const { return font_.get(); }
    TStringList* GetItems() const { return items_.get(); }

    int8_t Small = 0;  // published without a default: always stored
    uint8_t Tiny = 0;
    int16_t Short = 0;
    uint16_t Word = 0;
    uint32_t Big = 0;
    int64_t Huge = 0;
    char Letter = 'a';
    char16_t WideLetter = u'a';
    bool Enabled = true;
    TStreamMode Mode = pmIdle;
    TStreamModes Modes;
    TStreamModes Ready = {pmIdle};
    double Ratio = 0;
    float Scale = 0;
    long double Precise = 0;
    String Caption;
    TShortString ShortCaption;
    WideString WideCaption;
    TColor Color = clBtnFace;
    TCursor Cursor = crDefault;
    TStreamProbe* Buddy = nullptr;
    Variant Extra;
    TNotifyEvent OnChange;
    TStreamQuery OnQuery;

    // Whether csReading was set when Count was assigned, whether csLoading was still set
    // when Loaded ran, and the buddy's count Loaded saw.
    bool ReadingWhenCounted = false;
    bool LoadingInLoaded = false;
    bool OwnerLoadingInLoaded = false;
    int BuddyCountInLoaded = -1;

private:
    int count_ = 0;
    int fixed_ = 0;
    TComponent* parent_ = nullptr;
    std::unique_ptr<TFont> font_ = std::make_unique<TFont>();
    std::unique_ptr<TStringList> items_ = std::make_unique<TStringList>();
};

// Another component class, which the probe's references do not take.
class TStreamOther : public TComponent {
    VCL_CLASS(TStreamOther, TComponent)
public:
    using TComponent::TComponent;
};

// A component whose class cannot be built from its class reference.
class TStreamAbstract : public TComponent {
    VCL_CLASS(TStreamAbstract, TComponent)
public:
    using TComponent::TComponent;
    virtual void Run() = 0;
};

// A component whose constructor always refuses.
class TStreamRefuser : public TComponent {
    VCL_CLASS(TStreamRefuser, TComponent)
public:
    explicit TStreamRefuser(TComponent* owner);
};

// A form-like root: published fields filled by name, published event handlers.
class TStreamForm : public TComponent {
    VCL_CLASS(TStreamForm, TComponent)
public:
    using TComponent::TComponent;
    void Loaded() override;

    TStreamProbe* Probe1 = nullptr;
    TStreamProbe* Probe2 = nullptr;
    TStreamOther* Other1 = nullptr;
    String Title;
    TNotifyEvent OnCreate;

    void ProbeChange(TObject* sender);
    bool ProbeQuery(TObject* sender, int& count);
    void Unpublished(TObject*) {}
    TObject* LastSender = nullptr;
};

// Text of a form whose probe Probe1 holds `lines` (each one line of the text).
String ProbeFormText(const String& lines);

using vcl::testing::Replaced;

// An owner for the reads of a test; checks that no probe outlives the test.
class StreamingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads `text` as a new TStreamForm owned by Owner.
    TStreamForm* ReadForm(const String& text);

    TComponent Owner{nullptr};
};

}  // namespace vcl::streaming_test
