# How the build keeps its time down. Nearly every file reads the same standard library, fmt,
# GoogleTest and Qt headers and emits the same inline code (the records' implicit constructors,
# the containers of records), so:
# - each kind of target precompiles those headers once, and its siblings with the same flags
#   reuse that header (huddle_precompile / huddle_reuse_precompiled);
# - the sources compile in batches of a few files (CMake's unity build), so the shared headers
#   are read and their inline code generated once a batch instead of once a file. The test
#   programs batch by size. The libraries' files keep same-named helpers in anonymous namespaces,
#   where a batch could make a call ambiguous or, worse, quietly pick another file's helper: they
#   batch only as cmake/unity_groups.cmake lists (written by scripts/unity_groups.py, which
#   groups only files that share no such name), and a file listed nowhere compiles alone;
# - lld links, when it is installed (scripts/install-deps.sh installs it), except in a tree
#   optimised across files (the benchmarks' tree).
# A test file that cannot share a batch (the same helper name as another file's, in an anonymous
# namespace) is compiled alone: huddle_unity_alone below.

option(HUDDLE_PCH "Precompile the standard library, fmt, GoogleTest and Qt headers" ON)
option(HUDDLE_UNITY_BUILD "Compile the sources in batches of a few files" ON)
set(HUDDLE_UNITY_BATCH 8 CACHE STRING "Files compiled together in one batch")

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld HUDDLE_HAVE_LLD)
# lld cannot link GCC's link-time code, so a tree optimised across files links with the default.
if(HUDDLE_HAVE_LLD AND NOT CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  add_link_options(-fuse-ld=lld)
endif()

# The headers every kind of file reads: the core and its tests (no Qt) and the windows.
set(HUDDLE_PCH_STD
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdlib> <cstring> <deque> <exception>
  <filesystem> <fstream> <functional> <initializer_list> <iterator> <limits> <map> <memory>
  <optional> <random> <set> <span> <sstream> <stdexcept> <string> <string_view> <system_error>
  <tuple> <utility> <vector>
  <fmt/core.h>)
set(HUDDLE_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
set(HUDDLE_PCH_QT
  <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog> <QEvent> <QFont>
  <QFontDatabase> <QFontMetrics> <QFormLayout> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout>
  <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar>
  <QMouseEvent> <QObject> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QScrollBar>
  <QShowEvent> <QSignalBlocker> <QString> <QTabBar> <QTabWidget> <QTableView> <QTableWidget>
  <QTimer> <QVBoxLayout> <QWidget>)

# Precompiles the given groups of headers for target (a list of HUDDLE_PCH_* names).
function(huddle_precompile target)
  if(NOT HUDDLE_PCH)
    return()
  endif()
  set(headers)
  foreach(group ${ARGN})
    list(APPEND headers ${${group}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Uses the precompiled header of from, whose compile flags target shares.
function(huddle_reuse_precompiled target from)
  if(HUDDLE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

function(huddle_unity target)
  if(HUDDLE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${HUDDLE_UNITY_BATCH})
  endif()
endfunction()

# Keeps the given sources (paths relative to the calling folder) out of the batches.
function(huddle_unity_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Compiles target's sources in the batches cmake/unity_groups.cmake names (huddle_unity_group).
function(huddle_unity_by_group target)
  if(HUDDLE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

# One batch of library sources (paths relative to src/); library is the target's short name.
function(huddle_unity_group library group)
  set_source_files_properties(${ARGN} PROPERTIES UNITY_GROUP ${group})
endfunction()
