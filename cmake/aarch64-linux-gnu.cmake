# Cross build for 64-bit ARM (Debian arm64) on an x86-64 Debian 12 machine,
# with Debian's cross compiler (g++-aarch64-linux-gnu). scripts/arm64.sh
# configures with it:
#
#   cmake -B build-arm64/build -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#     -DVELTRIX_SYSROOT=$PWD/build-arm64/sysroot
#
# VELTRIX_SYSROOT is a folder holding the arm64 libraries and headers the
# program links (Qt, QScintilla, GoogleTest: Debian's arm64 packages unpacked
# there). Without it the arm64 packages are looked for in the machine's own
# multiarch folders (/usr/lib/aarch64-linux-gnu).
#
# Qt's code generators (moc, uic, rcc) run on the build machine: they come
# from the machine's own Qt (qt6-base-dev-tools), found through QT_HOST_PATH.
# Programs built here (tests) run through qemu-user-static, which ctest and
# CMake use as the emulator.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(VELTRIX_SYSROOT "" CACHE PATH "Folder with the arm64 libraries and headers (empty: the machine's multiarch folders)")
# try_compile projects read this file again: they get the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELTRIX_SYSROOT)

if(VELTRIX_SYSROOT)
  set(CMAKE_SYSROOT ${VELTRIX_SYSROOT})
  set(CMAKE_FIND_ROOT_PATH ${VELTRIX_SYSROOT})
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
  # The sysroot's libraries find each other at link time by their Debian
  # folders, which are not in the linker's own list under a sysroot.
  foreach(dir lib/aarch64-linux-gnu usr/lib/aarch64-linux-gnu)
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${VELTRIX_SYSROOT}/${dir}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${VELTRIX_SYSROOT}/${dir}")
  endforeach()
  set(veltrix_qemu_prefix ${VELTRIX_SYSROOT})
else()
  # The machine's own arm64 loader and libraries (/lib/ld-linux-aarch64.so.1).
  set(veltrix_qemu_prefix /)
endif()
# Programs of the build machine (chmcmd, gzip, dpkg-shlibdeps) are its own.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# The machine's Qt gives the code generators; its version must be the
# sysroot's Qt version (both Debian 12's 6.4).
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt (moc, uic, rcc)")
endif()
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH
    "CMake folder of the build machine's Qt")

# Tests and other built programs run under user-mode emulation, their
# libraries (the dynamic loader included) read from the sysroot. Qt looks for
# its plugins (the offscreen platform) in a folder it must find with a path
# of the build machine.
find_program(VELTRIX_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELTRIX_QEMU_AARCH64} -L ${veltrix_qemu_prefix})
if(VELTRIX_SYSROOT)
  list(PREPEND CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env
       QT_PLUGIN_PATH=${VELTRIX_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
endif()
