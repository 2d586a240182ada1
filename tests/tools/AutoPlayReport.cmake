# The game's automatic player on one committed level: its run report is written and well formed,
# and printed; with -DMUST_FINISH=ON the run must also reach the end platform.
# cmake -DFLOE=... -DLEVEL=10 -DWORK=DIR [-DMUST_FINISH=ON] -P AutoPlayReport.cmake
set(report ${WORK}/${LEVEL}.autoplay-run.json)
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${report})
execute_process(COMMAND ${FLOE} --headless --level ${LEVEL} --autoplay --report ${report} --data-dir ${WORK}/data-auto-${LEVEL}
                RESULT_VARIABLE played ERROR_VARIABLE log)
if(NOT played EQUAL 0 OR NOT EXISTS ${report})
  message(FATAL_ERROR "floe --autoplay on level ${LEVEL} wrote no report (exit ${played}): ${log}")
endif()
file(READ ${report} run)
string(JSON result ERROR_VARIABLE bad GET "${run}" result)
string(JSON distance ERROR_VARIABLE badDistance GET "${run}" distance)
string(JSON columns ERROR_VARIABLE badColumns GET "${run}" columns)
if(bad OR badDistance OR badColumns OR NOT result MATCHES "^(success|death)$")
  message(FATAL_ERROR "level ${LEVEL}: the automatic player's report is not a finished run: ${run}")
endif()
message(STATUS "level ${LEVEL}: automatic player ${result} at distance ${distance} of ${columns} columns")
if(MUST_FINISH AND NOT result STREQUAL "success")
  message(FATAL_ERROR "level ${LEVEL} is an easy level, which the automatic player must finish: ${run}")
endif()
