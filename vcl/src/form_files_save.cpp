// Saving a root's live values into the text of its form file, changing only the bytes of
// what differs.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "form_files_internal.h"
#include "streaming_assign.h"
#include "streaming_write.h"
#include "vcl/forms.h"
#include "vcl/stored_values.h"
#include "vcl/streaming.h"

namespace vcl {

namespace {

using form_files::BlockIndex;
using streaming::ObjectBlock;
using streaming::PropertyAssignment;
using streaming::StoredSlot;
using streaming::TextLayout;

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Lines as the lexer counts them: LF, CRLF or a lone CR ends one.
class LineMap {
public:
    explicit LineMap(std::string_view text) : text_(text) {}

    size_t StartOf(size_t at) const {
        while (at > 0 && !IsLineBreak(text_[at - 1])) --at;
        return at;
    }
    // Where the line that holds `at` breaks (its end when it is the last).
    size_t BreakOf(size_t at) const {
        while (at < text_.size() && !IsLineBreak(text_[at])) ++at;
        return at;
    }
    // Where the line after the one that holds `at` begins.
    size_t NextStart(size_t at) const {
        at = BreakOf(at);
        if (at == text_.size()) return at;
        return at + (text_.compare(at, 2, "\r\n") == 0 ? 2 : 1);
    }
    String IndentOf(size_t at) const {
        const size_t start = StartOf(at);
        size_t end = start;
        while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t')) ++end;
        return String(text_.substr(start, end - start));
    }
    // True when only blanks stand before `at` on its line.
    bool StartsLine(size_t at) const {
        return IsBlank(text_.substr(StartOf(at), at - StartOf(at)));
    }
    // True when only blanks follow `at` on its line.
    bool EndsLine(size_t at) const { return IsBlank(text_.substr(at, BreakOf(at) - at)); }

private:
    std::string_view text_;
};

// The text's own line ending, and the indentation of one level as its top block's first
// line inside shows it.
TextLayout LayoutOf(std::string_view text, const ObjectBlock& top, const LineMap& lines) {
    TextLayout layout;
    const size_t lineBreak = text.find_first_of("\r\n");
    if (lineBreak != std::string_view::npos && text[lineBreak] == '\r')
        layout.Newline = lineBreak + 1 < text.size() && text[lineBreak + 1] == '\n' ? "\r\n" : "\r";
    size_t first = std::string_view::npos;
    if (!top.Properties.empty()) first = top.Properties.front().Begin;
    if (!top.Children.empty()) first = std::min(first, top.Children.front().Begin);
    if (first != std::string_view::npos && lines.StartsLine(first)) {
        const String outer = lines.IndentOf(top.Begin);
        const String inner = lines.IndentOf(first);
        if (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0)
            layout.Unit = inner.substr(outer.size());
    }
    return layout;
}

// In all drift, a value that the file left out has drifted only from a default that it
// can count on: an ordinal's declared one, any other kind's but a variant's (as the
// Changes window lists drift).
bool HasDeclaredDefault(const StoredSlot& slot) {
    if (slot.Lines) return true;
    switch (slot.Prop->PropType->Kind) {
        case tkInteger:
        case tkInt64:
        case tkChar:
        case tkWChar:
        case tkEnumeration:
            return slot.Prop->Default != NoDefault;
        case tkVariant:
            return false;
        default:
            return true;
    }
}

// What a program sets as it runs by design, which is no drift: a form is shown and
// hidden and its focus moves, and its form file only says how it starts.
bool IsRunningState(const StoredSlot& slot) {
    return !slot.Lines && Is<TCustomForm>(slot.Object) &&
           (slot.Prop->Name == TShortString("Visible") ||
            slot.Prop->Name == TShortString("ActiveControl"));
}

// True for what every object starts without: no handler, no reference, no lines, no
// variant.
bool StartsEmpty(const StoredSlot& slot) {
    if (slot.Lines) return true;
    const TTypeKind kind = slot.Prop->PropType->Kind;
    return kind == tkMethod || kind == tkClass || kind == tkVariant;
}

// True when a value at its default may lose its line: the class starts with it, being
// empty or the default its property declares. An empty string, a zero or an empty set
// without a declared default is written out instead, since a class may start with
// another (a font's name, a gain of 1).
bool StartsAtDefault(const StoredSlot& slot) {
    if (StartsEmpty(slot)) return true;
    const TTypeKind kind = slot.Prop->PropType->Kind;
    if (kind == tkString || kind == tkLString || kind == tkWString || kind == tkFloat) return false;
    return slot.Prop->Default != NoDefault;
}

// Why a slot is looked at: the caller listed it, it belongs to the object of a listed
// property that is not stored, or it is part of all drift.
enum class Look { Listed, Beside, Drift };

String UnwritableReason(const StoredSlot& slot, const TComponent* root) {
    switch (slot.Prop->PropType->Kind) {
        case tkMethod:
            return "the handler is not a published method of " + root->ClassName() +
                   ": not written";
        case tkClass:
            return "the component it refers to is not a named component of " + root->Name() +
                   ": not written";
        default:
            return "a form text cannot hold the value: not written";
    }
}

class SaveEngine {
public:
    SaveEngine(std::string_view text, TComponent* root, const TFormSaveOptions& options)
        : text_(text),
          root_(root),
          options_(options),
          top_(Parse(text)),
          blocks_(top_),
          lines_(text),
          layout_(LayoutOf(text, top_, lines_)),
          record_(FindStoredValues(root)),
          writer_(root, layout_) {}

    TFormSave Run() {
        FindComponents();
        if (options_.AllDrift)
            AllDrift();
        else
            Listed();
        Components();
        return Result();
    }

private:
    // One change of the text: the bytes [Begin, End) replaced. Of changes at one place,
    // insertions come first, property lines before blocks, each in its order.
    struct TextEdit {
        size_t Begin;
        size_t End;
        String Replacement;
        int Group;  // 0 for a property's line, 1 for a block
        size_t Order;
    };

    // What the engine writes parses: a text that would not is a fault of its own, and
    // nothing of it may reach a file.
    static void Verify(const String& text) {
        try {
            streaming::ParseForm(text);
        } catch (const streaming::ReadFailure& failure) {
            throw EWriteError("the saved text would not read: Line " + IntToStr(failure.Line) +
                              ": " + failure.What);
        }
    }

    static ObjectBlock Parse(std::string_view text) {
        try {
            return streaming::ParseForm(text);
        } catch (const streaming::ReadFailure& failure) {
            throw EReadError("Line " + IntToStr(failure.Line) + ": " + failure.What);
        }
    }

    // ---- Which components the text holds ---------------------------------------------

    // The live component of a named block of the text, when it is the same class.
    TComponent* LiveOf(const ObjectBlock& block) const {
        TComponent* component = root_->FindComponent(block.Name);
        return component && SameText(component->ClassName(), block.ClassName) ? component : nullptr;
    }

    void FindComponents() {
        for (const ObjectBlock* block : blocks_.Nested())
            if (TComponent* component = LiveOf(*block)) inFile_.insert(component);
        for (int i = 0; i < root_->ComponentCount(); ++i) {
            TComponent* component = root_->Components(i);
            if (inFile_.count(component)) continue;
            // A component of an ancestor's form text has its block in that text.
            const bool inAncestor = !component->Name().empty() && record_ &&
                                    record_->Find(component->Name()) &&
                                    !blocks_.Find(component->Name());
            if (!inAncestor) created_.push_back(component);
        }
    }

    bool IsCreated(const TComponent* component) const {
        return std::find(created_.begin(), created_.end(), component) != created_.end();
    }

    String Key(const TComponent* component) const {
        return component == root_ ? String() : component->Name();
    }
    String ShownName(const String& key) const { return key.empty() ? root_->Name() : key; }
    void Report(const String& key, const String& path, const String& what) {
        save_.Reports.push_back({ShownName(key), path, what});
    }

    // ---- Which properties to write ---------------------------------------------------

    void AllDrift() {
        auto walk = [&](TComponent* component) {
            streaming::ForEachStoredSlot(component, [&](const StoredSlot& slot) {
                if (!IsRunningState(slot)) Property(component, slot, Look::Drift);
            });
        };
        walk(root_);
        for (int i = 0; i < root_->ComponentCount(); ++i)
            if (inFile_.count(root_->Components(i))) walk(root_->Components(i));
    }

    void Listed() {
        for (const TPropertyRef& ref : options_.Properties) {
            TComponent* component = form_files::ComponentByKey(root_, ref.Component);
            if (component == nullptr || IsCreated(component)) {
                // Freed and created components are the business of their blocks.
                if (component == nullptr && !blocks_.Find(ref.Component))
                    Report(ref.Component, ref.Path, "no such component");
                continue;
            }
            bool found = false;
            streaming::ForEachStoredSlot(component, [&](const StoredSlot& slot) {
                if (found || !SameText(slot.Path, ref.Path)) return;
                found = true;
                Property(component, slot, Look::Listed, ref.Before);
            });
            if (!found) Unstored(component, ref.Path);
        }
    }

    // A listed path that is no stored value: a property that its object does not store
    // (a font's Size, a whole Font) is saved through what its setter may have changed,
    // the values of that object as the writer writes them where they differ from the
    // file's; a line the file has for the path goes, as the writer leaves it out (a font
    // that follows its parent's again). Without the values the object had when it was read, a value
    // that the file left out and that is at no default it declares (a font's Charset)
    // is written too.
    void Unstored(TComponent* component, const String& path) {
        const String key = Key(component);
        streaming::PropertyTarget target;
        try {
            target = streaming::ResolveProperty(component, streaming::ParsePath(path), 0);
        } catch (const streaming::ReadFailure& failure) {
            return Report(key, path, failure.What);
        }
        const bool isObject = !target.Lines && target.Prop->PropType->Kind == tkClass &&
                              !streaming::IsComponentReference(target);
        const String prefix = isObject ? path + "." : path.substr(0, path.rfind('.') + 1);
        const BlockIndex::Entry* entry = blocks_.Find(key);
        const PropertyAssignment* assignment =
            entry ? form_files::FindAssignment(*entry->Block, path) : nullptr;
        if (assignment && !isObject && handled_.insert(UpperCase(key + "." + path)).second)
            RemoveLine(key, path, *assignment);
        streaming::ForEachStoredSlot(component, [&](const StoredSlot& slot) {
            if (SameText(slot.Path.substr(0, prefix.size()), prefix))
                Property(component, slot, Look::Beside);
        });
    }

    const TStoredValue* Stored(const String& key, const String& path) const {
        const TStoredComponent* entry = record_ ? record_->Find(key) : nullptr;
        return entry ? entry->Find(path) : nullptr;
    }

    // Writes the slot when it differs from what the file stored; where the file stored
    // none, a listed one unless it is what it was before (TPropertyRef::Before), others
    // when they are not at their default, in all drift only a default that is declared.
    void Property(TComponent* component, const StoredSlot& slot, Look look,
                  const std::optional<String>& before = std::nullopt) {
        const String key = Key(component);
        const String& path = slot.Path;
        const TStoredValue* stored = Stored(key, path);
        if (look == Look::Drift && !stored && !HasDeclaredDefault(slot)) return;
        const bool isDefault = streaming::IsDefaultSlot(slot);
        const bool omitted = isDefault && StartsAtDefault(slot);  // the writer leaves it out
        const String live = streaming::SlotText(slot, root_);
        if (stored) {
            if (live == stored->Text) return;
        } else if (look == Look::Listed) {
            if ((before && live == *before) || (isDefault && StartsEmpty(slot))) return;
        } else if (isDefault) {
            return;
        }
        if (!handled_.insert(UpperCase(key + "." + path)).second) return;
        if (!isDefault && live.empty()) return Report(key, path, UnwritableReason(slot, root_));
        const BlockIndex::Entry* entry = blocks_.Find(key);
        if (entry == nullptr)
            return Report(key, path, "its block is in the form file of an ancestor: not written");
        const PropertyAssignment* assignment = form_files::FindAssignment(*entry->Block, path);
        if (omitted && assignment) return RemoveLine(key, path, *assignment);
        if (live.empty()) return Report(key, path, "the default cannot be written: not written");
        if (assignment) return ReplaceValue(key, *assignment, slot);
        InsertLine(key, *entry->Block, slot);
    }

    void AddEdit(TFormEditKind kind, const String& key, const String& path, const String& text,
                 size_t at) {
        edits_.push_back({{kind, key, path, text, {}, 0}, at});
    }

    void RemoveLine(const String& key, const String& path, const PropertyAssignment& assignment) {
        const size_t end = assignment.Assigned.End;
        if (lines_.StartsLine(assignment.Begin) && lines_.EndsLine(end)) {
            Change(lines_.StartOf(assignment.Begin), lines_.NextStart(end), {}, 0, 0);
        } else {
            size_t after = end;
            while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t')) ++after;
            Change(assignment.Begin, after, {}, 0, 0);
        }
        AddEdit(TFormEditKind::Removed, key, path, {}, assignment.Begin);
    }

    void ReplaceValue(const String& key, const PropertyAssignment& assignment,
                      const StoredSlot& slot) {
        const String itemIndent = lines_.IndentOf(assignment.Begin) + layout_.Unit;
        Change(assignment.Assigned.Begin, assignment.Assigned.End,
               streaming::LaidOutSlotText(slot, root_, itemIndent, layout_), 0, 0);
        AddEdit(TFormEditKind::Changed, key, slot.Path, streaming::SlotText(slot, root_),
                assignment.Begin);
    }

    // The indentation of the lines inside `block`: as its first line inside has it, else
    // one level deeper than the block's own.
    String InnerIndent(const ObjectBlock& block) const {
        size_t first = std::string_view::npos;
        if (!block.Properties.empty()) first = block.Properties.front().Begin;
        if (!block.Children.empty()) first = std::min(first, block.Children.front().Begin);
        if (first != std::string_view::npos && lines_.StartsLine(first))
            return lines_.IndentOf(first);
        return lines_.IndentOf(block.Begin) + layout_.Unit;
    }

    // The writer's order of the slots of `component`, by path in upper case.
    const std::unordered_map<String, size_t>& OrderOf(const TComponent* component) {
        const auto [it, added] = orders_.try_emplace(component);
        auto& order = it->second;
        if (added) {
            size_t position = 0;
            streaming::ForEachStoredSlot(component, [&](const StoredSlot& slot) {
                order.emplace(UpperCase(slot.Path), position++);
            });
        }
        return order;
    }

    // A new line after the last one of the block that the writer writes before it, or
    // else first in the block.
    void InsertLine(const String& key, const ObjectBlock& block, const StoredSlot& slot) {
        const auto& order = OrderOf(form_files::ComponentByKey(root_, key));
        const size_t position = order.at(UpperCase(slot.Path));
        size_t after = block.Begin;
        for (const PropertyAssignment& assignment : block.Properties) {
            auto it = order.find(UpperCase(form_files::JoinedPath(assignment.Path)));
            if (it != order.end() && it->second < position) after = assignment.Assigned.End;
        }
        const String indent = InnerIndent(block);
        const String line =
            indent + slot.Path + " = " +
            streaming::LaidOutSlotText(slot, root_, indent + layout_.Unit, layout_) +
            layout_.Newline;
        const size_t at = lines_.NextStart(after);
        Change(at, at, line, 0, position);
        AddEdit(TFormEditKind::Added, key, slot.Path, streaming::SlotText(slot, root_), at);
    }

    void Change(size_t begin, size_t end, String replacement, int group, size_t order) {
        changes_.push_back({begin, end, std::move(replacement), group, order});
    }

    // ---- Components created and freed ------------------------------------------------

    void Components() {
        for (const ObjectBlock* block : blocks_.Nested())
            if (!LiveOf(*block)) Freed(*block);
        for (size_t order = 0; order < created_.size(); ++order) Created(created_[order], order);
    }

    bool IsInsideRemoved(const ObjectBlock& block) const {
        for (const ObjectBlock* removed : removed_)
            if (block.Begin > removed->Begin && block.End <= removed->End) return true;
        return false;
    }

    // The live component whose block lies inside `block`, nil when none.
    const ObjectBlock* LiveInside(const ObjectBlock& block) const {
        for (const ObjectBlock& child : block.Children) {
            if (!child.Name.empty() && LiveOf(child)) return &child;
            if (const ObjectBlock* live = LiveInside(child)) return live;
        }
        return nullptr;
    }

    void Freed(const ObjectBlock& block) {
        if (!options_.IncludeComponents)
            return Report(block.Name, {}, "freed since loading: its block stays");
        if (IsInsideRemoved(block)) {
            AddEdit(TFormEditKind::ComponentRemoved, block.Name, {}, block.ClassName, block.Begin);
            return;
        }
        if (const ObjectBlock* live = LiveInside(block))
            return Report(block.Name, {},
                          "freed since loading, but its block holds the block of " + live->Name +
                              ": its block stays");
        Change(lines_.StartsLine(block.Begin) ? lines_.StartOf(block.Begin) : block.Begin,
               lines_.EndsLine(block.End) ? lines_.NextStart(block.End) : block.End, {}, 1, 0);
        removed_.push_back(&block);
        AddEdit(TFormEditKind::ComponentRemoved, block.Name, {}, block.ClassName, block.Begin);
    }

    // The first component nested in `component` (at any depth) that is not created.
    const TComponent* KnownInside(const TComponent* component) const {
        for (const TComponent* child : writer_.NestedIn(component)) {
            if (!IsCreated(child)) return child;
            if (const TComponent* known = KnownInside(child)) return known;
        }
        return nullptr;
    }

    void Created(TComponent* component, size_t order) {
        const String& name = component->Name();
        if (name.empty()) {
            save_.Reports.push_back({{},
                                     {},
                                     "an unnamed " + component->ClassName() +
                                         " created at run time cannot be written"});
            return;
        }
        if (!options_.IncludeComponents)
            return Report(name, {}, "created at run time: its block is not written");
        const TComponent* enclosing = writer_.EnclosingOf(component);
        if (IsCreated(enclosing)) return;  // written with the block of its enclosing one
        const BlockIndex::Entry* parent = blocks_.Find(Key(enclosing));
        if (parent == nullptr)
            return Report(name, {},
                          "its parent's block is in the form file of an ancestor: not written");
        if (const TComponent* known = KnownInside(component))
            return Report(name, {},
                          known->Name() + " moved into it since loading: its block is not written");
        const size_t endWord = parent->Block->End - 3;  // `end`
        const bool ownLine = lines_.StartsLine(endWord);
        const String indent = InnerIndent(*parent->Block);
        String block = writer_.Block(component, indent);
        if (!ownLine) block = layout_.Newline + block;
        Change(ownLine ? lines_.StartOf(endWord) : endWord,
               ownLine ? lines_.StartOf(endWord) : endWord, std::move(block), 1, order);
        Added(component, Key(enclosing), endWord);
    }

    // The edits of a written block: the component's, then those nested in it.
    void Added(const TComponent* component, const String& parentKey, size_t at) {
        AddEdit(TFormEditKind::ComponentAdded, component->Name(), {}, component->ClassName(), at);
        edits_.back().Edit.Parent = parentKey;
        for (const TComponent* child : writer_.NestedIn(component))
            if (!child->Name().empty()) Added(child, component->Name(), at);
    }

    // ---- The new text --------------------------------------------------------------------

    TFormSave Result() {
        std::stable_sort(changes_.begin(), changes_.end(),
                         [](const TextEdit& a, const TextEdit& b) {
                             const bool aInserts = a.Begin == a.End;
                             const bool bInserts = b.Begin == b.End;
                             if (a.Begin != b.Begin) return a.Begin < b.Begin;
                             if (aInserts != bInserts) return aInserts;
                             if (a.Group != b.Group) return a.Group < b.Group;
                             return a.Order < b.Order;
                         });
        String out;
        out.reserve(text_.size() + 256);
        size_t copied = 0;
        for (const TextEdit& change : changes_) {
            out.append(text_.substr(copied, change.Begin - copied));
            out += change.Replacement;
            copied = change.End;
        }
        out.append(text_.substr(copied));
        std::stable_sort(edits_.begin(), edits_.end(),
                         [](const PlacedEdit& a, const PlacedEdit& b) { return a.At < b.At; });
        for (PlacedEdit& placed : edits_) save_.Edits.push_back(std::move(placed.Edit));
        save_.Text = changes_.empty() ? String(text_) : std::move(out);
        if (!changes_.empty()) Verify(save_.Text);
        return std::move(save_);
    }

    struct PlacedEdit {
        TFormEdit Edit;
        size_t At;  // where in the old text, for the order of the edits
    };

    std::string_view text_;
    TComponent* root_;
    const TFormSaveOptions& options_;
    const ObjectBlock top_;
    const BlockIndex blocks_;  // of top_
    const LineMap lines_;      // of text_
    const TextLayout layout_;
    const TStoredValues* record_;
    streaming::FormWriter writer_;
    std::unordered_set<const TComponent*> inFile_;  // the root's components with a block
    std::vector<TComponent*> created_;  // with no block in any text, in their owner's order
    std::unordered_map<const TComponent*, std::unordered_map<String, size_t>> orders_;
    std::unordered_set<String> handled_;  // "KEY.PATH" of the properties written or reported
    std::vector<const ObjectBlock*> removed_;
    std::vector<TextEdit> changes_;
    std::vector<PlacedEdit> edits_;
    TFormSave save_;
};

}  // namespace

TFormSave SaveFormText(std::string_view text, TComponent* root, const TFormSaveOptions& options) {
    return SaveEngine(text, root, options).Run();
}

}  // namespace vcl
