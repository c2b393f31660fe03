// Message boxes and the common colour and font dialogs.
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "qt_convert.h"
#include "qt_peer.h"
#include "qt_widgetset.h"
#include "vcl/dialogs.h"

namespace vcl {

namespace {

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        case mtConfirmation:
            return QMessageBox::Question;
        case mtCustom:
            break;
    }
    return QMessageBox::NoIcon;
}

struct TBoxButton {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Standard;  // NoButton: a button of its own
    TModalResult Result;
    const char* Caption;  // for a button of its own
};

// In the order the box shows them.
constexpr TBoxButton BoxButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes, nullptr},
    {mbNo, QMessageBox::No, mrNo, nullptr},
    {mbOK, QMessageBox::Ok, mrOk, nullptr},
    {mbCancel, QMessageBox::Cancel, mrCancel, nullptr},
    {mbAbort, QMessageBox::Abort, mrAbort, nullptr},
    {mbRetry, QMessageBox::Retry, mrRetry, nullptr},
    {mbIgnore, QMessageBox::Ignore, mrIgnore, nullptr},
    {mbAll, QMessageBox::NoButton, mrAll, "&All"},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll, nullptr},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll, nullptr},
    {mbHelp, QMessageBox::Help, mrNone, nullptr},
};

// The window a dialog belongs to: the active form's.
QWidget* DialogParent() {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    const TQtPeer* peer = TQtPeer::Of(form);
    return peer && peer->Widget() && peer->Widget()->isVisible() ? peer->Widget()->window()
                                                                 : nullptr;
}

// Qt's custom colours are the application's: each colour dialog puts its own there.
void ShowCustomColors(const TCustomColorSlots& colors) {
    for (size_t i = 0; i < colors.size(); ++i)
        QColorDialog::setCustomColor(static_cast<int>(i), ToQColor(colors[i]));
}

TCustomColorSlots ShownCustomColors() {
    TCustomColorSlots colors;
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = FromQColor(QColorDialog::customColor(static_cast<int>(i)));
    return colors;
}

// A window manager shortens a caption that the title bar has no room for, down to "…"
// on a box of a few words: the box is made as wide as the caption in a bold face, with
// room beside it for the title bar's icon and buttons, up to half the screen.
void MakeRoomForTheCaption(QMessageBox& box) {
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (layout == nullptr || box.windowTitle().isEmpty()) return;
    QFont bold = box.font();
    bold.setBold(true);
    const int buttons = 5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int half = box.screen()->availableGeometry().width() / 2;
    const int width =
        std::min(QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + buttons, half);
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

}  // namespace

// The box answers with the result of the button pressed; closed otherwise, it answers
// mrCancel.
TModalResult TQtWidgetSet::MessageBox(const TMessageBoxRequest& request) {
    if (released_) return mrCancel;
    QMessageBox box(IconOf(request.Type), ToQString(request.Caption), ToQString(request.Text),
                    QMessageBox::NoButton, DialogParent());
    std::vector<std::pair<QAbstractButton*, TModalResult>> results;
    for (const TBoxButton& button : BoxButtons) {
        if (!request.Buttons.Contains(button.Button)) continue;
        QAbstractButton* shown =
            button.Standard != QMessageBox::NoButton
                ? box.addButton(button.Standard)
                : box.addButton(QString::fromUtf8(button.Caption), QMessageBox::AcceptRole);
        results.emplace_back(shown, button.Result);
    }
    if (results.empty()) results.emplace_back(box.addButton(QMessageBox::Ok), mrOk);
    MakeRoomForTheCaption(box);
    box.exec();
    for (auto [button, result] : results)
        if (box.clickedButton() == button) return result;
    return mrCancel;
}

bool TQtWidgetSet::ExecuteColorDialog(TColor& color, TCustomColorSlots& customColors) {
    if (released_) return false;
    ShowCustomColors(customColors);
    const QColor chosen = QColorDialog::getColor(ToQColor(color), DialogParent());
    if (!chosen.isValid()) return false;
    color = FromQColor(chosen);
    customColors = ShownCustomColors();
    return true;
}

// The dialog shows what it makes of the font: another face for a name that is not
// installed, the nearest style it has. Only what the user changes there goes back.
bool TQtWidgetSet::ExecuteFontDialog(TFont& font) {
    if (released_) return false;
    QFontDialog dialog(DialogParent());
    dialog.setCurrentFont(ToQFont(font));
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return false;
    AssignQFontChanges(font, shown, dialog.selectedFont());
    return true;
}

}  // namespace vcl
