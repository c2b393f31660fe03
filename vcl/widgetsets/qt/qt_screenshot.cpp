// Pictures of the program's windows, framed as a desktop would show them.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <vector>

#include "qt/qt.h"
#include "qt_widgetset.h"

namespace vcl {

namespace {

// Renders windows with a frame and title bar painted by their own style, then either composes all
// visible ones into one desktop image saved to a file, or encodes a single control as PNG bytes.
// Both paths frame windows through Framed. The desktop path works out each picture's position from
// the same border and title height that Framed adds, so the two calculations must change together.
constexpr int kFrame = 4;

// The window's picture inside a frame and a title bar as the style draws them: an
// off-screen window has no decoration of its own.
QImage Framed(QWidget& window) {
    QStyle* style = window.style();
    const int titleHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    const int frame = kFrame;
    const QImage content = window.grab().toImage();
    // A 200 by 100 window with a 24-pixel title gives a 208 by 132 image, with the content at (4,
    // 28).
    QImage image(content.width() + 2 * frame, content.height() + titleHeight + 2 * frame,
                 QImage::Format_ARGB32);
    image.fill(window.palette().color(QPalette::Window));
    QPainter painter(&image);
    QStyleOptionTitleBar title;
    title.initFrom(&window);
    title.rect = QRect(frame, frame, content.width(), titleHeight);
    title.text = window.windowTitle();
    title.titleBarState = Qt::WindowActive;
    title.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    title.subControls = QStyle::SC_All;
    title.state |= QStyle::State_Active;
    style->drawComplexControl(QStyle::CC_TitleBar, &title, &painter, &window);
    QStyleOptionFrame border;
    border.initFrom(&window);
    border.rect = image.rect();
    border.lineWidth = frame;
    style->drawPrimitive(QStyle::PE_FrameWindow, &border, &painter, &window);
    // The content goes on last because the border's rectangle spans the whole image, and a style
    // that fills it would cover the content.
    painter.drawImage(frame, frame + titleHeight, content);
    return image;
}

// The picture reaches as far again as the screens on every side: windows partly off
// the screens show whole, windows far from them do not make it huge.
QRect PictureReach() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The empty rectangle empties the caller's canvas, so without a screen no file is written.
    if (screen == nullptr) return {};
    const QRect desktop = screen->virtualGeometry();
    // A 1920 by 1080 desktop at the origin gives 5760 by 3240, starting at (-1920, -1080).
    return desktop.adjusted(-desktop.width(), -desktop.height(), desktop.width(), desktop.height());
}

}  // namespace

bool SaveQtScreenshot(const String& fileName) {
    if (qApp == nullptr) return false;
    struct Shot {
        QPoint At;
        QImage Picture;
    };
    std::vector<Shot> shots;
    QRect canvas;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized()) continue;
        QImage picture = Framed(*window);
        const int titleHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // geometry() leaves out decoration, so the picture starts up and left of it: content at
        // (100, 100) under a 24-pixel title puts it at (96, 72).
        const QPoint at = window->geometry().topLeft() - QPoint(kFrame, kFrame + titleHeight);
        canvas |= QRect(at, picture.size());
        shots.push_back({at, std::move(picture)});
    }
    // Clipping comes before the image is allocated, which bounds its size.
    canvas &= PictureReach();
    if (shots.empty() || canvas.isEmpty()) return false;
    QImage image(canvas.size(), QImage::Format_ARGB32);
    image.fill(QColor(0x3A, 0x6E, 0xA5));
    QPainter painter(&image);
    // Desktop coordinates can be negative; subtracting the canvas corner makes them image
    // coordinates.
    for (const Shot& shot : shots) painter.drawImage(shot.At - canvas.topLeft(), shot.Picture);
    painter.end();
    return image.save(QString::fromStdString(fileName));
}

std::optional<std::vector<uint8_t>> TQtWidgetSet::PngPicture(const TControl& control) {
    QWidget* widget = released_ ? nullptr : WidgetOf(control);
    // No widget, or a failed encoding below, yields an empty vector rather than nullopt.
    if (widget == nullptr) return std::vector<uint8_t>();
    const QImage image = Is<TCustomForm>(&control) ? Framed(*widget) : widget->grab().toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return std::vector<uint8_t>();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace vcl
