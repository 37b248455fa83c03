# The installed program: `cmake --install` into a fresh prefix lays out the
# asset root beside bin/island with every packaged file and sound the build's
# asset root has, and the installed program starts headless on it.
# BUILD: the build folder; ASSETS: the build's asset root; WORK: a scratch folder.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${WORK}/prefix"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
set(root "${WORK}/prefix/share/ardel/assets")
foreach(pattern "Data/*" "*.ogg")
  file(GLOB built RELATIVE "${ASSETS}" "${ASSETS}/${pattern}")
  file(GLOB installed RELATIVE "${root}" "${root}/${pattern}")
  list(SORT built)
  list(SORT installed)
  if(NOT built STREQUAL installed OR built STREQUAL "")
    message(FATAL_ERROR "installed ${pattern} differs from the build's:\n${installed}\nagainst\n${built}")
  endif()
endforeach()
if(NOT EXISTS "${WORK}/prefix/bin/island")
  message(FATAL_ERROR "bin/island is not installed")
endif()
# 500 paced frames outlast the boot's loader thread (about 200 frames at 120 a
# second), so the program ends after it. ARDEL_ASSET_DIR is unset, so the program takes the installed root, which it
# prefers to the build's. Under AddressSanitizer the leak check is off, as for
# the test programs that open SDL video and the GL driver.
file(MAKE_DIRECTORY "${WORK}/save")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=ARDEL_ASSET_DIR "ARDEL_DATA_DIR=${WORK}/save" "ASAN_OPTIONS=detect_leaks=0"
                        "${WORK}/prefix/bin/island" --headless --frames 500
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${rc}):\n${out}\n${err}")
endif()
