# Runs the game binary headless with a script in a fresh data folder, then
# checks what the script left behind: the files named in LEAVES; a picture
# among them must show the game. SEED fixes the random seed (by default 1).
# Standard error must name no map object the game lacks.
if(NOT DEFINED SEED)
  set(SEED 1)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SHIMAL} --headless --seed ${SEED} --data-dir ${WORK} --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script failed (${rc}):\n${out}\n${err}")
endif()
# Every object kind the maps place is one the game has.
if(err MATCHES "not in the game yet")
  message(FATAL_ERROR "the game names map objects it lacks:\n${err}")
endif()
foreach(f ${LEAVES})
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "the script left no ${f}")
  endif()
  if(f MATCHES "\\.png$")
    file(SIZE ${WORK}/${f} png_size)
    if(png_size LESS 10000)
      message(FATAL_ERROR "${f} is too small to show the game (${png_size} bytes)")
    endif()
  endif()
endforeach()
