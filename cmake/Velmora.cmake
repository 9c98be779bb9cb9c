# Shared settings of every Velmora target.

function(velmora_compile_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                             -Wno-missing-field-initializers)
    if(VELMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS
                                                 QT_USE_QSTRINGBUILDER QT_NO_URL_CAST_FROM_STRING)
    if(VELMORA_SANITIZE)
        # The instrumentation hides from GCC's flow analysis which values are set, so it warns of uninitialised
        # ones that are not (Qt's own inline code among them); the optimised build keeps that warning.
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# velmora_library(<folder> DEPS <targets...>)
# Builds src/<folder> into the static library velmora_<folder>. Sources are found by globbing, so that
# adding a file needs no edit here; sub-folders go by topic and share the one target.
function(velmora_library folder)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    set(target velmora_${folder})
    if(NOT sources)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp "// This folder has no sources yet.\n")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    velmora_compile_options(${target})
    velmora_precompile(${target})
    velmora_watch_sources(${target} ${sources})
endfunction()

# The moc step learns of a file from its own record of the files it read, so a file added since the last build
# would go unseen (and its Q_OBJECT class unlinked). When the list of sources changes, its stamp is dropped, and
# the next build runs it again.
function(velmora_watch_sources target)
    string(REPLACE ";" "\n" listed "${ARGN}")
    set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${record})
        file(READ ${record} previous)
    endif()
    if(NOT previous STREQUAL "${listed}")
        file(WRITE ${record} "${listed}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# Every target shares one precompiled header, made once by velmora_pch: each of them would be 300 MB.
function(velmora_precompile target)
    if(NOT TARGET velmora_pch)
        file(WRITE ${PROJECT_BINARY_DIR}/velmora_pch.cpp "// Holds the shared precompiled header.\n")
        add_library(velmora_pch STATIC ${PROJECT_BINARY_DIR}/velmora_pch.cpp)
        target_link_libraries(velmora_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
        set_target_properties(velmora_pch PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
        velmora_compile_options(velmora_pch)
        target_precompile_headers(velmora_pch PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>
                                                      <functional> <memory> <optional> <vector>)
    endif()
    if(NOT target STREQUAL "velmora_pch")
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_precompile_headers(${target} REUSE_FROM velmora_pch)
    endif()
endfunction()

# velmora_test(<folder> DEPS <targets...> [LOCKS <names...>] [SERIAL <gtest filter>])
# Builds tests/<folder> into test_<folder>, run by ctest one case at a time. Cases that change what a desktop shares
# (clipboard, focus, keyboard layout, held keys, all input seen by an event monitor) name the lock "desktop": each
# of them then runs on a private desktop of its own (scripts/desktop: X server, window manager, D-Bus, keyring), so
# they cannot disturb one another and ctest can still run them side by side. Other locks are ctest resource locks.
# SERIAL is kept for cases that must run while no other test runs at all.
function(velmora_test folder)
    cmake_parse_arguments(ARG "" "SERIAL" "DEPS;LOCKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    if(NOT sources)
        return()
    endif()
    set(target test_${folder})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} velmora_testsupport GTest::gtest GTest::gmock)
    velmora_compile_options(${target})
    velmora_precompile(${target})
    velmora_watch_sources(${target} ${sources})
    set(properties TIMEOUT 120 LABELS ${folder})
    set(locks ${ARG_LOCKS})
    if("desktop" IN_LIST locks)
        list(REMOVE_ITEM locks desktop)
        set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/desktop)
    endif()
    if(locks)
        list(APPEND properties RESOURCE_LOCK "${locks}")
    endif()
    if(ARG_SERIAL)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_SERIAL}"
                             PROPERTIES ${properties})
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_SERIAL}"
                             PROPERTIES ${properties} RUN_SERIAL TRUE)
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    endif()
endfunction()
