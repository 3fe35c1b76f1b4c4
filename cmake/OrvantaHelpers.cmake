# Helpers shared by every folder of the build.

# Headers are included by their folder from the source root
# (<automation/actionmanager.h>, <video/videowidget.h>), and a plug-in's by its
# folder under plugins/ (<device/link/devicelinker.h>).
set(ORVANTA_INCLUDE_ROOTS ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/plugins)

# A subsystem library: one per folder, static, linked by the deliverables and
# by the tests. The folder itself is on its private include path for the forms'
# generated headers.
function(orvanta_add_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target}
    PUBLIC ${ORVANTA_INCLUDE_ROOTS}
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden)
endfunction()

# A library that two deliverables share, built once so that the process holds
# one copy of each class: BUILD_DEFINE is the macro its export header tests to
# export rather than import.
function(orvanta_add_shared_library target build_define)
  add_library(${target} SHARED ${ARGN})
  target_compile_definitions(${target} PRIVATE ${build_define})
  target_include_directories(${target}
    PUBLIC ${ORVANTA_INCLUDE_ROOTS}
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()

# A run-time plug-in: a module library placed where its loader looks for it,
# <build>/plugins/KIND for the program's own kinds (DeviceInterface,
# geoservices), or OUTPUT_DIRECTORY for the tests' plug-ins.
#   orvanta_add_plugin(target KIND kind | OUTPUT_DIRECTORY dir  sources...)
function(orvanta_add_plugin target)
  cmake_parse_arguments(P "" "KIND;OUTPUT_DIRECTORY" "" ${ARGN})
  if(P_KIND)
    set(P_OUTPUT_DIRECTORY ${ORVANTA_PLUGIN_ROOT}/${P_KIND})
  elseif(NOT P_OUTPUT_DIRECTORY)
    message(FATAL_ERROR "orvanta_add_plugin(${target}): KIND or OUTPUT_DIRECTORY is needed")
  endif()
  add_library(${target} MODULE ${P_UNPARSED_ARGUMENTS})
  target_include_directories(${target} PRIVATE ${ORVANTA_INCLUDE_ROOTS} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${P_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
