# nlohmann-json for the Windows builds: header-only, so the build machine's
# headers serve, without its whole include folder coming along.
if(TARGET nlohmann_json::nlohmann_json)
  return()
endif()
find_path(KORVANE_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(KORVANE_CROSS_INCLUDES ${PROJECT_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${KORVANE_CROSS_INCLUDES})
file(CREATE_LINK ${KORVANE_NLOHMANN_JSON_DIR}/nlohmann ${KORVANE_CROSS_INCLUDES}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${KORVANE_CROSS_INCLUDES})
