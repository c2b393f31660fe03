// ComCtrls: editing a tree node's text in place, in an edit box over its label.
#include <utility>

#include "vcl/comctrls.h"
#include "vcl/stdctrls.h"

namespace vcl {

namespace {

// The narrowest the edit box gets, for a short text.
constexpr int MinEditWidth = 40;

}  // namespace

// The edit box over the label being edited: Return ends the editing, Escape cancels it,
// and losing the focus ends it.
class TTreeEdit : public TCustomEdit {
    VCL_CLASS(TTreeEdit, TCustomEdit)
public:
    explicit TTreeEdit(TCustomTreeView& tree) : TCustomEdit(&tree), tree_(tree) {
        SetVisible(false);
        SetAutoSize(false);
        SetTabStop(false);
        SetParent(&tree);
    }

protected:
    void KeyDown(Word& key, TShiftState shift) override {
        if ((key == VK_RETURN || key == VK_ESCAPE) && shift.Empty()) {
            const bool cancel = key == VK_ESCAPE;
            key = 0;
            tree_.FinishEdit(cancel);
            return;
        }
        TCustomEdit::KeyDown(key, shift);
    }
    void DoExit() override {
        tree_.FinishEdit(false);
        TCustomEdit::DoExit();
    }

private:
    TCustomTreeView& tree_;
};

bool TCustomTreeView::BeginEdit(TTreeNode* node) {
    if (node == nullptr || node->Owner() != items_.get() || readOnly_) return false;
    if (editing_ == node) return true;
    if (editing_) FinishEdit(false);
    const TObjectId view = ObjectId(), identity = node->ObjectId();
    const auto alive = [&] { return FindLiveObject(this, view) && FindLiveObject(node, identity); };
    node->MakeVisible();
    if (!alive() || !node->IsVisible() || !CanEdit(node) || !alive() || editing_) return false;
    if (editor_ == nullptr) editor_ = new TTreeEdit(*this);
    editing_ = node;
    editor_->SetText(node->Text());
    editor_->SelectAll();
    PlaceEditor();
    editor_->Show();
    if (Focused()) editor_->SetFocus();
    return true;
}

void TCustomTreeView::PlaceEditor() {
    if (editing_ == nullptr) return;
    TRect place = NodeRect(editing_, true);
    place.Right = std::max({place.Right, place.Left + MinEditWidth, ClientWidth()});
    editor_->SetBoundsRect(place);
}

// The edit box hides first, so that its exit finds the editing over.
void TCustomTreeView::FinishEdit(bool cancel) {
    TTreeNode* node = std::exchange(editing_, nullptr);
    if (node == nullptr) return;
    String text = editor_->Text();
    if (editor_->Focused() && CanFocus()) SetFocus();
    editor_->Hide();
    if (cancel) return;
    const TObjectId view = ObjectId(), identity = node->ObjectId();
    Edit(node, text);
    if (FindLiveObject(this, view) && FindLiveObject(node, identity)) node->SetText(text);
}

// The edit box goes while the view is whole: its exit, if any, finds nothing to end.
void TCustomTreeView::DropEditor() {
    editing_ = nullptr;
    delete std::exchange(editor_, nullptr);
}

VCL_PUBLISHED(TTreeEdit, "ComCtrls") {}

}  // namespace vcl
