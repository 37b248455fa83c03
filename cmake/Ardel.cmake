# The shared precompiled headers (cmake/pch): one for the libraries and
# programs, one with GoogleTest for the test programs. Each is compiled once per
# build by its anchor target and reused by every target that asks for it. A
# file whose flags make the header unusable (SDL's users define _REENTRANT)
# silently parses its includes as usual; -Winvalid-pch shows which.
#
#   ardel_pch_anchors()               after GTest is found
#   ardel_use_pch(<target> STD|TEST)
function(ardel_pch_anchors)
  if(NOT ARDEL_PCH)
    return()
  endif()
  add_library(ardel_pch_std OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
  target_precompile_headers(ardel_pch_std PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Std.h")
  add_library(ardel_pch_test OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
  target_link_libraries(ardel_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(ardel_pch_test PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Test.h")
endfunction()

function(ardel_use_pch target kind)
  if(NOT ARDEL_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM ardel_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM ardel_pch_std)
  endif()
endfunction()

# One static library per area. Sources are picked up from the area's folder, so
# adding a file needs no change here; dependencies are named explicitly and follow
# the order of the areas (docs/architecture.md). An area without sources yet is
# an interface library.
#
#   ardel_library(<target> DIR <folder> [DEPS <targets...>])
function(ardel_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    ardel_use_pch(${target} STD)
  else()
    # An area of headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The tests of one area: every .cpp under tests/<folder> forms one executable,
# whose cases CTest discovers one by one.
#
#   ardel_tests(<target> [NO_LEAK_CHECK] DIR <folder> DEPS <targets...>)
#
# NO_LEAK_CHECK links tests/support/NoLeakCheck.cpp, for the programs that
# open SDL video and the GL driver.
function(ardel_tests target)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  if(ARG_NO_LEAK_CHECK)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/NoLeakCheck.cpp")
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  ardel_use_pch(${target} TEST)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "ARDEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
