// The standard controls in form text: read with their settings, and written back to a
// text that reads as the same tree.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/buttons.h"
#include "vcl/extctrls.h"
#include "vcl/streaming.h"

namespace vcl::stdctrls_test {
namespace {

// Reads form text into live controls and checks their settings, then writes the controls to text
// and reads that text again to check that nothing is lost or added. The first two tests share the
// text below; the third has a text of its own about settings that follow the parent. Each root is
// read with the fixture's form as owner, so the first root is deleted before its written text is
// read back under the same name.
constexpr const char* LayoutText = R"(object Probe: TForm
  object Panel1: TPanel
    Align = alTop
    Height = 65
    BevelInner = bvLowered
    object cbComps: TComboBox
      Left = 8
      Top = 34
      Width = 257
      Style = csDropDownList
      Sorted = True
      Items.Strings = (
        'form1: TForm1'
        ': TButton'
        'Button1: TButton')
    end
  end
  object ListSet: TListBox
    MultiSelect = True
    ExtendedSelect = False
    ItemHeight = 13
  end
  object EditNum: TEdit
    Text = 'EditNum'
    CharCase = ecUpperCase
  end
  object Memo1: TMemo
    Lines.Strings = (
      'first'
      'second')
    ScrollBars = ssVertical
  end
  object Check1: TCheckBox
    State = cbGrayed
    AllowGrayed = True
  end
  object Timer1: TTimer
    Interval = 2000
  end
  object Ok: TBitBtn
    Kind = bkOK
  end
end
)";

using ControlsInFormText = ControlsTest;

TEST_F(ControlsInFormText, AFormTextBuildsTheControlsWithTheirSettings) {
    TComponent* root = ReadComponentFromText(LayoutText, &form);
    auto* panel = As<TPanel>(root->FindComponent("Panel1"));
    EXPECT_EQ(panel->Height(), 65);
    EXPECT_EQ(panel->Align(), alTop);
    auto* combo = As<TComboBox>(root->FindComponent("cbComps"));
    EXPECT_EQ(combo->Parent(), panel);
    // Sorted orders the items by their text, so ': TButton' comes first and 'form1: TForm1', which
    // the form text lists first, comes last. CommaText quotes the items because they contain a
    // space.
    EXPECT_EQ(combo->Items()->CommaText(), "\": TButton\",\"Button1: TButton\",\"form1: TForm1\"");
    EXPECT_EQ(combo->ItemIndex(), -1);
    auto* list = As<TListBox>(root->FindComponent("ListSet"));
    EXPECT_TRUE(list->MultiSelect());
    EXPECT_FALSE(list->ExtendedSelect());
    EXPECT_EQ(list->ItemHeight(), 13);
    // Text is listed before CharCase in the form text, so the upper case has to reach a text that
    // is already there.
    EXPECT_EQ(As<TEdit>(root->FindComponent("EditNum"))->Text(), "EDITNUM");
    EXPECT_EQ(As<TMemo>(root->FindComponent("Memo1"))->Text(), "first\r\nsecond");
    EXPECT_EQ(As<TCheckBox>(root->FindComponent("Check1"))->State(), cbGrayed);
    EXPECT_EQ(As<TTimer>(root->FindComponent("Timer1"))->Interval(), 2000u);
    auto* ok = As<TBitBtn>(root->FindComponent("Ok"));
    // The form text gives this button its Kind and nothing else; the caption and the modal result
    // both come from bkOK.
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(ok->ModalResult(), mrOk);
}

TEST_F(ControlsInFormText, WrittenControlsReadBackTheSame) {
    TComponent* first = ReadComponentFromText(LayoutText, &form);
    auto* ok = As<TBitBtn>(first->FindComponent("Ok"));
    ok->SetCaption("&Go");  // a caption of its own survives the kind
    const String text = WriteComponentToText(first);
    delete first;
    TComponent* second = ReadComponentFromText(text, &form);
    // The comparison is with the first written text, not with LayoutText, whose combo items stand
    // unsorted: a second write must repeat the first exactly.
    EXPECT_EQ(WriteComponentToText(second), text);
    EXPECT_EQ(As<TBitBtn>(second->FindComponent("Ok"))->Caption(), "&Go");
    EXPECT_EQ(As<TBitBtn>(second->FindComponent("Ok"))->Kind(), bkOK);
}

// A control that follows its parent's colour, font and ShowHint keeps following them
// after a round trip: what it took from the parent is not written as its own.
TEST_F(ControlsInFormText, WhatFollowsTheParentIsNotWrittenAsTheControlsOwn) {
    TComponent* first = ReadComponentFromText(R"(object Probe: TForm
  ShowHint = True
  Font.Height = -20
  object Panel1: TPanel
    Color = clRed
    object Label1: TLabel
      Caption = 'follows'
    end
    object Label2: TLabel
      Caption = 'own'
      Color = clBlue
      ParentShowHint = False
    end
  end
end
)",
                                              &form);
    const String text = WriteComponentToText(first);
    delete first;
    TComponent* second = ReadComponentFromText(text, &form);
    auto* panel = As<TPanel>(second->FindComponent("Panel1"));
    auto* follows = As<TLabel>(second->FindComponent("Label1"));
    auto* own = As<TLabel>(second->FindComponent("Label2"));
    EXPECT_TRUE(follows->ParentColor());
    EXPECT_TRUE(follows->ParentFont());
    EXPECT_TRUE(follows->ParentShowHint());
    // Changing the parents after the round trip shows who still follows them. A colour written out
    // for Label1 would have become its own, and clGreen would not reach it. The font height has to
    // pass from the form through Panel1, which sets no font itself.
    As<TForm>(second)->SetShowHint(false);
    As<TForm>(second)->Font()->SetHeight(-30);
    panel->SetColor(clGreen);
    EXPECT_EQ(follows->Color(), clGreen);
    EXPECT_EQ(follows->Font()->Height(), -30);
    EXPECT_FALSE(follows->ShowHint());
    EXPECT_EQ(own->Color(), clBlue);
    EXPECT_FALSE(own->ParentShowHint());
    EXPECT_TRUE(own->ShowHint()) << "taken from the form while it was read";
    delete second;
}

}  // namespace
}  // namespace vcl::stdctrls_test
