// Streaming: form files, the text that describes a component tree, and form resources.
//
//   object MainForm: TMainForm
//     Caption = 'Hello'#13#10 +
//       'world'
//     Font.Height = -11
//     Color = clBtnFace
//     Styles = [fsBold, fsItalic]
//     OnCreate = FormCreate
//     object List1: TListBox
//       Items.Strings = (
//         'one'
//         'two')
//     end
//   end
//
// Values: integers (decimal, $ hexadecimal, negative), floats (1.5, 2E3), strings in
// single quotes ('' for a quote, #nn or #$hh for a character code, + joining pieces
// across lines), identifiers (enumeration names, True and False, colour and cursor names
// for TColor and TCursor properties, the name of the root or one of its components for a
// component reference, nil), sets [a, b], and string lists ('a' 'b') for the Strings of
// a TStrings sub-object. An event takes the name of a published method of the root.
// `inherited Name: TClass` opens a component that the root already has (the part read
// from an ancestor's form); `inline` is read like `object`. Binary {...} data and
// collections <...> are not supported.
#pragma once

#include <string_view>

#include "vcl/classes.h"

namespace vcl {

// Reads a form text. Without `root` the top object's class comes from the class
// registry and is constructed with `owner`; with `root` the top object is read into that
// instance, whose class must be the object's class or derive from it (its name becomes
// the object's name, made unique among its owner's components).
//
// Every nested object is constructed with the root as its owner and the enclosing object
// as its parent component, then named (filling the root's published field of that name),
// then given its properties; Loaded runs for every component read once the whole tree is
// read, with csLoading cleared.
//
// A text that cannot be read raises EReadError "Line N: what" and leaves nothing behind:
// the components the read created are freed, so the owner (or the root) has the
// components it had; values already assigned to an existing root may stay. An exception
// raised by a component's constructor or its Loaded passes unchanged, after the same
// clean-up.
TComponent* ReadComponentFromText(const String& text, TComponent* owner,
                                  TComponent* root = nullptr);
void ReadRootFromText(TComponent* instance, const String& text);

// Checks a form text as far as it can without the classes of the program that reads it:
// raises EReadError "FILE:N: what" (with `fileName`) or "Line N: what" for what the
// reader would refuse of a text that it cannot parse, two components of one name, and
// the objects nested in the text whose class is registered in the process: each is made
// (without an owner, named, in csLoading) and given its values through its own setters,
// as the reader does, so that an unknown property, a value of the wrong kind, out of
// range or refused by a setter fails here; a reference must name nil, the root or a
// component of the text (unless the text has inherited components, from an ancestor's
// text), of the class that the property takes; an event, an identifier. The top object
// and inherited objects may be of derived classes, and the methods are the root's: they
// are left to the reader. The build checks each form file with it, in vcl-check-form,
// where the platform's classes are the registered ones (vcl_add_form_resources).
// Returns the class name of the top object, under which a form resource registers the
// text.
String CheckFormText(std::string_view text, std::string_view fileName = {});

// Writes `root` and the components it owns: the properties that are stored and differ
// from their defaults (ordinals unless equal to a declared default, strings when not
// empty, floats when not zero, sets when not empty or unlike their default), sub-objects
// as dotted paths, string lists, events bound to published methods of the root, and
// component references to the root or its components. A component nests under its
// parent component when it has one, else under the root. Reading the text back gives an
// equal tree.
String WriteComponentToText(TComponent* root);

// The current value of `prop` on `object` as a form text writes it, whether or not it is
// the default: "-11", "clRed", "#9", "'Hello'", "[fsBold]", "pmIdle", "1.5" (the
// shortest text that reads back as the same number, "INF", "-INF" and "NAN" for what is
// no finite number, a whole number beyond 64 bits with an exponent, a variant's double
// with a point), the name of a handler that is a published method of `root`, the name of
// `root` or one of its components for a reference, "nil" for a nil object, "('one' 'two')"
// for a string list. Empty when the form text cannot hold the value (a handler of another
// object, a reference to a component of another root or to a freed object, an unassigned
// variant).
String PropertyValueToText(const TObject* object, PPropInfo prop, const TComponent* root);
// A string list as a form text writes its Strings: "('one' 'two')", "()" when empty.
String StringListToText(const TStrings& lines);
// True when the value is the one the writer leaves out: an ordinal equal to its declared
// default, an empty set (or the set default), zero (not -0), an empty string, no handler,
// an unassigned variant, nil or an empty string list.
bool IsDefaultPropertyValue(const TObject* object, PPropInfo prop);
// The default of `prop` as a form text writes it, for a value that goes back to it: the
// declared default of an ordinal spelled as PropertyValueToText spells the value ("0",
// "clBtnFace", "True", "'a'", "pmIdle"), the set default or "[]", "0" for a float, "''"
// for a string, "nil" for a handler or an object. Empty when there is none to write: an
// ordinal without a declared default, a variant.
String DefaultPropertyValueToText(PPropInfo prop);

// Assigns `value`, written as in a form file, to the published property at `path` of
// `instance` (dotted paths into sub-objects allowed): events bind to published methods
// of `root`, component references name `root` or one of its components. Raises
// EReadError saying what could not be assigned.
void AssignPropertyText(TObject* instance, std::string_view path, std::string_view value,
                        TComponent* root);

// Form resources: the form text that a class carries, by class name (ignoring letter
// case), with the name of the form file it came from (empty for a text made in code),
// relative to `sourceFolder`, the folder of the project's sources where it was built
// (vcl/form_files.h finds the file there). Registering a class's text again replaces it.
void RegisterFormResource(std::string_view className, std::string_view text,
                          std::string_view fileName = {}, std::string_view sourceFolder = {});
void UnregisterFormResource(std::string_view className);
// Nil when none; the text stays valid until the class's text is registered again or
// unregistered.
const String* FindFormResource(std::string_view className);
// The form file of the class's text; empty when it has none or no text.
String FormResourceFileName(std::string_view className);
// The source folder the class's form file is relative to; empty when none was given.
String FormResourceSourceFolder(std::string_view className);

// Registers a form text for as long as the module that declares it is loaded; the
// sources that vcl_add_form_resources (cmake/FormResources.cmake) generates use it,
// with the form file's path relative to the project's source folder, and that folder.
struct TFormResourceRegistration {
    TFormResourceRegistration(std::string_view className, std::string_view text,
                              std::string_view fileName = {}, std::string_view sourceFolder = {});
    ~TFormResourceRegistration();
    TFormResourceRegistration(const TFormResourceRegistration&) = delete;
    TFormResourceRegistration& operator=(const TFormResourceRegistration&) = delete;
    String ClassName;
};

// Reads into `instance` the form resources of its class and of its ancestors below
// `rootAncestor`, the most distant ancestor first, as one read: Loaded runs once for
// each component when all are read. False, reading nothing, when none of these classes
// has a resource. A form's constructor calls it, then runs OnCreate.
//
// A failure raises EReadError "FILE:N: what" for a text from a form file, else
// "Line N: what (form resource of TClass)". A read that succeeds is then checked
// against the published fields of these classes: a field that no component of the
// texts filled, and a named component without a field of its name, are reported as
// FormFieldCheck says.
bool InitInheritedComponent(TComponent* instance, TClass rootAncestor);

// What InitInheritedComponent does with a form whose components and published fields
// do not match: Raise, the default, raises EReadError naming them all, one line each,
// and reads nothing, as for a broken text (a field left nil would fail far from its
// cause, at the first handler that uses it); Warn writes one line per mismatch to
// standard error and keeps the form.
enum class TFormFieldCheck { Warn, Raise };
void SetFormFieldCheck(TFormFieldCheck check);
TFormFieldCheck FormFieldCheck();

}  // namespace vcl
