# What an installation carries, and the Debian package made of it (scripts/package):
#   bin/Velmora, bin/VelmoraHelper        the helper must lie beside the program: the login item names it there
#   share/applications/ID.desktop         opens velmoraoffline:// addresses; Exec names the installed program
#   share/icons/hicolor/...               the SVG icon, and PNG sizes rendered from it at build time
#   share/metainfo/ID.metainfo.xml        what software centres show
#   share/doc/velmora/copyright
# Everything else the programs read at run time (artwork, string tables, data) is compiled into them.

include(GNUInstallDirs)

set(VELMORA_ID app.velmora.Velmora)
set(VELMORA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(VELMORA_ICON ${PROJECT_SOURCE_DIR}/resources/icons/${VELMORA_ID}.svg)
set(VELMORA_ICON_SIZES 16 22 24 32 48 64 128 256)

# The desktop entry names the program by its full path, which is known only once the prefix is, at install time
# (cmake --install --prefix, or /usr in the package). First, so that a prefix it cannot name stops the install
# before anything is copied.
install(CODE "set(VELMORA_ENTRY_TEMPLATE [[${VELMORA_DESKTOP_DIR}/${VELMORA_ID}.desktop.in]])
    set(VELMORA_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
    set(VELMORA_APPLICATIONS [[${CMAKE_INSTALL_DATADIR}/applications]])")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake)

install(TARGETS Velmora VelmoraHelper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon's PNG sizes, for panels and menus that draw no SVG.
add_executable(velmora-render-icon ${PROJECT_SOURCE_DIR}/cmake/RenderIcon.cpp)
target_link_libraries(velmora-render-icon PRIVATE Qt6::Gui Qt6::Svg)
# A build tool: warnings as for shipped code, but no sanitizer, whose leak report would fail the build.
target_compile_options(velmora-render-icon PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${VELMORA_WERROR}>:-Werror>)
set_target_properties(velmora-render-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
set(icon_theme ${PROJECT_BINARY_DIR}/icons/hicolor)
set(icon_pngs "")
foreach(size IN LISTS VELMORA_ICON_SIZES)
    list(APPEND icon_pngs ${icon_theme}/${size}x${size}/apps/${VELMORA_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
                   COMMAND velmora-render-icon ${VELMORA_ICON} ${icon_theme} ${VELMORA_ID} ${VELMORA_ICON_SIZES}
                   DEPENDS velmora-render-icon ${VELMORA_ICON}
                   COMMENT "Rendering the icon's PNG sizes")
add_custom_target(velmora_icons ALL DEPENDS ${icon_pngs})

install(FILES ${VELMORA_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icon_theme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VELMORA_DESKTOP_DIR}/${VELMORA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELMORA_DESKTOP_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)

# The Debian package: scripts/package builds it into build/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "types your saved replies into any application")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmora developers <developers@velmora.app>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is the summary above; these are the lines below it, an empty line parting paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmora keeps a library of replies you write once and use often: styled
text, pictures and files, sorted into groups. Press its hot key in any
application, pick a reply, and Velmora types it where you were.

It sits in the tray of X11 desktops and, as shipped, sends nothing anywhere.")
# The libraries come from dpkg-shlibdeps; these are programs and data that nothing links. xdg-open starts the
# program through its scheme at login and opens links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# Qt's own dialogs in the user's language, and a keyring for the account's sign-in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, gnome-keyring")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
