# The vendor's Python package, nidaqmx-python, on the simulated driver
# (tests/python): Debian's Python, the package from ../shared/vendor beside
# the clone, and the simulation found through build/nidaqmx/ as the package
# finds the driver. Without ../shared/vendor the suite says it is skipped.
set(QATODAQMX_VENDOR_DIR "${PROJECT_SOURCE_DIR}/../shared/vendor" CACHE PATH
    "Folder holding the vendor's Python package (nidaqmx-python/) for tests/python")
if(TARGET daqmx_sim AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT QATODAQMX_SANITIZE)
  find_program(QATODAQMX_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(QATODAQMX_PYTHON)
    add_test(NAME python COMMAND ${QATODAQMX_PYTHON} ${PROJECT_SOURCE_DIR}/tests/python/run_tests.py)
    set_tests_properties(python PROPERTIES
                         ENVIRONMENT "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/nidaqmx;QATODAQMX_VENDOR_DIR=${QATODAQMX_VENDOR_DIR};QATODAQMX_SIM_REALTIME=0"
                         SKIP_REGULAR_EXPRESSION "tests/python skipped:" TIMEOUT 300)
  endif()
endif()
