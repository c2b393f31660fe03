// Random edits of the demo's components through their setters, saved into the form file:
// a fresh root read from the saved file has the edited values, and the stored values that
// the save left for what it wrote are the ones a read of the file records. Seeded, a few
// edits a run.
#include <random>

#include "demo_data.h"
#include "form_files/form_files_fixture.h"
#include "second_form.h"
#include "vcl/graphics.h"
#include "vcl/stored_values.h"

namespace vcl::testing {
namespace {

// Properties that show the form, rename, or run while a root is made; the layout that
// reading works out again (an auto-sized label's size and place, a form's client size
// once its scroll bars come); and a control's own hint switch or colour at the default
// while its parent's differ, which the writer leaves out, so that a read takes the
// parent's: a form file cannot hold such a state.
const char* const kLeftAlone[] = {
    "Name",  "Visible", "WindowState", "OnCreate",     "OnDestroy",      "Left",       "Top",
    "Width", "Height",  "ClientWidth", "ClientHeight", "Constraints",    "AutoSize",   "WordWrap",
    "Align", "Anchors", "AutoScroll",  "Alignment",    "ParentShowHint", "ParentColor"};

bool LeftAlone(const String& name) {
    for (const char* left : kLeftAlone)
        if (SameText(name, left)) return true;
    return false;
}

class RandomEdits {
public:
    RandomEdits(TComponent* root, uint32_t seed) : root_(root), random_(seed) {}

    // Makes `count` edits that the setters take; returns what the inspector's journal
    // lists of them: each edited path, and every value the write changed with it.
    std::vector<TPropertyRef> Make(int count) {
        std::vector<TPropertyRef> changed;
        for (int attempt = 0, made = 0; attempt < 40 * count && made < count; ++attempt) {
            TComponent* component = RandomComponent();
            std::vector<std::pair<String, PPropInfo>> paths;
            Paths(component, {}, 0, paths);
            if (paths.empty()) continue;
            const auto& [path, prop] = paths[Below(paths.size())];
            const std::vector<std::vector<TStoredValue>> before = Snapshots();
            try {
                AssignPropertyText(component, path, Value(prop), root_);
            } catch (const EReadError&) {
                continue;  // a value the setter refuses
            }
            ++made;
            changed.push_back({Key(component), path});
            const std::vector<std::vector<TStoredValue>> after = Snapshots();
            for (size_t at = 0; at < after.size(); ++at)
                for (TPropertyRef& also :
                     ChangedValues(Key(ComponentAt(at)), before[at], after[at]))
                    changed.push_back(std::move(also));
        }
        return changed;
    }

private:
    String Key(const TComponent* component) const {
        return component == root_ ? String() : component->Name();
    }
    TComponent* ComponentAt(size_t at) const {
        return at == 0 ? root_ : root_->Components(static_cast<int>(at - 1));
    }
    std::vector<std::vector<TStoredValue>> Snapshots() const {
        std::vector<std::vector<TStoredValue>> snapshots;
        for (size_t at = 0; at <= size_t(root_->ComponentCount()); ++at)
            snapshots.push_back(SnapshotValues(ComponentAt(at), root_));
        return snapshots;
    }

    size_t Below(size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(random_);
    }
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    TComponent* RandomComponent() { return ComponentAt(Below(root_->ComponentCount() + 1)); }

    // The writable paths of `object`, sub-objects followed two levels deep.
    void Paths(TObject* object, const String& prefix, int depth,
               std::vector<std::pair<String, PPropInfo>>& paths) {
        for (PPropInfo prop : GetPropList(object)) {
            const String name = prefix + prop->Name.str();
            if (LeftAlone(prop->Name.str()) || !prop->Readable()) continue;
            TClass cls =
                prop->PropType->Kind == tkClass ? GetTypeData(prop->PropType)->ClassType : nullptr;
            if (cls && cls->InheritsFrom(TStrings::StaticClass())) {
                paths.push_back({name + ".Strings", prop});
            } else if (cls && !cls->InheritsFrom(TComponent::StaticClass())) {
                if (depth < 2)
                    if (TObject* sub = GetObjectProp(object, prop))
                        Paths(sub, name + ".", depth + 1, paths);
            } else if (prop->Writable()) {
                paths.push_back({name, prop});
            }
        }
    }

    String Text() {
        static const char* const pieces[] = {"a", "Z", " ", "'", "#13", "#9", "#233", "9"};
        String out;
        bool quoted = false;
        for (int i = Between(0, 6); i > 0; --i) {
            const String piece = pieces[Below(std::size(pieces))];
            if (piece[0] == '#') {
                out += (quoted ? "'" : "") + piece;
                quoted = false;
            } else {
                out += (quoted ? "" : "'") + (piece == "'" ? String("''") : piece);
                quoted = true;
            }
        }
        return out.empty() ? String("''") : out + (quoted ? "'" : "");
    }

    String Value(PPropInfo prop) {
        const PTypeInfo type = prop->PropType;
        const TTypeData* data = GetTypeData(type);
        switch (type->Kind) {
            case tkInteger:
                if (prop->Name == TShortString("Size")) return IntToStr(Between(6, 12));
                if (type->Name == TShortString("TColor"))
                    return Below(2) ? String("clTeal") : "$00" + IntToHex(Between(0, 0xFFFFFF), 6);
                if (type->Name == TShortString("TCursor"))
                    return Below(2) ? String("crHandPoint") : IntToStr(Between(-22, 0));
                return IntToStr(Between(-5, 300));
            case tkInt64:
                return IntToStr(int64_t(Between(-1000, 1000)) * 100000000);
            case tkChar:
            case tkWChar:
                return "#" + IntToStr(Between(32, 255));
            case tkEnumeration:
                return GetEnumName(type, Between(data->MinValue, data->MaxValue));
            case tkSet: {
                const TTypeData* element = GetTypeData(data->CompType);
                String out = "[";
                for (int value = element->MinValue; value <= element->MaxValue; ++value)
                    if (Below(3) == 0)
                        out += (out.size() > 1 ? ", " : "") + GetEnumName(data->CompType, value);
                return out + "]";
            }
            case tkFloat:
                return IntToStr(Between(-40, 40)) + "." + IntToStr(Between(0, 9)) + "25";
            case tkString:
            case tkLString:
            case tkWString:
                return Text();
            case tkVariant:
                return Below(2) ? Text() : IntToStr(Between(-9, 9));
            case tkMethod: {
                // The demo's timer handler moves the gadget's count: as the handler of a
                // change it would run for ever.
                const auto& methods = root_->ClassType()->OwnMethods();
                const String name =
                    methods.empty() ? String() : methods[Below(methods.size())]->Name;
                return Below(3) == 0 || name == "Timer1Timer" ? String("nil") : name;
            }
            case tkClass: {
                if (GetTypeData(type)->ClassType->InheritsFrom(TStrings::StaticClass())) {
                    String out = "(";
                    for (int i = Between(0, 3); i > 0; --i) out += Text() + " ";
                    return out + ")";
                }
                const int at = Between(-1, root_->ComponentCount() - 1);
                return at < 0 ? String("nil") : root_->Components(at)->Name();
            }
            default:
                return "nil";
        }
    }

    TComponent* root_;
    std::mt19937 random_;
};

// The stored value of each path that the save wrote, or none.
std::vector<String> StoredAt(const TComponent* root, const std::vector<TFormEdit>& written) {
    std::vector<String> values;
    const TStoredValues* record = FindStoredValues(root);
    for (const TFormEdit& edit : written) {
        const TStoredComponent* entry = record->Find(edit.Component);
        const TStoredValue* value = entry ? entry->Find(edit.Path) : nullptr;
        values.push_back(edit.Component + "." + edit.Path + (value ? " = " + value->Text : ""));
    }
    return values;
}

struct RootCase {
    const char* Name;
    TClass Class;
};

class RandomEditsTest : public FormFilesTest,
                        public ::testing::WithParamInterface<std::tuple<RootCase, uint32_t>> {
protected:
    TComponent* Make() const { return Application->CreateForm(std::get<0>(GetParam()).Class); }
};

TEST_P(RandomEditsTest, AFreshRootReadsTheSavedEdits) {
    const String className = std::get<0>(GetParam()).Class->ClassName();
    CopyOf(className);
    TComponent* live = Make();
    const std::vector<TPropertyRef> edits = RandomEdits(live, std::get<1>(GetParam())).Make(5);
    String described;
    for (const TPropertyRef& edit : edits) described += edit.Component + "." + edit.Path + " ";
    SCOPED_TRACE(described);
    TFormSaveOptions options;
    options.Properties = edits;
    const TFormFileSave saved = SaveFormFile(live, options);
    for (const TFormReport& report : saved.Save.Reports) ADD_FAILURE() << report.Text();
    const String liveText = WriteComponentToText(live);
    const std::vector<String> liveRecord = StoredAt(live, saved.Save.Edits);
    delete live;

    TComponent* fresh = Make();
    EXPECT_EQ(WriteComponentToText(fresh), liveText);
    EXPECT_EQ(StoredAt(fresh, saved.Save.Edits), liveRecord);
    TFormSaveOptions all;
    all.AllDrift = true;
    for (const TFormEdit& edit : SaveFormText(CopyText(className), fresh, all).Edits)
        EXPECT_EQ(edit.Kind, TFormEditKind::Added)
            << "drift in " << edit.Component << "." << edit.Path;
    delete fresh;
}

const RootCase kRoots[] = {
    {"DemoData", demo::TDemoData::StaticClass()},
    {"SecondForm", demo::TSecondForm::StaticClass()},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditsTest,
                         ::testing::Combine(::testing::ValuesIn(kRoots), ::testing::Range(1u, 17u)),
                         [](const auto& info) {
                             return String(std::get<0>(info.param).Name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vcl::testing
