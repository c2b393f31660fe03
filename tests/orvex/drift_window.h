// The debugger window inspecting a gadget whose form came from a form file: the host
// form is designed in code, written as a form text and read back, so that every value
// it holds is one its file stored.
#pragma once

#include "edit_window.h"
#include "vcl/streaming.h"

namespace orvex::testing {

class DriftWindow : public EditorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        const vcl::String text = DesignText();
        host = static_cast<vcl::TForm*>(vcl::ReadComponentFromText(text, vcl::Application));
        gadget = static_cast<TEditGadget*>(host->FindComponent("Gadget"));
        other = static_cast<TEditGadget*>(host->FindComponent("Other"));
        Start();
        Choose(*window->cbForms, "Host (TForm)");
        Choose(*window->cbComps, "Gadget: TEditGadget");
    }

    // Host: a gadget with a few values off their defaults and a reference to a second.
    static vcl::String DesignText() {
        auto* design = new vcl::TForm(vcl::Application);
        design->SetName("Host");
        design->SetCaption("Host");
        auto* designGadget = new TEditGadget(design);
        designGadget->SetName("Gadget");
        auto* designOther = new TEditGadget(design);
        designOther->SetName("Other");
        designGadget->SetCount(5);
        designGadget->SetTitle("Stored");
        designGadget->SetColor(vcl::clRed);
        designGadget->GetFont()->SetHeight(-11);
        designGadget->GetLines()->Add("one");
        designGadget->Buddy = designOther;
        vcl::String text = vcl::WriteComponentToText(design);
        delete design;
        return text;
    }

    TEditGadget* other = nullptr;
};

}  // namespace orvex::testing
