// `components`: what a form or data module is made of, for people who write scripts.
#include "script_commands.h"
#include "script_paths.h"

namespace vcl::script {

namespace {

// One line a component, `PATH: TClass`, then the components it owns under its path; a
// component without a name by its place among its owner's, as `modals` names them.
void ListComponents(std::ostream& out, const String& path, const TComponent& component) {
    out << path << ": " << component.ClassName() << '\n';
    for (int i = 0; i < component.ComponentCount(); ++i) {
        const TComponent& owned = *component.Components(i);
        const String name = owned.Name().empty() ? "Components[" + IntToStr(i) + "]" : owned.Name();
        ListComponents(out, path + "." + name, owned);
    }
}

}  // namespace

void ComponentsCommand(TArguments& arguments, TScriptContext& context) {
    const String path = arguments.Next("PATH");
    arguments.End();
    ListComponents(context.Out, path, ComponentAt(context.Input, path));
}

}  // namespace vcl::script
