#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace veltrix::ui {

// Shows the wait cursor over every window while it lives: for work that can
// take seconds on large lists and files, so the program does not look hung.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace veltrix::ui
