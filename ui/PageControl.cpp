#include "ui/PageControl.h"

#include "ui/Form.h"

#include <QScopedValueRollback>

namespace ui {

PageControl::PageControl(Form& form, const QString& name, Control* parent)
    : Control(OwnClass{}, form, Kind::PageControl, name, parent) {}

int PageControl::activePageIndex() const {
    return static_cast<int>(pages_.indexOf(active_));
}

bool PageControl::setActivePage(TabSheet& page) {
    return pages_.contains(&page) && changePage(&page);
}

bool PageControl::selectPage(TabSheet& page) {
    if (!pages_.contains(&page) || !isShowing() || !isEffectivelyEnabled() ||
        !page.isTabVisible()) {
        return false;
    }
    if (active_ == &page) {
        return true;
    }
    if (!changePage(&page)) {
        return false;
    }
    run(QStringLiteral("Change"), onChange);
    return true;
}

bool PageControl::changePage(TabSheet* page) {
    if (active_ == page) {
        return true;
    }
    Form& owner = form();
    const auto focusInOldPage = [&] {
        return active_ != nullptr && owner.focused() != nullptr &&
               active_->contains(*owner.focused());
    };
    if (focusInOldPage()) {
        {
            const QScopedValueRollback<bool> changing(changing_, true);
            owner.moveFocus(canFocus() ? this : nullptr, Form::Move::Code);
        }
        if (focusInOldPage()) {
            return false;
        }
    }
    active_ = page;
    notify(Property::ActivePage);
    return true;
}

void PageControl::addPage(TabSheet& page) {
    pages_.append(&page);
    if (active_ == nullptr) {
        active_ = &page;
        notify(Property::ActivePage);
    }
}

void PageControl::removePage(TabSheet& page) {
    pages_.removeOne(&page);
    if (active_ == &page) {
        active_ = pages_.isEmpty() ? nullptr : pages_.first();
        notify(Property::ActivePage);
    }
}

void PageControl::tabHidden(TabSheet& page) {
    if (active_ != &page) {
        return;
    }
    const auto index = pages_.indexOf(&page);
    TabSheet* next = nullptr;
    for (auto i = index + 1; i < pages_.size() && next == nullptr; ++i) {
        if (pages_[i]->isTabVisible()) {
            next = pages_[i];
        }
    }
    for (auto i = index - 1; i >= 0 && next == nullptr; --i) {
        if (pages_[i]->isTabVisible()) {
            next = pages_[i];
        }
    }
    changePage(next);
}

TabSheet::TabSheet(Form& form, const QString& name, PageControl& pageControl)
    : Control(OwnClass{}, form, Kind::TabSheet, name, &pageControl), pageControl_(pageControl) {
    pageControl_.addPage(*this);
}

TabSheet::~TabSheet() {
    pageControl_.removePage(*this);
}

void TabSheet::setTabVisible(bool visible) {
    if (tabVisible_ == visible) {
        return;
    }
    tabVisible_ = visible;
    notify(Property::TabVisible);
    if (!visible) {
        pageControl_.tabHidden(*this);
    }
}

void TabSheet::userClick() {
    pageControl_.selectPage(*this);
}

} // namespace ui
