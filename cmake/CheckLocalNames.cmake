# The local-names check (ctest: local-names): fails when two source files of one library define
# the same file-local name. The libraries are unity builds (CMakeLists.txt, ui_unity): a batch of
# files is one translation unit, so a name local to one file is local to its whole batch. Two
# such names of equal type fail to build once their files share a batch; two functions of one
# name but different parameters do not: they become overloads of each other and a call may
# silently pick the other file's. Which files share a batch changes as files come and go, so
# every pair within a library counts, batched together today or not.
#
# A file-local name is one declared at namespace scope of a .cpp file
#   - inside an anonymous namespace (function, variable, class, enum, type alias), or
#   - with `static` (function, variable), or
#   - as a `const` or `constexpr` variable (internal linkage without `extern`), or
#   - by Q_GLOBAL_STATIC.
# Operators are left out (overloads for different types are their purpose). The reading is
# textual: comments, literals and preprocessor lines are dropped and every brace group that is
# not a namespace is folded away, which leaves the declarations at namespace scope.
#
# Run as: cmake -DUI_LOCAL_NAMES_LIST=<file> -P CheckLocalNames.cmake
# Each line of the list file is "<library>|<folder>|<source>;<source>;..." (sources relative to
# the folder, or absolute; the list file's own folder when the folder is empty). Only .cpp
# files are read. UI_LOCAL_NAMES_ROOT, when given, shortens the file names in the report.
cmake_minimum_required(VERSION 3.16)

if(NOT UI_LOCAL_NAMES_LIST OR NOT EXISTS "${UI_LOCAL_NAMES_LIST}")
  message(FATAL_ERROR "no list of libraries given (UI_LOCAL_NAMES_LIST)")
endif()
get_filename_component(list_dir "${UI_LOCAL_NAMES_LIST}" DIRECTORY)

set(ws "[ \t\r\n]")
set(ident "[A-Za-z_][A-Za-z0-9_]*")

# The text of a source with comments, literals, preprocessor lines and line continuations
# removed, braces of namespaces kept and every other brace group folded to "@". `ok` is false
# when the braces do not pair.
function(fold_source path out_text out_ok)
  file(READ "${path}" text)
  # Comments and literals, whichever starts first (a quote in a comment, a comment marker in a
  # string). Every one becomes a blank.
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/"
         " " text "${text}")
  string(REGEX REPLACE "\\\\\n" " " text "${text}")
  string(REGEX REPLACE "(^|\n)${ws}*#[^\n]*" "\n" text "${text}")
  # What could be read as list syntax by CMake itself, or is used as a marker below.
  string(REPLACE "\\" " " text "${text}")
  string(REPLACE "@" " " text "${text}")
  string(REPLACE "`" " " text "${text}")
  string(REPLACE ";" "`" text "${text}")
  set(ok TRUE)
  set(rounds 0)
  while(text MATCHES "[{}]")
    math(EXPR rounds "${rounds} + 1")
    if(rounds GREATER 200)
      set(ok FALSE)
      break()
    endif()
    set(before "${text}")
    # A namespace (or extern "C") whose body holds no brace any more is opened up between
    # markers; once none is left, every other innermost group is folded.
    string(REGEX REPLACE "namespace${ws}+([A-Za-z_][A-Za-z0-9_:]*)${ws}*{([^{}]*)}"
           "`NSBEGIN:\\1`\\2`NSEND`" text "${text}")
    string(REGEX REPLACE "namespace${ws}*{([^{}]*)}" "`NSBEGIN:`\\1`NSEND`" text "${text}")
    string(REGEX REPLACE "extern${ws}*{([^{}]*)}" "`NSBEGIN:extern`\\1`NSEND`" text "${text}")
    if(text STREQUAL before)
      string(REGEX REPLACE "{[^{}]*}" "@`" text "${text}")
    endif()
    if(text STREQUAL before)
      set(ok FALSE)
      break()
    endif()
  endwhile()
  # Square brackets are list syntax to CMake; no brace is left to be confused with them.
  string(REPLACE "[" "{" text "${text}")
  string(REPLACE "]" "}" text "${text}")
  set(${out_text} "${text}" PARENT_SCOPE)
  set(${out_ok} ${ok} PARENT_SCOPE)
endfunction()

# The name a declaration at namespace scope makes local to its file, or an empty text.
# `anonymous`: the declaration lies in an anonymous namespace.
function(local_name decl anonymous out_name)
  set(${out_name} "" PARENT_SCOPE)
  string(REGEX REPLACE "@$" " @" decl "${decl}")
  string(STRIP "${decl}" decl)
  # Attributes, template heads and template arguments (the type of a declaration only).
  string(REGEX REPLACE "{{[^{}]*}}" " " decl "${decl}")
  string(REGEX REPLACE "__attribute__${ws}*\\(\\(([^()]|\\([^()]*\\))*\\)\\)" " " decl "${decl}")
  foreach(i RANGE 4)
    string(REGEX REPLACE "<[^<>]*>" " " decl "${decl}")
  endforeach()
  string(REGEX REPLACE "^template${ws}*" "" decl "${decl}")
  # Q_GLOBAL_STATIC(Type, name[, arguments]) defines a file-local accessor.
  if(decl MATCHES "^Q_GLOBAL_STATIC(_WITH_ARGS)?${ws}*\\([^,]*,${ws}*(${ident})")
    set(${out_name} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    return()
  endif()
  # Macros spelled in capitals ahead of a declaration (Q_DECLARE_METATYPE(...) ends without a
  # semicolon, so its text leads the next declaration).
  foreach(i RANGE 4)
    string(REGEX REPLACE "^[A-Z][A-Z0-9_]*${ws}*\\(([^()]|\\([^()]*\\))*\\)${ws}*" "" decl "${decl}")
  endforeach()
  if(decl STREQUAL "" OR decl MATCHES "^(using${ws}+namespace|static_assert|friend|extern|typedef${ws}+struct${ws}*@)([^A-Za-z0-9_]|$)"
     OR decl MATCHES "(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)")
    return()
  endif()
  if(decl MATCHES "^using${ws}+(${ident})${ws}*=")
    if(anonymous)
      set(${out_name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
    return()
  endif()
  # A class, struct, union or enum with its body (a forward declaration names it too).
  if(decl MATCHES "^(class|struct|union|enum|enum${ws}+class|enum${ws}+struct)${ws}+(${ident})${ws}*(final${ws}*)?(:[^@=]*)?(@|$)")
    if(anonymous)
      set(${out_name} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    endif()
    return()
  endif()
  # A function or a variable: the declarator ends at the first "(", "=", or body.
  set(is_variable TRUE)
  set(head "${decl}")
  if(decl MATCHES "^([^(=@]*)([(=@]?)")
    set(head "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2 STREQUAL "(")
      set(is_variable FALSE)
    endif()
  endif()
  string(REGEX REPLACE "(${ws}*{[^{}]*})+${ws}*$" "" head "${head}") # array bounds
  string(STRIP "${head}" head)
  if(NOT head MATCHES "(^|[^A-Za-z0-9_:])(${ident})$")
    return()
  endif()
  set(name "${CMAKE_MATCH_2}")
  string(LENGTH "${head}" head_length)
  string(LENGTH "${name}" name_length)
  math(EXPR prefix_length "${head_length} - ${name_length}")
  string(SUBSTRING "${head}" 0 ${prefix_length} prefix)
  string(STRIP "${prefix}" prefix)
  if(prefix STREQUAL "" OR prefix MATCHES "::$|~$"
     OR name MATCHES "^(void|int|char|bool|auto|const|constexpr|static|inline|unsigned|signed|long|short|float|double)$")
    return() # a member defined out of its class, a constructor call, or no declaration at all
  endif()
  set(word_start "(^|[^A-Za-z0-9_])")
  set(word_end "([^A-Za-z0-9_]|$)")
  set(local ${anonymous})
  if(prefix MATCHES "${word_start}static${word_end}")
    set(local TRUE)
  elseif(is_variable AND NOT prefix MATCHES "${word_start}(extern|inline)${word_end}")
    # A const object: `const T name`, `T *const name`; not a pointer to const (`const T *name`).
    if(prefix MATCHES "${word_start}constexpr${word_end}"
       OR (prefix MATCHES "${word_start}const${word_end}" AND NOT prefix MATCHES "[*&]$"))
      set(local TRUE)
    endif()
  endif()
  if(local)
    set(${out_name} "${name}" PARENT_SCOPE)
  endif()
endfunction()

# The file-local names of one source, each once, qualified by their named namespaces.
function(local_names path out_names out_ok)
  fold_source("${path}" text ok)
  set(names "")
  set(scopes "")
  if(ok)
    string(REPLACE "`" ";" decls "${text}")
    foreach(decl IN LISTS decls)
      string(STRIP "${decl}" decl)
      if(decl STREQUAL "")
        continue()
      elseif(decl MATCHES "^NSBEGIN:(.*)$")
        list(APPEND scopes "<${CMAKE_MATCH_1}>")
        continue()
      elseif(decl STREQUAL "NSEND")
        list(POP_BACK scopes)
        continue()
      endif()
      set(anonymous FALSE)
      if("<>" IN_LIST scopes)
        set(anonymous TRUE)
      endif()
      local_name("${decl}" ${anonymous} name)
      if(NOT name STREQUAL "")
        set(qualified "")
        foreach(scope IN LISTS scopes)
          if(NOT scope STREQUAL "<>" AND NOT scope STREQUAL "<extern>")
            string(REGEX REPLACE "^<(.*)>$" "\\1::" scope "${scope}")
            string(APPEND qualified "${scope}")
          endif()
        endforeach()
        list(APPEND names "${qualified}${name}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
  endif()
  set(${out_names} "${names}" PARENT_SCOPE)
  set(${out_ok} ${ok} PARENT_SCOPE)
endfunction()

file(STRINGS "${UI_LOCAL_NAMES_LIST}" libraries)
set(faults "")
set(file_count 0)
set(name_count 0)
set(library_names "")
foreach(entry IN LISTS libraries)
  # An entry's sources are separated by commas in the list file (a semicolon would split the
  # line here).
  if(NOT entry MATCHES "^([^|]+)\\|([^|]*)\\|(.*)$")
    continue()
  endif()
  set(library "${CMAKE_MATCH_1}")
  set(folder "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" sources "${CMAKE_MATCH_3}")
  if(folder STREQUAL "")
    set(folder "${list_dir}")
  endif()
  list(APPEND library_names "${library}")
  set(seen_names "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${folder}/${source}")
    endif()
    if(NOT EXISTS "${source}" OR source MATCHES "_autogen/")
      continue()
    endif()
    set(shown "${source}")
    if(UI_LOCAL_NAMES_ROOT)
      file(RELATIVE_PATH shown "${UI_LOCAL_NAMES_ROOT}" "${source}")
    endif()
    math(EXPR file_count "${file_count} + 1")
    local_names("${source}" names ok)
    if(NOT ok)
      list(APPEND faults "${library}: ${shown}: its braces do not pair, it cannot be read")
      continue()
    endif()
    foreach(name IN LISTS names)
      math(EXPR name_count "${name_count} + 1")
      string(MAKE_C_IDENTIFIER "${name}" key)
      if(NOT DEFINED files_of_${key})
        list(APPEND seen_names "${name}")
      endif()
      list(APPEND files_of_${key} "${shown}")
    endforeach()
  endforeach()
  foreach(name IN LISTS seen_names)
    string(MAKE_C_IDENTIFIER "${name}" key)
    list(LENGTH files_of_${key} n)
    if(n GREATER 1)
      list(JOIN files_of_${key} ", " where)
      list(APPEND faults "${library}: ${name} in ${where}")
    endif()
    unset(files_of_${key})
  endforeach()
endforeach()

if(file_count EQUAL 0)
  message(FATAL_ERROR "no source file found in the libraries of ${UI_LOCAL_NAMES_LIST}")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "file-local names defined in more than one file of a library (a unity "
                      "batch is one translation unit: give each its own name):\n  ${text}")
endif()
list(JOIN library_names ", " libraries_text)
message(STATUS "local names: ${name_count} in ${file_count} files of ${libraries_text}, each "
               "defined in one file of its library")
