# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64 libraries installed
# beside the host's (multiarch: /usr/lib/aarch64-linux-gnu). Programs built here run under
# qemu-user, which is also how test discovery and ctest start them. tools/cross-arm64 uses it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 C library (libc6:arm64) puts its loader at the usual path, so qemu needs no prefix.
# Not -L /usr/aarch64-linux-gnu: that picks the cross compiler's own older copy of the C
# library, under which a forked child spins forever in qemu 7.2.
find_program(RAILGUARD_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${RAILGUARD_QEMU_AARCH64}")

# pkg-config must describe the arm64 libraries, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Host tools (python for the content check) come from the host; libraries and headers never do.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
