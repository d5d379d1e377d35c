# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads: Qt's DLLs
# need libwinpthread-1.dll and std::thread). Used for Qt itself and for the program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(TITKOS_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TITKOS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TITKOS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TITKOS_MINGW_TRIPLE}-windres)

# Headers and libraries come from the MinGW sysroot and the cross-built prefixes only,
# never from the build machine's /usr; programs (moc, rcc, uic) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TITKOS_MINGW_TRIPLE} ${TITKOS_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
