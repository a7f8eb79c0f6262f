#include "gui/ControlWidgets.h"

#include "gui/Colors.h"
#include "gui/GridModel.h"
#include "gui/ShapeWidget.h"
#include "ui/Colors.h"
#include "ui/Grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace gui {

namespace {

// Flat tabs as the forms draw them; the font and colour come from the page control.
const QString FlatTabs =
    QStringLiteral("QTabBar::tab { border: 1px solid #808080; padding: 3px 12px; margin-right: 2px;"
                   " background: #d4d0c8; }"
                   "QTabBar::tab:selected { background: #ece9e2; border-bottom-color: #ece9e2; }");

constexpr int GridRowHeight = 18;
constexpr int GridIndicatorWidth = 14;

void setUpGrid(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);
    table.setCornerButtonEnabled(false);
    table.setWordWrap(false);
    table.viewport()->setCursor(Qt::PointingHandCursor);

    QHeaderView* rows = table.verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(GridRowHeight);
    rows->setFixedWidth(GridIndicatorWidth);
    rows->setSectionsClickable(false);

    QHeaderView* titles = table.horizontalHeader();
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    QFont titleFont = titles->font();
    titleFont.setFamily(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titles->setFont(titleFont);
    QPalette titlePalette = titles->palette();
    titlePalette.setColor(QPalette::ButtonText, toQColor(ui::clMaroon));
    titlePalette.setColor(QPalette::WindowText, toQColor(ui::clMaroon));
    titles->setPalette(titlePalette);
}

// A lookup that found nothing says so where the rows would be; Enter and Esc stay the grid's.
QLabel* addEmptyNote(QTableView& table) {
    auto* note = new QLabel(QStringLiteral("Nenhum registro encontrado"), table.viewport());
    note->setAlignment(Qt::AlignCenter);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(table.viewport());
    layout->addWidget(note);
    note->hide();
    return note;
}

ControlWidgets tabSheet(const ControlWidgets* parent, QWidget& host) {
    ControlWidgets made;
    auto* page = new QWidget(parent != nullptr && parent->tabs ? nullptr : &host);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(page);
    layout->addWidget(content);
    if (parent != nullptr && parent->tabs) {
        parent->tabs->addTab(page, QString());
        made.tabs = parent->tabs;
    }
    made.widget = page;
    made.content = content;
    made.inputTargets = {content};
    return made;
}

} // namespace

ControlWidgets createWidgets(ui::Control& control, QWidget& window, const ControlWidgets* parent) {
    QWidget* host = parent != nullptr && parent->content ? parent->content.data() : &window;
    ControlWidgets made;
    switch (control.kind()) {
    case ui::Kind::Edit:
    case ui::Kind::MaskedEdit:
    case ui::Kind::DBEdit: {
        auto* edit = new QLineEdit(host);
        edit->setFrame(false);
        edit->setAcceptDrops(false);
        made.widget = edit;
        made.inputTargets = {edit};
        break;
    }
    case ui::Kind::Memo: {
        auto* memo = new QPlainTextEdit(host);
        memo->setAcceptDrops(false);
        memo->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
        made.widget = memo;
        made.inputTargets = {memo, memo->viewport()};
        break;
    }
    case ui::Kind::CheckBox:
        made.widget = new QCheckBox(host);
        made.inputTargets = {made.widget.data()};
        break;
    case ui::Kind::Label:
        made.widget = new QLabel(host);
        made.inputTargets = {made.widget.data()};
        break;
    case ui::Kind::SpeedButton: {
        auto* button = new QToolButton(host);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        made.widget = button;
        made.inputTargets = {button};
        break;
    }
    case ui::Kind::Image: {
        auto* image = new QLabel(host);
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        made.widget = image;
        made.inputTargets = {image};
        break;
    }
    case ui::Kind::Shape:
        made.widget = new ShapeWidget(host);
        made.inputTargets = {made.widget.data()};
        break;
    case ui::Kind::PageControl: {
        auto* tabs = new QTabWidget(host);
        tabs->tabBar()->setStyleSheet(FlatTabs);
        tabs->tabBar()->setDrawBase(false);
        made.widget = tabs;
        made.tabs = tabs;
        made.inputTargets = {tabs, tabs->tabBar()};
        break;
    }
    case ui::Kind::TabSheet:
        made = tabSheet(parent, *host);
        break;
    case ui::Kind::ScrollBox: {
        auto* area = new QScrollArea(host);
        auto* content = new QWidget;
        area->setWidget(content);
        area->setWidgetResizable(false);
        made.widget = area;
        made.content = content;
        made.inputTargets = {content};
        break;
    }
    case ui::Kind::GridFrame: {
        auto* frame = new QFrame(host);
        frame->setAutoFillBackground(true);
        made.widget = frame;
        made.content = frame;
        made.inputTargets = {frame};
        break;
    }
    case ui::Kind::Grid: {
        auto* table = new QTableView(host);
        auto* model = new GridModel(dynamic_cast<ui::Grid&>(control), table);
        table->setModel(model);
        setUpGrid(*table);
        made.widget = table;
        made.table = table;
        made.model = model;
        made.emptyNote = addEmptyNote(*table);
        made.inputTargets = {table, table->viewport()};
        break;
    }
    case ui::Kind::PopupMenu:
        made.menu = new QMenu(&window);
        break;
    case ui::Kind::MenuItem:
        if (parent != nullptr && parent->menu) {
            made.menu = parent->menu;
            made.action = parent->menu->addAction(QString());
        }
        break;
    case ui::Kind::Timer:
        break;
    }
    if (made.widget) {
        made.widget->setObjectName(control.path());
    }
    if (made.widget) {
        // A click must not hand the Qt focus to any part of the widget: the form decides.
        made.widget->setFocusPolicy(Qt::NoFocus);
        const QList<QWidget*> parts = made.widget->findChildren<QWidget*>();
        for (QWidget* part : parts) {
            part->setFocusPolicy(Qt::NoFocus);
        }
    }
    for (QObject* target : std::as_const(made.inputTargets)) {
        if (auto* widget = qobject_cast<QWidget*>(target)) {
            widget->setContextMenuPolicy(Qt::NoContextMenu);
        }
    }
    return made;
}

} // namespace gui
