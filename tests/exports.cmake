# Fails unless mexFunction is the only symbol the built extension exports,
# and when the extension calls an allocator. With NEEDED (a comma-separated
# list of library names), also unless the extension needs those libraries
# and, beyond them, only the C and C++ runtime. With EXPORTED, that symbol
# is the one export instead, and the allocator is not looked for: the
# native Octave binding (EXPORTED=GQatoDAQmx) makes Octave's own values,
# which allocate; its handlers are the extension's, checked in the .mex.
cmake_minimum_required(VERSION 3.18)
if(NOT DEFINED EXPORTED)
  set(EXPORTED mexFunction)
  set(CHECK_ALLOCATORS TRUE)
endif()
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
  # A version script's node (MATLAB's names its node MEX) is listed as an
  # absolute symbol, and versions its symbols: mexFunction@@MEX.
  if(line MATCHES "^[0-9a-fA-F]* *A ")
    continue()
  endif()
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  string(REGEX REPLACE "@.*$" "" name "${name}")
  list(APPEND exported "${name}")
endforeach()
if(NOT exported STREQUAL EXPORTED)
  message(FATAL_ERROR "the extension exports [${exported}], not ${EXPORTED} alone")
endif()
message(STATUS "exported: ${exported}")

# The extension keeps no heap of its own: it calls no allocator.
if(CHECK_ALLOCATORS)
  execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY} OUTPUT_VARIABLE undefined)
  string(REGEX MATCHALL " (malloc|calloc|realloc|free|_Znw[A-Za-z_]*|_Zna[A-Za-z_]*|_Zdl[A-Za-z_]*|_Zda[A-Za-z_]*)@"
         allocators "${undefined}")
  if(allocators)
    message(FATAL_ERROR "the extension calls an allocator: ${allocators}")
  endif()
endif()

if(DEFINED NEEDED)
  find_program(READELF readelf REQUIRED)
  execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic)
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${dynamic}")
  set(needed "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" library "${entry}")
    list(APPEND needed ${library})
  endforeach()
  string(REPLACE "," ";" wanted "${NEEDED}")
  foreach(library IN LISTS wanted)
    if(NOT library IN_LIST needed)
      message(FATAL_ERROR "the extension does not need ${library}: it needs [${needed}]")
    endif()
  endforeach()
  foreach(library IN LISTS needed)
    if(NOT library IN_LIST wanted AND NOT library MATCHES "^(libc|libm|libgcc_s|libstdc\\+\\+)\\.so\\.[0-9]+$")
      message(FATAL_ERROR "the extension needs ${library}, beyond [${NEEDED}] and the C and C++ runtime")
    endif()
  endforeach()
  message(STATUS "needed: ${needed}")
endif()
