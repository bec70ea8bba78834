# The programs find their content beside them: "assets" is the source folder, "generated" is made from it here.
set(GENERATED ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture ${GENERATED}/${drawing})
  cmake_path(GET picture PARENT_PATH folder)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --output ${picture} ${CMAKE_SOURCE_DIR}/assets/${drawing}
    DEPENDS assets/${drawing}
    COMMENT "Rendering ${drawing}")
  list(APPEND generated_files ${picture})
endforeach()

add_custom_target(content ALL DEPENDS ${generated_files})
