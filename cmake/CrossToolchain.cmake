# The body of the cross toolchain files (armhf-toolchain.cmake, aarch64-toolchain.cmake): Debian's
# cross compiler for CROSS_TRIPLET and the multiarch libraries; ctest runs each test binary under
# the qemu named by CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

# Libraries and headers come from the multiarch folders of the host's root; programs (python3
# for the content, pkg-config) are the host's own.
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET})
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Called explicitly by ctest, so the run does not depend on binfmt being registered. The
# loader and libraries are the multiarch ones under / (no -L: the cross toolchain's own copy of
# the C library under /usr/${CROSS_TRIPLET} mixed with them crashes SDL at start).
find_program(CROSS_QEMU_PROGRAM NAMES ${CROSS_QEMU}-static ${CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU_PROGRAM})

# pkg-config answers for the target only, never the host's. The compiler checks read the
# toolchain file again from a scratch folder in the same process; they need no pkg-config and
# must not point it at their scratch folder.
set(CROSS_LIBDIR /usr/lib/${CROSS_TRIPLET})
if(CMAKE_BINARY_DIR MATCHES "/CMakeFiles/")
  return()
endif()
set(ENV{PKG_CONFIG_LIBDIR} ${CROSS_LIBDIR}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# SDL_mixer's development package cannot be installed for two architectures at once (its MP3
# dependency is not multiarch), so the host keeps its own and the target gets only the library.
# The header is the same on every architecture: a small pkg-config file and a link name for the
# target's library stand in for its development package.
if(NOT EXISTS ${CROSS_LIBDIR}/pkgconfig/SDL_mixer.pc
   AND EXISTS ${CROSS_LIBDIR}/libSDL_mixer-1.2.so.0 AND EXISTS /usr/include/SDL/SDL_mixer.h)
  set(shim ${CMAKE_BINARY_DIR}/cross-sdl-mixer)
  file(MAKE_DIRECTORY ${shim})
  file(CREATE_LINK ${CROSS_LIBDIR}/libSDL_mixer-1.2.so.0 ${shim}/libSDL_mixer.so SYMBOLIC)
  file(WRITE ${shim}/SDL_mixer.pc
    "Name: SDL_mixer\nDescription: ${CROSS_TRIPLET} SDL_mixer library with the host's header\n"
    "Version: 1.2.12\nRequires: sdl >= 1.2.10\n"
    "Libs: -L${shim} -lSDL_mixer\nCflags: -I/usr/include/SDL\n")
  set(ENV{PKG_CONFIG_LIBDIR} ${shim}:$ENV{PKG_CONFIG_LIBDIR})
endif()
