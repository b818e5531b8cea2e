# Windows with MinGW-w64 (natively, or cross from Linux with a toolchain file
# of cmake/toolchains): QatoDAQmx.mexw64 or QatoDAQmx.mexw32 as MATLAB loads
# it, the import libraries it links against when no vendor or MATLAB file is
# at hand, the Windows stand-ins (nicaiu.dll, libmx.dll, libmex.dll), and the
# loader that runs the extension the way MATLAB does. A cross build runs its
# tests under wine.
if(NOT MINGW)
  return()
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(QATODAQMX_MEX_SUFFIX .mexw32)
else()
  set(QATODAQMX_MEX_SUFFIX .mexw64)
endif()
if(CMAKE_CROSSCOMPILING AND QATODAQMX_OCTAVE)
  message(STATUS "Cross build for Windows: no GNU Octave extension")
  set(QATODAQMX_OCTAVE OFF)
endif()

# A MATLAB machine has no MinGW runtime: every module carries its own copy of
# libgcc, libstdc++ and winpthread and needs only Windows' own DLLs. A DLL
# exports none of their symbols: each module keeps its copy to itself.
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " -static")
endforeach()
foreach(kind SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " -Wl,--exclude-libs,libgcc.a:libgcc_eh.a:libstdc++.a:libwinpthread.a")
endforeach()

# Programs next to the DLLs they load, as Windows finds them.
set(QATODAQMX_WINDOWS_BIN ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${QATODAQMX_WINDOWS_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${QATODAQMX_WINDOWS_BIN})

if(NOT CMAKE_DLLTOOL)
  find_program(CMAKE_DLLTOOL NAMES dlltool REQUIRED)
endif()
if(NOT CMAKE_OBJDUMP)
  find_program(CMAKE_OBJDUMP NAMES objdump REQUIRED)
endif()

# ---- Import libraries of our own, made with dlltool from .def files.
set(QATODAQMX_IMPORT_DIR ${CMAKE_BINARY_DIR}/import)
file(MAKE_DIRECTORY ${QATODAQMX_IMPORT_DIR})

# The driver: nicaiu.def holds the 32-bit names the compiler emits for the
# __stdcall functions (DAQmxCreateTask@8); --kill-at makes each refer to the
# plain name nicaiu.dll exports. A 64-bit build has no decoration at all.
file(READ ${QATODAQMX_DRIVER_DEF} driver_def)
set(kill_at "")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(kill_at --kill-at)
else()
  string(REGEX REPLACE "@[0-9]+" "" driver_def "${driver_def}")
endif()
qatodaqmx_write_if_changed(${QATODAQMX_IMPORT_DIR}/nicaiu.def "${driver_def}")
string(REGEX MATCHALL "\nDAQmx[A-Za-z0-9]+" QATODAQMX_DRIVER_FUNCTIONS "${driver_def}")
string(REPLACE "\n" "" QATODAQMX_DRIVER_FUNCTIONS "${QATODAQMX_DRIVER_FUNCTIONS}")

# The host: the mx functions src/bindings/host.h declares come from
# libmx.dll, the mex functions from libmex.dll, undecorated C functions in
# both bitnesses as MATLAB's libraries export them.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/bindings/host.h host_declarations REGEX "^[A-Za-z].*[ *]me?x[A-Z][A-Za-z0-9_]*\\(")
set(QATODAQMX_MX_FUNCTIONS "")
set(QATODAQMX_MEX_FUNCTIONS "")
foreach(line IN LISTS host_declarations)
  string(REGEX MATCH "me?x[A-Z][A-Za-z0-9_]*\\(" name "${line}")
  string(REPLACE "(" "" name "${name}")
  if(name MATCHES "^mex")
    list(APPEND QATODAQMX_MEX_FUNCTIONS ${name})
  else()
    list(APPEND QATODAQMX_MX_FUNCTIONS ${name})
  endif()
endforeach()
foreach(library mx mex)
  string(TOUPPER ${library} upper)
  string(REPLACE ";" "\n" names "${QATODAQMX_${upper}_FUNCTIONS}")
  qatodaqmx_write_if_changed(${QATODAQMX_IMPORT_DIR}/lib${library}.def
                             "; Generated from src/bindings/host.h\nLIBRARY lib${library}.dll\nEXPORTS\n${names}\n")
endforeach()

set(import_libraries "")
foreach(library nicaiu libmx libmex)
  set(kill "")
  if(library STREQUAL "nicaiu")
    set(kill ${kill_at})
  endif()
  add_custom_command(OUTPUT ${QATODAQMX_IMPORT_DIR}/${library}.lib
                     COMMAND ${CMAKE_DLLTOOL} --input-def ${QATODAQMX_IMPORT_DIR}/${library}.def --dllname ${library}.dll
                             --output-lib ${QATODAQMX_IMPORT_DIR}/${library}.lib ${kill}
                     DEPENDS ${QATODAQMX_IMPORT_DIR}/${library}.def
                     COMMENT "Import library for ${library}.dll" VERBATIM)
  list(APPEND import_libraries ${QATODAQMX_IMPORT_DIR}/${library}.lib)
endforeach()
add_custom_target(qatodaqmx_import_libraries DEPENDS ${import_libraries})

# ---- The simulated driver as nicaiu.dll, with the vendor's plain export
# names: --kill-at drops the @ counts of the 32-bit __stdcall functions.
if(TARGET daqmx_sim)
  set_target_properties(daqmx_sim PROPERTIES OUTPUT_NAME nicaiu PREFIX "" RUNTIME_OUTPUT_DIRECTORY
                                                                          ${QATODAQMX_WINDOWS_BIN})
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(daqmx_sim PRIVATE -Wl,--kill-at)
  endif()
  # What links the simulated driver (the unit tests, the loader) reaches its
  # driver functions as the extension does, through our import library: the
  # one the linker makes for the DLL knows only the plain names.
  target_link_libraries(daqmx_sim INTERFACE ${QATODAQMX_IMPORT_DIR}/nicaiu.lib)
  add_dependencies(daqmx_sim qatodaqmx_import_libraries)
  # nlohmann-json is header-only. A cross build must not search the build
  # machine's /usr/include (its C library headers would be taken for the
  # target's), so it gets a directory that holds nlohmann alone.
  if(CMAKE_CROSSCOMPILING AND EXISTS /usr/include/nlohmann)
    set(QATODAQMX_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include-json)
    file(MAKE_DIRECTORY ${QATODAQMX_JSON_INCLUDE_DIR})
    if(NOT EXISTS ${QATODAQMX_JSON_INCLUDE_DIR}/nlohmann)
      file(CREATE_LINK /usr/include/nlohmann ${QATODAQMX_JSON_INCLUDE_DIR}/nlohmann SYMBOLIC COPY_ON_ERROR)
    endif()
    target_include_directories(daqmx_sim SYSTEM PRIVATE ${QATODAQMX_JSON_INCLUDE_DIR})
  endif()
endif()

# ---- QatoDAQmx.mexw64 / QatoDAQmx.mexw32. With QATODAQMX_MATLAB the MATLAB
# branch builds it instead, against MATLAB's own libraries.
list(JOIN QATODAQMX_DRIVER_FUNCTIONS "," driver_names)
list(JOIN QATODAQMX_MX_FUNCTIONS "," mx_names)
list(JOIN QATODAQMX_MEX_FUNCTIONS "," mex_names)

# The MEX file in the given directory, linked with the given driver import
# library, and the check of its export and import tables.
function(qatodaqmx_windows_mex target directory driver_import)
  add_library(${target} MODULE $<TARGET_OBJECTS:qatodaqmx_code>)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME QatoDAQmx PREFIX "" SUFFIX ${QATODAQMX_MEX_SUFFIX}
                        LIBRARY_OUTPUT_DIRECTORY ${directory} LINK_DEPENDS "${import_libraries}")
  target_link_libraries(${target} PRIVATE ${driver_import} ${QATODAQMX_IMPORT_DIR}/libmx.lib
                        ${QATODAQMX_IMPORT_DIR}/libmex.lib)
  add_dependencies(${target} qatodaqmx_import_libraries)
  add_test(NAME ${target}_exports_and_imports
           COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}> -DOBJDUMP=${CMAKE_OBJDUMP}
                   -DDRIVER_FUNCTIONS=${driver_names} -DMX_FUNCTIONS=${mx_names} -DMEX_FUNCTIONS=${mex_names}
                   -P ${PROJECT_SOURCE_DIR}/tests/windows/pe_imports.cmake)
endfunction()

if(NOT QATODAQMX_MATLAB)
  if(QATODAQMX_DRIVER_LIBRARY STREQUAL "daqmx_sim")
    qatodaqmx_windows_mex(QatoDAQmx_windows ${QATODAQMX_WINDOWS_BIN} ${QATODAQMX_IMPORT_DIR}/nicaiu.lib)
    # The vendor's NIDAQmx.lib is an import library in Microsoft's short
    # format, whose 32-bit entries undecorate _DAQmxCreateTask@8 to the plain
    # name. llvm-dlltool makes one of that format from the same .def file, and
    # a second MEX file, linked with it, shows that the build takes such a
    # library: its import tables must be the same, and the loader runs it.
    find_program(LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
    if(LLVM_DLLTOOL AND QATODAQMX_UNIT_TESTS)
      if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(machine i386)
      else()
        set(machine i386:x86-64)
      endif()
      set(msvc_import ${QATODAQMX_IMPORT_DIR}/msvc/NIDAQmx.lib)
      add_custom_command(OUTPUT ${msvc_import}
                         COMMAND ${CMAKE_COMMAND} -E make_directory ${QATODAQMX_IMPORT_DIR}/msvc
                         COMMAND ${LLVM_DLLTOOL} -m ${machine} -d ${QATODAQMX_IMPORT_DIR}/nicaiu.def -l ${msvc_import}
                                 ${kill_at}
                         DEPENDS ${QATODAQMX_IMPORT_DIR}/nicaiu.def
                         COMMENT "Import library for nicaiu.dll in the vendor's format" VERBATIM)
      add_custom_target(qatodaqmx_msvc_import DEPENDS ${msvc_import})
      qatodaqmx_windows_mex(QatoDAQmx_msvc_import ${QATODAQMX_WINDOWS_BIN}/msvc-import ${msvc_import})
      add_dependencies(QatoDAQmx_msvc_import qatodaqmx_msvc_import)
    endif()
  else()
    qatodaqmx_windows_mex(QatoDAQmx_windows ${QATODAQMX_WINDOWS_BIN} ${QATODAQMX_DRIVER_LIBRARY})
  endif()
endif()

# ---- Running Windows programs under wine when cross compiling: quiet, in a
# prefix inside the build directory, never asking to install Mono or Gecko.
if(CMAKE_CROSSCOMPILING AND (QATODAQMX_UNIT_TESTS OR NOT QATODAQMX_MATLAB))
  find_program(WINE wine)
  find_program(WINESERVER wineserver)
  if(WINE AND WINESERVER)
    set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
    configure_file(${PROJECT_SOURCE_DIR}/tests/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_BINARY_DIR}/wine-run.sh)
    # Made once here, so that no two test programs race to create it.
    if(NOT EXISTS ${WINE_PREFIX}/system.reg)
      message(STATUS "Creating the wine prefix ${WINE_PREFIX}")
      execute_process(COMMAND sh ${CMAKE_BINARY_DIR}/wine-run.sh wineboot --init OUTPUT_QUIET ERROR_QUIET)
    endif()
  else()
    message(WARNING "wine not found: the Windows programs are built but not run")
  endif()
endif()

# ---- The unit-test host as MATLAB's two libraries, and the loader.
if(QATODAQMX_UNIT_TESTS AND NOT QATODAQMX_MATLAB)
  # GoogleTest from Debian's sources (libgtest-dev), built for the target.
  if(NOT TARGET GTest::gtest AND EXISTS /usr/src/googletest/CMakeLists.txt)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    # Its sources are not held to this project's warning flags.
    get_directory_property(own_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${own_options}")
    # Its own build names them GTest::gtest, GTest::gtest_main, GTest::gmock.
  endif()

  # libmx.dll and libmex.dll: the test host, split as MATLAB's libraries are.
  add_library(host_libmx SHARED ${PROJECT_SOURCE_DIR}/tests/host/host.cpp)
  target_include_directories(host_libmx PUBLIC ${PROJECT_SOURCE_DIR}/tests/host)
  add_library(host_libmex SHARED ${PROJECT_SOURCE_DIR}/tests/host/libmex.cpp)
  target_link_libraries(host_libmex PRIVATE host_libmx)
  set_target_properties(host_libmx PROPERTIES OUTPUT_NAME libmx PREFIX "")
  set_target_properties(host_libmex PROPERTIES OUTPUT_NAME libmex PREFIX "")

  add_executable(windows_loader ${PROJECT_SOURCE_DIR}/tests/windows/loader_test.cpp)
  target_compile_definitions(windows_loader PRIVATE "QATODAQMX_MEX_FILE=\"QatoDAQmx${QATODAQMX_MEX_SUFFIX}\"")
  target_include_directories(windows_loader PRIVATE ${QATODAQMX_GENERATED_DIR})
  target_link_libraries(windows_loader PRIVATE host_libmx daqmx_sim GTest::gmock GTest::gtest_main)
  add_dependencies(windows_loader QatoDAQmx_windows host_libmex)
  include(GoogleTest)
  gtest_discover_tests(windows_loader TEST_PREFIX "loader." DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT QATODAQMX_SIM_REALTIME=0)
  if(TARGET QatoDAQmx_msvc_import)
    add_dependencies(windows_loader QatoDAQmx_msvc_import)
    add_test(NAME loader_with_msvc_import_library COMMAND windows_loader)
    set_tests_properties(loader_with_msvc_import_library PROPERTIES
                         ENVIRONMENT "QATODAQMX_MEX_FILE=msvc-import/QatoDAQmx${QATODAQMX_MEX_SUFFIX};QATODAQMX_SIM_REALTIME=0")
  endif()
endif()
