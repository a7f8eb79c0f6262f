#pragma once

#include "ui/Control.h"

namespace ui {

class TabSheet;

// A page control shows one of its tab sheets. Changing the page while the focus is inside the
// old page first takes the focus out of it (the exit handlers run; the focus goes to the page
// control, or nowhere when it cannot take it); a handler that keeps the focus inside the old page
// stops the change.
//
// selectPage is the user's change: refused when the page control is disabled or hidden or the
// page's tab is hidden, and followed by onChange. setActivePage is the code's change: it works
// whatever the state and runs no handler.
class PageControl : public Control {
    Q_OBJECT
public:
    PageControl(Form& form, const QString& name, Control* parent = nullptr);

    QList<TabSheet*> pages() const { return pages_; }
    TabSheet* activePage() const { return active_; }
    int activePageIndex() const;
    // True when the page is active afterwards.
    bool setActivePage(TabSheet& page);
    bool selectPage(TabSheet& page);
    // True while a page change is taking the focus out of the old page: the exit handlers that
    // run then can tell a change of page from the user's move to another field.
    bool isChangingPage() const { return changing_; }

private:
    friend class TabSheet;

    void addPage(TabSheet& page);
    void removePage(TabSheet& page);
    // The active page's tab was hidden: the nearest page with a visible tab becomes active.
    void tabHidden(TabSheet& page);
    bool changePage(TabSheet* page);

    QList<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
    bool changing_ = false;
};

// One page of a page control; the first one added is the active page.
class TabSheet : public Control {
    Q_OBJECT
public:
    TabSheet(Form& form, const QString& name, PageControl& pageControl);
    ~TabSheet() override;

    PageControl& pageControl() const { return pageControl_; }
    bool isActive() const { return pageControl_.activePage() == this; }
    bool isTabVisible() const { return tabVisible_; }
    void setTabVisible(bool visible);

protected:
    // A click on the tab: the user's page change.
    void userClick() override;

private:
    PageControl& pageControl_;
    bool tabVisible_ = true;
};

} // namespace ui
