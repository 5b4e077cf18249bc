# Versions, install rules and packages.
#
#   bin/plenaro-host                         the reference host program
#   lib/libplenaro.so.0.3.0                  the library a host loads (dlopen), its SONAME links
#   lib/libplenaro-platform.so.0.3.0         the platform host and library share
#   lib/libplenaro-refhost.so.0.3.0          the reference host's libraries
#   lib/cmake/Plenaro/                       find_package(Plenaro CONFIG): Plenaro::platform,
#                                            Plenaro::host, Plenaro::plenaro
#   lib/pkgconfig/plenaro.pc                 the same for pkg-config
#   include/plenaro/{host,platform}/...      the host boundary and the platform's headers
#   include/plenaro/plenaro/entry/...        the declaration of the entry
#   share/plenaro/                           fonts.conf (the face aliases), databases/mapdb.db
#   share/doc/plenaro/                       README, LICENSE, CHANGELOG, docs, examples
#
# Everything is found relative to where it was installed (RPATH $ORIGIN, the package files, the
# host's search for the library and the map database), so a prefix can be moved or chosen at
# `cmake --install --prefix` time.
include(CMakePackageConfigHelpers)

set(PLENARO_SHARED_LIBRARIES plenaro-platform plenaro plenaro-refhost)
# 0.x: every minor version may change the host boundary, so it is part of the SONAME.
set_target_properties(${PLENARO_SHARED_LIBRARIES} PROPERTIES
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
  INSTALL_RPATH "$ORIGIN")
set_target_properties(plenaro-platform PROPERTIES EXPORT_NAME platform)
set_target_properties(plenaro-host-api PROPERTIES EXPORT_NAME host)

# What matters to a program built against the installed headers: narrow texts are GBK at run time,
# and the headers are C++20. Inside this build every target gets them from the top-level options.
target_compile_options(plenaro-platform INTERFACE
  "$<INSTALL_INTERFACE:-finput-charset=UTF-8;-fexec-charset=GBK>")
target_compile_features(plenaro-platform INTERFACE cxx_std_20)

file(RELATIVE_PATH PLENARO_LIBDIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(plenaro-host PROPERTIES INSTALL_RPATH "$ORIGIN/${PLENARO_LIBDIR_FROM_BINDIR}")

install(TARGETS plenaro-platform plenaro plenaro-host-api EXPORT PlenaroTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plenaro)
install(TARGETS plenaro-refhost LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS plenaro-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(PLENARO_INCLUDE_DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plenaro)
# SdlLibrary.h names SDL's types for the platform's own use; the installed headers name none.
install(DIRECTORY host platform DESTINATION ${PLENARO_INCLUDE_DESTINATION} FILES_MATCHING PATTERN "*.h"
        PATTERN "SdlLibrary.h" EXCLUDE)
install(FILES plenaro/entry/FrameAttributteDlg.h DESTINATION ${PLENARO_INCLUDE_DESTINATION}/plenaro/entry)

install(FILES platform/gdi/fonts.conf DESTINATION ${CMAKE_INSTALL_DATADIR}/plenaro)
install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES examples/sample-layout.json examples/chart-layout.json examples/tour.script DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(DIRECTORY examples/minimal-host DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# find_package(Plenaro CONFIG)
set(PLENARO_CMAKE_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Plenaro)
install(EXPORT PlenaroTargets NAMESPACE Plenaro:: DESTINATION ${PLENARO_CMAKE_DESTINATION})
configure_package_config_file(cmake/PlenaroConfig.cmake.in ${PROJECT_BINARY_DIR}/PlenaroConfig.cmake
  INSTALL_DESTINATION ${PLENARO_CMAKE_DESTINATION} PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/PlenaroConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/PlenaroConfig.cmake ${PROJECT_BINARY_DIR}/PlenaroConfigVersion.cmake
  DESTINATION ${PLENARO_CMAKE_DESTINATION})

# plenaro.pc: its prefix is found from where the file lies, so the prefix may be chosen at install.
set(PLENARO_PKGCONFIG_DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH PLENARO_PREFIX_FROM_PKGCONFIG ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" PLENARO_PREFIX_FROM_PKGCONFIG "${PLENARO_PREFIX_FROM_PKGCONFIG}")
configure_file(cmake/plenaro.pc.in ${PROJECT_BINARY_DIR}/plenaro.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/plenaro.pc DESTINATION ${PLENARO_PKGCONFIG_DESTINATION})
