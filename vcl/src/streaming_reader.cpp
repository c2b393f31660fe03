// The form reader: builds a component tree from parsed form texts, or leaves nothing of
// it behind.
#include <deque>
#include <unordered_set>

#include "streaming_assign.h"
#include "streaming_syntax.h"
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

TClass CreatableClass(const ObjectBlock& block) {
    TClass cls = GetClass(block.ClassName);
    if (cls == nullptr) Fail(block.Line, "unknown class '" + block.ClassName + "'");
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

    // Resolves the component references, then runs Loaded for every component read.
    TComponent* Finish() {
        for (const Fixup& fixup : fixups_) {
            const PropertyAssignment& assignment = *fixup.Assignment;
            AssignReference(ResolveProperty(fixup.Instance, assignment.Path, assignment.Line),
                            assignment.Assigned, root_);
        }
        for (TComponent* component : read_) component->SetLoadingState(false);
        for (TComponent* component : read_) component->Loaded();
        finished_ = true;
        return root_;
    }

private:
    // A component reference, assigned once every component of the tree exists.
    struct Fixup {
        TComponent* Instance;
        const PropertyAssignment* Assignment;
    };

    void Enter(TComponent* component) {
        component->SetLoadingState(true);
        if (entered_.insert(component).second) read_.push_back(component);
    }

    void ReadIntoRoot(const ObjectBlock& top) {
        if (!IsOfClass(root_, top.ClassName))
            Fail(top.Line, "cannot read a " + top.ClassName + " into a " + root_->ClassName());
        Enter(root_);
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
        Enter(root_);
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

    void ReadBody(TComponent* instance, const ObjectBlock& block) {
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
        if (IsIntegerList(instance, assignment)) return ReadIntegerList(instance, assignment);
        PropertyTarget target = ResolveProperty(instance, assignment.Path, assignment.Line);
        if (IsComponentReference(target))
            fixups_.push_back({instance, &assignment});
        else
            AssignValue(target, assignment.Assigned, root_);
    }

    // A list under a name that is no published property: one the class keeps itself.
    static bool IsIntegerList(TComponent* instance, const PropertyAssignment& assignment) {
        return assignment.Path.size() == 1 && assignment.Assigned.Kind == ValueKind::List &&
               GetPropInfo(instance, assignment.Path[0]) == nullptr;
    }

    static void ReadIntegerList(TComponent* instance, const PropertyAssignment& assignment) {
        std::vector<int64_t> values;
        bool integers = true;
        for (const Value& item : assignment.Assigned.Items) {
            integers = integers && item.Kind == ValueKind::Integer;
            if (integers && item.Magnitude > uint64_t(INT32_MAX))
                Fail(item.Line, "integer out of range in the list '" + assignment.Path[0] +
                                    "' of " + instance->ClassName());
            auto magnitude = static_cast<int64_t>(item.Magnitude);
            values.push_back(item.Negative ? -magnitude : magnitude);
        }
        bool taken = false;
        try {
            taken = integers && instance->ReadIntegerList(assignment.Path[0], values);
        } catch (const Exception& error) {
            Fail(assignment.Line, "cannot assign '" + assignment.Path[0] + "' of " +
                                      instance->ClassName() + ": " + error.Message);
        }
        if (!taken)
            Fail(assignment.Line,
                 "unknown property '" + assignment.Path[0] + "' of " + instance->ClassName());
    }

    // A component of the root that an ancestor's form made: read again, not created.
    void ReadInherited(const ObjectBlock& block) {
        TComponent* existing = root_->FindComponent(block.Name);
        if (existing == nullptr)
            Fail(block.Line,
                 "no inherited component '" + block.Name + "' in " + root_->ClassName());
        if (!IsOfClass(existing, block.ClassName))
            Fail(block.Line, "type mismatch: inherited component '" + block.Name + "' is a " +
                                 existing->ClassName() + ", not a " + block.ClassName);
        Enter(existing);
        ReadBody(existing, block);
    }

    void ReadChild(TComponent* parent, const ObjectBlock& block) {
        TClass cls = CreatableClass(block);
        if (root_->FindComponent(block.Name))
            Fail(block.Line, "duplicate name '" + block.Name + "'");
        CheckField(cls, block);
        TComponent* component = Construct(cls, root_, block.Line);
        Enter(component);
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
    std::unordered_set<const TComponent*> present_;  // the root's components before the read
    std::vector<TComponent*> read_;                  // in the order they were read
    std::unordered_set<const TComponent*> entered_;
    std::vector<Fixup> fixups_;
    std::deque<ObjectBlock> texts_;  // kept while fixups point into them
    bool finished_ = false;
};

// Runs a read, turning its failure into EReadError; `source` names the text for a
// message when it is not the caller's own.
template <class Read>
auto Reporting(const String& source, Read read) {
    try {
        return read();
    } catch (const ReadFailure& failure) {
        throw EReadError("Line " + IntToStr(failure.Line) + ": " + failure.What + source);
    }
}

}  // namespace

}  // namespace streaming

TComponent* ReadComponentFromText(const String& text, TComponent* owner, TComponent* root) {
    return streaming::Reporting({}, [&] {
        streaming::ObjectBlock top = streaming::ParseForm(text);
        streaming::FormReading reading(owner, root);
        reading.Read(std::move(top));
        return reading.Finish();
    });
}

void ReadRootFromText(TComponent* instance, const String& text) {
    ReadComponentFromText(text, instance->Owner(), instance);
}

bool InitInheritedComponent(TComponent* instance, TClass rootAncestor) {
    struct FormText {
        String ClassName;
        String Text;
    };
    std::vector<FormText> chain;  // the most distant ancestor first
    for (TClass cls = instance->ClassType(); cls && cls != rootAncestor; cls = cls->ClassParent())
        if (const String* text = FindFormResource(cls->ClassName()))
            chain.insert(chain.begin(), {cls->ClassName(), *text});
    if (chain.empty()) return false;
    auto source = [](const FormText& form) { return " (form resource of " + form.ClassName + ")"; };
    std::vector<streaming::ObjectBlock> texts;
    for (const FormText& form : chain)
        texts.push_back(
            streaming::Reporting(source(form), [&] { return streaming::ParseForm(form.Text); }));
    streaming::FormReading reading(instance->Owner(), instance);
    for (size_t i = 0; i < chain.size(); ++i)
        streaming::Reporting(source(chain[i]), [&] { reading.Read(std::move(texts[i])); });
    streaming::Reporting({}, [&] { reading.Finish(); });
    return true;
}

}  // namespace vcl
