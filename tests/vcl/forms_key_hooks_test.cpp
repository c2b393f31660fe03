// Keys that work on every form: the application's key hooks see a key before the form
// and its controls do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace vcl {
namespace {

using ::testing::ElementsAre;

// A form with KeyPreview and an edit box, each logging the keys it sees; hooks log theirs.
class KeyHooks : public ::testing::Test {
protected:
    KeyHooks() {
        form->SetKeyPreview(true);
        form->OnKeyDown = [this](TObject*, Word&, TShiftState) { log.push_back("form"); };
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->OnKeyDown = [this](TObject*, Word&, TShiftState) { log.push_back("edit"); };
    }

    // A hook owned by `owner` that logs `name` and takes the F2 key with Ctrl.
    void Hook(TComponent* owner, const String& name) {
        Application->AddKeyHook(owner, [this, name](Word key, TShiftState shift) {
            log.push_back(name);
            return key == VK_F2 && shift == TShiftState{ssCtrl};
        });
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TEdit* edit;
    std::vector<String> log;
};

TEST_F(KeyHooks, AHookThatTakesTheKeyKeepsItFromTheFormAndItsControls) {
    Hook(owner.get(), "hook");
    edit->InputKeyDown(VK_F2, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("hook"));
}

TEST_F(KeyHooks, AKeyTheHookLeavesGoesOnAsUsual) {
    Hook(owner.get(), "hook");
    edit->InputKeyDown(VK_F2);
    EXPECT_THAT(log, ElementsAre("hook", "form", "edit"));
}

TEST_F(KeyHooks, TheLatestHookIsAskedFirst) {
    auto later = std::make_unique<TComponent>(nullptr);
    Hook(owner.get(), "first");
    Hook(later.get(), "later");
    edit->InputKeyDown('A');
    edit->InputKeyDown(VK_F2, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("later", "first", "form", "edit", "later"));
}

TEST_F(KeyHooks, AHookGoesWithItsOwner) {
    Hook(owner.get(), "hook");
    owner.reset();
    edit->InputKeyDown(VK_F2, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("form", "edit"));
}

TEST_F(KeyHooks, AHookMayFreeItsOwner) {
    Application->AddKeyHook(owner.get(), [this](Word, TShiftState) {
        owner.reset();
        return true;
    });
    edit->InputKeyDown(VK_F2, {ssCtrl});
    edit->InputKeyDown(VK_F2, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("form", "edit"));
}

}  // namespace
}  // namespace vcl
