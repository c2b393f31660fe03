// A form of very many controls on Qt: shown and painted without running out of stack,
// and each control still found under the mouse where it shows.
#include <QImage>

#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using QtManyControls = QtTest;

// Qt paints siblings by recursing once for each of them, and ran out of stack past some
// 30,000 buttons on one spot. The first button stands alone, below all the others; the
// last one covers the pile.
TEST_F(QtManyControls, AFormOfAHundredThousandButtonsInOnePlaceShowsAndEachIsFound) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "100,000 native widgets take some 15 s under AddressSanitizer, more "
                    "than twice the plain build's time; the plain build runs this";
#endif
    constexpr int count = 100000;
    TForm* form = NewForm(640, 480);
    auto* alone = Add<TButton>(form, 400, 300, 75, 25);
    for (int i = 1; i < count - 1; ++i) Add<TButton>(form, 10, 10, 75, 25);
    auto* top = Add<TButton>(form, 10, 10, 75, 25);
    top->SetCaption("Top");
    ShowActive(*form);
    const QImage shot = Widget(*form)->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    QWidget* window = Widget(*form);
    const auto under = [window](const TControl& control) {
        const QWidget* widget = Widget(control);
        return window->childAt(widget->mapTo(window, QPoint(5, 5)));
    };
    EXPECT_EQ(under(*alone), Widget(*alone));
    EXPECT_EQ(under(*top), Widget(*top));
    delete form;
}

}  // namespace
}  // namespace vcl::testing
