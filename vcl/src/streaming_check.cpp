// Checking a form text without reading it into the program's classes: its syntax, the
// names of its components, and the values of the objects of the registered classes,
// assigned through their own setters as the reader assigns them.
#include <map>
#include <memory>
#include <set>

#include "streaming_assign.h"
#include "streaming_syntax.h"
#include "vcl/streaming.h"
#include "vcl/typinfo.h"

namespace vcl {

namespace {

using streaming::BlockKind;
using streaming::ObjectBlock;
using streaming::PropertyAssignment;
using streaming::PropertyTarget;
using streaming::ReadFailure;

struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// A component the text names: the class it is made of when the check knows that class
// and the block makes it (an inherited one may be of a derived class), else nil.
using TNamedComponents = std::map<String, TClass, NameLess>;

// The class that the reader would construct for `block`, when it is registered here.
TClass KnownClass(const ObjectBlock& block) {
    if (block.Kind == BlockKind::Inherited) return nullptr;
    TClass cls = GetClass(block.ClassName);
    return cls && cls->CanCreate() && cls->InheritsFrom(TComponent::StaticClass()) ? cls : nullptr;
}

class FormCheck {
public:
    explicit FormCheck(const ObjectBlock& top) : top_(top) {
        complete_ = top.Kind != BlockKind::Inherited;
        Collect(top, /*isTop=*/true);
    }
    FormCheck(const FormCheck&) = delete;
    FormCheck& operator=(const FormCheck&) = delete;
    ~FormCheck() {
        for (const auto& instance : instances_) instance->SetLoadingState(false);
    }

    // In the order of the reader: each component's name and values as it meets them,
    // then the references, once every component is there.
    void Run() {
        CheckChildren(top_);
        for (const Reference& reference : references_) CheckReference(reference);
    }

private:
    struct Reference {
        PropertyTarget Target;
        const streaming::Value* Value;
    };

    // The names of the text's components; inherited ones make the text incomplete, as
    // the components of the ancestor's text are not in it.
    void Collect(const ObjectBlock& block, bool isTop) {
        if (!block.Name.empty()) names_.emplace(block.Name, isTop ? nullptr : KnownClass(block));
        for (const ObjectBlock& child : block.Children) {
            complete_ = complete_ && child.Kind != BlockKind::Inherited;
            Collect(child, false);
        }
    }

    void CheckChildren(const ObjectBlock& parent) {
        for (const ObjectBlock& block : parent.Children) {
            if (!block.Name.empty() && block.Kind != BlockKind::Inherited &&
                !seen_.emplace(block.Name).second)
                throw ReadFailure{block.Line, "duplicate name '" + block.Name + "'"};
            if (block.Kind == BlockKind::Inherited) seen_.emplace(block.Name);
            if (TClass cls = KnownClass(block)) CheckValues(cls, block);
            CheckChildren(block);
        }
    }

    // Assigns the block's values to an instance of its class, made without an owner and
    // kept until the references are checked, named and with csLoading set as the reader
    // has it.
    void CheckValues(TClass cls, const ObjectBlock& block) {
        TComponent* instance = nullptr;
        try {
            instance = instances_.emplace_back(cls->Create(nullptr)).get();
            instance->SetLoadingState(true);
            if (!block.Name.empty()) instance->SetName(block.Name);
        } catch (const Exception& error) {
            throw ReadFailure{block.Line, error.Message};
        }
        for (const PropertyAssignment& assignment : block.Properties) {
            if (streaming::IsIntegerList(instance, assignment)) {
                streaming::AssignIntegerList(instance, assignment);
                continue;
            }
            PropertyTarget target =
                streaming::ResolveProperty(instance, assignment.Path, assignment.Line);
            if (streaming::IsComponentReference(target))
                references_.push_back({target, &assignment.Assigned});
            else if (target.Prop && target.Prop->PropType->Kind == tkMethod)
                streaming::CheckMethodValue(target, assignment.Assigned);
            else
                streaming::AssignValue(target, assignment.Assigned, nullptr);
        }
    }

    void CheckReference(const Reference& reference) {
        const streaming::Value& value = *reference.Value;
        streaming::CheckReferenceValue(reference.Target, value);
        if (streaming::IsNil(value)) return;
        auto named = names_.find(value.Text);
        if (named == names_.end()) {
            if (complete_) streaming::UnknownComponent(reference.Target, value, Names());
            return;
        }
        if (named->second) streaming::CheckReferencedClass(reference.Target, value, named->second);
    }

    std::vector<String> Names() const {
        std::vector<String> names;
        for (const auto& [name, cls] : names_) names.push_back(name);
        return names;
    }

    const ObjectBlock& top_;
    bool complete_ = true;  // every component of the form is in the text
    TNamedComponents names_;
    std::set<String, NameLess> seen_;
    std::vector<std::unique_ptr<TComponent>> instances_;
    std::vector<Reference> references_;
};

}  // namespace

String CheckFormText(std::string_view text, std::string_view fileName) {
    try {
        const ObjectBlock top = streaming::ParseForm(text);
        FormCheck(top).Run();
        return top.ClassName;
    } catch (const ReadFailure& failure) {
        const String line = IntToStr(failure.Line);
        throw EReadError(fileName.empty() ? "Line " + line + ": " + failure.What
                                          : String(fileName) + ":" + line + ": " + failure.What);
    }
}

}  // namespace vcl
