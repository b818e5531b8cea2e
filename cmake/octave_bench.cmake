# The Octave benchmark's MEX files, beside QatoDAQmx.mex: a no-op, a floor
# that only makes read's outputs and copies the samples once, and the
# extension linked to a null driver (bench/octave/null_driver.cpp) in place
# of the simulated one, as a .mex and as a native .oct. bench/run_bench.m
# runs them; scripts/bench.sh builds and runs it all.
if(QATODAQMX_BENCHMARKS AND QATODAQMX_OCTAVE)
  foreach(name bench_noop bench_floor)
    add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/bench/octave/${name}.cpp)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".mex")
    target_link_libraries(${name} PRIVATE ${OCTINTERP_LIBRARY} ${OCTAVE_LIBRARY})
  endforeach()

  add_library(QatoDAQmx_null MODULE $<TARGET_OBJECTS:qatodaqmx_code> ${PROJECT_SOURCE_DIR}/src/bindings/octave_host.cpp
              ${PROJECT_SOURCE_DIR}/bench/octave/null_driver.cpp ${PROJECT_SOURCE_DIR}/bench/octave/null_stubs.cpp)
  set_target_properties(QatoDAQmx_null PROPERTIES PREFIX "" SUFFIX ".mex" CXX_VISIBILITY_PRESET hidden
                        LINK_DEPENDS ${EXPORTS_MAP})
  target_include_directories(QatoDAQmx_null PRIVATE ${PROJECT_SOURCE_DIR}/sim ${QATODAQMX_GENERATED_DIR})
  target_link_libraries(QatoDAQmx_null PRIVATE ${OCTINTERP_LIBRARY} ${OCTAVE_LIBRARY})
  qatodaqmx_only_export(QatoDAQmx_null)

  # The native binding on the null driver, QatoDAQmx_null_oct.oct, and the
  # .mex once more as QatoDAQmx_mex.mex: Octave calls the .oct by the name
  # both share, so in one run each binding has a name of its own.
  add_library(QatoDAQmx_null_oct MODULE $<TARGET_OBJECTS:qatodaqmx_code>
              ${PROJECT_SOURCE_DIR}/bench/octave/null_driver.cpp ${PROJECT_SOURCE_DIR}/bench/octave/null_stubs.cpp
              ${PROJECT_SOURCE_DIR}/src/bindings/octave_native.cpp)
  set_target_properties(QatoDAQmx_null_oct PROPERTIES PREFIX "" SUFFIX ".oct" CXX_VISIBILITY_PRESET hidden)
  target_compile_definitions(QatoDAQmx_null_oct PRIVATE QATODAQMX_NATIVE_NAME=QatoDAQmx_null_oct)
  target_include_directories(QatoDAQmx_null_oct PRIVATE ${PROJECT_SOURCE_DIR}/sim ${PROJECT_BINARY_DIR}/generated)
  target_include_directories(QatoDAQmx_null_oct SYSTEM PRIVATE ${OCTAVE_INCLUDE_PARENT} ${OCTAVE_INCLUDE_DIR})
  target_link_libraries(QatoDAQmx_null_oct PRIVATE ${OCTINTERP_LIBRARY} ${OCTAVE_LIBRARY})
  add_dependencies(QatoDAQmx_null_oct QatoDAQmx_oct)
  # Its installer alone is exported: an exported mexFunction could be bound
  # to another module's, such as simctl's.
  target_link_options(QatoDAQmx_null_oct PRIVATE -Wl,--version-script=${PROJECT_SOURCE_DIR}/bench/octave/null_native.map)
  add_custom_command(TARGET QatoDAQmx POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:QatoDAQmx>
                             $<TARGET_FILE_DIR:QatoDAQmx>/QatoDAQmx_mex.mex
                     VERBATIM)
endif()
