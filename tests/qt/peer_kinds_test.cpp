// Which peer a control gets: that of the nearest class of its class tree that the back
// end has a peer kind for.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt/qt_peer_kinds.h"
#include "qt_fixture.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {

// A memo with a class of its own, and no peer kind of its own.
class TNoteMemo : public TMemo {
    VCL_CLASS(TNoteMemo, TMemo)
public:
    using TMemo::TMemo;
};

VCL_PUBLISHED(TNoteMemo, "PeerKindsTest") {}

namespace {

struct KindCase {
    TClass Control;
    TClass Family;
};

class QtPeerKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(QtPeerKinds, AClassGetsTheKindOfItsNearestRegisteredAncestor) {
    EXPECT_EQ(QtPeerKindOf(GetParam().Control).Family->ClassName(), GetParam().Family->ClassName());
}

INSTANTIATE_TEST_SUITE_P(
    ControlClasses, QtPeerKinds,
    ::testing::Values(KindCase{TForm::StaticClass(), TCustomForm::StaticClass()},
                      KindCase{TStringGrid::StaticClass(), TCustomGrid::StaticClass()},
                      KindCase{TDrawGrid::StaticClass(), TCustomGrid::StaticClass()},
                      KindCase{TPageControl::StaticClass(), TPageControl::StaticClass()},
                      KindCase{TTabSheet::StaticClass(), TWinControl::StaticClass()},
                      KindCase{TPanel::StaticClass(), TCustomPanel::StaticClass()},
                      KindCase{TGroupBox::StaticClass(), TCustomGroupBox::StaticClass()},
                      KindCase{TEdit::StaticClass(), TCustomEdit::StaticClass()},
                      KindCase{TInplaceEdit::StaticClass(), TCustomEdit::StaticClass()},
                      KindCase{TMemo::StaticClass(), TCustomMemo::StaticClass()},
                      KindCase{TNoteMemo::StaticClass(), TCustomMemo::StaticClass()},
                      KindCase{TComboBox::StaticClass(), TCustomComboBox::StaticClass()},
                      KindCase{TListBox::StaticClass(), TCustomListBox::StaticClass()},
                      KindCase{TButton::StaticClass(), TButton::StaticClass()},
                      KindCase{TBitBtn::StaticClass(), TButton::StaticClass()},
                      KindCase{TCheckBox::StaticClass(), TCustomCheckBox::StaticClass()},
                      KindCase{TRadioButton::StaticClass(), TRadioButton::StaticClass()},
                      KindCase{TButtonControl::StaticClass(), TWinControl::StaticClass()},
                      KindCase{TLabel::StaticClass(), TCustomLabel::StaticClass()},
                      KindCase{TBevel::StaticClass(), TBevel::StaticClass()},
                      KindCase{TCustomControl::StaticClass(), TWinControl::StaticClass()},
                      KindCase{TGraphicControl::StaticClass(), TControl::StaticClass()}),
    [](const auto& info) { return info.param.Control->ClassName(); });

TEST(QtPeerKind, IsNoneForAClassOutsideTheControls) {
    EXPECT_THROW(QtPeerKindOf(TTimer::StaticClass()), EInvalidOperation);
}

using QtDerivedControls = QtTest;

TEST_F(QtDerivedControls, ShowWithTheWidgetOfTheirNearestFamily) {
    TForm* form = NewForm();
    form->Show();
    // A memo's class derives from the edit's: the nearest family is the memo's.
    EXPECT_NE(WidgetAs<QPlainTextEdit>(*Add<TNoteMemo>(form, 8, 8, 120, 60)), nullptr);
    // A C++ class with no class record of its own is shown by its class's kind.
    struct TPlainEdit : TEdit {
        using TEdit::TEdit;
    };
    auto* edit = Add<TPlainEdit>(form, 8, 120, 120, 24);
    EXPECT_EQ(edit->ClassType(), TEdit::StaticClass());
    EXPECT_NE(WidgetAs<QLineEdit>(*edit), nullptr);
    delete form;
}

}  // namespace
}  // namespace vcl::testing
