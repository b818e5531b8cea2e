# The Octave benchmark's MEX files, beside QatoDAQmx.mex: a no-op, a floor
# that only makes read's outputs and copies the samples once, and the
# extension linked to a null driver (bench/octave/null_driver.cpp) in place
# of the simulated one. bench/run_bench.m runs them; scripts/bench.sh builds
# and runs it all.
if(QATODAQMX_BENCHMARKS AND QATODAQMX_OCTAVE)
  foreach(name bench_noop bench_floor)
    add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/bench/octave/${name}.cpp)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".mex")
    target_link_libraries(${name} PRIVATE ${OCTINTERP_LIBRARY} ${OCTAVE_LIBRARY})
  endforeach()

  add_library(QatoDAQmx_null MODULE $<TARGET_OBJECTS:qatodaqmx_code> ${PROJECT_SOURCE_DIR}/src/bindings/octave_host.cpp
              ${PROJECT_SOURCE_DIR}/bench/octave/null_driver.cpp)
  set_target_properties(QatoDAQmx_null PROPERTIES PREFIX "" SUFFIX ".mex" CXX_VISIBILITY_PRESET hidden
                        LINK_DEPENDS ${EXPORTS_MAP})
  target_include_directories(QatoDAQmx_null PRIVATE ${PROJECT_SOURCE_DIR}/sim)
  target_link_libraries(QatoDAQmx_null PRIVATE ${OCTINTERP_LIBRARY} ${OCTAVE_LIBRARY})
  qatodaqmx_only_export(QatoDAQmx_null)
endif()
