#include "qt_child_hosts.h"

#include <QChildEvent>
#include <QEvent>
#include <QLayout>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <span>
#include <vector>

namespace vcl {

namespace {

// Children of one widget beyond which Qt's painting would recurse too deep: a client
// takes this many itself, and so does each group.
constexpr int kChildrenPerHost = 1024;

// The union of the rectangles, joined in halves: one rectangle at a time would make each
// union as long as the region grown so far.
QRegion UnionOf(std::span<const QRect> rects) {
    if (rects.empty()) return {};
    if (rects.size() == 1) return QRegion(rects.front());
    const size_t half = rects.size() / 2;
    return UnionOf(rects.first(half)).united(UnionOf(rects.subspan(half)));
}

class TQtPlacingNothing : public QLayout {
public:
    using QLayout::QLayout;
    void addItem(QLayoutItem* item) override { delete item; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {}; }
    void setGeometry(const QRect&) override {}
};

void GiveLayout(QWidget* host) {
    if (host->layout() == nullptr) new TQtPlacingNothing(host);
}

class TQtChildGroup : public QWidget {
public:
    explicit TQtChildGroup(QWidget* client) : QWidget(client) {
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(client->rect());
        client->installEventFilter(this);
        GiveLayout(this);
        show();
    }

    bool Full() const { return children().size() >= kChildrenPerHost; }

    // Once for any number of changes before the queued events are handled.
    void MaskLater() {
        if (maskPending_) return;
        maskPending_ = true;
        QTimer::singleShot(0, this, [this] { UpdateMask(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->added() || event->removed()) MaskLater();
    }

private:
    // A group without a child to show hides, since an empty mask would leave it whole.
    void UpdateMask() {
        maskPending_ = false;
        std::vector<QRect> rects;
        for (const QObject* child : children())
            if (const auto* widget = qobject_cast<const QWidget*>(child);
                widget && !widget->isHidden())
                rects.push_back(widget->geometry());
        const QRegion region = UnionOf(rects);
        if (region.isEmpty()) {
            hide();
            return;
        }
        setMask(region);
        show();
    }

    bool maskPending_ = false;
};

}  // namespace

QWidget* HostForChild(QWidget* client) {
    GiveLayout(client);
    const QObjectList& children = client->children();
    if (children.size() < kChildrenPerHost) return client;
    // The newest group is made after the client's own children, so it is found near the end.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* group = dynamic_cast<TQtChildGroup*>(*it)) {
            if (!group->Full()) return group;
            break;
        }
    return new TQtChildGroup(client);
}

void ChildPlaced(QWidget* child) {
    if (auto* group = dynamic_cast<TQtChildGroup*>(child->parentWidget())) group->MaskLater();
}

}  // namespace vcl
