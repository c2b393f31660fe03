// A fixture for tests of the Qt back end: real widgets on Qt's offscreen platform.
//
// The widget set is installed once per process. Each test makes its forms with
// NewForm; what a test leaves behind fails it and is freed. A handler's exception fails
// the test instead of opening an error box that nobody would close.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "qt/qt_widgetset.h"
#include "vcl/forms.h"

namespace vcl::testing {

class QtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Windows that exist but are on no screen, unless the run asks for another one.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        static int argc = 1;
        UseQtWidgetSet(argc, argv);
    }

    void SetUp() override {
        Application->Initialize();
        Application->OnException = [](TObject*, const std::exception& error) {
            ADD_FAILURE() << "a handler raised: " << error.what();
        };
    }

    ~QtTest() override {
        Application->ProcessMessages();
        while (Screen->FormCount() > 0) {
            TCustomForm* form = Screen->Forms(Screen->FormCount() - 1);
            ADD_FAILURE() << "form left behind: " << form->Name();
            delete form;
        }
        Application->OnException = nullptr;
        Application->ProcessMessages();
    }

    // An empty form with the given client size, freed by the test (or FreeForms).
    static TForm* NewForm(int clientWidth = 400, int clientHeight = 300) {
        auto* form = new TForm(nullptr, TCustomForm::CreateNewTag{});
        form->SetBounds(40, 30, clientWidth + 100, clientHeight + 100);
        form->SetClientWidth(clientWidth);
        form->SetClientHeight(clientHeight);
        return form;
    }

    template <class C>
    static C* Add(TWinControl* parent, int left, int top, int width, int height) {
        auto* control = new C(GetParentForm(parent));
        control->SetParent(parent);
        control->SetBounds(left, top, width, height);
        return control;
    }

    // Shows the form and waits until Qt has its window up and active.
    static void ShowActive(TCustomForm& form) {
        form.Show();
        QWidget* window = Widget(form);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
        Settle();
    }

    // Handles what Qt and the model have pending.
    static void Settle() { Application->ProcessMessages(); }

    static QWidget* Widget(const TControl& control) { return TQtWidgetSet::WidgetOf(control); }
    template <class W>
    static W* WidgetAs(const TControl& control) {
        return qobject_cast<W*>(Widget(control));
    }

    static QPoint Centre(const TRect& r) {
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

}  // namespace vcl::testing
