// The modal log and the `modals` command.
#include "script_modals.h"

#include <sstream>

#include "script_commands.h"
#include "script_state.h"

namespace vcl::script {

namespace {

String ComponentPath(const String& formPath, const TComponent& component, int index) {
    if (!component.Name().empty()) return formPath + "." + component.Name();
    return formPath + ".Components[" + IntToStr(index) + "]";
}

}  // namespace

TModalLog::TModalLog(THeadlessWidgetSet& headless) : headless_(headless) {
    headless_.WatchModals([this](const TCustomForm& form) { Record(form); });
}

TModalLog::~TModalLog() {
    headless_.WatchModals(nullptr);
}

// The form is recorded as text: it is usually freed as soon as its modal display ends.
void TModalLog::Record(const TCustomForm& form) {
    const String path = "modal " + IntToStr(static_cast<int64_t>(records_.size()) + 1);
    std::ostringstream out;
    PrintState(out, path, form);
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (const auto* control = dynamic_cast<const TControl*>(form.Components(i)))
            PrintState(out, ComponentPath(path, *control, i), *control);
    records_.push_back(out.str());
}

void TModalLog::Print(std::ostream& out) {
    for (; printed_ < records_.size(); ++printed_) out << records_[printed_];
}

void ModalsCommand(TArguments& arguments, TScriptContext& context) {
    arguments.End();
    context.Modals.Print(context.Out);
}

}  // namespace vcl::script
