#include "gui/FormView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace gui {

namespace {

// Smaller than this the window is no use, however small the screen.
constexpr QSize SmallestWindow(320, 240);

// The start of a span of the given length inside [low, high], as near to wanted as it fits.
int placed(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high + 1 - length));
}

} // namespace

// The launch says where the window goes; the screen says how much of it can be shown. The form
// is never reflowed: a window smaller than the form scrolls it.
void FormView::fitToScreen() {
    const QRect wanted = form_ != nullptr ? form_->geometry() : QRect();
    const QSize content = surface_->size();
    QScreen* screen = QGuiApplication::screenAt(wanted.topLeft());
    if (screen == nullptr) {
        screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // Known once the window manager has framed the window; none before.
    const QRect frame = frameGeometry();
    const QSize border(frame.width() - width(), frame.height() - height());
    const QSize room = (available.size() - border).expandedTo(SmallestWindow);
    setMaximumSize(content);
    setMinimumSize(SmallestWindow.boundedTo(content));
    const QSize size = content.boundedTo(room);
    resize(size);
    move(
        placed(wanted.left(), size.width() + border.width(), available.left(), available.right()),
        placed(wanted.top(), size.height() + border.height(), available.top(), available.bottom()));
}

// Every scroll area around the focused field, the page's and then the window's, scrolls it
// wholly into view.
void FormView::revealFocus() {
    const ui::Control* focused = form_ != nullptr ? form_->focused() : nullptr;
    QWidget* target = focused != nullptr ? widgetFor(*focused) : nullptr;
    if (target == nullptr) {
        return;
    }
    for (QWidget* outer = target->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            area->ensureWidgetVisible(target, RevealMargin, RevealMargin);
        }
    }
}

} // namespace gui
