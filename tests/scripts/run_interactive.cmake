# The game binary driven through standard input: one answer a command, and a
# failed command does not end the session.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SHIMAL} --headless --seed 1 --data-dir ${WORK} INPUT_FILE ${INPUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}:\n${out}\n${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(GET lines 0 first)
list(GET lines 1 second)
list(GET lines 2 third)
if(NOT first STREQUAL "ok" OR NOT second MATCHES "^error: expected room == Nowhere" OR NOT third MATCHES "^\\{.*\"room\":\"Main_Menu\"")
  message(FATAL_ERROR "unexpected answers:\n${out}")
endif()
