// The debugger window inspecting one TEditGadget, for the editor tests: the gadget sits
// on a form of its own, chosen in both lists as a user chooses it, and the tests click
// cells, type and leave editors as a user does.
#pragma once

#include <functional>
#include <vector>

#include "edit_gadget.h"
#include "inspector_window.h"

namespace orvex::testing {

class EditorWindow : public InspectorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        host = new vcl::TForm(vcl::Application);
        host->SetName("Host");
        host->SetCaption("Host");
        gadget = new TEditGadget(host);
        gadget->SetName("Gadget");
        Start();
        Choose(*window->cbForms, "Host (TForm)");
        Choose(*window->cbComps, "Gadget: TEditGadget");
    }

    vcl::TStringGrid& Grid() const { return *window->sgProp; }

    // The value cell of `row` in the coordinates of the Properties page, which the grid
    // fills from its top left corner: inside the grid's 3D border.
    vcl::TRect CellOnPage(int row) const {
        const vcl::TRect cell = Grid().CellRect(1, row);
        const int border = vcl::GetSystemMetrics(vcl::SM_CXEDGE);
        EXPECT_EQ(Grid().BoundsRect().Left, 0);
        return vcl::Bounds(cell.Left + border, cell.Top + border, cell.Width(), cell.Height());
    }

    // The row of the property grid named `name` ("Count", "+Font", "    Level").
    int Row(const vcl::String& name) const {
        const int row = FindRow(Grid(), name);
        EXPECT_GE(row, 1) << "no row " << name;
        return row;
    }
    vcl::String CellText(const vcl::String& name) const { return RowText(Grid(), name); }

    // The user clicks the value cell, or the name cell, of the row named `name`.
    void ClickValue(const vcl::String& name) { Grid().InputClickCell(1, Row(name)); }
    void ClickName(const vcl::String& name) { Grid().InputClickCell(0, Row(name)); }
    // The user leaves the open editor by clicking elsewhere: the first row's name cell.
    void ClickElsewhere() { Grid().InputClickCell(0, 1); }

    // What the user's action lets out, handled as the message loop handles it: its
    // message is shown in a message box.
    void AsEvent(const std::function<void()>& action) { vcl::Application->Dispatch(action); }

    std::vector<vcl::TWinControl*> Editors() const {
        return {window->ComboColor, window->ComboCursor, window->ComboEnum, window->EditNum,
                window->EditStr,    window->EditCh,      window->ListSet};
    }
    // The visible in-place editor; nil when none is, and a failure when several are.
    vcl::TWinControl* OpenEditor() const {
        vcl::TWinControl* open = nullptr;
        for (vcl::TWinControl* editor : Editors()) {
            if (!editor->Visible()) continue;
            EXPECT_EQ(open, nullptr)
                << "two editors open: " << open->Name() << ", " << editor->Name();
            open = editor;
        }
        return open;
    }
    // The texts of the message boxes shown so far.
    std::vector<vcl::String> Messages() const {
        std::vector<vcl::String> texts;
        for (const vcl::THeadlessMessageBox& box : headless.MessageBoxes())
            texts.push_back(box.Text);
        return texts;
    }

    vcl::TForm* host = nullptr;
    TEditGadget* gadget = nullptr;
};

}  // namespace orvex::testing
