// Form files: where a form resource's file is on disk, saving a root's live values into
// it, and taking a form file edited on disk back into the live components.
//
//   TFormSaveOptions options;
//   options.Properties = {{"", "Caption"}, {"Gadget1", "Font.Height"}};
//   TFormFileSave saved = SaveFormFile(MainForm, options);  // two lines of the file change
//   for (const TFormReport& report : saved.Save.Reports) ...  // what it could not write
//
//   TFormReload reload = ReadFormFileChanges("TMainForm");    // the file against the program
//   ApplyFormReload(MainForm, reload);                        // through the setters
//
// A form resource names its file relative to the source folder of the project that built
// it (vcl_add_form_resources records both); ORVEX_SOURCE_DIR, when set, is the source
// folder of every form resource instead, for a program moved away from its build.
//
// Saving changes only the lines of the properties that differ, in the platform's one
// spelling of values (PropertyValueToText, as the stored values record keeps them): a
// changed value is spelled anew where it stood; a value the file did not store gets a
// line where the form writer would put it in its object's block (the writer's order,
// the block's indentation); a value back at its default loses its line, as the writer
// would leave it out (a default its property declares, or no handler, reference or
// lines: an empty string, a zero or an empty set without a declared default is written
// out, since a class may start with another). Every other byte stays: indentation,
// order, line endings (CRLF or LF), values spelled otherwise but equal. String lists
// take one line per string, as the writer lays them out. A component created at run
// time gets a block of its own, as the writer writes it, under its parent component's
// block in creation order, and a freed component's block goes, when IncludeComponents
// asks for it; else both are reported. Only a component's name finds its block: unnamed
// components are reported.
//
// Reloading compares the text the program has (the registered form resource) with the
// one on disk, value by value as they are written (255 and $FF are one integer, `'a' +
// 'b'` is 'ab', sets in any order), and writes only what the file changed, so that the
// user's live edits of other values stay.
//
// After a save or a reload the root's stored values (vcl/stored_values.h) are what the
// file now stores and the registered form resource is the file's text, so that the next
// save or reload compares against it. Nothing here writes to disk but SaveFormFile and
// ReplaceFileText.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "vcl/classes.h"
#include "vcl/stored_values.h"

namespace vcl {

// ---- Where the form files are --------------------------------------------------------

struct TFormFileLocation {
    String ClassName;  // the class whose form resource it is
    String FileName;   // relative to the source folder: "examples/demo/main_form.dfm"
    String Path;       // the source folder and FileName; FileName alone without a folder
    bool Exists = false;
};

// The form file of the class's form resource. Path is empty when the resource has no
// file (a text registered in code); Exists tells whether a regular file is at Path.
TFormFileLocation FindFormFile(std::string_view className);

// "no form file at PATH" (or "TClass has no form file" without one) for a location that
// does not exist, naming the path it looked at; empty when it exists.
String MissingFormFileMessage(const TFormFileLocation& location);

// The source folder of the class's form file: ORVEX_SOURCE_DIR when it is set and not
// empty, else the folder its registration recorded; empty when neither is known.
String FormSourceFolder(std::string_view className);

// The class whose form resource `root` was read from: its own class or its nearest
// ancestor that has one; empty when none has.
String FormResourceClassOf(const TComponent* root);

// ---- Edits of a form file ---------------------------------------------------------------

// A property of a root: its component by name (empty for the root) and its path
// ("Caption", "Font.Height", "Items.Strings").
struct TPropertyRef {
    String Component;
    String Path;
    // For a save, the value before the first write to it since the last save, as
    // PropertyValueToText spells it, when the caller knows it (a journal does). Where the
    // file stored no value, the save writes one when it differs from this, or, without
    // it, always: at its default too, since a control may have started with its
    // parent's hint switch or font rather than the default. Only a handler, reference or
    // string list that is empty needs no line.
    std::optional<String> Before = std::nullopt;
};

enum class TFormEditKind {
    Changed,           // a value the file stored, spelled anew
    Added,             // a value the file did not store
    Removed,           // a value back at its default: the file no longer stores it
    ComponentAdded,    // a block of its own; Text is the class, Parent the enclosing one
    ComponentRemoved,  // its block is gone
};

struct TFormEdit {
    TFormEditKind Kind = TFormEditKind::Changed;
    String Component;  // its name; empty for the root
    String Path;       // empty for a component's block
    String Text;       // the value as the form text spells it, empty when removed; a
                       // component's class
    String Parent;     // an added component's enclosing component; empty for the root
    int Line = 0;      // of a reload: the line of the new text that holds it
};

// What could not be written, saved or reloaded, and why. Component and Path are empty
// when it is about the whole file.
struct TFormReport {
    String Component;
    String Path;
    String What;
    // "Gadget1.OnChange: what", "Gadget1: what", or what alone.
    String Text() const;
};

// ---- Saving ---------------------------------------------------------------------------

struct TFormSaveOptions {
    // The properties to write: what the user changed, with what the setters changed
    // along (ChangedValues). A listed property that does not differ from what the file
    // stored (or from TPropertyRef::Before, where it stored none) is left as it is; one
    // that is no stored value (a font's Size, a whole Font) stands for the values of its
    // object that differ, and the file's line for it goes.
    std::vector<TPropertyRef> Properties;
    // Instead of Properties, every property that has drifted, as the stored values tell
    // it: a published, writable, stored value that differs from the value the file
    // stored or, where it stored none, from a declared default (a property without one
    // that the file left out cannot be said to differ), but a form's Visible and
    // ActiveControl, which a program sets as it runs: what the Changes window lists.
    bool AllDrift = false;
    // Write the blocks of components created at run time and remove those of components
    // freed since; without it they are reported.
    bool IncludeComponents = false;
};

// The values of `component` that the writer stores now (at their defaults too), by
// path in the writer's order, spelled as PropertyValueToText spells them. Taken before
// and after a write, ChangedValues tells what the write changed: its own property and
// what its setter changed with it (ShowHint the ParentShowHint, ParentFont a font that
// the file must now store or no longer store), which is what a save should list.
std::vector<TStoredValue> SnapshotValues(const TComponent* component, const TComponent* root);
// The properties of `component` (its name, empty for the root) that differ between two
// snapshots of it, in the order of `after`, then those gone: a text that changed, with
// the text before; a value the writer stores now and did not, without one (what a read
// would give it is not known); a value it no longer stores, with the text it had.
std::vector<TPropertyRef> ChangedValues(const String& component,
                                        const std::vector<TStoredValue>& before,
                                        const std::vector<TStoredValue>& after);

struct TFormSave {
    String Text;                       // the new text; the one given when Edits is empty
    std::vector<TFormEdit> Edits;      // in the order of the new text
    std::vector<TFormReport> Reports;  // what was not written
};

// The form text `text` (the form file of `root`'s class) with the values of `root` and
// of the components it owns written into it, as the top of this header says. A handler
// is written only by the name of a published method of the root's class and a reference
// only to the root or one of its named components; what the text cannot hold (an
// unnamed handler set in code, a reference to another root's component) is reported.
// Nothing is raised for what cannot be written; `text` must parse (EReadError "Line N:
// what" otherwise). The new text parses, and reading it into a fresh root gives the
// values written.
TFormSave SaveFormText(std::string_view text, TComponent* root, const TFormSaveOptions& options);

struct TFormFileSave {
    TFormFileLocation File;
    TFormSave Save;
    bool Written = false;  // false when there was nothing to change: the file was left alone
};

// Saves `root` into the form file of FormResourceClassOf(root): checks that the file on
// disk is still the text the program has (the registered form resource), writes the new
// text with ReplaceFileText, then makes the written values the root's stored values and
// the new text the registered form resource. Raises EWriteError, having written nothing,
// when the root comes from no form resource, for MissingFormFileMessage, when the file
// on disk is not the program's text ("PATH changed on disk since the program read it:
// reload it first"), and when it cannot be read or replaced.
TFormFileSave SaveFormFile(TComponent* root, const TFormSaveOptions& options);

// Replaces the file at `path` with `text` at once: a temporary file in the same folder
// (of the file a symbolic link points to), given the file's mode (0644 for a new file),
// then renamed over it, so that a reader sees either the old text or the new one. Raises
// EWriteError naming the path and the system's reason; the old file is then left whole
// and the temporary one removed.
void ReplaceFileText(const String& path, std::string_view text);

// ---- Reloading ------------------------------------------------------------------------

struct TFormReload {
    String ClassName;  // whose form resource it is; empty for texts compared alone
    String FileName;   // as messages name the file
    String Text;       // the new text
    // Per component and path, the new value (Changed, Added) or none (Removed), in the
    // order of the new text, then the removed ones; and the added and removed blocks
    // (each nested one too, after its parent).
    std::vector<TFormEdit> Edits;
    String Error;  // "FILE:LINE: what" when the new text does not parse; then no edits
};

// What `next` changes of `current`, both form texts of one class. A `next` that does not
// parse gives only Error ("FILE:LINE: what" with `fileName`); `current` must parse. The
// values are checked against the live components when they are taken in
// (ApplyFormReload): nothing of the program's classes is made here.
TFormReload DiffFormTexts(std::string_view current, std::string_view next,
                          std::string_view fileName = {});

// The class's form file on disk compared with its registered form resource. Raises
// EReadError for MissingFormFileMessage, for a class without a form resource, and when
// the file cannot be read.
TFormReload ReadFormFileChanges(std::string_view className);

// One write of a reload: the value text for the property at Path of Component.
struct TFormWrite {
    TComponent* Component = nullptr;
    String Path;
    String Text;
};

struct TFormReloadOptions {
    // Create the components of added blocks, as the reader would, and free those whose
    // block was removed; without it they are reported.
    bool IncludeComponents = false;
    // Called for each write, with the call that makes it (AssignPropertyText); it must
    // call `assign` for the write to happen, so that the caller can journal each write
    // as one step. Without it, `assign` is called alone. What it raises is reported.
    std::function<void(const TFormWrite& write, const std::function<void()>& assign)> Write;
};

// Takes `reload` into `root` (whose class, or an ancestor, has the form resource): first
// checks that every edited path is a property of its live component (else reports
// "FILE:LINE: what" and changes nothing, as for a text that does not read); then, with
// IncludeComponents, creates the added components (all or none) and frees the removed
// ones; then writes each changed value through its setter, and each removed one's
// default ("0", "''", "nil", "[]", the declared default; a property without a default
// keeps its value and is reported). Values the file did not change are not written.
// Then the root's stored values follow the file and the new text becomes the class's
// registered form resource. Returns what could not be done.
std::vector<TFormReport> ApplyFormReload(TComponent* root, const TFormReload& reload,
                                         const TFormReloadOptions& options = {});

namespace detail {
// The call that renames the temporary file over the old one in ReplaceFileText; a test
// makes it fail. Returns the call used before.
using TRenameCall = int (*)(const char* from, const char* to);
TRenameCall SetRenameCall(TRenameCall call);
}  // namespace detail

}  // namespace vcl
