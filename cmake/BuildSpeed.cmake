# What makes a build quicker without changing what it builds; the editor's
# build and the fuzz build both include it.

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
