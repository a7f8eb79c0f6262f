#include "gui/Colors.h"
#include "gui/FormView.h"
#include "gui/GridModel.h"
#include "gui/ShapeWidget.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>

namespace gui {

namespace {

constexpr ui::Property AllProperties[] = {
    ui::Property::Geometry, ui::Property::Text,       ui::Property::Enabled,
    ui::Property::Visible,  ui::Property::ReadOnly,   ui::Property::Color,
    ui::Property::Font,     ui::Property::Hint,       ui::Property::Picture,
    ui::Property::Checked,  ui::Property::TabVisible, ui::Property::ActivePage,
    ui::Property::Columns,  ui::Property::Rows,       ui::Property::Selection,
    ui::Property::Open,     ui::Property::Accessible,
};

// A disabled container only stops the input to its controls, which the form refuses itself; on
// the desktop its controls keep their look, so the view leaves them as they are.
bool isContainer(ui::Kind kind) {
    return kind == ui::Kind::ScrollBox || kind == ui::Kind::TabSheet ||
           kind == ui::Kind::PageControl || kind == ui::Kind::GridFrame;
}

// A scroll box without a size stands for one aligned to its parent's whole client area; so does
// the scroll box of a page, whose page may be smaller than the form reckoned (a taller tab row):
// it must not reach under the page's edge, where a field it shows would be cut.
bool fillsParent(const ui::Control& control) {
    if (control.kind() != ui::Kind::ScrollBox) {
        return false;
    }
    const ui::Control* parent = control.parentControl();
    return (parent != nullptr && parent->kind() == ui::Kind::TabSheet) ||
           (control.geometry().width() <= 0 && control.geometry().height() <= 0);
}

// Sets palette roles to the colour, or back to the style's colour for an invalid one.
void paint(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color) {
    QPalette palette = widget.palette();
    const QPalette defaults = QApplication::palette(&widget);
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(role, color.isValid() ? color : defaults.color(role));
    }
    widget.setPalette(palette);
}

// Desktop edit boxes show their selection only while they hold the focus.
bool showsSelection(const ui::Edit& edit) {
    return edit.hasSelection() && edit.form().focused() == &edit;
}

void showEditText(const ui::Edit& edit, QLineEdit& line) {
    const QString shown = edit.displayText();
    if (line.text() != shown) {
        line.setText(shown);
    }
    const int caret = edit.displayPosition(edit.caret());
    if (showsSelection(edit)) {
        const int anchor = edit.displayPosition(edit.anchor());
        line.setSelection(anchor, caret - anchor);
    } else {
        line.setCursorPosition(caret);
        line.deselect();
    }
}

void showMemoText(const ui::Edit& edit, QPlainTextEdit& memo) {
    QString shown = edit.text();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (memo.toPlainText() != shown) {
        memo.setPlainText(shown);
    }
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(showsSelection(edit) ? edit.displayPosition(edit.anchor())
                                            : edit.displayPosition(edit.caret()));
    cursor.setPosition(edit.displayPosition(edit.caret()), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

} // namespace

// A new caption leaves the window where the user put it; only a new place or size of the form
// places it again.
void FormView::renderForm() {
    setWindowTitle(form_->caption());
    const QRect geometry = form_->geometry();
    if (geometry == shownGeometry_) {
        return;
    }
    shownGeometry_ = geometry;
    if (!geometry.size().isEmpty()) {
        surface_->setFixedSize(geometry.size());
    }
    fitToScreen();
}

void FormView::renderAll(ui::Control& control) {
    for (const ui::Property property : AllProperties) {
        render(control, property);
    }
}

void FormView::render(ui::Control& control, ui::Property property) {
    const ControlWidgets* found = widgetsOf(&control);
    if (found == nullptr) {
        return;
    }
    const ControlWidgets widgets = *found;
    QWidget* widget = widgets.widget;
    const bool sheet = control.kind() == ui::Kind::TabSheet;
    switch (property) {
    case ui::Property::Text:
    case ui::Property::Mask:
    case ui::Property::Selection:
        renderText(control, widgets);
        break;
    case ui::Property::Geometry:
        renderGeometry(control, widgets);
        break;
    case ui::Property::Enabled:
        if (widgets.action) {
            widgets.action->setEnabled(control.isEnabled());
        } else if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            area->verticalScrollBar()->setEnabled(control.isEnabled());
            area->horizontalScrollBar()->setEnabled(control.isEnabled());
        } else if (widget != nullptr && !isContainer(control.kind())) {
            widget->setEnabled(control.isEnabled());
        }
        break;
    case ui::Property::Visible:
        if (widgets.action) {
            widgets.action->setVisible(control.isVisible());
        } else if (QWidget* target = sheet ? widgets.content.data() : widget) {
            target->setVisible(control.isVisible());
        }
        break;
    case ui::Property::ReadOnly:
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setReadOnly(control.isReadOnly());
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            memo->setReadOnly(control.isReadOnly());
        }
        break;
    case ui::Property::Color:
        renderColor(control, widgets);
        break;
    case ui::Property::Font:
        renderFont(control, widgets);
        break;
    case ui::Property::Hint:
        if (widgets.action) {
            widgets.action->setToolTip(control.hint());
        } else if (widget != nullptr) {
            widget->setToolTip(control.hint());
        }
        break;
    case ui::Property::Picture:
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && control.kind() == ui::Kind::Image) {
            label->setPixmap(loadPicture(pictureFolder_, control.picture()));
        }
        break;
    case ui::Property::Checked:
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            if (auto* checkBox = dynamic_cast<ui::CheckBox*>(&control)) {
                box->setChecked(checkBox->isChecked());
            }
        }
        break;
    case ui::Property::TabVisible:
        if (auto* tabSheet = dynamic_cast<ui::TabSheet*>(&control); tabSheet && widgets.tabs) {
            widgets.tabs->setTabVisible(widgets.tabs->indexOf(widget), tabSheet->isTabVisible());
        }
        break;
    case ui::Property::ActivePage:
        if (auto* pageControl = dynamic_cast<ui::PageControl*>(&control);
            pageControl && widgets.tabs) {
            if (ui::TabSheet* active = pageControl->activePage()) {
                widgets.tabs->setCurrentWidget(widgetFor(*active));
            }
        }
        break;
    case ui::Property::Columns:
        if (auto* grid = dynamic_cast<ui::Grid*>(&control); grid && widgets.model) {
            widgets.model->columnsChanged();
            const QList<ui::GridColumn> columns = grid->columns();
            for (int i = 0; i < columns.size(); ++i) {
                widgets.table->setColumnWidth(i, columns[i].width);
                widgets.table->setColumnHidden(i, !columns[i].visible);
            }
            renderRows(*grid, widgets);
        }
        break;
    case ui::Property::Rows:
        if (auto* grid = dynamic_cast<ui::Grid*>(&control); grid && widgets.model) {
            widgets.model->rowsChanged();
            // Rows fetched as the list scrolls leave the view where the user scrolled it.
            if (!grid->appendingRows() || grid->rowCount() == 0) {
                renderRows(*grid, widgets);
            }
        }
        break;
    case ui::Property::Open:
        renderMenu(control, widgets);
        break;
    case ui::Property::Accessible:
        if (widget != nullptr) {
            if (!control.accessibleName().isEmpty()) {
                widget->setAccessibleName(control.accessibleName());
            }
            widget->setAccessibleDescription(control.accessibleDescription());
        }
        break;
    case ui::Property::TabOrder:
    case ui::Property::TabStop:
    case ui::Property::MaxLength:
    case ui::Property::CharCase:
    case ui::Property::Binding:
    case ui::Property::CheckValues:
    case ui::Property::Interval:
        // The form applies these itself; the widgets show the outcome.
        break;
    case ui::Property::ScrollTop:
        if (auto* area = qobject_cast<QScrollArea*>(widget)) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
        }
        break;
    }
}

void FormView::renderText(ui::Control& control, const ControlWidgets& widgets) {
    QWidget* widget = widgets.widget;
    switch (control.kind()) {
    case ui::Kind::Edit:
    case ui::Kind::MaskedEdit:
    case ui::Kind::DBEdit:
        if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
            if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                showEditText(*edit, *line);
            }
        }
        break;
    case ui::Kind::Memo:
        if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
            if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                showMemoText(*edit, *memo);
            }
        }
        break;
    case ui::Kind::Label:
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(control.text());
        }
        break;
    case ui::Kind::CheckBox:
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setText(control.text());
        }
        break;
    case ui::Kind::SpeedButton:
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            button->setText(control.text());
        }
        break;
    case ui::Kind::TabSheet:
        if (widgets.tabs) {
            widgets.tabs->setTabText(widgets.tabs->indexOf(widget), control.text());
        }
        break;
    case ui::Kind::MenuItem:
        if (widgets.action) {
            widgets.action->setText(control.text());
        }
        break;
    default:
        break;
    }
}

void FormView::renderGeometry(ui::Control& control, const ControlWidgets& widgets) {
    QWidget* widget = widgets.widget;
    if (widget == nullptr || control.kind() == ui::Kind::TabSheet) {
        return;
    }
    if (fillsParent(control)) {
        QWidget* host = widget->parentWidget();
        widget->setGeometry(host != nullptr ? host->rect() : QRect());
    } else {
        widget->setGeometry(control.geometry());
    }
    if (ui::Control* parent = control.parentControl();
        parent != nullptr && parent->kind() == ui::Kind::ScrollBox) {
        fitContent(*parent);
    }
}

void FormView::fitContent(const ui::Control& scrollBox) {
    const ControlWidgets* widgets = widgetsOf(&scrollBox);
    if (widgets == nullptr || !widgets->content) {
        return;
    }
    int right = 0;
    int bottom = 0;
    for (const ui::Control* child : scrollBox.childControls()) {
        if (!fillsParent(*child)) {
            const QRect geometry = child->geometry();
            right = qMax(right, geometry.x() + geometry.width());
            bottom = qMax(bottom, geometry.y() + geometry.height());
        }
    }
    widgets->content->resize(right, bottom);
}

void FormView::fillParents(QObject* content) {
    QList<ui::Control*> children;
    if (content == surface_) {
        for (ui::Control* control : form_->controls()) {
            if (control->parentControl() == nullptr) {
                children.append(control);
            }
        }
    } else if (ui::Control* owner = inputs_.value(content, nullptr)) {
        const ControlWidgets* widgets = widgetsOf(owner);
        if (widgets != nullptr && widgets->content == content) {
            children = owner->childControls();
        }
    }
    const Nesting showing(updating_);
    for (ui::Control* child : std::as_const(children)) {
        if (fillsParent(*child)) {
            render(*child, ui::Property::Geometry);
        }
    }
}

void FormView::renderColor(const ui::Control& control, const ControlWidgets& widgets) {
    const QColor color = toQColor(control.color());
    QWidget* widget = widgets.widget;
    switch (control.kind()) {
    case ui::Kind::Shape:
        if (auto* shape = qobject_cast<ShapeWidget*>(widget)) {
            shape->setPenColor(color.isValid() ? color : QColor(Qt::red));
        }
        return;
    case ui::Kind::Edit:
    case ui::Kind::MaskedEdit:
    case ui::Kind::DBEdit:
    case ui::Kind::Memo:
    case ui::Kind::Grid:
        if (widget != nullptr) {
            paint(*widget, {QPalette::Base}, color);
        }
        return;
    case ui::Kind::SpeedButton:
        if (widget != nullptr) {
            paint(*widget, {QPalette::Button}, color);
        }
        return;
    default:
        break;
    }
    QWidget* target = widgets.content ? widgets.content.data() : widget;
    if (target == nullptr || widgets.menu) {
        return;
    }
    paint(*target, {QPalette::Window}, color);
    target->setAutoFillBackground(color.isValid());
}

void FormView::renderFont(const ui::Control& control, const ControlWidgets& widgets) {
    QWidget* target = widgets.widget;
    if (control.kind() == ui::Kind::PageControl && widgets.tabs) {
        target = widgets.tabs->tabBar();
    }
    if (target == nullptr) {
        return;
    }
    const ui::Font font = control.font();
    QFont shown = target->font();
    shown.setBold(font.bold);
    target->setFont(shown);
    paint(*target, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText},
          toQColor(font.color));
}

void FormView::renderRows(ui::Grid& grid, const ControlWidgets& widgets) {
    QTableView* table = widgets.table;
    if (widgets.emptyNote) {
        const bool empty = grid.rowCount() == 0;
        widgets.emptyNote->setVisible(empty);
        if (table != nullptr) {
            table->setAccessibleDescription(empty ? widgets.emptyNote->text()
                                                  : grid.accessibleDescription());
        }
    }
    QItemSelectionModel* selection = table != nullptr ? table->selectionModel() : nullptr;
    if (selection == nullptr) {
        return;
    }
    const int row = grid.currentRow();
    if (row < 0) {
        selection->clear();
        return;
    }
    int column = 0;
    while (column < widgets.model->columnCount() - 1 && table->isColumnHidden(column)) {
        ++column;
    }
    const QModelIndex current = widgets.model->index(row, column);
    selection->setCurrentIndex(current,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(current);
}

void FormView::renderMenu(ui::Control& control, const ControlWidgets& widgets) {
    auto* menu = dynamic_cast<ui::PopupMenu*>(&control);
    if (menu == nullptr || !widgets.menu) {
        return;
    }
    if (menu->isOpen() && !widgets.menu->isVisible()) {
        widgets.menu->popup(QCursor::pos());
    } else if (!menu->isOpen()) {
        widgets.menu->hide();
    }
}

} // namespace gui
