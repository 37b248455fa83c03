# Runs ardel-archive on the fixture folder: packs it, checks the listing
# against EXPECTED_LIST, extracts the archive and compares every file with the
# source, packs the extracted folder again into the same bytes, and checks that
# damaged or missing archives fail with a message and a non-zero status.
#   cmake -DTOOL=... -DSOURCE=... -DEXPECTED_LIST=... -DWORK=... -P CommandLine.cmake

function(run_tool expect_ok)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "ardel-archive ${ARGN} failed (${rc}): ${err}")
  endif()
  if(NOT expect_ok)
    if(rc EQUAL 0)
      message(FATAL_ERROR "ardel-archive ${ARGN} succeeded but should fail")
    endif()
    if(err STREQUAL "")
      message(FATAL_ERROR "ardel-archive ${ARGN} failed without a message")
    endif()
  endif()
  set(tool_out "${out}" PARENT_SCOPE)
  set(tool_err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

run_tool(TRUE pack "${SOURCE}" "${WORK}/fixture.dat")

run_tool(TRUE list "${WORK}/fixture.dat")
file(READ "${EXPECTED_LIST}" expected)
if(NOT tool_out STREQUAL expected)
  message(FATAL_ERROR "listing differs.\nexpected:\n${expected}\ngot:\n${tool_out}")
endif()

run_tool(TRUE extract "${WORK}/fixture.dat" "${WORK}/out")
file(GLOB_RECURSE source_files RELATIVE "${SOURCE}" "${SOURCE}/*")
file(GLOB_RECURSE extracted_files RELATIVE "${WORK}/out" "${WORK}/out/*")
list(SORT source_files)
list(SORT extracted_files)
if(NOT source_files STREQUAL extracted_files)
  message(FATAL_ERROR "extracted files differ: ${extracted_files} instead of ${source_files}")
endif()
foreach(f IN LISTS source_files)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE}/${f}" "${WORK}/out/${f}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "extracted ${f} differs from its source")
  endif()
endforeach()

run_tool(TRUE pack "${WORK}/out" "${WORK}/again.dat")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/fixture.dat" "${WORK}/again.dat" RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "packing the extracted folder gave other bytes")
endif()

# An archive that ends inside its name table.
execute_process(COMMAND head -c 20 "${WORK}/fixture.dat" OUTPUT_FILE "${WORK}/truncated.dat")
run_tool(FALSE list "${WORK}/truncated.dat")
if(NOT tool_err MATCHES "EOFException: request\\[[0-9]+\\] read\\[[0-9]+\\]")
  message(FATAL_ERROR "unexpected message for a truncated archive: ${tool_err}")
endif()
run_tool(FALSE extract "${WORK}/truncated.dat" "${WORK}/never")
if(EXISTS "${WORK}/never")
  message(FATAL_ERROR "a failed extract wrote files")
endif()
run_tool(FALSE list "${WORK}/missing.dat")
run_tool(FALSE pack "${WORK}/no-such-folder" "${WORK}/x.dat")
