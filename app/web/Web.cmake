# The web build, included from the top-level CMakeLists.txt when configured with emcmake
# (scripts/build-web). Everything a release serves ends up in ${CMAKE_BINARY_DIR}/release:
#
#   index.html, manifest.webmanifest, icons/   the page, copied and rendered from app/web/
#   farm.js, farm.wasm                         the game
#   farm.data                                  the art atlas and the sound recipes
#   sw.js                                      the service worker, listing every file above
#                                              under a cache named after their contents

set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/app/web)
set(release_dir ${CMAKE_BINARY_DIR}/release)
file(MAKE_DIRECTORY ${release_dir}/icons)

farm_library(farm_web DIRS platform/backend/web DEPS farm_gl)

file(GLOB web_sources CONFIGURE_DEPENDS ${web_dir}/*.cpp)
add_executable(farm ${web_sources})
target_link_libraries(farm PRIVATE farm_catalog farm_web)
set_target_properties(farm PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${release_dir})

file(GLOB js_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/backend/web/*.js)
foreach(library ${js_libraries})
  target_link_options(farm PRIVATE "SHELL:--js-library ${library}")
endforeach()
target_link_options(farm PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=_main,_farm_web_targets
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets")
set_property(TARGET farm APPEND PROPERTY LINK_DEPENDS ${js_libraries})
if(TARGET farm_assets)
  add_dependencies(farm farm_assets)
  set_property(TARGET farm APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/assets/atlas.png
                                                        ${CMAKE_BINARY_DIR}/assets/atlas.txt)
endif()

# The page and its pictures.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(page_files)
foreach(file index.html manifest.webmanifest)
  add_custom_command(OUTPUT ${release_dir}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/${file} ${release_dir}/${file}
    DEPENDS ${web_dir}/${file} VERBATIM)
  list(APPEND page_files ${release_dir}/${file})
endforeach()
foreach(size 180 192 512)
  set(icon ${release_dir}/icons/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${web_dir}/icon.svg
    DEPENDS ${web_dir}/icon.svg VERBATIM)
  list(APPEND page_files ${icon})
endforeach()

add_custom_command(OUTPUT ${release_dir}/sw.js
  COMMAND ${NODE} ${web_dir}/release.mjs ${web_dir}/sw.js ${release_dir}
  DEPENDS farm ${page_files} ${web_dir}/release.mjs ${web_dir}/sw.js
  COMMENT "Listing the release for the service worker" VERBATIM)
add_custom_target(farm_web_release ALL DEPENDS ${release_dir}/sw.js)
