# The AppStream metainfo, the man page, the Debian copyright and changelog,
# and the Debian package of the whole installation:
#
#   cmake --build build --target package   ->  build/veltrix_<version>_amd64.deb
#
# scripts/arm64.sh builds the arm64 package (veltrix_<version>_arm64.deb) from
# a cross build: its configure line sets CPACK_DEBIAN_PACKAGE_ARCHITECTURE and,
# with a sysroot, CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS, so that
# dpkg-shlibdeps names the arm64 libraries' packages.
#
# The version is the project's (the top CMakeLists.txt).

set(VELTRIX_MAINTAINER "The Veltrix developers <veltrix@example.org>" CACHE STRING
    "Maintainer of the Debian package: name <address>")

# Metainfo and man page carry the version and the web address. The AppStream
# id is the web address's host in reverse order (veltrix.example.org ->
# org.example.veltrix).
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" host "${VELTRIX_WEB_URL}")
string(REPLACE "." ";" host "${host}")
list(REVERSE host)
list(JOIN host "." VELTRIX_APPSTREAM_ID)
configure_file(veltrix.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/veltrix.metainfo.xml @ONLY)
configure_file(veltrix.1 ${CMAKE_CURRENT_BINARY_DIR}/veltrix.1 @ONLY)
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)

# Debian wants man pages and changelogs compressed, without a time stamp.
find_program(VELTRIX_GZIP gzip REQUIRED)
set(gzipped)
foreach(name veltrix.1 changelog)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${VELTRIX_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/${name} > ${out}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}
    COMMENT "Compressing ${name}")
  list(APPEND gzipped ${out})
endforeach()
add_custom_target(veltrix_dist_docs ALL DEPENDS ${gzipped})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/veltrix.metainfo.xml DESTINATION share/metainfo
        RENAME ${VELTRIX_APPSTREAM_ID}.metainfo.xml)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/veltrix.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION share/doc/veltrix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Veltrix 开发组")
set(CPACK_PACKAGE_CONTACT ${VELTRIX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilingual calculator for elementary mechanics")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELTRIX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELTRIX_WEB_URL})
set(CPACK_PACKAGE_DESCRIPTION "A calculator for elementary mechanics in Chinese and English, one
calculator per topic: force, mass and acceleration; a force in space; the
resultant of a list of forces; momentum and kinetic energy; impulse;
accelerated and decelerated motion; free fall; vertical and inclined throw.")
# The libraries come from the program itself; Qt's window-system plugins,
# Qt's own translations (its dialogs in Chinese), the Chinese font and the
# desktop's opener (Help) are used at run time, so they are named here. A viewer for the compiled help is recommended: without
# one, Help opens the HTML copy in the browser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm | kchmviewer")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Everything but the portable program, and the packaged one in its place.
if(TARGET veltrix_packaged)
  set(CPACK_INSTALL_CMAKE_PROJECTS
      "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
      "${CMAKE_BINARY_DIR};${PROJECT_NAME};packaged;/")
endif()

include(CPack)
