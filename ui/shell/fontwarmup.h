#pragma once

#include <thread>

namespace veltrix::ui {

// The first font a window asks for makes fontconfig read its configuration
// and its font caches (about ten milliseconds). Made before the application
// object, this reads them on a second processor while the application
// connects to the display; Wait() before the first window. Where fontconfig
// is not in the process, it does nothing.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    void Wait();

private:
    std::thread thread_;
};

} // namespace veltrix::ui
