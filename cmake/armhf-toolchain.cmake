# Cross-builds for Debian armhf (32-bit ARM, hard float) with Debian's cross toolchain and the
# :armhf multiarch libraries; ctest runs each test binary under qemu-arm-static.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(ARMHF_TRIPLET arm-linux-gnueabihf)

set(CMAKE_C_COMPILER ${ARMHF_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ARMHF_TRIPLET}-g++)

# Libraries and headers come from the multiarch folders of the host's root; programs (python3
# for the content, pkg-config) are the host's own.
set(CMAKE_FIND_ROOT_PATH /usr/${ARMHF_TRIPLET})
set(CMAKE_LIBRARY_ARCHITECTURE ${ARMHF_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Called explicitly by ctest, so the run does not depend on binfmt being registered. The armhf
# loader and libraries are the multiarch ones under / (no -L: the cross toolchain's own copy of
# the C library under /usr/${ARMHF_TRIPLET} mixed with them crashes SDL at start).
find_program(ARMHF_QEMU NAMES qemu-arm-static qemu-arm REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARMHF_QEMU})

# pkg-config answers for armhf: only the armhf .pc files, never the host's. The compiler checks
# read this file again from a scratch folder in the same process; they need no pkg-config and
# must not point it at their scratch folder.
set(ARMHF_LIBDIR /usr/lib/${ARMHF_TRIPLET})
if(CMAKE_BINARY_DIR MATCHES "/CMakeFiles/")
  return()
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${ARMHF_LIBDIR}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# SDL_mixer's development package cannot be installed for two architectures at once (its MP3
# dependency is not multiarch), so the host keeps its own and armhf gets only the library. The
# header is the same on every architecture: a small pkg-config file and a link name for the
# armhf library stand in for the armhf development package.
if(NOT EXISTS ${ARMHF_LIBDIR}/pkgconfig/SDL_mixer.pc
   AND EXISTS ${ARMHF_LIBDIR}/libSDL_mixer-1.2.so.0 AND EXISTS /usr/include/SDL/SDL_mixer.h)
  set(shim ${CMAKE_BINARY_DIR}/armhf-sdl-mixer)
  file(MAKE_DIRECTORY ${shim})
  file(CREATE_LINK ${ARMHF_LIBDIR}/libSDL_mixer-1.2.so.0 ${shim}/libSDL_mixer.so SYMBOLIC)
  file(WRITE ${shim}/SDL_mixer.pc
    "Name: SDL_mixer\nDescription: armhf SDL_mixer library with the host's header\n"
    "Version: 1.2.12\nRequires: sdl >= 1.2.10\n"
    "Libs: -L${shim} -lSDL_mixer\nCflags: -I/usr/include/SDL\n")
  set(ENV{PKG_CONFIG_LIBDIR} ${shim}:$ENV{PKG_CONFIG_LIBDIR})
endif()
