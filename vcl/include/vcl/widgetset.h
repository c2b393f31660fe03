// The back-end interface: what a widget set does for the model.
//
// The model keeps every control's state; a widget set mirrors it into native widgets
// through one peer per control, runs the clock, timers and modal loops, shows message
// boxes and the common dialogs, and turns native input into the model operations that
// the headless simulation calls too. A program picks its widget set once, at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/graphics.h"

namespace vcl {

class TControl;
class TCustomForm;
class TTimer;
class TMenu;
class TMenuItem;
class TPopupMenu;
struct TPoint;
struct TRect;

// The colours of the colour dialog's custom colour slots, A to P.
using TCustomColorSlots = std::array<TColor, 16>;

// What changed in a control, for its peer to mirror.
enum class TChange : uint8_t {
    Bounds,
    Visible,
    Enabled,
    Text,
    Color,
    Font,
    Items,
    Selection,
    Style,
    Focus,
    Order,
    State,
    Cursor,
    Hint,
    Contents,
    Outline,  // a form's outline came or went
};

// The native counterpart of one control.
class TWidgetPeer {
public:
    virtual ~TWidgetPeer() = default;
    virtual void Changed(TChange change) = 0;
    // A list control's items gained the one at `index`, and only that changed: a peer
    // may insert just that item instead of mirroring all of them again.
    virtual void ItemInserted(int /*index*/) { Changed(TChange::Items); }
};

VCL_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
VCL_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
         mbYesToAll, mbHelp)
VCL_SET(TMsgDlgButtons, TMsgDlgBtn)

// The modal results of forms, buttons and message boxes.
using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

struct TMessageBoxRequest {
    String Caption;
    String Text;
    TMsgDlgType Type = mtInformation;
    TMsgDlgButtons Buttons;
};

// Metrics the model lays out with, in pixels.
enum TSystemMetric : uint8_t {
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CXDLGFRAME = 7,
    SM_CXFRAME = 32,
    SM_CYMENU = 15,
    SM_CXEDGE = 45,
    SM_CYTABS = 100,        // the tab row of a page control
    SM_CXSHEETINSET = 101,  // a page control's sheets inset from its edge
};

// A back end's own watch over files (vcl/file_watch.h is what programs use): it calls
// the `changed` it was made with, from the message loop, when a watched file may have
// changed on disk (written, replaced by another file, removed), at most a few times for
// one change.
class TFileWatcher {
public:
    virtual ~TFileWatcher() = default;
    virtual void Add(const String& path) = 0;
    virtual void Remove(const String& path) = 0;
};

class TWidgetSet {
public:
    virtual ~TWidgetSet() = default;
    virtual String Name() const = 0;

    virtual std::unique_ptr<TWidgetPeer> CreatePeer(TControl* control) = 0;

    // Milliseconds since the widget set started.
    virtual uint64_t TickCount() const = 0;
    virtual void TimerChanged(TTimer* timer) = 0;  // enabled, interval or handler changed
    virtual void TimerRemoved(TTimer* timer) = 0;
    // A menu item's caption, check mark, state or the menu's items (for nil) changed.
    virtual void MenuChanged(const TMenu& menu, const TMenuItem* item);
    // A pop-up menu opened at `at` (screen coordinates), or closed; the model keeps
    // which one is open. A native menu that the user ends reports it through
    // TPopupMenu::InputChoose or CloseUp.
    virtual void PopupMenuOpened(TPopupMenu& menu, TPoint at);
    virtual void PopupMenuClosed(TPopupMenu& menu);

    // The text on the system clipboard; by default one kept in memory.
    virtual String ClipboardText();
    virtual void SetClipboardText(const String& text);

    // A watch over files that tells of their changes by itself; by default none, and a
    // program looks for changes when it wants to (TFileWatch::Check).
    virtual std::unique_ptr<TFileWatcher> CreateFileWatcher(
        std::function<void(const String& path)> changed);

    // Runs `call` from the message loop, after the current event.
    virtual void Post(std::function<void()> call) = 0;
    // Runs `call` from the message loop, as Post does, and may be called from any
    // thread: the one way that another thread reaches the model. A loop waiting for
    // events wakes for it. Calls still queued when the widget set lets go of its loop
    // are dropped; the widget set must outlive the threads that call this.
    virtual void PostFromThread(std::function<void()> call) = 0;
    // Handles every pending event, then returns.
    virtual void ProcessMessages() = 0;
    // Runs the main loop until `done` says so.
    virtual void Run(const std::function<bool()>& done) = 0;
    // Runs a nested loop while `form` is modal, until its ModalResult is set.
    virtual void RunModal(TCustomForm* form) = 0;

    virtual TModalResult MessageBox(const TMessageBoxRequest& request) = 0;
    // On confirmation `color` and the custom colour slots hold what the user chose.
    virtual bool ExecuteColorDialog(TColor& color, TCustomColorSlots& customColors) = 0;
    virtual bool ExecuteFontDialog(TFont& font) = 0;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Where windows go on the screen that shows the most of `bounds` (the nearest one
    // when none does): that screen less the desktop's panels and docks. By default the
    // whole of one screen of ScreenWidth by ScreenHeight.
    virtual TRect WorkArea(const TRect& bounds) const;
    virtual void SetScreenCursor(TCursor cursor) = 0;
    virtual int SystemMetric(TSystemMetric metric);
    // The width in pixels of a line of text in `font`, as the back end draws it; by
    // default an estimate from the font's height (the classic desktop's measure).
    virtual int TextWidth(const TFont& font, const String& text);
    // A picture of the control as the back end draws it on the screen, as the bytes of
    // a PNG file (a form with its frame and title bar); no bytes for a control that has
    // no window now. Nothing where the back end draws nothing, as by default.
    virtual std::optional<std::vector<uint8_t>> PngPicture(const TControl& control);

private:
    String clipboard_;
};

// The widget set in use; raises EInvalidOperation when the program has chosen none.
TWidgetSet& WidgetSet();
bool HasWidgetSet();
void SetWidgetSet(std::unique_ptr<TWidgetSet> widgetSet);

int GetSystemMetrics(TSystemMetric metric);

}  // namespace vcl
