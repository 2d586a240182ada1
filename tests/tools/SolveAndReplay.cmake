# One committed level proved in the game: floe-levelcheck --solve writes the input script that
# should finish it, then the game itself, headless, replays that script; the test passes only
# when the game's own run report says "success".
# cmake -DLEVELCHECK=... -DFLOE=... -DLEVEL=10 -DWORK=DIR -P SolveAndReplay.cmake
set(script ${WORK}/${LEVEL}.input.json)
set(report ${WORK}/${LEVEL}.solved-run.json)
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${script} ${report})
execute_process(COMMAND ${LEVELCHECK} --solve ${LEVEL} --out ${script}
                RESULT_VARIABLE solved OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
message(STATUS "${summary}")
if(NOT solved EQUAL 0)
  message(FATAL_ERROR "the solver did not prove level ${LEVEL} (exit ${solved}): ${summary}${errors}")
endif()
execute_process(COMMAND ${FLOE} --headless --level ${LEVEL} --input ${script} --report ${report}
                        --data-dir ${WORK}/data-${LEVEL}
                RESULT_VARIABLE played ERROR_VARIABLE log)
if(NOT played EQUAL 0 OR NOT EXISTS ${report})
  message(FATAL_ERROR "floe could not replay ${script} (exit ${played}): ${log}")
endif()
file(READ ${report} run)
string(JSON result ERROR_VARIABLE bad GET "${run}" result)
if(bad OR NOT result STREQUAL "success")
  message(FATAL_ERROR "level ${LEVEL}: the game replaying the solver's script ended in \"${result}\": ${run}")
endif()
message(STATUS "level ${LEVEL}: the game finished it from the script: ${run}")
