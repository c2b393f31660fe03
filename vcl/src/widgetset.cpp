// The widget set in use, and what every widget set shares.
#include "vcl/widgetset.h"

#include "packages_internal.h"
#include "text_metrics.h"
#include "vcl/controls.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Plain data, never destroyed by a static destructor: the platform's finaliser frees
// the widget set after the forms that use it.
TWidgetSet* current = nullptr;

// The classic desktop metrics that the model lays out with.
int ClassicMetric(TSystemMetric metric) {
    switch (metric) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 16;
        case SM_CYCAPTION:
            return 19;
        case SM_CXBORDER:
            return 1;
        case SM_CXDLGFRAME:
            return 3;
        case SM_CXFRAME:
            return 4;
        case SM_CYMENU:
            return 19;
        case SM_CXEDGE:
            return 2;
        case SM_CYTABS:
            return 20;
        case SM_CXSHEETINSET:
            return 4;
    }
    return 0;
}

}  // namespace

String TWidgetSet::ClipboardText() {
    return clipboard_;
}

void TWidgetSet::SetClipboardText(const String& text) {
    clipboard_ = text;
}

std::unique_ptr<TFileWatcher> TWidgetSet::CreateFileWatcher(std::function<void(const String&)>) {
    return nullptr;
}

TRect TWidgetSet::WorkArea(const TRect&) const {
    return Rect(0, 0, ScreenWidth(), ScreenHeight());
}

int TWidgetSet::SystemMetric(TSystemMetric metric) {
    return ClassicMetric(metric);
}

int TWidgetSet::TextWidth(const TFont& font, const String& text) {
    return detail::EstimatedTextWidth(font, text);
}

std::optional<std::vector<uint8_t>> TWidgetSet::PngPicture(const TControl&) {
    return std::nullopt;
}

TWidgetSet& WidgetSet() {
    if (current == nullptr) throw EInvalidOperation("No widget set in use");
    return *current;
}

bool HasWidgetSet() {
    return current != nullptr;
}

void SetWidgetSet(std::unique_ptr<TWidgetSet> widgetSet) {
    TWidgetSet* previous = current;
    current = widgetSet.release();
    delete previous;
    // The program's start-up: from here on it can show windows.
    if (current) detail::LoadInspectorFromEnvironment();
}

int GetSystemMetrics(TSystemMetric metric) {
    return current ? current->SystemMetric(metric) : ClassicMetric(metric);
}

}  // namespace vcl
