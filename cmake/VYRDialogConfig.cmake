include(${CMAKE_CURRENT_LIST_DIR}/VYRDialogTargets.cmake)
