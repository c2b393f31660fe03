// The probe components of the form reader and writer tests.
#include "streaming_fixture.h"

namespace vcl::streaming_test {

// Implements the probe components and the test fixture around them. As the reader builds a form,
// the probes write each step to one shared log and keep one shared count of those alive. The
// published tables tie the names in a form text to members, so a name left out of them cannot be
// reached from a text. SetUp must reset the log and the count before a test reads, and TearDown
// frees what Owner holds and checks that the count is back at zero.
std::vector<String>& Log() {
    static std::vector<String> log;
    return log;
}

// Returned by reference, since the constructor and destructor change it and SetUp sets it to zero.
int& LiveProbes() {
    static int live = 0;
    return live;
}

// Logged without a name, because the name is given only later, through SetName.
TStreamProbe::TStreamProbe(TComponent* owner) : TComponent(owner) {
    ++LiveProbes();
    Log().push_back("create");
}

// Name still works here, as the base class is destroyed after this body.
TStreamProbe::~TStreamProbe() {
    --LiveProbes();
    Log().push_back("free " + Name());
}

// The base goes first: if it refuses the name with an exception, nothing is logged.
void TStreamProbe::SetName(const String& name) {
    TComponent::SetName(name);
    Log().push_back("name " + name);
}

void TStreamProbe::SetParentComponent(TComponent* parent) {
    parent_ = parent;
    Log().push_back("parent " + Name() + " " + (parent ? parent->Name() : String("nil")));
}

// The flags are taken before the inherited Loaded, which clears csLoading. The buddy's count shows
// whether its values were already there: with Buddy = Probe2 in ProbeFormText it should be 2, and
// without a buddy it is -1.
void TStreamProbe::Loaded() {
    LoadingInLoaded = ComponentState().Contains(csLoading);
    OwnerLoadingInLoaded = Owner() && Owner()->Loading();
    BuddyCountInLoaded = Buddy ? Buddy->GetCount() : -1;
    TComponent::Loaded();
    Log().push_back("loaded " + Name());
}

void TStreamProbe::SetCount(int count) {
    count_ = count;
    ReadingWhenCounted = ComponentState().Contains(csReading);
    Log().push_back("set " + Name() + ".Count");
}

// Throws before assigning, so the earlier value stays; zero is accepted.
void TStreamProbe::SetFixed(int fixed) {
    if (fixed < 0) throw EConvertError("Fixed must not be negative");
    fixed_ = fixed;
}

// A default must equal the member's initial value, since the writer leaves out a property that
// holds its default and a new probe then starts with the initial one. For the set Ready it is a
// bit mask: 1 << pmIdle is 1, the set of pmIdle alone. Serial has no setter and can only be read.
VCL_PUBLISHED(TStreamProbe, "StreamingTest") {
    property("Count", &TStreamProbe::GetCount, &TStreamProbe::SetCount).Default(0);
    property("Fixed", &TStreamProbe::GetFixed, &TStreamProbe::SetFixed).Default(0);
    property("Serial", &TStreamProbe::GetSerial);
    property("Font", &TStreamProbe::GetFont);
    property("Items", &TStreamProbe::GetItems);
    property("Small", &TStreamProbe::Small);
    property("Tiny", &TStreamProbe::Tiny).Default(0);
    property("Short", &TStreamProbe::Short).Default(0);
    property("Word", &TStreamProbe::Word).Default(0);
    property("Big", &TStreamProbe::Big).Default(0);
    property("Huge", &TStreamProbe::Huge).Default(0);
    property("Letter", &TStreamProbe::Letter).Default('a');
    property("WideLetter", &TStreamProbe::WideLetter).Default('a');
    property("Enabled", &TStreamProbe::Enabled).Default(true);
    property("Mode", &TStreamProbe::Mode).Default(pmIdle);
    property("Modes", &TStreamProbe::Modes);
    property("Ready", &TStreamProbe::Ready).Default(1 << pmIdle);
    property("Ratio", &TStreamProbe::Ratio);
    property("Scale", &TStreamProbe::Scale);
    property("Precise", &TStreamProbe::Precise);
    property("Caption", &TStreamProbe::Caption);
    property("ShortCaption", &TStreamProbe::ShortCaption);
    property("WideCaption", &TStreamProbe::WideCaption);
    property("Color", &TStreamProbe::Color).Default(clBtnFace);
    property("Cursor", &TStreamProbe::Cursor).Default(crDefault);
    property("Buddy", &TStreamProbe::Buddy);
    property("Extra", &TStreamProbe::Extra);
    property("OnChange", &TStreamProbe::OnChange);
    property("OnQuery", &TStreamProbe::OnQuery);
}

VCL_PUBLISHED(TStreamOther, "StreamingTest") {}

VCL_PUBLISHED(TStreamAbstract, "StreamingTest") {}

TStreamRefuser::TStreamRefuser(TComponent* owner) : TComponent(owner) {
    throw Exception("Only one, please!");
}

VCL_PUBLISHED(TStreamRefuser, "StreamingTest") {}

void TStreamForm::Loaded() {
    TComponent::Loaded();
    Log().push_back("loaded " + Name());
}

void TStreamForm::ProbeChange(TObject* sender) {
    LastSender = sender;
}

// Changes count through the reference, so a caller that passes 4 sees 5 afterwards.
bool TStreamForm::ProbeQuery(TObject* sender, int& count) {
    LastSender = sender;
    ++count;
    return true;
}

VCL_PUBLISHED(TStreamForm, "StreamingTest") {
    property("Title", &TStreamForm::Title);
    property("OnCreate", &TStreamForm::OnCreate);
    field("Probe1", &TStreamForm::Probe1);
    field("Probe2", &TStreamForm::Probe2);
    field("Other1", &TStreamForm::Other1);
    method("ProbeChange", &TStreamForm::ProbeChange);
    method("ProbeQuery", &TStreamForm::ProbeQuery);
}

String ProbeFormText(const String& lines) {
    return "object Form: TStreamForm\n"
           "  object Probe1: TStreamProbe\n" +
           lines +
           "\n"
           "  end\n"
           "  object Probe2: TStreamProbe\n"
           "    Count = 2\n"
           "  end\n"
           "  object Other1: TStreamOther\n"
           "  end\n"
           "end\n";
}

void StreamingTest::SetUp() {
    Log().clear();
    LiveProbes() = 0;
}

// Owner itself is destroyed only after TearDown, so its components must be freed here before they
// are counted.
void StreamingTest::TearDown() {
    Owner.DestroyComponents();
    EXPECT_EQ(LiveProbes(), 0) << "a probe outlived its owner";
}

TStreamForm* StreamingTest::ReadForm(const String& text) {
    return As<TStreamForm>(ReadComponentFromText(text, &Owner));
}

}  // namespace vcl::streaming_test
