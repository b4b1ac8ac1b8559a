# Run by cmake --install: writes the menu entry with the installed binary's full path.

# A folder of the install: GNUInstallDirs' folders are relative to the prefix unless set absolute.
function(installed_folder out folder)
  if(IS_ABSOLUTE "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

installed_folder(bindir "${STARMANE_BINDIR}")
installed_folder(applications "${STARMANE_APPLICATIONS_DIR}")
set(STARMANE_INSTALLED_BINARY "${bindir}/starmane")
# Exec is quoted, so spaces pass; these few would need escapes of their own in a menu entry.
if(STARMANE_INSTALLED_BINARY MATCHES "[\"`$\\%]")
  message(FATAL_ERROR "The menu entry cannot name ${STARMANE_INSTALLED_BINARY}: "
                      "choose an install prefix without \", `, $, \\ or %")
endif()
configure_file("${STARMANE_DESKTOP_TEMPLATE}" "${STARMANE_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${STARMANE_DESKTOP_ENTRY}" DESTINATION "${applications}")
