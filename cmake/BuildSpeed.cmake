# What makes a build quicker without changing what it builds; the editor's
# build and the fuzz build both include it.

# Unity builds compile the source files of a library, and the test files of
# an area, several at a time as one unit, so the headers they share are read
# and the templates they share are instantiated once per batch. Files of one
# batch share one scope: a file-local helper needs a name no neighbour uses.
# Turn it off (-DRT9_UNITY_BUILD=OFF) to recompile a single file alone while
# editing it, and to check that every file includes what it uses. Eight
# sources a batch build the libraries as quickly as sixteen do on two cores,
# leave more units to share among more cores, and recompile fewer files after
# an edit.
option(RT9_UNITY_BUILD "Compile source and test files in batches" ON)
set(RT9_UNITY_BATCH_SIZE 8 CACHE STRING "Test files per unity batch")
set(RT9_UNITY_SOURCE_BATCH_SIZE 8 CACHE STRING "Library source files per unity batch")
# A library's batches are made folder by folder, so a file added to one
# folder moves the batch boundaries of that folder only and cannot bring two
# other folders' file-local names together.
function(rt9_compile_in_batches target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${RT9_UNITY_BUILD} UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(SORT sources)
  set(folder "")
  set(count 0)
  foreach(source IN LISTS sources)
    get_filename_component(dir "${source}" DIRECTORY)
    if(NOT dir STREQUAL folder)
      set(folder "${dir}")
      set(count 0)
    endif()
    math(EXPR batch "${count} / ${RT9_UNITY_SOURCE_BATCH_SIZE}")
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
    string(MAKE_C_IDENTIFIER "${rel}_${batch}" group)
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
    math(EXPR count "${count} + 1")
  endforeach()
endfunction()

# The compiler cache makes a repeated build on the same machine quick. It
# caches the compiles that use a precompiled header only with these
# sloppiness settings, so they go with every call rather than with a
# machine's own ccache configuration. In depend mode a compile the cache does
# not hold yet costs little more than the compile alone: the cache reads the
# compiler's dependency list instead of running the preprocessor first.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1
    "${CCACHE_PROGRAM}")
endif()

# A faster linker where it is installed (scripts/setup.sh installs it): the
# tests link a dozen programs against the whole library, each in a fraction of
# the time the default linker takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld RT9_HAS_LLD)
if(RT9_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# The Qt and standard headers nearly every file of the widget-free core reads,
# precompiled once for the core's library (and for the fuzz build's copy).
set(RT9_CORE_PRECOMPILED_HEADERS
  <QByteArray> <QString> <QStringList> <QList> <QObject> <QTimer> <vector> <array> <functional>)
