// Fields and handlers declared and published in one line each, in the class body.
#include <gtest/gtest.h>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace vcl::publish_members_test {

// Mixes members published by a macro where they are declared with a field published in the body of
// VCL_PUBLISHED, so the tests can check both ways together.
class TOneLineForm : public TForm {
    VCL_CLASS(TOneLineForm, TForm)
public:
    explicit TOneLineForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}

    VCL_FIELD(TButton*, OkButton);
    // Without an event type the handler gets the plain signature, void(TObject*). The macro only
    // declares it; the definition follows outside the class.
    VCL_HANDLER(OkButtonClick);
    // Other uses of the counter between two of them leave a gap in the numbering.
    static constexpr int Unrelated[] = {__COUNTER__, __COUNTER__, __COUNTER__};
    // The three uses above took numbers from the same counter, so this field does not follow
    // directly on the handler before it. Collecting the members must step over such a gap, or all
    // from here on would be lost.
    VCL_FIELD(TEdit*, NameEdit);
    VCL_HANDLER(NameEditKeyPress, TKeyPressEvent);
    // The old way, beside the new one.
    TButton* CancelButton = nullptr;

    int Clicks = 0;
    Char LastKey = 0;

private:
    // Private to C++ callers, yet published like the others, so the form reader can still bind it
    // by name.
    VCL_HANDLER(CancelButtonClick);
};

void TOneLineForm::OkButtonClick(TObject*) {
    ++Clicks;
}

void TOneLineForm::NameEditKeyPress(TObject*, Char& key) {
    LastKey = key;
}

void TOneLineForm::CancelButtonClick(TObject*) {
    --Clicks;
}

// Names only the field declared the old way; the macro members are published already and come
// before it.
VCL_PUBLISHED(TOneLineForm, "PublishMembersTest") {
    field("CancelButton", &TOneLineForm::CancelButton);
}

// Publishes nothing of its own: its ancestor's members stay its ancestor's.
class TDerivedOneLineForm : public TOneLineForm {
    VCL_CLASS(TDerivedOneLineForm, TOneLineForm)
public:
    using TOneLineForm::TOneLineForm;
};

// An empty body still publishes the class, with no members of its own.
VCL_PUBLISHED(TDerivedOneLineForm, "PublishMembersTest") {}

// Lists what the class itself publishes, in order, without its ancestors' fields.
std::vector<String> FieldNames(TClass cls) {
    std::vector<String> names;
    for (const TFieldEntry& field : cls->OwnFields()) names.push_back(field.Name);
    return names;
}

std::vector<String> MethodNames(TClass cls) {
    std::vector<String> names;
    for (const auto& method : cls->OwnMethods()) names.push_back(method->Name);
    return names;
}

TEST(MembersDeclaredInTheClassBody, ArePublishedInTheirOrderBeforeTheBodysDeclarations) {
    EXPECT_EQ(FieldNames(TOneLineForm::StaticClass()),
              (std::vector<String>{"OkButton", "NameEdit", "CancelButton"}));
    // The private handler is listed too.
    EXPECT_EQ(MethodNames(TOneLineForm::StaticClass()),
              (std::vector<String>{"OkButtonClick", "NameEditKeyPress", "CancelButtonClick"}));
}

TEST(MembersDeclaredInTheClassBody, StartAsNilAndKeepTheSignatureOfTheirEventType) {
    TOneLineForm form(nullptr);
    EXPECT_EQ(form.OkButton, nullptr);
    EXPECT_EQ(form.NameEdit, nullptr);
    // Signature points to a type_info, so it is dereferenced to compare the types and not their
    // addresses.
    EXPECT_EQ(*TOneLineForm::StaticClass()->FindMethod("OkButtonClick")->Signature,
              typeid(void(TObject*)));
    EXPECT_EQ(*TOneLineForm::StaticClass()->FindMethod("NameEditKeyPress")->Signature,
              typeid(void(TObject*, Char&)));
}

// The derived class lists no members, but a lookup by name goes on to the ancestor and finds the
// field inside this very object.
TEST(MembersDeclaredInTheClassBody, AreNotTakenOverByADerivedClass) {
    EXPECT_EQ(FieldNames(TDerivedOneLineForm::StaticClass()), std::vector<String>{});
    EXPECT_EQ(MethodNames(TDerivedOneLineForm::StaticClass()), std::vector<String>{});
    TDerivedOneLineForm form(nullptr);
    EXPECT_EQ(form.FieldAddress("NameEdit"), &form.NameEdit);
    EXPECT_EQ(TDerivedOneLineForm::StaticClass()->MethodAddress("OkButtonClick"),
              TOneLineForm::StaticClass()->MethodAddress("OkButtonClick"));
}

TEST(MembersDeclaredInTheClassBody, AreFilledAndBoundByTheFormReader) {
    TOneLineForm form(nullptr);
    // Reads into the existing form: child objects go to the fields of the same name, and event
    // lines are bound to the published handlers.
    ReadRootFromText(&form,
                     "object OneLine: TOneLineForm\n"
                     "  object OkButton: TButton\n"
                     "    OnClick = OkButtonClick\n"
                     "  end\n"
                     "  object NameEdit: TEdit\n"
                     "    OnKeyPress = NameEditKeyPress\n"
                     "  end\n"
                     "  object CancelButton: TButton\n"
                     "    OnClick = CancelButtonClick\n"
                     "  end\n"
                     "end\n");
    ASSERT_NE(form.OkButton, nullptr);
    ASSERT_NE(form.NameEdit, nullptr);
    ASSERT_NE(form.CancelButton, nullptr);
    // Two clicks up and one down leave Clicks at 1, which shows that the buttons are bound to
    // different handlers.
    form.OkButton->OnClick(form.OkButton);
    form.OkButton->OnClick(form.OkButton);
    form.CancelButton->OnClick(form.CancelButton);
    EXPECT_EQ(form.Clicks, 1);
    // A variable, since the handler takes the key by reference.
    Char key = 'k';
    form.NameEdit->OnKeyPress(form.NameEdit, key);
    EXPECT_EQ(form.LastKey, 'k');
}

}  // namespace vcl::publish_members_test
