# The X harness that drives the real executable: used by the on-screen tests
# and by the benchmarks.
find_package(X11 REQUIRED)
add_library(xharness STATIC ${CMAKE_CURRENT_LIST_DIR}/x_session.h ${CMAKE_CURRENT_LIST_DIR}/x_session.cpp)
target_include_directories(xharness PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../support)
target_link_libraries(xharness PUBLIC slogi_core slogi_xprop X11::X11 X11::Xtst)
target_compile_definitions(xharness PRIVATE SLOGI_EXE="$<TARGET_FILE:slogi>")
add_dependencies(xharness slogi)
