# Fails, naming each file, when clang-format would change a C or C++ source
# of the project: cmake -DCLANG_FORMAT=clang-format-14 -DROOT=<source dir> -P this file.
# Reformat with: clang-format-14 -i <the files it names>
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/sim/*.cpp ${ROOT}/sim/*.h ${ROOT}/tdms/*.cpp ${ROOT}/tdms/*.h
    ${ROOT}/bench/*.cpp ${ROOT}/bench/*.h
     ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h)
# The stand-in MATLAB root's header keeps the layout of the header it stands for.
list(FILTER sources EXCLUDE REGEX "^tests/matlab-root/")
set(unformatted "")
foreach(source IN LISTS sources)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${source} WORKING_DIRECTORY ${ROOT}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    string(APPEND unformatted " ${source}")
  endif()
endforeach()
if(unformatted)
  message(FATAL_ERROR "clang-format would change these files; run: ${CLANG_FORMAT} -i${unformatted}")
endif()
list(LENGTH sources checked)
message(STATUS "clang-format: ${checked} sources formatted")
