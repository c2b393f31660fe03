// Reloading a form file: what its new text changes of the program's, and writing that
// into the live components.
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "file_text.h"
#include "form_files_internal.h"
#include "streaming_assign.h"
#include "streaming_read.h"
#include "streaming_write.h"
#include "vcl/stored_values.h"
#include "vcl/streaming.h"

namespace vcl {

namespace {

using form_files::BlockIndex;
using streaming::ObjectBlock;
using streaming::PropertyAssignment;
using streaming::Value;
using streaming::ValueKind;

// ---- Values compared as they are written ---------------------------------------------

bool SameNumber(const String& a, const String& b) {
    // Compares by value, so 1.5 and 1.50 are the same. When either text does not convert, out of
    // range included, the spelling decides.
    long double x = 0, y = 0;
    const auto readA = std::from_chars(a.data(), a.data() + a.size(), x);
    const auto readB = std::from_chars(b.data(), b.data() + b.size(), y);
    return readA.ec == std::errc() && readB.ec == std::errc() ? x == y : a == b;
}

// Takes copies, because both lists are brought to upper case, sorted and rid of duplicates:
// [akTop, akLeft] equals [akleft, akTop, akTop].
bool SameNames(std::vector<String> a, std::vector<String> b) {
    for (String& name : a) name = UpperCase(name);
    for (String& name : b) name = UpperCase(name);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    b.erase(std::unique(b.begin(), b.end()), b.end());
    return a == b;
}

// True when the two values read the same in any property: 255 and $FF, 'ab' and 'a' +
// 'b', [a, b] and [b, a]. A $ integer above 127 may wrap around in a signed property of
// its width, so only the same spelling of it counts as equal.
bool SameValue(const Value& a, const Value& b) {
    // Values of different kinds differ even where the numbers agree, so 1 against 1.0 is a change.
    if (a.Kind != b.Kind) return false;
    switch (a.Kind) {
        case ValueKind::Integer:
            if (a.Magnitude != b.Magnitude) return false;
            if (a.Magnitude == 0) return true;
            // Decimal and $ spellings are equal up to 127 only: 100 and $64 match, while 200 and
            // $C8 count as a change and are written again.
            return a.Negative == b.Negative && (a.Hex == b.Hex || a.Magnitude <= 127);
        case ValueKind::Float:
            return a.Negative == b.Negative && SameNumber(a.Text, b.Text);
        case ValueKind::String:
            return a.Text == b.Text;
        case ValueKind::Identifier:
            return SameText(a.Text, b.Text);
        case ValueKind::Set:
            return SameNames(a.Names, b.Names);
        case ValueKind::List:
            return std::equal(a.Items.begin(), a.Items.end(), b.Items.begin(), b.Items.end(),
                              SameValue);
    }
    return false;
}

// The value in one line of form text, as AssignPropertyText reads it back.
String ValueText(const Value& value) {
    const String sign = value.Negative ? "-" : "";
    switch (value.Kind) {
        case ValueKind::Integer:
            return sign + (value.Hex ? "$" + IntToHex(static_cast<int64_t>(value.Magnitude), 1)
                                     : std::to_string(value.Magnitude));
        case ValueKind::Float:
            return sign + value.Text;
        case ValueKind::String:
            return streaming::QuotedText(value.Text);
        case ValueKind::Identifier:
            return value.Text;
        case ValueKind::Set: {
            String out = "[";
            // The bracket alone makes a size of 1, so the separator is left out before the first
            // name; the list below uses the same test.
            for (const String& name : value.Names) out += (out.size() > 1 ? ", " : "") + name;
            return out + "]";
        }
        case ValueKind::List: {
            String out = "(";
            for (const Value& item : value.Items)
                out += (out.size() > 1 ? " " : "") + ValueText(item);
            return out + ")";
        }
    }
    return {};
}

// ---- The differences of two texts --------------------------------------------------------

// "FILE:LINE", or "Line LINE" for a text of no file.
String AtLine(std::string_view fileName, int line) {
    return fileName.empty() ? "Line " + IntToStr(line) : String(fileName) + ":" + IntToStr(line);
}

// For the text the program already holds. A failure here is thrown to the caller, whereas
// DiffFormTexts keeps a failure of the new text in the result's Error.
ObjectBlock ParseProgramText(std::string_view text) {
    try {
        return streaming::ParseForm(text);
    } catch (const streaming::ReadFailure& failure) {
        throw EReadError("Line " + IntToStr(failure.Line) + ": " + failure.What);
    }
}

// Appends to `edits` what turns the first text into the second. It keeps references to both parsed
// blocks, and its indexes point into them, so they have to outlive it.
class TextDiff {
public:
    TextDiff(const ObjectBlock& before, const ObjectBlock& after, std::vector<TFormEdit>& edits)
        : beforeTop_(before), afterTop_(after), before_(before), after_(after), edits_(edits) {}

    void Run() {
        // The top blocks are compared directly, under the empty key that stands for the root;
        // their names and classes play no part.
        Values({}, beforeTop_, afterTop_);
        for (const ObjectBlock* block : after_.Nested()) {
            const BlockIndex::Entry* was = Kept(before_, *block);
            // A block that is new gets one edit for the component and none for its values, since
            // the reader later takes the block as a whole. Blocks nested in it get their own
            // edits, after the outer one.
            if (was)
                Values(block->Name, *was->Block, *block);
            else
                Added(*block);
        }
        // Removed blocks are listed outer before inner too, an order that ReloadTaking::Components
        // relies on. Their line is one of the old text, the only one that has them.
        for (const ObjectBlock* block : before_.Nested())
            if (!Kept(after_, *block))
                edits_.push_back({TFormEditKind::ComponentRemoved,
                                  block->Name,
                                  {},
                                  block->ClassName,
                                  {},
                                  block->Line});
    }

private:
    // The block of the same component in the other text: of the same name and class.
    static const BlockIndex::Entry* Kept(const BlockIndex& other, const ObjectBlock& block) {
        // A component whose class changed, say Button1 from TButton to TCheckBox, is not kept: it
        // yields an added and a removed edit under one name. Where the block nests is not
        // compared.
        const BlockIndex::Entry* entry = other.Find(block.Name);
        return entry && SameText(entry->Block->ClassName, block.ClassName) ? entry : nullptr;
    }

    void Values(const String& key, const ObjectBlock& before, const ObjectBlock& after) {
        for (const PropertyAssignment& assignment : after.Properties) {
            const String path = form_files::JoinedPath(assignment.Path);
            const PropertyAssignment* was = form_files::FindAssignment(before, path);
            if (was && SameValue(was->Assigned, assignment.Assigned)) continue;
            edits_.push_back({was ? TFormEditKind::Changed : TFormEditKind::Added,
                              key,
                              path,
                              ValueText(assignment.Assigned),
                              {},
                              assignment.Line});
        }
        for (const PropertyAssignment& assignment : before.Properties) {
            const String path = form_files::JoinedPath(assignment.Path);
            // The value has no line in the new text, so the edit carries the line of the block
            // that lost it.
            if (!form_files::FindAssignment(after, path))
                edits_.push_back({TFormEditKind::Removed, key, path, {}, {}, after.Line});
        }
    }

    void Added(const ObjectBlock& block) {
        const ObjectBlock* parent = after_.Find(block.Name)->Parent;
        // A parent that is the top block becomes the empty name, the key by which ComponentByKey
        // finds the root. Comparing addresses works because after_ was built from afterTop_
        // itself.
        edits_.push_back({TFormEditKind::ComponentAdded,
                          block.Name,
                          {},
                          block.ClassName,
                          parent == &afterTop_ ? String() : parent->Name,
                          block.Line});
    }

    const ObjectBlock& beforeTop_;
    const ObjectBlock& afterTop_;
    const BlockIndex before_;
    const BlockIndex after_;
    std::vector<TFormEdit>& edits_;
};

// ---- Taking the differences into a root -----------------------------------------------------

bool IsValueEdit(const TFormEdit& edit) {
    return edit.Kind == TFormEditKind::Changed || edit.Kind == TFormEditKind::Added ||
           edit.Kind == TFormEditKind::Removed;
}

// Takes one reload into a live root, through a single call of Run. Names are checked first, then
// components are freed and created, then values written, and last the stored values and the
// registered text are brought up to date. Problems after the check become reports and do not stop
// the remaining edits.
class ReloadTaking {
public:
    ReloadTaking(TComponent* root, const TFormReload& reload, const TFormReloadOptions& options)
        : root_(root),
          reload_(reload),
          options_(options),
          top_(streaming::ParseForm(reload.Text)),
          blocks_(top_),
          edits_(reload.Edits) {}

    std::vector<TFormReport> Run() {
        // When the check fails, its one report is the whole result: no component, stored value or
        // resource has been touched yet.
        if (!Check()) return std::move(reports_);
        // Components come before values, so that a changed value can refer to a component that
        // this reload adds.
        if (options_.IncludeComponents)
            Components();
        else
            ReportComponents();
        for (TFormEdit& edit : edits_)
            if (IsValueEdit(edit)) Write(edit);
        // Has to follow the writes, as Write puts into each edit the text that the stored values
        // are to keep. The added components were recorded by the reader that created them, hence
        // false.
        form_files::FollowEdits(root_, edits_, false);
        // The new text becomes the one that the next ReadFormFileChanges compares with, even if
        // single values were reported as not written. A reload made by DiffFormTexts alone has no
        // class name and registers nothing.
        if (!reload_.ClassName.empty())
            RegisterFormResource(reload_.ClassName, reload_.Text,
                                 FormResourceFileName(reload_.ClassName),
                                 FormResourceSourceFolder(reload_.ClassName));
        return std::move(reports_);
    }

private:
    String Where(int line) const { return AtLine(reload_.FileName, line); }
    void Report(const TFormEdit& edit, const String& what) {
        reports_.push_back(
            {edit.Component.empty() ? root_->Name() : edit.Component, edit.Path, what});
    }

    // The new text's assignment of a changed or added value.
    const PropertyAssignment* NewAssignment(const TFormEdit& edit) const {
        const BlockIndex::Entry* entry = blocks_.Find(edit.Component);
        return entry ? form_files::FindAssignment(*entry->Block, edit.Path) : nullptr;
    }

    // Every value the file changed names a property of its live component; else nothing
    // is taken, as for a text that does not read.
    bool Check() {
        for (const TFormEdit& edit : edits_) {
            // Removed values are not checked: where one does not resolve, TextOf returns an empty
            // text and Write reports it.
            if (edit.Kind != TFormEditKind::Changed && edit.Kind != TFormEditKind::Added) continue;
            TComponent* component = form_files::ComponentByKey(root_, edit.Component);
            const PropertyAssignment* assignment = NewAssignment(edit);
            // A missing component is left for Write to report, and an integer list has its own way
            // of being assigned, so neither makes the whole reload fail.
            if (component == nullptr || assignment == nullptr ||
                streaming::IsIntegerList(component, *assignment))
                continue;
            try {
                // Called only for its failure. This checks the name and not the value, so a value
                // that the property refuses shows up in Write, after others may have been written.
                streaming::ResolveProperty(component, assignment->Path, assignment->Line);
            } catch (const streaming::ReadFailure& failure) {
                reports_.push_back({{}, {}, Where(failure.Line) + ": " + failure.What});
                return false;
            }
        }
        return true;
    }

    void ReportComponents() {
        for (const TFormEdit& edit : edits_) {
            if (edit.Kind == TFormEditKind::ComponentAdded)
                Report(edit, "added in the form file: not created");
            else if (edit.Kind == TFormEditKind::ComponentRemoved &&
                     root_->FindComponent(edit.Component))
                Report(edit, "removed from the form file: not freed");
        }
    }

    bool IsAdded(const String& name) const {
        // An empty `name`, the root as parent, matches nothing, since the top block never has an
        // added edit; blocks directly under the root are therefore read.
        return std::any_of(edits_.begin(), edits_.end(), [&](const TFormEdit& edit) {
            return edit.Kind == TFormEditKind::ComponentAdded && SameText(edit.Component, name);
        });
    }

    // Frees the components of removed blocks, those nested deepest first, then reads the
    // added blocks that are not inside another added one, all or none.
    void Components() {
        // Backwards over outer-before-inner edits gives inner first. Each component is looked up
        // by name at its turn, so one that went away with an earlier deletion is simply not found.
        for (auto edit = edits_.rbegin(); edit != edits_.rend(); ++edit) {
            if (edit->Kind != TFormEditKind::ComponentRemoved) continue;
            TComponent* component = root_->FindComponent(edit->Component);
            // The edit's Text is the class of the removed block; a live component of another class
            // under that name is left alone. Freeing before reading also releases the name for a
            // block whose class changed.
            if (component && SameText(component->ClassName(), edit->Text)) delete component;
        }
        std::vector<std::pair<TComponent*, ObjectBlock>> blocks;
        for (const TFormEdit& edit : edits_) {
            if (edit.Kind != TFormEditKind::ComponentAdded || IsAdded(edit.Parent)) continue;
            TComponent* parent = form_files::ComponentByKey(root_, edit.Parent);
            if (parent == nullptr) {
                Report(edit, "no component " + edit.Parent + " to create it in");
                continue;
            }
            // A copy of the block, because the reader takes the list over while blocks_ still
            // points into top_.
            blocks.emplace_back(parent, *blocks_.Find(edit.Component)->Block);
        }
        if (blocks.empty()) return;
        // A failure here is only reported; Run goes on to write the changed values.
        try {
            streaming::ReadComponentBlocks(root_, std::move(blocks));
        } catch (const streaming::ReadFailure& failure) {
            reports_.push_back({{}, {}, Where(failure.Line) + ": " + failure.What});
        } catch (const Exception& error) {
            reports_.push_back({{}, {}, error.Message});
        }
    }

    // The text to write for `edit`: its new value, or the default it went back to.
    String TextOf(TComponent* component, const TFormEdit& edit) const {
        // An empty result tells Write that there is nothing it can assign. A removed list of lines
        // goes back to "()", which empties it.
        if (edit.Kind != TFormEditKind::Removed) return edit.Text;
        try {
            const streaming::PropertyTarget target =
                streaming::ResolveProperty(component, streaming::ParsePath(edit.Path), edit.Line);
            return target.Lines ? String("()") : DefaultPropertyValueToText(target.Prop);
        } catch (const streaming::ReadFailure&) {
            return {};
        }
    }

    // Writes one value through the caller's step; afterwards the edit holds the value as
    // the stored values keep it, or, when the write failed, as the file spells it.
    void Write(TFormEdit& edit) {
        TComponent* component = form_files::ComponentByKey(root_, edit.Component);
        if (component == nullptr) return Report(edit, "no such component: not written");
        const PropertyAssignment* assignment =
            edit.Kind == TFormEditKind::Removed ? nullptr : NewAssignment(edit);
        const bool integerList = assignment && streaming::IsIntegerList(component, *assignment);
        const String text = TextOf(component, edit);
        if (text.empty()) return Report(edit, "no default to go back to: kept");
        // The one step that changes the component. It is handed to options_.Write when the caller
        // gave one, which then decides what happens around it, and is run directly otherwise.
        auto assign = [&] {
            if (!integerList) return AssignPropertyText(component, edit.Path, text, root_);
            try {
                streaming::AssignIntegerList(component, *assignment);
            } catch (const streaming::ReadFailure& failure) {
                // Turned into an Exception so that the handler below reports it like any other
                // refused value.
                throw EReadError(failure.What);
            }
        };
        try {
            if (options_.Write)
                options_.Write({component, edit.Path, text}, assign);
            else
                assign();
        } catch (const Exception& error) {
            return Report(edit, error.Message);
        }
        // An empty Text makes FollowEdits keep no stored value. Otherwise the live value is read
        // back, because a setter may adjust what it is given. A removed edit stays as it is, since
        // its stored value is dropped.
        if (integerList)
            edit.Text.clear();  // the class keeps it; the stored values do not
        else if (edit.Kind != TFormEditKind::Removed)
            edit.Text = form_files::StoredTextAt(component, edit.Path, root_);
    }

    TComponent* root_;
    const TFormReload& reload_;
    const TFormReloadOptions& options_;
    // Has to be declared before blocks_, which is built from it and points into it.
    const ObjectBlock top_;    // of the new text
    const BlockIndex blocks_;  // of top_
    // A copy of the reload's edits, because Write changes their Text and the caller's reload is
    // const.
    std::vector<TFormEdit> edits_;
    std::vector<TFormReport> reports_;
};

}  // namespace

TFormReload DiffFormTexts(std::string_view current, std::string_view next,
                          std::string_view fileName) {
    TFormReload reload{{}, String(fileName), String(next), {}, {}};
    ObjectBlock after;
    try {
        // The new text is parsed first: if it does not read, the result holds the error with its
        // line and no edits, and the current text is not looked at.
        after = streaming::ParseForm(next);
    } catch (const streaming::ReadFailure& failure) {
        reload.Error = AtLine(fileName, failure.Line) + ": " + failure.What;
        return reload;
    }
    const ObjectBlock before = ParseProgramText(current);
    TextDiff(before, after, reload.Edits).Run();
    return reload;
}

TFormReload ReadFormFileChanges(std::string_view className) {
    const TFormFileLocation file = FindFormFile(className);
    // A missing file, a missing resource and an unreadable file are thrown; a syntax error in the
    // file comes back in the result's Error instead.
    if (!file.Exists) throw EReadError(MissingFormFileMessage(file));
    const String* current = FindFormResource(className);
    if (current == nullptr) throw EReadError(String(className) + " has no form resource");
    String next, error;
    if (!ReadFileText(file.Path, next, error))
        throw EReadError("cannot read " + file.Path + ": " + error);
    TFormReload reload = DiffFormTexts(*current, next, file.FileName);
    // Set only here; with it, ApplyFormReload registers the new text for the class.
    reload.ClassName = file.ClassName;
    return reload;
}

std::vector<TFormReport> ApplyFormReload(TComponent* root, const TFormReload& reload,
                                         const TFormReloadOptions& options) {
    // A text that did not read gives a single report without component or path, and the root stays
    // untouched. This also keeps ReloadTaking, which parses the text again, from meeting that
    // failure.
    if (!reload.Error.empty()) return {{{}, {}, reload.Error}};
    return ReloadTaking(root, reload, options).Run();
}

}  // namespace vcl
