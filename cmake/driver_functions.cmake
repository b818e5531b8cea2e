# The driver functions the extension imports are listed once, in
# cmake/windows/nicaiu.def, each with the bytes of its arguments. Every build
# turns that list into generated/driver_functions.h, a list of
#   QATODAQMX_DRIVER_FUNCTION(DAQmxCreateTask, 8)
# lines for an X-macro: the declarations test, the null driver's stubs and
# the Windows loader's reach test expand it. (The simulation, which builds
# from its own sources alone, keeps its own list of exports, and a unit test
# holds it to sim_driver.h.) An edit of nicaiu.def re-runs this step
# (CMAKE_CONFIGURE_DEPENDS). ctest's derived_list_driver_functions
# (tests/tools/check_derived_lists.py) holds the generated list to
# nicaiu.def's lines, entry for entry.

# Writes a generated file only when its text changes, so nothing rebuilds for
# an unchanged one.
function(qatodaqmx_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

set(QATODAQMX_DRIVER_DEF ${PROJECT_SOURCE_DIR}/cmake/windows/nicaiu.def)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QATODAQMX_DRIVER_DEF})
set(QATODAQMX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(STRINGS ${QATODAQMX_DRIVER_DEF} driver_def_lines REGEX "^DAQmx")
set(driver_list "// Generated from cmake/windows/nicaiu.def by cmake/driver_functions.cmake: edit\n")
string(APPEND driver_list "// nicaiu.def, not this file. No include guard: each user expands it.\n")
foreach(line IN LISTS driver_def_lines)
  # A line without its byte count is left out here; the import definition
  # test and derived_list_driver_functions read nicaiu.def itself and name it.
  if(line MATCHES "^(DAQmx[A-Za-z0-9_]+)@([0-9]+)[ \t]*$")
    string(APPEND driver_list "QATODAQMX_DRIVER_FUNCTION(${CMAKE_MATCH_1}, ${CMAKE_MATCH_2})\n")
  endif()
endforeach()
qatodaqmx_write_if_changed(${QATODAQMX_GENERATED_DIR}/driver_functions.h "${driver_list}")
