// Modal loops, message boxes and the common dialogs, with their queued answers.
#include <utility>

#include "headless.h"

namespace vcl {

namespace {

// The result of the first button of a box, as a user pressing Enter gives it.
TModalResult FirstButtonResult(TMsgDlgButtons buttons) {
    constexpr std::pair<TMsgDlgBtn, TModalResult> results[] = {
        {mbYes, mrYes},          {mbNo, mrNo},       {mbOK, mrOk},
        {mbCancel, mrCancel},    {mbAbort, mrAbort}, {mbRetry, mrRetry},
        {mbIgnore, mrIgnore},    {mbAll, mrAll},     {mbNoToAll, mrNoToAll},
        {mbYesToAll, mrYesToAll}};
    for (auto [button, result] : results)
        if (buttons.Contains(button)) return result;
    // A box without a button that answers is closed with its close box.
    return mrCancel;
}

template <class T>
std::optional<T> TakeFirst(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// Keeps a form on the stack of modal forms for the extent of a scope.
class TModalScope {
public:
    TModalScope(std::vector<TCustomForm*>& forms, TCustomForm* form) : forms_(forms) {
        forms_.push_back(form);
    }
    ~TModalScope() { forms_.pop_back(); }
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    std::vector<TCustomForm*>& forms_;
};

}  // namespace

void THeadlessWidgetSet::RunModal(TCustomForm* form) {
    modalCaptions_.push_back(form->Caption());
    {
        TModalScope scope(modalForms_, form);
        if (modalWatcher_) modalWatcher_(*form);
        if (auto answer = TakeFirst(modalAnswers_)) {
            Deliver([&] { (*answer)(*form); });
            ProcessMessages();
        }
    }
    if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
}

void THeadlessWidgetSet::OnNextModal(std::function<void(TCustomForm&)> handler) {
    modalAnswers_.push_back(std::move(handler));
}

TModalResult THeadlessWidgetSet::MessageBox(const TMessageBoxRequest& request) {
    const TModalResult result =
        TakeFirst(messageBoxAnswers_).value_or(FirstButtonResult(request.Buttons));
    messageBoxes_.push_back({request.Caption, request.Text, request.Type, request.Buttons, result});
    return result;
}

void THeadlessWidgetSet::AnswerMessageBox(TModalResult result) {
    messageBoxAnswers_.push_back(result);
}

// The custom colours stay as they were.
bool THeadlessWidgetSet::ExecuteColorDialog(TColor& color, TCustomColorSlots& /*customColors*/) {
    const std::optional<TColor> chosen = TakeFirst(colorAnswers_).value_or(std::nullopt);
    colorDialogs_.push_back({color, chosen});
    if (chosen) color = *chosen;
    return chosen.has_value();
}

void THeadlessWidgetSet::AnswerColorDialog(std::optional<TColor> answer) {
    colorAnswers_.push_back(answer);
}

bool THeadlessWidgetSet::ExecuteFontDialog(TFont& font) {
    THeadlessFontDialog shown{font.Name(), font.Height(), font.Style(), font.Color(), false};
    if (auto answer = TakeFirst(fontAnswers_)) shown.Confirmed = (*answer)(font);
    fontDialogs_.push_back(shown);
    return shown.Confirmed;
}

void THeadlessWidgetSet::AnswerFontDialog(std::function<bool(TFont&)> answer) {
    fontAnswers_.push_back(std::move(answer));
}

int THeadlessWidgetSet::PendingAnswers() const {
    return static_cast<int>(modalAnswers_.size() + messageBoxAnswers_.size() +
                            colorAnswers_.size() + fontAnswers_.size());
}

}  // namespace vcl
