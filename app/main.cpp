#include "app/startup.h"

// The program of a package keeps its settings in the user's configuration
// folder only; the build defines VELTRIX_PACKAGE_BUILD for it.
int main(int argc, char **argv)
{
#ifdef VELTRIX_PACKAGE_BUILD
    constexpr auto rule = veltrix::SettingsRule::Packaged;
#else
    constexpr auto rule = veltrix::SettingsRule::Portable;
#endif
    return veltrix::RunApplication(argc, argv, rule);
}
