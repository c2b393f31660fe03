/*
 * Makes one form in two ways that must stay in step: RealFormText writes it as form text for
 * ReadRealForm to parse, and BuildRealForm creates the components by direct calls. Both loop over
 * groups of four controls (label, edit, button, check box) and take positions, menu references and
 * names from the same small helpers. A property changed in one path needs the same change in the
 * other, or the two benchmarks no longer compare like with like.
 */
#include "real_form.h"

#include "vcl/extctrls.h"
#include "vcl/menus.h"
#include "vcl/publish.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace bench {

using namespace vcl;

void TRealForm::ButtonClick(TObject*) {}

VCL_PUBLISHED(TRealForm, "RealForm") {
    // The form text names its click handler as a string, so the published name must match that
    // string exactly; BuildRealForm binds the member pointer and doesn't need it.
    method("ButtonClick", &TRealForm::ButtonClick);
}

namespace {

constexpr int kRowHeight = 24;

// The place of the n-th group of four controls (from 0) in its panel: a row each.
int RowTop(int group) {
    // The remainder restarts the rows in each panel of 25 groups: group 27 is row 2 of the second
    // panel, so its top is 4 + 2 * 24 = 52.
    return 4 + (group % (kRealPanelControls / 4)) * kRowHeight;
}

bool RefersToMenu(int group) {
    // Even groups refer to the menu, counted over the whole form: the first panel has 13 of them
    // (0 to 24), the second 12 (26 to 48).
    return group % 2 == 0;
}

String Numbered(const char* stem, int n) {
    return stem + IntToStr(n);
}

}  // namespace

String RealFormText(int controls) {
    String text =
        "object RealForm: TRealForm\n"
        "  Caption = 'A real form'\n"
        "  ClientWidth = 640\n"
        "  ClientHeight = 480\n"
        "  object PopupMenu1: TPopupMenu\n"
        "    object Copy1: TMenuItem\n"
        "      Caption = '&Copy'\n"
        "    end\n"
        "  end\n";
    const int panelHeight = RowTop(kRealPanelControls / 4);
    for (int group = 0; group < controls / 4; ++group) {
        const int n = group + 1;
        // Panels and control names count from 1, groups from 0: group 25 opens Panel2 and holds
        // Label26, Edit26, Button26 and CheckBox26.
        const int panel = group / (kRealPanelControls / 4) + 1;
        if (group % (kRealPanelControls / 4) == 0) {
            // A panel stays open while its groups are written, so the previous one is closed only
            // here, when the next begins.
            if (panel > 1) text += "  end\n";
            text += "  object " + Numbered("Panel", panel) + ": TPanel\n";
            text += "    Top = " + IntToStr((panel - 1) * panelHeight) + "\n";
            text += "    Width = 600\n";
            text += "    Height = " + IntToStr(panelHeight) + "\n";
            text += "    TabOrder = " + IntToStr(panel - 1) + "\n";
        }
        const String top = IntToStr(RowTop(group));
        const String menu = RefersToMenu(group) ? "      PopupMenu = PopupMenu1\n" : "";
        text += "    object " + Numbered("Label", n) + ": TLabel\n";
        text += "      Left = 8\n      Top = " + top + "\n";
        text += "      Caption = '&Field " + IntToStr(n) + "'\n";
        // Names an edit that appears later in the text, so the reference can be resolved only once
        // that edit has been read.
        text += "      FocusControl = " + Numbered("Edit", n) + "\n";
        text += "      Font.Style = [fsBold]\n";
        text += "      ParentFont = False\n";
        text += "    end\n";
        text += "    object " + Numbered("Edit", n) + ": TEdit\n";
        text += "      Left = 100\n      Top = " + top + "\n      Width = 200\n";
        text += menu;
        // Labels get no tab order, so each group takes three numbers, restarting in each panel:
        // group 26 gives 3, 4 and 5 to its edit, button and check box.
        text += "      TabOrder = " + IntToStr(3 * (group % 25)) + "\n";
        text += "      Text = 'Value " + IntToStr(n) + "'\n";
        text += "    end\n";
        text += "    object " + Numbered("Button", n) + ": TButton\n";
        text += "      Left = 310\n      Top = " + top + "\n";
        text += "      Caption = 'Run " + IntToStr(n) + "'\n";
        text += "      TabOrder = " + IntToStr(3 * (group % 25) + 1) + "\n";
        text += "      OnClick = ButtonClick\n";
        text += "    end\n";
        text += "    object " + Numbered("CheckBox", n) + ": TCheckBox\n";
        text += "      Left = 400\n      Top = " + top + "\n";
        text += "      Caption = 'Option " + IntToStr(n) + "'\n";
        text += menu;
        text += "      State = cbChecked\n";
        text += "      TabOrder = " + IntToStr(3 * (group % 25) + 2) + "\n";
        text += "    end\n";
    }
    // Closes the last panel, which no later group does; with zero controls no panel was opened.
    if (controls > 0) text += "  end\n";
    return text + "end\n";
}

std::unique_ptr<TRealForm> BuildRealForm(int controls) {
    auto form = std::make_unique<TRealForm>(nullptr);
    // The controls are created with the form as owner, which frees them; the raw pointers here own
    // nothing.
    TRealForm* owner = form.get();
    owner->SetName("RealForm");
    owner->SetCaption("A real form");
    owner->SetClientWidth(640);
    owner->SetClientHeight(480);
    auto* menu = new TPopupMenu(owner);
    menu->SetName("PopupMenu1");
    auto* copy = new TMenuItem(owner);
    copy->SetName("Copy1");
    copy->SetCaption("&Copy");
    menu->Items()->Add(copy);
    const int panelHeight = RowTop(kRealPanelControls / 4);
    TPanel* panel = nullptr;
    for (int group = 0; group < controls / 4; ++group) {
        const int n = group + 1;
        if (group % (kRealPanelControls / 4) == 0) {
            const int number = group / (kRealPanelControls / 4) + 1;
            panel = new TPanel(owner);
            panel->SetName(Numbered("Panel", number));
            panel->SetParent(owner);
            panel->SetBounds(0, (number - 1) * panelHeight, 600, panelHeight);
        }
        const int top = RowTop(group);
        auto* label = new TLabel(owner);
        label->SetName(Numbered("Label", n));
        label->SetParent(panel);
        // SetBounds takes all four values, so sizes the form text leaves out are passed back
        // unchanged.
        label->SetBounds(8, top, label->Width(), label->Height());
        label->SetCaption("&Field " + IntToStr(n));
        label->Font()->SetStyle({fsBold});
        auto* edit = new TEdit(owner);
        edit->SetName(Numbered("Edit", n));
        edit->SetParent(panel);
        edit->SetBounds(100, top, 200, edit->Height());
        edit->SetText("Value " + IntToStr(n));
        // Set only now because the edit must exist first.
        label->SetFocusControl(edit);
        auto* button = new TButton(owner);
        button->SetName(Numbered("Button", n));
        button->SetParent(panel);
        button->SetBounds(310, top, button->Width(), button->Height());
        button->SetCaption("Run " + IntToStr(n));
        button->OnClick = TNotifyEvent(owner, &TRealForm::ButtonClick);
        auto* check = new TCheckBox(owner);
        check->SetName(Numbered("CheckBox", n));
        check->SetParent(panel);
        check->SetBounds(400, top, check->Width(), check->Height());
        check->SetCaption("Option " + IntToStr(n));
        check->SetState(cbChecked);
        if (RefersToMenu(group)) {
            edit->SetPopupMenu(menu);
            check->SetPopupMenu(menu);
        }
    }
    return form;
}

std::unique_ptr<TRealForm> ReadRealForm(const String& text) {
    // The cast is unchecked, so the text's root object must be a TRealForm; the caller owns the
    // result.
    return std::unique_ptr<TRealForm>(
        static_cast<TRealForm*>(ReadComponentFromText(text, nullptr, nullptr)));
}

}  // namespace bench
