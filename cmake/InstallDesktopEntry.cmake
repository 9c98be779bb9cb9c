# Run by cmake --install (see Packaging.cmake): writes the desktop entry with the installed program's full path.
# The caller sets VELMORA_ENTRY_TEMPLATE, VELMORA_BINDIR and VELMORA_APPLICATIONS.

set(VELMORA_PROGRAM "${CMAKE_INSTALL_PREFIX}/${VELMORA_BINDIR}/Velmora")
# Exec would need quoting for these, and the desktop's generic opener splits at blanks whatever the quotes say.
if(VELMORA_PROGRAM MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[%]")
    message(FATAL_ERROR "The desktop entry cannot name ${VELMORA_PROGRAM}: "
                        "choose an install prefix without blanks, quotes or shell characters.")
endif()
get_filename_component(name "${VELMORA_ENTRY_TEMPLATE}" NAME_WLE)
# Written straight into place, so that installs into several prefixes at once share no file of the build tree.
set(entry "${CMAKE_INSTALL_PREFIX}/${VELMORA_APPLICATIONS}/${name}")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${VELMORA_ENTRY_TEMPLATE}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
