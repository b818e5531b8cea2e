# Fails unless mexFunction is the only symbol the built extension exports,
# and when the extension calls an allocator.
find_program(NM nm REQUIRED)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exported "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  list(APPEND exported "${name}")
endforeach()
if(NOT exported STREQUAL "mexFunction")
  message(FATAL_ERROR "the extension exports [${exported}], not mexFunction alone")
endif()
message(STATUS "exported: ${exported}")

# The extension keeps no heap of its own: it calls no allocator.
execute_process(COMMAND ${NM} -D --undefined-only ${LIBRARY} OUTPUT_VARIABLE undefined)
string(REGEX MATCHALL " (malloc|calloc|realloc|free|_Znw[A-Za-z_]*|_Zna[A-Za-z_]*|_Zdl[A-Za-z_]*|_Zda[A-Za-z_]*)@"
       allocators "${undefined}")
if(allocators)
  message(FATAL_ERROR "the extension calls an allocator: ${allocators}")
endif()
