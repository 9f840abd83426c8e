# Checks every #include under src/ against the include rules below and the
# exceptions listed in tests/AllowedEdges.txt; fails naming file and line.
#   cmake -DSOURCE_DIR=<repo> -P DependencyCheck.cmake
#
# The rules (paths relative to src/; a folder is the first part of a path):
#  1. Includes of our own files are in quotes and name a file under src/
#     ("folder/File.h").
#  2. engine/ includes no game folder, and SDL headers are included only in
#     engine/sdl/: the engine stays a layer of its own.
#     The outside libraries stay in their rooms as well: libcurl only in
#     engine/net/curl/, the HTTP server library only in
#     services/backend/server/, libpqxx only in services/backend/postgres/ and
#     SQLite only in services/backend/SqliteStore.cpp, so each can be swapped
#     in one place and the game never links the service's server parts.
#  3. The sources of core/boot/, the composition root, may include any
#     folder: they wire everything together. Its headers, included all over,
#     keep the header rule below.
#  4. Views are the view rooms: ui/**, stations/**, presentation/** but for
#     the day's clock in presentation/daylight/ (its *Helper* files, the lights
#     and shades the clock drives, are views), and content/** (the builders of
#     the views' templates) but for content/manifests/ (the sprite and sound
#     lists); and, in any folder, every *UI.h / *Window.h with its .cpp. A
#     *Catalog, *Model or *Config file (tables, saved rows) is logic even in a
#     view room. Views may include anything.
#     Any other file is logic: it includes no
#     view of another folder, and a logic header includes no view at all.
#     Logic tells views through events; it calls a view directly only where
#     the game's design names that call.
#  5. The outside services (services/**) and the ads (shop/ads/**) include
#     no view at all, not even of their own folder. engine/net falls under
#     rule 2 like all of engine/: it names no game folder. The HTTP library
#     (<curl/...>) is included only in engine/net/curl/.
#  6. Each such direct call is an exception: one line "<file> <header>
#     <reason>" in tests/AllowedEdges.txt. The list may only shrink: a listed
#     edge that the code no longer has, or that the rules now allow, fails too.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "DependencyCheck: pass -DSOURCE_DIR=<repository root>")
endif()
set(allowed_file tests/AllowedEdges.txt)

# The characters that would split or quote a CMake list, made harmless.
macro(neutralise_list_chars var)
  foreach(c ";" "[" "]" "\\")
    string(REPLACE "${c}" "_" ${var} "${${var}}")
  endforeach()
endmacro()

# --- the listed exceptions: "<file> <header> <reason>"
set(allowed_keys)
set(problems)
if(NOT EXISTS ${SOURCE_DIR}/${allowed_file})
  list(APPEND problems "${allowed_file}: missing (it lists the allowed exceptions, even when there is none)")
else()
  file(READ ${SOURCE_DIR}/${allowed_file} text)
  neutralise_list_chars(text)
  string(REPLACE "\n" ";" lines "${text}")
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^(src/[^ \t]+)[ \t]+([^ \t]+)[ \t]+[^ \t]")
      list(APPEND problems "${allowed_file}:${n}: not \"<file> <included header> <reason>\"")
      continue()
    endif()
    set(key "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
    if(DEFINED allowed_line_${key})
      list(APPEND problems "${allowed_file}:${n}: lists ${key} twice (first at line ${allowed_line_${key}})")
      continue()
    endif()
    set(allowed_line_${key} ${n})
    list(APPEND allowed_keys "${key}")
  endforeach()
endif()

function(is_view path out)
  set(view FALSE)
  if(path MATCHES "(UI|Window)\\.(h|cpp)$")
    set(view TRUE)
  elseif(path MATCHES "(Catalog|Model|Config)\\.(h|cpp)$")
    # Tables and saved rows are logic in every room.
  elseif(path MATCHES "^(ui|stations)/")
    set(view TRUE)
  elseif(path MATCHES "^presentation/daylight/[^/]*Helper[^/]*$")
    # The lights, animators and shades that the day's clock drives.
    set(view TRUE)
  elseif(path MATCHES "^presentation/" AND NOT path MATCHES "^presentation/daylight/")
    set(view TRUE)
  elseif(path MATCHES "^content/" AND NOT path MATCHES "^content/manifests/")
    set(view TRUE)
  endif()
  set(${out} ${view} PARENT_SCOPE)
endfunction()

# --- every include of every C++ file under src/
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
list(SORT files)
set(include_count 0)
foreach(rel IN LISTS files)
  set(file src/${rel})
  file(READ ${SOURCE_DIR}/${file} content)
  # Only the part up to the last include line matters.
  string(FIND "${content}" "include" last REVERSE)
  if(last EQUAL -1)
    continue()
  endif()
  string(SUBSTRING "${content}" 0 ${last} head)
  string(SUBSTRING "${content}" ${last} -1 tail)
  string(FIND "${tail}" "\n" eol)
  if(NOT eol EQUAL -1)
    string(SUBSTRING "${tail}" 0 ${eol} tail)
  endif()
  string(APPEND head "${tail}")
  neutralise_list_chars(head)
  string(REPLACE "\n" ";" lines "${head}")

  string(REGEX MATCH "^[^/]+" folder "${rel}")
  is_view(${rel} file_is_view)
  set(file_is_header FALSE)
  if(rel MATCHES "\\.h$")
    set(file_is_header TRUE)
  endif()

  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    math(EXPR include_count "${include_count} + 1")
    set(quote "${CMAKE_MATCH_1}")
    set(inc "${CMAKE_MATCH_2}")
    set(rule "")
    if(inc MATCHES "^SDL")
      if(NOT rel MATCHES "^engine/sdl/")
        set(rule "an SDL header outside src/engine/sdl/")
      endif()
    elseif(inc MATCHES "^curl/")
      if(NOT rel MATCHES "^engine/net/curl/")
        set(rule "the HTTP library outside src/engine/net/curl/")
      endif()
    elseif(inc MATCHES "^curl/" AND NOT rel MATCHES "^engine/net/curl/")
      set(rule "libcurl outside src/engine/net/curl/")
    elseif(inc MATCHES "^httplib\\.h$" AND NOT rel MATCHES "^services/backend/server/")
      set(rule "the HTTP server library outside src/services/backend/server/")
    elseif(inc MATCHES "^pqxx/" AND NOT rel MATCHES "^services/backend/postgres/")
      set(rule "libpqxx outside src/services/backend/postgres/")
    elseif(inc MATCHES "^sqlite3\\.h$" AND NOT rel STREQUAL "services/backend/SqliteStore.cpp")
      set(rule "SQLite outside src/services/backend/SqliteStore.cpp")
    elseif(quote STREQUAL "<")
      if(inc MATCHES "/" AND EXISTS ${SOURCE_DIR}/src/${inc})
        set(rule "a file of src/ in angle brackets (write it in quotes)")
      endif()
    else()
      string(REGEX MATCH "^[^/]+" inc_folder "${inc}")
      is_view(${inc} inc_is_view)
      if(NOT inc MATCHES "/" OR NOT EXISTS ${SOURCE_DIR}/src/${inc})
        set(rule "names no file under src/ (includes are written relative to src/)")
      elseif(folder STREQUAL "engine")
        if(NOT inc_folder STREQUAL "engine")
          set(rule "the engine includes a game folder")
        endif()
      elseif((rel MATCHES "^core/boot/" AND NOT file_is_header) OR file_is_view)
        # The composition root and views may include any folder.
      elseif(inc_is_view AND rel MATCHES "^(services|shop/ads)/")
        set(rule "the outside services and the ads include no view")
      elseif(inc_is_view AND file_is_header)
        set(rule "a logic header includes a view")
      elseif(inc_is_view AND NOT inc_folder STREQUAL folder)
        set(rule "logic includes a view of another folder")
      endif()
    endif()
    set(key "${file} ${inc}")
    if(rule STREQUAL "")
      if(DEFINED allowed_line_${key})
        list(APPEND problems "${allowed_file}:${allowed_line_${key}}: lists ${key}, which the rules allow now (${file}:${n}): delete the line")
        unset(allowed_line_${key})
      endif()
    elseif(DEFINED allowed_line_${key})
      set(used_${key} TRUE)
    else()
      list(APPEND problems "${file}:${n}: ${rule}: ${inc}")
    endif()
  endforeach()
endforeach()

foreach(key IN LISTS allowed_keys)
  if(DEFINED allowed_line_${key} AND NOT used_${key})
    list(APPEND problems "${allowed_file}:${allowed_line_${key}}: lists ${key}, which the code no longer has: delete the line")
  endif()
endforeach()

if(problems)
  list(LENGTH problems count)
  foreach(p IN LISTS problems)
    message(NOTICE "${p}")
  endforeach()
  message(NOTICE "
DependencyCheck failed: ${count} problem(s) above. What to do:
  * Logic tells views through events: raise an event (or reuse one such as
    CurrencyManager::OnCoinsChangedEvent or ProgressLockCatalog::OnProgressEvent),
    let the view listen to it, and drop the include.
  * A logic header needs no view: forward-declare the class, or move the enum
    to a view-free header and alias it in the view.
  * Only a direct view call that the game's design names may become an
    exception: add \"<file> <header> <why, and when the call runs>\" to
    ${allowed_file}, in the change that adds the call.
  * A line of ${allowed_file} that the code no longer needs: delete it. The
    list only shrinks.
  The rules and their reasons: tests/DependencyCheck.cmake. Run the check
  alone with: ctest --preset dev -R DependencyCheck
")
  message(FATAL_ERROR "DependencyCheck: ${count} include problem(s), listed above with what to do")
endif()
list(LENGTH files file_count)
list(LENGTH allowed_keys allowed_count)
message(STATUS "DependencyCheck: ${include_count} includes of ${file_count} files follow the rules (${allowed_count} listed exceptions)")
