// The monkey's actions, weighted towards the debugger window's grids and editors, where
// the user's input meets the application's objects.
#include "monkey_actions.h"

#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace monkey {

using namespace vcl;

namespace {

// Turns pseudo-random numbers into script lines, one for each call of Next. Next picks a maker by
// weight, and makers that need a target look at the forms and controls as they are at that moment.
// The same seed therefore repeats a session only while the program under test behaves the same. A
// maker that finds no target hands over to another, such as Choose to Type or Menu to Key. Texts,
// keys and dialog answers come from the fixed tables.
constexpr const char* Window = "VeskOrvexForm";

// The forms a user sees, by name (a form without one cannot be named in a script).
std::vector<TCustomForm*> ShownForms() {
    // Collected afresh on each call, because any script line may open, close or free a form.
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (TCustomForm* form = Screen->Forms(i); form->Visible() && !form->Name().empty())
            forms.push_back(form);
    return forms;
}

// The named controls of the shown forms that a user could reach, as paths, with each
// control.
template <class Control>
std::vector<std::pair<String, Control*>> ShownControls() {
    // Searches the components each form owns, whatever their parent, and keeps those of type
    // Control. The pointers are for immediate use: the next script line may free what they point
    // to.
    std::vector<std::pair<String, Control*>> controls;
    for (TCustomForm* form : ShownForms())
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<Control*>(form->Components(i));
                control && control->IsShowing() && !control->Name().empty())
                controls.emplace_back(form->Name() + "." + control->Name(), control);
    return controls;
}

// An item text as `choose` reads it: quoted when blanks at either end or a quote in
// front would otherwise be lost.
String ChoiceText(const String& item) {
    // The test for empty comes first, as front and back need at least one character. An empty item
    // is quoted too, as ''.
    const bool plain = !item.empty() && item.front() != ' ' && item.back() != ' ' &&
                       item.front() != '\'';
    if (plain) return item;
    String quoted = "'";
    // A quote inside is doubled, so an item reading " it's" becomes ' it''s'.
    for (char c : item) quoted += c == '\'' ? String("''") : String(1, c);
    return quoted + "'";
}

// Adds the path of each item that has no children, going down through submenus: "&File" holding
// "&Open" gives File/Open. Separators are skipped, but disabled or hidden items are not, so a path
// may name a command that cannot be chosen.
void CollectCommands(const TMenuItem& item, const String& path, std::vector<String>& commands) {
    for (int i = 0; i < item.Count(); ++i) {
        const TMenuItem& child = *item.Items(i);
        if (child.IsLine()) continue;
        String caption = child.Caption();
        std::erase(caption, '&');
        const String childPath = path.empty() ? caption : path + "/" + caption;
        if (child.Count() == 0)
            commands.push_back(childPath);
        else
            CollectCommands(child, childPath, commands);
    }
}

// Includes both sides of what a 32-bit integer holds: 2147483647 is the largest, -2147483649 one
// below the smallest. Others are lone quotes, blanks and unfinished names or sets.
const std::vector<String> Texts = {
    "5",   "12",     "-3",  "0",  "99999999999", "-2147483649", "2147483647", "abc",
    "x",   "#",      "#13", "-",  "'",           "''",          "\"",         " ",
    "$FF", "Hello",  "clRed", "fsBold", "[fsBold]", "crHand", "1.5", "Q",
};

const std::vector<String> Keys = {
    "tab",  "shift+tab", "enter",  "escape",   "backspace", "delete", "space", "left", "right",
    "up",   "down",      "home",   "end",      "pageup",    "pagedown", "f4",  "a",    "7",
    "ctrl+a", "alt+o",   "alt+h",
};

const std::vector<String> Answers = {
    "answer ok",
    "answer cancel",
    "answer yes box",
    "answer no box",
    "answer ok box",
    "answer ok color clRed",
    "answer ok color $00FF8000",
    "answer cancel color",
    "answer ok font Name='Courier New' Height=-13 Style=[fsBold]",
    "answer ok font Height=-99999",
    "answer cancel font",
    "answer ok lines 'one' 'two'",
    "answer ok lines",
    "answer cancel lines 'gone'",
};

const std::vector<String> MainButtons = {"btnAddButton", "btnFreeButton", "btnNewForm",
                                         "btnFreeSecond"};

}  // namespace

// The state moves on by a fixed odd step, so any seed works, 0 included.
uint64_t TActionGenerator::Random() {
    // splitmix64: good enough spread from consecutive seeds.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Folds the high bits down before multiplying, since a product carries only upwards; without
    // it the low bits, which Below relies on, would be poorly mixed.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Gives 0 to bound - 1. The bound must be above 0, as 0 would divide by zero; callers check for
// empty lists first.
int TActionGenerator::Below(int bound) {
    return static_cast<int>(Random() % static_cast<uint64_t>(bound));
}

String TActionGenerator::Next() {
    struct TChoice {
        int Weight;
        String (TActionGenerator::*Make)();
    };
    // The weights add up to 94, so an inspector cell comes up in 22 of 94 lines. They are summed
    // below, so a new entry needs no other change.
    static const TChoice choices[] = {
        {12, &TActionGenerator::ClickControl}, {22, &TActionGenerator::ClickInspectorCell},
        {8, &TActionGenerator::Choose},        {12, &TActionGenerator::Type},
        {12, &TActionGenerator::Key},          {4, &TActionGenerator::Toggle},
        {8, &TActionGenerator::Menu},          {4, &TActionGenerator::Answer},
        {3, &TActionGenerator::FormWindow},    {3, &TActionGenerator::Wait},
        {6, &TActionGenerator::MainButton},
    };
    int total = 0;
    for (const TChoice& choice : choices) total += choice.Weight;
    int roll = Below(total);
    // Takes weights off the roll until it fits: 40 - 12 - 22 leaves 6, below the 8 of Choose. The
    // roll starts below the total, so the walk cannot pass the end.
    const TChoice* chosen = choices;
    while (roll >= chosen->Weight) roll -= (chosen++)->Weight;
    return (this->*chosen->Make)();
}

String TActionGenerator::ClickControl() {
    const auto controls = ShownControls<TControl>();
    if (controls.empty()) return Wait();
    const auto& [path, control] = Pick(controls);
    return (Below(6) == 0 ? "focus " : "click ") + path;
}

String TActionGenerator::ClickInspectorCell() {
    // Repeats are weights: three picks in five are sgProp.
    static const char* const grids[] = {"sgProp", "sgProp", "sgProp", "sgEvt", "sgData"};
    const String wanted = String(Window) + "." + grids[Below(5)];
    for (const auto& [path, grid] : ShownControls<TStringGrid>()) {
        if (path != wanted) continue;
        // Three times in four column 1 is taken, otherwise column 0.
        const int col = Below(4) == 0 ? 0 : 1;
        const int row = Below(grid->RowCount());
        return Format("%s %s %d %d", {Below(8) == 0 ? "dblclick" : "click", path, col, row});
    }
    // Reached when the wanted grid is not showing.
    return ClickControl();
}

String TActionGenerator::MainButton() {
    return "click MainForm." + Pick(MainButtons);
}

String TActionGenerator::Choose() {
    const auto combos = ShownControls<TCustomComboBox>();
    if (combos.empty()) return Type();
    const auto& [path, combo] = Pick(combos);
    const int count = combo->Items()->Count();
    // An empty list has no item to pick, and Below(0) must not be called.
    if (count == 0) return "click " + path;
    return "choose " + path + " " + ChoiceText(combo->Items()->Strings(Below(count)));
}

String TActionGenerator::Type() {
    String text = Pick(Texts);
    // One time in three two texts are joined, so "-" and "5" can make "-5".
    if (Below(3) == 0) text += Pick(Texts);
    return "type " + text;
}

String TActionGenerator::Key() {
    return "key " + Pick(Keys);
}

String TActionGenerator::Toggle() {
    const auto lists = ShownControls<TCustomListBox>();
    if (lists.empty()) return Key();
    const auto& [path, list] = Pick(lists);
    const int count = list->Items()->Count();
    // With an empty list the line still names item 0, so the script meets an index that is not
    // there.
    return Format("toggle %s %d", {path, count == 0 ? 0 : Below(count)});
}

String TActionGenerator::Menu() {
    const auto forms = ShownForms();
    std::vector<String> commands;
    for (TCustomForm* form : forms) {
        // Forms without a main menu have nothing to walk.
        if (form->Menu() == nullptr) continue;
        std::vector<String> paths;
        CollectCommands(*form->Menu()->Items(), "", paths);
        for (const String& path : paths) commands.push_back(form->Name() + " " + path);
    }
    if (commands.empty()) return Key();
    return "menu " + Pick(commands);
}

String TActionGenerator::Answer() {
    return Pick(Answers);
}

String TActionGenerator::FormWindow() {
    std::vector<String> names;
    // Goes through hidden forms too, unlike ShownForms, so that one closed earlier can be
    // restored.
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (String name = Screen->Forms(i)->Name(); !name.empty()) names.push_back(name);
    // `restore` stands twice to make up for the two verbs that take a window away.
    static const char* const verbs[] = {"close ", "minimize ", "restore ", "restore "};
    const String verb = verbs[Below(4)];
    const String form = Pick(names);
    // Closing the main form would end the session.
    if (verb == "close " && form == "MainForm") return "minimize MainForm";
    return verb + form;
}

String TActionGenerator::Wait() {
    static const int waits[] = {0, 10, 500, 2100};
    return Format("wait %d", {waits[Below(4)]});
}

}  // namespace monkey
