# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled Qt headers, made once per kind of target and shared by every target of that kind.
# Parsing Qt's headers is most of what compiling one of our files costs; a header precompiled
# for each target would cost as much again for the one- and two-file targets (every test), so
# four are made, and each target reuses the one that matches the Qt modules it is built with:
# Qt Core, Qt Widgets, and each of these with Qt Test.
#
# A compiler uses a precompiled header only where every macro the header looks at is defined as
# it was when it was made. Qt Test's targets define QT_TESTCASE_BUILDDIR and
# QT_TESTCASE_SOURCEDIR per folder, which qtest.h looks at; QFINDTESTDATA finds a file beside
# its test's source without them, so they are dropped. Targets built for size (-Os defines
# __OPTIMIZE_SIZE__) get headers precompiled for size. Targets built with other compile options
# (the modules' hidden symbols, pkg-config's -pthread) keep parsing the headers themselves.

set(solvario_pch_core <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
    <QtCore/QHash> <QtCore/QVariant> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
    <QtCore/QTimer> <QtCore/QDateTime> <QtCore/QLocale> <QtCore/QLoggingCategory>
    <QtCore/QCoreApplication>)
set(solvario_pch_widgets ${solvario_pch_core} <QtGui/QColor> <QtGui/QPainter>
    <QtGui/QPalette> <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QBoxLayout>)
set(solvario_pch_test <QtTest/QTest> <QtTest/QSignalSpy> <QtCore/QTemporaryDir>)

if(TARGET Qt6::Test)
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endif()

# Whether `target` is built with a library whose name matches `library` (a regular expression),
# directly or through the project's own libraries.
function(solvario_builds_with target library out)
    set(${out} FALSE PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^${library}$")
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
        if(TARGET ${link} AND NOT link MATCHES "::")
            solvario_builds_with(${link} ${library} found)
            if(found)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
endfunction()

function(solvario_pch_kind target out)
    set(${out} "" PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR visibility)
        return()
    endif()
    foreach(library Qt6::Core Qt6::Widgets Qt6::Test)
        solvario_builds_with(${target} ${library} with_${library})
    endforeach()
    if(NOT with_Qt6::Core AND NOT with_Qt6::Widgets AND NOT with_Qt6::Test)
        return()
    endif()
    # pkg-config's libraries bring -pthread and feature macros of their own, with which clang
    # refuses a header precompiled without them.
    solvario_builds_with(${target} "PkgConfig::.*" with_pkgconfig)
    if(with_pkgconfig)
        return()
    endif()
    set(kind core)
    if(with_Qt6::Widgets)
        set(kind widgets)
    endif()
    if(with_Qt6::Test)
        # qtest.h picks QTEST_MAIN's application, and what it can print, by the Qt modules a
        # target is built with: a test gets a header made for exactly its modules, or none.
        # (gcc refuses a header made for others; clang would take it, and QTEST_MAIN with it.)
        solvario_builds_with(${target} "Qt6::Gui" with_gui)
        solvario_builds_with(${target} "Qt6::Network" with_network)
        if(with_network OR (with_gui AND NOT with_Qt6::Widgets))
            return()
        endif()
        string(APPEND kind _test)
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(options MATCHES "-Os")
        string(APPEND kind _small)
    endif()
    set(${out} ${kind} PARENT_SCOPE)
endfunction()

# Makes the shared precompiled headers and lets each of `targets` reuse the one of its kind.
function(solvario_precompile_qt targets)
    set(empty ${PROJECT_BINARY_DIR}/precompiled/empty.cpp)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/precompiled)
    file(WRITE ${empty} "")
    foreach(target IN LISTS targets)
        solvario_pch_kind(${target} kind)
        if(NOT kind OR (kind MATCHES "_test$" AND NOT TARGET Qt6::Test))
            continue()
        endif()
        set(pch solvario_pch_${kind})
        if(NOT TARGET ${pch})
            add_library(${pch} STATIC EXCLUDE_FROM_ALL ${empty})
            set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            set(headers ${solvario_pch_core})
            set(libraries Qt6::Core)
            if(kind MATCHES "^widgets")
                set(headers ${solvario_pch_widgets})
                set(libraries Qt6::Widgets)
            endif()
            if(kind MATCHES "_test$")
                list(APPEND headers ${solvario_pch_test})
                list(APPEND libraries Qt6::Test)
            endif()
            if(kind MATCHES "_small$")
                target_compile_options(${pch} PRIVATE $<$<CONFIG:Release>:-Os>)
            endif()
            target_link_libraries(${pch} PRIVATE ${libraries})
            target_precompile_headers(${pch} PRIVATE ${headers})
        endif()
        target_precompile_headers(${target} REUSE_FROM ${pch})
    endforeach()
endfunction()
