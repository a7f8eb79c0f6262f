#include "gui/FormView.h"

#include "gui/Fonts.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace gui {

namespace {

// Labels, images and shapes are painted by their parent in desktop toolkits, so the other
// controls always lie over them.
bool isGraphic(ui::Kind kind) {
    return kind == ui::Kind::Label || kind == ui::Kind::Image || kind == ui::Kind::Shape;
}

} // namespace

FormView::FormView(ui::Form& form, QString pictureFolder, QWidget* parent)
    : QWidget(parent), form_(&form), pictureFolder_(std::move(pictureFolder)),
      frame_(new QScrollArea(this)), surface_(new QWidget) {
    installFonts();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setWidgetResizable(false);
    frame_->setWidget(surface_);
    frame_->setFocusPolicy(Qt::NoFocus);
    frame_->viewport()->installEventFilter(this);
    installEventFilter(this);
    surface_->installEventFilter(this);
    build();
    connect(&form, &ui::Form::formChanged, this, [this] {
        const Nesting showing(updating_);
        renderForm();
    });
    connect(&form, &ui::Form::focusChanged, this, &FormView::syncFocus);
    connect(&form, &ui::Form::terminated, this, &QWidget::close);
    connect(&ticker_, &QTimer::timeout, this, &FormView::tick);
    ticker_.start(TickMilliseconds);
    clock_.start();
}

FormView::~FormView() {
    // The form may outlive the view: its controls must not call back into a view half gone.
    if (form_ != nullptr) {
        disconnect(form_, nullptr, this, nullptr);
    }
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
    }
}

QWidget* FormView::widgetFor(const ui::Control& control) const {
    const ControlWidgets* widgets = widgetsOf(&control);
    return widgets != nullptr ? widgets->widget.data() : nullptr;
}

const ControlWidgets* FormView::widgetsOf(const ui::Control* control) const {
    if (control == nullptr) {
        return nullptr;
    }
    const auto found = widgets_.constFind(control);
    return found != widgets_.constEnd() ? &found.value() : nullptr;
}

void FormView::build() {
    const Nesting showing(updating_);
    const QList<ui::Control*> controls = form_->controls();
    for (ui::Control* control : controls) {
        const ControlWidgets made =
            createWidgets(*control, *surface_, widgetsOf(control->parentControl()));
        for (QObject* target : made.inputTargets) {
            inputs_.insert(target, control);
            target->installEventFilter(this);
        }
        widgets_.insert(control, made);
        connectWidgets(*control, made);
        connect(control, &ui::Control::changed, this,
                [this](ui::Control* changed, ui::Property property) {
                    const Nesting showing(updating_);
                    render(*changed, property);
                });
        connect(control, &QObject::destroyed, this, &FormView::forget);
    }
    for (ui::Control* control : controls) {
        renderAll(*control);
    }
    stackGraphicControlsBelow();
    renderForm();
}

void FormView::connectWidgets(ui::Control& control, const ControlWidgets& widgets) {
    const QPointer<ui::Control> guarded(&control);
    switch (control.kind()) {
    case ui::Kind::SpeedButton:
        if (auto* button = qobject_cast<QToolButton*>(widgets.widget)) {
            connect(button, &QToolButton::clicked, this, [this, guarded] {
                if (updating_ == 0 && guarded) {
                    toForm([&] { form_->click(*guarded); });
                }
            });
        }
        break;
    case ui::Kind::CheckBox:
        if (auto* box = qobject_cast<QCheckBox*>(widgets.widget)) {
            // Qt has toggled the box already: show the form's state again and let it decide.
            connect(box, &QCheckBox::clicked, this, [this, guarded] {
                if (updating_ > 0 || !guarded) {
                    return;
                }
                {
                    const Nesting showing(updating_);
                    render(*guarded, ui::Property::Checked);
                }
                toForm([&] { form_->click(*guarded); });
            });
        }
        break;
    case ui::Kind::PageControl:
        if (widgets.tabs) {
            // A page change made by Qt itself (a tab's mnemonic) goes to the form as a tab click.
            connect(widgets.tabs, &QTabWidget::currentChanged, this, [this, guarded](int index) {
                if (updating_ > 0 || !guarded) {
                    return;
                }
                auto* pageControl = qobject_cast<ui::PageControl*>(guarded.data());
                QTabWidget* tabs = widgetsOf(guarded)->tabs;
                ui::TabSheet* target = nullptr;
                for (ui::TabSheet* sheet : pageControl->pages()) {
                    if (widgetFor(*sheet) == tabs->widget(index)) {
                        target = sheet;
                    }
                }
                {
                    const Nesting showing(updating_);
                    render(*guarded, ui::Property::ActivePage);
                }
                if (target != nullptr) {
                    toForm([&] { form_->click(*target); });
                }
            });
        }
        break;
    case ui::Kind::PopupMenu:
        if (widgets.menu) {
            // An item's click arrives after the menu hides: only a menu dismissed without a
            // choice is still open in the form once the queued check runs.
            connect(widgets.menu, &QMenu::aboutToHide, this, [this, guarded] {
                if (updating_ > 0) {
                    return;
                }
                QTimer::singleShot(0, this, [this, guarded] {
                    auto* menu = qobject_cast<ui::PopupMenu*>(guarded.data());
                    if (menu != nullptr && menu->isOpen()) {
                        toForm([&] { menu->close(); });
                    }
                });
            });
        }
        break;
    case ui::Kind::MenuItem:
        if (widgets.action) {
            connect(widgets.action, &QAction::triggered, this, [this, guarded] {
                if (updating_ == 0 && guarded) {
                    toForm([&] { form_->click(*guarded); });
                }
            });
        }
        break;
    default:
        break;
    }
}

void FormView::stackGraphicControlsBelow() {
    const QList<ui::Control*> controls = form_->controls();
    for (const bool graphic : {true, false}) {
        for (ui::Control* control : controls) {
            QWidget* widget = widgetFor(*control);
            if (widget != nullptr && control->kind() != ui::Kind::TabSheet &&
                isGraphic(control->kind()) == graphic) {
                widget->raise();
            }
        }
    }
}

void FormView::forget(QObject* control) {
    for (auto it = inputs_.begin(); it != inputs_.end();) {
        it = it.value() == control ? inputs_.erase(it) : std::next(it);
    }
    const ControlWidgets widgets = widgets_.take(control);
    if (widgets.action) {
        delete widgets.action.data();
    }
    if (widgets.menu && !widgets.action) {
        delete widgets.menu.data();
    }
    if (widgets.widget) {
        delete widgets.widget.data();
    }
}

void FormView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToScreen();
    syncFocus();
}

// The close box, Alt+F4 and the window manager ask the form; a form that refuses (a save on the
// way out failed) keeps the window open with what was typed.
void FormView::closeEvent(QCloseEvent* event) {
    // Not while an action waits for the database: it ends first, or is cancelled.
    if (form_ != nullptr && form_->isWaiting()) {
        event->ignore();
        return;
    }
    if (form_ != nullptr && !form_->isTerminated()) {
        bool closed = true;
        toForm([&] { closed = form_->close(); });
        if (!closed) {
            event->ignore();
            return;
        }
    }
    ticker_.stop();
    event->accept();
}

void FormView::tick() {
    const qint64 elapsed = clock_.restart();
    if (form_ == nullptr || inForm_ > 0 || form_->isTerminated()) {
        return;
    }
    toForm([&] { form_->advanceTime(static_cast<int>(elapsed)); });
}

} // namespace gui
