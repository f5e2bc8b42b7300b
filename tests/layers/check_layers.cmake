# Checks that every source of the console and of both programs includes only
# headers of its own layer or of the layers below it:
#
#   console/text  <-  console/screen  <-  console/widgets
#   console/text  <-  console/screen  <-  console/terminal
#   console/text  <-  console/screen  <-  console/print  <-  P/screens
#   console/text  <-  P/tables  <-  P/engine  <-  P/file          (P = lighting, envelope)
#   console/widgets, console/print, P/file  <-  P/screens  <-  P/app
#
# The terminal back end is included by the programs' main.cpp alone, and the
# two programs never include each other. Every source must sit in a layer
# folder. Run as: cmake -DROOT=<source tree> [-DONLY=<one source>] -P check_layers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(allowed_console/text console/text)
set(allowed_console/screen console/text console/screen)
set(allowed_console/widgets console/text console/screen console/widgets)
set(allowed_console/terminal console/text console/screen console/terminal)
set(allowed_console/print console/text console/screen console/print)
foreach(p lighting envelope)
  set(allowed_${p}/tables console/text ${p}/tables)
  set(allowed_${p}/engine ${allowed_${p}/tables} ${p}/engine)
  set(allowed_${p}/file ${allowed_${p}/engine} ${p}/file)
  set(allowed_${p}/screens console/text console/screen console/widgets console/print ${p}/tables ${p}/engine
      ${p}/file ${p}/screens)
  set(allowed_${p}/app ${allowed_${p}/screens} ${p}/app)
endforeach()

file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/console/*.cpp ${ROOT}/console/*.h
     ${ROOT}/lighting/*.cpp ${ROOT}/lighting/*.h
     ${ROOT}/envelope/*.cpp ${ROOT}/envelope/*.h)
if(ONLY)
  set(sources ${ONLY})  # one source of the tree, for the check's own tests
endif()

set(faults 0)
foreach(source ${sources})
  string(REGEX MATCH "^[a-z]+/[a-z]+" layer ${source})
  if(NOT DEFINED allowed_${layer} OR NOT source MATCHES "^[a-z]+/[a-z]+/[^/]+$")
    message(STATUS "layer fault: ${source}: not in a layer folder")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(allowed ${allowed_${layer}})
  if(source MATCHES "/app/main\\.cpp$")
    list(APPEND allowed console/terminal)
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    string(REGEX MATCH "^[a-z]+/[a-z]+" target_layer "${header}")
    list(FIND allowed "${target_layer}" found)
    if(found EQUAL -1)
      message(STATUS "layer fault: ${source}: includes \"${header}\", which layer ${layer} may not use")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers")
endif()
message(STATUS "${count} sources keep to their layers")
