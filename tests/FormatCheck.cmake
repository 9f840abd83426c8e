# Runs the formatter as a dry run over the tracked C++ files of src/, tests/
# and bench/, and fails naming every file it would change.
#   cmake -DSOURCE_DIR=<repo> [-DCLANG_FORMAT=<path>] -P FormatCheck.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "FormatCheck: pass -DSOURCE_DIR=<repository root>")
endif()

# A missing formatter is a failure, not a pass: scripts/setup.sh installs it.
if(NOT CLANG_FORMAT)
  find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
endif()
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "FormatCheck: clang-format not found; install it with scripts/setup.sh "
                      "(Debian package clang-format) or pass -DCLANG_FORMAT=<path>")
endif()

set(dirs src tests bench)
set(files)
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} ls-files -- ${dirs}
                  OUTPUT_VARIABLE tracked RESULT_VARIABLE git_result ERROR_QUIET)
endif()
if(GIT_EXECUTABLE AND git_result EQUAL 0)
  string(REPLACE "\n" ";" tracked "${tracked}")
  foreach(f IN LISTS tracked)
    # A tracked file deleted in the worktree is gone from the next commit too.
    if(f MATCHES "\\.(h|cpp)$" AND EXISTS ${SOURCE_DIR}/${f})
      list(APPEND files ${f})
    endif()
  endforeach()
else()
  # Not a git checkout (a source archive): every C++ file of the folders.
  foreach(d IN LISTS dirs)
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${d}/*.h ${SOURCE_DIR}/${d}/*.cpp)
    list(APPEND files ${found})
  endforeach()
endif()
if(NOT files)
  message(FATAL_ERROR "FormatCheck: no C++ files found under ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)

# One name per differing file; the formatter reports every differing spot.
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" spots "${errors}")
set(differing)
foreach(spot IN LISTS spots)
  string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" f "${spot}")
  list(APPEND differing ${f})
endforeach()
list(REMOVE_DUPLICATES differing)

if(differing)
  list(LENGTH differing count)
  list(JOIN differing "\n  " names)
  message(FATAL_ERROR "FormatCheck: ${count} file(s) differ from .clang-format:\n  ${names}\n"
                      "Fix with: clang-format -i <file>...")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "FormatCheck: ${CLANG_FORMAT} failed (${result}):\n${errors}")
endif()
list(LENGTH files count)
message(STATUS "FormatCheck: ${count} files formatted as .clang-format asks")
