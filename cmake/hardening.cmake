# Hardening: the Octave tests under the sanitizers' runtimes, a leak check of
# the Octave fault sweep under valgrind and one of the unit tests, and the
# libFuzzer target on mexFunction.
option(QATODAQMX_FUZZ "Build the libFuzzer target on mexFunction (clang only; Octave and unit tests off)" OFF)

# Octave is no sanitized program, so the runtimes the sanitized extension and
# simctl need are preloaded into it. Octave's own allocations are not ours to
# check for leaks; any other report ends the run with a failure.
if(QATODAQMX_SANITIZE AND QATODAQMX_OCTAVE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE QATODAQMX_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
                  OUTPUT_VARIABLE QATODAQMX_UBSAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QATODAQMX_OCTAVE_SANITIZER_ENVIRONMENT
      "LD_PRELOAD=${QATODAQMX_ASAN_RUNTIME} ${QATODAQMX_UBSAN_RUNTIME}"
      "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1"
      "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  # Every test that runs Octave: the end-to-end tests, the runner's own, the examples and the
  # logging benchmark's run.
  get_property(QATODAQMX_TESTS DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS QATODAQMX_TESTS)
    if(test MATCHES "^octave(_native)?$" OR test MATCHES "^octave_runner_" OR test MATCHES "^example_" OR
       test STREQUAL "logging_bench_runs")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "${QATODAQMX_OCTAVE_SANITIZER_ENVIRONMENT}")
    endif()
  endforeach()
endif()

# valgrind's memcheck over the Octave fault sweep on the native binding, in
# the default run: every command's normal path and each of its error paths,
# where a binding that frees what a call made on a normal return alone
# leaks (scripts/valgrind_octave.sh; scripts/valgrind.sh runs every test on
# both bindings). The .mex adds no allocation of ours to the extension's
# code that both bindings run: its host (octave_host.cpp) only forwards to
# Octave's MEX layer, which releases what a call leaves. Not beside the
# sanitizers, whose runtimes valgrind cannot run.
find_program(QATODAQMX_VALGRIND valgrind)
if(QATODAQMX_OCTAVE AND NOT QATODAQMX_SANITIZE AND QATODAQMX_VALGRIND AND CMAKE_HOST_UNIX)
  add_test(NAME octave_native_leak_check
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/valgrind_octave.sh $<TARGET_FILE_DIR:QatoDAQmx> oct =test_fault_sweep)
  set_tests_properties(octave_native_leak_check PROPERTIES TIMEOUT 300)
endif()

# LeakSanitizer over one run of every unit test: neither the extension nor
# the simulated driver may leave an allocation unreachable.
if(QATODAQMX_SANITIZE AND QATODAQMX_UNIT_TESTS)
  add_test(NAME unit_tests_leak_check COMMAND unit_tests)
  set_tests_properties(unit_tests_leak_check PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endif()

if(QATODAQMX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QATODAQMX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  if(QATODAQMX_OCTAVE OR QATODAQMX_UNIT_TESTS OR QATODAQMX_SANITIZE)
    message(FATAL_ERROR "QATODAQMX_FUZZ builds alone: add -DQATODAQMX_OCTAVE=OFF -DQATODAQMX_UNIT_TESTS=OFF")
  endif()
  # Coverage feedback and the sanitizers in the extension's code and the
  # simulated driver alike; libFuzzer's main in the target alone.
  set(QATODAQMX_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
  target_compile_options(qatodaqmx_code PRIVATE ${QATODAQMX_FUZZ_FLAGS})
  target_compile_options(daqmx_sim PRIVATE ${QATODAQMX_FUZZ_FLAGS})
  target_compile_options(tdms PRIVATE ${QATODAQMX_FUZZ_FLAGS})
  target_link_options(daqmx_sim PRIVATE -fsanitize=address,undefined)
  add_executable(fuzz_mexfunction ${PROJECT_SOURCE_DIR}/tests/fuzz/fuzz_mexfunction.cpp
                                  ${PROJECT_SOURCE_DIR}/tests/host/host.cpp
                                  ${PROJECT_SOURCE_DIR}/tests/host/libmex.cpp $<TARGET_OBJECTS:qatodaqmx_code>)
  target_compile_options(fuzz_mexfunction PRIVATE ${QATODAQMX_FUZZ_FLAGS})
  target_link_options(fuzz_mexfunction PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_mexfunction PRIVATE daqmx_sim)
  # Every seed once: the corpus still holds valid calls and none fails.
  add_test(NAME fuzz_seed_corpus COMMAND fuzz_mexfunction -runs=0 ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus)
  # The files its logging commands write stay in the build.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz-scratch)
  set_tests_properties(fuzz_seed_corpus PROPERTIES ENVIRONMENT TMPDIR=${PROJECT_BINARY_DIR}/fuzz-scratch)
endif()
