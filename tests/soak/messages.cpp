#include "soak/messages.h"

#include <cstdio>
#include <cstdlib>

namespace veltrix::soak {
namespace {

Messages *installed = nullptr;

} // namespace

void Messages::Install()
{
    installed = this;
    qInstallMessageHandler(&Messages::Handle);
}

void Messages::Handle(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg || !installed) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(stderr);
        if (type == QtFatalMsg)
            std::abort();
        return;
    }
    Messages &m = *installed;
    const QMutexLocker lock(&m.lock_);
    const QString key = text.left(200);
    if (!m.counts_.contains(key))
        m.order_ << key;
    ++m.counts_[key];
    m.new_ << key;
}

QStringList Messages::TakeNew()
{
    const QMutexLocker lock(&lock_);
    return std::exchange(new_, {});
}

QStringList Messages::Counted() const
{
    const QMutexLocker lock(&lock_);
    QStringList lines;
    for (const QString &text : order_)
        lines << QStringLiteral("%1 times: %2").arg(counts_.value(text)).arg(text);
    return lines;
}

} // namespace veltrix::soak
