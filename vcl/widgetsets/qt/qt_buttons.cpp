// Labels, push buttons (with the stock glyphs of bitmap buttons), check boxes, radio
// buttons and group boxes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "qt_controls.h"
#include "qt_convert.h"
#include "qt_glyph_button.h"
#include "vcl/buttons.h"

namespace vcl {

namespace {

// tlTop leaves the switch and shares the final return, so a value outside the enumeration also
// gives top alignment.
Qt::Alignment VerticalAlignment(TTextLayout layout) {
    switch (layout) {
        case tlCenter:
            return Qt::AlignVCenter;
        case tlBottom:
            return Qt::AlignBottom;
        case tlTop:
            break;
    }
    return Qt::AlignTop;
}

// A check box or radio button with its caption on the left: the box goes right.
Qt::LayoutDirection CaptionSide(TLeftRight alignment) {
    // Qt places the indicator on the leading side, so a right-to-left layout moves the box to the
    // right of its caption.
    return alignment == TLeftRight(taLeftJustify) ? Qt::RightToLeft : Qt::LeftToRight;
}

// Writes the caption only when the widget shows another one. Push buttons, check boxes and radio
// buttons share this through their common Qt base class.
void SetText(QAbstractButton& button, const String& text) {
    const QString shown = ToQString(text);
    if (button.text() != shown) button.setText(shown);
}

// Like the other peers here, this one keeps no copy of the model's state: each Mirror method reads
// the control afresh and carries its values over to the Qt widget.
class TQtLabelPeer : public TQtPeer {
public:
    TQtLabelPeer(TQtWidgetSet& widgetSet, TCustomLabel& label)
        : TQtPeer(widgetSet, label), label_(new QLabel) {
        // By default Qt guesses whether a label holds rich text, and a caption such as "<b>x</b>"
        // would appear in bold without its tags. Plain text shows it as written.
        label_->setTextFormat(Qt::PlainText);
        label_->setMargin(0);
        // Qt's default indent may depend on the font; with 0 the text starts right at the label's
        // edge.
        label_->setIndent(0);
        Attach(label_);
    }

protected:
    void MirrorText() override {
        // The label shows DisplayText, where the button peers show Caption.
        const QString text = ToQString(Label().DisplayText());
        if (label_->text() != text) label_->setText(text);
    }
    void MirrorStyle() override {
        // Qt keeps both directions in one value, so they are combined; setting them one after the
        // other would lose the first.
        label_->setAlignment(ToQtAlignment(Label().Alignment()) |
                             VerticalAlignment(Label().Layout()));
        label_->setWordWrap(Label().WordWrap());
        // Without its own background filled, a transparent label lets what lies behind it show
        // through.
        label_->setAutoFillBackground(!Label().Transparent());
    }

private:
    TCustomLabel& Label() const { return ControlAs<TCustomLabel>(); }
    QLabel* label_;
};

// SP_CustomBase is where Qt's range for styles' own icons begins. No stock kind maps to it, so it
// serves here as the mark for "no icon", and MirrorStyle tests for it.
QStyle::StandardPixmap StockIcon(TBitBtnKind kind) {
    switch (kind) {
        case bkOK:
            return QStyle::SP_DialogOkButton;
        case bkCancel:
            return QStyle::SP_DialogCancelButton;
        case bkHelp:
            return QStyle::SP_DialogHelpButton;
        case bkYes:
            return QStyle::SP_DialogYesButton;
        case bkNo:
            return QStyle::SP_DialogNoButton;
        case bkClose:
            return QStyle::SP_DialogCloseButton;
        case bkAbort:
            return QStyle::SP_DialogAbortButton;
        case bkRetry:
            return QStyle::SP_DialogRetryButton;
        case bkIgnore:
            return QStyle::SP_DialogIgnoreButton;
        case bkAll:
            return QStyle::SP_DialogYesToAllButton;
        case bkCustom:
            break;
    }
    return QStyle::SP_CustomBase;
}

// A push button looks pressed while the model holds a press of it. A bitmap button
// places its glyph as its layout says.
class TQtButtonPeer : public TQtPeer {
public:
    // The choice of widget is made once, here: a bitmap button gets a TQtGlyphButton, any other
    // button a plain QPushButton. MirrorStyle depends on this pairing.
    TQtButtonPeer(TQtWidgetSet& widgetSet, TButton& button)
        : TQtPeer(widgetSet, button),
          button_(dynamic_cast<TBitBtn*>(&button) ? new TQtGlyphButton : new QPushButton) {
        Attach(button_);
    }

protected:
    void MirrorText() override { SetText(*button_, Button().Caption()); }
    void MirrorStyle() override {
        button_->setDefault(Button().Default());
        const auto* bitBtn = dynamic_cast<const TBitBtn*>(&Button());
        const QStyle::StandardPixmap icon =
            bitBtn ? StockIcon(bitBtn->GlyphKind()) : QStyle::SP_CustomBase;
        // Plain buttons and custom kinds get an empty icon, which also removes the one left from
        // an earlier kind.
        if (icon == QStyle::SP_CustomBase)
            button_->setIcon({});
        else
            button_->setIcon(button_->style()->standardIcon(icon, nullptr, button_));
        // bitBtn is not null whenever this cast succeeds, because the constructor makes a
        // TQtGlyphButton only for a TBitBtn.
        if (auto* glyphButton = dynamic_cast<TQtGlyphButton*>(button_))
            glyphButton->SetGlyphLayout(bitBtn->Layout(), bitBtn->Margin(), bitBtn->Spacing());
    }
    // The button face is the style's; the font's colour is the caption's.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Button; }
    QPalette::ColorRole TextRole() const override { return QPalette::ButtonText; }
    bool MouseEvent(QWidget* receiver, QMouseEvent* event) override {
        // Button and type are read before the event is forwarded, so the code after ForwardMouse
        // works from these copies.
        const bool left = event->button() == Qt::LeftButton;
        const QEvent::Type type = event->type();
        // When ForwardMouse returns false, neither the button widget nor the model is touched any
        // more.
        if (!ForwardMouse(receiver, event)) return true;
        // Focused is read after the press was forwarded, so it tells how the model stands once it
        // has handled the press; a button without the focus then stays up. setDown changes the
        // look alone and causes no click.
        if (left && type == QEvent::MouseButtonPress)
            button_->setDown(Button().Focused());
        else if (left && type == QEvent::MouseButtonRelease)
            button_->setDown(false);
        return true;
    }

private:
    TButton& Button() const { return ControlAs<TButton>(); }
    QPushButton* button_;
};

class TQtCheckBoxPeer : public TQtPeer {
public:
    TQtCheckBoxPeer(TQtWidgetSet& widgetSet, TCustomCheckBox& box)
        : TQtPeer(widgetSet, box), box_(new QCheckBox) {
        Attach(box_);
    }

protected:
    void MirrorText() override { SetText(*box_, Box().Caption()); }
    void MirrorStyle() override {
        box_->setTristate(Box().AllowGrayed());
        box_->setLayoutDirection(CaptionSide(Box().Alignment()));
    }
    void MirrorState() override {
        // The table is indexed by the ordinal of the model's state, so its order must match that
        // enumeration: unchecked, checked, grayed.
        constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        const Qt::CheckState state = states[Box().State()];
        // The widget is written to only when it differs from the model.
        if (box_->checkState() != state) box_->setCheckState(state);
    }

private:
    TCustomCheckBox& Box() const { return ControlAs<TCustomCheckBox>(); }
    QCheckBox* box_;
};

// The model unchecks the other buttons of a group; Qt's exclusiveness is off.
class TQtRadioButtonPeer : public TQtPeer {
public:
    TQtRadioButtonPeer(TQtWidgetSet& widgetSet, TRadioButton& button)
        : TQtPeer(widgetSet, button), button_(new QRadioButton) {
        // With automatic exclusiveness, Qt would uncheck sibling buttons by itself and would also
        // refuse to uncheck the one that is checked. MirrorState needs setChecked(false) to work,
        // since the model may clear a button before it checks another.
        button_->setAutoExclusive(false);
        Attach(button_);
    }

protected:
    void MirrorText() override { SetText(*button_, Button().Caption()); }
    void MirrorStyle() override { button_->setLayoutDirection(CaptionSide(Button().Alignment())); }
    void MirrorState() override {
        if (button_->isChecked() != Button().Checked()) button_->setChecked(Button().Checked());
    }

private:
    TRadioButton& Button() const { return ControlAs<TRadioButton>(); }
    QRadioButton* button_;
};

// The children sit where the model puts them, from the box's corner.
class TQtGroupBoxPeer : public TQtPeer {
public:
    TQtGroupBoxPeer(TQtWidgetSet& widgetSet, TCustomGroupBox& box)
        : TQtPeer(widgetSet, box), box_(new QGroupBox) {
        // A group box in Qt leaves its background to the parent by default; this makes it paint
        // its own.
        box_->setAutoFillBackground(true);
        Attach(box_);
    }

protected:
    void MirrorText() override {
        const QString title = ToQString(Control().Caption());
        if (box_->title() != title) box_->setTitle(title);
    }

private:
    QGroupBox* box_;
};

}  // namespace

// The peer classes are local to this source file, so other code obtains them through these
// functions and sees only TQtPeer. The caller owns the peer it receives.
std::unique_ptr<TQtPeer> MakeLabelPeer(TQtWidgetSet& widgetSet, TCustomLabel& label) {
    return std::make_unique<TQtLabelPeer>(widgetSet, label);
}

// Bitmap buttons come through here as well, as a TBitBtn is a TButton; the peer's constructor
// tells them apart.
std::unique_ptr<TQtPeer> MakeButtonPeer(TQtWidgetSet& widgetSet, TButton& button) {
    return std::make_unique<TQtButtonPeer>(widgetSet, button);
}

std::unique_ptr<TQtPeer> MakeCheckBoxPeer(TQtWidgetSet& widgetSet, TCustomCheckBox& box) {
    return std::make_unique<TQtCheckBoxPeer>(widgetSet, box);
}

std::unique_ptr<TQtPeer> MakeRadioButtonPeer(TQtWidgetSet& widgetSet, TRadioButton& button) {
    return std::make_unique<TQtRadioButtonPeer>(widgetSet, button);
}

std::unique_ptr<TQtPeer> MakeGroupBoxPeer(TQtWidgetSet& widgetSet, TCustomGroupBox& box) {
    return std::make_unique<TQtGroupBoxPeer>(widgetSet, box);
}

}  // namespace vcl
