#pragma once

#include "ui/shell/application.h"

#include <QObject>

namespace veltrix::ui {

// Connects a signal to a handler method through the application's handler
// boundary: whatever the handler raises is shown by the error display.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection Connect(Sender *sender, Signal signal, Receiver *receiver,
                                void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        Application::RunHandler([receiver, handler] { (receiver->*handler)(); });
    });
}

} // namespace veltrix::ui
