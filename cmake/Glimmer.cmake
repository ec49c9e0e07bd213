# Small helpers so that every folder's CMakeLists stays a few lines long.
include(GoogleTest)
find_package(GTest REQUIRED)

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(glimmer_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# glimmer_library(NAME name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose public include root is the repository root, so headers are
# included by their folder path ("engine/object/GameObject.h").
function(glimmer_library)
  cmake_parse_arguments(GL "" "NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${GL_NAME} STATIC ${GL_SOURCES})
  target_include_directories(${GL_NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${GL_NAME} PUBLIC ${GL_PUBLIC_LIBS} PRIVATE ${GL_PRIVATE_LIBS})
endfunction()

# glimmer_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest program; each of its tests becomes one ctest entry.
function(glimmer_test)
  cmake_parse_arguments(GT "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${GT_NAME} ${GT_SOURCES})
  target_link_libraries(${GT_NAME} PRIVATE ${GT_LIBS} glimmer_test_assets GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${GT_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GLIMMER_ASSET_DIR=${GLIMMER_ASSET_DIR}")
endfunction()
