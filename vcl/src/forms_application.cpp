// The application: its forms, its message loop and its handling of exceptions.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "forms_internal.h"
#include "input_scope.h"
#include "scoped_flag.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_PUBLISHED(TApplication, "Forms") {}

namespace detail {

void RunAsEvent(const std::function<void()>& handler) {
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}

}  // namespace detail

namespace {

// A message as the error box shows it: a sentence that ends in a full stop.
String AsSentence(String message) {
    constexpr std::string_view endings = ".!?:;";
    if (!message.empty() && endings.find(message.back()) == std::string_view::npos) message += '.';
    return message;
}

// The name of the program's file without its folder and extension, or nothing where
// the system does not tell.
String ProgramName() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? String() : String(program.stem().string());
}

// Asks the hooks, the latest added first, until one takes the input. A hook may free
// its owner, or add a hook: each runs from a copy.
template <class Hooks, class... Input>
bool OfferToHooks(const Hooks& hooks, Input&... input) {
    for (size_t i = hooks.size(); i-- > 0;) {
        if (i >= hooks.size()) continue;
        const auto hook = hooks[i].Hook;
        if (hook(input...)) return true;
    }
    return false;
}

void Report(TApplication& application, TObject* sender, const std::exception& error) {
    if (application.OnException)
        application.OnException(sender, error);
    else
        application.ShowException(error);
}

}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner), title_(ProgramName()) {}

TApplication::~TApplication() {
    // The forms' destructors still use the application (Dispatch, MainForm).
    Destroying();
    DestroyComponents();
}

TComponent* TApplication::CreateForm(TClass componentClass) {
    if (componentClass == nullptr || !componentClass->CanCreate())
        throw EInvalidOperation(
            Format("Cannot create a component of class %s",
                   {componentClass ? componentClass->ClassName() : String("nil")}));
    TComponent* component = nullptr;
    try {
        component = componentClass->Create(this);
    } catch (...) {
        if (running_) throw;
        FailStartUp();
    }
    if (mainForm_ == nullptr) mainForm_ = dynamic_cast<TCustomForm*>(component);
    return component;
}

// Unwinding out of main would end in std::terminate, which says nothing useful; the
// message is reported once, where a user starting the program from a shell or a desktop
// sees it.
void TApplication::FailStartUp() {
    String message = "Unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    std::cerr << message << '\n';
    if (HasWidgetSet() && interactive_)
        WidgetSet().MessageBox(
            {title_.empty() ? String("Error") : title_, AsSentence(message), mtError, {mbOK}});
    std::exit(StartFormFailed);
}

void TApplication::Run() {
    const detail::TScopedFlag running(running_);
    TWidgetSet& widgetSet = WidgetSet();
    if (mainForm_) Dispatch([this] { mainForm_->Show(); });
    widgetSet.Run([this] { return terminated_ || mainForm_ == nullptr; });
}

void TApplication::ProcessMessages() {
    if (HasWidgetSet()) WidgetSet().ProcessMessages();
}

void TApplication::Dispatch(const std::function<void()>& event) {
    try {
        event();
    } catch (...) {
        HandleException(this);
    }
}

void TApplication::HandleException(TObject* sender) {
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    // An OnException that raises has its own exception shown instead.
    try {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            Report(*this, sender, error);
        } catch (...) {
            Report(*this, sender, Exception("Unknown exception"));
        }
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception("Unknown exception"));
    }
}

void TApplication::ShowException(const std::exception& error) {
    const String message = AsSentence(error.what());
    if (!HasWidgetSet() || !interactive_) {
        std::cerr << message << '\n';
        ++errorsUnanswered_;
        return;
    }
    detail::WatchedMessageBox(
        {title_.empty() ? String("Error") : title_, message, mtError, {mbOK}});
}

void TApplication::AddKeyHook(TComponent* owner, TKeyHook hook) {
    owner->FreeNotification(this);
    keyHooks_.push_back({owner, std::move(hook)});
}

bool TApplication::KeyHooked(Word key, TShiftState shift) {
    return OfferToHooks(keyHooks_, key, shift);
}

void TApplication::AddMouseHook(TComponent* owner, TMouseHook hook) {
    owner->FreeNotification(this);
    mouseHooks_.push_back({owner, std::move(hook)});
}

bool TApplication::MouseHooked(TControl& control, TMouseButton button, TShiftState shift,
                               TPoint at) {
    return OfferToHooks(mouseHooks_, control, button, shift, at);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == mainForm_) mainForm_ = nullptr;
    const auto ownedByIt = [component](const auto& entry) { return entry.Owner == component; };
    std::erase_if(keyHooks_, ownedByIt);
    std::erase_if(mouseHooks_, ownedByIt);
}

}  // namespace vcl
