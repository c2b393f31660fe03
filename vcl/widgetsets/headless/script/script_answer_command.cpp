// `answer`: queues the answer of the next modal form, colour dialog, font dialog or
// message box. What an answer carries is checked when it is queued, so that a bad
// argument fails its own line rather than the dialog that takes it later.
#include <memory>
#include <utility>
#include <vector>

#include "script_commands.h"
#include "script_values.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace vcl::script {

namespace {

// The first button of the form with the result, which the user presses; nil for none.
TButton* ButtonWithResult(const TCustomForm& form, TModalResult result) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* button = dynamic_cast<TButton*>(form.Components(i));
            button && button->ModalResult() == result)
            return button;
    return nullptr;
}

TCustomMemo& FirstMemo(const TCustomForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* memo = dynamic_cast<TCustomMemo*>(form.Components(i))) return *memo;
    throw Exception("The modal form " + form.Name() + " has no memo for the answer's lines");
}

// Ends a modal form as a user does: the lines, if any, into its memo, then a click on
// the button with the result, or, without one the user can press, the result itself.
struct TFormAnswer {
    THeadlessInput Input;
    TModalResult Result;
    std::shared_ptr<TStringList> Lines;

    void operator()(TCustomForm& form) const {
        if (Lines) FirstMemo(form).Lines()->Assign(Lines.get());
        TButton* button = ButtonWithResult(form, Result);
        if (button == nullptr || !Input.Click(*button)) form.SetModalResult(Result);
    }
};

// NAME=VALUE assignments to a font, the values written as in a form file.
using TFontAssignments = std::vector<std::pair<String, String>>;

void AssignFont(TFont& font, const TFontAssignments& assignments) {
    for (const auto& [name, value] : assignments) AssignPropertyText(&font, name, value, nullptr);
}

TFontAssignments ReadFontAssignments(TArguments& arguments) {
    TFontAssignments assignments;
    while (std::optional<String> word = arguments.TryNext()) {
        const size_t equals = word->find('=');
        if (equals == String::npos || equals == 0)
            throw EScriptError("a font answer takes NAME=VALUE, not '" + *word + "'");
        assignments.emplace_back(word->substr(0, equals), word->substr(equals + 1));
    }
    TFont trial;
    try {
        AssignFont(trial, assignments);
    } catch (const EReadError& error) {
        throw EScriptError("cannot answer with this font: " + error.Message);
    }
    return assignments;
}

void RequireOkOrCancel(TModalResult result, const char* dialog) {
    if (result != mrOk && result != mrCancel)
        throw EScriptError(String("a ") + dialog + " answers ok or cancel");
}

void AnswerForm(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless) {
    arguments.End();
    headless.OnNextModal(TFormAnswer{THeadlessInput(headless), result, nullptr});
}

void AnswerLines(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless) {
    std::shared_ptr<TStringList> lines = FormFileStrings(arguments.Rest("LINES"), "the lines");
    headless.OnNextModal(TFormAnswer{THeadlessInput(headless), result, std::move(lines)});
}

void AnswerColor(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless) {
    RequireOkOrCancel(result, "colour dialog");
    std::optional<TColor> color;
    if (result == mrOk) {
        const String text = arguments.Next("COLOUR");
        try {
            color = StringToColor(text);
        } catch (const EConvertError&) {
            throw EScriptError("not a colour: '" + text + "'");
        }
    }
    arguments.End();
    headless.AnswerColorDialog(color);
}

void AnswerFont(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless) {
    RequireOkOrCancel(result, "font dialog");
    if (result == mrCancel) {
        arguments.End();
        headless.AnswerFontDialog([](TFont&) { return false; });
        return;
    }
    headless.AnswerFontDialog([assignments = ReadFontAssignments(arguments)](TFont& font) {
        AssignFont(font, assignments);
        return true;
    });
}

void AnswerBox(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless) {
    arguments.End();
    headless.AnswerMessageBox(result);
}

struct TAnswerKind {
    const char* Word;  // after the result; empty for none
    void (*Queue)(TModalResult result, TArguments& arguments, THeadlessWidgetSet& headless);
};

constexpr TAnswerKind AnswerKinds[] = {
    {"", AnswerForm},     {"lines", AnswerLines}, {"color", AnswerColor},
    {"font", AnswerFont}, {"box", AnswerBox},
};

}  // namespace

void AnswerCommand(TArguments& arguments, TScriptContext& context) {
    const String word = arguments.Next("ok or cancel");
    const std::optional<TModalResult> result = ModalResultOfWord(word);
    if (!result) throw EScriptError("unknown answer '" + word + "'");
    const String kind = arguments.TryNext().value_or("");
    for (const TAnswerKind& answer : AnswerKinds)
        if (SameText(kind, answer.Word)) return answer.Queue(*result, arguments, context.Headless);
    throw EScriptError("unknown kind of answer '" + kind + "' (lines, color, font or box)");
}

}  // namespace vcl::script
