// Tree views: a scroll area whose view the peer paints from the model, one row at a time
// from TopItem down, so that a tree of any size costs the rows shown. The view is the
// model's client area: labels and buttons lie where DisplayRect and ButtonRect say, and
// the model's hit tests are exact on it. The scroll bar shows TopRow; moving it scrolls
// the model.
#include <QScrollBar>

#include "qt_controls.h"
#include "qt_convert.h"
#include "qt_model_view.h"
#include "vcl/comctrls.h"

namespace vcl {

namespace {

QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

// The side of an expand button's box.
constexpr int ButtonBox = 9;

// Paints the rows shown: the lines that join each node to its parent and siblings, its
// button, and its label, selected as the view's focus and HideSelection say.
class TTreePainter {
public:
    TTreePainter(const TCustomTreeView& tree, QWidget& view, QPainter& painter)
        : tree_(tree),
          view_(view),
          painter_(painter),
          focused_(tree.Focused()),
          height_(tree.ItemHeight()) {}

    void Paint() {
        painter_.fillRect(view_.rect(), ToQColor(tree_.Color()));
        painter_.setFont(ToQFont(*tree_.Font()));
        const TTreeNode* node = tree_.TopItem();
        for (int shown = 0; node && shown * height_ < tree_.ClientHeight(); ++shown) {
            PaintRow(*node);
            node = node->GetNextVisible();
        }
        if (focused_ && tree_.Selected() == nullptr && tree_.TopItem())
            PaintFocus(ToQRect(tree_.TopItem()->DisplayRect(true)), false);
    }

private:
    void PaintRow(const TTreeNode& node) {
        const QRect label = ToQRect(node.DisplayRect(true));
        if (tree_.ShowLines()) PaintLines(node, label);
        const QRect button = ToQRect(tree_.ButtonRect(&node));
        if (!button.isEmpty()) PaintButton(node, button);
        PaintLabel(node, label);
    }

    // Where the lines of a node `up` levels above this one's run: the middle of the
    // indent before that node's label.
    int LineColumn(const QRect& label, int up) const {
        return label.left() - up * tree_.Indent() - tree_.Indent() / 2;
    }

    void PaintLines(const TTreeNode& node, const QRect& label) {
        painter_.save();
        painter_.setPen(QPen(view_.palette().color(QPalette::Mid), 1, Qt::DotLine));
        const int top = label.top(), middle = label.center().y(), bottom = label.bottom();
        const int x = LineColumn(label, 0);
        if (x >= 0) {
            const bool first = node.Parent() == nullptr && node.getPrevSibling() == nullptr;
            painter_.drawLine(x, first ? middle : top, x, node.getNextSibling() ? bottom : middle);
            painter_.drawLine(x, middle, label.left() - 1, middle);
        }
        // The line of each parent that has siblings below goes on through this row.
        int up = 1;
        for (const TTreeNode* parent = node.Parent(); parent; parent = parent->Parent(), ++up) {
            const int column = LineColumn(label, up);
            if (column >= 0 && parent->getNextSibling())
                painter_.drawLine(column, top, column, bottom);
        }
        painter_.restore();
    }

    void PaintButton(const TTreeNode& node, const QRect& cell) {
        QRect box(0, 0, ButtonBox, ButtonBox);
        box.moveCenter(cell.center());
        painter_.save();
        painter_.setPen(view_.palette().color(QPalette::Dark));
        painter_.setBrush(ToQColor(tree_.Color()));
        painter_.drawRect(box.adjusted(0, 0, -1, -1));
        painter_.setPen(ToQColor(tree_.Font()->Color()));
        const QPoint centre = box.center();
        painter_.drawLine(box.left() + 2, centre.y(), box.right() - 2, centre.y());
        if (!node.Expanded())
            painter_.drawLine(centre.x(), box.top() + 2, centre.x(), box.bottom() - 2);
        painter_.restore();
    }

    void PaintLabel(const TTreeNode& node, const QRect& label) {
        const bool selected = node.Selected();
        const bool highlighted = selected && focused_;
        const bool dimmed = selected && !focused_ && !tree_.HideSelection();
        const QRect area = tree_.RowSelect() ? ToQRect(node.DisplayRect(false)) : label;
        if (highlighted || dimmed)
            painter_.fillRect(area, ToQColor(highlighted ? clHighlight : clBtnFace));
        painter_.setPen(ToQColor(highlighted ? clHighlightText : tree_.Font()->Color()));
        painter_.drawText(label.adjusted(2, 0, -2, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          ToQString(node.Text()));
        if (selected && focused_) PaintFocus(area, true);
    }

    // A dotted frame just inside the label, whatever the style draws for focus.
    void PaintFocus(const QRect& area, bool selected) {
        painter_.save();
        painter_.setPen(
            QPen(ToQColor(selected ? clHighlightText : tree_.Font()->Color()), 1, Qt::DotLine));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area.adjusted(0, 0, -1, -1));
        painter_.restore();
    }

    const TCustomTreeView& tree_;
    QWidget& view_;
    QPainter& painter_;
    const bool focused_;
    const int height_;
};

class TQtTreeView : public TQtModelView<TCustomTreeView> {
public:
    explicit TQtTreeView(const TCustomTreeView& tree) : TQtModelView(tree) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void Paint(const TCustomTreeView& tree, QPainter& painter) override {
        TTreePainter(tree, *viewport(), painter).Paint();
    }
};

class TQtTreeViewPeer : public TQtModelViewPeer<TCustomTreeView, TQtTreeView> {
public:
    TQtTreeViewPeer(TQtWidgetSet& widgetSet, TCustomTreeView& tree)
        : TQtModelViewPeer(widgetSet, tree) {
        QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, Context(),
                         [this](int row) { Input([&] { Model().SetTopRow(row); }); });
        Attach(view_);
    }

protected:
    void MirrorStyle() override {
        MirrorFrame(*view_, Model().BorderStyle());
        Refresh();
    }
    void MirrorFont() override {
        TQtPeer::MirrorFont();
        Refresh();
    }
    void MirrorItems() override { Refresh(); }

    // The scroll bar as the model has it, each setting reaching Qt only when it changes
    // (Qt lays the view out again for each), and the rows painted again.
    void Refresh() override {
        const TCustomTreeView& tree = Model();
        QScrollBar& bar = *view_->verticalScrollBar();
        const QSignalBlocker blocker(bar);
        const Qt::ScrollBarPolicy policy =
            tree.HasScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (view_->verticalScrollBarPolicy() != policy) view_->setVerticalScrollBarPolicy(policy);
        if (bar.maximum() != tree.MaxTopRow() || bar.minimum() != 0)
            bar.setRange(0, tree.MaxTopRow());
        if (bar.pageStep() != tree.PageRows()) bar.setPageStep(tree.PageRows());
        if (bar.value() != tree.TopRow()) bar.setValue(tree.TopRow());
        view_->RequestPaint();
    }
};

}  // namespace

std::unique_ptr<TQtPeer> MakeTreeViewPeer(TQtWidgetSet& widgetSet, TCustomTreeView& tree) {
    return std::make_unique<TQtTreeViewPeer>(widgetSet, tree);
}

}  // namespace vcl
