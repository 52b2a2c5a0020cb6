# The browser build's libraries, as imported targets under the names the desktop build finds:
# SDL2, SDL2_ttf, FreeType, Bullet and fmt from SIXTRIALS_WEB_PREFIX (built by scripts/web-libs.sh
# from Debian's source packages), the header-only ones (glm, CLI11, nlohmann-json, toml++) from
# their Debian packages as installed, and the few pieces of C++20 the browser's C++ library lacks.
set(SIXTRIALS_WEB_PREFIX "" CACHE PATH "Where scripts/web-libs.sh installed the browser's libraries")
if(NOT EXISTS "${SIXTRIALS_WEB_PREFIX}/.done")
  message(FATAL_ERROR "SIXTRIALS_WEB_PREFIX ('${SIXTRIALS_WEB_PREFIX}') holds no libraries: build with scripts/web.sh")
endif()
set(web_prefix ${SIXTRIALS_WEB_PREFIX})

# libc++ of this emscripten lacks <coroutine> and floating-point from_chars.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/libcxx)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Exceptions are caught in app/ (bad command lines and input scripts, session and output errors) and
# by the settings reader: only those are built to catch them. Elsewhere a call carries no landing
# pad, which here would cost a trip through JavaScript per call (a fifth to a third of a frame's
# time): what the engine and the game throw passes through them to app/'s handlers, which end the run.
set(SIXTRIALS_WEB_CATCHING -fexceptions)
set_source_files_properties(${CMAKE_SOURCE_DIR}/ads/AdSettings.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
add_link_options(-fexceptions)

# The header-only libraries, each through a folder of its own (never all of /usr/include, whose C
# library is the host's).
set(web_headers ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir glm CLI nlohmann toml++)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: scripts/deps.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()
# Every target sees them, as every target sees /usr/include on the desktop (the engine uses glm).
include_directories(SYSTEM ${web_headers})
foreach(target glm::glm CLI11::CLI11 nlohmann_json::nlohmann_json tomlplusplus::tomlplusplus)
  add_library(${target} INTERFACE IMPORTED)
endforeach()

function(web_library target file)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${web_prefix}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${ARGN}")
endfunction()

web_library(fmt::fmt libfmt.a ${web_prefix}/include)
web_library(web::LinearMath libLinearMath.a)
web_library(web::BulletCollision libBulletCollision.a)
web_library(web::BulletDynamics libBulletDynamics.a)
set(BULLET_INCLUDE_DIRS ${web_prefix}/include/bullet)
set(BULLET_LIBRARIES web::BulletDynamics web::BulletCollision web::LinearMath)
web_library(web::freetype libfreetype.a)
web_library(web::SDL2 libSDL2.a ${web_prefix}/include/SDL2)
web_library(web::SDL2_ttf libSDL2_ttf.a ${web_prefix}/include/SDL2)
set_target_properties(web::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES "web::freetype;web::SDL2")

# No threads in the page.
add_library(Threads::Threads INTERFACE IMPORTED)
