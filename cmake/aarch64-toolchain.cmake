# Cross-builds for Debian arm64 (64-bit ARM) with Debian's cross toolchain and the :arm64
# multiarch libraries; ctest runs each test binary under qemu-aarch64-static.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROSS_TRIPLET aarch64-linux-gnu)
set(CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/CrossToolchain.cmake)
