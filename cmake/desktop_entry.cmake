# Runs at install time: writes the desktop entry for the program in ${CMAKE_INSTALL_PREFIX}/bin and installs it.
# Needs `entry_template`, the entry with @exec@ in its Exec line, and `entry_draft`, where to write it first.

get_filename_component(program "${CMAKE_INSTALL_PREFIX}/bin/orchardrop" ABSOLUTE)
if(program MATCHES "\n")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
# The Exec line is a command line: a path with a space or a character that a shell would read is quoted, with \ " ` $
# escaped inside the quotes. The key's value is then escaped once more as a string, and % as a field code.
if(program MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" exec "${program}")
configure_file("${entry_template}" "${entry_draft}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry_draft}")
