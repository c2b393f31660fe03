/*
 * Turns the events of a session into lines of the script language: clicks, keys, typed text, menu
 * choices and the answers to modal windows. The functions keep no state between calls and read the
 * live components and Screen, so what they return depends on when they are called. A path is
 * written only if looking it up leads back to the same component. What cannot be written gives
 * nothing or, for menus and modal answers, a line starting with # that says so.
 */
#include "script_record_lines.h"

#include "script_keys.h"
#include "script_tree.h"
#include "script_values.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace vcl::script {

namespace {

// The first root of the screen with the name, as the runner looks it up.
const TComponent* RootNamed(const String& name) {
    // Forms are searched before data modules, so a form wins a name that both have.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (SameText(Screen->Forms(i)->Name(), name)) return Screen->Forms(i);
    for (int i = 0; i < Screen->DataModuleCount(); ++i)
        if (SameText(Screen->DataModules(i)->Name(), name)) return Screen->DataModules(i);
    return nullptr;
}

// The strings as form file strings: 'one' 'two'.
String FormFileTexts(const TStrings& strings) {
    const String list = StringListToText(strings);
    // Drops the first and last characters, which enclose the list.
    return list.substr(1, list.size() - 2);
}

String FormFileText(const String& text) {
    TStringList one;
    one.Add(text);
    return FormFileTexts(one);
}

// Gives an empty string for a result without a word; the callers test for that and write a # line
// instead.
String AnswerWord(TModalResult result) {
    return WordOfModalResult(result).value_or("");
}

// Takes the first memo in component order. ModalMemoText and ModalFormAnswer both use it, so their
// texts come from the same memo as long as the form's components stay the same.
const TCustomMemo* FirstMemo(const TCustomForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* memo = dynamic_cast<const TCustomMemo*>(form.Components(i))) return memo;
    return nullptr;
}

const TCustomForm* FormOfMainMenu(const TMenu* menu) {
    if (menu == nullptr || !Screen) return nullptr;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->Menu() == menu) return Screen->Forms(i);
    return nullptr;
}

}  // namespace

// Climbs the owners until a root of the screen is reached: Edit1 owned by Form1 gives
// "Form1.Edit1". One owner without a usable path makes the whole result empty.
std::optional<String> PathOf(const TComponent& component) {
    if (component.Name().empty() || !Screen) return std::nullopt;
    if (RootNamed(component.Name()) == &component) return component.Name();
    const TComponent* owner = component.Owner();
    // Looking the name up must find this very component; a namesake found first would make the
    // path point elsewhere.
    if (owner == nullptr || owner->FindComponent(component.Name()) != &component)
        return std::nullopt;
    const std::optional<String> ownerPath = PathOf(*owner);
    if (!ownerPath) return std::nullopt;
    return *ownerPath + "." + component.Name();
}

bool InClientArea(const TControl& control, TPoint at) {
    // The same bounds that ReadPointed accepts, so a point that passes here is one the script can
    // name.
    return at.X >= 0 && at.Y >= 0 && at.X < control.ClientWidth() && at.Y < control.ClientHeight();
}

String PointingLine(const char* command, const String& path, const TControl& control, TPoint at,
                    TShiftState modifiers) {
    String line = String(command) + " " + path;
    const auto* tree = dynamic_cast<const TCustomTreeView*>(&control);
    // On a tree node the line names the node instead of the point, so it does not depend on where
    // the node is drawn.
    if (const std::optional<String> node = tree ? NodePathAt(*tree, at) : std::nullopt) {
        line += " " + *node;
    } else {
        // Without "at", ReadPointed would take the two numbers on a grid as column and row.
        if (dynamic_cast<const TCustomGrid*>(&control)) line += " at";
        line += " " + IntToStr(at.X) + " " + IntToStr(at.Y);
    }
    String keys;
    if (modifiers.Contains(ssCtrl)) keys += "+ctrl";
    if (modifiers.Contains(ssShift)) keys += "+shift";
    if (modifiers.Contains(ssAlt)) keys += "+alt";
    // The leading plus is cut off: "+ctrl+shift" becomes "ctrl+shift".
    return keys.empty() ? line : line + " " + keys.substr(1);
}

std::optional<String> TreeClickLine(const String& path, const TControl& control, TPoint at) {
    const auto* tree = dynamic_cast<const TCustomTreeView*>(&control);
    const TTreeNode* node = tree ? tree->GetNodeAt(at.X, at.Y) : nullptr;
    if (node == nullptr) return std::nullopt;
    const String words = " " + path + " " + NodePath(*node);
    // The word is chosen from the state before the click, so the line has to be made before the
    // tree handles it; afterwards Expanded would give the opposite word.
    if (tree->GetHitTestInfoAt(at.X, at.Y).Contains(htOnButton))
        return (node->Expanded() ? "collapse" : "expand") + words;
    if (NodePathAt(*tree, at)) return "choose" + words;
    return std::nullopt;
}

// The word carries its own leading blank, so it can be appended to a line directly; the left
// button adds nothing.
String ButtonWord(TMouseButton button) {
    switch (button) {
        case mbRight:
            return " right";
        case mbMiddle:
            return " middle";
        case mbLeft:
            break;
    }
    return "";
}

// Modifiers come in a fixed order: the key 'A' with Shift and Ctrl gives "key ctrl+shift+a".
std::optional<String> KeyLine(Word key, TShiftState shift) {
    const std::optional<String> name = NameOfKey(key);
    if (!name) return std::nullopt;
    String line = "key ";
    if (shift.Contains(ssCtrl)) line += "ctrl+";
    if (shift.Contains(ssShift)) line += "shift+";
    if (shift.Contains(ssAlt)) line += "alt+";
    return line + *name;
}

// Trailing blanks are written as keys of their own: "ab" and two blanks give "type ab" and two
// lines "key space". Text of blanks alone has no type line, and empty text gives an empty string.
String TypeLines(const String& text) {
    const size_t end = text.find_last_not_of(' ');
    String lines = end == String::npos ? String() : "type " + text.substr(0, end + 1);
    const size_t blanks = text.size() - (end == String::npos ? 0 : end + 1);
    for (size_t i = 0; i < blanks; ++i) lines += String(lines.empty() ? "" : "\n") + "key space";
    return lines;
}

String ChooseLine(const String& path, const String& item) {
    // An item that is empty, has blanks at an end or starts with an apostrophe is written quoted,
    // so that its limits stay visible and it is not mistaken for a quoted one.
    const bool plain =
        !item.empty() && item.front() != ' ' && item.back() != ' ' && item.front() != '\'';
    return "choose " + path + " " + (plain ? item : FormFileText(item));
}

String MenuLine(const TMenuItem& item) {
    const TCustomForm* form = FormOfMainMenu(item.GetParentMenu());
    const std::optional<String> formPath = form ? PathOf(*form) : std::nullopt;
    String captions;
    // Walks from the item up and puts each caption in front, giving "File/Open". The topmost item
    // has no parent and is left out.
    for (const TMenuItem* step = &item; step && step->Parent(); step = step->Parent()) {
        const String caption = StripHotkey(step->Caption());
        // The slash separates the steps of the path, so a caption that contains one cannot be told
        // from two steps.
        if (caption.find('/') != String::npos)
            return "# menu item " + QuotedText(caption) + ": not written";
        captions = captions.empty() ? caption : caption + "/" + captions;
    }
    if (!formPath)
        return "# menu item " + QuotedText(captions) + " of no form's main menu: not written";
    return "menu " + *formPath + " " + captions;
}

String ModalMemoText(const TCustomForm& form) {
    const TCustomMemo* memo = FirstMemo(form);
    return memo ? memo->Lines()->Text() : String();
}

// The lines are added only when the memo's text differs from textShown, which is comparable to
// what ModalMemoText returns. A memo that was emptied is answered with the word alone.
String ModalFormAnswer(const TCustomForm& form, const String& textShown) {
    const String word = AnswerWord(form.ModalResult());
    if (word.empty())
        return "# modal form " + form.ClassName() + " ended with " +
               ModalResultText(form.ModalResult()) + ": not written";
    const TCustomMemo* memo = FirstMemo(form);
    if (memo == nullptr || memo->Lines()->Text() == textShown || memo->Lines()->Count() == 0)
        return "answer " + word;
    return "answer " + word + " lines " + FormFileTexts(*memo->Lines());
}

String MessageBoxAnswer(TModalResult result) {
    const String word = AnswerWord(result);
    if (word.empty()) return "# message box answered " + ModalResultText(result) + ": not written";
    return "answer " + word + " box";
}

String ColorAnswer(std::optional<TColor> color) {
    // No colour stands for a cancelled dialog.
    return color ? "answer ok color " + ColorToString(*color) : String("answer cancel color");
}

String FontAnswer(const TFont* font) {
    if (font == nullptr) return "answer cancel font";
    String line = "answer ok font";
    // Each property is written as name=value, with the value in its property text form.
    for (const char* name : {"Name", "Height", "Style", "Color", "Charset", "Pitch"})
        line +=
            String(" ") + name + "=" + PropertyValueToText(font, GetPropInfo(font, name), nullptr);
    return line;
}

}  // namespace vcl::script
