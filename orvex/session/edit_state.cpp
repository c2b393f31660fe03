#include "session/edit_state.h"

namespace orvex {

using namespace vcl;

void TEditState::Reset() {
    inspectedObj_ = nullptr;
    savedObj_ = nullptr;
    subObjEditing_ = false;
}

void TEditState::SelectValueCell(PPropInfo prop, Integer row) {
    editProp_ = prop;
    editRow_ = row;
}

void TEditState::BeginSubObjectSwitch(TObject* subObject) {
    savedObj_ = As<TComponent>(inspectedObj_);
    subObjEditing_ = true;
    inspectedObj_ = subObject;
}

void TEditState::EditorOpened(TObject* target, const String& shownText, TEditorValue opened) {
    target_ = target;
    targetId_ = LiveObjectId(target);
    shownText_ = shownText;
    openedValue_ = std::move(opened);
}

void TEditState::EditorClosed() {
    target_ = nullptr;
    targetId_ = 0;
}

TObject* TEditState::EditTarget() const {
    return target_ != nullptr ? FindLiveObject(target_, targetId_) : nullptr;
}

void TEditState::EndSubObjectSwitch() {
    if (!subObjEditing_) return;
    inspectedObj_ = savedObj_;
    subObjEditing_ = false;
}

}  // namespace orvex
