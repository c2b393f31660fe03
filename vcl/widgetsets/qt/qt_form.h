// The peer of a form: a top-level window whose client area is the model's, with the
// form's main menu as a menu bar above it.
//
// The window's inner size is ClientWidth by ClientHeight plus the menu bar and the
// scroll bars that the model shows (right of and below the client area); its place is
// Left and Top. Moving a scroll bar scrolls the form. What the user does to the window (move, size,
// minimize, the close box, activation) goes to the model, which decides: the close box runs
// InputCloseBox and the window stays unless the model hides, minimizes or frees the form.
#pragma once

#include <memory>

#include "qt_menu.h"
#include "qt_peer.h"
#include "vcl/forms.h"

class QScrollBar;

namespace vcl {

class TQtFormWindow;
class TQtOutline;

class TQtFormPeer : public TQtPeer {
public:
    TQtFormPeer(TQtWidgetSet& widgetSet, TCustomForm& form);
    ~TQtFormPeer() override;

    QWidget* ClientWidget() const override { return client_; }
    QPoint ClientOrigin() const override { return {}; }
    // A menu changed: the whole of it (nil) or one item; nothing unless the form
    // shows it.
    void MenuChanged(const TMenu& menu, const TMenuItem* item);

    // What the user did to the window.
    bool UserPlaces() const;
    void UserMoved();
    void UserResized();
    void UserClosed();
    void UserChangedState();
    void UserActivated();

protected:
    void MirrorBounds() override;
    void MirrorVisible() override;
    void MirrorText() override;
    void MirrorStyle() override;
    void MirrorState() override;
    void MirrorOutline() override;

private:
    TCustomForm& Form() const { return ControlAs<TCustomForm>(); }
    bool TopLevel() const { return Form().Parent() == nullptr; }
    int MenuHeight() const;
    // Puts the window's frame at Left and Top, with the window of that size inside.
    void PlaceWindow(QSize size);
    // How far the window's own corner lies inside its frame's.
    QPoint FrameMargins() const;
    // The client area's place in the window.
    QRect ClientPlace() const;
    // The room the scroll bars that show take beside the client area.
    QSize ScrollBarsSize() const;
    // Places the scroll bars beside the client area and gives them the model's state.
    void MirrorScrollBars(const QRect& client);
    void MirrorWindowFlags(Qt::WindowFlags flags);
    void ChooseCommand(TMenuItem* item);
    void UserScrolled();

    QPointer<TQtFormWindow> window_;
    QWidget* client_;
    TQtOutline* outline_;
    QScrollBar* horzBar_;
    QScrollBar* vertBar_;
    std::unique_ptr<TQtMenuBar> menuBar_;
    // The flags the window was given last.
    Qt::WindowFlags flags_;
    // Where the window was seen last, and the window manager's frame around it.
    struct TPlacement {
        QPoint Client;
        QPoint Margins;
    };
    TPlacement placed_;
    // The place the window left when it was moved last, and when.
    struct TDeparture {
        QPoint Client;
        uint64_t At = 0;
    };
    TDeparture left_;
};

}  // namespace vcl
