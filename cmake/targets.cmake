# How a folder becomes a library, a program or a set of tests.

function(add_precompiled_header target)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  target_link_libraries(${target} PRIVATE fmt::fmt)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
  string(SHA256 sum "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION} ${GTest_VERSION}")
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT ${sum})
endfunction()

set(COMMON_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <numbers> <numeric> <optional> <set> <span> <string> <string_view> <tuple>
  <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
add_precompiled_header(common_pch ${COMMON_HEADERS})
add_precompiled_header(test_pch ${COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

function(use_project_settings target pch)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# A library of a folder's sources, without its main.cpp and without those that match EXCEPT.
function(add_folder_library target folder)
  cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/common_pch.cpp)
  use_project_settings(${target} common_pch)
endfunction()

add_custom_target(programs)

function(add_program target main)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    file(GLOB watched CONFIGURE_DEPENDS ${main})
    return()
  endif()
  add_executable(${target} ${main})
  use_project_settings(${target} common_pch)
  target_link_libraries(${target} PRIVATE ${ARGN})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
  target_compile_definitions(${target} PRIVATE ZUBO_VERSION="${PROJECT_VERSION}")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(${target} layers assets)
  add_dependencies(programs ${target})
endfunction()

# The program FOLDER_tests, from the tests under tests/FOLDER, on the support of SUPPORT (by default
# the whole of tests/support) and the libraries that follow.
function(add_folder_tests folder)
  cmake_parse_arguments(ARG "" "SUPPORT" "" ${ARGN})
  if(NOT ARG_SUPPORT)
    set(ARG_SUPPORT test_support)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${folder}_tests ${sources})
  use_project_settings(${folder}_tests test_pch)
  target_link_libraries(${folder}_tests PRIVATE ${ARG_SUPPORT} ${ARG_UNPARSED_ARGUMENTS})
  add_dependencies(${folder}_tests layers assets)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    TEST_PREFIX ${folder}. NO_PRETTY_VALUES)
endfunction()
