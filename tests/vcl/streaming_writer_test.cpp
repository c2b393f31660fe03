// The form writer: what it stores, in which form, and that reading it back gives an
// equal tree.
#include <cmath>

#include "streaming_fixture.h"

namespace vcl::streaming_test {
namespace {

// Compares every published property of `a` and `b`, which belong to the trees of
// `rootA` and `rootB`: components by name, events by method name, sub-objects deeply.
void ExpectSameProperties(const TObject* a, const TObject* b, const TComponent* rootA,
                          const TComponent* rootB, const String& path) {
    // Later calls read `b` with property descriptions taken from `a`, which works only when both
    // have the same class. A failed assertion leaves just this call; the caller continues with its
    // next comparison.
    ASSERT_EQ(a->ClassType(), b->ClassType()) << path;
    for (PPropInfo prop : GetPropList(a)) {
        const String name = path + "." + prop->Name.str();
        // The kind decides which getter can read the property, and so how the two values are
        // compared.
        switch (prop->PropType->Kind) {
            case tkClass: {
                const TObject* valueA = GetObjectProp(a, prop);
                const TObject* valueB = GetObjectProp(b, prop);
                // Both must be null or both set, because the branches below use the two objects
                // together.
                ASSERT_EQ(valueA == nullptr, valueB == nullptr) << name;
                if (valueA == nullptr) break;
                // A component is compared by name and not entered. References can form a ring, as
                // when `Probe1` and `Inner` are each other's `Buddy`, and following them would
                // never end. String lists are compared as a whole; other objects, such as a font,
                // are compared property by property through recursion.
                if (auto* component = dynamic_cast<const TComponent*>(valueA))
                    EXPECT_EQ(component->Name(), As<TComponent>(valueB)->Name()) << name;
                else if (auto* lines = dynamic_cast<const TStrings*>(valueA))
                    EXPECT_TRUE(lines->Equals(As<TStrings>(valueB))) << name;
                else
                    ExpectSameProperties(valueA, valueB, rootA, rootB, name);
                break;
            }
            case tkMethod: {
                TMethod methodA = GetMethodProp(a, prop), methodB = GetMethodProp(b, prop);
                EXPECT_EQ(rootA->MethodName(methodA.Code), rootB->MethodName(methodB.Code)) << name;
                // The two trees have different addresses, so what is compared is whether each
                // handler belongs to its own root, not the pointers themselves.
                EXPECT_EQ(methodA.Data == rootA, methodB.Data == rootB) << name;
                break;
            }
            case tkFloat:
                // Exact equality is intended: the text has to carry enough digits to give back the
                // same value.
                EXPECT_EQ(GetFloatProp(a, prop), GetFloatProp(b, prop)) << name;
                break;
            case tkString:
            case tkLString:
            case tkWString:
                EXPECT_EQ(GetStrProp(a, prop), GetStrProp(b, prop)) << name;
                break;
            case tkVariant:
                EXPECT_EQ(GetVariantProp(a, prop), GetVariantProp(b, prop)) << name;
                break;
            default:
                // The remaining kinds, among them integers, characters, enumerations and sets, are
                // read as ordinals.
                EXPECT_EQ(GetOrdProp(a, prop), GetOrdProp(b, prop)) << name;
        }
    }
}

// Compares the root, then each component it owns. The component list is flat, so nesting is
// checked separately through the parents, and components must come in the same order in both
// trees.
void ExpectSameTree(const TComponent* a, const TComponent* b) {
    EXPECT_EQ(a->Name(), b->Name());
    ExpectSameProperties(a, b, a, b, a->Name());
    // The loop below indexes `b` with the count of `a`, so unequal counts have to stop the
    // comparison here.
    ASSERT_EQ(a->ComponentCount(), b->ComponentCount());
    for (int i = 0; i < a->ComponentCount(); ++i) {
        const TComponent* childA = a->Components(i);
        const TComponent* childB = b->Components(i);
        EXPECT_EQ(childA->Name(), childB->Name());
        ExpectSameProperties(childA, childB, a, b, a->Name() + "." + childA->Name());
        const TComponent* parentA = childA->GetParentComponent();
        const TComponent* parentB = childB->GetParentComponent();
        // Either both components have a parent or neither does; only then can the parents' names
        // be compared.
        ASSERT_EQ(parentA == nullptr, parentB == nullptr) << childA->Name();
        if (parentA) {
            EXPECT_EQ(parentA->Name(), parentB->Name()) << childA->Name();
        }
    }
}

TEST_F(StreamingTest, WritesOnlyWhatDiffersFromTheDefaultsAndWhatHasNoDefault) {
    TStreamForm form(&Owner);
    form.SetName("Form");
    // The probe is owned by the form on the stack and freed with it. It is given no parent, and is
    // still written inside the form's block.
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe1");
    // `Count`, `Mode` and the other properties at their defaults are absent. `Small` appears
    // although it is 0, because it has no default to compare with, and the listed font properties
    // are written for an untouched font too.
    EXPECT_EQ(WriteComponentToText(&form),
              "object Form: TStreamForm\n"
              "  object Probe1: TStreamProbe\n"
              "    Font.Charset = DEFAULT_CHARSET\n"
              "    Font.Color = clWindowText\n"
              "    Font.Height = -11\n"
              "    Font.Name = 'MS Sans Serif'\n"
              "    Small = 0\n"
              "  end\n"
              "end\n");
}

TEST_F(StreamingTest, WritesEveryKindOfValueInFormTextSyntax) {
    TStreamForm form(&Owner);
    form.SetName("Form");
    // The quote is doubled, and the line break leaves the quotes as #13#10, so the value stays on
    // one line of the text.
    form.Title = "It's\r\nhere";
    form.OnCreate = TNotifyEvent(&form, &TStreamForm::ProbeChange);
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe1");
    auto* buddy = new TStreamProbe(&form);
    buddy->SetName("Probe2");
    // Owner and parent differ here: the form owns `Probe2`, but its block is written inside that
    // of `Probe1`, after the properties.
    buddy->SetParentComponent(probe);
    probe->SetCount(-3);
    probe->GetFont()->SetStyle({fsBold});
    probe->GetItems()->Add("one");
    // An empty line in the list must be kept as '' and not be dropped.
    probe->GetItems()->Add("");
    probe->Huge = INT64_MIN;
    // A lone quote becomes four: the enclosing pair and the doubled character between them.
    probe->Letter = '\'';
    // This character is 0x400 and is written as its number, 1024, unlike a plain letter, which is
    // quoted.
    probe->WideLetter = u'\u0400';
    probe->Enabled = false;
    probe->Mode = pmStopped;
    probe->Modes = {pmIdle, pmStopped};
    // The default of `Ready` is [pmIdle], so the empty set differs from it and has to be written
    // as []. For `Modes`, whose default is the empty set, it would be left out.
    probe->Ready = {};
    probe->Ratio = 0.1;
    // A float is written with the digits it needs itself, giving 1e-07 and not the longer
    // expansion of the value as a double.
    probe->Scale = 1e-7f;
    probe->Caption = "tab\there";
    probe->Color = MakeColor(0x80000030);
    probe->Cursor = crHandPoint;
    probe->Buddy = buddy;
    probe->Extra = Variant(true);
    probe->OnChange = TNotifyEvent(&form, &TStreamForm::ProbeChange);
    probe->OnQuery = TStreamQuery(&form, &TStreamForm::ProbeQuery);
    EXPECT_EQ(WriteComponentToText(&form),
              "object Form: TStreamForm\n"
              "  Title = 'It''s'#13#10'here'\n"
              "  OnCreate = ProbeChange\n"
              "  object Probe1: TStreamProbe\n"
              "    Count = -3\n"
              "    Font.Charset = DEFAULT_CHARSET\n"
              "    Font.Color = clWindowText\n"
              "    Font.Height = -11\n"
              "    Font.Name = 'MS Sans Serif'\n"
              "    Font.Style = [fsBold]\n"
              "    Items.Strings = (\n"
              "      'one'\n"
              "      '')\n"
              "    Small = 0\n"
              "    Huge = -9223372036854775808\n"
              "    Letter = ''''\n"
              "    WideLetter = 1024\n"
              "    Enabled = False\n"
              "    Mode = pmStopped\n"
              "    Modes = [pmIdle, pmStopped]\n"
              "    Ready = []\n"
              "    Ratio = 0.1\n"
              "    Scale = 1e-07\n"
              "    Caption = 'tab'#9'here'\n"
              "    Color = $80000030\n"
              "    Cursor = crHandPoint\n"
              "    Buddy = Probe2\n"
              "    Extra = True\n"
              "    OnChange = ProbeChange\n"
              "    OnQuery = ProbeQuery\n"
              "    object Probe2: TStreamProbe\n"
              "      Font.Charset = DEFAULT_CHARSET\n"
              "      Font.Color = clWindowText\n"
              "      Font.Height = -11\n"
              "      Font.Name = 'MS Sans Serif'\n"
              "      Small = 0\n"
              "    end\n"
              "  end\n"
              "end\n");
}

TEST_F(StreamingTest, HandlersAndReferencesThatTheTextCannotNameAreLeftOut) {
    TStreamForm form(&Owner);
    form.SetName("Form");
    TStreamForm stranger(&Owner);
    stranger.SetName("Stranger");
    TStreamProbe outsider(&stranger);
    outsider.SetName("Outsider");
    auto* probe = new TStreamProbe(&form);
    probe->SetName("Probe1");
    // Handlers are written as bare method names and bound to the root when read. This method
    // exists in the form's class too, but the instance is `stranger`; writing the name would bind
    // it to the wrong object.
    probe->OnChange = TNotifyEvent(&stranger, &TStreamForm::ProbeChange);
    // A lambda is no published method of the root, so there is no name to write.
    probe->OnQuery = TStreamQuery([](TObject*, int&) { return true; });
    // The probe lives in the tree of `stranger`, and a name is looked up among the form's own
    // components when the text is read.
    probe->Buddy = &outsider;
    String text = WriteComponentToText(&form);
    EXPECT_EQ(text.find("OnChange"), String::npos) << text;
    EXPECT_EQ(text.find("OnQuery"), String::npos) << text;
    EXPECT_EQ(text.find("Buddy"), String::npos) << text;
}

TEST_F(StreamingTest, ReadingWhatWasWrittenGivesAnEqualTree) {
    TStreamForm original(nullptr);  // beside the copy, which takes the same name
    original.SetName("Original");
    // The length is given because the string begins with a null character, which would otherwise
    // end it at once. Its four characters are 0, 0x7f, 0xe9 and a quote.
    original.Title = String("\0\x7f\xe9'", 4);
    original.OnCreate = TNotifyEvent(&original, &TStreamForm::ProbeChange);
    auto* outer = new TStreamProbe(&original);
    outer->SetName("Probe1");
    outer->SetParentComponent(&original);
    auto* inner = new TStreamProbe(&original);
    inner->SetName("Inner");
    inner->SetParentComponent(outer);
    auto* unnamed = new TStreamProbe(&original);
    unnamed->SetParentComponent(inner);
    auto* other = new TStreamOther(&original);
    other->SetName("Other1");
    // The numbers from here on are mostly the limits of their types, where a lost sign or a
    // narrower type along the way would change the value.
    outer->SetCount(INT32_MIN);
    outer->SetTag(-1);
    outer->GetFont()->SetHeight(-20);
    outer->GetFont()->SetColor(MakeColor(0x123456));
    // Covers an empty line, quotes inside a line, and the plain characters #9, which must come
    // back as two characters and not as a tab.
    outer->GetItems()->SetText("a\nb''\n\n#9\n");
    outer->Small = -5;
    outer->Tiny = 255;
    outer->Short = -32768;
    outer->Word = 65535;
    outer->Big = 4294967295u;
    outer->Huge = INT64_MAX;
    outer->Letter = '\0';
    outer->WideLetter = u'\uffff';
    outer->Mode = pmRunning;
    outer->Modes = {pmRunning};
    outer->Ready = {pmStopped};
    // A third has no finite decimal form, so it comes back equal only if enough digits are
    // written.
    outer->Ratio = -1.0 / 3;
    outer->Scale = 3.4e38f;
    outer->Precise = 1.0L / 3;
    outer->Caption = "caption";
    outer->ShortCaption = "short";
    outer->WideCaption = u"wide\u00ff";
    outer->Color = clNone;
    outer->Cursor = TCursor(-300);
    outer->Buddy = inner;
    // This is 1099511627776, too large for 32 bits, so the variant has to keep a 64-bit integer
    // through the text.
    outer->Extra = Variant(int64_t(1) << 40);
    outer->OnQuery = TStreamQuery(&original, &TStreamForm::ProbeQuery);
    // Closes a ring with the line that sets the outer probe's `Buddy`. One of the two references
    // necessarily names a component that comes later in the text.
    inner->Buddy = outer;
    inner->Extra = Variant("text");
    inner->Ratio = 1e300;
    unnamed->Extra = Variant(-2.5);

    const String text = WriteComponentToText(&original);
    auto* copy = As<TStreamForm>(ReadComponentFromText(text, &Owner));
    ExpectSameTree(&original, copy);
    // Following the ring twice must lead back to the copy's own `Probe1`, which also shows that
    // the references stay within the copy.
    EXPECT_EQ(copy->Probe1->Buddy->Buddy, copy->Probe1);
    // The order is `Probe1`, `Inner`, the unnamed probe, then `Other1`, so the last has index 3 in
    // the copy as in the original.
    EXPECT_EQ(copy->Other1, copy->Components(3));
    // Writing the copy must give the same text again, a second check that does not depend on the
    // comparison helpers.
    EXPECT_EQ(WriteComponentToText(copy), text);
}

// A default is spelled as the writer spells that value, so that a value gone back to its
// default compares equal to it: a character as a quoted one, a colour by its name. A new
// probe holds each default there is, but for a handler, which the writer names by its
// method.
TEST_F(StreamingTest, SpellsEachDefaultAsTheWriterSpellsThatValue) {
    TStreamProbe probe(nullptr);
    const struct {
        const char* property;
        String expected;
    } cases[] = {
        {"Count", "0"},      {"Small", ""},       {"Letter", "'a'"},      {"WideLetter", "'a'"},
        {"Enabled", "True"}, {"Mode", "pmIdle"},  {"Modes", "[]"},        {"Ready", "[pmIdle]"},
        {"Ratio", "0"},      {"Caption", "''"},   {"Color", "clBtnFace"}, {"Cursor", "crDefault"},
        {"Buddy", "nil"},    {"OnChange", "nil"}, {"Extra", ""},
    };
    // An empty expected text means that the property has no default, as for `Small` and `Extra`;
    // an empty string as default would be spelled '' as for `Caption`.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        const PPropInfo prop = GetPropInfo(&probe, c.property);
        // Asserted because a misspelt name in the table would give null, and the lines below use
        // the description.
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(DefaultPropertyValueToText(prop), c.expected);
        // Checks that the new probe's actual value is spelled the same way as the declared
        // default. Properties without a default have nothing to match and are skipped, as are
        // handlers. No root is passed, and the one reference in the table is nil.
        if (!c.expected.empty() && prop->PropType->Kind != tkMethod) {
            EXPECT_EQ(PropertyValueToText(&probe, prop, nullptr), c.expected);
        }
    }
}

}  // namespace
}  // namespace vcl::streaming_test
