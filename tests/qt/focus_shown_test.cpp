// The keyboard focus shows: every control that can take it looks different while it
// has it, whether it came by the model's SetFocus or by a click.
#include "qt_fixture.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// Compares pictures of a control drawn with and without the focus. The fixture fills a form with
// controls of different kinds and lists them by name, next to a resting edit box that takes the
// focus whenever a control is to be drawn without it. Drawn moves the focus through the model and
// then grabs the widget; the click test lets a mouse event move the focus instead.
class QtFocusShown : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm(420, 360);
        // Not in the list of controls: it could not be drawn without the focus by giving the focus
        // to itself.
        resting = Add<TEdit>(form, 300, 8, 100, 25);
        auto* edit = Add<TEdit>(form, 8, 8, 120, 25);
        edit->SetText("text");
        auto* memo = Add<TMemo>(form, 8, 40, 120, 50);
        memo->SetText("memo");
        button = Add<TButton>(form, 8, 100, 90, 28);
        button->SetCaption("Button");
        auto* check = Add<TCheckBox>(form, 8, 136, 120, 22);
        check->SetCaption("Check");
        auto* radio = Add<TRadioButton>(form, 8, 164, 120, 22);
        radio->SetCaption("Radio");
        auto* list = Add<TComboBox>(form, 140, 8, 120, 25);
        // This combo box only lets the user pick from the list, while the one below keeps the
        // default style, so both ways of drawing the focus are covered.
        list->SetStyle(csDropDownList);
        auto* field = Add<TComboBox>(form, 140, 40, 120, 25);
        for (TComboBox* combo : {list, field}) {
            combo->Items()->Add("Red");
            combo->Items()->Add("Green");
            combo->SetItemIndex(0);
        }
        auto* listBox = Add<TListBox>(form, 140, 72, 120, 60);
        listBox->Items()->Add("One");
        listBox->Items()->Add("Two");
        listBox->SetItemIndex(0);
        auto* pages = Add<TPageControl>(form, 140, 140, 200, 100);
        for (const char* caption : {"First", "Second"}) {
            auto* sheet = new TTabSheet(form);
            sheet->SetCaption(caption);
            sheet->SetPageControl(pages);
        }
        auto* grid = Add<TStringGrid>(form, 8, 250, 200, 100);
        // The names go into the trace of a failure, which would otherwise not tell which control
        // it was.
        controls = {{"edit", edit},         {"memo", memo},        {"button", button},
                    {"check", check},       {"radio", radio},      {"list combo", list},
                    {"field combo", field}, {"list box", listBox}, {"pages", pages},
                    {"grid", grid}};
        ShowActive(*form);
    }
    void TearDown() override { delete form; }

    // The control as drawn, with the focus on it or on the resting edit box.
    QImage Drawn(TWinControl& control, bool focused) {
        (focused ? static_cast<TWinControl&>(control) : *resting).SetFocus();
        // Lets pending events run, so that the picture shows the state after the focus change.
        Settle();
        return Widget(control)->grab().toImage();
    }

    TForm* form = nullptr;
    TEdit* resting = nullptr;
    TButton* button = nullptr;
    std::vector<std::pair<const char*, TWinControl*>> controls;
};

TEST_F(QtFocusShown, EveryControlLooksDifferentWhileItHasTheFocus) {
    for (auto [name, control] : controls) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(control->CanFocus());
        const QImage without = Drawn(*control, false);
        const QImage with = Drawn(*control, true);
        // Makes sure the focus really arrived before the two pictures are compared.
        ASSERT_TRUE(control->Focused());
        EXPECT_TRUE(with != without) << "no focus shows";
        // The third picture must equal the first pixel by pixel. That rules out a control that
        // merely changed once and stayed that way, which the comparison above would accept.
        EXPECT_TRUE(Drawn(*control, false) == without) << "the focus still shows once it left";
    }
}

TEST_F(QtFocusShown, AClickedControlShowsTheFocus) {
    const QImage without = Drawn(*button, false);
    // Press and release are both over before the grab, so the button is not compared while it is
    // held down.
    QTest::mouseClick(Widget(*button), Qt::LeftButton, {}, QPoint(10, 10));
    Settle();
    ASSERT_TRUE(button->Focused());
    EXPECT_TRUE(Widget(*button)->grab().toImage() != without) << "no focus shows";
}

}  // namespace
}  // namespace vcl::testing
