# What a user gets beside the built extension, and the checks that it works:
# the help texts (help QatoDAQmx, help simctl) copied next to every MEX
# file the build makes, each script of examples/ run in Octave on the built
# extension with the object interface (+qatodaqmx at the root), and the
# shared-language check of every .m file that users run.
set(QATODAQMX_HELP_FILE ${PROJECT_SOURCE_DIR}/help/QatoDAQmx.m)

foreach(extension QatoDAQmx QatoDAQmx_matlab QatoDAQmx_windows)
  if(TARGET ${extension})
    # Relinked when the help text changes, so that the copy follows it.
    set_property(TARGET ${extension} APPEND PROPERTY LINK_DEPENDS ${QATODAQMX_HELP_FILE})
    add_custom_command(TARGET ${extension} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QATODAQMX_HELP_FILE}
                               $<TARGET_FILE_DIR:${extension}>/QatoDAQmx.m
                       VERBATIM)
  endif()
endforeach()
if(TARGET simctl)
  set_property(TARGET simctl APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/help/simctl.m)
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
                       --eval "addpath('${PROJECT_SOURCE_DIR}/tests/octave', '${PROJECT_SOURCE_DIR}', '${PROJECT_SOURCE_DIR}/examples'); use_binding('$<TARGET_FILE_DIR:QatoDAQmx>', '${binding}'); ${example_name};")
      set_tests_properties(${test_name} PROPERTIES TIMEOUT 60)
    endforeach()
  endforeach()
  # MATLAB and Octave 7 both run what users run: +qatodaqmx, examples/,
  # help/ and build_qatodaqmx.m (not the tests, which are Octave's alone).
  add_test(NAME shared_language
           COMMAND ${OCTAVE_CLI} --no-gui --norc --quiet --no-window-system
                   --eval "addpath('${PROJECT_SOURCE_DIR}/tests/language'); check_shared_language('${PROJECT_SOURCE_DIR}')")
endif()
