# Cross-builds for Debian armhf (32-bit ARM, hard float) with Debian's cross toolchain and the
# :armhf multiarch libraries; ctest runs each test binary under qemu-arm-static.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROSS_TRIPLET arm-linux-gnueabihf)
set(CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/CrossToolchain.cmake)
