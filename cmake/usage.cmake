# What a user gets beside the built extension, and the checks that it works:
# the help texts (help QatoDAQmx, help simctl) copied next to every MEX
# file the build makes, and each script of examples/ run in Octave on the built extension.
set(QATODAQMX_HELP_FILE ${PROJECT_SOURCE_DIR}/help/QatoDAQmx.m)

foreach(extension QatoDAQmx QatoDAQmx_matlab QatoDAQmx_windows)
  if(TARGET ${extension})
    add_custom_command(TARGET ${extension} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QATODAQMX_HELP_FILE}
                               $<TARGET_FILE_DIR:${extension}>/QatoDAQmx.m
                       VERBATIM)
  endif()
endforeach()
if(TARGET simctl)
  add_custom_command(TARGET simctl POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/help/simctl.m
                             $<TARGET_FILE_DIR:simctl>/simctl.m
                     VERBATIM)
endif()

if(QATODAQMX_OCTAVE)
  file(GLOB EXAMPLE_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.m)
  # Each example on the native binding (example_NAME) and on the .mex
  # (example_NAME_mex).
  foreach(example IN LISTS EXAMPLE_SCRIPTS)
    get_filename_component(example_name ${example} NAME_WE)
    foreach(binding oct mex)
      set(test_name example_${example_name})
      if(binding STREQUAL "mex")
        set(test_name example_${example_name}_mex)
      endif()
      add_test(NAME ${test_name}
               COMMAND ${OCTAVE_CLI} --no-gui --norc --quiet --no-window-system
                       --eval "addpath('${PROJECT_SOURCE_DIR}/tests/octave', '${PROJECT_SOURCE_DIR}/examples'); use_binding('$<TARGET_FILE_DIR:QatoDAQmx>', '${binding}'); ${example_name};")
      set_tests_properties(${test_name} PROPERTIES TIMEOUT 300)
    endforeach()
  endforeach()
endif()
