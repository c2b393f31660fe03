// A fixture for tests that run forms on the headless widget set.
//
// The widget set is installed once per process; each test starts with its records and
// queues empty and the application ready to run. When the test and the members of the
// derived fixture are gone, the posted calls run (a released form goes), and a test
// that left a form, a data module or an unused queued answer behind fails; what it
// left is freed, so the next test starts clean.
#pragma once

#include <gtest/gtest.h>

#include "headless/headless_input.h"

namespace vcl::testing {

class HeadlessTest : public ::testing::Test {
protected:
    HeadlessTest() : headless(UseHeadlessWidgetSet()), input(headless) {}

    void SetUp() override {
        headless.Reset();
        Application->Initialize();
        Application->OnException = nullptr;
    }

    ~HeadlessTest() override {
        Application->ProcessMessages();
        EXPECT_EQ(headless.PendingAnswers(), 0) << "answers were queued and never asked for";
        while (Screen->FormCount() > 0) {
            TCustomForm* form = Screen->Forms(Screen->FormCount() - 1);
            ADD_FAILURE() << "form left behind: " << form->Name() << ": " << form->ClassName();
            delete form;
        }
        while (Screen->DataModuleCount() > 0) {
            TDataModule* module = Screen->DataModules(Screen->DataModuleCount() - 1);
            ADD_FAILURE() << "data module left behind: " << module->Name();
            delete module;
        }
        headless.Reset();
    }

    THeadlessWidgetSet& headless;
    // What a user's hand does on the test's forms.
    THeadlessInput input;
};

}  // namespace vcl::testing
