# Cross-builds for 64-bit Windows with Debian's MinGW-w64.
#
# The compilers are named with their threading model: GCC 12's win32 model
# has no std::thread or std::mutex, and when both models are installed the
# plain x86_64-w64-mingw32-g++ may point at it.
#
# SLOGI_WINDOWS_DEPS names the prefix that holds the libraries built for
# Windows (scripts/windows-deps prints it); packages are looked for there and
# in MinGW's own tree only, never among the build machine's libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SLOGI_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SLOGI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SLOGI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SLOGI_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${SLOGI_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${SLOGI_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Archive indexer")

set(CMAKE_FIND_ROOT_PATH /usr/${SLOGI_MINGW_TRIPLE})
if(SLOGI_WINDOWS_DEPS)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${SLOGI_WINDOWS_DEPS}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
