# Sources of the lighting program: start-up, key dispatch and screens.
set(LIGHTING_PROGRAM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/vorlan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/batch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrnmove.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scrndata.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vrlscrns.cpp
)
