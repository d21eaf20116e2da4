#include "ui/shell/fontwarmup.h"

#include <dlfcn.h>

namespace veltrix::ui {

FontWarmUp::FontWarmUp()
{
    // Qt's font database loads fontconfig with the program; its FcInit is
    // safe to call from any thread and does the work once.
    using Init = int (*)();
    void *symbol = dlsym(RTLD_DEFAULT, "FcInit");
    if (!symbol)
        return;
    const auto init = reinterpret_cast<Init>(symbol);
    thread_ = std::thread([init] { init(); });
}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::Wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace veltrix::ui
