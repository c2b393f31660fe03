// The lines that the recorder writes: paths as the runner resolves them, and each
// command and answer in the runner's words.
#pragma once

#include <optional>

#include "vcl/forms.h"
#include "vcl/menus.h"

namespace vcl::script {

// The path by which the runner finds the component ("MainForm.Panel1.Button1"): the
// name of a form or data module of the screen that no earlier one of the screen shares,
// then the names of the components that each owns down to it. Nothing for a component
// without a name, or owned by none of those.
std::optional<String> PathOf(const TComponent& component);

// `click`, `rclick`, `dblclick`, `mousedown` or `mouseup` at a point of the control's
// client area ("at X Y" on a grid, whose two numbers alone name a cell; a node's path on
// a tree view, over its label). `modifiers` only with a left click.
String PointingLine(const char* command, const String& path, const TControl& control, TPoint at,
                    TShiftState modifiers = {});
// The line of a plain left click on a tree view where it has one of its own: `choose`
// over a node's label, `expand` or `collapse` over its button.
std::optional<String> TreeClickLine(const String& path, const TControl& control, TPoint at);
// Whether the runner takes the point as one of the control's client area.
bool InClientArea(const TControl& control, TPoint at);
// " right" or " middle" for the button of mousedown and mouseup, nothing for left.
String ButtonWord(TMouseButton button);

// `key NAME` with its modifiers ("key ctrl+shift+i"); nothing for a key without a name.
std::optional<String> KeyLine(Word key, TShiftState shift);
// `type TEXT`, with blanks at its end pressed as `key space` (a line loses them).
String TypeLines(const String& text);
// `choose PATH TEXT`, TEXT as a form file string where blanks at an end or a quote in
// front would change it.
String ChooseLine(const String& path, const String& item);
// `menu FORM CAPTION/CAPTION` for a command of a form's main menu; a comment for any
// other item.
String MenuLine(const TMenuItem& item);

// `answer RESULT`, with `lines` when the memo's text is not what it was when the form
// came up.
String ModalFormAnswer(const TCustomForm& form, const String& textShown);
// The text of the first memo that the form owns, which `answer ... lines` fills.
String ModalMemoText(const TCustomForm& form);
String MessageBoxAnswer(TModalResult result);
String ColorAnswer(std::optional<TColor> color);
String FontAnswer(const TFont* font);

}  // namespace vcl::script
