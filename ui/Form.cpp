#include "ui/Form.h"

#include "common/RecordingMessageBoxes.h"
#include "data/Connection.h"
#include "ui/Timer.h"

#include <QScopedValueRollback>
#include <cstdio>

namespace ui {

namespace {

// Deep enough for any real chain of handlers; handlers that keep calling each other stop here.
constexpr int MaxNesting = 64;

void report(const QString& handler, const QString& what) {
    std::fprintf(stderr, "error in %s: %s\n", handler.toUtf8().constData(),
                 what.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

UnknownControl::UnknownControl(const QString& name)
    : std::runtime_error(("unknown control: " + name).toStdString()) {}

WrongControlKind::WrongControlKind(const QString& name)
    : std::runtime_error(("control " + name + " is not of the kind asked for").toStdString()) {}

Form::Form(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

Form::~Form() {
    removeHighlighter();
    focused_ = nullptr;
    announced_ = nullptr;
    entered_.clear();
    while (!owned_.empty()) {
        owned_.pop_back();
    }
}

void Form::setCaption(const QString& caption) {
    if (caption_ == caption) {
        return;
    }
    caption_ = caption;
    emit formChanged();
}

void Form::setGeometry(const QRect& geometry) {
    if (geometry_ == geometry) {
        return;
    }
    geometry_ = geometry;
    emit formChanged();
}

Control& Form::control(const QString& name) const {
    const auto found = byPath_.constFind(name);
    if (found == byPath_.constEnd()) {
        throw UnknownControl(name);
    }
    return **found;
}

void Form::attach(Control& control) {
    if (control.name_.isEmpty()) {
        throw std::invalid_argument("a control needs a name");
    }
    QString path = control.name_;
    for (const Control* p = control.parent_; p != nullptr; p = p->parent_) {
        if (&p->form_ != this) {
            throw std::invalid_argument(
                ("control " + path + " has a parent on another form").toStdString());
        }
        if (p->isNamingContainer()) {
            path = p->path_ + u'.' + control.name_;
            break;
        }
    }
    if (byPath_.contains(path)) {
        throw std::invalid_argument(("duplicate control name: " + path).toStdString());
    }
    control.path_ = path;
    controls_.append(&control);
    byPath_.insert(path, &control);
    if (control.parent_ != nullptr) {
        control.parent_->children_.append(&control);
    }
    if (control.takesPartInTabOrder()) {
        control.tabSiblings().append(&control);
    }
}

void Form::detach(Control& control) {
    controls_.removeOne(&control);
    byPath_.remove(control.path_);
    if (control.parent_ != nullptr) {
        control.parent_->children_.removeOne(&control);
        control.parent_->tabChildren_.removeOne(&control);
    } else {
        rootTabList_.removeOne(&control);
    }
    entered_.removeOne(&control);
    exiting_.removeAll(&control);
    leavingOrigins_.removeAll(&control);
    if (focused_ == &control) {
        focused_ = nullptr;
        ++moveSerial_;
    }
    if (announced_ == &control) {
        announced_ = nullptr;
    }
}

void Form::dispatch(const QString& handler, const std::function<void()>& call) {
    if (!call) {
        return;
    }
    if (depth_ >= MaxNesting) {
        report(handler, QStringLiteral("handlers nested too deeply"));
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        const Depth nested(depth_);
        runCaught(handler, call);
    }
    if (depth_ == 0 && terminateRequested_ && !terminated_) {
        terminated_ = true;
        emit terminated();
    }
}

void Form::runInput(const std::function<void()>& call) {
    // A view kept alive while a statement waits must not start another action meanwhile.
    if (waiting_) {
        return;
    }
    runCaught(name_, call);
}

void Form::runCaught(const QString& handler, const std::function<void()>& call) {
    try {
        call();
    } catch (const common::UnansweredConfirmation&) {
        throw;
    } catch (const data::DatabaseError& error) {
        report(handler, QString::fromUtf8(error.what()));
        databaseFailed(error);
    } catch (const std::exception& error) {
        report(handler, QString::fromUtf8(error.what()));
    } catch (...) {
        report(handler, QStringLiteral("unknown error"));
    }
}

void Form::databaseFailed(const data::DatabaseError&) {}

void Form::requestTerminate() {
    terminateRequested_ = true;
    if (depth_ == 0 && !terminated_) {
        terminated_ = true;
        emit terminated();
    }
}

bool Form::close() {
    if (terminated_) {
        return true;
    }
    if (onCloseQuery && !querying_) {
        bool canClose = true;
        {
            const QScopedValueRollback<bool> querying(querying_, true);
            dispatch(name_ + QStringLiteral("CloseQuery"), [&] { onCloseQuery(canClose); });
        }
        if (!canClose) {
            return false;
        }
    }
    if (onClose && !closeRan_) {
        closeRan_ = true;
        dispatch(name_ + QStringLiteral("Close"), onClose);
    }
    requestTerminate();
    return true;
}

void Form::advanceTime(int milliseconds) {
    if (milliseconds < 0) {
        return;
    }
    const qint64 until = elapsed_ + milliseconds;
    while (!terminated_) {
        Timer* next = nullptr;
        for (Timer* timer : std::as_const(timers_)) {
            if (timer->isDue(until) && (next == nullptr || timer->due_ < next->due_)) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        elapsed_ = next->due_;
        next->due_ += next->interval_;
        const std::function<void()> call = next->onTimer;
        dispatch(next->handlerName(QStringLiteral("Timer")), call);
    }
    elapsed_ = until;
}

} // namespace ui
