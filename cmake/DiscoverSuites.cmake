# Registers a test program's cases with CTest, run after the program is
# linked (cmake -P, from ardel_tests in cmake/Ardel.cmake). Each test suite
# runs in one process: each CTest test is a process of its own, and a process
# of a sanitizer build takes a tenth of a second or more to start and end,
# far longer than most cases take. A suite's cases that are long on their own
# (tests/ctest-costs.txt) run each in a process of their own, and the rest of
# a long suite is cut into parts of about PART_SECONDS, so that a part does
# not end a parallel run late. A failing part's output names its failed
# cases. BY_CASE runs every case in a process of its own, as CTest's own
# discovery does. The suites named in TOGETHER share one run of the program
# a process among their cases (a whole-program run made once, whose result
# each case checks): their cases always run in one process, long or not, so
# that the run is made once (BY_CASE too). With THREADS_SECONDS above 0, a
# case that runs alone and is listed that long or longer keeps the GL
# driver's drawing threads (LP_NUM_THREADS unset in its environment instead
# of 0): the longest whole-program tests, which would otherwise end a
# parallel run late. A case the costs file does not list is taken to be
# UNLISTED seconds long (0.2 unless given): a program of long cases gives a
# long time, so that a new case of it runs alone and starts among the long
# ones until the file lists it, rather than in a part with the short ones
# and late.
#
#   -D PROGRAM=<file> -D WORKING_DIRECTORY=<dir> -D PROPERTIES=<list>
#   -D COSTS=<file> -D BY_CASE=ON|OFF -D CTEST_FILE=<file> -D TIMEOUT=<s>
#   -D ALONE_SECONDS=<s> -D PART_SECONDS=<s> [-D TOGETHER=<suite>,<suite>...]
#   [-D THREADS_SECONDS=<s>] [-D UNLISTED=<s>]
cmake_minimum_required(VERSION 3.25)

# A group of cases is named after its program as well, since two programs
# may have suites of the same name ("game_state_tests:MenuTest.*"); a case
# keeps its own name.
get_filename_component(program_name "${PROGRAM}" NAME)
# A case missing from the costs file is taken to be this long.
set(short_case 0.2)
if(NOT "${UNLISTED}" STREQUAL "")
  set(short_case ${UNLISTED})
endif()
string(REPLACE "," ";" together "${TOGETHER}")
# FIXTURE=<word>,<fixture>: the suites whose names hold the word require it.
set(fixture_word "")
set(fixture_name "")
if(NOT "${FIXTURE}" STREQUAL "")
  string(REPLACE "," ";" fixture_pair "${FIXTURE}")
  list(GET fixture_pair 0 fixture_word)
  list(GET fixture_pair 1 fixture_name)
endif()

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  TIMEOUT ${TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${listing_errors}")
endif()

# The recorded durations: "<suite>.<case> <runs> <seconds>" a line.
if(EXISTS "${COSTS}")
  file(STRINGS "${COSTS}" cost_lines)
  foreach(line IN LISTS cost_lines)
    if(line MATCHES "^([^ ]+) [0-9]+ ([0-9.]+)$")
      set("cost_${CMAKE_MATCH_1}" ${CMAKE_MATCH_2})
    endif()
  endforeach()
endif()

# Suites in their order, each with its cases.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  # Typed and value-parameterised tests follow their names with a comment.
  string(REGEX REPLACE "  *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("cases_${suite}")
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    list(APPEND "cases_${suite}" "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(script "")
# Set while a case that keeps the drawing threads is registered.
set(draw_threads FALSE)
# add_test for the cases of one process. A single case keeps the skip check
# of CTest's own discovery ("[  SKIPPED ]" marks it skipped); a group does
# not, so that a skipped case cannot hide a failed one beside it.
macro(register name filter seconds single)
  string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
  set(props WORKING_DIRECTORY "${WORKING_DIRECTORY}" ${PROPERTIES})
  if(draw_threads)
    list(TRANSFORM props REPLACE "LP_NUM_THREADS=set:0" "LP_NUM_THREADS=unset:")
  endif()
  if(${single})
    list(APPEND props SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
  if(${seconds} GREATER 0)
    list(APPEND props COST ${seconds})
  endif()
  if(NOT fixture_word STREQUAL "" AND "${name}" MATCHES "${fixture_word}")
    list(APPEND props FIXTURES_REQUIRED "${fixture_name}")
  endif()
  set(quoted "")
  foreach(p IN LISTS props)
    string(APPEND quoted " [==[${p}]==]")
  endforeach()
  string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES${quoted})\n")
endmacro()

# Seconds ("12.34") as whole tenths: CMake's arithmetic is integral.
function(tenths_of seconds out)
  if(seconds MATCHES "^([0-9]*)\\.([0-9])")
    set(whole "${CMAKE_MATCH_1}")
    set(tenth "${CMAKE_MATCH_2}")
  elseif(seconds MATCHES "^([0-9]+)$")
    set(whole "${CMAKE_MATCH_1}")
    set(tenth 0)
  else()
    message(FATAL_ERROR "not a duration: ${seconds}")
  endif()
  if(whole STREQUAL "")
    set(whole 0)
  endif()
  math(EXPR value "${whole} * 10 + ${tenth}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
math(EXPR part_limit "${PART_SECONDS} * 10")

foreach(suite IN LISTS suites)
  set(cases ${cases_${suite}})
  list(LENGTH cases case_count)
  if(suite IN_LIST together AND case_count GREATER 1)
    # One process, whose cost is the sum of its cases' (an unlisted case
    # checks the run the others made: a short one).
    set(together_tenths 0)
    foreach(case IN LISTS cases)
      set(seconds 0.2)
      if(DEFINED "cost_${suite}.${case}")
        set(seconds ${cost_${suite}.${case}})
      endif()
      tenths_of(${seconds} tenths)
      math(EXPR together_tenths "${together_tenths} + ${tenths}")
    endforeach()
    math(EXPR whole "${together_tenths} / 10")
    math(EXPR tenth "${together_tenths} % 10")
    register("${program_name}:${suite}.*" "${suite}.*" "${whole}.${tenth}" FALSE)
    continue()
  endif()
  # The cases that run alone, then the rest in parts of about PART_SECONDS,
  # in the cases' order.
  set(rest_count 0)
  set(part_count 0)
  set(part_tenths 0)
  foreach(case IN LISTS cases)
    set(name "${suite}.${case}")
    # A listed case that runs alone takes its cost from CTest's record of
    # durations (started from the costs file), which a COST would override;
    # an unlisted one is given its assumed time.
    set(alone_cost ${short_case})
    if(DEFINED "cost_${name}")
      set(seconds ${cost_${name}})
      set(alone_cost 0)
    else()
      set(seconds ${short_case})
    endif()
    if(BY_CASE OR case_count EQUAL 1 OR seconds GREATER_EQUAL ALONE_SECONDS)
      if(THREADS_SECONDS GREATER 0 AND seconds GREATER_EQUAL THREADS_SECONDS)
        set(draw_threads TRUE)
      endif()
      register("${name}" "${name}" ${alone_cost} TRUE)
      set(draw_threads FALSE)
      continue()
    endif()
    tenths_of(${seconds} tenths)
    math(EXPR after "${part_tenths} + ${tenths}")
    if(part_count EQUAL 0 OR after GREATER part_limit)
      math(EXPR part_count "${part_count} + 1")
      set("part_${part_count}")
      set("part_tenths_${part_count}" 0)
      set(part_tenths 0)
    endif()
    list(APPEND "part_${part_count}" "${case}")
    math(EXPR part_tenths "${part_tenths} + ${tenths}")
    set("part_tenths_${part_count}" ${part_tenths})
    math(EXPR rest_count "${rest_count} + 1")
  endforeach()
  if(part_count EQUAL 0)
    continue()
  endif()
  foreach(i RANGE 1 ${part_count})
    set(members ${part_${i}})
    math(EXPR whole "${part_tenths_${i}} / 10")
    math(EXPR tenth "${part_tenths_${i}} % 10")
    set(seconds "${whole}.${tenth}")
    list(LENGTH members member_count)
    if(member_count EQUAL 1)
      register("${suite}.${members}" "${suite}.${members}" ${seconds} TRUE)
    elseif(part_count EQUAL 1 AND rest_count EQUAL case_count)
      register("${program_name}:${suite}.*" "${suite}.*" ${seconds} FALSE)
    else()
      list(TRANSFORM members PREPEND "${suite}.")
      string(JOIN ":" filter ${members})
      register("${program_name}:${suite}.*(${i}/${part_count})" "${filter}" ${seconds} FALSE)
    endif()
  endforeach()
endforeach()

file(WRITE "${CTEST_FILE}" "${script}")
