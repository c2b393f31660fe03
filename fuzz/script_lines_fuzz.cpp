// Fuzz target: the script runner's reading of lines, on arbitrary bytes as a script over
// a small form of the common controls.
//
// Whatever the lines, the run returns an exit code and raises nothing; each report of a
// failing line names its line; every input starts afresh: its own form, and none of the
// answers, records and calls that the input before left queued.
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string_view>

#include "headless/headless.h"
#include "headless/script/script.h"
#include "vcl/clipbrd.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace {

using namespace vcl;

constexpr const char* FormText = R"(
object FuzzForm: TForm
  Caption = 'Fuzz'
  ClientWidth = 320
  ClientHeight = 240
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
  end
  object Button1: TButton
    Left = 136
    Top = 8
    Width = 75
    Height = 25
  end
  object Combo1: TComboBox
    Left = 8
    Top = 40
    Width = 120
    Items.Strings = (
      'red'
      ' blue'
      'it''s')
  end
  object List1: TListBox
    Left = 136
    Top = 40
    Width = 120
    Height = 60
    Items.Strings = (
      'one'
      'two')
  end
  object Grid1: TStringGrid
    Left = 8
    Top = 108
    Width = 200
    Height = 64
    ColCount = 2
    RowCount = 4
  end
  object Memo1: TMemo
    Left = 8
    Top = 180
    Width = 200
    Height = 50
  end
end
)";

THeadlessWidgetSet& Started() {
    THeadlessWidgetSet& headless = UseHeadlessWidgetSet();
    Application->Initialize();
    return headless;
}

// Every line of the output that reports a failing line names it. `echo` writes any
// text of the script, which is no report.
bool ReportsNameTheirLines(const std::string& output, std::string_view script) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("error: ") && !line.starts_with("error: line ") &&
            script.find(line) == std::string_view::npos)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static THeadlessWidgetSet& headless = Started();
    headless.Reset();
    Clipboard()->Clear();
    // The form may close, be renamed or be freed by the script; its holder frees what
    // is left of it.
    auto holder = std::make_unique<TComponent>(nullptr);
    auto* form = static_cast<TCustomForm*>(ReadComponentFromText(FormText, holder.get()));
    form->Show();
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    const int code = RunScript(in, out);
    if (code != ScriptSucceeded && code != ScriptLineFailed) std::abort();
    if (!ReportsNameTheirLines(out.str(), script)) std::abort();
    return 0;
}
