# The web build (emscripten): the targets the native build finds as packages, made from
# the libraries scripts/web-deps built into CK_WEB_PREFIX, and the flags they share.
if(NOT CK_WEB_PREFIX OR NOT EXISTS "${CK_WEB_PREFIX}/ready")
  message(FATAL_ERROR "CK_WEB_PREFIX must name the folder scripts/web-deps prints (got '${CK_WEB_PREFIX}')")
endif()

# The standard names the toolchain's libc++ lacks (<coroutine>, floating <charconv>).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_SOURCE_DIR}/web/include)
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

function(ck_web_static_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${CK_WEB_PREFIX}/lib/${file}"
                                             INTERFACE_INCLUDE_DIRECTORIES "${CK_WEB_PREFIX}/include")
endfunction()
ck_web_static_library(SQLite::SQLite3 libsqlite3.a)
set(BULLET_INCLUDE_DIRS "${CK_WEB_PREFIX}/include/bullet")
set(BULLET_LIBRARIES "${CK_WEB_PREFIX}/lib/libBulletDynamics.a" "${CK_WEB_PREFIX}/lib/libBulletCollision.a"
                     "${CK_WEB_PREFIX}/lib/libLinearMath.a")

# The header-only libraries are Debian's own, reached through links so that the rest of
# /usr/include (the host's C library) stays out of the web compile.
set(CK_WEB_HEADERS "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir nlohmann glm CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the build's Debian packages (scripts/setup.sh)")
  endif()
  file(MAKE_DIRECTORY "${CK_WEB_HEADERS}")
  file(CREATE_LINK "/usr/include/${dir}" "${CK_WEB_HEADERS}/${dir}" SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json glm::glm CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${CK_WEB_HEADERS}")
endforeach()
# No threads and no network in the browser: these link nothing there.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The window's libraries, under the name the native build gets from pkg-config.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CK_WEB_PREFIX}/include/SDL2"
  INTERFACE_LINK_LIBRARIES "${CK_WEB_PREFIX}/lib/libSDL2_mixer.a;${CK_WEB_PREFIX}/lib/libSDL2_ttf.a;${CK_WEB_PREFIX}/lib/libfreetype.a;${CK_WEB_PREFIX}/lib/libSDL2.a")

# Both the headless program and the page copy the data folder to IndexedDB through it
# (under node it does nothing).
set(CK_WEB_JS_LIBRARY "${CMAKE_CURRENT_SOURCE_DIR}/web/storage_sync.js")
# FileTransfer's calls: the page's download, file picker and reload (none under node).
set(CK_WEB_FILE_LIBRARY "${CMAKE_CURRENT_SOURCE_DIR}/web/file_transfer.js")

# `target` is the headless program under node: the real file system for its data folder
# and the tuning. From the same objects, `crossbow-keep-page` is the page (page/index.html
# and its .js, .wasm and .data): WebGL2 only, the data folder on IndexedDB, the tuning
# the font and the build's settings preloaded at the paths the native build reads.
function(ck_web_executable target)
  # The window's code is linked (never run: node has no page), so its GL calls are WebGL2's.
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sMAX_WEBGL_VERSION=2
                                        "--js-library=${CK_WEB_JS_LIBRARY}" "--js-library=${CK_WEB_FILE_LIBRARY}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CK_WEB_JS_LIBRARY};${CK_WEB_FILE_LIBRARY}")

  set(page_files "${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html" "${CMAKE_CURRENT_SOURCE_DIR}/web/address_options.js"
                 "${CMAKE_CURRENT_SOURCE_DIR}/web/page.js"
                 "${CMAKE_CURRENT_SOURCE_DIR}/web/app_shell.js" "${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_functions.txt" "${CK_WEB_JS_LIBRARY}"
                 "${CK_WEB_FILE_LIBRARY}")
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core (scripts/setup.sh)")
  endif()
  # Titles and numbers (the window's display font, WindowRenderer::kDisplayFontPath).
  set(display_font /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf)
  if(NOT EXISTS "${display_font}")
    message(FATAL_ERROR "${display_font} is missing: install fonts-league-spartan (scripts/setup.sh)")
  endif()
  add_executable(crossbow-keep-page $<TARGET_OBJECTS:${target}>)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  target_link_libraries(crossbow-keep-page PRIVATE ${libraries})
  set_target_properties(crossbow-keep-page PROPERTIES OUTPUT_NAME index SUFFIX .html
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/page" LINK_DEPENDS "${page_files}")
  target_link_options(crossbow-keep-page PRIVATE
      -sMINIFY_HTML=0  # the toolchain's minifier step is broken (and the page is small)
      # SDL's page code calls these (in a file: their names start with $); its audio
      # resumes on the first tap or key, as browsers start sound suspended until a gesture.
      "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl_library_functions.txt"
      -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXIT_RUNTIME=0 -lidbfs.js
      -sEXPORTED_FUNCTIONS=_main,_ck_widget_tree,_ck_page_shown,_ck_file_picked -sEXPORTED_RUNTIME_METHODS=UTF8ToString,ccall
      "--shell-file=${CMAKE_CURRENT_SOURCE_DIR}/web/shell.html"
      "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/web/address_options.js"
      "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/web/page.js"
      "--pre-js=${CMAKE_CURRENT_SOURCE_DIR}/web/app_shell.js"
      "--js-library=${CK_WEB_JS_LIBRARY}"
      "--js-library=${CK_WEB_FILE_LIBRARY}"
      "--preload-file=${CMAKE_CURRENT_SOURCE_DIR}/assets@${CMAKE_CURRENT_SOURCE_DIR}/assets"
      "--preload-file=${font}@${font}"
      "--preload-file=${display_font}@${display_font}")
  if(CK_BUILD_SETTINGS)
    target_link_options(crossbow-keep-page PRIVATE "--preload-file=${CK_BUILD_SETTINGS}@${CK_BUILD_SETTINGS}")
    set_property(TARGET crossbow-keep-page APPEND PROPERTY LINK_DEPENDS "${CK_BUILD_SETTINGS}")
  endif()
endfunction()
