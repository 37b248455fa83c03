# Two stepped headless runs of the built program on the built data, each from
# an empty save folder, capture the same picture byte for byte: with the clock
# stepped one frame per frame and each frame waiting for the loads it started,
# nothing the program draws depends on the machine's speed. The game's
# configuration turns the log off: a run prints no diagnostics (no shader
# builds, no input notes) to its standard error.
# PROGRAM: the program; ASSETS: the build's asset root; WORK: a scratch folder;
# FRAMES: the frame at which the picture is taken.
file(REMOVE_RECURSE "${WORK}")
set(captures "")
foreach(run 1 2)
  file(MAKE_DIRECTORY "${WORK}/save${run}")
  set(capture "${WORK}/capture${run}.png")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "ARDEL_DATA_DIR=${WORK}/save${run}" "ARDEL_ASSET_DIR=${ASSETS}"
                          "ASAN_OPTIONS=detect_leaks=0"
                          "${PROGRAM}" --headless --fixed-step --frames ${FRAMES} --capture "${capture}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stepped run ${run} failed (${rc}):\n${out}\n${err}")
  endif()
  foreach(line "ﾗﾝﾀｲﾑ生成" "multiTouchEnabled")
    string(FIND "${err}" "${line}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "stepped run ${run} printed a diagnostic with the log off:\n${err}")
    endif()
  endforeach()
  file(SIZE "${capture}" size)
  if(size LESS 1000)
    message(FATAL_ERROR "stepped run ${run} captured no picture (${size} bytes)")
  endif()
  list(APPEND captures "${capture}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files ${captures} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two stepped runs captured different pictures: ${captures}")
endif()
