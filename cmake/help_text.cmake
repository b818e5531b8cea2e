# Writes the help text of help/QatoDAQmx.m as a C string for QatoDAQmx.oct:
# Octave shows a native function's help from the function itself, not from
# the .m file beside it as for a MEX file. The text is the file's first run
# of comment lines, each without its leading %, as Octave shows the .m file's.
#   cmake -DINPUT=help/QatoDAQmx.m -DOUTPUT=qatodaqmx_help.h -P cmake/help_text.cmake
cmake_minimum_required(VERSION 3.18)
file(READ ${INPUT} content)
# The text is kept a string throughout, never a list: it has semicolons.
string(REGEX MATCH "\n(%[^\n]*\n)+" block "${content}")
if(block STREQUAL "")
  message(FATAL_ERROR "${INPUT} has no help text")
endif()
string(REPLACE "\n%" "\n" block "${block}")
string(SUBSTRING "${block}" 1 -1 block)
string(REPLACE "\\" "\\\\" block "${block}")
string(REPLACE "\"" "\\\"" block "${block}")
string(REPLACE "\n" "\\n\"\n    \"" block "${block}")
file(WRITE ${OUTPUT}.new "// Made from ${INPUT} by cmake/help_text.cmake.\nconst char QATODAQMX_HELP_TEXT[] =\n    \"${block}\";\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
