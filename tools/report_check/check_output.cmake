# Runs TOOL with REPORT on standard input and compares what it prints with
# the file EXPECTED, byte for byte.
execute_process(COMMAND ${TOOL} INPUT_FILE ${REPORT} OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "printed:\n${output}expected:\n${expected}")
endif()
