// ExtCtrls: panels, bevels and timers.
#pragma once

#include "vcl/stdctrls.h"

namespace vcl {

VCL_ENUM(TPanelBevel, bvNone, bvLowered, bvRaised, bvSpace)
VCL_ENUM(TBevelStyle, bsLowered, bsRaised)
VCL_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)

// A raised area holding other controls, with an optional caption in its middle. The
// controls aligned in it share the client area inside the border width and the bevels.
class TCustomPanel : public TCustomControl {
    VCL_CLASS(TCustomPanel, TCustomControl)
public:
    explicit TCustomPanel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TPanelBevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(TPanelBevel value);
    TPanelBevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TPanelBevel value);
    // Held to 1..MaxCoordinate.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    // The gap between the outer and the inner bevel, held to 0..MaxCoordinate.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    // bsSingle draws a sunken frame around the panel, inside its bounds.
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);

    TRect ClientRect() const override;

protected:
    TRect AlignRect() const override;
    TPoint ClientOffset() const override;

private:
    int FrameWidth() const;
    void FrameChanged();

    TAlignment alignment_ = taCenter;
    TPanelBevel bevelInner_ = bvNone;
    TPanelBevel bevelOuter_ = bvRaised;
    TBorderStyle borderStyle_ = TBorderStyle(bsNone);
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

class TPanel : public TCustomPanel {
    VCL_CLASS(TPanel, TCustomPanel)
public:
    using TCustomPanel::TCustomPanel;
};

// A box, frame or line drawn lowered or raised on the parent.
class TBevel : public TGraphicControl {
    VCL_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle value);

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

// Runs OnTimer every Interval milliseconds while Enabled. The widget set keeps the
// clock: it hears of every change of Enabled, Interval or OnTimer (TimerChanged) and of
// the timer's end (TimerRemoved), and calls Fire when the interval has passed.
class TTimer : public TComponent {
    VCL_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Milliseconds between two events; 0 stops the timer.
    Cardinal Interval() const { return interval_; }
    void SetInterval(Cardinal value);
    const TNotifyEvent& OnTimer() const { return onTimer_; }
    void SetOnTimer(const TNotifyEvent& handler);

    // Enabled with an interval and a handler, and not being designed: the widget set
    // has something to run.
    bool Active() const;
    // Runs OnTimer, when the timer is active; the widget set calls it at each interval.
    void Fire();

private:
    void UpdateTimer();

    TNotifyEvent onTimer_;
    Cardinal interval_ = 1000;
    bool enabled_ = true;
};

}  // namespace vcl
