// Edit boxes and memos. The model owns the text, the caret and the selection; typing
// reaches it through the keys, and a click puts the caret where Qt's glyphs say.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "qt_controls.h"
#include "qt_convert.h"
#include "vcl/stdctrls.h"

namespace vcl {

namespace {

class TQtTextFieldPeer : public TQtPeer {
public:
    using TQtPeer::TQtPeer;

protected:
    TCustomEdit& Edit() const { return ControlAs<TCustomEdit>(); }
    // The caret's place in Qt's text at a point on the screen.
    virtual int NativeCaretAt(QPoint global) const = 0;
    // Qt's selection from `start` to `end`, in Qt's positions.
    virtual void Select(int start, int end) = 0;

    // Without the focus, a field that hides its selection shows the caret alone.
    void MirrorSelection() override {
        const String& text = Edit().Text();
        const int start = Edit().SelStart();
        const bool shown = Edit().Focused() || !Edit().HideSelection();
        const int end = shown ? start + Edit().SelLength() : start;
        Select(QtTextPosition(text, start), QtTextPosition(text, end));
    }
    // The focus came or went: what Qt did to the selection then (a line edit drops it
    // on losing the focus) gives way to the model's.
    void MirrorContents() override {
        MirrorSelection();
        TQtPeer::MirrorContents();
    }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole TextRole() const override { return QPalette::Text; }

    // The model places the caret by its own measure of the text; Qt knows the glyphs.
    bool MouseEvent(QWidget* receiver, QMouseEvent* event) override {
        const bool placesCaret =
            event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton;
        const QPoint global = receiver->mapToGlobal(event->position().toPoint());
        if (!ForwardMouse(receiver, event) || !placesCaret || !Edit().Focused()) return true;
        const int caret = ModelTextPosition(Edit().Text(), NativeCaretAt(global));
        Input([&] { Edit().SetSelStart(caret); });
        return true;
    }
};

class TQtEditPeer : public TQtTextFieldPeer {
public:
    TQtEditPeer(TQtWidgetSet& widgetSet, TCustomEdit& edit)
        : TQtTextFieldPeer(widgetSet, edit), edit_(new QLineEdit) {
        Attach(edit_);
    }

protected:
    void MirrorText() override {
        const QString text = ToQString(Edit().Text());
        if (edit_->text() != text) edit_->setText(text);
        MirrorSelection();
    }
    void MirrorStyle() override {
        edit_->setReadOnly(Edit().ReadOnly());
        edit_->setEchoMode(Edit().PasswordChar() != '\0' ? QLineEdit::Password : QLineEdit::Normal);
        edit_->setFrame(Edit().BorderStyle() == TBorderStyle(bsSingle));
    }
    int NativeCaretAt(QPoint global) const override {
        return edit_->cursorPositionAt(edit_->mapFromGlobal(global));
    }
    void Select(int start, int end) override {
        if (end > start) {
            if (edit_->selectionStart() != start || edit_->selectionLength() != end - start)
                edit_->setSelection(start, end - start);
        } else if (edit_->hasSelectedText() || edit_->cursorPosition() != start) {
            edit_->deselect();
            edit_->setCursorPosition(start);
        }
    }

private:
    QLineEdit* edit_;
};

class TQtMemoPeer : public TQtTextFieldPeer {
public:
    TQtMemoPeer(TQtWidgetSet& widgetSet, TCustomMemo& memo)
        : TQtTextFieldPeer(widgetSet, memo), memo_(new QPlainTextEdit) {
        Attach(memo_);
    }

protected:
    void MirrorText() override {
        const QString text = ToQtPlainText(Edit().Text());
        if (memo_->toPlainText() != text) memo_->setPlainText(text);
        MirrorSelection();
    }
    void MirrorStyle() override {
        const auto& memo = ControlAs<TCustomMemo>();
        memo_->setReadOnly(memo.ReadOnly());
        memo_->setLineWrapMode(memo.WordWrap() ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
        const TScrollStyle bars = memo.ScrollBars();
        memo_->setHorizontalScrollBarPolicy(bars == ssHorizontal || bars == ssBoth
                                                ? Qt::ScrollBarAlwaysOn
                                                : Qt::ScrollBarAlwaysOff);
        memo_->setVerticalScrollBarPolicy(
            bars == ssVertical || bars == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        memo_->setFrameShape(memo.BorderStyle() == TBorderStyle(bsSingle) ? QFrame::StyledPanel
                                                                          : QFrame::NoFrame);
        QTextOption option = memo_->document()->defaultTextOption();
        if (option.alignment() != ToQtAlignment(memo.Alignment())) {
            option.setAlignment(ToQtAlignment(memo.Alignment()));
            memo_->document()->setDefaultTextOption(option);
        }
    }
    int NativeCaretAt(QPoint global) const override {
        return memo_->cursorForPosition(memo_->viewport()->mapFromGlobal(global)).position();
    }
    void Select(int start, int end) override {
        QTextCursor cursor = memo_->textCursor();
        if (cursor.anchor() == start && cursor.position() == end) return;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        memo_->setTextCursor(cursor);
    }

private:
    QPlainTextEdit* memo_;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeEditPeer(TQtWidgetSet& widgetSet, TCustomEdit& edit) {
    return std::make_unique<TQtEditPeer>(widgetSet, edit);
}

std::unique_ptr<TQtPeer> MakeMemoPeer(TQtWidgetSet& widgetSet, TCustomMemo& memo) {
    return std::make_unique<TQtMemoPeer>(widgetSet, memo);
}

}  // namespace vcl
