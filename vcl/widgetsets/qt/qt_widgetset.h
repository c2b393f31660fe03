// The Qt widget set: the application object, peers, the message loop, timers, modal
// loops, the common dialogs and the screen.
//
// Every native event that reaches the model goes through Deliver, which runs it as the
// message loop runs a handler (exceptions go to Application->HandleException). While
// the widget set mirrors the model into widgets it drops the native events that this
// causes, so that a mirrored change never comes back as input.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "qt/qt.h"
#include "vcl/forms.h"

class QApplication;
class QKeyEvent;
class QMenu;
class QTimer;
class QWidget;

namespace vcl {

class TQtPeer;
class TQtPopup;

class TQtWidgetSet : public TWidgetSet {
public:
    // Uses the program's QApplication, or makes one from the command line.
    TQtWidgetSet(int& argc, char** argv);
    ~TQtWidgetSet() override;
    TQtWidgetSet(const TQtWidgetSet&) = delete;
    TQtWidgetSet& operator=(const TQtWidgetSet&) = delete;

    String Name() const override { return "Qt"; }
    std::unique_ptr<TWidgetPeer> CreatePeer(TControl* control) override;

    uint64_t TickCount() const override;
    void TimerChanged(TTimer* timer) override;
    void TimerRemoved(TTimer* timer) override;
    void MenuChanged(const TMenu& menu, const TMenuItem* item) override;
    void PopupMenuOpened(TPopupMenu& menu, TPoint at) override;
    void PopupMenuClosed(TPopupMenu& menu) override;
    // The desktop's clipboard; the one in memory once Qt is gone.
    String ClipboardText() override;
    void SetClipboardText(const String& text) override;

    // Qt's file watcher (qt_file_watch.cpp); none once Qt is let go of.
    std::unique_ptr<TFileWatcher> CreateFileWatcher(
        std::function<void(const String& path)> changed) override;

    void Post(std::function<void()> call) override;
    // Queued for the receiver of posted calls, as Post does; dropped once Qt is let go.
    void PostFromThread(std::function<void()> call) override;
    void ProcessMessages() override;
    // The application's main loop (the main form was shown) ends by letting go of Qt:
    // the program is ending, and the forms that the platform frees at exit must find
    // no widgets to free then, when Qt's own objects are gone.
    void Run(const std::function<bool()>& done) override;
    // A nested event loop, with the form's window application-modal, until the form
    // has a ModalResult or is hidden (then mrCancel), or the application terminates.
    void RunModal(TCustomForm* form) override;

    TModalResult MessageBox(const TMessageBoxRequest& request) override;
    bool ExecuteColorDialog(TColor& color, TCustomColorSlots& customColors) override;
    bool ExecuteFontDialog(TFont& font) override;

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    // Each screen's available geometry, which the window manager tells.
    TRect WorkArea(const TRect& bounds) const override;
    // An override cursor over all windows; crDefault takes it away.
    void SetScreenCursor(TCursor cursor) override;
    // Scroll bars, the menu bar and the tab row as the style draws them; the others
    // as the platform has them.
    int SystemMetric(TSystemMetric metric) override;
    // Qt's glyphs of the font.
    int TextWidth(const TFont& font, const String& text) override;
    // What the widget draws, off screen too; a form framed as SaveQtScreenshot frames it.
    std::optional<std::vector<uint8_t>> PngPicture(const TControl& control) override;

    // Lets go of Qt: the widgets of every peer, the timers and the application object
    // the widget set made. From then on it works without Qt: no windows, dialogs that
    // answer Cancel, loops that return at once. The application's main loop does it
    // when it ends (see Run).
    void ReleaseQt();
    // The process is ending, past main: Qt's own objects are partly gone, so the widget
    // set and its peers touch none of them any more.
    static bool Exiting();

    // --- For the peers ---------------------------------------------------------------
    // Runs native input as the message loop runs a handler; input that arrives while
    // the widget set mirrors the model is dropped.
    void Deliver(const std::function<void()>& input);
    bool Delivering() const { return delivering_ > 0; }
    bool Mirroring() const { return mirroring_ > 0; }
    // Marks the extent of a change to widgets made from the model.
    class TMirrorScope {
    public:
        explicit TMirrorScope(TQtWidgetSet& widgetSet) : widgetSet_(widgetSet) {
            ++widgetSet_.mirroring_;
        }
        ~TMirrorScope() { --widgetSet_.mirroring_; }
        TMirrorScope(const TMirrorScope&) = delete;
        TMirrorScope& operator=(const TMirrorScope&) = delete;

    private:
        TQtWidgetSet& widgetSet_;
    };

    // Puts Qt's keyboard focus where the model has it: on the focused control of the
    // active form, else on that form's window, activating the window when it is not.
    void PlaceNativeFocus();
    // The same, once the model's current change is over.
    void PlaceNativeFocusLater();
    // Asks Qt to activate a window; Qt reports the activation later.
    void ActivateWindow(QWidget* window);
    // A window activation that Qt reports: false while Qt still owes the activation of
    // another window that the model asked for (the report is stale then).
    bool TakeActivation(const QWidget* window);
    // A key pressed or released on a window of `form`: through the model to the
    // control that has the focus there (see Keys in the .cpp).
    void KeyInput(TCustomForm& form, const QKeyEvent& event);
    // Text that an input method composed on a window of `form`, typed as characters.
    void TextInput(TCustomForm& form, const QString& text);

    void Register(TQtPeer* peer) { peers_.insert(peer); }
    void Unregister(TQtPeer* peer) { peers_.erase(peer); }
    // Drops a peer's widget: at once, or once the native events being handled are over.
    void DropWidget(QWidget* widget);

    // The native widget of a control (a form's window), nil while it has none.
    static QWidget* WidgetOf(const TControl& control);
    // The native menu of the open pop-up menu; nil when none is open.
    QMenu* PopupWidget() const;

private:
    struct TTimerDeleter {
        void operator()(QTimer* timer) const;
    };

    void Keys(TCustomForm& form, Word key, TShiftState shift, bool press, const String& text);
    // Runs a handler of the message loop (a posted call, a timer).
    void RunEvent(const std::function<void()>& event);
    void FlushDeferredDeletes();
    void MeasureMetrics();
    void AbandonQt();
    // No call from another thread is queued from now on.
    void CloseThreadPosts();
    static void MarkExitBeforeTheFinaliser();

    std::vector<char*> arguments_;
    int argumentCount_ = 0;
    std::unique_ptr<QApplication> ownApplication_;
    // The receiver of posted calls; those still queued go with it.
    std::unique_ptr<QObject> context_;
    // Whether other threads may still queue calls for context_; guarded by the lock.
    std::mutex threadPostsLock_;
    bool threadPostsOpen_ = true;
    QElapsedTimer clock_;
    std::map<TTimer*, std::unique_ptr<QTimer, TTimerDeleter>> timers_;
    std::set<TQtPeer*> peers_;
    std::unique_ptr<TQtPopup> popup_;         // made when a pop-up menu first opens
    std::vector<QPointer<QWidget>> dropped_;  // widgets that go once no handler runs
    std::map<TSystemMetric, int> metrics_;
    QPointer<QWidget> activationRequested_;
    uint64_t activationRequestedAt_ = 0;
    bool released_ = false;
    bool madePeers_ = false;
    bool cursorOverridden_ = false;
    bool focusPlacing_ = false;  // a PlaceNativeFocusLater is posted
    int delivering_ = 0;
    int mirroring_ = 0;
};

// The Qt widget set in use; nil while another one (or none) is.
TQtWidgetSet* QtWidgetSet();

}  // namespace vcl
