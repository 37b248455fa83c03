# The shared precompiled headers (cmake/pch): one for the libraries and
# programs, one with GoogleTest for the test programs, one with CLI11 for the
# data tools' mains. Each is compiled once per
# build by its anchor target and reused by every target that asks for it. A
# file whose flags make the header unusable silently parses its includes as
# usual; -Winvalid-pch shows which (every file has SDL's _REENTRANT for that
# reason, see the top CMakeLists.txt).
#
#   ardel_pch_anchors()               after GTest is found
#   ardel_use_pch(<target> STD|TEST|TOOL)
# The test programs' own files are not optimised (-O0) in the optimised
# build and the ThreadSanitizer build: their batches were the largest part of
# both builds (2,093 of 5,060 and 1,649 of 3,546 compile seconds in a cold CI
# run), and a batch compiles a third faster (game_people_tests' first under
# ThreadSanitizer 65 CPU-s at -O1, 42 at -O0). The code under test
# (libraries, tools, benchmarks) keeps the build's optimisation. The
# sanitizer build is a debug build throughout. Their precompiled header has
# the same flags, so that it stays usable.
if(ARDEL_TSAN OR (NOT ARDEL_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$"))
  set(ARDEL_TEST_COMPILE_OPTIONS -O0)
endif()
# A test program's files also hold their own copies of the inline functions
# they use (the standard library's shared_ptr and vector members, the
# services' getters), and the linker keeps the first copy it meets: a test
# program's own, ahead of the libraries'. At -O0 the libraries' optimised code
# then calls those unoptimised copies in every frame the program draws. In
# the ThreadSanitizer build the whole-program tests' files (RUN_OPTIMISED
# below) keep the libraries' optimisation, with a precompiled header of their
# own: a key walk under ThreadSanitizer took 22.4 CPU-s instead of 23.9 to
# 25.2, and that program's files 167 CPU-s to compile instead of 130. Every
# other test program's files, whose cases run little of the program, stay at
# -O0; in the optimised build those copies took 12% of the program's own
# time in a key walk, less than its files' compiles would cost.
set(ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS)
if(ARDEL_TSAN)
  set(ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS -O1)
endif()
# In the fuzz build (the sanitizer build of the tests) the test programs' own
# files go without the fuzzer's coverage, which only the fuzz programs read:
# the libraries keep it. Their batches compile 18 to 30% faster into objects
# 40% smaller, and the coverage's tables of a test program (counters, and
# code addresses that a position-independent program relocates as it starts
# and the leak check scans as it ends) are 30% smaller.
if(ARDEL_FUZZ)
  list(APPEND ARDEL_TEST_COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
endif()
# The data tools' mains only read their command lines (CLI11) and call the
# tools' libraries, which keep the build's optimisation: they go without it
# (-O0), as does their precompiled header, so that it stays usable. A main
# compiles in 5 to 7 seconds instead of 13 to 14, and the data the tools make
# during the build takes no longer.
set(ARDEL_TOOL_MAIN_COMPILE_OPTIONS -O0)

# A test run starts hundreds of processes, so the test programs are linked
# at a fixed address (no PIE), as is every program of the sanitizer builds
# (their tools run while the build makes the data, the program tests start
# the game): a position-independent test program of the sanitizer build
# spent a third of its start relocating itself, two million pointers in the
# sanitizers' tables of globals and the fuzzer's table of code addresses
# (one short case took 0.13 s; without PIE and the tests' coverage 0.08 s).
# The game built for playing stays position-independent.
set(ARDEL_TEST_LINK_OPTIONS -no-pie)
if(ARDEL_SANITIZE OR ARDEL_TSAN)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>")
endif()

function(ardel_pch_anchors)
  if(NOT ARDEL_PCH)
    return()
  endif()
  add_library(ardel_pch_std OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
  target_precompile_headers(ardel_pch_std PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Std.h")
  add_library(ardel_pch_test OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
  target_link_libraries(ardel_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_compile_options(ardel_pch_test PRIVATE ${ARDEL_TEST_COMPILE_OPTIONS})
  target_precompile_headers(ardel_pch_test PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Test.h")
  if(ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS)
    add_library(ardel_pch_test_run OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
    target_link_libraries(ardel_pch_test_run PRIVATE GTest::gtest GTest::gmock)
    target_compile_options(ardel_pch_test_run PRIVATE ${ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS})
    target_precompile_headers(ardel_pch_test_run PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Test.h")
  endif()
  add_library(ardel_pch_tool OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch/Anchor.cpp")
  target_compile_options(ardel_pch_tool PRIVATE ${ARDEL_TOOL_MAIN_COMPILE_OPTIONS})
  target_precompile_headers(ardel_pch_tool PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/Tool.h")
endfunction()

function(ardel_use_pch target kind)
  if(NOT ARDEL_PCH)
    return()
  endif()
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM ardel_pch_test)
  elseif(kind STREQUAL "TEST_RUN")
    target_precompile_headers(${target} REUSE_FROM ardel_pch_test_run)
  elseif(kind STREQUAL "TOOL")
    target_precompile_headers(${target} REUSE_FROM ardel_pch_tool)
  else()
    target_precompile_headers(${target} REUSE_FROM ardel_pch_std)
  endif()
endfunction()

# Unity builds (ARDEL_UNITY): each library's, test program's and the benchmark
# program's files are compiled in batches of ARDEL_UNITY_BATCH, one compiler
# run per batch, so that the headers they share are parsed once. Files of a
# batch share one translation unit: a name at file scope (also in an anonymous
# namespace) or a macro left defined must not clash with another file's of
# the same folder (docs/conventions.md). A file that cannot follow that is
# compiled on its own by naming it here, relative to the source root.
set(ARDEL_UNITY_SKIP
  # Heavy on their own: a batch around them would be the build's longest step.
  game/data/Data.cpp
  game/data/DataParse0.cpp
  game/data/DataParse1.cpp
  game/data/DataParse2.cpp
  game/data/DataParse3.cpp
  # Names or macros that clash with another file's of the same target
  # (scripts/unity_check.py).
  game/people/Walker.cpp
  game/people/Resident.cpp
  game/people/Visit.cpp
  game/people/VisitOutcome.cpp
  # The fuzz targets' batches (outside the fuzz build): one specialises a
  # template for its own type, one builds stb's encoder with its own macros.
  tests/fuzz/targets/stream_typed.cpp
  tests/fuzz/targets/image_decode.cpp
)

#   ardel_unity(<target>)
function(ardel_unity target)
  if(NOT ARDEL_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                        UNITY_BUILD_BATCH_SIZE ${ARDEL_UNITY_BATCH})
  # A batch includes its files, so gcc takes a test fixture or helper in an
  # anonymous namespace as one of an included header and warns at every
  # class that derives from it or holds it. Compiled one by one, as without
  # batches, the same files are rightly silent.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}")
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
    if(relative IN_LIST ARDEL_UNITY_SKIP)
      set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One static library per area. Sources are picked up from the area's folder, so
# adding a file needs no change here; dependencies are named explicitly and follow
# the order of the areas (docs/architecture.md). An area without sources yet is
# an interface library.
#
#   ardel_library(<target> DIR <folder> [EXCLUDE <subfolders...>] [DEPS <targets...>])
#
# EXCLUDE leaves out the sources of subfolders that are libraries of their own.
function(ardel_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ARG_DIR}/${sub}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    ardel_use_pch(${target} STD)
    ardel_unity(${target})
  else()
    # An area of headers only so far.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Every test's environment besides its own (ENVIRONMENT_MODIFICATION form).
# CTest runs one test per core, and each test that draws uses Mesa's software
# GL driver: by default that driver starts a drawing thread per core in every
# test, so eight tests at once ran 64 drawing threads on 8 cores, and the
# drawing tests took nearly twice as long as when each draws on its own thread,
# as it does here (the same pixels: the driver's tiles do not depend on its
# threads). The longest few whole-program cases are the exception
# (DRAW_THREADS below).
# The program's language follows the system's locale (the plugin bridge's
# device locale, from the desktop layer): tests run in the C locale, which
# names no language, so every run starts in Japanese whatever the machine's.
set(ARDEL_TEST_LOCALE "LC_ALL=set:C.UTF-8")
# The driver keeps the shaders it compiled in a cache on disk, by default
# the user's, shared with every program that draws on the machine: after a
# program of other shaders much like ours had drawn here, a kept session
# pinned to one core drew a picture of the top bar white, and drew it right
# with that cache emptied or another one given. The tests' cache is the
# build folder's own.
set(ARDEL_TEST_SHADER_CACHE "MESA_SHADER_CACHE_DIR=set:${CMAKE_BINARY_DIR}/shader-cache")
set(ARDEL_TEST_ENVIRONMENT "LP_NUM_THREADS=set:0;${ARDEL_TEST_LOCALE};${ARDEL_TEST_SHADER_CACHE}")

# The environment of the programs that draw (NO_LEAK_CHECK below) in a
# ThreadSanitizer build. Mesa's software driver copies every texture, vertex
# buffer and read-back frame with memcpy, and ThreadSanitizer wrote its
# shadow of each byte the driver copied: three quarters of the replayed
# road's time (295 of 365 s), a third of it in the kernel's page faults on
# that shadow. The sanitizer checks only the accesses of the code it compiled
# there (ignore_noninstrumented_modules: the accesses made inside the
# system's libraries, the driver's among them, are not recorded; the road
# takes 150 s). Every access of this project's code is checked as before, the
# C library's functions it calls included, and so is every lock.
set(ARDEL_DRAW_ENVIRONMENT)
if(ARDEL_TSAN)
  set(ARDEL_DRAW_ENVIRONMENT "TSAN_OPTIONS=string_append: ignore_noninstrumented_modules=1")
endif()
# The cases of a DRAW_THREADS program that keep the driver's drawing
# threads: those that run this long or longer under the sanitizers (the
# three longest of the last run; the next, about 190 s, start first on one
# thread and end well within a sanitizer stage).
set(ARDEL_DRAW_THREADS_SECONDS 200)
# The recorded durations of the tests of an earlier full run
# (scripts/ctest_costs.py writes them): the ThreadSanitizer build's own, whose
# longest tests are not the other builds', and the sanitizer build's for the
# rest.
if(ARDEL_TSAN)
  set(ARDEL_TEST_COSTS "${PROJECT_SOURCE_DIR}/tests/ctest-costs-tsan.txt")
else()
  set(ARDEL_TEST_COSTS "${PROJECT_SOURCE_DIR}/tests/ctest-costs.txt")
endif()
option(ARDEL_TESTS_BY_CASE "Run every test case in a process of its own instead of a test suite a process" OFF)

# The tests of one area: every .cpp under tests/<folder> forms one executable,
# whose cases run a test suite a process (cmake/DiscoverSuites.cmake), or
# each in a process of its own with ARDEL_TESTS_BY_CASE (which also gives
# scripts/ctest_costs.py the durations of the cases).
#
#   ardel_tests(<target> [NO_LEAK_CHECK] [DRAW_THREADS] [RUN_OPTIMISED] DIR <folder> DEPS <targets...>
#               [TOGETHER <suites...>] [EXCLUDE <subfolders...>] [UNLISTED <seconds>])
#
# RUN_OPTIMISED keeps the libraries' optimisation for the program's own files
# in the ThreadSanitizer build (ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS above):
# the programs whose cases play the whole program for many frames.
#
# FIXTURE <word> <fixture> makes every suite whose name holds the word
# require the CTest fixture (a test that starts a service, and one that
# stops it).
#
# TOGETHER names the suites whose cases check one run made once a process
# (a whole-program run): they always run in one process.
#
# UNLISTED <seconds> is the time taken for a case the costs file does not
# list yet (0.2 s unless given): a program of long whole-program cases gives
# a long one, so that a case added to it runs alone and among the first.
#
# COUNT_NEW links ardel_counted_new, the count of the program's calls of
# operator new (tests/support/CountedNew.h), which the benchmark program
# links too.
#
# NO_LEAK_CHECK links tests/support/NoLeakCheck.cpp, for the programs that
# open SDL video and the GL driver. DRAW_THREADS keeps the GL driver's own
# drawing threads for the program's cases that run alone for
# ARDEL_DRAW_THREADS_SECONDS or more (ARDEL_TEST_COSTS): the longest
# tests (the replayed road takes about 2.5 times as long on one drawing
# thread and would end a run). Every other case draws on one thread: a
# whole-program run spends nine tenths of its time in the driver, and with
# a thread per core it took 1.4 times the CPU (25 s instead of 17.5 for a
# town information case in the optimised build), which a run that keeps
# every core busy pays in its length.
function(ardel_tests target)
  cmake_parse_arguments(ARG "NO_LEAK_CHECK;DRAW_THREADS;COUNT_NEW;RUN_OPTIMISED" "DIR;UNLISTED" "DEPS;TOGETHER;FIXTURE;EXCLUDE"
                        ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/${sub}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  if(ARG_NO_LEAK_CHECK)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/support/NoLeakCheck.cpp")
  endif()
  add_executable(${target} ${sources})
  if(ARG_COUNT_NEW)
    target_link_libraries(${target} PRIVATE ardel_counted_new)
  endif()
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_link_options(${target} PRIVATE ${ARDEL_TEST_LINK_OPTIONS})
  if(ARG_RUN_OPTIMISED AND ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS)
    target_compile_options(${target} PRIVATE ${ARDEL_RUN_OPTIMISED_COMPILE_OPTIONS})
    ardel_use_pch(${target} TEST_RUN)
  else()
    target_compile_options(${target} PRIVATE ${ARDEL_TEST_COMPILE_OPTIONS})
    ardel_use_pch(${target} TEST)
  endif()
  ardel_unity(${target})
  set(environment "${ARDEL_TEST_ENVIRONMENT}")
  set(threads_seconds 0)
  if(ARG_DRAW_THREADS)
    set(threads_seconds ${ARDEL_DRAW_THREADS_SECONDS})
  endif()
  if(ARG_NO_LEAK_CHECK)
    list(APPEND environment ${ARDEL_DRAW_ENVIRONMENT})
  endif()
  # One list item of PROPERTIES below, through the command line.
  string(REPLACE ";" "\\\\;" environment "${environment}")
  string(REPLACE ";" "," together "${ARG_TOGETHER}")
  string(REPLACE ";" "," fixture "${ARG_FIXTURE}")
  # The cases are registered once the program is linked
  # (cmake/DiscoverSuites.cmake): a suite a process, its long cases each
  # alone.
  set(ctest_base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${ctest_base}_suites.cmake"
    COMMAND "${CMAKE_COMMAND}"
      -D "PROGRAM=$<TARGET_FILE:${target}>"
      -D "WORKING_DIRECTORY=${PROJECT_SOURCE_DIR}"
      -D "PROPERTIES=ENVIRONMENT;ARDEL_SOURCE_DIR=${PROJECT_SOURCE_DIR};ENVIRONMENT_MODIFICATION;${environment}"
      -D "COSTS=${ARDEL_TEST_COSTS}"
      -D "BY_CASE=${ARDEL_TESTS_BY_CASE}"
      -D "TOGETHER=${together}"
      -D "FIXTURE=${fixture}"
      -D "THREADS_SECONDS=${threads_seconds}"
      -D "UNLISTED=${ARG_UNLISTED}"
      -D "ALONE_SECONDS=5" -D "PART_SECONDS=10" -D "TIMEOUT=60"
      -D "CTEST_FILE=${ctest_base}_suites.cmake"
      -P "${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake"
    VERBATIM)
  file(WRITE "${ctest_base}_include.cmake"
    "if(EXISTS \"${ctest_base}_suites.cmake\")\n"
    "  include(\"${ctest_base}_suites.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_base}_include.cmake")
  # A new costs file or registration links the program again, which
  # registers its cases again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${ARDEL_TEST_COSTS}" "${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake")
endfunction()
