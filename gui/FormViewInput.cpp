#include "gui/FormView.h"
#include "gui/GridModel.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Keys.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace gui {

void FormView::toForm(const std::function<void()>& call) {
    if (form_ == nullptr) {
        return;
    }
    {
        const Nesting calling(inForm_);
        form_->runInput(call);
    }
    syncFocus();
}

void FormView::syncFocus() {
    if (form_ == nullptr) {
        return;
    }
    ui::Control* focused = form_->focused();
    // The edit the focus left no longer shows its selection, even where Qt sends it no focus-out
    // (a window that is not active).
    if (ui::Control* left = shownFocus_.data();
        left != nullptr && left != focused && ui::isTextEdit(left->kind())) {
        const Nesting showing(updating_);
        render(*left, ui::Property::Selection);
    }
    shownFocus_ = focused;
    QWidget* target = focused != nullptr ? widgetFor(*focused) : nullptr;
    if (target == nullptr) {
        target = this;
    }
    QWidget* holder = target->focusProxy() != nullptr ? target->focusProxy() : target;
    if (window()->focusWidget() != holder || QApplication::focusWidget() != holder) {
        holder->setFocus(Qt::OtherFocusReason);
        if (focused != nullptr && ui::isTextEdit(focused->kind())) {
            // Qt drops an edit's selection when it loses the focus; show the form's again.
            const Nesting showing(updating_);
            render(*focused, ui::Property::Selection);
        }
    }
    revealFocus();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frame_->viewport()) {
        // A window made smaller must not hide the field being typed in.
        if (event->type() == QEvent::Resize) {
            revealFocus();
        }
        return QWidget::eventFilter(watched, event);
    }
    ui::Control* control = inputs_.value(watched, nullptr);
    if (form_ == nullptr || (watched != this && watched != surface_ && control == nullptr)) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Every key the form takes comes to it as a key press, Alt and a letter included: Qt's
        // own shortcuts (a button's mnemonic) would act behind the form's back.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (translateKey(key->key(), key->modifiers(), key->text()).kind != KeyInput::Kind::None) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        handleKey(control, *static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString committed = input->commitString();
        if (!committed.isEmpty()) {
            toForm([&] { form_->typeText(committed); });
        }
        input->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (control == nullptr) {
            if (mouse.type() == QEvent::MouseButtonDblClick && mouse.button() == Qt::LeftButton) {
                toForm([&] { form_->dblClickForm(); });
            }
            return true;
        }
        return handleMouse(*control, watched, mouse);
    }
    case QEvent::Wheel:
        // The wheel would change the page behind the form's back.
        return control != nullptr && control->kind() == ui::Kind::PageControl &&
               qobject_cast<QTabBar*>(watched) != nullptr;
    case QEvent::Resize:
        fillParents(watched);
        return false;
    case QEvent::WindowActivate:
        // Back from a message box, a preview or another window: the form's field has the focus,
        // and the accessibility bus hears of it.
        if (watched == this) {
            syncFocus();
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void FormView::handleKey(ui::Control* control, const QKeyEvent& key) {
    const KeyInput input = translateKey(key.key(), key.modifiers(), key.text());
    auto* grid = dynamic_cast<ui::Grid*>(control);
    auto* edit = dynamic_cast<ui::Edit*>(form_->focused());
    switch (input.kind) {
    case KeyInput::Kind::None:
        return;
    case KeyInput::Kind::FocusNext:
        toForm([&] { form_->pressKey(ui::keys::Tab); });
        return;
    case KeyInput::Kind::FocusPrevious:
        toForm([&] { form_->focusNext(false); });
        return;
    case KeyInput::Kind::Characters:
        toForm([&] { form_->typeText(input.characters); });
        return;
    case KeyInput::Kind::Accelerator:
        toForm([&] { form_->pressAccelerator(input.characters.front()); });
        return;
    case KeyInput::Kind::Copy:
        if (edit != nullptr && edit->hasSelection()) {
            QGuiApplication::clipboard()->setText(edit->selectedText());
        }
        return;
    case KeyInput::Kind::Cut:
        toForm([&] {
            const QString taken = form_->cut();
            if (!taken.isEmpty()) {
                QGuiApplication::clipboard()->setText(taken);
            }
        });
        return;
    case KeyInput::Kind::Paste: {
        const QString pasted = QGuiApplication::clipboard()->text();
        toForm([&] { form_->paste(pasted); });
        return;
    }
    default:
        break;
    }
    if (grid != nullptr && form_->focused() == grid) {
        moveGridRow(*grid, input.kind);
    } else if (edit != nullptr && input.editKey) {
        toForm([&] { form_->pressEditKey(*input.editKey, input.extend); });
    }
}

void FormView::moveGridRow(ui::Grid& grid, KeyInput::Kind move) {
    const int count = grid.rowCount();
    const ControlWidgets* widgets = widgetsOf(&grid);
    if (count == 0 || widgets == nullptr || !widgets->table) {
        return;
    }
    const int current = grid.currentRow();
    const int rowHeight = qMax(1, widgets->table->verticalHeader()->defaultSectionSize());
    const int page = qMax(1, widgets->table->viewport()->height() / rowHeight);
    int target = current;
    switch (move) {
    case KeyInput::Kind::RowUp:
        target = current - 1;
        break;
    case KeyInput::Kind::RowDown:
        target = current + 1;
        break;
    case KeyInput::Kind::PageUp:
        target = current - page;
        break;
    case KeyInput::Kind::PageDown:
        target = current + page;
        break;
    case KeyInput::Kind::FirstRow:
        target = 0;
        break;
    case KeyInput::Kind::LastRow:
        // The end of a long list is its last row, not the last one fetched so far.
        toForm([&] {
            grid.fetchAll();
            grid.selectRow(grid.rowCount() - 1);
        });
        return;
    default:
        return;
    }
    // Moving down past the rows fetched so far fetches the next ones.
    target = qMax(0, grid.canFetchMore() ? target : qMin(target, count - 1));
    if (target != current) {
        toForm([&] {
            if (!grid.selectRow(target)) {
                grid.selectRow(grid.rowCount() - 1);
            }
        });
    }
}

bool FormView::handleMouse(ui::Control& control, QObject* watched, const QMouseEvent& mouse) {
    const bool left = mouse.button() == Qt::LeftButton;
    const bool press = left && mouse.type() == QEvent::MouseButtonPress;
    const bool doubleClick = left && mouse.type() == QEvent::MouseButtonDblClick;
    const ControlWidgets* widgets = widgetsOf(&control);
    switch (control.kind()) {
    case ui::Kind::SpeedButton:
    case ui::Kind::CheckBox:
        // Their clicked() signal goes to the form.
        return false;
    case ui::Kind::PageControl:
        if (auto* bar = qobject_cast<QTabBar*>(watched)) {
            auto* pageControl = dynamic_cast<ui::PageControl*>(&control);
            const int index = bar->tabAt(mouse.position().toPoint());
            if (press && pageControl != nullptr && index >= 0) {
                for (ui::TabSheet* sheet : pageControl->pages()) {
                    if (widgetFor(*sheet) == widgets->tabs->widget(index)) {
                        toForm([&] { form_->click(*sheet); });
                        break;
                    }
                }
            }
            return true;
        }
        break;
    case ui::Kind::Grid:
        if (auto* grid = dynamic_cast<ui::Grid*>(&control);
            grid != nullptr && widgets->table && watched == widgets->table->viewport()) {
            if (press) {
                pressGrid(*grid, mouse);
            } else if (doubleClick) {
                // The row under the mouse is the one picked, however the presses arrived.
                const int row = widgets->table->indexAt(mouse.position().toPoint()).row();
                toForm([&] {
                    if (form_->focused() == grid && row >= 0 && row != grid->currentRow()) {
                        grid->selectRow(row);
                    }
                    form_->dblClick(*grid);
                });
            }
        }
        return true;
    case ui::Kind::Edit:
    case ui::Kind::MaskedEdit:
    case ui::Kind::DBEdit:
    case ui::Kind::Memo:
        handleEditMouse(dynamic_cast<ui::Edit&>(control), mouse);
        return true;
    default:
        break;
    }
    if (press) {
        toForm([&] { form_->click(control); });
    } else if (doubleClick) {
        toForm([&] { form_->dblClick(control); });
    }
    return true;
}

// A click puts the caret where it points (Shift: the selection grows to it), a drag selects and
// a double click selects a word, once the form has given the edit the focus.
void FormView::handleEditMouse(ui::Edit& edit, const QMouseEvent& mouse) {
    const auto pointed = [&] {
        const QPoint at = mouse.position().toPoint();
        QWidget* widget = widgetFor(edit);
        int shown = 0;
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            shown = line->cursorPositionAt(at);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            shown = memo->cursorForPosition(at).position();
        }
        return edit.textPosition(shown);
    };
    const bool left = mouse.button() == Qt::LeftButton;
    const QPointer<ui::Edit> guarded(&edit);
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        if (left) {
            const bool extend =
                mouse.modifiers().testFlag(Qt::ShiftModifier) && form_->focused() == &edit;
            toForm([&] {
                form_->click(edit);
                if (guarded && form_->focused() == guarded) {
                    guarded->setCaret(pointed(), extend);
                    dragging_ = guarded;
                }
            });
        }
        break;
    case QEvent::MouseMove:
        if (mouse.buttons().testFlag(Qt::LeftButton) && dragging_ == &edit &&
            form_->focused() == &edit) {
            edit.setCaret(pointed(), true);
        }
        break;
    case QEvent::MouseButtonRelease:
        dragging_ = nullptr;
        break;
    case QEvent::MouseButtonDblClick:
        if (left) {
            toForm([&] {
                form_->dblClick(edit);
                if (guarded && form_->focused() == guarded) {
                    guarded->selectWordAt(pointed());
                }
            });
        }
        break;
    default:
        break;
    }
}

void FormView::pressGrid(ui::Grid& grid, const QMouseEvent& mouse) {
    const ControlWidgets* widgets = widgetsOf(&grid);
    const int row = widgets->table->indexAt(mouse.position().toPoint()).row();
    toForm([&] {
        form_->setFocus(grid);
        if (form_->focused() != &grid) {
            return;
        }
        if (row >= 0) {
            grid.selectRow(row);
        }
        form_->click(grid);
    });
}

} // namespace gui
