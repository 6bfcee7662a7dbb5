# Runs the game binary headless with a script in a fresh data folder, then
# checks what the script left behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SHIMAL} --headless --seed 1 --data-dir ${WORK} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (${rc}):\n${out}\n${err}")
endif()
foreach(f smoke.png state.json 1 data.ini)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "the script left no ${f}")
  endif()
endforeach()
file(SIZE ${WORK}/smoke.png png_size)
if(png_size LESS 10000)
  message(FATAL_ERROR "smoke.png is too small to show the game (${png_size} bytes)")
endif()
