// A form's outline on Qt: a frame drawn over the form's client area, above its
// controls. It takes no input, never has the focus and is none of the model's controls.
#pragma once

#include <QColor>
#include <QWidget>

#include "vcl/forms.h"

namespace vcl {

class TQtOutline : public QWidget {
public:
    // The name it goes by among the client area's children.
    static constexpr const char* ObjectName = "vclOutline";

    explicit TQtOutline(QWidget* client);
    // Shows the form's outline, or hides the frame when the form has none.
    void Mirror(const std::optional<TFormOutline>& outline);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace vcl
