// Page controls: Qt's row of tabs, as high as the model's tab row, and a frame around
// the display area. The sheets are the children, placed by the model. The tabs are as
// wide as Qt's glyphs need, which the model's TabRect only estimates.
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "qt_controls.h"
#include "qt_convert.h"
#include "vcl/comctrls.h"

namespace vcl {

namespace {

class TQtPageWidget : public QWidget {
public:
    explicit TQtPageWidget(const TPageControl& pages) : pages_(&pages) {}
    void Forget() { pages_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (pages_ == nullptr || pages_->PageCount() == 0) return;
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        const int tabs = GetSystemMetrics(SM_CYTABS);
        frame.rect = rect().adjusted(0, tabs, 0, 0);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
    }

private:
    const TPageControl* pages_;
};

class TQtPageControlPeer : public TQtPeer {
public:
    TQtPageControlPeer(TQtWidgetSet& widgetSet, TPageControl& pages)
        : TQtPeer(widgetSet, pages), page_(new TQtPageWidget(pages)), tabs_(new QTabBar) {
        tabs_->setParent(page_);
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        tabs_->setUsesScrollButtons(false);
        tabs_->setElideMode(Qt::ElideNone);
        Attach(page_);
    }
    ~TQtPageControlPeer() override {
        if (page_) page_->Forget();
    }

    // The current tab shows the focus.
    QWidget* FocusWidget() const override { return tabs_; }

protected:
    void MirrorBounds() override {
        TQtPeer::MirrorBounds();
        const int left = Pages().PageCount() > 0 ? Pages().TabRect(0).Left : 0;
        tabs_->setGeometry(left, 0, std::max(page_->width() - left, 0),
                           GetSystemMetrics(SM_CYTABS));
    }
    void MirrorItems() override {
        const QSignalBlocker blocker(tabs_);
        QStringList captions;
        for (int i = 0; i < Pages().PageCount(); ++i)
            if (const TTabSheet* page = Pages().Pages(i); page->TabVisible())
                captions.append(ToQString(page->Caption()));
        QStringList shown;
        for (int i = 0; i < tabs_->count(); ++i) shown.append(tabs_->tabText(i));
        if (shown != captions) {
            while (tabs_->count() > 0) tabs_->removeTab(tabs_->count() - 1);
            for (const QString& caption : captions) tabs_->addTab(caption);
        }
        MirrorSelection();
        MirrorBounds();
        page_->update();
    }
    void MirrorSelection() override {
        const QSignalBlocker blocker(tabs_);
        if (tabs_->currentIndex() != Pages().TabIndex()) tabs_->setCurrentIndex(Pages().TabIndex());
    }

    bool ScrollsByWheel() const override { return false; }

    // The model chooses the tab that a press lands on. Qt's tabs are as wide as Qt's
    // glyphs need, so a press on one of them goes to the model at the middle of that
    // tab's place in the model's tab row.
    bool MouseEvent(QWidget* receiver, QMouseEvent* event) override {
        const int tab = receiver == tabs_ ? tabs_->tabAt(event->position().toPoint()) : -1;
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        if (tab < 0 || !press) {
            ForwardMouse(receiver, event);
            return true;
        }
        const TRect place = Pages().TabRect(tab);
        const QPointF at((place.Left + place.Right) / 2, (place.Top + place.Bottom) / 2);
        QMouseEvent moved(event->type(), at, event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers());
        ForwardMouse(page_, &moved);
        return true;
    }

private:
    TPageControl& Pages() const { return ControlAs<TPageControl>(); }

    QPointer<TQtPageWidget> page_;
    QTabBar* tabs_;
};

}  // namespace

std::unique_ptr<TQtPeer> MakePageControlPeer(TQtWidgetSet& widgetSet, TPageControl& pages) {
    return std::make_unique<TQtPageControlPeer>(widgetSet, pages);
}

}  // namespace vcl
