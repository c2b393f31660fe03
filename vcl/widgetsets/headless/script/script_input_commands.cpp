// Input commands: what a user's hand does, through the headless widget set. Each looks
// its component up by path when it runs; a handler that frees components cannot leave
// a later command holding one.
#include <algorithm>
#include <cctype>
#include <optional>

#include "script_commands.h"
#include "script_keys.h"
#include "script_paths.h"
#include "script_pointing.h"
#include "script_values.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::script {

namespace {

// The longest one `wait` may advance the clock: a fast periodic timer fires at each of
// its intervals on the way.
constexpr int MaxWait = 3'600'000;

[[noreturn]] void NoKeyTarget() {
    throw EScriptError("no control takes keyboard input now");
}

TMouseButton OptionalButton(TArguments& arguments) {
    std::optional<String> word = arguments.TryNext();
    if (!word || SameText(*word, "left")) return mbLeft;
    if (SameText(*word, "right")) return mbRight;
    if (SameText(*word, "middle")) return mbMiddle;
    throw EScriptError("unknown mouse button '" + *word + "' (left, right or middle)");
}

std::optional<TShiftStateItem> FindModifier(const String& name) {
    if (SameText(name, "shift")) return ssShift;
    if (SameText(name, "ctrl")) return ssCtrl;
    if (SameText(name, "alt")) return ssAlt;
    return std::nullopt;
}

TShiftStateItem ModifierNamed(const String& name) {
    if (const std::optional<TShiftStateItem> modifier = FindModifier(name)) return *modifier;
    throw EScriptError("unknown modifier '" + name + "' (shift, ctrl or alt)");
}

// The modifiers of a word such as "ctrl+shift", joined by '+'.
TShiftState ModifiersNamed(const String& names) {
    TShiftState shift;
    size_t start = 0;
    for (size_t plus; (plus = names.find('+', start)) != String::npos; start = plus + 1)
        shift.Include(ModifierNamed(names.substr(start, plus - start)));
    shift.Include(ModifierNamed(names.substr(start)));
    return shift;
}

// The modifiers a pointing command may end in ("ctrl+shift"): a word that begins with
// the name of one. Any other word is left for the line's end to refuse.
TShiftState OptionalModifiers(TArguments& arguments) {
    const std::optional<String> word = arguments.Peek();
    if (!word || !FindModifier(word->substr(0, word->find('+')))) return {};
    arguments.TryNext();
    return ModifiersNamed(*word);
}

// As a keyboard does it: the key goes down, its character is typed unless the key moved
// the focus or a modifier other than Shift is held, and the key comes up where the
// focus is then. Each step asks for the key target afresh.
void PressKey(const THeadlessInput& input, const TKeyName& key, TShiftState shift) {
    TWinControl* target = input.KeyTarget();
    if (target == nullptr) NoKeyTarget();
    target->InputKeyDown(key.Key, shift);
    const bool types = key.Typed != 0 && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
    const Char typed = shift.Contains(ssShift)
                           ? static_cast<Char>(std::toupper(static_cast<unsigned char>(key.Typed)))
                           : key.Typed;
    TWinControl* now = input.KeyTarget();
    if (types && now != nullptr && now == target) now->InputKeyPress(typed);
    if (TWinControl* after = input.KeyTarget()) after->InputKeyUp(key.Key, shift);
}

// The item a `choose` names: the rest of the line as written, or one form file string
// when it begins with a quote, for an item with blanks at either end.
String ChoiceText(const String& text) {
    if (!text.starts_with('\'')) return text;
    const std::unique_ptr<TStringList> strings = FormFileStrings(text, "the quoted TEXT");
    if (strings->Count() != 1) throw EScriptError("the quoted TEXT must be one text, not " + text);
    return strings->Strings(0);
}

void FormWindowCommand(TArguments& arguments, TScriptContext& context,
                       bool (THeadlessInput::*act)(TCustomForm&) const) {
    const String path = arguments.Next("FORM");
    arguments.End();
    auto& form = ComponentAt<TCustomForm>(context.Input, path, "a form");
    if (!(context.Input.*act)(form))
        throw EScriptError("'" + path + "' is not shown or is behind a modal form");
}

// The command of an open pop-up menu, named by its path of captions.
void ChooseFromPopup(const THeadlessInput& input, TPopupMenu& popup, const String& path,
                     const String& captions, const String& menuPath) {
    if (!popup.IsOpen()) throw EScriptError("pop-up menu '" + path + "' is not open");
    if (popup.FindItemByPath(menuPath) == nullptr)
        throw EScriptError("no menu item '" + captions + "' on '" + path + "'");
    if (!input.ChoosePopupMenu(popup, menuPath))
        throw EScriptError("menu item '" + captions + "' of '" + path +
                           "' cannot be chosen now (disabled, hidden or a submenu)");
}

}  // namespace

void Require(bool accepted, const String& path) {
    if (!accepted)
        throw EScriptError("'" + path +
                           "' takes no input now (hidden, disabled, minimized or behind a "
                           "modal form)");
}

void WaitCommand(TArguments& arguments, TScriptContext& context) {
    const int ms = arguments.NextInRange("MS", 0, MaxWait);
    arguments.End();
    context.Headless.AdvanceTime(static_cast<uint64_t>(ms));
}

// A click on a cell scrolls it into view first, as a user does.
void ClickCommand(TArguments& arguments, TScriptContext& context) {
    const TPointed pointed = ReadPointed(arguments, context.Input);
    const TShiftState shift = OptionalModifiers(arguments);
    arguments.End();
    if (pointed.Cell) {
        auto& grid = dynamic_cast<TCustomGrid&>(pointed.Control);
        Require(context.Input.AcceptsInput(grid), pointed.Path);
        grid.InputClickCell(pointed.Cell->X, pointed.Cell->Y, shift);
        return;
    }
    Require(context.Input.Click(pointed.Control, pointed.At, mbLeft, shift), pointed.Path);
}

void RightClickCommand(TArguments& arguments, TScriptContext& context) {
    const TPointed pointed = ReadPointed(arguments, context.Input);
    arguments.End();
    Require(context.Input.Click(pointed.Control, PointInView(pointed), mbRight), pointed.Path);
}

void DoubleClickCommand(TArguments& arguments, TScriptContext& context) {
    const TPointed pointed = ReadPointed(arguments, context.Input);
    arguments.End();
    Require(context.Input.DblClick(pointed.Control, PointInView(pointed)), pointed.Path);
}

void MouseDownCommand(TArguments& arguments, TScriptContext& context) {
    const TPointed pointed = ReadPointed(arguments, context.Input);
    const TMouseButton button = OptionalButton(arguments);
    arguments.End();
    Require(context.Input.MouseDown(pointed.Control, PointInView(pointed), button), pointed.Path);
}

void MouseUpCommand(TArguments& arguments, TScriptContext& context) {
    const TPointed pointed = ReadPointed(arguments, context.Input);
    const TMouseButton button = OptionalButton(arguments);
    arguments.End();
    Require(context.Input.MouseUp(pointed.Control, PointInView(pointed), button), pointed.Path);
}

void FocusCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH");
    arguments.End();
    auto& control = ComponentAt<TWinControl>(context.Input, path, "a windowed control");
    Require(context.Input.AcceptsInput(control) && control.CanFocus(), path);
    control.SetFocus();
}

void TypeCommand(TArguments& arguments, TScriptContext& context) {
    if (!context.Input.TypeText(arguments.RestAfterOneBlank("TEXT"))) NoKeyTarget();
}

void KeyCommand(TArguments& arguments, TScriptContext& context) {
    const String name = arguments.Next("NAME");
    arguments.End();
    const size_t plus = name.rfind('+');
    if (plus == String::npos) return PressKey(context.Input, KeyNamed(name), {});
    PressKey(context.Input, KeyNamed(name.substr(plus + 1)), ModifiersNamed(name.substr(0, plus)));
}

void ChooseCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH");
    if (auto* tree = dynamic_cast<TCustomTreeView*>(&ComponentAt(context.Input, path)))
        return ChooseNode(*tree, path, arguments, context);
    const String text = ChoiceText(arguments.Rest("TEXT"));
    auto* combo = &ComponentAt<TCustomComboBox>(context.Input, path, "a combo box");
    Require(context.Input.AcceptsInput(*combo), path);
    // The program may fill the list as it opens.
    combo->InputDropDown();
    combo = &ComponentAt<TCustomComboBox>(context.Input, path, "a combo box");
    const int index = combo->Items()->IndexOf(text);
    if (index < 0) {
        combo->SetDroppedDown(false);
        throw EScriptError("'" + path + "' has no item " + QuotedText(text));
    }
    combo->InputSelect(index);
}

void ToggleCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH");
    const String word = arguments.Next("INDEX");
    arguments.End();
    auto& list = ComponentAt<TCustomListBox>(context.Input, path, "a list box");
    const String missing = "'" + path + "' has no item " + word;
    if (list.Items()->Count() == 0) throw EScriptError(missing + ": the list is empty");
    const int index = Explained(
        missing, [&] { return DecimalInRange(word, "INDEX", 0, list.Items()->Count() - 1); });
    Require(context.Input.AcceptsInput(list), path);
    list.InputToggle(index);
}

void MenuCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("FORM");
    const String captions = arguments.Rest("CAPTION/CAPTION");
    String menuPath = captions;
    std::replace(menuPath.begin(), menuPath.end(), '/', '|');
    if (auto* popup = dynamic_cast<TPopupMenu*>(&ComponentAt(context.Input, path))) {
        ChooseFromPopup(context.Input, *popup, path, captions, menuPath);
        return;
    }
    auto& form = ComponentAt<TCustomForm>(context.Input, path, "a form");
    if (form.Menu() == nullptr) throw EScriptError("'" + path + "' has no main menu");
    if (form.Menu()->FindItemByPath(menuPath) == nullptr)
        throw EScriptError("no menu item '" + captions + "' on '" + path + "'");
    if (!context.Input.ChooseMenu(form, menuPath))
        throw EScriptError("menu item '" + captions + "' of '" + path +
                           "' cannot be chosen now (disabled, hidden, a submenu, or the form "
                           "takes no input)");
}

void CloseCommand(TArguments& arguments, TScriptContext& context) {
    FormWindowCommand(arguments, context, &THeadlessInput::CloseBox);
}

void MinimizeCommand(TArguments& arguments, TScriptContext& context) {
    FormWindowCommand(arguments, context, &THeadlessInput::Minimize);
}

void RestoreCommand(TArguments& arguments, TScriptContext& context) {
    FormWindowCommand(arguments, context, &THeadlessInput::Restore);
}

}  // namespace vcl::script
