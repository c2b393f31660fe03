// The form reader: builds a component tree from parsed form texts, or leaves nothing of
// it behind.
#include <algorithm>
#include <atomic>
#include <deque>
#include <iostream>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>

#include "name_suggestion.h"
#include "streaming_assign.h"
#include "streaming_read.h"
#include "streaming_syntax.h"
#include "vcl/stored_values.h"
#include "vcl/streaming.h"

namespace vcl {

namespace streaming {

namespace {

[[noreturn]] void Fail(int line, const String& what) {
    throw ReadFailure{line, what};
}

// Runs a step of the protocol (naming, parenting), turning what it raises into a failure
// of `line`.
template <class Step>
void Guarded(int line, Step step) {
    try {
        step();
    } catch (const Exception& error) {
        Fail(line, error.Message);
    }
}

// True when `object`'s class is `className` or derives from a class of that name.
bool IsOfClass(const TObject* object, const String& className) {
    for (TClass cls = object->ClassType(); cls; cls = cls->ClassParent())
        if (SameText(cls->ClassName(), className)) return true;
    return false;
}

// A name close to a registered class's is a typo; any other may be a class whose object
// file the linker left out: one of a static library that only form files name.
String UnknownClass(const String& name) {
    std::vector<String> names;
    for (TClass cls : RegisteredClasses()) names.push_back(cls->ClassName());
    String closest = detail::DidYouMean(name, names);
    if (closest.empty())
        closest =
            " (no class of that name is registered; one of a static library that only form files "
            "name is left out by the linker unless the program links it with vcl_link_classes)";
    return "unknown class '" + name + "'" + closest;
}

TClass CreatableClass(const ObjectBlock& block) {
    TClass cls = GetClass(block.ClassName);
    if (cls == nullptr) Fail(block.Line, UnknownClass(block.ClassName));
    if (!cls->InheritsFrom(TComponent::StaticClass()))
        Fail(block.Line, "class '" + block.ClassName + "' is not a component");
    if (!cls->CanCreate()) Fail(block.Line, "class '" + block.ClassName + "' cannot be created");
    return cls;
}

// One read of one or more form texts into one root. Until Finish succeeds, the
// destructor undoes the read: the components it created are freed.
class FormReading {
public:
    // Reads into `root`, or constructs the top object with `owner` when `root` is nil.
    FormReading(TComponent* owner, TComponent* root) : owner_(owner), root_(root) {
        if (root_)
            for (int i = 0; i < root_->ComponentCount(); ++i) present_.insert(root_->Components(i));
    }
    FormReading(const FormReading&) = delete;
    FormReading& operator=(const FormReading&) = delete;
    ~FormReading() {
        if (!finished_) Undo();
    }

    void Read(ObjectBlock text) {
        const ObjectBlock& top = texts_.emplace_back(std::move(text));
        if (root_)
            ReadIntoRoot(top);
        else
            ReadNewTop(top);
    }

    // Reads `block` as a new component nested in `parent`, one of the root's.
    void ReadNested(TComponent* parent, ObjectBlock block) {
        ReadChild(parent, texts_.emplace_back(std::move(block)));
    }

    // Assigns the component references, once every component of the tree exists. A
    // reference that fails raises ReadFailure; FailedText then tells which text (in the
    // order of Read) holds it.
    void ResolveReferences() {
        for (const Fixup& fixup : fixups_) {
            const PropertyAssignment& assignment = *fixup.Assignment;
            failedText_ = fixup.Text;
            PropertyTarget target =
                ResolveProperty(fixup.Instance, assignment.Path, assignment.Line);
            AssignReference(target, assignment.Assigned, root_);
            Remember(fixup.Instance, assignment.Path, target);
        }
        fixups_.clear();
    }
    size_t FailedText() const { return failedText_; }

    // Where the object block of a component read but the root is: its text (in the
    // order of Read) and line.
    struct Origin {
        size_t Text;
        int Line;
    };
    // The components read but the root, in the order they were read.
    const std::vector<std::pair<TComponent*, Origin>>& Children() const { return children_; }

    // Resolves what references are left, then runs Loaded for every component read. The
    // root's runs last and the root stays loading until then: what it works out from
    // its controls (its scroll range, say) it works out once, from where their own
    // Loaded put them, rather than again for each of them.
    TComponent* Finish() {
        ResolveReferences();
        // read_ starts with the root, unless the read only adds components to it.
        const bool withRoot = !read_.empty() && read_.front() == root_;
        const auto children = std::span(read_).subspan(withRoot ? 1 : 0);
        for (TComponent* component : children) component->SetLoadingState(false);
        for (TComponent* component : children) component->Loaded();
        if (withRoot) {
            root_->SetLoadingState(false);
            root_->Loaded();
        }
        finished_ = true;
        StoreRemembered();
        RecordStoredValues(root_, std::move(stored_));
        return root_;
    }

private:
    // A component reference, assigned once every component of the tree exists.
    struct Fixup {
        TComponent* Instance;
        const PropertyAssignment* Assignment;
        size_t Text;
    };

    // Each component read is entered once, in the order it is first met. A child this
    // read creates is new; a component met again (the root, or an inherited one, in
    // each text that holds it) is known by the set when it was there before the read,
    // and else by its loading state, which only the read that entered it sets.
    void Enter(TComponent* component) {
        component->SetLoadingState(true);
        read_.push_back(component);
    }
    void EnterAgain(TComponent* component) {
        const bool before = component == root_ || present_.count(component) != 0;
        if (before ? reentered_.insert(component).second : !component->Loading()) Enter(component);
    }

    void ReadIntoRoot(const ObjectBlock& top) {
        if (!IsOfClass(root_, top.ClassName))
            Fail(top.Line, "cannot read a " + top.ClassName + " into a " + root_->ClassName());
        EnterAgain(root_);
        Guarded(top.Line, [&] { NameRoot(top.Name); });
        ReadBody(root_, top);
    }

    // The root takes the text's name, made unique among its owner's components.
    void NameRoot(const String& name) {
        if (name.empty() || name == root_->Name()) return;
        TComponent* owner = root_->Owner();
        String unique = name;
        for (int n = 1; owner; ++n) {
            TComponent* holder = owner->FindComponent(unique);
            if (holder == nullptr || holder == root_) break;
            unique = name + "_" + IntToStr(n);
        }
        root_->SetName(unique);
    }

    void ReadNewTop(const ObjectBlock& top) {
        if (top.Kind == BlockKind::Inherited)
            Fail(top.Line, "no component to read the inherited " + top.ClassName + " into");
        TClass cls = CreatableClass(top);
        if (owner_ && owner_->FindComponent(top.Name))
            Fail(top.Line, "duplicate name '" + top.Name + "'");
        root_ = created_ = Construct(cls, owner_, top.Line);
        EnterAgain(root_);
        Guarded(top.Line, [&] { root_->SetName(top.Name); });
        ReadBody(root_, top);
    }

    // A constructor's exception passes unchanged; a component that did not join its
    // owner could not be freed with it and is refused.
    TComponent* Construct(TClass cls, TComponent* owner, int line) {
        TComponent* component = cls->Create(owner);
        if (owner != nullptr && component->Owner() != owner) {
            delete component;
            Fail(line, "class '" + cls->ClassName() + "' did not join its owner");
        }
        return component;
    }

    // The key of `instance` in the stored values: empty for the root; an unnamed
    // component has none.
    std::optional<String> StoredName(const TComponent* instance) const {
        if (instance == root_) return String();
        if (instance->Name().empty()) return std::nullopt;
        return instance->Name();
    }

    // The entry of `instance`, nil when it has none; the last one is kept at hand, as
    // the properties of one component come one after another.
    TStoredComponent* StoredEntry(const TComponent* instance) {
        if (instance != enteredInstance_) {
            std::optional<String> name = StoredName(instance);
            enteredInstance_ = instance;
            enteredEntry_ = name ? &stored_.Entry(*name) : nullptr;
        }
        return enteredEntry_;
    }

    // Notes the value just assigned at `path`, to be kept as the form text writes it
    // once the read is done: a form applies the client size it read in its Loaded, and
    // a control sizes itself to its contents there, so the value read back then is the
    // one the component starts with.
    void Remember(const TComponent* instance, const std::vector<String>& path,
                  const PropertyTarget& target) {
        TStoredComponent* entry = StoredEntry(instance);
        if (entry == nullptr) return;
        String joined;
        for (const String& step : path) joined.append(joined.empty() ? "" : ".").append(step);
        const TObject* holder = target.Lines ? target.Lines : target.Object;
        remembered_.push_back({entry, std::move(joined), target, holder->ObjectId()});
    }

    // Keeps each value noted, in the order it was assigned, as the form text writes it
    // now. The read is done: a value held by a sub-object that a Loaded freed, or one
    // whose getter raises, keeps nothing, and the others are still kept.
    void StoreRemembered() {
        // The values of one object come one after another: its liveness is looked up once.
        const TObject* checked = nullptr;
        TObjectId checkedId = 0;
        bool alive = false;
        for (Remembered& value : remembered_) {
            const PropertyTarget& target = value.Target;
            const TObject* holder = target.Lines ? target.Lines : target.Object;
            if (holder != checked || value.Holder != checkedId) {
                checked = holder;
                checkedId = value.Holder;
                alive = FindLiveObject(holder, value.Holder) != nullptr;
            }
            if (!alive) continue;
            String text;
            try {
                text = target.Lines ? StringListToText(*target.Lines)
                                    : PropertyValueToText(target.Object, target.Prop, root_);
                if (!target.Lines && !IsStoredProp(target.Object, target.Prop))
                    StoreViewedValues(*value.Entry, value.Path, *target.Object);
            } catch (const Exception&) {
                continue;
            }
            value.Entry->Store(std::move(value.Path), std::move(text));
        }
        remembered_.clear();
    }

    // A value the text set that is not stored itself, such as a check box's Checked, is
    // a view of values that are (its State): those the text did not set are kept too, as
    // the read left them, so that what the text set is not taken for a change of them.
    void StoreViewedValues(TStoredComponent& entry, const String& path, const TObject& object) {
        const String prefix = path.substr(0, path.rfind('.') + 1);
        for (PPropInfo prop : GetPropList(&object)) {
            if (!prop->Readable() || !prop->Writable() || prop->PropType->Kind == tkClass ||
                !IsStoredProp(&object, prop))
                continue;
            String other = prefix + prop->Name.str();
            if (entry.Find(other) == nullptr)
                entry.Store(std::move(other), PropertyValueToText(&object, prop, root_));
        }
    }

    void ReadBody(TComponent* instance, const ObjectBlock& block) {
        StoredEntry(instance);
        for (const PropertyAssignment& assignment : block.Properties)
            ReadProperty(instance, assignment);
        for (const ObjectBlock& child : block.Children) {
            if (child.Kind == BlockKind::Inherited)
                ReadInherited(child);
            else
                ReadChild(instance, child);
        }
    }

    void ReadProperty(TComponent* instance, const PropertyAssignment& assignment) {
        if (IsIntegerList(instance, assignment)) return AssignIntegerList(instance, assignment);
        PropertyTarget target = ResolveProperty(instance, assignment.Path, assignment.Line);
        if (IsComponentReference(target)) {
            fixups_.push_back({instance, &assignment, texts_.size() - 1});
            return;
        }
        AssignValue(target, assignment.Assigned, root_);
        Remember(instance, assignment.Path, target);
    }

    // A component of the root that an ancestor's form made: read again, not created.
    void ReadInherited(const ObjectBlock& block) {
        TComponent* existing = root_->FindComponent(block.Name);
        if (existing == nullptr)
            Fail(block.Line, "no inherited component '" + block.Name + "' in " +
                                 root_->ClassName() +
                                 detail::DidYouMean(block.Name, ComponentNames(root_)));
        if (!IsOfClass(existing, block.ClassName))
            Fail(block.Line, "type mismatch: inherited component '" + block.Name + "' is a " +
                                 existing->ClassName() + ", not a " + block.ClassName);
        EnterAgain(existing);
        children_.push_back({existing, {texts_.size() - 1, block.Line}});
        ReadBody(existing, block);
    }

    void ReadChild(TComponent* parent, const ObjectBlock& block) {
        TClass cls = CreatableClass(block);
        if (root_->FindComponent(block.Name))
            Fail(block.Line, "duplicate name '" + block.Name + "'");
        CheckField(cls, block);
        TComponent* component = Construct(cls, root_, block.Line);
        Enter(component);
        children_.push_back({component, {texts_.size() - 1, block.Line}});
        Guarded(block.Line, [&] {
            component->SetName(block.Name);
            component->SetParentComponent(parent);
        });
        ReadBody(component, block);
    }

    // The root's published field of the component's name must be able to hold it.
    void CheckField(TClass cls, const ObjectBlock& block) const {
        if (block.Name.empty()) return;
        for (TClass owner = root_->ClassType(); owner; owner = owner->ClassParent()) {
            const TFieldEntry* field = owner->FindField(block.Name);
            if (field == nullptr) continue;
            if (!cls->InheritsFrom(field->FieldClass()))
                Fail(block.Line, "type mismatch: field '" + block.Name + "' of " +
                                     root_->ClassName() + " holds a " +
                                     field->FieldClass()->ClassName() + ", not a " +
                                     cls->ClassName());
            return;
        }
    }

    // Frees what the read created, newest first, until the root has only the components
    // it had; a component freed with another one is not looked at again.
    void Undo() {
        for (TComponent* component : read_) component->SetLoadingState(false);
        if (created_) {
            delete created_;
            return;
        }
        if (root_ == nullptr) return;
        for (;;) {
            TComponent* gained = nullptr;
            for (int i = root_->ComponentCount() - 1; i >= 0 && gained == nullptr; --i) {
                TComponent* component = root_->Components(i);
                if (present_.count(component) == 0) gained = component;
            }
            if (gained == nullptr) return;
            // Leaving the root first clears the root's field while the component is
            // still of its own class.
            root_->RemoveComponent(gained);
            delete gained;
        }
    }

    TComponent* owner_;
    TComponent* root_;
    TComponent* created_ = nullptr;
    std::unordered_set<const TComponent*> present_;    // the root's components before the read
    std::vector<TComponent*> read_;                    // in the order they were read
    std::unordered_set<const TComponent*> reentered_;  // of those there before the read
    std::vector<std::pair<TComponent*, Origin>> children_;
    std::vector<Fixup> fixups_;
    std::deque<ObjectBlock> texts_;  // kept while fixups point into them
    size_t failedText_ = 0;
    // A value assigned, until the read is done; the entries stay where they are.
    struct Remembered {
        TStoredComponent* Entry;
        String Path;
        PropertyTarget Target;
        TObjectId Holder;  // of the object that holds the value
    };

    TStoredValues stored_;  // recorded for the root once the read finishes
    const TComponent* enteredInstance_ = nullptr;
    TStoredComponent* enteredEntry_ = nullptr;
    std::vector<Remembered> remembered_;
    bool finished_ = false;
};

// Runs a read, turning its failure into EReadError with the message `describe` makes.
template <class Read, class Describe>
auto Reporting(Read read, Describe describe) {
    try {
        return read();
    } catch (const ReadFailure& failure) {
        throw EReadError(describe(failure));
    }
}

String LineMessage(const ReadFailure& failure) {
    return "Line " + IntToStr(failure.Line) + ": " + failure.What;
}

// One form resource of a class of the instance being read. The text is the registered
// one, parsed before any component of the read is made.
struct FormText {
    TClass Class;
    const String* Text;
    String FileName;

    // "FILE:N: what" for a text from a form file, else "Line N: what (form resource of
    // TClass)"; without a line, "FILE: what" or "what (form resource of TClass)".
    String Describe(const ReadFailure& failure) const {
        if (!FileName.empty())
            return FileName + (failure.Line > 0 ? ":" + IntToStr(failure.Line) : String()) + ": " +
                   failure.What;
        const String source = " (form resource of " + Class->ClassName() + ")";
        return (failure.Line > 0 ? LineMessage(failure) : failure.What) + source;
    }
};

// The form resources of `instance`'s class and its ancestors below `rootAncestor`, the
// most distant ancestor first.
std::vector<FormText> FormTextsOf(const TComponent* instance, TClass rootAncestor) {
    std::vector<FormText> chain;
    for (TClass cls = instance->ClassType(); cls && cls != rootAncestor; cls = cls->ClassParent())
        if (const String* text = FindFormResource(cls->ClassName()))
            chain.insert(chain.begin(), {cls, text, FormResourceFileName(cls->ClassName())});
    return chain;
}

std::atomic<TFormFieldCheck> fieldCheck{TFormFieldCheck::Raise};

// The published fields of the classes below `rootAncestor` that no component read
// fills, and the named components read that no such field holds, one message each.
std::vector<String> FieldMismatches(const TComponent* root, TClass rootAncestor,
                                    const FormReading& reading,
                                    const std::vector<FormText>& chain) {
    auto hasField = [&](const String& name) {
        for (TClass cls = root->ClassType(); cls && cls != rootAncestor; cls = cls->ClassParent())
            if (cls->FindField(name)) return true;
        return false;
    };
    const auto& children = reading.Children();
    auto childName = [&](size_t at) -> std::string_view { return children[at].first->Name(); };
    detail::NameIndex readNames;
    for (size_t at = 0; at < children.size(); ++at) readNames.Add(at, childName);
    auto isRead = [&](const String& name) {
        return readNames.Find(name, childName) != detail::NameIndex::npos;
    };
    std::vector<String> mismatches;
    for (const auto& [component, origin] : children)
        if (!component->Name().empty() && !hasField(component->Name()))
            mismatches.push_back(chain[origin.Text].Describe(
                {origin.Line, "component '" + component->Name() + "' has no published field in " +
                                  root->ClassName()}));
    // A field is reported against the text of the class that declares it, or the
    // instance's own text when that class has none.
    for (TClass cls = root->ClassType(); cls && cls != rootAncestor; cls = cls->ClassParent()) {
        auto own = std::ranges::find(chain, cls, &FormText::Class);
        const FormText& text = own != chain.end() ? *own : chain.back();
        for (const TFieldEntry& field : cls->OwnFields())
            if (!isRead(field.Name))
                mismatches.push_back(
                    text.Describe({0, "no component fills the published field '" + field.Name +
                                          "' of " + cls->ClassName()}));
    }
    return mismatches;
}

}  // namespace

void ReadComponentBlocks(TComponent* root,
                         std::vector<std::pair<TComponent*, ObjectBlock>> blocks) {
    FormReading reading(root->Owner(), root);
    for (auto& [parent, block] : blocks) reading.ReadNested(parent, std::move(block));
    reading.Finish();
}

}  // namespace streaming

TComponent* ReadComponentFromText(const String& text, TComponent* owner, TComponent* root) {
    return streaming::Reporting(
        [&] {
            streaming::ObjectBlock top = streaming::ParseForm(text);
            streaming::FormReading reading(owner, root);
            reading.Read(std::move(top));
            return reading.Finish();
        },
        streaming::LineMessage);
}

void ReadRootFromText(TComponent* instance, const String& text) {
    ReadComponentFromText(text, instance->Owner(), instance);
}

bool InitInheritedComponent(TComponent* instance, TClass rootAncestor) {
    using namespace streaming;
    const std::vector<FormText> chain = FormTextsOf(instance, rootAncestor);
    if (chain.empty()) return false;
    std::vector<ObjectBlock> texts;
    for (const FormText& form : chain)
        texts.push_back(
            Reporting([&] { return ParseForm(*form.Text); },
                      [&](const ReadFailure& failure) { return form.Describe(failure); }));
    FormReading reading(instance->Owner(), instance);
    for (size_t i = 0; i < chain.size(); ++i)
        Reporting([&] { reading.Read(std::move(texts[i])); },
                  [&](const ReadFailure& failure) { return chain[i].Describe(failure); });
    Reporting(
        [&] { reading.ResolveReferences(); },
        [&](const ReadFailure& failure) { return chain[reading.FailedText()].Describe(failure); });
    const std::vector<String> mismatches = FieldMismatches(instance, rootAncestor, reading, chain);
    if (!mismatches.empty() && FormFieldCheck() == TFormFieldCheck::Raise) {
        String message;
        for (const String& mismatch : mismatches)
            message += (message.empty() ? "" : "\n") + mismatch;
        throw EReadError(message);
    }
    reading.Finish();
    for (const String& mismatch : mismatches) std::cerr << "warning: " << mismatch << '\n';
    return true;
}

void SetFormFieldCheck(TFormFieldCheck check) {
    streaming::fieldCheck = check;
}

TFormFieldCheck FormFieldCheck() {
    return streaming::fieldCheck;
}

}  // namespace vcl
