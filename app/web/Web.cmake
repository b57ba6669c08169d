# The web build, included from the top-level CMakeLists.txt when configured with emcmake
# (scripts/build-web). Everything a release serves ends up in ${CMAKE_BINARY_DIR}/release:
#
#   index.html, manifest.webmanifest, icons/   the page, copied and rendered from app/web/
#   farm.js, farm.wasm                         the game
#   atlas-*.png                                the art's pages, decoded by the browser
#   farm.data                                  the atlas index and the sound recipes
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
# Debian's emscripten finds its JavaScript parser (node-acorn) among Debian's node modules;
# set here, a plain `cmake --build build-web` links as well as scripts/build-web does.
set_property(TARGET farm PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The art: the atlas pages beside the page, where the browser fetches and decodes each when
# the game first shows a picture of it (see WebArt.h), through pngquant first: flat art in 256
# colours looks the same and downloads at a fifth of the size (ShrinkPng.cmake sends a page as
# it is should pngquant lose too much). What the game reads at start is packed into
# farm.data: the atlas index and the sound recipes.
find_program(PNGQUANT pngquant REQUIRED)
set(pages_stamp ${CMAKE_BINARY_DIR}/web-pages.stamp)  # the pages' names come from the art
add_custom_command(OUTPUT ${pages_stamp}
  COMMAND ${CMAKE_COMMAND} -DPNGQUANT=${PNGQUANT} -DIN_DIR=${CMAKE_BINARY_DIR}/assets -DOUT_DIR=${release_dir}
          -DSTAMP=${pages_stamp} -P ${web_dir}/ShrinkPages.cmake
  DEPENDS farm_assets ${CMAKE_BINARY_DIR}/assets/atlas.txt ${web_dir}/ShrinkPages.cmake ${web_dir}/ShrinkPng.cmake
  COMMENT "Shrinking the atlas pages for the web" VERBATIM)
set(game_files ${CMAKE_BINARY_DIR}/web-assets)
add_custom_command(OUTPUT ${game_files}/atlas.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/assets/atlas.txt ${game_files}/atlas.txt
  DEPENDS farm_assets ${CMAKE_BINARY_DIR}/assets/atlas.txt VERBATIM)
set(game_file_list ${game_files}/atlas.txt)
file(GLOB sound_recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/sounds/*.sfx)
foreach(recipe ${sound_recipes})
  get_filename_component(name ${recipe} NAME)
  add_custom_command(OUTPUT ${game_files}/sounds/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${recipe} ${game_files}/sounds/${name}
    DEPENDS ${recipe} VERBATIM)
  list(APPEND game_file_list ${game_files}/sounds/${name})
endforeach()
add_custom_target(farm_web_assets DEPENDS ${game_file_list} ${pages_stamp})
add_dependencies(farm farm_web_assets)

file(GLOB js_libraries CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/backend/web/*.js)
foreach(library ${js_libraries})
  target_link_options(farm PRIVATE "SHELL:--js-library ${library}")
endforeach()
target_link_options(farm PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=_main,_farm_web_targets,_farm_web_status
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${game_files}@/assets")
set_property(TARGET farm APPEND PROPERTY LINK_DEPENDS ${js_libraries} ${game_file_list})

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
  DEPENDS farm ${pages_stamp} ${page_files} ${web_dir}/release.mjs ${web_dir}/sw.js
  COMMENT "Listing the release for the service worker" VERBATIM)
add_custom_target(farm_web_release ALL DEPENDS ${release_dir}/sw.js)
