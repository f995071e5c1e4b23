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

# Node runs the headless build: the real file system for its data folder and the tuning.
function(ck_web_executable target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
endfunction()
