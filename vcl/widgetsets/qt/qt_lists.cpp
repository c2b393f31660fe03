// Combo boxes and list boxes. The model keeps the items and the choice; Qt's list
// shows them. A choice from the drop-down list, a click on a list item, typing and
// scrolling go to the model.
#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>
#include <optional>

#include "qt_controls.h"
#include "qt_convert.h"
#include "qt_widgetset.h"
#include "vcl/stdctrls.h"

namespace vcl {

namespace {

QStringList ItemTexts(const TStrings& items) {
    QStringList texts;
    texts.reserve(items.Count());
    for (int i = 0; i < items.Count(); ++i) texts.append(ToQString(items.Get(i)));
    return texts;
}

// A combo box's items as Qt's list reads them: straight from the model's strings, so
// that an item inserted costs Qt one row and no copy. Qt is told of the row count and,
// by a fingerprint of the texts, of rows whose texts changed in place.
class TQtItemsModel : public QAbstractListModel {
public:
    TQtItemsModel(const TStrings& items, QObject* parent)
        : QAbstractListModel(parent), items_(&items), count_(items.Count()) {}

    // The control goes: the rows read as empty from now on.
    void Forget() { items_ = nullptr; }
    // While set, the rows read as empty (see TQtComboWidget::showPopup).
    void HideTexts(bool hide) { textsHidden_ = hide; }

    void Inserted(int index) {
        beginInsertRows({}, index, index);
        ++count_;
        endInsertRows();
        texts_.reset();
    }
    // Tells Qt of what changed since it was last told: all rows anew for another count,
    // else the rows read again when their texts are not the ones Qt read.
    void Refresh() {
        const int count = items_ ? items_->Count() : 0;
        const size_t texts = Fingerprint();
        if (count != count_) {
            beginResetModel();
            count_ = count;
            endResetModel();
        } else if (texts_ != texts && count_ > 0) {
            emit dataChanged(index(0), index(count_ - 1));
        }
        texts_ = texts;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : count_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (items_ == nullptr || index.row() >= items_->Count()) return {};
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        if (textsHidden_) return QString();
        return ToQString(items_->Get(index.row()));
    }

private:
    size_t Fingerprint() const {
        size_t fingerprint = 0;
        for (int i = 0; items_ && i < items_->Count(); ++i)
            fingerprint = fingerprint * 31 + std::hash<String>{}(items_->Get(i));
        return fingerprint;
    }

    const TStrings* items_;
    int count_;
    bool textsHidden_ = false;
    std::optional<size_t> texts_;  // the fingerprint of what Qt read, none when unknown
};

// Opening and closing the drop-down list go through the peer.
//
// As it opens the list, Qt measures the text of every row to make the list as wide as
// the widest, and its view every row for its size (0.25 s for 100,000 rows). The list is
// as wide as the box instead, its rows reading as empty while Qt opens it (they show
// their texts as they are painted), and the rows are all of one size.
//
// While the list is closed its view is not told of inserted rows: Qt's view restarts a
// timer for each row it hears of while hidden, and all it would do with them is lay its
// rows out anew, which it is told to do as the list opens. A Qt whose view hears of rows
// other than by a named slot is left to tell it.
class TQtComboWidget : public QComboBox {
public:
    std::function<bool()> OnShowPopup;  // false when the model refuses
    std::function<void()> OnHidePopup;

    // Rows are about to be inserted into the model.
    void RowsComing() {
        if (rowsToView_ != TRowsToView::Told || view()->isVisible()) return;
        rowsToView_ = QObject::disconnect(model(), RowsInserted(), view(), ViewRowsInserted())
                          ? TRowsToView::Held
                          : TRowsToView::Always;
    }

    void showPopup() override {
        if (rowsToView_ == TRowsToView::Held) {
            QObject::connect(model(), RowsInserted(), view(), ViewRowsInserted());
            rowsToView_ = TRowsToView::Told;
            view()->doItemsLayout();
        }
        if (OnShowPopup && !OnShowPopup()) return;
        auto* items = static_cast<TQtItemsModel*>(model());
        // The size of every row is taken from a text, before they read as empty.
        if (items->rowCount() > 0) view()->visualRect(items->index(0));
        items->HideTexts(true);
        QComboBox::showPopup();
        items->HideTexts(false);
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (OnHidePopup) OnHidePopup();
    }

private:
    enum class TRowsToView : uint8_t { Told, Held, Always };

    static QMetaMethod RowsInserted() {
        return QMetaMethod::fromSignal(&QAbstractItemModel::rowsInserted);
    }
    QMetaMethod ViewRowsInserted() const {
        const QMetaObject& meta = *view()->metaObject();
        return meta.method(meta.indexOfSlot("rowsInserted(QModelIndex,int,int)"));
    }

    TRowsToView rowsToView_ = TRowsToView::Told;
};

class TQtComboBoxPeer : public TQtPeer {
public:
    TQtComboBoxPeer(TQtWidgetSet& widgetSet, TCustomComboBox& combo)
        : TQtPeer(widgetSet, combo),
          combo_(new TQtComboWidget),
          items_(new TQtItemsModel(*combo.Items(), combo_)) {
        combo_->setModel(items_);
        // Rows of one size: the list lays out 100,000 of them without measuring each.
        if (auto* rows = qobject_cast<QListView*>(combo_->view())) rows->setUniformItemSizes(true);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        // Without a placeholder Qt itself chooses the first item put into an empty box,
        // which the model then undoes; and once Qt has held a choice, every row inserted
        // before the last costs it a walk over its table of persistent indexes.
        combo_->setPlaceholderText(QStringLiteral(" "));
        // The widget may outlive the peer by a little (see TQtWidgetSet::DropWidget).
        combo_->OnShowPopup = [this, alive = Alive()] {
            return !alive.expired() && PopupShowing();
        };
        combo_->OnHidePopup = [this, alive = Alive()] {
            if (!alive.expired()) PopupHidden();
        };
        QObject::connect(combo_, &QComboBox::activated, Context(),
                         [this](int index) { Input([&] { Combo().InputSelect(index); }); });
        Attach(combo_);
    }
    ~TQtComboBoxPeer() override {
        if (items_) items_->Forget();
    }

    // One item more: Qt's list takes just that one, not all of them again.
    void ItemInserted(int index) override {
        if (Widget() == nullptr) return;
        const TQtWidgetSet::TMirrorScope mirroring(WidgetSet());
        if (items_->rowCount() != Combo().Items()->Count() - 1) return MirrorItems();
        const QSignalBlocker blocker(combo_);
        combo_->RowsComing();
        items_->Inserted(index);
        MirrorText();
    }

protected:
    void MirrorStyle() override {
        const QSignalBlocker blocker(combo_);
        if (combo_->isEditable() != Combo().HasEditField()) {
            combo_->setEditable(Combo().HasEditField());
            if (combo_->isEditable()) combo_->setCompleter(nullptr);
            ListenToParts();
            MirrorText();
        }
        combo_->setMaxVisibleItems(std::max(Combo().DropDownCount(), 1));
    }
    void MirrorItems() override {
        const QSignalBlocker blocker(combo_);
        items_->Refresh();
        MirrorText();
    }
    void MirrorText() override {
        const QSignalBlocker blocker(combo_);
        if (combo_->currentIndex() != Combo().ItemIndex())
            combo_->setCurrentIndex(Combo().ItemIndex());
        if (QLineEdit* field = combo_->lineEdit()) {
            const QString text = ToQString(Combo().Text());
            if (field->text() != text) field->setText(text);
            MirrorSelection();
        }
    }
    void MirrorSelection() override {
        QLineEdit* field = combo_->lineEdit();
        // Without an edit field the selection is the chosen item.
        if (field == nullptr) {
            MirrorText();
            return;
        }
        const String& text = Combo().Text();
        const int start = QtTextPosition(text, Combo().SelStart());
        const int end = QtTextPosition(text, Combo().SelStart() + Combo().SelLength());
        if (end > start)
            field->setSelection(start, end - start);
        else
            field->setCursorPosition(start);
    }
    void MirrorState() override {
        if (opening_) return;  // Qt opens the list once the model has said yes
        const bool shown = combo_->view()->isVisible();
        if (Combo().DroppedDown() && !shown)
            combo_->showPopup();
        else if (!Combo().DroppedDown() && shown)
            combo_->hidePopup();
    }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole TextRole() const override { return QPalette::Text; }
    bool ScrollsByWheel() const override { return false; }

    // The edit field's clicks are the model's; the rest of the box opens the list the
    // way Qt does, once the model has given the box the focus.
    bool MouseEvent(QWidget* receiver, QMouseEvent* event) override {
        const bool onField = receiver == combo_->lineEdit();
        if (!ForwardMouse(receiver, event) || onField || event->type() == QEvent::MouseMove)
            return true;
        return !Combo().Focused();
    }

private:
    TCustomComboBox& Combo() const { return ControlAs<TCustomComboBox>(); }

    // Qt is about to open the list: the user's drop-down, which the model may refuse.
    bool PopupShowing() {
        if (WidgetSet().Mirroring()) return true;
        opening_ = true;
        if (!Input([this] { Combo().InputDropDown(); }, false)) return false;
        opening_ = false;
        return Combo().DroppedDown();
    }
    void PopupHidden() {
        if (WidgetSet().Mirroring() || !Combo().DroppedDown()) return;
        Input([this] { Combo().SetDroppedDown(false); });
    }

    TQtComboWidget* combo_;
    QPointer<TQtItemsModel> items_;  // the combo box's, which it frees
    bool opening_ = false;
};

// Rows are ItemHeight pixels high and the view starts at the model's client origin,
// so that the model's ItemAtPos names the row under the mouse. With Columns the items
// wrap into columns of the model's width and rows, and the horizontal scroll bar steps
// through the columns.
class TQtListBoxPeer : public TQtPeer {
public:
    TQtListBoxPeer(TQtWidgetSet& widgetSet, TCustomListBox& list)
        : TQtPeer(widgetSet, list), list_(new QListWidget) {
        list_->setUniformItemSizes(true);
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, Context(),
                         [this](int top) { Scrolled(top, false); });
        QObject::connect(list_->horizontalScrollBar(), &QScrollBar::valueChanged, Context(),
                         [this](int column) { Scrolled(column, true); });
        Attach(list_);
    }

protected:
    void MirrorStyle() override {
        const TCustomListBox& list = List();
        list_->setSelectionMode(!list.MultiSelect()     ? QAbstractItemView::SingleSelection
                                : list.ExtendedSelect() ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::MultiSelection);
        // The frame takes what the model's client origin leaves.
        const int frame = ClientOrigin().x();
        list_->setFrameStyle(frame > 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        list_->setLineWidth(frame);
        MirrorLayout();
    }
    void MirrorItems() override {
        const QStringList texts = ItemTexts(*List().Items());
        QStringList shown;
        for (int i = 0; i < list_->count(); ++i) shown.append(list_->item(i)->text());
        if (shown != texts) {
            const QSignalBlocker blocker(list_->verticalScrollBar());
            const QSignalBlocker columnBlocker(list_->horizontalScrollBar());
            list_->clear();
            list_->addItems(texts);
        }
        MirrorLayout();
        MirrorSelection();
    }
    void MirrorSelection() override {
        const TCustomListBox& list = List();
        const QSignalBlocker blocker(list_->selectionModel());
        for (int i = 0; i < list_->count() && i < list.Items()->Count(); ++i)
            if (list_->item(i)->isSelected() != list.Selected(i))
                list_->item(i)->setSelected(list.Selected(i));
        if (list_->currentRow() != list.ItemIndex())
            list_->setCurrentRow(list.ItemIndex(), QItemSelectionModel::NoUpdate);
        MirrorContents();
    }
    void MirrorContents() override {
        const QSignalBlocker blocker(list_->verticalScrollBar());
        const QSignalBlocker columnBlocker(list_->horizontalScrollBar());
        const int step = List().TopIndex() / List().ScrollStep();
        QScrollBar* bar = Columned() ? list_->horizontalScrollBar() : list_->verticalScrollBar();
        if (bar->value() != step) bar->setValue(step);
        list_->viewport()->update();
    }
    // The width of the columns follows the model's client width.
    void MirrorBounds() override {
        TQtPeer::MirrorBounds();
        MirrorLayout();
    }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole TextRole() const override { return QPalette::Text; }

private:
    TCustomListBox& List() const { return ControlAs<TCustomListBox>(); }
    bool Columned() const { return List().Columns() > 0; }
    // One column's width in columns mode; without, Qt stretches the rows to its width.
    QSize ItemSize() const {
        const TCustomListBox& list = List();
        return {Columned() ? list.ClientWidth() / list.Columns() : 0, list.ItemHeight()};
    }

    // Flow, scroll bars and item sizes as the model lays out its items, laid out now so
    // that the scroll bars can take TopIndex.
    void MirrorLayout() {
        const QSignalBlocker blocker(list_->verticalScrollBar());
        const QSignalBlocker columnBlocker(list_->horizontalScrollBar());
        list_->setWrapping(Columned());
        list_->setVerticalScrollBarPolicy(Columned() ? Qt::ScrollBarAlwaysOff
                                                     : Qt::ScrollBarAsNeeded);
        list_->setHorizontalScrollBarPolicy(List().HasColumnScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
        const QSize size = ItemSize();
        for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSizeHint(size);
        list_->doItemsLayout();
        MirrorContents();
    }
    // The user moved a scroll bar to `step`: a row, or with `columns` a column.
    void Scrolled(int step, bool columns) {
        if (columns != Columned()) return;
        Input([&] { List().SetTopIndex(step * List().ScrollStep()); });
    }

    QListWidget* list_;
};

}  // namespace

std::unique_ptr<TQtPeer> MakeComboBoxPeer(TQtWidgetSet& widgetSet, TCustomComboBox& combo) {
    return std::make_unique<TQtComboBoxPeer>(widgetSet, combo);
}

std::unique_ptr<TQtPeer> MakeListBoxPeer(TQtWidgetSet& widgetSet, TCustomListBox& list) {
    return std::make_unique<TQtListBoxPeer>(widgetSet, list);
}

}  // namespace vcl
