enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
include(GoogleTest)

# Optimising the tests' own code takes longer than running it.
file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_compile_options(test_support PUBLIC -O0)
target_link_libraries(test_support PUBLIC host GTest::gmock PRIVATE PkgConfig::httplib OpenSSL::SSL)
add_dependencies(test_support content pellmoor_video sample_video)

# A program of its own makes the video that the tests play, so that they are no more linked to FFmpeg than the game is.
set(SAMPLE_VIDEO ${CMAKE_BINARY_DIR}/sample.mp4)
add_executable(make_sample_video tests/samples/make_sample_video.cpp)
target_link_libraries(make_sample_video PRIVATE PkgConfig::ffmpeg)
add_custom_command(OUTPUT ${SAMPLE_VIDEO} COMMAND make_sample_video ${SAMPLE_VIDEO} DEPENDS make_sample_video)
add_custom_target(sample_video DEPENDS ${SAMPLE_VIDEO})
set_property(SOURCE tests/support/sample_video.cpp PROPERTY COMPILE_DEFINITIONS SAMPLE_VIDEO="${SAMPLE_VIDEO}")

# tests/<module>/ is one program, linked to that module alone, so an include that points the wrong way fails here.
foreach(module engine host framework data gameflow analytics ads game)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${module}/*.cpp)
  if(sources)
    add_executable(${module}_tests ${sources})
    target_link_libraries(${module}_tests PRIVATE ${module} test_support GTest::gmock_main)
    gtest_discover_tests(${module}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
  endif()
endforeach()

# What the thread sanitizer runs. It does without the host, so that its preset has little to build.
file(GLOB thread_sources CONFIGURE_DEPENDS tests/threads/*.cpp)
file(GLOB store_sources CONFIGURE_DEPENDS src/host/store/*.cpp)
add_executable(thread_tests EXCLUDE_FROM_ALL ${thread_sources} ${store_sources} src/host/simulated_device.cpp
                                             src/host/channel/bounded_log.cpp)
target_compile_definitions(thread_tests PRIVATE SETTINGS_FILE="${CMAKE_SOURCE_DIR}/assets/settings.json")
# The test doubles that are headers alone.
target_include_directories(thread_tests PRIVATE tests)
target_link_libraries(thread_tests PRIVATE data SQLite::SQLite3 GTest::gtest_main)

add_test(NAME content COMMAND content_check)
add_test(NAME programs/content_check COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/content_check.sh)
add_test(NAME programs/playtest COMMAND ${CMAKE_SOURCE_DIR}/tests/programs/playtest.sh)

# The real window, on a virtual display. One at a time, because two could choose the same display.
file(GLOB window_sources CONFIGURE_DEPENDS tests/window/*.cpp)
add_executable(window_tests ${window_sources})
target_link_libraries(window_tests PRIVATE game test_support X11::X11 GTest::gmock_main)
add_dependencies(window_tests playtest)
set(virtual_display xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24")
add_test(NAME window COMMAND ${virtual_display} $<TARGET_FILE:window_tests>)
add_test(NAME programs/pellmoor COMMAND ${virtual_display} ${CMAKE_SOURCE_DIR}/tests/programs/pellmoor.sh)
set_tests_properties(window programs/pellmoor PROPERTIES RESOURCE_LOCK display TIMEOUT 300
  ENVIRONMENT LSAN_OPTIONS=print_suppressions=0:suppressions=${CMAKE_SOURCE_DIR}/tests/window/leaks.supp)

# Each script is a test. Those in tests/play/long/ are too slow for the sanitizers.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.play)
foreach(script IN LISTS scripts)
  add_test(NAME ${script} COMMAND playtest ${CMAKE_SOURCE_DIR}/tests/${script})
  if(script MATCHES "^play/long/")
    set_tests_properties(${script} PROPERTIES LABELS long)
  endif()
endforeach()

# Ends the driver just before a chosen rename, as a kill at that moment would.
add_library(exit_before_rename MODULE tests/stress/exit_before_rename.cpp)
set_target_properties(exit_before_rename PROPERTIES PREFIX "")
target_link_libraries(exit_before_rename PRIVATE ${CMAKE_DL_LIBS})

# Stands in for a disk that stops answering, and counts the frames drawn meanwhile.
add_library(hang_syncs MODULE tests/stress/hang_syncs.cpp)
set_target_properties(hang_syncs PROPERTIES PREFIX "")
target_link_libraries(hang_syncs PRIVATE ${CMAKE_DL_LIBS})
add_executable(close_window tests/stress/close_window.cpp)
target_link_libraries(close_window PRIVATE X11::X11)
add_test(NAME stress/disk_stops_answering COMMAND ${virtual_display} ${CMAKE_SOURCE_DIR}/tests/stress/disk_stops_answering.sh
                                          $<TARGET_FILE:pellmoor> $<TARGET_FILE:hang_syncs> $<TARGET_FILE:close_window>)
set_tests_properties(stress/disk_stops_answering PROPERTIES LABELS long RESOURCE_LOCK display)
add_test(NAME stress/start_on_silent_disk COMMAND ${virtual_display} ${CMAKE_SOURCE_DIR}/tests/stress/start_on_silent_disk.sh
                                          $<TARGET_FILE:pellmoor> $<TARGET_FILE:hang_syncs> $<TARGET_FILE:close_window>
                                          $<TARGET_FILE:playtest>)
set_tests_properties(stress/start_on_silent_disk PROPERTIES LABELS long RESOURCE_LOCK display)

# Stands in for a disk that stops answering the analytics log alone.
add_library(hang_writes MODULE tests/stress/hang_writes.cpp)
set_target_properties(hang_writes PROPERTIES PREFIX "")
target_link_libraries(hang_writes PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME stress/log_stops_answering COMMAND ${virtual_display} ${CMAKE_SOURCE_DIR}/tests/stress/log_stops_answering.sh
                                         $<TARGET_FILE:pellmoor> $<TARGET_FILE:playtest> $<TARGET_FILE:hang_syncs>
                                         $<TARGET_FILE:hang_writes>)
set_tests_properties(stress/log_stops_answering PROPERTIES LABELS long RESOURCE_LOCK display)

# A kill ends the process, so each of these takes several.
file(GLOB kill_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/kill_*.sh)
foreach(script IN LISTS kill_scripts)
  string(REGEX REPLACE "\\.sh$" "" name ${script})
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/${script} $<TARGET_FILE:playtest>
                                $<TARGET_FILE:exit_before_rename>)
endforeach()

# The short forms of the stress tests; docs/testing.md has the long ones.
function(add_stress_test name)
  add_test(NAME stress/${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/stress/${name}.sh ${ARGN})
  set_tests_properties(stress/${name} PROPERTIES LABELS long PROCESSORS 2
                                                 ENVIRONMENT "PLAYTEST=$<TARGET_FILE:playtest>;JOBS=2")
endfunction()
add_stress_test(monkeys 12 60)
add_stress_test(kills 12)
add_stress_test(save_size 5)
add_stress_test(full_disk 60)
add_stress_test(damage "others:(garbage|negative|huge|text)$|value:Ascend2_Upgrade.*:huge$|file:(cut-to-5000|noise)$")

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
  add_executable(bench ${bench_sources})
  target_link_libraries(bench PRIVATE game host benchmark::benchmark_main)
  add_dependencies(bench content)
endif()
