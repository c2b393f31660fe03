// A form as programs have them, for the benchmarks: panels of 100 controls each, a
// quarter each labels (bold, their FocusControl the edit beside them), edits, buttons
// with an OnClick handler and check boxes, half of the edits and check boxes referring
// to the form's one pop-up menu. The same tree comes from a form text or from code.
#pragma once

#include <memory>

#include "vcl/forms.h"

namespace bench {

// The form class, with the handler the buttons are bound to.
class TRealForm : public vcl::TForm {
    VCL_CLASS(TRealForm, vcl::TForm)
public:
    using vcl::TForm::TForm;
    void ButtonClick(vcl::TObject* sender);
};

constexpr int kRealPanelControls = 100;

// The form text of a real form of `controls` controls (a multiple of 100) in its panels.
vcl::String RealFormText(int controls);
// The same form built in code; the text read gives the same components and values.
std::unique_ptr<TRealForm> BuildRealForm(int controls);
// The form read from RealFormText.
std::unique_ptr<TRealForm> ReadRealForm(const vcl::String& text);

}  // namespace bench
