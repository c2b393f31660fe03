// Values as the script runner prints them, and the form file strings it reads.
//
// Texts are in double quotes, with \" and \\ for a quote and a backslash and \n, \r,
// \t or \xNN for control characters; other characters stand as they are. Published
// property values follow the form files of the platform otherwise: enumeration names,
// colour and cursor names, sets as [a, b], numbers in decimal.
#pragma once

#include <memory>
#include <optional>

#include "script_error.h"
#include "vcl/classes.h"
#include "vcl/typinfo.h"
#include "vcl/widgetset.h"

namespace vcl::script {

String QuotedText(std::string_view text);
String BooleanText(bool value);

// The value of a published property of `object`.
String PropertyValueText(const TObject& object, PPropInfo prop);
// The value at a dotted path of published properties of `object` ("Font.Height");
// raises EScriptError for an unknown name, a step that is no object or is nil, and a
// getter that raises.
String PropertyPathText(const TObject& object, const String& path);

// The strings that a run of form file strings writes ('one' 'two', '' for a quote, #13
// for a character code). Raises EScriptError "cannot read WHAT: " and the reader's
// reason for any other text.
std::unique_ptr<TStringList> FormFileStrings(const String& text, std::string_view what);

// The modal result that an answer word names ("ok", "cancel", "yes", "yestoall", ...,
// ignoring letter case); nothing for another word.
std::optional<TModalResult> ModalResultOfWord(const String& word);
// The word of an answer that gives `result` ("ok"); nothing for a result without one.
std::optional<String> WordOfModalResult(TModalResult result);
// The result's constant ("mrOk"), or its number.
String ModalResultText(TModalResult result);

}  // namespace vcl::script
