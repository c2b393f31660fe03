// The monkey's invariants, over the live components that Screen reaches.
#include "monkey_invariants.h"

#include "component/debugger_window.h"
#include "vcl/forms.h"

namespace monkey {

using namespace vcl;
using orvex::TVeskOrvexForm;

namespace {

// Screen's forms and data modules and every component they own, by address.
struct TLiveSet {
    std::set<const void*> Roots;
    std::set<const void*> Components;

    // Follows ownership to any depth, so a component owned by another component of a form is found
    // too.
    void Add(const TComponent& component) {
        Components.insert(&component);
        for (int i = 0; i < component.ComponentCount(); ++i) Add(*component.Components(i));
    }
    // Compares the address alone, so a pointer to a freed object can be asked about without being
    // followed.
    bool Has(const void* object) const { return Components.contains(object); }
};

// Roots gets just the forms and data modules; Components gets these and all they own. The set
// describes one moment, so each check takes a new one.
TLiveSet Survey() {
    TLiveSet live;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        live.Roots.insert(Screen->Forms(i));
        live.Add(*Screen->Forms(i));
    }
    for (int i = 0; i < Screen->DataModuleCount(); ++i) {
        live.Roots.insert(Screen->DataModules(i));
        live.Add(*Screen->DataModules(i));
    }
    return live;
}

String Address(const void* pointer) {
    return Format("%p", {pointer});
}

// Looks at direct ownership only, not at components of components, and never follows `object`,
// which may be freed.
bool OwnedBy(const void* object, const TComponent& owner) {
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (owner.Components(i) == object) return true;
    return false;
}

// Holds at any time, refilled or not, so Check asks it after every action.
std::optional<String> ListsItself(const TVeskOrvexForm& window) {
    const TStrings& forms = *window.cbForms->Items();
    for (int i = 0; i < forms.Count(); ++i)
        if (forms.Objects(i) == &window) return "the forms list shows the debugger window";
    const TStrings& comps = *window.cbComps->Items();
    for (int i = 0; i < comps.Count(); ++i)
        if (comps.Objects(i) == &window || OwnedBy(comps.Objects(i), window))
            return "the components list shows the debugger window or one of its controls";
    return std::nullopt;
}

// Meaningful only right after a refill: a form freed later stays in the list until the next one.
// Objects are compared by address and only the row's text is read.
std::optional<String> FreedForms(const TVeskOrvexForm& window, const TLiveSet& live) {
    const TStrings& forms = *window.cbForms->Items();
    for (int i = 0; i < forms.Count(); ++i)
        if (!live.Roots.contains(forms.Objects(i)))
            return "after a refresh the forms list shows an object that is no form of Screen: " +
                   forms.Strings(i);
    return std::nullopt;
}

std::optional<String> FreedComponents(const TVeskOrvexForm& window, const TLiveSet& live) {
    const TStrings& comps = *window.cbComps->Items();
    for (int i = 0; i < comps.Count(); ++i) {
        const void* object = comps.Objects(i);
        // The root must be known live before OwnedBy reads its components, so the order of this
        // condition matters. With a freed root, no entry counts as listed.
        const bool listed =
            live.Roots.contains(window.Session().Root()) &&
            (object == window.Session().Root() || OwnedBy(object, *window.Session().Root()));
        if (!listed)
            return "after a refresh the components list shows an object that its root does not "
                   "own: " +
                   comps.Strings(i);
    }
    return std::nullopt;
}

// The objects whose properties a property row of the chosen component may list: the
// component and its sub-objects as they are now.
bool IsSubObjectOf(const void* object, const TComponent& chosen) {
    // GetOrdProp returns a class property's value as an ordinal, which is the object's address; it
    // is compared and not followed.
    for (PPropInfo prop : GetPropList(&chosen))
        if (prop->PropType->Kind == tkClass &&
            reinterpret_cast<const void*>(GetOrdProp(&chosen, prop)) == object)
            return true;
    return false;
}

// Compares the entries by address, so a stale `prop` is not read here. StaleRows reads the
// property's name only after this has passed.
bool Publishes(const TObject& object, PPropInfo prop) {
    for (PPropInfo own : GetPropList(&object))
        if (own == prop) return true;
    return false;
}

// `chosen` must be live, which Check makes sure of. Each row is tested in steps, and each step
// makes it possible to follow a pointer in the next.
std::optional<String> StaleRows(const TStringGrid& grid, const TComponent& chosen,
                                bool withSubObjects) {
    for (int row = 1; row < grid.RowCount(); ++row) {
        auto* prop = reinterpret_cast<PPropInfo>(grid.Objects(0, row));
        if (prop == nullptr) continue;
        // In the property grid, column 1 holds the sub-object a row belongs to, or null for a row
        // of the component itself. Without sub-objects, every row is taken as the component's own.
        const void* sub = withSubObjects ? grid.Objects(1, row) : nullptr;
        if (sub != nullptr && !IsSubObjectOf(sub, chosen))
            return Format("row %d of %s belongs to an object that %s does not hold now",
                          {row, grid.Name(), chosen.Name()});
        // Following `sub` is possible only now, since it was just found among the values that the
        // component holds.
        const TObject& owner = sub ? *static_cast<const TObject*>(sub) : chosen;
        if (!Publishes(owner, prop))
            return Format("row %d of %s lists a property that %s does not publish",
                          {row, grid.Name(), owner.ClassName()});
        // Catches rows left from another component of the same class, whose properties would all
        // pass the test above. Rows of sub-objects are left out, as a font has a Name of its own.
        if (sub == nullptr && prop->Name.str() == "Name" && grid.Cells(1, row) != chosen.Name())
            return "the Name row shows " + grid.Cells(1, row) + " for " + chosen.Name();
    }
    return std::nullopt;
}

// An open in-place editor lies over the value cell of the row that shows the property
// it writes; while that row is out of view, the editor is out of sight.
std::optional<String> EditorOffItsRow(const TVeskOrvexForm& window) {
    const TStringGrid& grid = *window.sgProp;
    for (const TWinControl* editor : std::initializer_list<const TWinControl*>{
             window.ComboColor, window.ComboCursor, window.ComboEnum, window.EditNum,
             window.EditStr, window.EditCh, window.ListSet}) {
        if (!editor->Visible()) continue;
        const int row = window.Session().EditState().EditRow();
        // A row outside the grid gives null, so an editor left open for a row that has gone is
        // reported unless the session holds no property either.
        const auto* prop = reinterpret_cast<PPropInfo>(
            row >= 1 && row < grid.RowCount() ? grid.Objects(0, row) : nullptr);
        if (prop != window.Session().EditState().EditProp())
            return Format("%s is open for row %d, which shows another property",
                          {editor->Name(), row});
        const TRect cell = grid.CellRect(1, row);
        // The editor's Left and Top count from its parent, the cell's from the grid, so the corner
        // goes through screen coordinates to be comparable.
        const TPoint top =
            editor->Parent()->ScreenToClient(grid.ClientToScreen({cell.Left, cell.Top}));
        // A cell of no height is a row out of view; the editor must then have no height, and its
        // position does not matter.
        const bool over = cell.Height() > 0 ? editor->Top() == top.Y && editor->Left() == top.X
                                            : editor->Height() == 0;
        if (!over)
            return Format("%s is not over the value cell of row %d (%s)",
                          {editor->Name(), row, grid.Cells(0, row)});
    }
    return std::nullopt;
}

}  // namespace

// Erases before numbering. If the object numbered 5 is gone at one check and its address is live
// again at a later one, the address gets a new number, say 9, as numbers are never given twice.
void TInvariants::Renumber(const std::set<const void*>& live) {
    std::erase_if(generations_, [&](const auto& entry) { return !live.contains(entry.first); });
    for (const void* object : live)
        if (!generations_.contains(object)) generations_[object] = ++lastGeneration_;
}

// Numbers start at 1, so generation 0 marks an address that is not live. Renumber must have run
// for the current survey.
TInvariants::TIdentity TInvariants::IdentityOf(const void* object) const {
    auto found = generations_.find(object);
    return {object, found == generations_.end() ? 0 : found->second};
}

// Renumber comes before any identity is asked for. The first broken rule returns at once, so the
// later ones go untested and subObjects_ keeps the values of the last check that reached the end.
std::optional<String> TInvariants::Check(TRefilled refilled) {
    const TLiveSet live = Survey();
    Renumber(live.Components);
    const TVeskOrvexForm* window = orvex::VeskOrvexForm;
    // The global pointer is looked up among the live components before the window is read, since
    // it may outlast the window.
    if (window != nullptr && live.Has(window)) {
        if (auto broken = ListsItself(*window)) return broken;
        if (auto broken = EditorOffItsRow(*window)) return broken;
        if (refilled.Forms)
            if (auto broken = FreedForms(*window, live)) return broken;
        if (refilled.Components)
            if (auto broken = FreedComponents(*window, live)) return broken;

        // The window is not told when its component is freed; until a refill its rows
        // may show the freed one, even while a new object has its address.
        const void* chosen = window->Session().EditState().ChosenObject();
        const TIdentity now = IdentityOf(chosen);
        // Suppose the rows were filled for address A with number 5. If A later carries 9 without a
        // refill, inspected_ keeps 5, the two differ and the rows are not judged. A refill or
        // another address takes the new identity.
        if (refilled.Grids || chosen != inspected_.Address) inspected_ = now;
        if (live.Has(chosen) && now == inspected_) {
            const auto& component = *static_cast<const TComponent*>(chosen);
            if (auto broken = StaleRows(*window->sgProp, component, true)) return broken;
            if (auto broken = StaleRows(*window->sgEvt, component, false)) return broken;
        }
    }

    // Class-valued properties hold nil or a live object: a component that Screen
    // reaches, or the same sub-object as ever.
    std::map<TSlot, const void*> seen;
    for (const void* address : live.Components) {
        const auto& component = *static_cast<const TComponent*>(address);
        for (PPropInfo prop : GetPropList(&component)) {
            if (prop->PropType->Kind != tkClass || !prop->Readable()) continue;
            const auto* value = reinterpret_cast<const void*>(GetOrdProp(&component, prop));
            const String where = component.Name() + "." + prop->Name.str();
            // The declared type chooses the rule. A component reference may change freely but must
            // be null or live; any other object counts as a sub-object, whose address must stay
            // the same.
            if (GetTypeData(prop->PropType)->ClassType->InheritsFrom(TComponent::StaticClass())) {
                if (value != nullptr && !live.Has(value))
                    return where + " holds " + Address(value) + ", which is no live component";
                continue;
            }
            const TSlot slot{address, prop};
            // A slot seen for the first time has nothing to compare with and is only recorded.
            // Null counts as a value, so a change to or from it is reported too.
            auto before = subObjects_.find(slot);
            if (before != subObjects_.end() && before->second != value)
                return where + " changed from " + Address(before->second) + " to " + Address(value);
            seen[slot] = value;
        }
    }
    // Replaces the whole map instead of merging, so the slots of components that have gone are
    // forgotten and cannot be held against a later object at the same address.
    subObjects_ = std::move(seen);
    return std::nullopt;
}

}  // namespace monkey
