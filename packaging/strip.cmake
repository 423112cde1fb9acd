# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging folder once the files are installed (and stripped of their
# symbols): drops the sections Debian's own strip drops too, the compiler's .comment and
# .note, as dh_strip does.
find_program(STRIP strip REQUIRED)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
    file(READ ${file} magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46") # not ELF
        continue()
    endif()
    execute_process(
        COMMAND ${STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded ${file}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "strip failed on ${file}")
    endif()
endforeach()
